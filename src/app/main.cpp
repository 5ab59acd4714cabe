// Trundelo's entry point: the game, or the headless simulator with --headless.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include <CLI/CLI.hpp>

#include "content/GameScenes.h"
#include "content/CharacterContentValidator.h"
#include "content/TrackContentValidator.h"
#include "platform/Engine.h"
#include "platform/DeviceServices.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/StandardEngine.h"
#include "sim/Bot.h"
#include "sim/Scenario.h"
#include "sim/Simulator.h"

namespace {

std::atomic<bool> interrupted{false};

void OnInterrupt(int) { interrupted = true; }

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
};

// Every fault of the content, one per line on stderr; true when there is none.
bool ContentIsSound() {
  const auto track = content::ValidateTrackContent(content::ContentFolder() / "track");
  for (const auto& problem : track) std::fprintf(stderr, "content error: track/%s\n", problem.ToString().c_str());
  const auto characters = content::ValidateCharacterContent(content::ContentFolder() / "characters");
  for (const auto& problem : characters)
    std::fprintf(stderr, "content error: characters/%s\n", problem.ToString().c_str());
  return track.empty() && characters.empty();
}

// Frames to run: a frame limit, a time limit in game seconds, or until interrupted (-1).
std::int64_t FrameLimit(const Options& options) {
  if (options.frames >= 0) return options.frames;
  if (options.seconds >= 0.0) return static_cast<std::int64_t>(options.seconds / options.frameTime + 0.5);
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App app{"Trundelo: run three lanes, dodge, jump, roll, and beat your rivals' best."};
  app.add_flag("--headless", options.headless, "Run without a window at a fixed frame time");
  app.add_option("--frames", options.frames, "Stop after this many frames")->check(CLI::NonNegativeNumber);
  app.add_option("--seconds", options.seconds, "Stop after this many seconds of game time")
      ->check(CLI::NonNegativeNumber)->excludes("--frames");
  app.add_option("--frame-time", options.frameTime, "Fixed frame time of a headless run in seconds")
      ->check(CLI::Range(0.001, 0.5));
  app.add_option("--seed", options.seed, "Seed of the game's random generator");
  app.add_option("--profile", options.profile, "Folder of the settings store (a player profile)");
  app.add_flag("--silent", options.silent, "No sound output (headless runs never have one)");
  app.add_flag("--check-content", options.checkContent, "Validate the game's content, report every fault and exit");
  app.add_option("--scenario", options.scenario, "Scenario file (JSON): fields, settings, inputs and trace requests")
      ->check(CLI::ExistingFile);
  app.add_option("--trace", options.trace, "Write the trace as JSON lines to this file");
  app.add_flag("--bot", options.bot, "Let the built-in bot play");
  app.add_flag("--accept-revives", options.acceptRevives, "The bot buys revives when it has the keys")->needs("--bot");
  CLI11_PARSE(app, argc, argv);

  // Broken content stops the game here with every fault listed, never later in play.
  if (!ContentIsSound()) return 1;
  if (options.checkContent) {
    std::fprintf(stdout, "content: no faults in %s\n", content::ContentFolder().string().c_str());
    return 0;
  }

  std::signal(SIGINT, OnInterrupt);
  std::signal(SIGTERM, OnInterrupt);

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
    if (!traceFile) {
      std::fprintf(stderr, "cannot write the trace to %s\n", options.trace.c_str());
      return 1;
    }
  }

  platform::Random::Seed(options.seed);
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
  content::RegisterGameScenes(engine);
  engine.LoadScene(content::kLoadingScene);

  const std::int64_t limit = FrameLimit(options);
  const float frameTime = static_cast<float>(options.frameTime);
  auto next = std::chrono::steady_clock::now();
  for (std::int64_t frame = 0; (limit < 0 || frame < limit) && !interrupted && !device->QuitRequested(); ++frame) {
    engine.Frame(frame == 0 ? 0.0f : frameTime);
    if (!options.headless) {  // real time until the window arrives
      next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
          std::chrono::duration<double>(options.frameTime));
      std::this_thread::sleep_until(next);
    }
  }
  platform::Log().info("stopped after {} s of game time", platform::Time::TimeSinceStart());
  if (bot) platform::Log().info("bot: {} runs started, {} revives bought", bot->runsStarted(), bot->revivesAccepted());
  return 0;
}
