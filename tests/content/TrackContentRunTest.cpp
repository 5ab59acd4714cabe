// The real track content run at top speed for ten minutes of game time, moving on to another
// normal scene whenever one has been laid through (as the balloon flight does): every segment
// design of the normal scenes (and their variants) is laid, the shown segments always butt
// without gap or overlap, the runner is always on the track, and no callback of any
// barrier, pickup or segment fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/GameScenes.h"
#include "content/TrackContentLoader.h"
#include "state/Modules.h"
#include "core/BonusRoadBanner.h"
#include "platform/AnimationSystem.h"
#include "platform/Engine.h"
#include "platform/Layers.h"
#include "platform/PhysicsWorld.h"
#include "platform/Random.h"
#include "world/runner/HeroController.h"
#include "world/track/CreatePoolTerrains.h"
#include "world/track/HighItemsController.h"
#include "world/track/TerrainController.h"
#include "world/track/TerrainInformation.h"

namespace {

using platform::GameObject;

const std::filesystem::path kTrackDir = std::filesystem::path(TRUNDELO_CONTENT_DIR) / "track";

class TrackContentRunTest : public ::testing::Test {
 protected:
  TrackContentRunTest() {
    Modules::ResetAllForTests();
    platform::Random::Seed(77);
    platform::Layers::Define(content::kLayerTerrain, "VOD-Terrain");
    platform::Layers::Define(content::kLayerBarrier, "VOD-Barrier");
    engine.AddSystem<platform::PhysicsWorld>();
    Modules::gameGuide = "NO";
    GameObject* poolObject = GameObject::Create("PoolTerrains");
    pool = poolObject->AddComponent<CreatePoolTerrains>();
    Modules::poolTerrains = poolObject;
    GameObject* others = GameObject::Create("PoolOthers");
    others->AddComponent<HighItemsController>();
    Modules::poolOthers = others;
    terrain = GameObject::Create("MainCamera")->AddComponent<TerrainController>();
    GameObject* hero = GameObject::Create("Hero");  // stands at the origin; the world slides by
    hero->AddComponent<HeroController>();
    Modules::mainCharacter = hero;
  }
  ~TrackContentRunTest() override { platform::Layers::ResetToDefaults(); }

  static float Z(const TerrainController::SegmentRef& ref) { return ref->transform().position().z; }

  void LoadAndBuildPool() {
    ASSERT_TRUE(content::LoadTrackContent(kTrackDir, *pool, terrain).empty());
    pool->CallStart();
    for (int frame = 0; frame < 20000 && !pool->IsBuilt(); ++frame) engine.Frame(0.02f);
    ASSERT_TRUE(pool->IsBuilt());
  }

  // Shown segments butt end to end in laying order: each one beyond the last when running
  // forward, behind it during the backward bonus flight.
  void ExpectContinuousTrack(const char* phase, int frame) {
    const auto& shown = terrain->listShowTerrain;
    ASSERT_FALSE(shown.empty()) << phase << " frame " << frame;
    for (std::size_t i = 1; i < shown.size(); ++i) {
      const auto& nearer = terrain->runFront >= 1 ? shown[i - 1] : shown[i];
      const auto& farther = terrain->runFront >= 1 ? shown[i] : shown[i - 1];
      const float farEdge = Z(nearer) + 0.5f * nearer->lengthTerrain;
      const float nearEdge = Z(farther) - 0.5f * farther->lengthTerrain;
      ASSERT_NEAR(farEdge, nearEdge, 1e-2f) << phase << " frame " << frame << " between shown " << i - 1 << " and " << i;
    }
  }

  platform::Engine engine;
  CreatePoolTerrains* pool = nullptr;
  TerrainController* terrain = nullptr;
};

TEST_F(TrackContentRunTest, TenMinutesAtTopSpeedLayEveryNormalDesignWithoutGapsOrErrors) {
  LoadAndBuildPool();
  // The designs a run through the normal scenes can lay: their codes and their variants.
  std::set<std::string> expected;
  for (int scene : terrain->listIndexScenesNormal) {
    ASSERT_GE(scene, 0);
    ASSERT_LT(static_cast<std::size_t>(scene), pool->listSceneTerrain.size());
    for (const std::string& code : pool->listSceneTerrain[static_cast<std::size_t>(scene)].listTerrain) {
      expected.insert(code);
      for (const auto& templ : pool->listTypeTerrain) {
        const auto* info = templ->GetComponent<TerrainInformation>();
        if (info && info->codeTerrain == code)
          expected.insert(info->listTerrainRan.begin(), info->listTerrainRan.end());
      }
    }
  }
  ASSERT_FALSE(expected.empty());

  terrain->ResetTerrain();
  Modules::statusGame = StatusGame::play;
  Modules::speedGame = Modules::maxSpeedGame;
  const std::uint64_t errorsBefore = engine.callbackErrorCount();
  std::map<std::string, int> laid;
  constexpr float kFrame = 1.0f / 30.0f;
  const int frames = static_cast<int>(600.0f / kFrame);
  std::set<std::string> laidInScene;
  for (int frame = 0; frame < frames; ++frame) {
    // Once a scene has been laid through, the balloon flight moves the track on to another one.
    const auto& sceneCodes = pool->listSceneTerrain[static_cast<std::size_t>(terrain->indexScenesNow)].listTerrain;
    if (std::all_of(sceneCodes.begin(), sceneCodes.end(), [&](const std::string& c) { return laidInScene.count(c) > 0; })) {
      terrain->SetNewScene(-1);
      laidInScene.clear();
    }
    const TerrainInformation* lastBefore = terrain->listShowTerrain.back().Get();
    Modules::speedGame = Modules::maxSpeedGame;  // hold top speed against any ramp
    engine.Frame(kFrame);
    ExpectContinuousTrack("normal", frame);
    const auto& shown = terrain->listShowTerrain;
    ASSERT_LE(Z(shown.front()) - 0.5f * shown.front()->lengthTerrain, 0.0f) << "frame " << frame;
    if (shown.back().Get() != lastBefore) {
      laid[shown.back()->codeTerrain] += 1;
      laidInScene.insert(shown.back()->codeTerrain);
    }
  }
  EXPECT_EQ(engine.callbackErrorCount(), errorsBefore) << "a callback failed during the run";
  for (const std::string& code : expected) EXPECT_GT(laid[code], 0) << "design " << code << " never laid";
}

// Every bonus scene flown through backward, turned into the bonus road and driven to its end,
// then back to the normal scene that was left: no gap at any moment, every bonus design laid,
// and no callback fails.
TEST_F(TrackContentRunTest, EveryBonusSceneFliesBackwardTurnsIntoTheRoadAndReturns) {
  LoadAndBuildPool();
  engine.AddSystem<platform::AnimationSystem>();
  BonusRoadBanner::Build();
  const std::vector<int> bonusScenes = terrain->listIndexScenesBonus;
  ASSERT_FALSE(bonusScenes.empty());
  terrain->ResetTerrain();
  const int normalScene = terrain->indexScenesNow;
  const std::uint64_t errorsBefore = engine.callbackErrorCount();
  constexpr float kFrame = 1.0f / 30.0f;
  for (int bonusScene : bonusScenes) {
    SCOPED_TRACE("bonus scene " + std::to_string(bonusScene));
    std::set<std::string> laid;
    terrain->listIndexScenesBonus = {bonusScene};
    Modules::statusGame = StatusGame::bonusEffect;
    Modules::speedGame = Modules::maxSpeedGame;
    Modules::startBonusRoad = false;
    terrain->SetBonusScene();
    ASSERT_EQ(terrain->indexScenesNow, bonusScene);
    for (const auto& ref : terrain->listShowTerrain) laid.insert(ref->codeTerrain);
    // The flight: backward until the track has turned itself into the road.
    int frame = 0;
    for (; frame < 3000 && !Modules::startBonusRoad; ++frame) {
      engine.Frame(kFrame);
      ExpectContinuousTrack("flight", frame);
      for (const auto& ref : terrain->listShowTerrain) laid.insert(ref->codeTerrain);
    }
    ASSERT_TRUE(Modules::startBonusRoad) << "the flight never turned into the road";
    // The road: forward in play until nothing more is laid and the last segment has passed.
    Modules::statusGame = StatusGame::play;
    Modules::useBonus = true;
    for (frame = 0; frame < 3000 && terrain->listShowTerrain.size() > 1; ++frame) {
      Modules::speedGame = Modules::maxSpeedGame;
      engine.Frame(kFrame);
      ExpectContinuousTrack("road", frame);
      for (const auto& ref : terrain->listShowTerrain) laid.insert(ref->codeTerrain);
    }
    EXPECT_GT(frame, 30) << "the road ended at once";
    for (const std::string& code : pool->listSceneTerrain[static_cast<std::size_t>(bonusScene)].listTerrain)
      EXPECT_TRUE(laid.count(code) > 0) << "bonus design " << code << " never laid";
    // Back to the normal scene left for the flight.
    Modules::useBonus = false;
    terrain->SetNewScene(-1);
    EXPECT_EQ(terrain->indexScenesNow, normalScene);
    ASSERT_FALSE(terrain->listShowTerrain.empty());
  }
  EXPECT_EQ(engine.callbackErrorCount(), errorsBefore) << "a callback failed during a bonus flight";
}

}  // namespace
