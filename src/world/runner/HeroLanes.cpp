/*
 * Carries a lane change from BeginLaneChange through repeated StepToward calls to
 * FinishLaneChange, which alone makes the target the lane stood in.
 */
#include "world/runner/HeroLanes.h"

void HeroLanes::BeginLaneChange(bool moveLeft, float speed, float y) {
  speedMove = speed;
  oldPointBefore = LanePoint(y);
  numberLaneNew = numberLaneOld + (moveLeft ? -1 : 1);
  sightCheckMove = numberLaneNew < numberLaneOld ? -1 : 1;
  doneMoveLeftRight = false;
  stopMoveLeftRight = false;
  mesStartMove = true;
  addMoreMove = kQueueNone;
}

bool HeroLanes::StepToward(float& x, float dt) const {
  const float target = LaneX(numberLaneNew);
  x = platform::MoveTowards(x, target, speedMove * dt);
  // The sign lets one test serve both directions: moving left to -5 from x = -4 gives (-1) * (-1)
  // = 1, not arrived.
  return (target - x) * static_cast<float>(sightCheckMove) <= 0.0f;
}

void HeroLanes::FinishLaneChange(platform::Vec3& position) {
  mesStartMove = false;
  doneMoveLeftRight = true;
  position.x = LaneX(numberLaneNew);
  position.z = 0.0f;
  numberLaneOld = numberLaneNew;
  oldPointBefore = position;
}

// Leaves the body and the progress flags to the caller.
void HeroLanes::BackToCentre() {
  numberLaneOld = 0;
  numberLaneNew = 0;
  addMoreMove = kQueueNone;
}

int HeroLanes::TakeQueued() {
  const int command = addMoreMove;
  addMoreMove = kQueueNone;
  return command;
}
