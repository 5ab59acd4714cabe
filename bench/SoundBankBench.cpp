// Start-up cost of the synthesised sounds: rendering every clip of the game's sound bank, and
// the music loop alone (the largest part).
#include <benchmark/benchmark.h>

#include "content/SoundBank.h"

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
