// The runner's contacts: the class of a solid contact (by where on the body it lies, then by the
// rules of the barrier touched), the push-back after a side bump, the wall ride and the floor
// stood on. A plain part of HeroController (its base), without the engine: HeroController reads
// the contact, moves the body and reacts to the class.
#pragma once

#include <vector>

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/PhysicsComponents.h"
#include "platform/Ref.h"
#include "world/runner/TypeCollider.h"
#include "world/track/TypeBarrier.h"

class HeroContacts {
 public:
  // What the rules read of the barrier description of the object touched.
  struct Barrier {
    TypeBarrier type = TypeBarrier::normal;
    bool wallLeft = false;
    bool wallRight = false;
  };
  // A contact as its class depends on it.
  struct Touch {
    platform::Vec3 local{0.0f};           // the last contact point, in the body collider's unit box
    platform::Vec3 point{0.0f};           // the same point in the world
    platform::Vec3 objectPosition{0.0f};  // the object touched
    float objectScaleY = 1.0f;
    float runnerZ = 0.0f;
    float laneX = 0.0f;                   // x of the lane the runner came from (oldPointBefore)
    bool rolling = false;
  };

  float speedMoveBack = 1.0f;
  TypeCollider typeCollider = TypeCollider::top;  // the class of the last solid contact
  std::vector<platform::Ref<platform::Collider>> listCollCheck;  // barriers around the last side bump
  float speedBack = 1.0f;     // speed of the push-back, units a second
  int sightCheckBack = 1;     // its direction: 1 toward +x, -1 toward -x
  bool doneBackHero = true;   // no push-back pending
  bool mesStartBack = false;  // a push-back is moving the runner
  int handleJumpSkisWall = 0;  // hoverboard wall ride: 0 none, 1 wall on the left, 2 on the right
  int checkEnterExitCol = 0;   // identity of the object last stood on
  platform::Ref<platform::GameObject> itemCamera{"itemCamera"};  // a gate the camera holds on

  // The class by where the contact lies: at the feet a floor (unless low on a tall barrier), at a
  // side a side bump (unless the object stands in the lane the runner came from), else head-on
  // (unless the object is behind, or is a never-fall barrier in that lane).
  static TypeCollider ByGeometry(const Touch& touch, const Barrier* barrier);
  // The barrier's rules after the geometry: a slow-down, an always-fall hit, walls.
  static TypeCollider ApplyBarrierRules(TypeCollider kind, const Barrier* barrier);

  // A push-back from x `fromX` to `toX` at `speed` units a second.
  void BeginPushBack(float speed, float fromX, float toX);
  // One frame of it: x moves toward `toX` by at most speedBack x dt; true once there.
  bool StepPushBack(float& x, float toX, float dt) const;
  // The push-back is over (and with it a wall ride).
  void EndPushBack();
  // Field by field (a runner reset for the next run is compared with a new one).
  friend bool operator==(const HeroContacts&, const HeroContacts&) = default;
};
