// The track at top speed with the real content: laying and spread restarts, pickups spinning and
// revealing, barriers deciding and driving, physics on every collider, and the heap allocations
// a frame makes once the pool is built (there should be none).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "AllocationCounter.h"
#include "content/GameScenes.h"
#include "content/TrackContentLoader.h"
#include "state/Modules.h"
#include "platform/Engine.h"
#include "platform/Layers.h"
#include "platform/PhysicsWorld.h"
#include "world/runner/HeroController.h"
#include "world/track/CreatePoolTerrains.h"
#include "world/track/HighItemsController.h"
#include "world/track/TerrainController.h"

namespace {

using platform::GameObject;

// Puts a playable track together by hand, in an order that matters: layers, engine and objects
// first, then the content, the pool build, the reset and play. The library may call this several
// times with growing iteration counts, and each call repeats the whole set-up.
void BM_TrackContentFrame(benchmark::State& state) {
  Modules::ResetAllForTests();
  platform::Layers::Define(content::kLayerTerrain, "VOD-Terrain");
  platform::Layers::Define(content::kLayerBarrier, "VOD-Barrier");
  platform::Engine engine;
  engine.AddSystem<platform::PhysicsWorld>();
  Modules::gameGuide = "NO";
  GameObject* poolObject = GameObject::Create("PoolTerrains");
  auto* pool = poolObject->AddComponent<CreatePoolTerrains>();
  Modules::poolTerrains = poolObject;
  GameObject* others = GameObject::Create("PoolOthers");
  others->AddComponent<HighItemsController>();
  Modules::poolOthers = others;
  auto* terrain = GameObject::Create("MainCamera")->AddComponent<TerrainController>();
  GameObject* hero = GameObject::Create("Hero");
  hero->AddComponent<HeroController>();
  Modules::mainCharacter = hero;
  // An empty result means success. The loader is handed the pool and the terrain controller, so it
  // has to run before the pool starts building.
  if (!content::LoadTrackContent(std::filesystem::path(TRUNDELO_CONTENT_DIR) / "track", *pool, terrain).empty()) {
    state.SkipWithError("the track content does not load");
    return;
  }
  pool->CallStart();
  // The build is spread over frames; at 0.02 s each, the cap allows it 400 simulated seconds.
  for (int frame = 0; frame < 20000 && !pool->IsBuilt(); ++frame) engine.Frame(0.02f);
  terrain->ResetTerrain();
  Modules::statusGame = StatusGame::play;
  Modules::speedGame = Modules::maxSpeedGame;
  for (int frame = 0; frame < 600; ++frame) engine.Frame(1.0f / 60.0f);  // every segment laid once

  // The baseline leaves out loading, the pool build and the ten simulated seconds of warm-up.
  const std::uint64_t before = bench::HeapAllocations();
  std::int64_t frames = 0;
  for (auto _ : state) {
    // Set again before each frame so that every measured one starts at top speed, even if play
    // changes it.
    Modules::speedGame = Modules::maxSpeedGame;
    engine.Frame(1.0f / 60.0f);
    ++frames;
  }
  // The fallback to 1 avoids dividing by zero when no frame was measured.
  state.counters["heapAllocsPerFrame"] =
      benchmark::Counter(static_cast<double>(bench::HeapAllocations() - before) / static_cast<double>(frames ? frames : 1));
  // A snapshot after the last frame, not an average over the run.
  state.counters["shown"] = static_cast<double>(terrain->listShowTerrain.size());
  // Layer names outlive the engine, so the two defined above are taken back here.
  platform::Layers::ResetToDefaults();
}
BENCHMARK(BM_TrackContentFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
