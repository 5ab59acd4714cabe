// Cost of the barriers' per-step work: a segment's worth of live barriers driving toward the
// runner, checking the horn and switching off behind it, and bonus-road panels running their
// phases, with the heap allocations they make (there should be none).
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "state/Modules.h"
#include "state/ModulesEffects.h"
#include "platform/AudioSystem.h"
#include "platform/Engine.h"
#include "platform/Layers.h"
#include "platform/PhysicsComponents.h"
#include "world/track/BarrierController.h"
#include "world/track/BonusRoadDown.h"

namespace {

using namespace platform;

// Fixed step handed to each Engine::Frame here: 50 steps make one second of game time.
constexpr float kStep = 0.02f;

// Forty driving vehicles with horns and lights, re-laid whenever they have all passed.
void BM_BarriersDriving(benchmark::State& state) {
  // Modules is static state shared by the benchmarks of this process, so it is reset before the
  // values below are set; after them, the reset could undo them.
  Modules::ResetAllForTests();
  Modules::gameGuide = "NO";
  Modules::statusGame = StatusGame::play;
  Modules::speedGame = 1.0f;
  Engine engine;
  engine.AddSystem<AudioSystem>();
  Modules::FillAudioSourcePool(*GameObject::Create("SoundPool"), 8);
  Modules::mainCharacter = GameObject::Create("Hero");
  const AudioClipPtr horn = AudioClip::WithLength("Horn", 0.5f);
  std::vector<BarrierController*> barriers;
  GameObject* segment = GameObject::Create("Segment");
  for (int i = 0; i < 40; ++i) {
    GameObject* object = GameObject::Create("Car", segment);
    auto* barrier = object->AddComponent<BarrierController>();
    barrier->lengthBarrier = 6.0f;
    barrier->speedMove = -0.5f;
    barrier->audioHorn = horn;
    barrier->listLights = GameObject::Create("Lights", object);
    barriers.push_back(barrier);
  }
  // Puts the barriers back in three lanes at x = -5, 0 and 5, five units apart in z: i = 4 gets x
  // = 0 and z = 40, and the last, i = 39, gets z = 215. Each is switched on and placed before
  // CallStart, so a restart begins from the new position.
  const auto layAll = [&] {
    for (std::size_t i = 0; i < barriers.size(); ++i) {
      GameObject* object = barriers[i]->gameObject();
      object->SetActive(true);
      object->transform().localPosition = Vec3(static_cast<float>(i % 3) * 5.0f - 5.0f, 0.0f, 20.0f + 5.0f * static_cast<float>(i));
      barriers[i]->CallStart();
    }
  };
  layAll();
  // 1.2 s of game time run before the count starts, which keeps allocations made on first use out
  // of the result.
  for (int i = 0; i < 60; ++i) engine.Frame(kStep);

  const std::uint64_t before = bench::HeapAllocations();
  std::int64_t frames = 0;
  for (auto _ : state) {
    engine.Frame(kStep);
    // The last barrier is laid farthest away and all have the same speed, so its going inactive
    // stands for the whole row having passed. The new laying happens inside the loop, so its time
    // and allocations belong to the result.
    if (!barriers.back()->gameObject()->activeSelf()) layAll();
    ++frames;
  }
  const std::uint64_t after = bench::HeapAllocations();
  state.counters["allocs/step"] =
      benchmark::Counter(static_cast<double>(after - before) / static_cast<double>(frames ? frames : 1));
  Modules::ResetAllForTests();
}
BENCHMARK(BM_BarriersDriving)->Unit(benchmark::kMicrosecond);

// Twenty bonus-road panels set off by the runner, dipping, rebounding and dropping, again and again.
void BM_BonusRoadPanels(benchmark::State& state) {
  // Modules and the layer table both outlive a benchmark, so both are reset here and again at the
  // end.
  Modules::ResetAllForTests();
  Layers::ResetToDefaults();
  Layers::Define(9, "VOD-Hero");
  Engine engine;
  GameObject* hero = GameObject::Create("Hero");
  hero->SetLayer(9);
  std::vector<BonusRoadDown*> panels;
  for (int i = 0; i < 20; ++i) {
    GameObject* panel = GameObject::Create("Panel");
    auto* road = GameObject::Create("Road", panel)->AddComponent<BonusRoadDown>();
    road->parentTran = panel;
    panels.push_back(road);
  }
  // One Collision serves all panels and only its gameObject is filled in; the hero's layer 9
  // carries the name defined above.
  Collision touch;
  touch.gameObject = hero;
  const std::uint64_t before = bench::HeapAllocations();
  std::int64_t frames = 0;
  for (auto _ : state) {
    // Frame 0 passes this test, so the panels are set off at once and then every 200 frames, which
    // is 4 s of game time. The road object is switched off and on before the contact, so the
    // contact meets a newly enabled component.
    if (frames % 200 == 0) {
      for (BonusRoadDown* road : panels) {
        road->gameObject()->SetActive(false);
        road->gameObject()->SetActive(true);
        road->OnCollisionEnter(touch);
      }
    }
    engine.Frame(kStep);
    ++frames;
  }
  const std::uint64_t after = bench::HeapAllocations();
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(after - before) / static_cast<double>(frames ? frames : 1));
  Layers::ResetToDefaults();
  Modules::ResetAllForTests();
}
BENCHMARK(BM_BonusRoadPanels)->Unit(benchmark::kMicrosecond);

}  // namespace
