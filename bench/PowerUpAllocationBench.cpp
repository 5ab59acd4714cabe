// What taking the timed power-ups allocates at the malloc level in the real game: the bot plays at
// top speed and every 3 s of play the runner takes a sneaker, a magnet, a score multiplier or a
// hoverboard in turn (through the runner's own pickup and hoverboard operations), so that their
// time panels open, count down, close and open again, with their models and "+points" effects.
// Reports the allocations of the frames of those takes, and of every other frame of play. With
// TRUNDELO_TRACE_ALLOCATIONS=take or play the call stacks of those frames are printed
// (bench/AllocationCounter.h, scripts/symbolise-allocations).
// On one core: taskset -c 3 build/bench/trundelo_bench --benchmark_filter=PowerUpAllocations
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <string_view>
#include <filesystem>

#include "AllocationCounter.h"
#include "HeadlessPlay.h"
#include "state/Modules.h"
#include "world/runner/HeroController.h"

namespace {

constexpr double kWarmUpSeconds = 40.0;
constexpr double kMeasuredSeconds = 240.0;
constexpr double kTakeEvery = 3.0;

// One take of the next power-up in turn; false when there is no runner to take it.
bool TakeNext(int turn) {
  HeroController* hero = HeroController::Running();
  if (hero == nullptr) return false;
  switch (turn % 4) {
    case 0: hero->RunFunctionItem(TypeItems::sneaker, 0.0f, false); break;
    case 1: hero->RunFunctionItem(TypeItems::magnet, 0.0f, false); break;
    case 2: hero->RunFunctionItem(TypeItems::xpoint, 0.0f, false); break;
    default:
      Modules::totalSkis = 3;
      hero->UseSkis();
      break;
  }
  return true;
}

void BM_PowerUpAllocations(benchmark::State& state) {
  const std::filesystem::path profile = std::filesystem::temp_directory_path() / "trundelo-bench-power-ups";
  for (auto _ : state) {
    bench::HeadlessPlay game(profile, {.seed = 11, .topSpeed = true});
    game.RunUntil(kWarmUpSeconds);
    std::uint64_t takes = 0, takeAllocations = 0, takeFrameAllocations = 0, worstTake = 0;
    std::uint64_t playFrames = 0, playAllocations = 0, allocatingPlayFrames = 0;
    const char* traced = std::getenv("TRUNDELO_TRACE_ALLOCATIONS");
    const std::string_view tracing = traced != nullptr ? traced : "";
    if (tracing == "take" || tracing == "play") bench::StartAllocationTrace();
    double nextTake = game.clock();
    int turn = 0;
    while (game.clock() < kWarmUpSeconds + kMeasuredSeconds) {
      std::uint64_t taken = 0;
      bool took = false;
      const int mark = bench::AllocationTraceMark();
      if (Modules::statusGame == StatusGame::play && game.clock() >= nextTake) {
        const std::uint64_t before = bench::MainThreadHeapAllocations();
        if (TakeNext(turn)) {
          taken = bench::MainThreadHeapAllocations() - before;
          took = true;
          ++turn;
          ++takes;
          nextTake = game.clock() + kTakeEvery;
        }
      }
      const bench::PlayFrame frame = game.Frame();
      if (took != (tracing == "take") || (!took && !frame.play)) bench::DropAllocationTraceSince(mark);
      if (took) {
        // the frame of a take: the take itself and what its panel's and models' starts allocate
        takeAllocations += taken;
        takeFrameAllocations += taken + frame.allocations;
        if (taken + frame.allocations > worstTake) worstTake = taken + frame.allocations;
        continue;
      }
      if (!frame.play) continue;
      ++playFrames;
      playAllocations += frame.allocations;
      if (frame.allocations > 0) ++allocatingPlayFrames;
    }
    bench::StopAllocationTrace();
    if (!tracing.empty()) bench::PrintAllocationTrace(traced, 100000);
    state.counters["takes"] = static_cast<double>(takes);
    state.counters["allocsPerTake"] = takes ? static_cast<double>(takeFrameAllocations) / static_cast<double>(takes) : 0.0;
    state.counters["allocsInTakeCalls"] = static_cast<double>(takeAllocations);
    state.counters["worstTakeFrame"] = static_cast<double>(worstTake);
    state.counters["otherPlayFrames"] = static_cast<double>(playFrames);
    state.counters["otherPlayAllocs"] = static_cast<double>(playAllocations);
    state.counters["otherAllocatingPlayFrames"] = static_cast<double>(allocatingPlayFrames);
    state.counters["runs"] = game.bot().runsStarted();
  }
  std::filesystem::remove_all(profile);
}
BENCHMARK(BM_PowerUpAllocations)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
