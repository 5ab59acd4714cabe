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

#include "content/GameScenes.h"
#include "content/TrackContentLoader.h"
#include "core/Modules.h"
#include "platform/Engine.h"
#include "platform/Layers.h"
#include "platform/PhysicsWorld.h"
#include "platform/Random.h"
#include "runner/HeroController.h"
#include "track/CreatePoolTerrains.h"
#include "track/HighItemsController.h"
#include "track/TerrainController.h"
#include "track/TerrainInformation.h"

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

  platform::Engine engine;
  CreatePoolTerrains* pool = nullptr;
  TerrainController* terrain = nullptr;
};

TEST_F(TrackContentRunTest, TenMinutesAtTopSpeedLayEveryNormalDesignWithoutGapsOrErrors) {
  ASSERT_TRUE(content::LoadTrackContent(kTrackDir, *pool, terrain).empty());
  pool->CallStart();
  for (int frame = 0; frame < 20000 && !pool->IsBuilt(); ++frame) engine.Frame(0.02f);
  ASSERT_TRUE(pool->IsBuilt());

  // The designs a run through the normal scenes can lay: their codes and their variants.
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
    const auto& shown = terrain->listShowTerrain;
    ASSERT_FALSE(shown.empty());
    for (std::size_t i = 1; i < shown.size(); ++i) {
      const float farEdge = Z(shown[i - 1]) + 0.5f * shown[i - 1]->lengthTerrain;
      const float nearEdge = Z(shown[i]) - 0.5f * shown[i]->lengthTerrain;
      ASSERT_NEAR(farEdge, nearEdge, 1e-2f) << "frame " << frame << " between shown " << i - 1 << " and " << i;
    }
    ASSERT_LE(Z(shown.front()) - 0.5f * shown.front()->lengthTerrain, 0.0f) << "frame " << frame;
    if (shown.back().Get() != lastBefore) {
      laid[shown.back()->codeTerrain] += 1;
      laidInScene.insert(shown.back()->codeTerrain);
    }
  }
  EXPECT_EQ(engine.callbackErrorCount(), errorsBefore) << "a callback failed during the run";
  for (const std::string& code : expected) EXPECT_GT(laid[code], 0) << "design " << code << " never laid";
}

}  // namespace
