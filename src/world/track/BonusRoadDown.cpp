// The bonus-road panel's dip, rebound, wait and drop.
#include "world/track/BonusRoadDown.h"

#include <algorithm>

#include "platform/Layers.h"
#include "platform/PhysicsComponents.h"
#include "platform/Random.h"
#include "platform/Time.h"

namespace {

// Adds `dt` to a phase's `elapsed` time, never past its `length`; returns the time added, so
// that every phase moves the panel by exactly its speed times its length.
float Advance(float& elapsed, float length, float dt) {
  if (elapsed + dt >= length) {
    const float step = std::max(0.0f, length - elapsed);
    elapsed = std::max(elapsed, length);
    return step;
  }
  elapsed += dt;
  return dt;
}

}  // namespace

void BonusRoadDown::RegisterMethods(platform::MethodTable& t) {
  t.Add("StartTrap", &BonusRoadDown::StartTrap);
}

void BonusRoadDown::OnEnable() {
  statusRun = false;
  CancelInvoke("StartTrap");
  runStart = runEnd = runTrap = 0.0f;
  startRunStart = startRunEnd = startRunTrap = false;
}

void BonusRoadDown::StartTrap() {
  runTrap = 0.0f;
  startRunTrap = true;
}

void BonusRoadDown::OnCollisionEnter(const platform::Collision& collision) {
  Touched(collision.gameObject.Get());
}

void BonusRoadDown::OnTriggerEnter(platform::Collider& other) { Touched(other.gameObject()); }

// Only the runner sets the panel off, and only once per time it is switched on.
void BonusRoadDown::Touched(const platform::GameObject* other) {
  if (statusRun || !other || other->layer() != platform::Layers::NameToLayer("VOD-Hero")) return;
  if (platform::Random::Range(0, 100) >= percentPlay) return;
  statusRun = true;
  runStart = 0.0f;
  startRunStart = true;
}

void BonusRoadDown::Update() {
  const float dt = platform::Time::DeltaTime();
  if (startRunStart) {
    MovePanel(-speedDownStart * Advance(runStart, timeDownStart, dt));
    if (runStart >= timeDownStart) {
      startRunStart = false;
      runEnd = 0.0f;
      startRunEnd = true;
    }
  } else if (startRunEnd) {
    MovePanel(speedDownEnd * Advance(runEnd, timeDownEnd, dt));
    if (runEnd >= timeDownEnd) {
      startRunEnd = false;
      Invoke("StartTrap", platform::Random::Range(timeFall.x, timeFall.y));
    }
  } else if (startRunTrap) {
    MovePanel(-speedDownTrap * Advance(runTrap, timeDownTrap, dt));
    if (runTrap >= timeDownTrap) startRunTrap = false;
  }
}

// Moves the panel along y only; a panel left unset is a content error and simply stays put.
void BonusRoadDown::MovePanel(float dy) {
  if (platform::GameObject* panel = parentTran.Get()) panel->transform().localPosition.y += dy;
}
