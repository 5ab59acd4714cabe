// Cost of the pickups' per-step work during a jetpack ride: the ride stream laying raised coins
// on a moving segment, every coin spinning, revealing and hiding behind the runner, and a magnet
// pulling the ground coins in, with the heap allocations they make (there should be none).
#include <vector>

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "state/Modules.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/PhysicsComponents.h"
#include "platform/PhysicsWorld.h"
#include "world/track/HighItemsController.h"
#include "world/track/ItemInformation.h"
#include "world/track/MagnetController.h"
#include "world/track/MoveToMagnet.h"
#include "world/track/TerrainController.h"
#include "world/track/TerrainInformation.h"

namespace {

using namespace platform;

constexpr float kStep = 0.02f;

GameObject* MakeCoin(GameObject* parent, bool raised) {
  GameObject* coin = GameObject::Create("Coin", parent);
  GameObject::Create("Visible", coin);
  auto* item = coin->AddComponent<ItemInformation>();
  item->heightItem = raised;
  item->meshShow = GameObject::Create("Model", coin);
  coin->AddComponent<BoxCollider>()->isTrigger = true;
  MoveToMagnet::Prepare(*coin);  // as content does at load
  return coin;
}

void BM_RideStreamAndMagnet(benchmark::State& state) {
  Modules::ResetAllForTests();
  Layers::ResetToDefaults();
  Modules::gameGuide = "NO";
  Modules::statusGame = StatusGame::play;
  Modules::useRocket = true;
  Modules::useMagnet = true;
  Engine engine;
  engine.AddSystem<PhysicsWorld>();
  GameObject* hero = GameObject::Create("Hero");
  Modules::mainCharacter = hero;
  GameObject::Create("MagnetModel", hero)->AddComponent<MagnetController>()->speedMove = 0.5f;
  GameObject* page = GameObject::Create("MainPage");
  Modules::containMainGame = page;
  auto* terrain = GameObject::Create("MainCamera", page)->AddComponent<TerrainController>();
  terrain->SetEnabled(false);
  GameObject* segment = GameObject::Create("Segment");
  terrain->listShowTerrain.emplace_back(segment->AddComponent<TerrainInformation>());
  GameObject* poolObject = GameObject::Create("PoolOthers");
  auto* pool = poolObject->AddComponent<HighItemsController>();
  Modules::poolOthers = poolObject;
  for (int i = 0; i < 40; ++i) {
    GameObject* coin = MakeCoin(poolObject, true);
    coin->SetActive(false);
    pool->listCoins.emplace_back(coin);
  }
  // Ground coins near the runner for the magnet, re-laid when they are all gone.
  std::vector<GameObject*> ground;
  GameObject* groundSegment = GameObject::Create("Ground");
  for (int i = 0; i < 20; ++i) ground.push_back(MakeCoin(groundSegment, false));
  const auto layGround = [&] {
    Modules::useRocket = false;  // the magnet pulls only revealed coins: lay them outside the flight
    for (std::size_t i = 0; i < ground.size(); ++i) {
      ground[i]->SetActive(true);
      ground[i]->transform().localPosition = Vec3(static_cast<float>(i % 3) * 5.0f - 5.0f, 0.0f, 2.0f + static_cast<float>(i) * 0.4f);
      ground[i]->GetComponent<ItemInformation>()->CallStart();
      for (const auto& child : ground[i]->children()) child->SetActive(true);
    }
    Modules::useRocket = true;
  };
  layGround();
  for (int i = 0; i < 200; ++i) {
    segment->transform().localPosition.z -= 0.3f;
    engine.Frame(kStep);
  }

  const std::uint64_t before = bench::HeapAllocations();
  std::int64_t frames = 0;
  for (auto _ : state) {
    segment->transform().localPosition.z -= 0.3f;
    engine.Frame(kStep);
    bool anyLeft = false;
    for (GameObject* coin : ground) anyLeft = anyLeft || coin->activeSelf();
    if (!anyLeft) layGround();
    ++frames;
  }
  const std::uint64_t after = bench::HeapAllocations();
  state.counters["allocs/step"] =
      benchmark::Counter(static_cast<double>(after - before) / static_cast<double>(frames ? frames : 1));
  state.counters["pulledCoins"] = static_cast<double>(Modules::coinPlayer);
  Modules::ResetAllForTests();
}
BENCHMARK(BM_RideStreamAndMagnet)->Unit(benchmark::kMicrosecond);

}  // namespace
