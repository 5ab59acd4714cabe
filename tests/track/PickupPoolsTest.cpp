// The pickups' controller as the game ships it: a head-start ride lays its raised coin stream
// from the pools, and the coins collected in quick succession climb the coin sound's pitch chain.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "sim/GameRun.h"
#include "world/track/HighItemsController.h"

namespace {

using platform::GameObject;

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
    // The player steers into the stream's lane, as one would to catch its coins.
    const float heroX = Modules::mainCharacter->transform().position().x;
    const GameObject* next = nullptr;
    for (const auto& coin : pools->listCoins)
      if (coin.Get() != nullptr && coin->activeInHierarchy() && coin->transform().position().z > 3.0f &&
          (next == nullptr || coin->transform().position().z < next->transform().position().z))
        next = coin.Get();
    if (next != nullptr && !game.simulator->GestureRunning() && std::abs(next->transform().position().x - heroX) > 2.5f)
      game.simulator->Swipe(next->transform().position().x < heroX ? "left" : "right");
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
