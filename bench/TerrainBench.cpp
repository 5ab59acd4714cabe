// Cost of the track scheduler's frame at top speed with segments recycled and laid all the time,
// and the heap allocations it makes once the pool is built (there should be none).
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "state/Modules.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/PhysicsComponents.h"
#include "platform/PhysicsWorld.h"
#include "platform/Text.h"
#include "world/track/CreatePoolTerrains.h"
#include "world/track/TerrainController.h"
#include "world/track/TerrainInformation.h"

namespace {

using namespace platform;

// Builds one segment template and registers it with the pool under its code. The length goes into
// both lengthTerrain and the ground's z scale, so the two must change together.
GameObject* Design(CreatePoolTerrains& pool, const char* code, float length, std::vector<std::string> variants,
                   int percent) {
  GameObject* root = GameObject::CreateTemplate(code);
  auto* info = root->AddComponent<TerrainInformation>();
  info->codeTerrain = code;
  info->lengthTerrain = length;
  info->listTerrainRan = std::move(variants);
  info->percentRan = percent;
  GameObject* ground = GameObject::Create("Ground", root);
  ground->transform().localScale = Vec3(15.0f, 1.0f, length);
  ground->AddComponent<BoxCollider>();
  GameObject* displays = GameObject::Create("Displays", root);
  // Coins sit at local z 0 to 29 whatever the length, so every design carries the same number of
  // objects.
  for (int i = 0; i < 30; ++i) GameObject::Create("Coin", displays)->transform().localPosition.z = static_cast<float>(i);
  info->containDisplays = displays;
  pool.listTypeTerrain.emplace_back(root);
  return root;
}

void BM_TerrainFrame(benchmark::State& state) {
  Modules::ResetAllForTests();
  Engine engine;
  engine.AddSystem<PhysicsWorld>();
  GameObject* poolObject = GameObject::Create("PoolTerrains");
  auto* pool = poolObject->AddComponent<CreatePoolTerrains>();
  Modules::poolTerrains = poolObject;
  // A lists V as a variant, so V is registered below as a design of its own; B and V list none.
  Design(*pool, "A", 10.0f, {"V"}, 50);
  Design(*pool, "B", 30.0f, {}, 0);
  Design(*pool, "V", 20.0f, {}, 0);
  // One pass over these eight codes is 10 + 30 + 10 + 30 + 20 + 10 + 30 + 20 = 160 units of track.
  pool->listSceneTerrain.emplace_back(std::vector<std::string>{"A", "B", "A", "B", "V", "A", "B", "V"});
  pool->CallStart();
  while (!pool->IsBuilt()) engine.Frame(0.02f);
  Modules::textScorePlay = GameObject::Create("Score")->AddComponent<Text>();
  auto* terrain = GameObject::Create("MainCamera")->AddComponent<TerrainController>();
  Modules::gameGuide = "NO";
  // Laying starts only after the loop above has seen the pool built, and play begins after that.
  terrain->ResetTerrain();
  Modules::statusGame = StatusGame::play;
  Modules::speedGame = 10.0f;
  for (int i = 0; i < 600; ++i) engine.Frame(1.0f / 60.0f);  // every instance laid at least once

  // Read after the warm-up, so building the pool and first laying the segments stay out of the
  // count.
  const std::uint64_t before = bench::HeapAllocations();
  for (auto _ : state) engine.Frame(1.0f / 60.0f);
  // Divided as doubles so that rare allocations still show: 3 in 600 frames gives 0.005, not 0.
  state.counters["allocs/frame"] =
      static_cast<double>(bench::HeapAllocations() - before) / static_cast<double>(state.iterations());
  // Modules is global and still refers to this run's pool and score text, which must not reach the
  // next benchmark.
  Modules::ResetAllForTests();
}
BENCHMARK(BM_TerrainFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
