// The pickups' controller's pools.
#include "content/PickupPools.h"

#include <array>
#include <iterator>
#include <string>

#include "content/SoundBank.h"
#include "platform/AudioSource.h"
#include "platform/Log.h"
#include "platform/ParticleSystem.h"
#include "world/track/HighItemsController.h"
#include "world/track/ItemInformation.h"

namespace content {
namespace {

using platform::GameObject;
using platform::Vec4;

// The stream's sizes are taken from the controller's constants, so a change there carries over to
// the pools built here.
constexpr int kStreamCoins = HighItemsController::kStreamCoins;
constexpr int kStreamItemsPerKind = HighItemsController::kStreamItemsPerKind;
constexpr int kCoinEffects = 8;
constexpr int kItemEffects = 4;

// The first pickup of `kind` in the track's segments, to copy.
const GameObject* FirstPickup(const std::vector<GameObject*>& segments, TypeItems kind) {
  // Segments are searched in their given order and the first match wins. The result is null when
  // no segment has the kind, which CopiesOf accepts.
  std::vector<ItemInformation*> items;
  for (const GameObject* segment : segments) {
    items.clear();
    segment->GetComponentsInChildren(items, true);
    for (const ItemInformation* item : items)
      if (item->typeItem == kind) return item->gameObject();
  }
  return nullptr;
}

// Appends `count` hidden copies to `list`, as children of `pool`. A null original adds nothing, so
// the list can end up shorter than the controller's constants suggest.
void CopiesOf(const GameObject* original, int count, GameObject& pool, HighItemsController::ObjectList& list) {
  if (original == nullptr) return;
  for (int i = 0; i < count; ++i) {
    GameObject* copy = GameObject::Instantiate(*original, &pool);
    // Stream pickups show during the rides, always: they are the raised items.
    auto* item = copy->GetComponent<ItemInformation>();
    // The component is there without a check, because FirstPickup returns the very object that
    // holds the ItemInformation.
    item->heightItem = true;
    item->percentShow = 100;
    copy->SetActive(false);
    list.emplace_back(copy);
  }
}

// A burst of sparks, with the sound it plays when shown (none: silent).
GameObject* Burst(GameObject& pool, const std::string& name, Vec4 colour, int sparks, float size,
                  const char* sound) {
  GameObject* effect = GameObject::Create(name, &pool);
  auto* particles = effect->AddComponent<platform::ParticleSystem>();
  particles->playOnAwake = false;
  particles->loop = false;
  particles->duration = 0.3f;
  // With a rate of 0 the sparks come from the burst alone, and maxParticles is the same number, so
  // the whole burst fits.
  particles->emissionRate = 0.0f;
  particles->burstCount = sparks;
  particles->startLifetime = 0.35f;
  particles->startSpeed = 3.0f;
  particles->startSize = size;
  particles->startColor = colour;
  particles->maxParticles = sparks;
  if (sound != nullptr) effect->AddComponent<platform::AudioSource>()->SetClip(SoundBank::Game().Find(sound));
  effect->SetActive(false);
  return effect;
}

}  // namespace

// The lists are appended to and not cleared, so this is meant to run once per controller; a second
// call would add a second set.
void FillPickupPools(HighItemsController& controller, const std::vector<GameObject*>& segmentTemplates) {
  GameObject& pool = *controller.gameObject();
  // The rides carry the runner's feet 20 above the track (the jetpack, the cable ride and the
  // trampoline's flight alike): the stream runs at its chest.
  controller.heighItems = 21.0f;
  const GameObject* coin = FirstPickup(segmentTemplates, TypeItems::coin);
  if (coin == nullptr) platform::Log().warn("pickup pools: the track has no coin to lay the ride stream with");
  CopiesOf(coin, kStreamCoins, pool, controller.listCoins);
  // The order here is the order in listItems: starting from an empty list and with each kind
  // found, kind number k begins at k * kStreamItemsPerKind, so the magnets come first and the
  // hoverbikes last.
  constexpr TypeItems kStreamKinds[] = {TypeItems::magnet, TypeItems::sneaker, TypeItems::xpoint, TypeItems::jetpack,
                                        TypeItems::hoverbike};
  static_assert(std::size(kStreamKinds) == HighItemsController::kStreamItemKinds);
  for (TypeItems kind : kStreamKinds)
    CopiesOf(FirstPickup(segmentTemplates, kind), kStreamItemsPerKind, pool, controller.listItems);
  const Vec4 gold{1.0f, 0.84f, 0.2f, 1.0f}, white{1.0f, 1.0f, 1.0f, 1.0f};
  for (int i = 0; i < kCoinEffects; ++i) {
    controller.listParCoins.emplace_back(Burst(pool, "ParCoin", gold, 6, 0.2f, nullptr));
    controller.listParEatCoins.emplace_back(Burst(pool, "ParEatCoin", gold, 10, 0.25f, "coin"));
  }
  for (int i = 0; i < kItemEffects; ++i)
    controller.listParEatItems.emplace_back(Burst(pool, "ParEatItem", white, 16, 0.3f, "pickUp"));
}

}  // namespace content
