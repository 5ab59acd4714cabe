// The ride stream: coins laid one by one in a lane at flight height, a lane change after each
// stretch (one coin halfway between the lanes), power-ups beside the stream now and then.
#include "world/track/HighItemsController.h"

#include <climits>
#include <cmath>

#include "state/Modules.h"
#include "state/ModulesEffects.h"
#include "platform/AudioSource.h"
#include "platform/Log.h"
#include "platform/ParticleSystem.h"
#include "platform/Random.h"
#include "world/track/ItemInformation.h"
#include "world/track/MoveToMagnet.h"
#include "world/track/TerrainController.h"

using platform::GameObject;

namespace {

// Rounded, halves to even, and kept inside the int range.
int RoundToInt(float value) {
  const double rounded = std::nearbyint(static_cast<double>(value));
  if (!(rounded > static_cast<double>(INT_MIN))) return INT_MIN;
  if (!(rounded < static_cast<double>(INT_MAX))) return INT_MAX;
  return static_cast<int>(rounded);
}

int RandomSideLane() { return platform::Random::Range(0, 2) == 0 ? -1 : 1; }

}  // namespace

HighItemsController* HighItemsController::Find() {
  GameObject* pool = Modules::poolOthers.Get();
  return pool ? pool->GetComponent<HighItemsController>() : nullptr;
}

void HighItemsController::Start() {
  candidates_.reserve(listItems.size());
  for (const auto& coin : listCoins)
    if (GameObject* object = coin.Get()) MoveToMagnet::Prepare(*object);
}

bool HighItemsController::InRide() { return Modules::useJumper || Modules::useRocket || Modules::useCable; }

// Free: switched off, or left behind on a segment that is no longer shown.
bool HighItemsController::IsFree(const GameObject* object) { return object && !object->activeInHierarchy(); }

void HighItemsController::FixedUpdate() {
  if (Modules::statusGame != StatusGame::play) return;
  if (!InRide()) {
    if (!lockAllItem) {
      ResetAllItems();
      lockAllItem = true;
    }
    return;
  }
  lockAllItem = false;
  if (listCoins.empty()) return;
  if (oldIndexCoins < 0 || static_cast<std::size_t>(oldIndexCoins) >= listCoins.size()) oldIndexCoins = 0;
  GameObject* last = listCoins[static_cast<std::size_t>(oldIndexCoins)].Get();
  if (!last || !last->activeInHierarchy()) return LayFirstCoin(last);
  if (last->transform().position().z > farMaxItems - distance) return;
  LayNextCoin();
}

// The stream starts (or restarts after its last coin went) with a coin in the stream's lane.
// A last coin destroyed with its segment is replaced by the first free one.
void HighItemsController::LayFirstCoin(GameObject* last) {
  if (!last) {
    for (std::size_t i = 0; i < listCoins.size() && !last; ++i) {
      if (!IsFree(listCoins[i].Get())) continue;
      last = listCoins[i].Get();
      oldIndexCoins = static_cast<int>(i);
    }
    if (!last) return;
  }
  Lay(*last, static_cast<float>(indexLane) * kLaneWidth);
  BeginLaneStretch();
}

void HighItemsController::LayNextCoin() {
  for (std::size_t i = 0; i < listCoins.size(); ++i) {
    GameObject* coin = listCoins[i].Get();
    if (!IsFree(coin)) continue;
    float x = static_cast<float>(indexLane) * kLaneWidth;
    if (oldLane != indexLane) {
      x = static_cast<float>(indexLane != 0 ? indexLane : oldLane) * kLaneWidth * 0.5f;  // halfway
      oldLane = indexLane;
    }
    Lay(*coin, x);
    oldIndexCoins = static_cast<int>(i);
    ++runCoinLane;
    if (runCoinLane == RoundToInt(rangeChange.x * 0.5f)) {
      const bool chance = platform::Random::Range(0, 100) < percentItems;
      if (chance || Modules::useJumper) LayItemsBeside();
    }
    // At or past the end: a stretch shorter than its first coin still ends.
    if (runCoinLane >= totalCoinLane) ChangeLane();
    return;
  }
}

// The jetpack and the cable ride appear beside the stream only on the trampoline, whose stream
// always gets power-ups, two at a time.
void HighItemsController::LayItemsBeside() {
  candidates_.clear();
  for (const auto& entry : listItems) {
    GameObject* item = entry.Get();
    if (!IsFree(item)) continue;
    if (!Modules::useJumper) {
      const auto* info = item->GetComponent<ItemInformation>();
      if (info && (info->typeItem == TypeItems::jetpack || info->typeItem == TypeItems::hoverbike)) continue;
    }
    candidates_.push_back(item);
  }
  const int flip = Modules::useJumper ? 1 : platform::Random::Range(0, 2);
  int lanes[2] = {0, 0};
  int count = 0;
  if (flip == 1) {
    if (candidates_.size() >= 2) {
      if (indexLane == 0) {
        lanes[0] = -1;
        lanes[1] = 1;
      } else {
        lanes[0] = 0;
        lanes[1] = -indexLane;
      }
      count = 2;
    }
  } else if (!candidates_.empty()) {
    lanes[0] = indexLane == 0 ? RandomSideLane() : 0;
    count = 1;
  }
  for (int i = 0; i < count; ++i) {
    const int pick = platform::Random::Range(0, static_cast<int>(candidates_.size()));
    GameObject* item = candidates_[static_cast<std::size_t>(pick)];
    Lay(*item, static_cast<float>(lanes[i]) * kLaneWidth);
    candidates_.erase(candidates_.begin() + pick);
  }
}

// From the centre to either side; from a side always back to the centre.
void HighItemsController::ChangeLane() {
  oldLane = indexLane;
  indexLane = indexLane == 0 ? RandomSideLane() : 0;
  BeginLaneStretch();
}

void HighItemsController::BeginLaneStretch() {
  runCoinLane = 1;
  totalCoinLane = platform::Random::Range(RoundToInt(rangeChange.x), RoundToInt(rangeChange.y));
}

// Switched on, placed far ahead at stream height, started, and carried by the last shown segment
// so that it travels with the track.
void HighItemsController::Lay(GameObject& object, float x) {
  object.SetActive(true);
  object.transform().SetPosition(platform::Vec3(x, heighItems, farMaxItems));
  if (auto* item = object.GetComponent<ItemInformation>()) item->CallStart();
  if (GameObject* segment = LastShownSegment()) object.transform().SetParent(&segment->transform(), true);
}

// The scheduler sits on the main page's camera.
GameObject* HighItemsController::LastShownSegment() const {
  GameObject* container = Modules::containMainGame.Get();
  GameObject* camera = container ? container->FindChild("MainCamera") : nullptr;
  TerrainController* terrain = camera ? camera->GetComponent<TerrainController>() : nullptr;
  if (!terrain || terrain->listShowTerrain.empty()) return nullptr;
  TerrainInformation* last = terrain->listShowTerrain.back().Get();
  return last ? last->gameObject() : nullptr;
}

void HighItemsController::ResetAllItems() {
  for (const auto& coin : listCoins)
    if (GameObject* object = coin.Get()) Retire(*object);
  for (const auto& item : listItems)
    if (GameObject* object = item.Get()) Retire(*object);
}

// A pulled stream coin first goes back where the pull found it, then into the pool.
void HighItemsController::Retire(GameObject& object) {
  if (auto* pull = object.GetComponent<MoveToMagnet>()) pull->DestroyMe();
  object.SetActive(false);
  if (object.parent() != gameObject()) object.transform().SetParent(&gameObject()->transform(), true);
}

void HighItemsController::PlayEffectEatCoins(platform::Vec3 point) { PlayEffectAt(listParEatCoins, point, true); }

void HighItemsController::PlayEffectEatItems(platform::Vec3 point) { PlayEffectAt(listParEatItems, point, false); }

void HighItemsController::PlayEffectCoin(GameObject& parent) {
  platform::ParticleSystem* particles = nullptr;
  GameObject* effect = FirstIdle(listParCoins, particles);
  if (!effect) return;
  effect->transform().SetParent(&parent.transform(), false);
  effect->transform().localPosition = platform::Vec3(0.0f);
  effect->SetActive(true);
  particles->Play();
}

// The effect's sound is its own sound player's clip, played through the shared players (with
// the rising pitch for coins).
void HighItemsController::PlayEffectAt(ObjectList& pool, platform::Vec3 point, bool coin) {
  platform::ParticleSystem* particles = nullptr;
  GameObject* effect = FirstIdle(pool, particles);
  if (!effect) return;
  effect->transform().SetPosition(point);
  effect->SetActive(true);
  particles->Play();
  if (const auto* sound = effect->GetComponent<platform::AudioSource>()) Modules::PlayAudioClipFree(sound->clip(), coin);
}

// An effect not shown or shown but finished; entries without particles are skipped.
GameObject* HighItemsController::FirstIdle(ObjectList& pool, platform::ParticleSystem*& particles) {
  for (const auto& entry : pool) {
    GameObject* effect = entry.Get();
    if (!effect) continue;
    auto* found = effect->GetComponent<platform::ParticleSystem>();
    if (!found) found = effect->GetComponentInChildren<platform::ParticleSystem>(true);
    if (!found) continue;
    if (effect->activeInHierarchy() && found->isPlaying()) continue;
    particles = found;
    return effect;
  }
  return nullptr;
}
