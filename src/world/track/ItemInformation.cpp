// A pickup's start, spin, hiding and reveal, and the reset used by collection, clearing and the revive.
#include "world/track/ItemInformation.h"

#include "state/Modules.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "world/track/BarrierController.h"
#include "world/track/HighItemsController.h"
#include "world/track/MoveToMagnet.h"

using platform::GameObject;

namespace {

// Depth of nested starts of alternatives (main thread only).
int startDepth = 0;

struct StartDepthGuard {
  StartDepthGuard() { ++startDepth; }
  ~StartDepthGuard() { --startDepth; }
  StartDepthGuard(const StartDepthGuard&) = delete;
  StartDepthGuard& operator=(const StartDepthGuard&) = delete;
};

bool InRide() { return Modules::useJumper || Modules::useRocket || Modules::useCable; }
bool InFlight() { return Modules::useRocket || Modules::useCable; }

}  // namespace

void ItemInformation::CallStart() {
  if (startDepth >= kMaxAlternativeDepth) {
    platform::Log().warn("pickup '{}': alternatives nest deeper than {}; not started", name(), kMaxAlternativeDepth);
    SwitchOff();
    return;
  }
  StartDepthGuard guard;
  if (!MayStartNow()) {
    SwitchOff();
    return;
  }
  if (platform::Random::Range(0, 100) < percentShow) {
    ShowSelf();
  } else {
    ShowAlternative();
  }
}

// The tutorial, the game state, a flight and a missing mission or challenge keep it off.
bool ItemInformation::MayStartNow() const {
  if (Modules::InTutorial()) return false;
  if (!StartsInState()) return false;
  if (InFlight() && !heightItem) return false;
  if (typeItem == TypeItems::missions && Modules::dataMissionsUse.empty()) return false;
  if (typeItem == TypeItems::challenge && Modules::dataChallengeUse.empty()) return false;
  return true;
}

// Outside play only pickups far enough ahead start, so none appears at the runner's feet.
bool ItemInformation::StartsInState() const {
  const bool farAhead = transform().position().z > Modules::rangeTakeOff;
  switch (Modules::statusGame) {
    case StatusGame::play: return true;
    case StatusGame::menu:
    case StatusGame::start:
    case StatusGame::flyScene: return farAhead;
    case StatusGame::bonusEffect: return Modules::useBonus || farAhead;
    case StatusGame::pause:
    case StatusGame::over:
    case StatusGame::stop: return false;
  }
  return false;
}

void ItemInformation::ShowSelf() {
  if (RevealedLater()) {
    SetChildrenActive(false);
    checkShowItems = true;
  }
  if (typeItem == TypeItems::challenge && !ShowChallengeLetter()) return SwitchOff();
  if (typeItem == TypeItems::missions && !ShowMissionItem()) return SwitchOff();
  startNow = true;
}

// The letter shown is the next one the player still needs; a finished word or a letter without
// a model shows nothing.
bool ItemInformation::ShowChallengeLetter() {
  const std::size_t collected = Modules::listTextColect.size();
  if (collected >= Modules::listTextRequire.size()) return false;
  valueText = Modules::listTextRequire[collected];
  indexText = static_cast<int>(collected);
  for (const ListChallengeClass& entry : Modules::listChallenge) {
    if (entry.value != valueText) continue;
    ReplaceModel(entry.model);
    return true;
  }
  return false;
}

// A mission index outside the catalogue (bad stored data) shows nothing.
bool ItemInformation::ShowMissionItem() {
  const int index = Modules::indexItemMissions;
  if (index < 0 || static_cast<std::size_t>(index) >= Modules::listMissions.size()) {
    platform::Log().warn("mission item kind {} is not in the catalogue of {}", index, Modules::listMissions.size());
    return false;
  }
  ReplaceModel(Modules::listMissions[static_cast<std::size_t>(index)].model);
  return true;
}

// The model template is checked before the old model goes, so a content error leaves it in place.
// A pickup still waiting for its reveal keeps the new model hidden with its other children.
void ItemInformation::ReplaceModel(const platform::Ref<GameObject>& model) {
  const GameObject& original = *model;
  if (GameObject* old = meshShow.Get()) GameObject::Destroy(old);
  GameObject* copy = GameObject::Instantiate(original, gameObject());
  copy->transform().localPosition = platform::Vec3(0.0f);
  if (checkShowItems) copy->SetActive(false);
  meshShow = copy;
}

void ItemInformation::ShowAlternative() {
  SwitchOff();
  GameObject* other = objectOther.Get();
  if (!other) return;
  other->SetActive(true);
  if (auto* barrier = other->GetComponent<BarrierController>()) return barrier->CallStart();
  if (auto* item = other->GetComponent<ItemInformation>()) return item->CallStart();
  // A container of pickups: index loop, since starting a child may change its own children.
  for (std::size_t i = 0; i < other->children().size(); ++i) {
    GameObject& child = *other->children()[i];
    child.SetActive(true);
    if (auto* item = child.GetComponent<ItemInformation>()) {
      item->CallStart();
    } else {
      platform::Log().warn("'{}' in the alternative '{}' carries no pickup", child.name(), other->name());
    }
  }
}

void ItemInformation::SwitchOff() { gameObject()->SetActive(false); }

void ItemInformation::SetChildrenActive(bool active) {
  const auto& children = gameObject()->children();
  for (std::size_t i = 0; i < children.size(); ++i) children[i]->SetActive(active);
}

void ItemInformation::ResetItem() {
  startNow = false;
  if (GameObject* model = meshShow.Get()) model->transform().localRotation = platform::Quat(1.0f, 0.0f, 0.0f, 0.0f);
}

// Two: the effect just started and, while it finishes, the one before it.
void ItemInformation::Awake() { gameObject()->ReserveChildren(2); }

void ItemInformation::FixedUpdate() {
  if (!startNow) return;
  Spin();
  if (Modules::statusGame == StatusGame::play && transform().position().z <= -Modules::rangeHireBack) {
    ResetItem();  // passed behind the runner
    SwitchOff();
    return;
  }
  if (RevealedLater()) Reveal();
}

void ItemInformation::Spin() {
  GameObject* model = meshShow.Get();
  if (!model || !model->activeInHierarchy()) return;
  const float radians = glm::radians(speedRotate * platform::Time::DeltaTime());
  platform::Transform& t = model->transform();
  t.localRotation = glm::normalize(t.localRotation * glm::angleAxis(radians, platform::Vec3(0.0f, 1.0f, 0.0f)));
}

// Raised pickups appear only in the rides they are meant for; ground coins stay hidden in flights.
void ItemInformation::Reveal() {
  if (!checkShowItems || MoveToMagnet::IsPulling(*gameObject())) return;
  if (heightItem ? !InRide() : InFlight()) return;
  const float z = transform().position().z;
  const float heroZ = Modules::mainCharacter->transform().position().z;
  if (!(z > heroZ && z <= Modules::rangeShowCoin)) return;
  if (Modules::reducedEffect <= 1 && Modules::statusGame == StatusGame::play) {
    if (HighItemsController* pool = HighItemsController::Find()) pool->PlayEffectCoin(*gameObject());
  }
  SetChildrenActive(true);
  checkShowItems = false;
}
