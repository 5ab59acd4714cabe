// The barrier's show decision, its substitutes, its drive, hiding and horn.
#include "world/track/BarrierController.h"

#include <cmath>
#include <cstddef>

#include "state/Modules.h"
#include "state/ModulesEffects.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "world/track/ItemInformation.h"

namespace {

constexpr float kShortBarrier = 3.0f;  // barriers this short stay away during the rides
constexpr float kHornHeight = 7.0f;    // the runner must be closer than this in height ...
constexpr float kHornSide = 5.0f;      // ... and sideways for the horn to sound
// A chain of substitutes deeper than this loops back on itself in the content.
constexpr int kMaxSubstituteDepth = 16;
int substituteDepth = 0;

bool Draw(int percent) { return platform::Random::Range(0, 100) < percent; }

}  // namespace

void BarrierController::RegisterMethods(platform::MethodTable& t) {
  t.Add("CallStart", &BarrierController::CallStart);
  t.Add("ResetBarrier", &BarrierController::ResetBarrier);
}

void BarrierController::ResetBarrier() { startNow = false; }

// A hidden barrier is never live: nothing left over from an earlier showing drives it when it
// is next switched on.
void BarrierController::SwitchOff() {
  startNow = false;
  gameObject()->SetActive(false);
}

void BarrierController::CallStart() {
  if (Modules::InTutorial()) {
    SwitchOff();
    return;
  }
  if (MayShowNow()) {
    Decide();
  } else {
    SwitchOff();
  }
}

// In play every barrier decides; while the runner waits or flies only those beyond the take-off
// stretch do, and during the bonus road only while the road itself is on.
bool BarrierController::MayShowNow() const {
  const auto beyondTakeOff = [this] {
    return transform().position().z - 0.5f * lengthBarrier > Modules::rangeTakeOff;
  };
  switch (Modules::statusGame) {
    case StatusGame::play:
      return true;
    case StatusGame::menu:
    case StatusGame::start:
    case StatusGame::flyScene:
      return beyondTakeOff();
    case StatusGame::bonusEffect:
      return Modules::useBonus || beyondTakeOff();
    default:
      return false;
  }
}

void BarrierController::Decide() {
  if ((Modules::useRocket || Modules::useCable) && lengthBarrier <= kShortBarrier) {
    SwitchOff();
    return;
  }
  if (Draw(percentShow)) {
    if (platform::GameObject* lights = listLights.Get()) lights->SetActive(false);
    statusPlay = false;
    startNow = true;
    return;
  }
  StartSubstitute();
  SwitchOff();
}

// Switches the substitute on and starts it: as a barrier, as a pickup, or as a group of pickups.
void BarrierController::StartSubstitute() {
  platform::GameObject* other = objectOther.Get();
  if (!other) return;
  if (substituteDepth >= kMaxSubstituteDepth) {
    platform::Log().warn("barrier '{}': its substitutes loop back on themselves", name());
    return;
  }
  ++substituteDepth;
  other->SetActive(true);
  if (auto* barrier = other->GetComponent<BarrierController>()) {
    barrier->CallStart();
  } else if (auto* pickup = other->GetComponent<ItemInformation>()) {
    pickup->CallStart();
  } else {
    const auto& children = other->children();
    for (std::size_t i = 0; i < children.size(); ++i) {
      platform::GameObject* child = children[i].get();
      child->SetActive(true);
      if (auto* childPickup = child->GetComponent<ItemInformation>()) {
        childPickup->CallStart();
      } else {
        platform::Log().warn("barrier '{}': substitute '{}' holds '{}', which is no pickup", name(),
                             other->name(), child->name());
      }
    }
  }
  --substituteDepth;
}

void BarrierController::FixedUpdate() {
  if (!startNow || Modules::statusGame != StatusGame::play) return;
  platform::Transform& tran = transform();
  platform::Vec3 position = tran.position();
  const float nearEnd = position.z - 0.5f * lengthBarrier;
  if (nearEnd <= Modules::rangeRunObj && speedMove != 0.0f) {
    position.z += speedMove * Modules::speedGame;
    tran.SetPosition(position);
  }
  if (nearEnd <= -lengthBarrier - Modules::rangeHireBack - farMoreHide) {
    SwitchOff();
    return;
  }
  CheckHorn(position);
}

// Once per showing, when the barrier comes within distancePlay: horn and lights, if the runner
// is roughly in its path.
void BarrierController::CheckHorn(const platform::Vec3& position) {
  if (statusPlay || position.z > distancePlay) return;
  statusPlay = true;
  platform::GameObject* hero = Modules::mainCharacter.Get();
  if (!hero) return;
  const platform::Vec3 heroPosition = hero->transform().position();
  if (std::abs(heroPosition.y - position.y) >= kHornHeight) return;
  if (std::abs(heroPosition.x - position.x) >= kHornSide) return;
  if (!Draw(percentPlay)) return;
  if (audioHorn) Modules::PlayAudioClipFree(audioHorn, false);
  if (platform::GameObject* lights = listLights.Get()) lights->SetActive(true);
}
