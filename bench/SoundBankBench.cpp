// Start-up cost of the synthesised sounds (rendering every clip of the game's sound bank, and the
// loops alone, the largest part), and the game's sounds playing on OpenAL frame after frame.
#include <vector>

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "content/SoundBank.h"
#include "state/Modules.h"
#include "state/ModulesEffects.h"
#include "platform/AudioSystem.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/OpenAlAudioBackend.h"

namespace {

void BM_RenderSoundBank(benchmark::State& state) {
  for (auto _ : state) {
    content::SoundBank bank;
    benchmark::DoNotOptimize(bank.clips().data());
  }
}
BENCHMARK(BM_RenderSoundBank)->Unit(benchmark::kMillisecond);

void BM_RenderOneRecipe(benchmark::State& state) {
  const content::SoundRecipe& recipe = content::SoundBank::Recipes()[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(recipe.name);
  for (auto _ : state) {
    auto buffer = recipe.render();
    benchmark::DoNotOptimize(buffer.samples().data());
  }
}
BENCHMARK(BM_RenderOneRecipe)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The game's sounds on OpenAL (a loopback device, mixed each frame as a device would): a coin
// every frame (most fall inside the 0.1 s gap) and another effect every fourth frame over the
// music, with the heap allocations a frame makes in our code and OpenAL's (there should be none).
void BM_GameSoundsOnOpenAl(benchmark::State& state) {
  using namespace platform;
  constexpr float frame = 1.0f / 60.0f;
  auto backend = OpenAlAudioBackend::OpenLoopback(44100, 32);
  if (!backend) {
    state.SkipWithError("no OpenAL loopback device");
    return;
  }
  OpenAlAudioBackend* output = backend.get();
  Modules::ResetAllForTests();
  Engine engine;
  engine.AddSystem<AudioSystem>(std::move(backend), 32);
  Modules::FillAudioSourcePool(*GameObject::Create("SoundPool"), 8);
  const content::SoundBank& bank = content::SoundBank::Game();
  const AudioClipPtr coin = bank.Find("coin");
  const AudioClipPtr swipe = bank.Find("audioSwipeMove");
  Modules::PlayAudioClipLoop(bank.Find("audioBackgrond"), *GameObject::Create("MainCamera"));
  std::vector<float> mixed(2 * 735);  // one frame of stereo output
  auto step = [&](std::int64_t n) {
    Modules::PlayAudioClipFree(coin, true);
    if (n % 4 == 0) Modules::PlayAudioClipFree(swipe, false);
    engine.Frame(frame);
    output->RenderStereo(mixed);
  };
  for (int i = 0; i < 60; ++i) step(i);  // every clip uploaded

  const std::uint64_t before = bench::HeapAllocations();
  std::int64_t calls = 0;
  for (auto _ : state) step(calls++);
  const std::uint64_t after = bench::HeapAllocations();
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(after - before) / static_cast<double>(calls ? calls : 1));
  Modules::ResetAllForTests();
}
BENCHMARK(BM_GameSoundsOnOpenAl)->Unit(benchmark::kMicrosecond);

}  // namespace
