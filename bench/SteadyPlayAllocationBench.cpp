// Steady play allocates nothing: the bot plays a minute and a half at top speed after a minute of warm-up
// (loading, the first runs, every pool's first use) and every frame of play is checked at the
// malloc level, the bot's own allocations left out. Frames that handle a web reply (the score
// and mission servers' replies come from a worker thread whenever it gets to them, on a loaded
// machine sometimes during play; the failure is logged, and the routine waiting for it goes on
// within the next half second) are counted apart, that frame and the 30 after it, and do not
// fail it.
// A frame that allocates fails the check (the
// binary exits with status 1); CTest runs this as SteadyPlay.AllocatesNothing. With
// TRUNDELO_TRACE_ALLOCATIONS=steady the call stacks of what allocated are printed
// (bench/AllocationCounter.h, scripts/symbolise-allocations).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "AllocationCounter.h"
#include "BenchChecks.h"
#include "HeadlessPlay.h"

namespace {

constexpr int kReplyFrames = 30;  // frames after a web reply in which its routine may still run
constexpr double kWarmUpSeconds = 60.0;
constexpr double kPlaySeconds = 90.0;

void BM_SteadyPlayAllocations(benchmark::State& state) {
  const std::filesystem::path profile = std::filesystem::temp_directory_path() / "trundelo-bench-steady";
  for (auto _ : state) {
    bench::HeadlessPlay game(profile, {.seed = 23, .topSpeed = true});
    game.RunUntil(kWarmUpSeconds);
    std::uint64_t playFrames = 0, allocatingFrames = 0, allocations = 0, firstFrame = 0;
    std::uint64_t frameIndex = 0, replyFrames = 0, replyAllocations = 0;
    int sinceReply = kReplyFrames + 1;
    const char* traced = std::getenv("TRUNDELO_TRACE_ALLOCATIONS");
    const bool tracing = traced != nullptr && std::string(traced) == "steady";
    if (tracing) bench::StartAllocationTrace();
    while (game.clock() < kWarmUpSeconds + kPlaySeconds) {
      const int mark = bench::AllocationTraceMark();
      const bench::PlayFrame frame = game.Frame();
      ++frameIndex;
      sinceReply = frame.webReply ? 0 : sinceReply + 1;
      const bool handlingReply = sinceReply <= kReplyFrames;
      if (!frame.play || handlingReply) bench::DropAllocationTraceSince(mark);
      if (!frame.play) continue;
      if (handlingReply) {
        ++replyFrames;
        replyAllocations += frame.allocations;
        continue;
      }
      ++playFrames;
      if (frame.allocations == 0) continue;
      if (allocatingFrames++ == 0) firstFrame = frameIndex;
      allocations += frame.allocations;
    }
    bench::StopAllocationTrace();
    if (tracing) bench::PrintAllocationTrace("steady play", 1000);
    state.counters["playFrames"] = static_cast<double>(playFrames);
    state.counters["webReplyFrames"] = static_cast<double>(replyFrames);
    state.counters["webReplyAllocations"] = static_cast<double>(replyAllocations);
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
