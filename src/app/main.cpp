// Trundelo's entry point: the game in a window, or the headless simulator with --headless.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include <signal.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "content/GameScenes.h"
#include "content/CharacterContentValidator.h"
#include "content/SpriteAtlas.h"
#include "content/TrackContentValidator.h"
#include "platform/Engine.h"
#include "platform/DeviceServices.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Renderer.h"
#include "platform/Screenshot.h"
#include "platform/StandardEngine.h"
#include "platform/Window.h"
#include "sim/Bot.h"
#include "sim/Scenario.h"
#include "sim/Simulator.h"

namespace {

volatile std::sig_atomic_t interrupted = 0;

// The first SIGINT or SIGTERM asks the frame loop to stop; a second one ends the process at once.
// Without SA_RESTART a signal also breaks a blocking call (an open of a FIFO without a reader),
// which then fails and ends the start-up with its error.
void OnInterrupt(int signal) {
  if (interrupted) ::_exit(128 + signal);
  interrupted = 1;
}

void HandleInterrupts() {
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART
  ::sigaction(SIGINT, &action, nullptr);
  ::sigaction(SIGTERM, &action, nullptr);
}

struct Options {
  bool headless = false;
  std::int64_t frames = -1;
  double seconds = -1.0;
  double frameTime = 1.0 / 60.0;
  std::uint64_t seed = 0;
  std::string profile;
  bool checkContent = false;
  std::string scenario;
  std::string trace;
  bool bot = false;
  bool acceptRevives = false;
  bool silent = false;
  std::string screenshot;
};

// Every fault of the content, one per line on stderr; true when there is none.
bool ContentIsSound() {
  const auto track = content::ValidateTrackContent(content::ContentFolder() / "track");
  for (const auto& problem : track) std::fprintf(stderr, "content error: track/%s\n", problem.ToString().c_str());
  const auto characters = content::ValidateCharacterContent(content::ContentFolder() / "characters");
  for (const auto& problem : characters)
    std::fprintf(stderr, "content error: characters/%s\n", problem.ToString().c_str());
  const auto atlas = content::SpriteAtlas::Validate(content::ContentFolder());
  for (const auto& problem : atlas) std::fprintf(stderr, "content error: %s\n", problem.ToString().c_str());
  return track.empty() && characters.empty() && atlas.empty();
}

// The window and its renderer; false (logged) when there is no way to draw.
bool OpenWindow(platform::Engine& engine, std::unique_ptr<platform::Window>& window) {
  window = platform::Window::Open();
  if (!window) return false;
  window->HandleResize(window->drawableWidth(), window->drawableHeight());  // the screen size, now that input exists
  auto renderer = platform::Renderer::Create({content::ContentFolder()});
  if (!renderer) return false;
  renderer->SetTextDrawer(platform::MakeLayoutTextDrawer());
  engine.AdoptSystem(std::move(renderer));
  return true;
}

// Frames to run: a frame limit, a time limit in game seconds, or until interrupted (-1).
std::int64_t FrameLimit(const Options& options) {
  if (options.frames >= 0) return options.frames;
  if (options.seconds >= 0.0) return static_cast<std::int64_t>(options.seconds / options.frameTime + 0.5);
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  HandleInterrupts();
  Options options;
  CLI::App app{"Trundelo: run three lanes, dodge, jump, roll, and beat your rivals' best."};
  app.add_flag("--headless", options.headless, "Run without a window at a fixed frame time");
  app.add_option("--frames", options.frames, "Stop after this many frames")->check(CLI::NonNegativeNumber);
  app.add_option("--seconds", options.seconds, "Stop after this many seconds of game time")
      ->check(CLI::NonNegativeNumber)->excludes("--frames");
  app.add_option("--frame-time", options.frameTime,
                 "Frame time in seconds: fixed in headless and screenshot runs, the frame-rate cap in a window")
      ->check(CLI::Range(0.001, 0.5));
  app.add_option("--seed", options.seed, "Seed of the game's random generator");
  app.add_option("--profile", options.profile, "Folder of the settings store (a player profile)");
  app.add_flag("--silent", options.silent, "No sound output (headless runs never have one)");
  app.add_flag("--check-content", options.checkContent, "Validate the game's content, report every fault and exit");
  app.add_option("--screenshot", options.screenshot, "Write the picture of the last frame to this PNG file")
      ->excludes("--headless");
  app.add_option("--scenario", options.scenario, "Scenario file (JSON): fields, settings, inputs and trace requests")
      ->check(CLI::ExistingFile);
  app.add_option("--trace", options.trace, "Write the trace as JSON lines to this file");
  app.add_flag("--bot", options.bot, "Let the built-in bot play");
  app.add_flag("--accept-revives", options.acceptRevives, "The bot buys revives when it has the keys")->needs("--bot");
  CLI11_PARSE(app, argc, argv);
  if (!options.screenshot.empty() && options.frames < 0 && options.seconds < 0.0) options.frames = 1;

  // Broken content stops the game here with every fault listed, never later in play.
  if (!ContentIsSound()) return 1;
  if (options.checkContent) {
    std::fprintf(stdout, "content: no faults in %s\n", content::ContentFolder().string().c_str());
    return 0;
  }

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
      std::fprintf(stderr, "cannot write the trace to %s\n", options.trace.c_str());
      return 1;
    }
  }

  platform::Random::Seed(options.seed);
  std::unique_ptr<platform::Window> window;  // outlives the engine, whose renderer uses its context
  platform::Engine engine;
  const bool sound = !options.headless && !options.silent;
  platform::AddStandardSystems(engine, {options.profile, sound ? platform::AudioOutput::device : platform::AudioOutput::none});
  auto& simulator = engine.AddSystem<sim::Simulator>(std::move(scenario), traceFile.is_open() ? &traceFile : nullptr,
                                                      static_cast<float>(options.frameTime));
  std::unique_ptr<sim::Bot> bot;
  if (options.bot) {
    bot = std::make_unique<sim::Bot>(sim::BotOptions{options.acceptRevives, true});
    simulator.SetBot(bot.get());
  }
  simulator.ApplyBeforeStart();
  auto* device = engine.FindSystem<platform::DeviceServices>();
  if (!options.headless && !OpenWindow(engine, window)) {
    std::fprintf(stderr, "no window could be opened (try --headless)\n");
    return 1;
  }
  auto* renderer = engine.FindSystem<platform::Renderer>();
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
      if (realTime) {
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
  // A scenario input that named no object, button or operation is a failed scenario.
  if (simulator.failedInputs() > 0) {
    std::fprintf(stderr, "scenario error: %d inputs failed (see the log)\n", simulator.failedInputs());
    return 1;
  }
  return 0;
}
