// Scene switches: a new normal scene, the bonus flight backward through a bonus scene, its turn
// into the bonus road, and the return to the scene left for it.
#include <gtest/gtest.h>

#include <set>

#include "platform/ContentError.h"
#include "track/TerrainScene.h"

namespace terrain_test {
namespace {

// Builds a small track of four scenes and drives the TerrainController through its scene switches,
// by direct calls and, for the whole flight, by engine frames. The fixture adds designs and
// scenes, builds the pool and lays the first segments with ResetTerrain, so a test starts on a
// normal scene. The tests then follow shared state: runFront gives the laying direction,
// runCodeTerrain the next code to lay, and oldIndexScenesNow the scene to return to, with -1 for
// none.
class TerrainScenesTest : public TerrainScene {
 protected:
  TerrainScenesTest() {
    AddDesign({"A", 10.0f});
    AddDesign({"B", 20.0f});
    AddDesign({"R0", 30.0f});
    AddDesign({"R1", 30.0f});
    AddDesign({"R2", 30.0f});
    AddDesign({"R3", 30.0f});
    AddDesign({"R4", 30.0f});
    AddDesign({"R5", 30.0f});
    AddDesign({"R6", 30.0f});
    AddScene({"A", "B", "A", "B", "A", "B"});                    // 0: normal
    AddScene({"B", "A", "B", "A", "B", "A", "B"});               // 1: normal
    AddScene({"R0", "R1", "R2", "R3", "R4", "R5", "R6"});        // 2: bonus
    AddScene({"A", "A", "A", "A", "A"});                         // 3: normal
    BuildPool();
    AddScheduler();
    // These are positions in the order of the AddScene calls above, so inserting or moving a scene
    // shifts them. Scene 2 is in the bonus list alone, so a normal draw must not return it.
    terrain->listIndexScenesNormal = {0, 1, 3};
    terrain->listIndexScenesBonus = {2};
    city = platform::GameObject::Create("FakeCity");
    Modules::panelFakeCity = city;
    terrain->ResetTerrain();
  }
  platform::GameObject* city = nullptr;
};

TEST_F(TerrainScenesTest, NewSceneIsAnotherNormalSceneEnteredAtTheCurrentIndex) {
  std::set<int> drawn;
  for (int i = 0; i < 40; ++i) {
    const int before = terrain->indexScenesNow;
    // Four segments take codes 2, 3, 4 and 5, which leaves 6 as the next one in scenes 0 and 1.
    // Scene 3 has only codes 0 to 4, so it takes 2, 3, 4 and 0, leaving 1.
    terrain->runCodeTerrain = 2;
    terrain->SetNewScene(-1);
    EXPECT_NE(terrain->indexScenesNow, before);
    EXPECT_NE(terrain->indexScenesNow, 2);
    drawn.insert(terrain->indexScenesNow);
    ASSERT_EQ(terrain->listShowTerrain.size(), 4u);
    EXPECT_FLOAT_EQ(Z(terrain->listShowTerrain[0]), 0.0f);
    // Entered at code 2; the five-code scene wraps after its end.
    EXPECT_EQ(terrain->runCodeTerrain, terrain->indexScenesNow == 3 ? 1 : 6);
    EXPECT_TRUE(terrain->listShowTerrain[0]->startReset);  // all spread
  }
  EXPECT_EQ(drawn.size(), 3u);
  EXPECT_TRUE(city->activeSelf());
}

TEST_F(TerrainScenesTest, SingleNormalSceneStaysWhenANewOneIsDrawn) {
  terrain->listIndexScenesNormal = {0};
  terrain->SetNewScene(-1);
  EXPECT_EQ(terrain->indexScenesNow, 0);
  EXPECT_EQ(terrain->listShowTerrain.size(), 4u);
}

TEST_F(TerrainScenesTest, BonusFlightLaysTheBonusSceneBackwardFromItsEnd) {
  Modules::speedGame = 1.2f;
  // Taken before the switch, because SetBonusScene refills listShowTerrain and the old segments
  // could no longer be reached through it.
  const std::vector<TerrainInformation*> normalShown = [&] {
    std::vector<TerrainInformation*> out;
    for (const auto& ref : terrain->listShowTerrain) out.push_back(ref.Get());
    return out;
  }();
  terrain->SetBonusScene();
  EXPECT_FALSE(city->activeSelf());
  EXPECT_EQ(terrain->runFront, -1);
  EXPECT_EQ(terrain->indexScenesNow, 2);
  EXPECT_EQ(terrain->oldIndexScenesNow, 0);
  EXPECT_EQ(Modules::speedGame, 0.0f);
  EXPECT_FLOAT_EQ(terrain->oldSpeedGame, 1.2f);
  EXPECT_EQ(terrain->maxShowTerrainFront, 5);
  // The bonus scene ends at index 6, so five segments run from R6 down to R2. At 30 units each
  // they stand at z 0, -30, -60, -90 and -120.
  EXPECT_EQ(ShownCodes(), (std::vector<std::string>{"R6", "R5", "R4", "R3", "R2"}));
  for (std::size_t i = 0; i < terrain->listShowTerrain.size(); ++i)
    EXPECT_FLOAT_EQ(Z(terrain->listShowTerrain[i]), -30.0f * static_cast<float>(i));
  for (TerrainInformation* segment : normalShown) EXPECT_FALSE(segment->gameObject()->activeSelf());
  EXPECT_TRUE(terrain->IsInvoking("UpdateSpeedBack"));
}

TEST_F(TerrainScenesTest, FlightTurnsIntoTheBonusRoadPastTheFirstCodeThenReturnsHome) {
  Modules::speedGame = 1.2f;
  terrain->SetBonusScene();
  Modules::statusGame = StatusGame::bonusEffect;
  // The cap of 3000 frames of 0.02 s is 60 s of game time, so a flight that fails to turn ends in
  // the assertion below instead of looping on.
  for (int frame = 0; frame < 3000 && !Modules::startBonusRoad; ++frame) {
    engine.Frame(0.02f);
    if (terrain->runFront < 0) {
      // Backward: each segment is butted on the -z side of the one before.
      const auto& shown = terrain->listShowTerrain;
      for (std::size_t i = 1; i < shown.size(); ++i)
        ASSERT_NEAR(Z(shown[i - 1]) - 30.0f, Z(shown[i]), 1e-2f);
    }
  }
  // The turn ends with the bonus-road banner, which this scene lacks: a logged content error.
  ASSERT_TRUE(Modules::startBonusRoad);
  EXPECT_EQ(terrain->runFront, 1);
  EXPECT_FLOAT_EQ(Modules::speedGame, 1.2f);
  EXPECT_FALSE(terrain->IsInvoking("UpdateSpeedBack"));
  // A reference to the live list, so the size check after AddNewTerrain below sees any segment
  // that call would add.
  const auto& shown = terrain->listShowTerrain;
  ASSERT_EQ(shown.size(), 5u);
  for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_NEAR(Z(shown[i - 1]) + 30.0f, Z(shown[i]), 1e-2f);
  EXPECT_EQ(terrain->runCodeTerrain, 5);  // road laid forward from index 4 (shown count)
  EXPECT_EQ(shown.back()->codeTerrain, "R4");

  // The bonus road does not wrap: past the end nothing more is laid.
  Modules::useBonus = true;
  terrain->runCodeTerrain = 7;
  terrain->AddNewTerrain(true);
  EXPECT_EQ(shown.size(), 5u);

  Modules::useBonus = false;
  terrain->SetNewScene(-1);
  EXPECT_EQ(terrain->indexScenesNow, 0);  // the scene the flight left
  EXPECT_EQ(terrain->oldIndexScenesNow, -1);
  EXPECT_EQ(terrain->maxShowTerrainFront, 4);
  EXPECT_TRUE(city->activeSelf());
}

TEST_F(TerrainScenesTest, TurnShowsTheBannerLastAfterAllOtherWork) {
  terrain->SetBonusScene();
  terrain->runCodeTerrain = -1;
  // Code -1 is one before the first, where the backward flight has run out. Called directly, the
  // error reaches the test, and the checks after it show that the turn's state was already set
  // when it was thrown.
  EXPECT_THROW(terrain->AddNewTerrain(true), platform::ContentError);  // no banner in this scene
  EXPECT_TRUE(Modules::startBonusRoad);
  EXPECT_EQ(terrain->runFront, 1);
  EXPECT_EQ(terrain->listShowTerrain.size(), 6u);
}

TEST_F(TerrainScenesTest, NoBonusSceneLeavesTheTrackAlone) {
  terrain->listIndexScenesBonus.clear();
  const auto before = ShownCodes();
  terrain->SetBonusScene();
  EXPECT_EQ(terrain->runFront, 1);
  EXPECT_EQ(ShownCodes(), before);
  EXPECT_EQ(terrain->oldIndexScenesNow, -1);
}

TEST_F(TerrainScenesTest, ResetCancelsTheRampsAndForgetsTheSceneToReturnTo) {
  terrain->SetBonusScene();
  // Called in the middle of a bonus switch, so the reset has real state to clear: a pending
  // UpdateSpeedBack, a front limit of 5 and a scene to return to.
  terrain->ResetTerrain();
  EXPECT_FALSE(terrain->IsInvoking("UpdateSpeedBack"));
  EXPECT_TRUE(terrain->IsInvoking("UpdateSpeedMap"));
  EXPECT_EQ(terrain->oldIndexScenesNow, -1);
  EXPECT_EQ(terrain->maxShowTerrainFront, 4);
  EXPECT_EQ(terrain->maxShowTerrainBack, 4);
  EXPECT_EQ(terrain->runFront, 1);
  EXPECT_TRUE(city->activeSelf());
  EXPECT_EQ(terrain->listShowTerrain.size(), 4u);
}

}  // namespace
}  // namespace terrain_test
