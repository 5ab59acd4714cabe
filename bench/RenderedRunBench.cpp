// The whole game drawn at 480 x 800 in a hidden window (SDL's offscreen driver, asked for,
// Mesa's llvmpipe without a GPU): first the menu in every language, then the bot playing. Reports
// the frames per second of drawn play (simulation, drawing and waiting for the GPU), the cost of
// a frame of play (median and 99th percentile; menus and end pages left out), draw calls, drawn
// meshes and heap allocations (malloc level, Mesa's included) per frame of play, and the
// process's peak memory, which by then has seen every language's fonts and glyphs.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "content/GameScenes.h"
#include "content/SceneWidgets.h"
#include "state/Modules.h"
#include "ui/frontend/PageMainGame.h"
#include "ui/localisation/AllLanguages.h"
#include "platform/Engine.h"
#include "platform/Layers.h"
#include "platform/Random.h"
#include "platform/Renderer.h"
#include "platform/StandardEngine.h"
#include "platform/TextDrawer.h"
#include "platform/Window.h"
#include "sim/Bot.h"
#include "sim/Scenario.h"
#include "sim/Simulator.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kLoadSeconds = 3.0;         // the loading scene and the menu's first frames
constexpr int kMenuFramesPerLanguage = 30;   // each language's menu drawn for half a second
constexpr double kWarmUpSeconds = 20.0;      // the first run and the pools' first use
constexpr double kPlaySeconds = 120.0;

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in kilobytes on Linux
}

// One drawn frame, finished on the GPU so that its whole cost is counted.
void DrawnFrame(platform::Engine& engine, platform::Window& window, platform::Renderer& renderer) {
  window.PollEvents();
  renderer.SetTarget(window.drawableWidth(), window.drawableHeight(), window.letterbox());
  engine.Frame(kFrame);
  renderer.WaitForGpu();
  window.Present();
}

// Shows the main menu in each language in turn, as a player going through the language list.
void ShowEveryLanguagesMenu(platform::Engine& engine, platform::Window& window, platform::Renderer& renderer) {
  auto* page = Modules::containMainGame ? Modules::containMainGame->GetComponentInChildren<PageMainGame>(true) : nullptr;
  if (!page) return;
  for (int language = 0; language < localisation::kLanguageCount; ++language) {
    Modules::indexLanguage = language;
    page->ChangeAllLanguage();
    for (int frame = 0; frame < kMenuFramesPerLanguage; ++frame) DrawnFrame(engine, window, renderer);
  }
  Modules::indexLanguage = 0;
  page->ChangeAllLanguage();
}

void BM_RenderedRun(benchmark::State& state) {
  const std::filesystem::path profile = std::filesystem::temp_directory_path() / "trundelo-bench-rendered";
  for (auto _ : state) {
    std::filesystem::remove_all(profile);
    Modules::ResetAllForTests();
    platform::Random::Seed(11);
    std::unique_ptr<platform::Window> window = platform::Window::Open({.hidden = true, .vsync = false, .offscreen = true});
    if (!window) {
      state.SkipWithError("no GL context on this machine");
      return;
    }
    platform::Engine engine;
    platform::AddStandardSystems(engine, {profile, platform::AudioOutput::none, platform::SaveMode::background});
    auto read = sim::ParseScenario(R"({"modules": {"gameGuide": "NO"}})");
    auto& simulator = engine.AddSystem<sim::Simulator>(std::move(read.scenario), nullptr, kFrame);
    simulator.ApplyBeforeStart();
    auto created = platform::Renderer::Create({content::ContentFolder()});
    if (!created) {
      state.SkipWithError("the renderer could not start");
      return;
    }
    created->SetTextDrawer(platform::MakeLayoutTextDrawer(content::widgets::palette::kTagColours));
    platform::Renderer& renderer = *created;
    engine.AdoptSystem(std::move(created));
    content::RegisterGameScenes(engine);
    engine.LoadScene(content::kLoadingScene);
    engine.Frame(0.0f);
    while (simulator.clock() < kLoadSeconds) DrawnFrame(engine, *window, renderer);
    ShowEveryLanguagesMenu(engine, *window, renderer);
    const double menuPeak = PeakMegabytes();

    sim::Bot bot(sim::BotOptions{false, true});
    simulator.SetBot(&bot);
    const double playFrom = simulator.clock() + kWarmUpSeconds;
    while (simulator.clock() < playFrom) DrawnFrame(engine, *window, renderer);

    std::vector<double> costs;
    costs.reserve(static_cast<std::size_t>(kPlaySeconds / kFrame) + 16);
    double drawCalls = 0.0, meshes = 0.0;
    int mostDrawCalls = 0;
    std::uint64_t frames = 0, allocations = 0;
    const auto start = std::chrono::steady_clock::now();
    while (simulator.clock() < playFrom + kPlaySeconds) {
      const bool playing = Modules::statusGame == StatusGame::play;
      const std::uint64_t allocationsBefore = bench::HeapAllocations();
      const auto t0 = std::chrono::steady_clock::now();
      DrawnFrame(engine, *window, renderer);
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
      ++frames;
      // Frames of play only (the bot's thinking included here: it runs inside the simulator).
      if (!playing || Modules::statusGame != StatusGame::play) continue;
      allocations += bench::HeapAllocations() - allocationsBefore;
      costs.push_back(ms);
      drawCalls += renderer.stats().drawCalls;
      meshes += renderer.stats().meshes;
      mostDrawCalls = std::max(mostDrawCalls, renderer.stats().drawCalls);
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const auto playFrames = static_cast<double>(costs.empty() ? 1 : costs.size());
    std::sort(costs.begin(), costs.end());
    if (costs.empty()) costs.push_back(0.0);
    state.counters["framesPerSecond"] = static_cast<double>(frames) / wall;
    state.counters["playFrames"] = static_cast<double>(costs.size());
    state.counters["heapAllocsPerPlayFrame"] = static_cast<double>(allocations) / playFrames;
    state.counters["frameMedianMs"] = costs[costs.size() / 2];
    state.counters["frameP99Ms"] = costs[costs.size() * 99 / 100];
    state.counters["drawCallsMean"] = drawCalls / playFrames;
    state.counters["drawCallsMost"] = mostDrawCalls;
    state.counters["meshesMean"] = meshes / playFrames;
    state.counters["peakMBAfterMenus"] = menuPeak;
    state.counters["peakMB"] = PeakMegabytes();
    state.counters["runs"] = bot.runsStarted();
    platform::Layers::ResetToDefaults();
    simulator.SetBot(nullptr);
  }
  std::filesystem::remove_all(profile);
}
BENCHMARK(BM_RenderedRun)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
