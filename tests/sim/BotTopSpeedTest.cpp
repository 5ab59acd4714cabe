// The bot at the speed's ceiling on the fenced stretch C04-C05: light fences stand in the side
// lanes, and a jump over one in the centre must not drift sideways onto another one below.
#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "world/runner/HeroController.h"
#include "GameRun.h"

namespace {

// A run that starts on C04, the bot playing; the speed is set to its ceiling once play has begun
// (the ramp only climbs from there, so it stays there).
const char* kFencesAtTopSpeed = R"({"modules": {"gameGuide": "NO", "indexTypeTerrain": 2, "indexRunTerrain": 5},
                                    "inputs": [{"at": 5.6, "do": "set", "field": "speedGame", "value": 1.5}]})";

TEST(BotTopSpeedTest, TheBotGetsThroughTheFencesAtTopSpeed) {
  const sim::BotOptions options;
  GameRun game(kFencesAtTopSpeed, 23, &options);
  ASSERT_TRUE(game.RunUntil(12.0, [] { return Modules::statusGame == StatusGame::play; })) << "the run never started";
  game.RunUntil(6.0);
  ASSERT_FLOAT_EQ(Modules::speedGame, Modules::maxSpeedGame) << "the run is at top speed";
  game.RunUntil(36.0);
  EXPECT_TRUE(game.player->runSeconds().empty())
      << "the bot's run ended after " << game.player->runSeconds().front() << " s at top speed";
  EXPECT_FLOAT_EQ(Modules::speedGame, Modules::maxSpeedGame);
}

}  // namespace
