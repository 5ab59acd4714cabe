// The whole game headless with the bot playing ten minutes of game time at 60 frames a second:
// the simulation's frames per second, the cost of one frame (median and 99th percentile), and
// the heap allocations per frame in steady play (runs restarted, revives declined).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "content/GameScenes.h"
#include "state/Modules.h"
#include "platform/Engine.h"
#include "platform/Layers.h"
#include "platform/Random.h"
#include "platform/StandardEngine.h"
#include "sim/Bot.h"
#include "sim/Scenario.h"
#include "sim/Simulator.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kWarmUpSeconds = 30.0;   // loading, the first run and the pools' first use
constexpr double kPlaySeconds = 600.0;

void BM_BotPlaysTenMinutes(benchmark::State& state) {
  const std::filesystem::path profile = std::filesystem::temp_directory_path() / "trundelo-bench-bot";
  for (auto _ : state) {
    std::filesystem::remove_all(profile);
    Modules::ResetAllForTests();
    platform::Random::Seed(11);
    platform::Engine engine;
    platform::AddStandardSystems(engine, {profile, platform::AudioOutput::none});
    auto read = sim::ParseScenario(R"({"modules": {"gameGuide": "NO"}})");
    auto& simulator = engine.AddSystem<sim::Simulator>(std::move(read.scenario), nullptr, kFrame);
    sim::Bot bot(sim::BotOptions{false, true});
    simulator.SetBot(&bot);
    simulator.ApplyBeforeStart();
    content::RegisterGameScenes(engine);
    engine.LoadScene(content::kLoadingScene);
    engine.Frame(0.0f);
    while (simulator.clock() < kWarmUpSeconds) engine.Frame(kFrame);

    std::vector<double> costs;
    costs.reserve(static_cast<std::size_t>(kPlaySeconds / kFrame) + 16);
    std::uint64_t playFrames = 0, playAllocations = 0;
    const auto start = std::chrono::steady_clock::now();
    while (simulator.clock() < kWarmUpSeconds + kPlaySeconds) {
      const bool playing = Modules::statusGame == StatusGame::play;
      const std::uint64_t before = bench::HeapAllocations();
      const auto t0 = std::chrono::steady_clock::now();
      engine.Frame(kFrame);
      const auto t1 = std::chrono::steady_clock::now();
      costs.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
      if (playing && Modules::statusGame == StatusGame::play) {
        ++playFrames;
        playAllocations += bench::HeapAllocations() - before;
      }
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::sort(costs.begin(), costs.end());
    state.counters["simFramesPerSecond"] = static_cast<double>(costs.size()) / wall;
    state.counters["frameMedianUs"] = costs[costs.size() / 2];
    state.counters["frameP99Us"] = costs[costs.size() * 99 / 100];
    state.counters["heapAllocsPerPlayFrame"] =
        static_cast<double>(playAllocations) / static_cast<double>(playFrames ? playFrames : 1);
    state.counters["runs"] = bot.runsStarted();
    double survived = 0.0;
    for (double seconds : bot.runSeconds()) survived += seconds;
    state.counters["meanRunSeconds"] = bot.runSeconds().empty() ? 0.0 : survived / bot.runSeconds().size();
    platform::Layers::ResetToDefaults();
  }
  std::filesystem::remove_all(profile);
}
BENCHMARK(BM_BotPlaysTenMinutes)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
