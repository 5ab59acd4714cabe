// Steady play allocates nothing: the bot plays a minute and a half at top speed after a minute of warm-up
// (loading, the first runs, every pool's first use) and every frame of play is checked at the
// malloc level, the bot's own allocations left out. A frame that allocates fails the check (the
// binary exits with status 1); CTest runs this as SteadyPlay.AllocatesNothing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "BenchChecks.h"
#include "HeadlessPlay.h"

namespace {

constexpr double kWarmUpSeconds = 60.0;
constexpr double kPlaySeconds = 90.0;

void BM_SteadyPlayAllocations(benchmark::State& state) {
  const std::filesystem::path profile = std::filesystem::temp_directory_path() / "trundelo-bench-steady";
  for (auto _ : state) {
    bench::HeadlessPlay game(profile, {.seed = 23, .topSpeed = true});
    game.RunUntil(kWarmUpSeconds);
    std::uint64_t playFrames = 0, allocatingFrames = 0, allocations = 0, firstFrame = 0;
    std::uint64_t frameIndex = 0;
    while (game.clock() < kWarmUpSeconds + kPlaySeconds) {
      const bench::PlayFrame frame = game.Frame();
      ++frameIndex;
      if (!frame.play) continue;
      ++playFrames;
      if (frame.allocations == 0) continue;
      if (allocatingFrames++ == 0) firstFrame = frameIndex;
      allocations += frame.allocations;
    }
    state.counters["playFrames"] = static_cast<double>(playFrames);
    state.counters["allocatingPlayFrames"] = static_cast<double>(allocatingFrames);
    state.counters["allocations"] = static_cast<double>(allocations);
    if (playFrames == 0) bench::FailCheck("no frame of play was seen");
    if (allocatingFrames > 0)
      bench::FailCheck(std::to_string(allocatingFrames) + " frames of steady play allocated (" +
                       std::to_string(allocations) + " allocations; the first " +
                       std::to_string(firstFrame) + " frames after the warm-up)");
  }
  std::filesystem::remove_all(profile);
}
BENCHMARK(BM_SteadyPlayAllocations)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
