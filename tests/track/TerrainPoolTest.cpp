// The segment pool: one instance per physics step, in scene and code order, switched off, with
// its contents gathered; the progress ratio; content errors.
#include <gtest/gtest.h>

#include "track/TerrainScene.h"

namespace terrain_test {
namespace {

// Builds pools from lists of codes and checks the resulting listUseTerrain, whose outer index is
// the scene and whose inner index is the place in that scene's codes. CallStart followed by single
// frames shows the build in progress, while BuildPool serves the tests that only need its result.
// Designs are added before the scenes that name them.
class TerrainPoolTest : public TerrainScene {};

TEST_F(TerrainPoolTest, BuildsOneInstancePerPhysicsStepInCodeOrder) {
  AddDesign({"A00"});
  AddDesign({"A01", 20.0f});
  AddScene({"A00", "A01", "A00"});
  AddScene({"A01"});
  pool->CallStart();
  // Three codes plus one, repeats included, so each step adds a quarter to the ratio.
  EXPECT_EQ(pool->totalObject, 4);
  EXPECT_EQ(pool->GetPercent(), 0.0f);
  engine.Frame(0.02f);
  EXPECT_EQ(pool->runTime, 1);
  EXPECT_FLOAT_EQ(pool->GetPercent(), 0.25f);
  engine.Frame(0.02f);
  engine.Frame(0.02f);
  // Three steps have filled the first scene only; the second gets its entry with the fourth.
  EXPECT_EQ(pool->listUseTerrain.size(), 1u);
  engine.Frame(0.02f);
  ASSERT_TRUE(pool->IsBuilt());
  EXPECT_EQ(pool->GetPercent(), 1.0f);
  engine.Frame(0.02f);
  // A frame after completion must not build a fifth instance.
  EXPECT_EQ(pool->runTime, 4);
  ASSERT_EQ(pool->listUseTerrain.size(), 2u);
  const auto& first = pool->listUseTerrain[0].listTerrain;
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[0]->codeTerrain, "A00");
  EXPECT_EQ(first[1]->codeTerrain, "A01");
  EXPECT_NE(first[0].Get(), first[2].Get());  // the same code twice: two instances
  for (const auto& scene : pool->listUseTerrain)
    for (const auto& instance : scene.listTerrain) {
      EXPECT_FALSE(instance->gameObject()->activeSelf());
      EXPECT_EQ(instance->gameObject()->parent(), poolObject);
    }
}

TEST_F(TerrainPoolTest, NothingToBuildIsCompleteWithoutDividingByZero) {
  EXPECT_EQ(pool->GetPercent(), 0.0f);  // not started
  AddScene({});
  pool->CallStart();
  // Complete without a single frame, since there is no step to wait for. The ratio is then 1,
  // whereas before the start it was 0.
  EXPECT_TRUE(pool->IsBuilt());
  EXPECT_EQ(pool->GetPercent(), 1.0f);
  EXPECT_EQ(pool->listUseTerrain.size(), 1u);
}

TEST_F(TerrainPoolTest, EmptySceneBetweenOthersKeepsSceneIndices) {
  AddDesign({"A00"});
  AddScene({"A00"});
  AddScene({});
  AddScene({"A00", "A00"});
  BuildPool();
  ASSERT_EQ(pool->listUseTerrain.size(), 3u);
  // The empty scene keeps an entry of its own, because scenes are chosen by index and the third
  // must stay at 2.
  EXPECT_EQ(pool->listUseTerrain[1].listTerrain.size(), 0u);
  EXPECT_EQ(pool->listUseTerrain[2].listTerrain.size(), 2u);
}

TEST_F(TerrainPoolTest, CodeWithoutTemplateLeavesAnEmptySlotInPlace) {
  AddDesign({"A00"});
  AddScene({"A00", "ZZZ", "A00"});
  BuildPool();
  const auto& scene = pool->listUseTerrain[0].listTerrain;
  ASSERT_EQ(scene.size(), 3u);
  EXPECT_NE(scene[0].Get(), nullptr);
  // The unknown code leaves a null reference, so code that walks a scene must check each slot.
  // Dropping it would shift the third code to index 1.
  EXPECT_EQ(scene[1].Get(), nullptr);
  EXPECT_NE(scene[2].Get(), nullptr);
}

TEST_F(TerrainPoolTest, StartingAgainReplacesTheFirstBuild) {
  AddDesign({"A00"});
  AddScene({"A00", "A00"});
  BuildPool();
  BuildPool();
  engine.Frame(0.02f);  // destroyed objects go at the end of a frame
  EXPECT_EQ(pool->listUseTerrain.size(), 1u);
  // Two, not four: the second start also destroyed the instances of the first.
  EXPECT_EQ(poolObject->children().size(), 2u);
}

}  // namespace
}  // namespace terrain_test
