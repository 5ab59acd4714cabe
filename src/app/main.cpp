// Trundelo's entry point: the game in a window, or the headless simulator with --headless.
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <unistd.h>

#include "app/CommandLine.h"
#include "content/GameScenes.h"
#include "content/SceneWidgets.h"
#include "content/SoundBank.h"
#include "content/StartUpContent.h"
#include "platform/Engine.h"
#include "platform/DeviceServices.h"
#include "platform/HouseAds.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Renderer.h"
#include "platform/Screenshot.h"
#include "platform/SettingsStore.h"
#include "platform/SocialNetwork.h"
#include "platform/StandardEngine.h"
#include "platform/Window.h"
#include "platform/XdgFolders.h"
#include "sim/Bot.h"
#include "sim/Scenario.h"
#include "sim/Simulator.h"

namespace {

// A stop asked for by SIGINT or SIGTERM ends the frame loop at the next frame. Should the game be
// stuck where no frame comes (an open that never returns, a FIFO with no writer), it ends anyway
// this long after the signal.
constexpr unsigned kStopGraceSeconds = 3;
std::atomic<bool> interrupted{false};
volatile std::sig_atomic_t stopSignal = 0;

void OnInterrupt(int signal) {
  interrupted = true;
  stopSignal = signal;
  alarm(kStopGraceSeconds);
}

void OnStopOverdue(int) { _exit(128 + stopSignal); }

void HandleStopSignals() {
  std::signal(SIGALRM, OnStopOverdue);
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a blocking call (the open of a FIFO) fails at once
  ::sigaction(SIGINT, &action, nullptr);
  ::sigaction(SIGTERM, &action, nullptr);
}

// The content, read and checked once: the check's faults come from this read, and the loading
// scene builds from it.
std::shared_ptr<content::StartUpContent> ReadContent() {
  return std::make_shared<content::StartUpContent>(content::ReadStartUpContent(content::ContentFolder()));
}

// The faults, one per line on stderr; true when there is none.
bool ContentIsSound(const std::vector<std::string>& faults) {
  for (const std::string& fault : faults) std::fprintf(stderr, "content error: %s\n", fault.c_str());
  return faults.empty();
}

platform::WindowOptions WindowOptionsFor(const app::Options& options) {
  platform::WindowOptions windowOptions;
  windowOptions.offscreen = options.offscreen;
  windowOptions.icon = content::ContentFolder() / "icons" / "trundelo-128.png";
  if (const std::filesystem::path config = platform::XdgConfigHome(); !config.empty())
    windowOptions.controllerMappings = config / "trundelo" / "gamecontrollerdb.txt";
  return windowOptions;
}

// One line on stderr saying why there is no window and what to do instead.
void ReportNoWindow(const platform::WindowOpenError& error) {
  if (error.noDisplay)
    std::fprintf(stderr, "trundelo: %s; run with --headless (no window), or --offscreen to draw without showing one\n",
                 error.reason.c_str());
  else std::fprintf(stderr, "trundelo: no window: %s (try --headless)\n", error.reason.c_str());
}

// The window, opened before anything else starts (sound, the profile), so that a run without a
// display stops at once; false with one line on stderr saying what to do instead.
bool OpenWindow(const app::Options& options, std::unique_ptr<platform::Window>& window) {
  platform::WindowOpenError error;
  window = platform::Window::Open(WindowOptionsFor(options), &error);
  if (window) return true;
  ReportNoWindow(error);
  return false;
}

// The window's renderer, once the engine's systems exist; false (one line on stderr) without one.
bool StartRenderer(platform::Engine& engine, platform::Window& window) {
  window.HandleResize(window.drawableWidth(), window.drawableHeight());  // the screen size, now that input exists
  auto renderer = platform::Renderer::Create({content::ContentFolder()});
  if (!renderer) {
    std::fprintf(stderr, "trundelo: the renderer could not start (try --headless)\n");
    return false;
  }
  renderer->SetTextDrawer(platform::MakeLayoutTextDrawer(content::widgets::palette::kTagColours));
  engine.AdoptSystem(std::move(renderer));
  return true;
}

// Writes out what is left of the trace; false (one line on stderr) when any of it was lost.
bool FinishTrace(std::ofstream& trace, const std::string& name) {
  if (!trace.is_open()) return true;
  errno = 0;
  trace.flush();
  const int flushError = errno;
  const bool written = !trace.fail();
  trace.close();
  if (written && !trace.fail()) return true;
  std::fprintf(stderr, "trundelo: the trace could not be written to %s (%s)\n", name.c_str(),
               flushError != 0 ? std::strerror(flushError) : "write error");
  return false;
}

// The Graph API in a window (configured by the settings store); never logged in headless.
void AddSocialNetwork(platform::Engine& engine, bool headless) {
  if (headless) {
    engine.AdoptSystem<platform::SocialNetwork>(std::make_unique<platform::NullSocialNetwork>());
    return;
  }
  auto* store = engine.FindSystem<platform::SettingsStore>();
  engine.AdoptSystem<platform::SocialNetwork>(std::make_unique<platform::GraphSocialNetwork>(
      platform::GraphSettings::FromStore(store), *engine.FindSystem<platform::WebClient>(),
      *engine.FindSystem<platform::DeviceServices>(), store));
}

// The advertising network: the command line's choice, else the settings entry (a scenario's
// "settings" can set it), else house adverts in a shown window and none in scripted runs
// (headless, offscreen), whose pictures and traces stay free of adverts.
void InstallAdvertising(platform::Engine& engine, const app::Options& options) {
  const std::string fallback = options.headless || options.offscreen ? "none" : "house";
  std::string name = options.ads;
  auto* store = engine.FindSystem<platform::SettingsStore>();
  if (name.empty() && store != nullptr && store->HasKey(platform::kHouseAdsKey))
    name = store->GetString(platform::kHouseAdsKey);
  std::unique_ptr<platform::Advertising> network = platform::MakeAdvertising(name.empty() ? fallback : name, {});
  if (!network) {
    platform::Log().warn("the settings entry {} '{}' names no advertising choice; using '{}'", platform::kHouseAdsKey,
                         platform::EscapeForLog(name), fallback);
    network = platform::MakeAdvertising(fallback, {});
  }
  platform::Log().info("advertising: {}", name.empty() ? fallback : name);
  engine.AdoptSystem<platform::Advertising>(std::move(network));
}

// Frames to run: a frame limit, a time limit in game seconds, or until interrupted (-1).
std::int64_t FrameLimit(const app::Options& options) {
  if (options.frames >= 0) return options.frames;
  if (options.seconds >= 0.0) return static_cast<std::int64_t>(options.seconds / options.frameTime + 0.5);
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  platform::SetHeapThresholds();
  app::Options options;
  if (const auto stop = app::ParseCommandLine(argc, argv, options)) return *stop;
  HandleStopSignals();  // before the first file is read: any read may block
  platform::Log().set_level(spdlog::level::from_str(options.logLevel));
  if (options.checkContent) {
    if (!ContentIsSound(content::StartUpFaults(*ReadContent()))) return 1;
    std::fprintf(stdout, "content: no faults in %s\n", content::ContentFolder().string().c_str());
    return 0;
  }
  // SDL's video starts before the first worker thread, since it may fork a helper; a run without
  // a display stops here.
  if (platform::WindowOpenError error; !options.headless &&
                                       !platform::Window::StartVideoBeforeThreads(WindowOptionsFor(options), error)) {
    ReportNoWindow(error);
    return 1;
  }
  // The content is read and checked on workers while the window opens and the renderer starts:
  // it only reads files, so what it gives does not depend on when.
  std::future<std::shared_ptr<content::StartUpContent>> contentRead = std::async(std::launch::async, ReadContent);

  sim::Scenario scenario;
  if (!options.scenario.empty()) {
    auto read = sim::ReadScenario(options.scenario);
    for (const auto& problem : read.problems)
      std::fprintf(stderr, "scenario error: %s: %s\n", options.scenario.c_str(), problem.ToString().c_str());
    if (!read.problems.empty()) return 1;
    scenario = std::move(read.scenario);
  }
  std::ofstream traceFile;
  if (!options.trace.empty()) {
    traceFile.open(options.trace, std::ios::binary | std::ios::trunc);
    if (!traceFile || interrupted) {
      std::fprintf(stderr, "trundelo: cannot write the trace to %s (%s)\n", options.trace.c_str(), std::strerror(errno));
      return 1;
    }
  }

  platform::Random::Seed(options.seed);
  std::unique_ptr<platform::Window> window;  // outlives the engine, whose renderer uses its context
  platform::Engine engine;
  // The log file first, so that the window's lines are in it too.
  platform::InitLog(options.profile.empty() ? platform::SettingsStore::DefaultDataDir()
                                            : std::filesystem::path(options.profile));
  if (!options.headless && !OpenWindow(options, window)) return 1;
  const bool sound = !options.headless && !options.silent;
  // Location and reminders are the player's own desktop's: not for headless or offscreen runs.
  const bool desktopSession = !options.headless && !options.offscreen;
  platform::AddStandardSystems(engine, {options.profile, sound ? platform::AudioOutput::device : platform::AudioOutput::none,
                                         platform::SaveMode::background, desktopSession});
  auto& simulator = engine.AddSystem<sim::Simulator>(std::move(scenario), traceFile.is_open() ? &traceFile : nullptr,
                                                      static_cast<float>(options.frameTime));
  std::unique_ptr<sim::Bot> bot;
  if (options.bot) {
    bot = std::make_unique<sim::Bot>(sim::BotOptions{options.acceptRevives, true});
    simulator.SetBot(bot.get());
  }
  simulator.ApplyBeforeStart();
  InstallAdvertising(engine, options);
  auto* device = engine.FindSystem<platform::DeviceServices>();
  AddSocialNetwork(engine, options.headless);
  if (window && !StartRenderer(engine, *window)) return 1;
  auto* renderer = engine.FindSystem<platform::Renderer>();
  // Broken content stops the game here with every fault listed, before the first frame.
  const std::shared_ptr<content::StartUpContent> read = contentRead.get();
  if (!ContentIsSound(content::StartUpFaults(*read))) return 1;
  // The sounds are first needed by the loading scene's track templates, a few frames in: their
  // synthesis waits for the check, which the first picture waits for.
  content::SoundBank::PrepareGame();
  content::HandOverStartUpContent(read);
  content::RegisterGameScenes(engine);
  engine.LoadScene(content::kLoadingScene);

  const std::int64_t limit = FrameLimit(options);
  // A screenshot run steps at the fixed frame time, so that the same frames give the same picture.
  const bool realTime = window && options.screenshot.empty();
  const float frameTime = static_cast<float>(options.frameTime);
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  auto due = last;  // when the next real-time frame is due
  for (std::int64_t frame = 0; (limit < 0 || frame < limit) && !interrupted && !device->QuitRequested(); ++frame) {
    float dt = frame == 0 ? 0.0f : frameTime;
    if (window) {
      window->PollEvents();
      if (window->quitRequested()) break;
      renderer->SetTarget(window->drawableWidth(), window->drawableHeight(), window->letterbox());
      const auto now = Clock::now();
      if (realTime && frame > 0) dt = std::chrono::duration<float>(now - last).count();
      last = now;
    }
    engine.Frame(dt);
    if (window) {
      if (!options.screenshot.empty() && limit >= 0 && frame == limit - 1 &&
          !platform::SaveScreenshot(window->drawableWidth(), window->drawableHeight(), options.screenshot))
        return 1;
      window->Present();
      if (realTime && frame == 0) {
        due = Clock::now();  // the first frame only builds the first scene: its first picture is not held back
      } else if (realTime) {
        // Vsync paces a visible window; offscreen presents return at once, so hold the rate here.
        due += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options.frameTime));
        const auto now = Clock::now();
        if (due > now) std::this_thread::sleep_until(due);
        else if (now - due > std::chrono::milliseconds(100)) due = now;  // far behind: do not race to catch up
      }
    }
  }
  platform::Log().info("stopped after {} s of game time", platform::Time::TimeSinceStart());
  if (bot) platform::Log().info("bot: {} runs started, {} revives bought", bot->runsStarted(), bot->revivesAccepted());
  const bool traced = FinishTrace(traceFile, options.trace);
  if (simulator.failedInputs() > 0)
    std::fprintf(stderr, "trundelo: %d scenario inputs failed (each is named in the log)\n", simulator.failedInputs());
  return traced && simulator.failedInputs() == 0 ? 0 : 1;
}
