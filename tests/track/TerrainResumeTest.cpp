// The resume point the scheduler reports at the end of a run, and the runner's floor search it
// takes the height from.
#include <gtest/gtest.h>

#include "session/ModulesLifecycle.h"
#include "platform/PhysicsWorld.h"
#include "world/runner/HeroController.h"
#include "world/track/BarrierInformation.h"
#include "track/TerrainScene.h"

namespace terrain_test {
namespace {

using platform::GameObject;
using platform::Vec3;
using platform::Vec4;

// Checks the point from which a later run can resume: GetPointRunTerrain packs scene index, code
// index, track offset and floor height into a Vec4 and may rewrite listCodeTerrain. The height
// comes from the hero's GetGroundNear, which casts down through physics colliders, so the fixture
// adds a physics world and a hero with a probe before a track is built. Tests of the resume point
// go through Build and then ResetTerrain; the floor tests skip the track and stack single blocks
// below the probe instead.
class TerrainResumeTest : public TerrainScene {
 protected:
  TerrainResumeTest() {
    engine.AddSystem<platform::PhysicsWorld>();
    GameObject* heroObject = GameObject::Create("Hero");
    hero = heroObject->AddComponent<HeroController>();
    GameObject* probe = GameObject::Create("PointCheckRay", heroObject);
    probe->transform().localPosition = Vec3(5.0f, 2.0f, 0.0f);  // off the centre line: ignored
    hero->pointCheckRay = probe;
    Modules::mainCharacter = heroObject;
  }

  void Build(const std::vector<SegmentDesign>& designs, std::vector<std::string> codes) {
    for (const SegmentDesign& design : designs) AddDesign(design);
    AddScene(std::move(codes));
    // This second scene gets index 1 and consists of A alone, so the designs passed in must
    // include an A.
    AddScene({"A", "A", "A", "A", "A", "A"});  // a bonus scene
    BuildPool();
    AddScheduler();
    terrain->listIndexScenesNormal = {0};
  }

  GameObject* Block(const char* name, float top, int layer) {
    GameObject* block = GameObject::Create(name);
    block->SetLayer(layer);
    // The collider is one unit high, so a centre half a unit below the wanted height puts its
    // upper face at top.
    block->transform().localPosition = Vec3(0.0f, top - 0.5f, 0.0f);
    block->AddComponent<platform::BoxCollider>();
    return block;
  }

  HeroController* hero = nullptr;
};

TEST_F(TerrainResumeTest, ResumesAtTheFirstShownSegmentWithItsOffsetCodesAndHeight) {
  Build({{"A", 10.0f, {"V"}}, {"B"}, {"V"}}, {"A", "B", "A", "B", "B", "V"});
  Modules::indexRunTerrain = 2;
  // Indices 2 to 5 are laid, giving A, B, B, V. The first one sits at z = -2, which must come back
  // as point.z.
  Modules::pointRunTerrain = -2.0f;
  terrain->ResetTerrain();
  terrain->listCodeTerrain = "stale";
  const Vec4 point = terrain->GetPointRunTerrain();
  EXPECT_EQ(point.x, 0.0f);
  EXPECT_EQ(point.y, 2.0f);
  EXPECT_FLOAT_EQ(point.z, -2.0f);
  EXPECT_NEAR(point.w, -1.0f, 1e-4f);  // the ground's top
  EXPECT_EQ(terrain->listCodeTerrain, "A;B;B;V");

  // The next run rebuilds the same stretch, variant included.
  Modules::ApplyResumePoint(point, terrain->listCodeTerrain);
  // The scene is chosen before the reset, since the reset then lays the stretch from the applied
  // index, offset and codes.
  terrain->SetNewScene(0);
  terrain->ResetTerrain();
  EXPECT_EQ(ShownCodes(), (std::vector<std::string>{"A", "B", "B", "V"}));
  EXPECT_FLOAT_EQ(Z(terrain->listShowTerrain[0]), -2.0f);
}

TEST_F(TerrainResumeTest, IndexBeforeTheSceneStartWrapsByTheSceneLengthOrInTheTutorial) {
  Build({{"A"}, {"B"}}, {"A", "B", "A", "B", "A", "B"});
  Modules::indexRunTerrain = 4;
  terrain->ResetTerrain();  // 4, 5, 0, 1: the next lay is code 2
  // Four segments back from code 2 is -2, and adding the scene length 6 gives 4, the index the run
  // was laid from.
  EXPECT_EQ(terrain->GetPointRunTerrain().y, 4.0f);
  Modules::gameGuide = "YES";
  // The same -2 now becomes 2, which matches a wrap by 4 instead of by the scene's 6 codes.
  EXPECT_EQ(terrain->GetPointRunTerrain().y, 2.0f);
}

TEST_F(TerrainResumeTest, SecondSegmentThatCannotBeginNearbyGivesZeroOffsetAndHeight) {
  Build({{"A"}, {"N", 10.0f, {}, 0, false}}, {"A", "N", "A", "A", "A"});
  terrain->ResetTerrain();
  const Vec4 point = terrain->GetPointRunTerrain();
  EXPECT_EQ(point, Vec4(0.0f, 0.0f, 0.0f, 0.0f));
  // The codes are still written: the run resumes with the same stretch, only without its offset
  // and height.
  EXPECT_EQ(terrain->listCodeTerrain, "A;N;A;A");

  // Far enough ahead (z >= half length + margin), the second one no longer matters.
  for (const auto& ref : terrain->listShowTerrain) ref->transform().Translate(Vec3(0, 0, 20.0f));
  const Vec4 far = terrain->GetPointRunTerrain();
  EXPECT_FLOAT_EQ(far.z, 20.0f);
  EXPECT_EQ(far.w, 0.0f);  // no floor under the runner any more
}

TEST_F(TerrainResumeTest, FirstSegmentThatCannotBeginGoesBackToAnEarlierOneThatCan) {
  Build({{"A"}, {"N", 10.0f, {}, 0, false}}, {"A", "N", "N", "N", "A", "A"});
  // The stretch starts on the N at index 2. Going back, index 1 is also an N, and index 0 is the
  // first that can begin.
  Modules::indexRunTerrain = 2;
  terrain->ResetTerrain();
  terrain->listCodeTerrain = "stale";
  EXPECT_EQ(terrain->GetPointRunTerrain(), Vec4(0.0f, 0.0f, 0.0f, 0.0f));
  // The codes are emptied because they describe the stretch from index 2 and would not fit one
  // laid from index 0.
  EXPECT_EQ(terrain->listCodeTerrain, "");
}

TEST_F(TerrainResumeTest, NoEarlierSegmentThatCanBeginKeepsTheStoredPoint) {
  Build({{"A"}, {"N", 10.0f, {}, 0, false}}, {"N", "N", "N", "N", "A"});
  terrain->ResetTerrain();
  // Nothing lies before index 0, so the search ends without a result and y is -1, which is no
  // valid code index. The A at index 4 lies ahead and is not considered.
  EXPECT_EQ(terrain->GetPointRunTerrain().y, -1.0f);
}

TEST_F(TerrainResumeTest, BonusSceneGivesTheTrackStart) {
  Build({{"A"}}, {"A", "A", "A", "A", "A"});
  terrain->listIndexScenesBonus = {1};
  terrain->ResetTerrain();
  terrain->SetBonusScene();
  terrain->listCodeTerrain = "kept";
  // All four values are zero, and the code list is left as it was rather than cleared or
  // rewritten.
  EXPECT_EQ(terrain->GetPointRunTerrain(), Vec4(0.0f));
  EXPECT_EQ(terrain->listCodeTerrain, "kept");
}

TEST_F(TerrainResumeTest, FloorSearchPassesThroughBarriersAndPickupsToTheGround) {
  const int barrierLayer = 9;
  platform::Layers::Define(barrierLayer, "VOD-Barrier");
  Block("Ground", -1.0f, kTerrainLayer);
  // From the top down, the cast meets the coin at 1.5, then the roof at 1.0. Neither counts as
  // floor, so the search goes on to the ground at -1.
  Block("Coin", 1.5f, platform::Layers::kDefault);
  Block("TrainRoof", 1.0f, barrierLayer)->AddComponent<BarrierInformation>();
  EXPECT_FLOAT_EQ(hero->GetGroundNear(), -1.0f);
}

TEST_F(TerrainResumeTest, FloorSearchStopsOnGroundOrOnABarrierThatIsNeverCleared) {
  struct Case {
    bool onTerrainLayer;
    bool describedAsBarrier;
    bool neverDestroy;
    float expected;
  };
  const Case cases[] = {
      {true, false, false, 0.5f},   // plain ground
      {true, true, false, -1.0f},   // a barrier on the ground layer is passed
      {false, true, true, 0.5f},    // a lasting barrier is floor on any layer
      {false, false, false, -1.0f}, // scenery is passed
  };
  Block("Ground", -1.0f, kTerrainLayer);
  for (const Case& c : cases) {
    GameObject* block = Block("Block", 0.5f, c.onTerrainLayer ? kTerrainLayer : platform::Layers::kDefault);
    if (c.describedAsBarrier) block->AddComponent<BarrierInformation>()->neverDestroy = c.neverDestroy;
    EXPECT_FLOAT_EQ(hero->GetGroundNear(), c.expected) << c.onTerrainLayer << c.describedAsBarrier << c.neverDestroy;
    // Removed at once, or the lasting floor of one case at 0.5 would be found again in the next.
    GameObject::DestroyImmediate(block);
  }
}

TEST_F(TerrainResumeTest, FloorSearchGivesZeroWithNothingBelowOrAfterSixCasts) {
  EXPECT_EQ(hero->GetGroundNear(), 0.0f);
  Block("Ground", -5.0f, kTerrainLayer);
  // The tops run from 1.5 down to -3.5, one unit apart, so each piece takes one cast and the
  // ground at -5 would need a seventh. The result 0 therefore also means "no floor found", and a
  // caller cannot tell it from a floor at height 0.
  for (int i = 0; i < 6; ++i) Block("Scenery", 1.5f - static_cast<float>(i), platform::Layers::kDefault);
  EXPECT_EQ(hero->GetGroundNear(), 0.0f);  // six pieces of scenery use up the casts
  hero->pointCheckRay.Reset();
  EXPECT_EQ(hero->GetGroundNear(), 0.0f);
}

}  // namespace
}  // namespace terrain_test
