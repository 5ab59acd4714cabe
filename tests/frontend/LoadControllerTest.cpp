// The loader of the loading scene: publishing the pools, the progress bar reaching full with its
// end colour, the closing panel, and the switch to the game scene after the closing effect; the
// whole loading scene through to "MainGame" with the pools kept.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/GameScenes.h"
#include "content/SoundBank.h"
#include "content/StartUpContent.h"
#include "state/Modules.h"
#include "world/cosmetic/RunEffectPanel.h"
#include "session/LoadController.h"
#include "platform/AnimationClip.h"
#include "platform/AnimationSystem.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Layers.h"
#include "ui/frontend/PageMainGame.h"
#include "progression/PersistenceFixture.h"
#include "world/track/BarrierController.h"
#include "world/track/CameraController.h"
#include "world/track/CreatePoolTerrains.h"
#include "world/track/TerrainController.h"
#include "world/track/TerrainInformation.h"

namespace {

using namespace platform;

constexpr float kFrame = 0.01f;

class LoadControllerTest : public PersistenceFixture {
 protected:
  LoadControllerTest() {
    engine.AddSystem<AnimationSystem>();
    engine.RegisterScene("Loader", [this] { BuildLoader(); });
    engine.RegisterScene("Target", [this] { ++targetBuilt; });
  }

  void BuildLoader() {
    poolTerrains = GameObject::Create("PoolTerrains");
    GameObject::DontDestroyOnLoad(poolTerrains);
    if (!bareTerrainPool) FillPool();
    BuildRest();
  }

  void FillPool() {
    pool = poolTerrains->AddComponent<CreatePoolTerrains>();
    for (const char* code : {"A00", "A01"}) {
      GameObject* design = GameObject::CreateTemplate(std::string("Segment") + code);
      design->AddComponent<TerrainInformation>()->codeTerrain = code;
      pool->listTypeTerrain.emplace_back(design);
    }
    // Ten instances: one per physics step.
    pool->listSceneTerrain.emplace_back(std::vector<std::string>{"A00", "A01", "A00", "A01", "A00", "A01"});
    pool->listSceneTerrain.emplace_back(std::vector<std::string>{"A01", "A00", "A01", "A00"});
  }

  void BuildRest() {
    poolOthers = GameObject::Create("PoolOthers");
    GameObject::DontDestroyOnLoad(poolOthers);
    bar = GameObject::Create("Bar")->AddComponent<Image>();
    bar->SetFillAmount(0.0f);
    effectPanel = GameObject::Create("EffectPanel");
    effectPanel->SetActive(false);
    effectAnimator = effectPanel->AddComponent<Animator>();
    effectAnimator->AddState("Idle", std::make_shared<AnimationClip>("Idle", 1.0f, WrapMode::loop));
    effectAnimator->AddState("Close", std::make_shared<AnimationClip>("Close", 1.0f));
    effectAnimator->AddTransition({Animator::kAnyState, "Close", "TriClose"});
    effectPanel->AddComponent<RunEffectPanel>()->startOpen = false;
    GameObject* object = GameObject::Create("Loader");
    object->SetActive(false);
    loader = object->AddComponent<LoadController>();
    loader->nameSceneLoad = "Target";
    loader->poolTerrains = poolTerrains;
    loader->poolOthers = poolOthers;
    loader->imgProgress = bar;
    loader->colorStart = Vec4(1.0f, 0.0f, 0.0f, 1.0f);
    loader->colorEnd = Vec4(0.0f, 0.0f, 1.0f, 0.5f);
    loader->effectPanel = effectPanel;
    if (withoutPool) loader->poolTerrains = Ref<GameObject>("poolTerrains");
    object->SetActive(true);
  }

  // Runs frames until `seconds` of game time have passed since the start of the test.
  void RunUntil(double seconds) {
    while (Time::TimeSinceStart() < seconds - 1e-6) engine.Frame(kFrame);
  }

  void LoadTheLoader() {
    engine.LoadScene("Loader");
    engine.Frame(0.0f);  // the builder runs at the end of this frame
  }

  GameObject* poolTerrains = nullptr;
  CreatePoolTerrains* pool = nullptr;
  GameObject* poolOthers = nullptr;
  Image* bar = nullptr;
  GameObject* effectPanel = nullptr;
  Animator* effectAnimator = nullptr;
  LoadController* loader = nullptr;
  int targetBuilt = 0;
  bool withoutPool = false;
  bool bareTerrainPool = false;  // the pool object lacks its pool component
};

TEST_F(LoadControllerTest, PublishesBothPoolsAtTheScenesStart) {
  LoadTheLoader();
  EXPECT_EQ(Modules::poolTerrains.Get(), nullptr);  // not before the start
  engine.Frame(kFrame);
  EXPECT_EQ(Modules::poolTerrains.Get(), poolTerrains);
  EXPECT_EQ(Modules::poolOthers.Get(), poolOthers);
}

TEST_F(LoadControllerTest, TheBarFillsOnlyAfterTheFirstSecond) {
  LoadTheLoader();
  RunUntil(0.95);
  EXPECT_EQ(bar->fillAmount(), 0.0f);
  EXPECT_FALSE(effectPanel->activeSelf());
}

TEST_F(LoadControllerTest, TheBarFollowsTheBuildAndBlendsItsColour) {
  LoadTheLoader();
  RunUntil(1.0);
  EXPECT_FALSE(pool->mesStart);  // the build waits one second
  // Sample the bar while the build runs: it follows built / to build and never runs backwards.
  float last = 0.0f;
  bool sawPartial = false;
  while (!pool->IsBuilt() && Time::TimeSinceStart() < 5.0) {
    engine.Frame(kFrame);
    const float fill = bar->fillAmount();
    EXPECT_GE(fill, last);
    EXPECT_LE(fill, pool->GetPercent());
    if (fill > 0.0f && fill < 1.0f) {
      sawPartial = true;
      const Vec4 expected = loader->colorStart + (loader->colorEnd - loader->colorStart) * fill;
      for (int i = 0; i < 4; ++i) EXPECT_NEAR(bar->color()[i], expected[i], 1e-5f);
    }
    if (fill < 1.0f) {
      EXPECT_FALSE(effectPanel->activeSelf());  // not before the bar is full
    }
    last = fill;
  }
  EXPECT_TRUE(sawPartial);
}

TEST_F(LoadControllerTest, TheSegmentTemplatesGoOnceEveryInstanceIsBuiltAndTheInstancesStay) {
  LoadTheLoader();
  std::vector<Ref<GameObject>> designs(pool->listTypeTerrain.begin(), pool->listTypeTerrain.end());
  ASSERT_EQ(designs.size(), 2u);
  pool->ReleaseTemplates();  // before the build: kept, the build needs them
  EXPECT_EQ(pool->listTypeTerrain.size(), 2u);
  engine.Frame(kFrame);
  while (!pool->IsBuilt() && Time::TimeSinceStart() < 5.0) {
    for (const auto& design : designs) ASSERT_NE(design.Get(), nullptr) << "gone before the build was done";
    engine.Frame(kFrame);
  }
  while (bar->fillAmount() < 1.0f && Time::TimeSinceStart() < 5.0) engine.Frame(kFrame);
  engine.Frame(kFrame);
  EXPECT_TRUE(pool->listTypeTerrain.empty());
  for (const auto& design : designs) EXPECT_EQ(design.Get(), nullptr);
  const char* codes[] = {"A00", "A01", "A00", "A01", "A00", "A01"};
  ASSERT_EQ(pool->listUseTerrain.size(), 2u);
  ASSERT_EQ(pool->listUseTerrain[0].listTerrain.size(), 6u);
  for (std::size_t k = 0; k < 6; ++k) {
    TerrainInformation* instance = pool->listUseTerrain[0].listTerrain[k].Get();
    ASSERT_NE(instance, nullptr) << k;
    EXPECT_EQ(instance->codeTerrain, codes[k]);
  }
}

TEST_F(LoadControllerTest, AFullBarTakesTheEndColourShowsTheClosingPanelAndSwitchesAfterTheEffect) {
  LoadTheLoader();
  while (bar->fillAmount() < 1.0f && Time::TimeSinceStart() < 5.0) engine.Frame(kFrame);
  ASSERT_EQ(bar->fillAmount(), 1.0f);
  const double full = Time::TimeSinceStart();
  EXPECT_GE(full, 1.0 + 10 * 0.02 - 1e-3);  // one second, then ten physics steps of building
  EXPECT_EQ(bar->color(), loader->colorEnd);
  EXPECT_TRUE(effectPanel->activeSelf());
  engine.Frame(kFrame);
  EXPECT_EQ(effectAnimator->currentStateName(), "Close");  // its closing effect has begun
  EXPECT_EQ(pool->runTime, 10);
  // The switch waits 1.2 s of closing effect.
  RunUntil(full + 1.15);
  EXPECT_EQ(targetBuilt, 0);
  EXPECT_EQ(engine.activeSceneName(), "Loader");
  RunUntil(full + 1.3);
  EXPECT_EQ(targetBuilt, 1);
  EXPECT_EQ(engine.activeSceneName(), "Target");
  // The pools are marked to persist: they outlive the loading scene, still published, built.
  EXPECT_EQ(Modules::poolTerrains.Get(), poolTerrains);
  EXPECT_EQ(Modules::poolOthers.Get(), poolOthers);
  ASSERT_EQ(pool->listUseTerrain.size(), 2u);
  EXPECT_EQ(pool->listUseTerrain[0].listTerrain.size(), 6u);
  RunUntil(full + 5.0);
  EXPECT_EQ(targetBuilt, 1);  // nothing of the loader is left to switch again
}

TEST_F(LoadControllerTest, APoolObjectWithoutItsPoolStopsTheLoader) {
  bareTerrainPool = true;
  LoadTheLoader();
  const auto errorsBefore = engine.callbackErrorCount();
  RunUntil(4.0);
  EXPECT_GT(engine.callbackErrorCount(), errorsBefore);
  EXPECT_FALSE(effectPanel->activeSelf());
  EXPECT_EQ(targetBuilt, 0);
}

TEST_F(LoadControllerTest, AMissingPoolStopsTheLoaderAsAContentError) {
  withoutPool = true;
  LoadTheLoader();
  const auto errorsBefore = engine.callbackErrorCount();
  RunUntil(4.0);
  EXPECT_GT(engine.callbackErrorCount(), errorsBefore);
  EXPECT_EQ(bar->fillAmount(), 0.0f);
  EXPECT_FALSE(effectPanel->activeSelf());
  EXPECT_EQ(targetBuilt, 0);
}

TEST_F(LoadControllerTest, NextSceneDropsEveryPendingCallOfTheLoader) {
  LoadTheLoader();
  engine.Frame(kFrame);
  loader->Invoke("CheckProgress", 0.5f);
  loader->NextScene();
  engine.Frame(kFrame);  // the switch happens at the end of this frame
  EXPECT_EQ(targetBuilt, 1);
  RunUntil(3.0);
  EXPECT_EQ(targetBuilt, 1);
}

// Preparation steps run one a frame from the scene's second frame, in order, each once its time
// into the first wait has come (the ones after a waiting step wait behind it); what is left when
// the build starts runs first in that frame.
TEST_F(LoadControllerTest, PreparationsRunOneAFrameInTimeAndAllBeforeTheBuild) {
  constexpr int kAtTheBuild = -1;
  struct Case {
    const char* name;
    float frame;                   // seconds a frame
    std::vector<float> after;      // each step's time from the scene's start
    std::vector<int> expectedRan;  // the frame each step ran in (the scene's first is 0), or kAtTheBuild
  };
  const Case cases[] = {
      {"short frames", kFrame, {0.0f, 0.0f, 0.0f, 0.0f}, {1, 2, 3, 4}},
      {"frames near the cap", 0.3f, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}, {1, 2, 3, 4, kAtTheBuild, kAtTheBuild}},
      {"a step waits for its time, the next behind it", kFrame, {0.0f, 0.05f, 0.0f}, {1, 5, 6}},
      {"a step due after the wait runs at the build's start", kFrame, {0.0f, 5.0f, 0.0f}, {1, kAtTheBuild, kAtTheBuild}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadTheLoader();
    const std::uint64_t firstFrame = Time::FrameCount() + 1;
    auto sceneFrame = [firstFrame] { return static_cast<int>(Time::FrameCount() - firstFrame); };
    std::vector<int> ran;
    std::vector<bool> buildStarted;
    for (float after : c.after)
      loader->preparations.push_back({[&] {
                                        ran.push_back(sceneFrame());
                                        buildStarted.push_back(pool->mesStart);
                                      },
                                      after});
    const double started = Time::TimeSinceStart();
    engine.Frame(c.frame);
    EXPECT_TRUE(ran.empty());  // the first frame only shows the screen
    while (!pool->mesStart && Time::TimeSinceStart() < started + 5.0) engine.Frame(c.frame);
    const int buildFrame = sceneFrame();
    std::vector<int> expected = c.expectedRan;
    for (int& frame : expected)
      if (frame == kAtTheBuild) frame = buildFrame;
    EXPECT_EQ(ran, expected);
    for (bool early : buildStarted) EXPECT_FALSE(early);
    RunUntil(Time::TimeSinceStart() + 0.5);
    EXPECT_EQ(ran.size(), c.after.size());  // each step once
    engine.LoadScene("Target");
    engine.Frame(kFrame);
  }
}

// The real loading scene of the game, through to the game scene.
TEST_F(LoadControllerTest, TheLoadingSceneEndsInMainGameWithThePoolsPublished) {
  content::RegisterGameScenes(engine);
  engine.LoadScene(content::kLoadingScene);
  engine.Frame(0.0f);
  GameObject* canvas = GameObject::Find("CanvasLoading");
  ASSERT_NE(canvas, nullptr);
  auto* progress = canvas->FindChild(content::kProgressBarName)->GetComponent<Image>();
  ASSERT_NE(progress, nullptr);
  EXPECT_EQ(progress->fillAmount(), 0.0f);
  float fillBeforeSwitch = -1.0f;
  while (engine.activeSceneName() != content::kMainGameScene && Time::TimeSinceStart() < 30.0) {
    fillBeforeSwitch = progress->fillAmount();
    engine.Frame(kFrame);
  }
  ASSERT_EQ(engine.activeSceneName(), content::kMainGameScene);
  EXPECT_EQ(fillBeforeSwitch, 1.0f);
  GameObject* poolObject = Modules::poolTerrains.Get();
  ASSERT_NE(poolObject, nullptr);
  EXPECT_EQ(poolObject->name(), content::kPoolTerrainsName);
  EXPECT_EQ(poolObject->rootList(), RootList::persistent);
  // The game's track content was built into the pool, every instance of it, before the switch.
  auto* built = poolObject->GetComponent<CreatePoolTerrains>();
  ASSERT_NE(built, nullptr);
  EXPECT_GT(built->totalObject, 0);
  EXPECT_TRUE(built->IsBuilt());
  EXPECT_EQ(built->listUseTerrain.size(), built->listSceneTerrain.size());
  // The templates went once the build was done; the instances keep what the content gave them:
  // horns named by the content sound the synthesised train horn.
  EXPECT_TRUE(built->listTypeTerrain.empty());
  int horns = 0;
  for (const ListUseTerrain& scene : built->listUseTerrain) {
    for (const auto& instance : scene.listTerrain) {
      ASSERT_NE(instance.Get(), nullptr);
      std::vector<BarrierController*> barriers;
      instance->gameObject()->GetComponentsInChildren<BarrierController>(barriers, true);
      for (const BarrierController* barrier : barriers) {
        if (!barrier->audioHorn) continue;
        ++horns;
        EXPECT_EQ(barrier->audioHorn, content::SoundBank::Game().Find("TrainHorn"));
      }
    }
  }
  EXPECT_GT(horns, 0);
  EXPECT_EQ(Layers::NameToLayer("VOD-Terrain"), content::kLayerTerrain);
  EXPECT_EQ(Layers::NameToLayer("VOD-Barrier"), content::kLayerBarrier);
  ASSERT_NE(Modules::poolOthers.Get(), nullptr);
  EXPECT_EQ(Modules::poolOthers->name(), content::kPoolOthersName);
  EXPECT_EQ(Modules::poolOthers->rootList(), RootList::persistent);

  // The game scene's main camera carries the scheduler with the content's scene lists; the main
  // page's reset (at its start, the next frame) lays the track from the pool there.
  engine.Frame(kFrame);
  ASSERT_NE(Camera::Main(), nullptr);
  EXPECT_EQ(Camera::Main()->gameObject()->name(), content::kMainCameraName);
  auto* terrain = Camera::Main()->gameObject()->GetComponent<TerrainController>();
  ASSERT_NE(terrain, nullptr);
  EXPECT_FALSE(terrain->listIndexScenesNormal.empty());
  EXPECT_FALSE(terrain->listIndexScenesBonus.empty());
  EXPECT_NE(Camera::Main()->gameObject()->GetComponent<CameraController>(), nullptr);
  EXPECT_EQ(static_cast<int>(terrain->listShowTerrain.size()), terrain->maxShowTerrainFront);
  for (const auto& segment : terrain->listShowTerrain) EXPECT_TRUE(segment->gameObject()->activeInHierarchy());
}

// The loading scene builds from the start-up read handed over to it (here one changed in memory),
// and only once: the next loading scene reads the content folder again.
TEST_F(LoadControllerTest, TheLoadingSceneBuildsFromTheStartUpReadHandedToItOnce) {
  auto read = std::make_shared<content::StartUpContent>(content::ReadStartUpContent(content::ContentFolder()));
  ASSERT_TRUE(content::StartUpFaults(*read).empty());
  ASSERT_EQ(read->track.content.scheduler.maxShowTerrainFront, 4);
  read->track.content.scheduler.maxShowTerrainFront = 3;
  std::erase_if(read->characters.content.models, [](const content::ModelDesign& model) { return model.code == "PoliceCar"; });
  content::HandOverStartUpContent(read);
  content::RegisterGameScenes(engine);
  struct Built {
    int shownFront = 0;
    bool policeCar = false;
  };
  auto loadToTheMainPage = [&]() -> Built {
    engine.LoadScene(content::kLoadingScene);
    engine.Frame(0.0f);
    const double started = Time::TimeSinceStart();
    while (engine.activeSceneName() != content::kMainGameScene && Time::TimeSinceStart() < started + 30.0)
      engine.Frame(kFrame);
    engine.Frame(kFrame);
    EXPECT_NE(Camera::Main(), nullptr);
    if (Camera::Main() == nullptr) return {};
    GameObject* camera = Camera::Main()->gameObject();
    return {camera->GetComponent<TerrainController>()->maxShowTerrainFront,
            camera->GetComponent<PageMainGame>()->policeCar.Get() != nullptr};
  };
  const Built handedOver = loadToTheMainPage();
  EXPECT_EQ(handedOver.shownFront, 3);
  EXPECT_FALSE(handedOver.policeCar);
  EXPECT_EQ(content::TakeStartUpContent(), nullptr);
  const Built readAgain = loadToTheMainPage();
  EXPECT_EQ(readAgain.shownFront, 4);
  EXPECT_TRUE(readAgain.policeCar);
}

}  // namespace
