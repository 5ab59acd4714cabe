// A whole game run headless: the real scenes and content, a fresh profile, the simulator playing a
// scenario at 1/60 s a frame and writing its trace into memory.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "content/GameScenes.h"
#include "state/Modules.h"
#include "ui/localisation/AllLanguages.h"
#include "platform/Engine.h"
#include "platform/Layers.h"
#include "platform/Random.h"
#include "platform/StandardEngine.h"
#include "platform/Time.h"
#include "state/SaveLoadData.h"
#include "sim/Bot.h"
#include "sim/Scenario.h"
#include "sim/Simulator.h"
#include "support/TempFolder.h"

class GameRun {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  explicit GameRun(const std::string& scenarioJson, std::uint64_t seed = 1, const sim::BotOptions* bot = nullptr) {
    Modules::ResetAllForTests();
    localisation::AllLanguages::SetFonts({}, {});
    SaveLoadData::khoaBiMat = std::string(SaveLoadData::InitialKey());
    platform::Random::Seed(seed);
    auto read = sim::ParseScenario(scenarioJson);
    EXPECT_TRUE(read.problems.empty()) << (read.problems.empty() ? "" : read.problems.front().ToString());
    platform::AddStandardSystems(engine, {folder.Path(), platform::AudioOutput::none});
    simulator = &engine.AddSystem<sim::Simulator>(std::move(read.scenario), &trace, kFrame);
    if (bot != nullptr) {
      player = std::make_unique<sim::Bot>(*bot);
      simulator->SetBot(player.get());
    }
    simulator->ApplyBeforeStart();
    content::RegisterGameScenes(engine);
    engine.LoadScene(content::kLoadingScene);
    engine.Frame(0.0f);
  }
  ~GameRun() {
    platform::Time::SetTimeScale(1.0f);
    platform::Layers::ResetToDefaults();
    localisation::AllLanguages::SetFonts({}, {});
    Modules::ResetAllForTests();
  }

  // Runs frames until the simulator's clock reaches `seconds`.
  void RunUntil(double seconds) {
    while (simulator->clock() < seconds - 1e-9) engine.Frame(kFrame);
  }
  // Runs until `done` holds or the clock reaches `limit`; true when it held.
  template <class Condition>
  bool RunUntil(double limit, Condition done) {
    while (!done()) {
      if (simulator->clock() >= limit) return false;
      engine.Frame(kFrame);
    }
    return true;
  }
  double Clock() const { return simulator->clock(); }
  std::string Trace() const { return trace.str(); }

  testing_support::TempFolder folder;
  platform::Engine engine;
  std::ostringstream trace;
  sim::Simulator* simulator = nullptr;
  std::unique_ptr<sim::Bot> player;
};
