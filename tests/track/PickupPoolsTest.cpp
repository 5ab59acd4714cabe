// The pickups' controller as the game ships it: a head-start ride lays its raised coin stream
// from the pools, and the coins collected in quick succession climb the coin sound's pitch chain.
#include <gtest/gtest.h>

#include <algorithm>

#include "sim/GameRun.h"
#include "world/track/HighItemsController.h"

namespace {

TEST(PickupPoolsTest, TheShippedPoolsHoldStreamCoinsPowerUpsAndEffects) {
  GameRun game(R"({"modules": {"gameGuide": "NO"}})");
  game.RunUntil(1.0);
  const HighItemsController* pools = HighItemsController::Find();
  ASSERT_NE(pools, nullptr);
  EXPECT_GE(pools->listCoins.size(), 20u);
  EXPECT_FALSE(pools->listItems.empty());
  EXPECT_FALSE(pools->listParEatCoins.empty());
  EXPECT_FALSE(pools->listParEatItems.empty());
  EXPECT_FALSE(pools->listParCoins.empty());
}

TEST(PickupPoolsTest, AHeadStartRideLaysItsStreamAndQuickCoinsClimbThePitch) {
  // The ride's button is pressed where a player's finger would press it.
  GameRun game(R"({"modules": {"gameGuide": "NO", "totalHeadStart": 2},
                   "inputs": [{"at": 4.5, "do": "tap"}, {"at": 9, "do": "press", "x": 416, "y": 170}]})");
  game.RunUntil(9.5);
  ASSERT_TRUE(Modules::useRocket || Modules::useCable || Modules::useJumper) << "the ride did not start";
  const HighItemsController* pools = HighItemsController::Find();
  int raisedMost = 0;
  float pitchHighest = 0.0f;
  bool climbing = false;
  while (game.Clock() < 16.0 && Modules::statusGame == StatusGame::play) {
    game.engine.Frame(GameRun::kFrame);
    const int raised = static_cast<int>(std::count_if(pools->listCoins.begin(), pools->listCoins.end(), [](const auto& coin) {
      return coin.Get() != nullptr && coin->activeInHierarchy() && coin->transform().position().y > 10.0f;
    }));
    raisedMost = std::max(raisedMost, raised);
    // The chain starts over at its lowest pitch after a pause and climbs a step a quick coin.
    if (Modules::pitchCoin <= Modules::minPitchCoin + 1e-4f) climbing = true;
    if (climbing) pitchHighest = std::max(pitchHighest, Modules::pitchCoin);
  }
  EXPECT_GE(raisedMost, 5) << "no coin stream in the air during the ride";
  EXPECT_TRUE(climbing);
  EXPECT_GT(pitchHighest, Modules::minPitchCoin + 2.5f * Modules::numChangePith);  // three quick coins at least
}

}  // namespace
