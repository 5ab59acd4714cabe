// The random generator's draws, used freely by per-frame game code.
#include <benchmark/benchmark.h>

#include "platform/Random.h"

namespace {

void BM_RandomIntRange(benchmark::State& state) {
  platform::Random::Seed(1);
  for (auto _ : state) benchmark::DoNotOptimize(platform::Random::Range(-100, 100));
}
BENCHMARK(BM_RandomIntRange);

void BM_RandomFloatRange(benchmark::State& state) {
  platform::Random::Seed(1);
  for (auto _ : state) benchmark::DoNotOptimize(platform::Random::Range(-2.5f, 7.5f));
}
BENCHMARK(BM_RandomFloatRange);

}  // namespace
