// How the cost of a frame of play grows with the track's shown segments: the whole game headless,
// the bot playing at top speed (its own time excluded), with the track keeping 4 (the game's
// setting), 8 or 12 segments shown ahead. Reports the median and 99th percentile of a frame of
// play and the live objects; the slope per shown segment is in docs/performance.md.
// On one core: taskset -c 3 build/bench/trundelo_bench --benchmark_filter=ShownSegments
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "HeadlessPlay.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "state/Modules.h"
#include "world/track/TerrainController.h"

namespace {

constexpr double kWarmUpSeconds = 30.0;
constexpr double kPlaySeconds = 120.0;

TerrainController* Track() {
  platform::Camera* camera = platform::Camera::Main();
  return camera != nullptr ? camera->gameObject()->GetComponent<TerrainController>() : nullptr;
}

void BM_ShownSegments(benchmark::State& state) {
  const int shown = static_cast<int>(state.range(0));
  const std::filesystem::path profile = std::filesystem::temp_directory_path() / "trundelo-bench-segments";
  for (auto _ : state) {
    bench::HeadlessPlay game(profile, {.seed = 11, .topSpeed = true});
    while (Track() == nullptr && game.clock() < kWarmUpSeconds) game.Frame();
    if (TerrainController* track = Track()) {
      track->maxShowTerrainFront = track->originMaxShowFront = shown;
    } else {
      state.SkipWithError("no track");
      return;
    }
    game.RunUntil(kWarmUpSeconds);
    std::vector<double> costs;
    costs.reserve(static_cast<std::size_t>(kPlaySeconds / bench::HeadlessPlay::kFrame));
    while (game.clock() < kWarmUpSeconds + kPlaySeconds) {
      const bench::PlayFrame frame = game.Frame();
      if (frame.play) costs.push_back(frame.micros);
    }
    std::sort(costs.begin(), costs.end());
    if (costs.empty()) costs.push_back(0.0);
    state.counters["playFrames"] = static_cast<double>(costs.size());
    state.counters["frameMedianUs"] = costs[costs.size() / 2];
    state.counters["frameP99Us"] = costs[costs.size() * 99 / 100];
    state.counters["updatedComponents"] = static_cast<double>(game.engine().updateListSize());
  }
  std::filesystem::remove_all(profile);
}
BENCHMARK(BM_ShownSegments)->Arg(4)->Arg(8)->Arg(12)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
