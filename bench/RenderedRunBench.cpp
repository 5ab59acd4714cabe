// The whole game drawn at 480 x 800 in a hidden window (SDL's offscreen driver, asked for,
// Mesa's llvmpipe without a GPU): first the menu in every language, then the bot playing. Reports
// the frames per second of drawn play (simulation, drawing and waiting for the GPU), the cost of
// a frame of play (median and 99th percentile of its wall time, its main thread's CPU time and
// the process's, llvmpipe's threads included; menus and end pages left out), draw calls, drawn
// meshes and vertices and heap allocations (malloc level, Mesa's included) per frame of play, and the
// process's peak memory, which by then has seen every language's fonts and glyphs.
// BM_LanguageListThenRun takes a player's path instead: the language list opened from the
// settings dialog (every language's row drawn in its own script at once), shown for a second and
// closed, then a minute of the bot playing; it reports the peak memory after the list and at
// the end, and the memory in use after the list has closed and at the end.
// On two cores: taskset -c 0,1 build/bench/trundelo_bench --benchmark_filter=LanguageListThenRun
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <filesystem>
#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "DrawnFrames.h"
#include "content/GameScenes.h"
#include "content/SceneWidgets.h"
#include "state/Modules.h"
#include "ui/frontend/PageMainGame.h"
#include "ui/localisation/AllLanguages.h"
#include "ui/localisation/MessageListLanguage.h"
#include "ui/localisation/MessageSetting.h"
#include "platform/Camera.h"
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
constexpr double kLoadSeconds = 3.0;         // the menu's first frames, once it is there
constexpr double kLoadLimitSeconds = 20.0;   // the most the loading scene may take
constexpr int kMenuFramesPerLanguage = 30;   // each language's menu drawn for half a second
constexpr double kWarmUpSeconds = 20.0;      // the first run and the pools' first use
constexpr double kPlaySeconds = 120.0;

// The median and the 99th percentile of a frame's figures (sorted in place).
void ReportSpread(benchmark::State& state, const char* name, std::vector<double>& values) {
  std::sort(values.begin(), values.end());
  if (values.empty()) values.push_back(0.0);
  state.counters[std::string(name) + "MedianMs"] = values[values.size() / 2];
  state.counters[std::string(name) + "P99Ms"] = values[values.size() * 99 / 100];
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in kilobytes on Linux
}

// The main page's controller, on the main camera.
PageMainGame* MainPage() {
  platform::Camera* camera = platform::Camera::Main();
  return camera != nullptr ? camera->gameObject()->GetComponent<PageMainGame>() : nullptr;
}

// The resident memory now (VmRSS), in MB.
double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
  double kilobytes = 0.0;
  while (status >> key) {
    if (key == "VmRSS:") {
      status >> kilobytes;
      break;
    }
    status.ignore(4096, '\n');
  }
  return kilobytes / 1024.0;
}

// With TRUNDELO_BENCH_SMAPS=folder, a copy of /proc/self/smaps at this point (where the memory is).
void KeepMemoryMap(const char* moment) {
  const char* folder = std::getenv("TRUNDELO_BENCH_SMAPS");
  if (folder == nullptr) return;
  std::ifstream from("/proc/self/smaps");
  std::ofstream to(std::filesystem::path(folder) / (std::string(moment) + ".smaps"));
  to << from.rdbuf();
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
  PageMainGame* page = MainPage();
  if (!page) return;
  for (int language = 0; language < localisation::kLanguageCount; ++language) {
    Modules::indexLanguage = language;
    page->ChangeAllLanguage();
    for (int frame = 0; frame < kMenuFramesPerLanguage; ++frame) DrawnFrame(engine, window, renderer);
  }
  Modules::indexLanguage = 0;
  page->ChangeAllLanguage();
}

// The game drawn in a hidden window, loaded to its main page.
struct DrawnGame {
  std::unique_ptr<platform::Window> window;
  platform::Engine engine;
  sim::Simulator* simulator = nullptr;
  platform::Renderer* renderer = nullptr;

  // False (and the benchmark skipped) when this machine has no GL context or renderer.
  bool Open(benchmark::State& state, const std::filesystem::path& profile) {
    std::filesystem::remove_all(profile);
    Modules::ResetAllForTests();
    platform::Random::Seed(11);
    window = platform::Window::Open({.hidden = true, .vsync = false, .offscreen = true});
    if (!window) {
      state.SkipWithError("no GL context on this machine");
      return false;
    }
    platform::AddStandardSystems(engine, {profile, platform::AudioOutput::none, platform::SaveMode::background});
    auto read = sim::ParseScenario(R"({"modules": {"gameGuide": "NO"}})");
    simulator = &engine.AddSystem<sim::Simulator>(std::move(read.scenario), nullptr, kFrame);
    simulator->ApplyBeforeStart();
    auto created = platform::Renderer::Create({content::ContentFolder()});
    if (!created) {
      state.SkipWithError("the renderer could not start");
      return false;
    }
    created->SetTextDrawer(platform::MakeLayoutTextDrawer(content::widgets::palette::kTagColours));
    renderer = created.get();
    engine.AdoptSystem(std::move(created));
    content::RegisterGameScenes(engine);
    engine.LoadScene(content::kLoadingScene);
    engine.Frame(0.0f);
    // The loading scene, then the main page's first frames (the page is there after about 3.2 s).
    while (simulator->clock() < kLoadSeconds + kLoadLimitSeconds && MainPage() == nullptr) Frame();
    RunFor(kLoadSeconds);
    return true;
  }
  void Frame() { DrawnFrame(engine, *window, *renderer); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  void RunFor(double seconds) {
    const double until = simulator->clock() + seconds;
    while (simulator->clock() < until) Frame();
  }
  ~DrawnGame() {
    if (simulator != nullptr) simulator->SetBot(nullptr);
    platform::Layers::ResetToDefaults();
  }
};


void BM_RenderedRun(benchmark::State& state) {
  const std::filesystem::path profile = std::filesystem::temp_directory_path() / "trundelo-bench-rendered";
  for (auto _ : state) {
    DrawnGame game;
    if (!game.Open(state, profile)) return;
    platform::Engine& engine = game.engine;
    platform::Window& window = *game.window;
    platform::Renderer& renderer = *game.renderer;
    sim::Simulator& simulator = *game.simulator;
    ShowEveryLanguagesMenu(engine, window, renderer);
    const double menuPeak = PeakMegabytes();

    sim::Bot bot(sim::BotOptions{false, true});
    simulator.SetBot(&bot);
    const double playFrom = simulator.clock() + kWarmUpSeconds;
    while (simulator.clock() < playFrom) DrawnFrame(engine, window, renderer);

    // A frame of play's wall time, its main thread's CPU time and the process's (the machine is
    // shared: CPU time says what the frame cost, wall time what a player would see).
    std::vector<double> costs, mainCpu, processCpu;
    for (auto* figures : {&costs, &mainCpu, &processCpu})
      figures->reserve(static_cast<std::size_t>(kPlaySeconds / kFrame) + 16);
    double drawCalls = 0.0, meshes = 0.0, vertices = 0.0;
    int mostDrawCalls = 0;
    std::uint64_t frames = 0, allocations = 0;
    const auto start = std::chrono::steady_clock::now();
    while (simulator.clock() < playFrom + kPlaySeconds) {
      const bool playing = Modules::statusGame == StatusGame::play;
      const std::uint64_t allocationsBefore = bench::HeapAllocations();
      const double thread0 = bench::CpuMs(CLOCK_THREAD_CPUTIME_ID), process0 = bench::CpuMs(CLOCK_PROCESS_CPUTIME_ID);
      const auto t0 = std::chrono::steady_clock::now();
      DrawnFrame(engine, window, renderer);
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
      const double thread1 = bench::CpuMs(CLOCK_THREAD_CPUTIME_ID), process1 = bench::CpuMs(CLOCK_PROCESS_CPUTIME_ID);
      ++frames;
      // Frames of play only (the bot's thinking included here: it runs inside the simulator).
      if (!playing || Modules::statusGame != StatusGame::play) continue;
      allocations += bench::HeapAllocations() - allocationsBefore;
      costs.push_back(ms);
      mainCpu.push_back(thread1 - thread0);
      processCpu.push_back(process1 - process0);
      drawCalls += renderer.stats().drawCalls;
      meshes += renderer.stats().meshes;
      vertices += renderer.stats().vertices;
      mostDrawCalls = std::max(mostDrawCalls, renderer.stats().drawCalls);
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const auto playFrames = static_cast<double>(costs.empty() ? 1 : costs.size());
    state.counters["framesPerSecond"] = static_cast<double>(frames) / wall;
    state.counters["playFrames"] = static_cast<double>(costs.size());
    state.counters["heapAllocsPerPlayFrame"] = static_cast<double>(allocations) / playFrames;
    ReportSpread(state, "frame", costs);
    ReportSpread(state, "mainCpu", mainCpu);
    ReportSpread(state, "processCpu", processCpu);
    state.counters["verticesMean"] = vertices / playFrames;
    state.counters["drawCallsMean"] = drawCalls / playFrames;
    state.counters["drawCallsMost"] = mostDrawCalls;
    state.counters["meshesMean"] = meshes / playFrames;
    state.counters["peakMBAfterMenus"] = menuPeak;
    state.counters["peakMB"] = PeakMegabytes();
    state.counters["runs"] = bot.runsStarted();
  }
  std::filesystem::remove_all(profile);
}
BENCHMARK(BM_RenderedRun)->Unit(benchmark::kSecond)->Iterations(1);

void BM_LanguageListThenRun(benchmark::State& state) {
  const std::filesystem::path profile = std::filesystem::temp_directory_path() / "trundelo-bench-language-list";
  for (auto _ : state) {
    DrawnGame game;
    if (!game.Open(state, profile)) return;
    PageMainGame* page = MainPage();
    platform::GameObject* settings = page != nullptr ? page->mesSetting.Get() : nullptr;
    auto* dialog = settings != nullptr ? settings->GetComponent<MessageSetting>() : nullptr;
    if (dialog == nullptr) {
      state.SkipWithError("no settings dialog");
      return;
    }
    state.counters["rssMBAtMenu"] = ResidentMegabytes();
    KeepMemoryMap("menu");
    dialog->ButtonLanguageClick();  // what the settings dialog's language button does
    game.Frames(60);
    state.counters["peakMBWithList"] = PeakMegabytes();
    state.counters["rssMBWithList"] = ResidentMegabytes();
    KeepMemoryMap("list");
    if (auto* list = page->listLanguageBox->GetComponent<MessageListLanguage>()) list->CloseListLanguage();
    game.Frames(60);
    state.counters["rssMBAfterList"] = ResidentMegabytes();

    sim::Bot bot(sim::BotOptions{false, true});
    game.simulator->SetBot(&bot);
    game.RunFor(60.0);
    state.counters["rssMBAfterRun"] = ResidentMegabytes();
    KeepMemoryMap("run");
    state.counters["peakMB"] = PeakMegabytes();
    state.counters["runs"] = bot.runsStarted();
  }
  std::filesystem::remove_all(profile);
}
BENCHMARK(BM_LanguageListThenRun)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
