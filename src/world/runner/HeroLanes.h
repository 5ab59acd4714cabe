// The runner's lanes: the lane it stands in and the one it heads for, the lane change in
// progress and the command queued while one action waits for another. A plain part of
// HeroController (its base), without the engine: HeroController moves the body where this says.
// Lane index -1 left, 0 centre, 1 right; a move outward from an edge lane is not always refused,
// so the index may pass them; x = index x lane width.
#pragma once

#include "platform/Math.h"

class HeroLanes {
 public:
  // The queued command (addMoreMove).
  static constexpr int kQueueNone = 0;
  static constexpr int kQueueLeft = 1;
  static constexpr int kQueueRight = 2;
  static constexpr int kQueueUp = 3;
  static constexpr int kQueueDown = 4;

  float moveLeftRight = 5.0f;       // lane width
  float speedMoveLeftRight = 1.0f;  // lane-change speed factor
  int numberLaneOld = 0;            // the lane stood in (or left)
  int numberLaneNew = 0;            // the lane headed for
  platform::Vec3 oldPointBefore{0.0f};  // the point of the lane stood in; the push-back returns to its x
  bool mesStartMove = false;        // a lane change is in progress
  bool doneMoveLeftRight = true;    // no lane change pending
  bool stopMoveLeftRight = false;   // the lane change was abandoned where it was
  float speedMove = 1.0f;           // lateral speed of the change, units a second
  int sightCheckMove = 1;           // its direction: 1 toward +x, -1 toward -x
  int addMoreMove = kQueueNone;     // the queued command

  float LaneX(int lane) const { return static_cast<float>(lane) * moveLeftRight; }
  // The point of the lane stood in, at height y.
  platform::Vec3 LanePoint(float y) const { return platform::Vec3(LaneX(numberLaneOld), y, 0.0f); }

  // Starts a change to the next lane on that side at `speed` units a second, from height y.
  void BeginLaneChange(bool moveLeft, float speed, float y);
  // One frame of the change: x moves toward the lane headed for by at most speedMove x dt; true
  // once it has arrived.
  bool StepToward(float& x, float dt) const;
  // The lane reached: `position` snaps onto it (z 0) and becomes the lane's point.
  void FinishLaneChange(platform::Vec3& position);
  // The change stops where it is (a push-back or a wall ride takes over).
  void StopWhereItIs() { doneMoveLeftRight = stopMoveLeftRight = true; }
  // Back on the centre lane, nothing queued.
  void BackToCentre();

  void Queue(int command) { addMoreMove = command; }
  // The queued command, taken off the queue.
  int TakeQueued();
  // Field by field (a runner reset for the next run is compared with a new one).
  friend bool operator==(const HeroLanes&, const HeroLanes&) = default;
};
