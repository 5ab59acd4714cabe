#include "world/runner/HeroContacts.h"

#include <cmath>

namespace {

// Contact points are read in the collider child's local space, a unit box: its bottom is -0.5.
constexpr float kFootThreshold = -0.4f;
constexpr float kFootThresholdRolling = -0.1f;  // the squashed collider of a roll
constexpr float kSideThreshold = 0.05f;
// An object this close in x to the lane the runner came from stands in that lane.
constexpr float kSameLaneDistance = 1.5f;
// A touch at the feet this far below a barrier's top is the runner running into its lower part.
constexpr float kTallBarrierDepth = 1.5f;

bool SameLane(const HeroContacts::Touch& touch) { return std::fabs(touch.objectPosition.x - touch.laneX) < kSameLaneDistance; }

// A barrier marked as a wall turns a floor or head-on contact into a side contact.
TypeCollider WallCheck(TypeCollider kind, const HeroContacts::Barrier& barrier) {
  if (barrier.wallLeft) return TypeCollider::left;
  if (barrier.wallRight) return TypeCollider::right;
  return kind;
}

}  // namespace

TypeCollider HeroContacts::ByGeometry(const Touch& touch, const Barrier* barrier) {
  const float footThreshold = touch.rolling ? kFootThresholdRolling : kFootThreshold;
  if (touch.local.y < footThreshold) {
    const float top = touch.objectPosition.y + touch.objectScaleY * 0.5f;
    const bool tallBarrier =
        barrier != nullptr && barrier->type != TypeBarrier::neverFall && touch.point.y < top - kTallBarrierDepth;
    return tallBarrier ? TypeCollider::front : TypeCollider::bottom;
  }
  if (touch.local.x < -kSideThreshold || touch.local.x > kSideThreshold) {
    if (SameLane(touch)) return TypeCollider::front;
    return touch.local.x < 0.0f ? TypeCollider::left : TypeCollider::right;
  }
  if (touch.objectPosition.z < touch.runnerZ) return TypeCollider::bottom;
  if (barrier != nullptr && barrier->type == TypeBarrier::neverFall && SameLane(touch)) return TypeCollider::bottom;
  return TypeCollider::front;
}

TypeCollider HeroContacts::ApplyBarrierRules(TypeCollider kind, const Barrier* barrier) {
  if (barrier == nullptr) return kind;
  switch (barrier->type) {
    case TypeBarrier::slowSpeed: return TypeCollider::slower;
    case TypeBarrier::alwaysFall: return WallCheck(TypeCollider::front, *barrier);
    case TypeBarrier::normal:
    case TypeBarrier::neverFall:
      return kind == TypeCollider::bottom || kind == TypeCollider::front ? WallCheck(kind, *barrier) : kind;
  }
  return kind;
}

void HeroContacts::BeginPushBack(float speed, float fromX, float toX) {
  speedBack = speed;
  sightCheckBack = toX < fromX ? -1 : 1;
  doneBackHero = false;
  mesStartBack = true;
}

bool HeroContacts::StepPushBack(float& x, float toX, float dt) const {
  const float step = speedBack * dt;
  x = std::fabs(toX - x) <= step ? toX : x + std::copysign(step, toX - x);
  return (toX - x) * static_cast<float>(sightCheckBack) <= 0.0f;
}

void HeroContacts::EndPushBack() {
  mesStartBack = false;
  doneBackHero = true;
  handleJumpSkisWall = 0;
}
