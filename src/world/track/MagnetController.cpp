// The magnet search: which kinds search when, which coins they capture and where they pull them.
#include "world/track/MagnetController.h"

#include <cmath>

#include "state/Modules.h"
#include "platform/PhysicsWorld.h"
#include "platform/Time.h"
#include "world/track/ItemInformation.h"
#include "world/track/MoveToMagnet.h"

using platform::GameObject;

namespace {
constexpr std::size_t kReservedOverlaps = 64;
constexpr float kLaneHalfWidth = 0.5f;
}  // namespace

MagnetController::MagnetController(const MagnetController& original)
    : ComponentT(original), MagnetControllerSettings(original) {}

void MagnetController::Awake() { found_.reserve(kReservedOverlaps); }

void MagnetController::SetupCoins(GameObject& coinSet, GameObject& objectFollow) {
  MoveToMagnet::Prepare(coinSet).BeginPull(objectFollow, speedMove, radiusEnd);
}

void MagnetController::FixedUpdate() {
  if (!SearchesNow()) return;
  const float now = platform::Time::TimeSinceStart();
  if (now - oldTime < kSearchInterval) return;
  oldTime = now;
  Search();
}

// The sneakers and the board only stand in for a stronger puller that is not in force.
bool MagnetController::SearchesNow() const {
  switch (typeMagnet) {
    case TypeMagnet::magnet: return true;
    case TypeMagnet::sneaker: return !Modules::useMagnet;
    case TypeMagnet::hoverboard: return !Modules::useMagnet && !Modules::usePower;
  }
  return false;
}

void MagnetController::Search() {
  platform::PhysicsWorld* world = platform::PhysicsWorld::Find();
  if (!world) return;
  world->OverlapSphere(transform().position(), radiusMagnet, platform::Layers::kDefaultRaycastLayers, found_);
  for (platform::Collider* collider : found_) {
    GameObject& coin = *collider->gameObject();
    if (!IsCandidate(coin)) continue;
    if (typeMagnet == TypeMagnet::magnet) {
      SetupCoins(coin, *gameObject());
      continue;
    }
    GameObject& hero = *Modules::mainCharacter;
    if (PassedBelowInLane(coin, hero)) SetupCoins(coin, hero);
  }
}

// A visible coin not yet pulled.
bool MagnetController::IsCandidate(const GameObject& object) {
  const auto* item = object.GetComponent<ItemInformation>();
  if (!item || item->typeItem != TypeItems::coin || MoveToMagnet::IsPulling(object)) return false;
  const auto& children = object.children();
  return !children.empty() && children.front()->activeSelf();
}

// The coins jumped or ridden over: in the runner's lane, below it and already behind it.
bool MagnetController::PassedBelowInLane(const GameObject& coin, const GameObject& hero) {
  const platform::Vec3 c = coin.transform().position();
  const platform::Vec3 h = hero.transform().position();
  return std::abs(c.x - h.x) <= kLaneHalfWidth && c.y < h.y && c.z < h.z;
}
