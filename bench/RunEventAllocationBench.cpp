// What the moments of a run allocate at the malloc level, the bot playing at top speed: frames of
// play (steady, and those that open a power-up panel), the crash, and the end of a run (the
// save-me offer, the end pages' opening and showing, until the next run starts from the menu),
// over three ends of runs after the first (the bot lets go of the controls 45 s into each run).
// The bot's own allocations are left out. With TRUNDELO_TRACE_ALLOCATIONS=play, panel, crash or
// end the call stacks of that kind of frame are printed (bench/AllocationCounter.h) for
// scripts/symbolise-allocations.
// On one core: taskset -c 3 build/bench/trundelo_bench --benchmark_filter=RunEventAllocations
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "AllocationCounter.h"
#include "HeadlessPlay.h"
#include "platform/GameObject.h"
#include "state/Modules.h"

namespace {

// The warm-up lasts at least this long and until the first run has ended and the next started
// (loading, the pools' first use, the end pages' first opening); then the measure lasts until
// kMeasuredEnds more runs have ended and the next started, or until the time limit.
constexpr double kWarmUpSeconds = 40.0;
constexpr int kMeasuredEnds = 3;
// The bot plays each run this long, then lets go and the runner crashes: a run lasts about a
// minute (the bot alone now survives the whole measure at top speed).
constexpr double kLetGoAfterSeconds = 45.0;
constexpr double kMeasuredLimitSeconds = 1800.0;

enum class Moment { play, panel, crash, end, other, count };
constexpr std::array<std::string_view, static_cast<int>(Moment::count)> kNames{"play", "panel", "crash", "end", "other"};

// The power-up panels shown: more after a frame than before means the frame opened one.
int PanelsShown() {
  const platform::GameObject* container = Modules::containMesItems.Get();
  if (container == nullptr) return 0;
  int shown = 0;
  for (const auto& child : container->children())
    if (child->activeSelf() && !child->destroyPending()) ++shown;
  return shown;
}

Moment Classify(StatusGame before, StatusGame after, bool openedPanel) {
  if (before == StatusGame::play && after == StatusGame::play) return openedPanel ? Moment::panel : Moment::play;
  if (before == StatusGame::play && after == StatusGame::over) return Moment::crash;
  if (before == StatusGame::over || after == StatusGame::over) return Moment::end;
  return Moment::other;
}

int TracedMoment() {
  const char* wanted = std::getenv("TRUNDELO_TRACE_ALLOCATIONS");
  if (wanted == nullptr) return -1;
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == wanted) return static_cast<int>(i);
  return -1;
}

void BM_RunEventAllocations(benchmark::State& state) {
  const std::filesystem::path profile = std::filesystem::temp_directory_path() / "trundelo-bench-run-events";
  const int traced = TracedMoment();
  for (auto _ : state) {
    bench::HeadlessPlay game(profile, {.seed = 11, .topSpeed = true, .letGoAfterSeconds = kLetGoAfterSeconds});
    game.RunUntil(kWarmUpSeconds);
    while (game.bot().runsStarted() < 2 && game.clock() < kMeasuredLimitSeconds) game.Frame();
    const int runsBefore = game.bot().runsStarted();
    const double start = game.clock();
    std::array<std::uint64_t, kNames.size()> frames{}, allocations{}, allocatingFrames{}, worst{};
    if (traced >= 0) bench::StartAllocationTrace();
    while (game.bot().runsStarted() < runsBefore + kMeasuredEnds && game.clock() < start + kMeasuredLimitSeconds) {
      const StatusGame before = Modules::statusGame;
      const int panelsBefore = PanelsShown();
      const int mark = bench::AllocationTraceMark();
      const bench::PlayFrame frame = game.Frame();
      const auto moment = static_cast<std::size_t>(Classify(before, Modules::statusGame, PanelsShown() > panelsBefore));
      if (static_cast<int>(moment) != traced) bench::DropAllocationTraceSince(mark);
      ++frames[moment];
      allocations[moment] += frame.allocations;
      if (frame.allocations > 0) ++allocatingFrames[moment];
      if (frame.allocations > worst[moment]) worst[moment] = frame.allocations;
    }
    bench::StopAllocationTrace();
    if (traced >= 0) bench::PrintAllocationTrace(kNames[static_cast<std::size_t>(traced)].data(), 100000);
    for (std::size_t m = 0; m < kNames.size(); ++m) {
      const std::string name(kNames[m]);
      state.counters[name + "Frames"] = static_cast<double>(frames[m]);
      state.counters[name + "Allocs"] = static_cast<double>(allocations[m]);
      state.counters[name + "AllocFrames"] = static_cast<double>(allocatingFrames[m]);
      state.counters[name + "WorstFrame"] = static_cast<double>(worst[m]);
    }
    state.counters["runs"] = game.bot().runsStarted();
    state.counters["measuredEnds"] = game.bot().runsStarted() - runsBefore;
    state.counters["measuredSeconds"] = game.clock() - start;
  }
  std::filesystem::remove_all(profile);
}
BENCHMARK(BM_RunEventAllocations)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
