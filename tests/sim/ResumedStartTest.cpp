// A run that resumes on the rail yard, whose ramps lead onto the roofs of trains that wall off all
// three lanes: the runner goes up a ramp by itself, and the next run, started by PLAY on the
// results page where the last run ended, starts as a run does and is survived by the bot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "world/runner/HeroController.h"
#include "world/track/TerrainController.h"
#include "world/track/TerrainInformation.h"
#include "GameRun.h"

namespace {

constexpr float kRoofTop = 4.5f;  // the rail yard's train roofs
constexpr double kSurvived = 30.0;

// The rail yard from its first segment: B00, B01, then B02's ramp up the centre lane onto a train
// with trains standing in both side lanes. The player taps to play and never steers.
const char* kRailYardStart = R"({"modules": {"gameGuide": "NO", "indexTypeTerrain": 1, "indexRunTerrain": 0},
                                 "inputs": [{"at": 6.0, "do": "tap"}]})";

HeroController* Hero() { return HeroController::Running(); }
bool Playing() { return Modules::statusGame == StatusGame::play; }

std::vector<std::string> ShownCodes() {
  std::vector<std::string> codes;
  const auto* track = platform::Camera::Main()->gameObject()->GetComponent<TerrainController>();
  for (const auto& segment : track->listShowTerrain)
    if (const TerrainInformation* info = segment.Get()) codes.push_back(info->codeTerrain);
  return codes;
}

TEST(ResumedStartTest, TheRunnerRunsUpTheRampOntoTheTrainsRoof) {
  GameRun game(kRailYardStart);
  ASSERT_TRUE(game.RunUntil(12.0, Playing)) << "the run never started";
  ASSERT_EQ(ShownCodes().front(), "B00");
  ASSERT_TRUE(game.RunUntil(game.Clock() + 10.0, [] {
    return !Playing() || (Hero() != nullptr && Hero()->transform().position().y > kRoofTop - 0.1f);
  }));
  ASSERT_TRUE(Playing()) << "the runner crashed at y " << Hero()->transform().position().y << " before the roof";
  game.RunUntil(game.Clock() + 1.0);
  EXPECT_TRUE(Playing()) << "the runner fell off the roof";
  EXPECT_NEAR(Hero()->transform().position().y, kRoofTop, 0.1f) << "the runner runs along the roof";
}

// The unsteered runner crashes further on; the bot takes over from the save-me offer: it declines,
// leaves the pages that end the run, presses PLAY, and plays the run that resumes there.
TEST(ResumedStartTest, PlayAfterACrashResumesWhereTheRunEndedAndTheBotSurvivesIt) {
  GameRun game(kRailYardStart);
  ASSERT_TRUE(game.RunUntil(12.0, Playing));
  const platform::Vec3 firstStart = Hero()->transform().position();
  const float firstSpeed = Modules::speedGame;
  ASSERT_TRUE(game.RunUntil(game.Clock() + 60.0, [] { return Modules::statusGame == StatusGame::over; }))
      << "the unsteered runner never crashed";
  sim::BotOptions options;
  sim::Bot bot(options);
  game.simulator->SetBot(&bot);
  ASSERT_TRUE(game.RunUntil(game.Clock() + 30.0, [] { return Modules::statusGame == StatusGame::start; }))
      << "PLAY on the results page started no run";
  EXPECT_EQ(Modules::indexTypeTerrain, 1) << "the run ended in the rail yard";
  const std::vector<std::string> resumed = ShownCodes();
  ASSERT_TRUE(game.RunUntil(game.Clock() + 5.0, Playing));
  // The next run starts as the first did: centre lane, on the ground, at the start speed, on the
  // stretch stored when the last run ended.
  EXPECT_EQ(ShownCodes(), resumed);
  EXPECT_EQ(Hero()->numberLaneNew, 0);
  EXPECT_NEAR(Hero()->transform().position().x, firstStart.x, 1e-3f);
  EXPECT_NEAR(Hero()->transform().position().y, firstStart.y, 0.05f);
  EXPECT_FLOAT_EQ(Modules::speedGame, firstSpeed);
  EXPECT_LT(Modules::scorePlayer, 1.0f) << "the score starts again";
  const double started = game.Clock();
  game.RunUntil(started + kSurvived);
  EXPECT_TRUE(Playing()) << "the bot crashed " << (bot.runSeconds().empty() ? 0.0 : bot.runSeconds().back())
                         << " s into the resumed run";
}

}  // namespace

// Seed 1 from a fresh profile reaches the rail yard after its tutorial and a balloon flight; on
// the way the bot drifts toward coins in the left lane while B05's only way on is the ramp in the
// right lane, onto the train whose roof runs past the trains standing in the other two lanes.
TEST(ResumedStartTest, TheBotTakesTheRampWhereTrainsWallOffItsLane) {
  const sim::BotOptions options;
  GameRun game("{}", 1, &options);
  game.RunUntil(240.0);
  EXPECT_TRUE(game.player->runSeconds().empty())
      << "the bot's first run ended after " << game.player->runSeconds().front() << " s";
}
