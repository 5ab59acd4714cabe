// The real character content: reading and building its templates once at load (with the heap it
// keeps: the read content and the templates), and the frame cost of the runner, the pursuer and the police car animating with clip changes as in a run
// (with the heap allocations a frame makes; there should be none).
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <filesystem>
#include <string_view>

#include "AllocationCounter.h"
#include "content/CharacterContentLoader.h"
#include "content/CharacterContentValidator.h"
#include "state/ModulesEffects.h"
#include "platform/Animation.h"
#include "platform/AnimationSystem.h"
#include "platform/Engine.h"

namespace {

// Built during static initialisation from a macro the build must define, so the path's own
// allocations fall before any measurement.
const std::filesystem::path kCharactersDir = std::filesystem::path(TRUNDELO_CONTENT_DIR) / "characters";

// Bytes in use in malloc's arenas; blocks that malloc maps one by one are reported in another
// field and are not included. The conversion to double lets a difference go negative, where an
// unsigned one would wrap.
double HeapInUse() { return static_cast<double>(mallinfo2().uordblks); }

void BM_CharacterContentLoad(benchmark::State& state) {
  platform::Engine engine;
  {
    // Three readings split the cost. With 100 MB before, 130 MB after reading and 150 MB after
    // building, "kept MB" is 50 and "templates MB" is 20. The inner block frees the content before
    // the timed loop starts.
    const double before = HeapInUse();
    auto result = content::ReadCharacterContent(kCharactersDir);
    const double read = HeapInUse();
    auto templates = content::BuildCharacterTemplates(result.content);
    state.counters["kept MB"] = (HeapInUse() - before) / 1e6;
    state.counters["templates MB"] = (HeapInUse() - read) / 1e6;
    for (platform::GameObject* model : templates.models) platform::GameObject::DestroyImmediate(model);
    for (platform::GameObject* pickup : templates.pickups) platform::GameObject::DestroyImmediate(pickup);
  }
  for (auto _ : state) {
    auto result = content::ReadCharacterContent(kCharactersDir);
    auto templates = content::BuildCharacterTemplates(result.content);
    benchmark::DoNotOptimize(templates.models.data());
    // Destroying the templates is kept off the clock, and it has to happen in each iteration or
    // the models would pile up. The read content is released at the end of the loop body, after
    // timing resumes, so that release is part of the time.
    state.PauseTiming();
    for (platform::GameObject* model : templates.models) platform::GameObject::DestroyImmediate(model);
    for (platform::GameObject* pickup : templates.pickups) platform::GameObject::DestroyImmediate(pickup);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CharacterContentLoad)->Unit(benchmark::kMillisecond);

void BM_CharactersAnimating(benchmark::State& state) {
  platform::Engine engine;
  engine.AddSystem<platform::AnimationSystem>();
  auto result = content::ReadCharacterContent(kCharactersDir);
  auto templates = content::BuildCharacterTemplates(result.content);
  // Find's results are dereferenced at once, so the content must hold every name used here.
  platform::GameObject* runner = platform::GameObject::Instantiate(*templates.Find("N01"));
  platform::GameObject* pursuer = platform::GameObject::Instantiate(*templates.Find("P01"));
  platform::GameObject::Instantiate(*templates.Find("PoliceCar"));
  // Both items are attached before the loop, so the loop measures animation with them in place and
  // not the attaching.
  Modules::SetModelUseItem(*runner, "N01", *templates.Find("Skis"), "Skis", true);
  Modules::SetModelUseItem(*runner, "N01", *templates.Find("Magnet"), "Magnet", true);
  auto* runnerClips = runner->GetComponent<platform::Animation>();
  auto* pursuerClips = pursuer->GetComponent<platform::Animation>();
  // Eight clips, matching the % 8 in the loop; change both together.
  constexpr std::string_view kRunnerCycle[] = {"N01RunNormal", "N01JumpTuck", "N01Roll", "N01LeftNormal",
                                               "N01RunSkisMagnet", "N01JumpSkisFlip", "N01RunCable", "N01FallNormal"};
  pursuerClips->Play("P01Run");
  for (int i = 0; i < 30; ++i) engine.Frame(1.0f / 60.0f);  // binding settles

  const std::uint64_t before = bench::HeapAllocations();
  std::int64_t frames = 0;
  for (auto _ : state) {
    // A new clip every half second: frames 0 to 29 play entry 0, frame 30 starts entry 1, and
    // frame 240 is back at entry 0. The pursuer switches every 90 frames, jumping at 0 and 180 and
    // running at 90 and 270, so its changes land on frames where the runner changes too.
    if (frames % 30 == 0) runnerClips->Play(kRunnerCycle[(frames / 30) % 8]);
    if (frames % 90 == 0) pursuerClips->Play(frames % 180 == 0 ? "P01Jump" : "P01Run");
    engine.Frame(1.0f / 60.0f);
    ++frames;
  }
  // Divides by 1 when no frame ran. The count covers all threads, not just this one.
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(bench::HeapAllocations() - before) /
                                                      static_cast<double>(frames ? frames : 1));
}
BENCHMARK(BM_CharactersAnimating)->Unit(benchmark::kMicrosecond);

}  // namespace
