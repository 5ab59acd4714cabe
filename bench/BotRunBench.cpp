// The whole game headless with the bot playing ten minutes of game time at 60 frames a second,
// the speed held at the ramp's ceiling: the cost of a frame of play (median and 99th
// percentile, the bot's own thinking excluded and reported apart), the simulation's frames per
// second, and the heap allocations per frame of play at the malloc level (runs restarted,
// revives declined). Menus, end pages and the start animation are not frames of play. With
// TRUNDELO_TRACE_ALLOCATIONS=bot the call stacks of what frames of play allocated are printed
// (bench/AllocationCounter.h, scripts/symbolise-allocations).
// On one core: taskset -c 3 build/bench/trundelo_bench --benchmark_filter=BotPlays
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

#include "AllocationCounter.h"
#include "HeadlessPlay.h"

namespace {

constexpr double kWarmUpSeconds = 30.0;  // loading, the first run and the pools' first use
constexpr double kPlaySeconds = 600.0;

double Percentile(std::vector<double>& sorted, int percent) {
  if (sorted.empty()) return 0.0;
  return sorted[sorted.size() * static_cast<std::size_t>(percent) / 100];
}

void BM_BotPlaysTenMinutes(benchmark::State& state) {
  const std::filesystem::path profile = std::filesystem::temp_directory_path() / "trundelo-bench-bot";
  for (auto _ : state) {
    bench::HeadlessPlay game(profile, {.seed = 11, .topSpeed = true});
    game.RunUntil(kWarmUpSeconds);

    std::vector<double> costs, everyFrame;
    everyFrame.reserve(static_cast<std::size_t>(kPlaySeconds / bench::HeadlessPlay::kFrame) + 16);
    costs.reserve(static_cast<std::size_t>(kPlaySeconds / bench::HeadlessPlay::kFrame) + 16);
    std::uint64_t frames = 0, allocations = 0, allocatingFrames = 0;
    double botMicros = 0.0;
    const char* traced = std::getenv("TRUNDELO_TRACE_ALLOCATIONS");
    const bool tracing = traced != nullptr && std::string_view(traced) == "bot";
    if (tracing) bench::StartAllocationTrace();
    const auto start = std::chrono::steady_clock::now();
    while (game.clock() < kWarmUpSeconds + kPlaySeconds) {
      const int mark = bench::AllocationTraceMark();
      const bench::PlayFrame frame = game.Frame();
      ++frames;
      everyFrame.push_back(frame.micros);
      if (!frame.play) bench::DropAllocationTraceSince(mark);
      if (!frame.play) continue;
      costs.push_back(frame.micros);
      botMicros += frame.botMicros;
      allocations += frame.allocations;
      if (frame.allocations > 0) ++allocatingFrames;
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    bench::StopAllocationTrace();
    if (tracing) bench::PrintAllocationTrace("bot plays", 1000);
    const auto playFrames = static_cast<double>(costs.empty() ? 1 : costs.size());
    std::sort(costs.begin(), costs.end());
    std::sort(everyFrame.begin(), everyFrame.end());
    // Every frame, menus and the ends of runs (which save progress) included.
    state.counters["anyFrameP99Us"] = Percentile(everyFrame, 99);
    state.counters["anyFrameMaxUs"] = everyFrame.empty() ? 0.0 : everyFrame.back();
    state.counters["simFramesPerSecond"] = static_cast<double>(frames) / wall;
    state.counters["playFrames"] = static_cast<double>(costs.size());
    state.counters["frameMedianUs"] = Percentile(costs, 50);
    state.counters["frameP99Us"] = Percentile(costs, 99);
    state.counters["botUsPerPlayFrame"] = botMicros / playFrames;
    state.counters["heapAllocsPerPlayFrame"] = static_cast<double>(allocations) / playFrames;
    state.counters["allocatingPlayFrames"] = static_cast<double>(allocatingFrames);
    state.counters["runs"] = game.bot().runsStarted();
    double survived = 0.0;
    for (double seconds : game.bot().runSeconds()) survived += seconds;
    state.counters["meanRunSeconds"] =
        game.bot().runSeconds().empty() ? 0.0 : survived / static_cast<double>(game.bot().runSeconds().size());
  }
  std::filesystem::remove_all(profile);
}
BENCHMARK(BM_BotPlaysTenMinutes)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
