// The ride stream: its first coin at once, the spacing, the lane stretches with their halfway
// coins, the power-ups beside it and its clearing when the ride is over.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "world/track/MoveToMagnet.h"
#include "track/PickupScene.h"
#include "world/track/TerrainController.h"
#include "world/track/TerrainInformation.h"

namespace {

using platform::GameObject;
using platform::Vec3;

class HighItemsStreamTest : public PickupScene {
 protected:
  HighItemsStreamTest() {
    GameObject* page = GameObject::Create("MainPage");
    Modules::containMainGame = page;
    auto* terrain = GameObject::Create("MainCamera", page)->AddComponent<TerrainController>();
    terrain->SetEnabled(false);  // the tests move the track themselves
    segment = GameObject::Create("Segment");
    terrain->listShowTerrain.emplace_back(segment->AddComponent<TerrainInformation>());
    for (int i = 0; i < 40; ++i) pool->listCoins.emplace_back(Raised(TypeItems::coin));
    pool->percentItems = 0;
    Modules::useRocket = true;
  }

  GameObject* Raised(TypeItems kind) {
    GameObject* object = MakePickup("Stream", kind, Vec3(0.0f), poolObject);
    Item(object).heightItem = true;
    object->SetActive(false);
    return object;
  }
  std::vector<GameObject*> Shown(const HighItemsController::ObjectList& list) const {
    std::vector<GameObject*> shown;
    for (const auto& entry : list)
      if (entry && entry->activeInHierarchy()) shown.push_back(entry.Get());
    return shown;
  }
  GameObject* LastCoin() const { return pool->listCoins[static_cast<std::size_t>(pool->oldIndexCoins)].Get(); }
  // The track moves by `dz`, then one physics step runs.
  void Travel(float dz) {
    segment->transform().localPosition.z += dz;
    Step();
  }
  // Lays `count` more coins, 5 units apart, and returns their x positions.
  std::vector<float> LayCoins(int count) {
    std::vector<float> xs;
    while (static_cast<int>(xs.size()) < count) {
      GameObject* before = LastCoin();
      Travel(-5.0f);
      if (LastCoin() != before || !before->activeInHierarchy()) xs.push_back(LastCoin()->transform().position().x);
    }
    return xs;
  }

  GameObject* segment = nullptr;
};

TEST_F(HighItemsStreamTest, IdleOutsideRidesAndOutsidePlay) {
  Modules::useRocket = false;
  Step(3);
  EXPECT_TRUE(Shown(pool->listCoins).empty());
  EXPECT_TRUE(pool->lockAllItem);
  Modules::useRocket = true;
  Modules::statusGame = StatusGame::over;
  Step(3);
  EXPECT_TRUE(Shown(pool->listCoins).empty());
}

TEST_F(HighItemsStreamTest, TheFirstCoinComesAtOnceAndTheNextAfterFiveUnits) {
  Step();
  ASSERT_EQ(Shown(pool->listCoins).size(), 1u);
  GameObject* first = Shown(pool->listCoins)[0];
  EXPECT_FALSE(pool->lockAllItem);
  EXPECT_EQ(first->transform().position(), Vec3(0.0f, 27.0f, 50.0f));
  EXPECT_EQ(first->parent(), segment);  // travels with the track
  EXPECT_TRUE(Item(first).startNow);
  EXPECT_EQ(pool->runCoinLane, 1);
  Step();
  EXPECT_EQ(Shown(pool->listCoins).size(), 1u);
  Travel(-4.9f);
  EXPECT_EQ(Shown(pool->listCoins).size(), 1u);
  Travel(-0.1f);
  ASSERT_EQ(Shown(pool->listCoins).size(), 2u);
  EXPECT_NEAR(LastCoin()->transform().position().z, 50.0f, 1e-4f);
  EXPECT_NE(LastCoin(), first);
  EXPECT_EQ(pool->runCoinLane, 2);
}

TEST_F(HighItemsStreamTest, AStretchInASideLaneAlwaysReturnsToTheCentre) {
  pool->rangeChange = platform::Vec2(4.0f, 5.0f);  // four coins a stretch
  Step();
  const std::vector<float> xs = LayCoins(40);
  // Coins 1-4 (the first laid at once, not in xs) in the centre. A new stretch counts from 1
  // before its first coin, so each later one has three: a halfway coin and two in the lane,
  // the side lane and the centre taking turns.
  EXPECT_EQ(xs[0], 0.0f);
  EXPECT_EQ(xs[1], 0.0f);
  EXPECT_EQ(xs[2], 0.0f);
  float side = 0.0f;
  for (std::size_t i = 3; i < xs.size(); ++i) {
    const std::size_t inStretch = (i - 3) % 3;
    const bool toSide = ((i - 3) / 3) % 2 == 0;
    if (inStretch == 0) {
      ASSERT_EQ(std::abs(xs[i]), 2.5f) << i;  // one coin halfway between the lanes
      if (toSide) side = xs[i] * 2.0f;
      EXPECT_EQ(xs[i], side * 0.5f) << i;
    } else {
      EXPECT_EQ(xs[i], toSide ? side : 0.0f) << i;
    }
  }
}

TEST_F(HighItemsStreamTest, TheTrampolineAlwaysLaysTwoPowerUpsBesideTheStream) {
  Modules::useRocket = false;
  Modules::useJumper = true;
  pool->rangeChange = platform::Vec2(4.0f, 100.0f);  // power-ups at the second coin
  GameObject* jetpack = Raised(TypeItems::jetpack);
  GameObject* magnet = Raised(TypeItems::magnet);
  pool->listItems = {jetpack, magnet};
  Step();
  EXPECT_TRUE(Shown(pool->listItems).empty());
  LayCoins(1);
  ASSERT_EQ(Shown(pool->listItems).size(), 2u);
  std::vector<float> lanes;
  for (GameObject* item : {jetpack, magnet}) {
    const Vec3 p = item->transform().position();
    EXPECT_EQ(p.y, 27.0f);
    EXPECT_NEAR(p.z, 50.0f, 1e-4f);
    EXPECT_EQ(item->parent(), segment);
    EXPECT_TRUE(Item(item).startNow);
    lanes.push_back(p.x);
  }
  EXPECT_EQ(std::abs(lanes[0]), 5.0f);
  EXPECT_EQ(lanes[0], -lanes[1]);  // the two lanes beside the centre stream
}

TEST_F(HighItemsStreamTest, OtherRidesGetPowerUpsByChanceAndNeverARide) {
  pool->rangeChange = platform::Vec2(4.0f, 100.0f);
  pool->percentItems = 100;
  pool->listItems = {Raised(TypeItems::jetpack), Raised(TypeItems::hoverbike)};
  Step();
  LayCoins(1);
  EXPECT_TRUE(Shown(pool->listItems).empty());

  GameObject* sneaker = Raised(TypeItems::sneaker);
  pool->listItems.emplace_back(sneaker);
  pool->runCoinLane = 1;  // back to the point where power-ups are laid
  LayCoins(1);
  ASSERT_EQ(Shown(pool->listItems).size(), 1u);
  EXPECT_EQ(std::abs(sneaker->transform().position().x), 5.0f);  // beside the centre stream
}

TEST_F(HighItemsStreamTest, WithoutTheChanceNoPowerUpIsLaid) {
  pool->rangeChange = platform::Vec2(4.0f, 100.0f);
  pool->listItems = {Raised(TypeItems::sneaker), Raised(TypeItems::magnet)};
  Step();
  LayCoins(3);
  EXPECT_TRUE(Shown(pool->listItems).empty());
}

TEST_F(HighItemsStreamTest, TheEndOfTheRideClearsTheStreamOnceIntoThePool) {
  pool->listItems = {Raised(TypeItems::magnet)};
  Step();
  LayCoins(3);
  pool->listItems[0]->SetActive(true);
  pool->listItems[0]->transform().SetParent(&segment->transform());
  GameObject* pulled = LastCoin();
  MoveToMagnet::Prepare(*pulled).BeginPull(*hero, 0.0f, 0.0f);
  Modules::useRocket = false;
  Step();
  EXPECT_TRUE(pool->lockAllItem);
  for (const auto& list : {pool->listCoins, pool->listItems}) {
    for (const auto& entry : list) {
      EXPECT_FALSE(entry->activeSelf());
      EXPECT_EQ(entry->parent(), poolObject);
    }
  }
  EXPECT_FALSE(MoveToMagnet::IsPulling(*pulled));

  pool->listCoins[0]->SetActive(true);  // cleared only once, when the ride ends
  Step();
  EXPECT_TRUE(pool->listCoins[0]->activeSelf());
}

TEST_F(HighItemsStreamTest, DestroyedPoolEntriesAreSkipped) {
  GameObject::DestroyImmediate(pool->listCoins[0].Get());
  Step();
  EXPECT_EQ(Shown(pool->listCoins).size(), 1u);
  EXPECT_EQ(pool->oldIndexCoins, 1);
  EXPECT_NO_THROW(pool->ResetAllItems());
}

TEST_F(HighItemsStreamTest, StretchBoundsRoundHalvesToEven) {
  pool->rangeChange = platform::Vec2(2.5f, 3.5f);  // 2 up to but excluding 4
  for (int i = 0; i < 30; ++i) {
    Modules::useRocket = false;
    Step();
    Modules::useRocket = true;
    Step();
    EXPECT_GE(pool->totalCoinLane, 2);
    EXPECT_LE(pool->totalCoinLane, 3);
  }
}

}  // namespace
