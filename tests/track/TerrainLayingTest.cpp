// The scheduler's laying: placement by half lengths, variants (drawn, resumed, borrowed), the
// wrap at a scene's end, the tutorial loop, and a long run at top speed without gaps or overlaps.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "track/TerrainScene.h"

namespace terrain_test {
namespace {

class TerrainLayingTest : public TerrainScene {
 protected:
  // Segment edges must meet: the far edge of one is the near edge of the next.
  void ExpectButted(float tolerance = 1e-3f) const {
    const auto& shown = terrain->listShowTerrain;
    for (std::size_t i = 1; i < shown.size(); ++i) {
      const float farEdge = Z(shown[i - 1]) + 0.5f * shown[i - 1]->lengthTerrain;
      const float nearEdge = Z(shown[i]) - 0.5f * shown[i]->lengthTerrain;
      ASSERT_NEAR(farEdge, nearEdge, tolerance) << "between shown " << i - 1 << " and " << i;
    }
  }
  // Every pool instance is active exactly when it is shown.
  void ExpectShownIffActive() const {
    for (const auto& scene : pool->listUseTerrain)
      for (const auto& instance : scene.listTerrain) {
        bool shown = false;
        for (const auto& ref : terrain->listShowTerrain) shown = shown || ref.Get() == instance.Get();
        ASSERT_EQ(instance->gameObject()->activeSelf(), shown) << instance->codeTerrain;
      }
  }
};

TEST_F(TerrainLayingTest, ResetLaysTheResumeStretchButtedFromTheStoredOffset) {
  AddDesign({"A", 10.0f});
  AddDesign({"B", 20.0f});
  AddDesign({"C", 30.0f});
  AddScene({"A", "B", "C", "A", "B"});
  BuildPool();
  AddScheduler();
  Modules::indexTypeTerrain = 0;
  Modules::indexRunTerrain = 1;
  Modules::pointRunTerrain = -3.0f;
  terrain->ResetTerrain();
  EXPECT_EQ(ShownCodes(), (std::vector<std::string>{"B", "C", "A", "B"}));
  EXPECT_FLOAT_EQ(Z(terrain->listShowTerrain[0]), -3.0f);
  EXPECT_FLOAT_EQ(Z(terrain->listShowTerrain[1]), -3.0f + 10.0f + 15.0f);
  ExpectButted();
  EXPECT_EQ(terrain->runCodeTerrain, 5);
  for (const auto& ref : terrain->listShowTerrain) {
    EXPECT_EQ(ref->transform().position().x, 0.0f);
    EXPECT_EQ(ref->transform().position().y, 0.0f);
  }
  // Only the segment under the runner is reset at once.
  EXPECT_FALSE(terrain->listShowTerrain[0]->startReset);
  EXPECT_TRUE(terrain->listShowTerrain[1]->startReset);
  EXPECT_TRUE(terrain->IsInvoking("UpdateSpeedMap"));
  ExpectShownIffActive();
}

TEST_F(TerrainLayingTest, ResumeIndexBeyondTheSceneWrapsToTheFirstCode) {
  AddDesign({"A"});
  AddDesign({"B"});
  AddScene({"A", "B", "B", "B", "B"});
  BuildPool();
  AddScheduler();
  Modules::indexRunTerrain = 12;
  terrain->ResetTerrain();
  EXPECT_EQ(ShownCodes().front(), "A");
  EXPECT_EQ(terrain->runCodeTerrain, 4);
}

TEST_F(TerrainLayingTest, StoredSceneThatIsNotBuiltStartsTheFirstNormalSceneAfresh) {
  AddDesign({"A"});
  AddScene({"A", "A", "A", "A", "A"});
  BuildPool();
  AddScheduler();
  terrain->listIndexScenesNormal = {0};
  Modules::indexTypeTerrain = 9;
  Modules::indexRunTerrain = 3;
  Modules::pointRunTerrain = 7.0f;
  terrain->ResetTerrain();
  EXPECT_EQ(terrain->indexScenesNow, 0);
  ASSERT_EQ(terrain->listShowTerrain.size(), 4u);
  EXPECT_FLOAT_EQ(Z(terrain->listShowTerrain[0]), 0.0f);
}

TEST_F(TerrainLayingTest, ResumedCodesChooseVariantsAndAreUsedUpEitherWay) {
  AddDesign({"A", 10.0f, {"V"}});
  AddDesign({"B", 10.0f, {"W"}});
  AddDesign({"V", 14.0f});
  AddDesign({"W", 16.0f});
  AddDesign({"X"});
  AddScene({"A", "B", "A", "B", "V", "X", "X", "W"});
  BuildPool();
  AddScheduler();
  // "V" replaces the first A; "A" is no variant of B, so B stays, and the code is used up;
  // the next A takes its own code; "W" replaces the second B.
  Modules::listCodeTerrain = "V;A;A;W";
  terrain->ResetTerrain();
  EXPECT_EQ(ShownCodes(), (std::vector<std::string>{"V", "B", "A", "W"}));
  EXPECT_EQ(terrain->listCodeTerrain, "");
  ExpectButted();
}

TEST_F(TerrainLayingTest, VariantIsBorrowedOnlyOutsideTheStretchAhead) {
  struct Case {
    std::vector<std::string> codes;
    std::string laidFirst;
  };
  const Case cases[] = {
      {{"A", "V", "B", "B", "B"}, "A"},  // V at index 1: inside the next four codes
      {{"A", "B", "B", "B", "V"}, "V"},  // V at index 4: just past them
  };
  for (const Case& c : cases) {
    StartOver();
    AddDesign({"A", 10.0f, {"V"}, 100});
    AddDesign({"B"});
    AddDesign({"V"});
    AddScene(c.codes);
    BuildPool();
    AddScheduler();
    terrain->ResetTerrain();
    EXPECT_EQ(ShownCodes().front(), c.laidFirst);
  }
}

TEST_F(TerrainLayingTest, VariantWhoseInstancesAreAllShownFallsBackToTheRegularSegment) {
  AddDesign({"A", 10.0f, {"V"}, 100});
  AddDesign({"B"});
  AddDesign({"V"});
  AddScene({"V", "B", "B", "B", "A", "B"});
  BuildPool();
  AddScheduler();
  terrain->ResetTerrain();  // V (index 0) is shown
  terrain->AddNewTerrain(true);  // A at index 4: its only V instance is busy
  EXPECT_EQ(ShownCodes().back(), "A");
}

TEST_F(TerrainLayingTest, TutorialCyclesThroughTheFirstCodesOnly) {
  AddDesign({"A"});
  AddDesign({"B"});
  AddDesign({"C"});
  AddDesign({"D"});
  AddDesign({"E"});
  AddScene({"A", "B", "C", "D", "E", "E"});
  BuildPool();
  AddScheduler();
  Modules::gameGuide = "YES";
  terrain->maxShowTerrainFront = 3;
  terrain->ResetTerrain();
  Modules::statusGame = StatusGame::play;
  Modules::speedGame = 20.0f;
  std::map<std::string, int> seen;
  for (int frame = 0; frame < 2000; ++frame) {
    engine.Frame(0.02f);
    seen[terrain->listShowTerrain.back()->codeTerrain] += 1;
  }
  EXPECT_EQ(seen.count("D"), 0u);
  EXPECT_EQ(seen.count("E"), 0u);
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(Modules::scorePlayer, 0.0f);
}

TEST_F(TerrainLayingTest, SceneShorterThanTheShownStretchSkipsSegmentsStillShown) {
  AddDesign({"A"});
  AddDesign({"B"});
  AddScene({"A", "B", "A"});
  BuildPool();
  AddScheduler();
  terrain->ResetTerrain();
  EXPECT_EQ(terrain->listShowTerrain.size(), 3u);  // every instance, each once
  ExpectButted();
  ExpectShownIffActive();
}

TEST_F(TerrainLayingTest, LongRunAtTopSpeedKeepsTheTrackClosedWithoutOverlaps) {
  AddDesign({"A", 10.0f, {"V", "W"}, 50});
  AddDesign({"B", 25.0f});
  AddDesign({"C", 40.0f, {"W"}, 30});
  AddDesign({"V", 17.5f});
  AddDesign({"W", 12.0f});
  AddScene({"A", "B", "C", "A", "B", "V", "C", "W", "A", "B"});
  BuildPool();
  AddScheduler();
  terrain->ResetTerrain();
  Modules::statusGame = StatusGame::play;
  Modules::speedGame = Modules::maxSpeedGame;
  Modules::speedAddMoreUse = 4.0f;
  std::map<std::string, int> laid;
  float travelled = 0.0f;
  for (int frame = 0; frame < 20000; ++frame) {
    const TerrainInformation* lastBefore = terrain->listShowTerrain.back().Get();
    const float firstZ = Z(terrain->listShowTerrain.front());
    engine.Frame(1.0f / 30.0f);
    ASSERT_EQ(terrain->listShowTerrain.size(), 4u) << "frame " << frame;
    ExpectButted(1e-2f);
    if (HasFatalFailure()) return;
    const auto& shown = terrain->listShowTerrain;
    // The runner (z = 0) is always on the track, and the track reaches well ahead.
    ASSERT_LE(Z(shown.front()) - 0.5f * shown.front()->lengthTerrain, 0.0f);
    ASSERT_GE(Z(shown.back()) + 0.5f * shown.back()->lengthTerrain, 30.0f);
    if (shown.back().Get() != lastBefore) {
      laid[shown.back()->codeTerrain] += 1;
    } else {
      travelled += firstZ - Z(shown.front());
    }
  }
  ExpectShownIffActive();
  EXPECT_GT(travelled, 1000.0f);
  EXPECT_GT(laid["V"], laid["A"] / 10);  // variants do get laid (drawn or borrowed)
  EXPECT_GT(laid["W"], 0);
  EXPECT_GT(laid["A"], 0);
}

}  // namespace
}  // namespace terrain_test
