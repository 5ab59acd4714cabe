// A small real track for the runner's tests: an engine with physics, animation and a settings
// store in a temporary folder, the game's layers, a flat ground on "VOD-Terrain" (top at y = -1),
// a runner carrying HeroController with a rigid body, a body collider child, a probe point and a
// clip player holding a short clip for every clip role, the main page with its camera (camera
// controller and track scheduler) and the pursuer, and Modules set for a run in play. Frames
// are 1/60 s. Helpers add barriers, pickups and ceilings.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/frontend/TutorialGuide.h"
#include "content/GameScenes.h"
#include "state/Modules.h"
#include "ui/online/PageAchievement.h"
#include "platform/Animation.h"
#include "platform/AnimationClip.h"
#include "platform/AnimationSystem.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Layers.h"
#include "platform/PhysicsComponents.h"
#include "platform/PhysicsWorld.h"
#include "platform/Random.h"
#include "platform/SettingsStore.h"
#include "platform/Text.h"
#include "world/rivals/EnemyController.h"
#include "world/runner/HeroController.h"
#include "support/TempFolder.h"
#include "world/track/BarrierController.h"
#include "world/track/BarrierInformation.h"
#include "world/track/CameraController.h"
#include "world/track/ItemInformation.h"
#include "world/track/TerrainController.h"

namespace runner_test {

using platform::GameObject;
using platform::Vec3;

class RunnerFixture : public testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;
  static constexpr float kGroundTop = -1.0f;
  // The character used by the tests: a body 1 wide and 2 high whose origin is at its feet, so
  // its collider child sits 1 above the origin with a y scale of 2.
  static constexpr float kBodyHeight = 2.0f;
  static constexpr float kClipLength = 0.6f;  // every clip's length, in seconds

  RunnerFixture() {
    Modules::ResetAllForTests();
    platform::Layers::ResetToDefaults();
    platform::Layers::Define(content::kLayerTerrain, "VOD-Terrain");
    platform::Layers::Define(content::kLayerBarrier, "VOD-Barrier");
    platform::Layers::Define(content::kLayerHero, "VOD-Hero");
    platform::Layers::Define(content::kLayerNight, "VOD-Night");
    platform::Random::Seed(11);
    store = &engine.AddSystem<platform::SettingsStore>(folder.Path());
    physics = &engine.AddSystem<platform::PhysicsWorld>();
    engine.AddSystem<platform::AnimationSystem>();
    BuildMainPage();
    BuildGuide();
    ground = MakeGround("Ground", 0.0f, 0.0f, Vec3(40.0f, 2.0f, 400.0f));
    BuildRunner();
    Step(0.1f);  // the runner stands on the ground before the run: that first contact is no landing
    SetForPlay();
  }
  ~RunnerFixture() override {
    Modules::ResetAllForTests();
    platform::Layers::ResetToDefaults();
  }

  // ---------------------------------------------------------------- time
  void Step(float seconds) {
    const int frames = static_cast<int>(seconds / kFrame + 0.5f);
    for (int i = 0; i < frames; ++i) engine.Frame(kFrame);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(kFrame);
  }
  // Runs frames until `done` holds or `seconds` have passed; returns whether it held.
  template <class F>
  bool StepUntil(float seconds, F&& done) {
    for (float t = 0.0f; t < seconds; t += kFrame) {
      engine.Frame(kFrame);
      if (done()) return true;
    }
    return false;
  }

  // ---------------------------------------------------------------- the runner
  Vec3 HeroPosition() const { return heroObject->transform().position(); }
  float HeroX() const { return HeroPosition().x; }
  float HeroY() const { return HeroPosition().y; }
  platform::Rigidbody& Body() const { return *heroObject->GetComponent<platform::Rigidbody>(); }
  // Starts the run as the main page does: the runner's restart in the centre lane.
  void Restart() { hero->ReStart(); }
  // Back on the ground of the centre lane in the normal body mode, restarted and settled.
  void Settle() {
    heroObject->transform().SetPosition(Vec3(0.0f, kGroundTop, 0.0f));
    hero->SetRigibodyNormal();
    Restart();
    Step(0.5f);
  }

  // ---------------------------------------------------------------- track content
  // A ground box on "VOD-Terrain" whose top is at y = -1, centred on (x, z).
  GameObject* MakeGround(const std::string& name, float x, float z, Vec3 size) {
    return MakeBox(name, Vec3(x, kGroundTop - size.y * 0.5f, z), size, content::kLayerTerrain);
  }
  // A unit box collider scaled by its transform, moved by its transform.
  GameObject* MakeBox(const std::string& name, Vec3 position, Vec3 scale, int layer = platform::Layers::kDefault,
                      GameObject* parent = nullptr) {
    GameObject* object = GameObject::Create(name, parent);
    object->SetLayer(layer);
    object->transform().SetPosition(position);
    object->transform().localScale = scale;
    object->AddComponent<platform::BoxCollider>();
    return object;
  }

  struct Barrier {
    GameObject* root = nullptr;  // carries the BarrierController
    GameObject* collider = nullptr;
    BarrierInformation* info = nullptr;
    BarrierController* controller = nullptr;
  };
  // A barrier with one collider on "VOD-Barrier" at `position` with `scale` as its size.
  Barrier AddBarrier(const std::string& name, Vec3 position, Vec3 scale, TypeBarrier typeBarrier = TypeBarrier::normal,
                     TypeFalling typeFalling = TypeFalling::front) {
    Barrier barrier;
    barrier.root = GameObject::Create(name);
    barrier.controller = barrier.root->AddComponent<BarrierController>();
    barrier.controller->lengthBarrier = scale.z;
    barrier.collider = MakeBox(name + "Collider", position, scale, content::kLayerBarrier, barrier.root);
    barrier.info = barrier.collider->AddComponent<BarrierInformation>();
    barrier.info->typeBarrier = typeBarrier;
    barrier.info->typeFalling = typeFalling;
    barrier.info->parentBarrier = barrier.root;
    return barrier;
  }
  // A pickup trigger of `kind`; its first child is the visible part.
  GameObject* AddPickup(const std::string& name, TypeItems kind, Vec3 position) {
    GameObject* object = GameObject::Create(name);
    object->transform().SetPosition(position);
    GameObject::Create("Visible", object);
    GameObject* model = GameObject::Create("Model", object);
    auto* item = object->AddComponent<ItemInformation>();
    item->typeItem = kind;
    item->meshShow = model;
    object->AddComponent<platform::BoxCollider>()->isTrigger = true;
    return object;
  }
  // A slab whose underside is at `underside`, across all three lanes above the runner.
  GameObject* AddCeiling(const std::string& name, float underside, int layer = content::kLayerBarrier) {
    return MakeBox(name, Vec3(0.0f, underside + 0.5f, 0.0f), Vec3(20.0f, 1.0f, 10.0f), layer);
  }

  // ---------------------------------------------------------------- clips
  // The clip player's state of that name (nullptr when absent).
  platform::AnimationState* Clip(std::string_view name) const { return clips->State(name); }
  // The name of the clip now playing ("" when none).
  std::string PlayingClip() const {
    for (const std::string& name : clipNames)
      if (clips->IsPlaying(name)) return name;
    return {};
  }
  // Whether `name` is one of the clips of a list role.
  static bool InList(const HeroClipList& list, const std::string& name) {
    for (const std::string& entry : list)
      if (entry == name) return true;
    return false;
  }

  // ---------------------------------------------------------------- scene
  testing_support::TempFolder folder;  // declared first: outlives the engine and its store
  platform::Engine engine;
  platform::SettingsStore* store = nullptr;
  platform::PhysicsWorld* physics = nullptr;
  GameObject* mainPage = nullptr;      // Modules::containMainGame
  GameObject* mainCamera = nullptr;    // its child "MainCamera"
  CameraController* camera = nullptr;
  TerrainController* terrain = nullptr;
  GameObject* pursuerObject = nullptr;
  EnemyController* pursuer = nullptr;
  GameObject* resultPage = nullptr;    // Modules::containAchievement
  GameObject* guide = nullptr;         // Modules::panelGameGuide
  platform::Text* guideText = nullptr;
  GameObject* guideArrow = nullptr;
  platform::Image* guideIcon = nullptr;
  GameObject* ground = nullptr;
  GameObject* heroObject = nullptr;    // Modules::mainCharacter
  HeroController* hero = nullptr;
  GameObject* bodyCollider = nullptr;  // hero->myCollider
  GameObject* probe = nullptr;         // hero->pointCheckRay
  GameObject* model = nullptr;
  platform::Animation* clips = nullptr;  // hero->aniHero
  std::vector<std::string> clipNames;

 private:
  void BuildMainPage() {
    mainPage = GameObject::Create("MainPage");
    Modules::containMainGame = mainPage;
    mainCamera = GameObject::Create("MainCamera", mainPage);
    mainCamera->transform().SetPosition(Vec3(0.0f, 8.0f, -12.0f));
    mainCamera->transform().SetEulerAngles(Vec3(20.0f, 0.0f, 0.0f));
    camera = mainCamera->AddComponent<CameraController>();
    terrain = mainCamera->AddComponent<TerrainController>();
    pursuerObject = GameObject::Create("Pursuer", mainPage);
    GameObject::Create("PursuerModel", pursuerObject);
    pursuer = pursuerObject->AddComponent<EnemyController>();
    // The results page the end of a run opens (nothing scored, no boxes).
    resultPage = GameObject::Create("PageAchievement");
    GameObject::Create("MainCamera", resultPage)->AddComponent<PageAchievement>();
    resultPage->SetActive(false);
    Modules::containAchievement = resultPage;
  }

  void BuildGuide() {
    guide = GameObject::Create("PanelGameGuide", mainPage);
    Modules::panelGameGuide = guide;
    guide->AddComponent<TutorialGuide>();
    guideText = GameObject::Create("TextGuide", guide)->AddComponent<platform::Text>();
    guideArrow = GameObject::Create("ArrowGuide", guide);
    guideIcon = GameObject::Create("IconItemBuy", guide)->AddComponent<platform::Image>();
    guideIcon->SetEnabled(false);
  }

  void BuildRunner() {
    // Built inactive so that the controller wakes with its references in place.
    heroObject = GameObject::Create("Hero", mainPage);
    heroObject->SetActive(false);
    heroObject->SetLayer(content::kLayerHero);
    heroObject->transform().SetPosition(Vec3(0.0f, kGroundTop, 0.0f));
    auto* body = heroObject->AddComponent<platform::Rigidbody>();
    body->freezeRotation = true;
    body->interpolate = true;
    bodyCollider = MakeBox("BodyCollider", Vec3(0.0f, kGroundTop + kBodyHeight * 0.5f, 0.0f),
                           Vec3(1.0f, kBodyHeight, 1.0f), content::kLayerHero, heroObject);
    probe = GameObject::Create("PointCheckRay", heroObject);
    probe->transform().localPosition = Vec3(0.0f, kBodyHeight * 0.5f, 0.0f);
    model = GameObject::Create("Model", heroObject);
    clips = model->AddComponent<platform::Animation>();
    clips->playAutomatically = false;
    hero = heroObject->AddComponent<HeroController>();
    hero->myCollider = bodyCollider;
    hero->pointCheckRay = probe;
    hero->aniHero = clips;
    // The tests' character moves briskly; the other tunables keep their defaults.
    hero->speedMoveLeftRight = 8.0f;
    hero->speedJumpNormal = 6.0f;
    hero->speedJumpPower = 6.0f;
    hero->speedJumpJumper = 6.0f;
    hero->speedJumpRocket = 6.0f;
    hero->speedJumpCable = 6.0f;
    hero->speedJumpBonus = 6.0f;
    AddClips();
    Modules::mainCharacter = heroObject;
    heroObject->SetActive(true);
  }

  void AddClip(HeroClip& field, const std::string& name) {
    field = name;
    clips->AddClip(std::make_shared<platform::AnimationClip>(name, kClipLength), name);
    clipNames.push_back(name);
  }
  void AddClips(HeroClipList& field, const std::string& name) {
    field.clear();
    for (const char* suffix : {"A", "B"}) {
      HeroClip entry;
      AddClip(entry, name + suffix);
      field.push_back(entry);
    }
  }

  // A clip per clip field, named after its field (lists hold two: "...A" and "...B").
  void AddClips() {
    HeroController& h = *hero;
    AddClip(h.aniIdleMenu, "IdleMenu");
    AddClip(h.aniActionMenu, "ActionMenu");
    AddClip(h.aniOhNoMenu, "OhNoMenu");
    AddClip(h.aniRunNormal, "RunNormal");
    AddClip(h.aniRunMagnet, "RunMagnet");
    AddClip(h.aniRunSkis, "RunSkis");
    AddClip(h.aniRunSkisMagnet, "RunSkisMagnet");
    AddClip(h.aniRunRocket, "RunRocket");
    AddClip(h.aniRunRocketMagnet, "RunRocketMagnet");
    AddClip(h.aniRunCable, "RunCable");
    AddClip(h.aniRunCableMagnet, "RunCableMagnet");
    AddClip(h.aniRunJumper, "RunJumper");
    AddClip(h.aniRunBonus, "RunBonus");
    AddClips(h.aniJumpNormal, "JumpNormal");
    AddClips(h.aniJumpPower, "JumpPower");
    AddClips(h.aniJumpMagnet, "JumpMagnet");
    AddClips(h.aniJumpMagnetPower, "JumpMagnetPower");
    AddClips(h.aniJumpSkis, "JumpSkis");
    AddClips(h.aniJumpSkisPower, "JumpSkisPower");
    AddClips(h.aniJumpSkisMagnet, "JumpSkisMagnet");
    AddClips(h.aniJumpSkisMagnetPower, "JumpSkisMagnetPower");
    AddClip(h.aniFallNormal, "FallNormal");
    AddClip(h.aniFallMagnet, "FallMagnet");
    AddClip(h.aniFallSkis, "FallSkis");
    AddClip(h.aniFallSkisMagnet, "FallSkisMagnet");
    AddClip(h.aniFallRocket, "FallRocket");
    AddClip(h.aniFallCable, "FallCable");
    AddClip(h.aniFallJumper, "FallJumper");
    AddClip(h.aniLeftNormal, "LeftNormal");
    AddClip(h.aniLeftMagnet, "LeftMagnet");
    AddClip(h.aniLeftSkis, "LeftSkis");
    AddClip(h.aniLeftSkisMagnet, "LeftSkisMagnet");
    AddClip(h.aniLeftRocket, "LeftRocket");
    AddClip(h.aniLeftRocketMagnet, "LeftRocketMagnet");
    AddClips(h.aniLeftCable, "LeftCable");
    AddClips(h.aniLeftCableMagnet, "LeftCableMagnet");
    AddClip(h.aniRightNormal, "RightNormal");
    AddClip(h.aniRightMagnet, "RightMagnet");
    AddClip(h.aniRightSkis, "RightSkis");
    AddClip(h.aniRightSkisMagnet, "RightSkisMagnet");
    AddClip(h.aniRightRocket, "RightRocket");
    AddClip(h.aniRightRocketMagnet, "RightRocketMagnet");
    AddClips(h.aniRightCable, "RightCable");
    AddClips(h.aniRightCableMagnet, "RightCableMagnet");
    AddClips(h.aniDownNormal, "DownNormal");
    AddClips(h.aniDownMagnet, "DownMagnet");
    AddClips(h.aniDownSkis, "DownSkis");
    AddClips(h.aniDownSkisMagnet, "DownSkisMagnet");
    AddClip(h.aniCallSkis, "CallSkis");
    AddClip(h.aniMoveUp, "MoveUp");
    AddClip(h.aniMoveDown, "MoveDown");
    AddClip(h.aniDriver, "Driver");
    AddClip(h.aniSideLeft, "SideLeft");
    AddClip(h.aniSideRight, "SideRight");
    AddClip(h.aniLeftSkisWall, "LeftSkisWall");
    AddClip(h.aniRightSkisWall, "RightSkisWall");
    AddClip(h.aniLeftSkisWallMagnet, "LeftSkisWallMagnet");
    AddClip(h.aniRightSkisWallMagnet, "RightSkisWallMagnet");
    AddClip(h.aniDieFront, "DieFront");
    AddClip(h.aniDieBack, "DieBack");
    AddClip(h.aniDieBackScene, "DieBackScene");
    AddClip(h.aniDieCatch, "DieCatch");
  }

  static void SetForPlay() {
    Modules::gameGuide = "NO";
    Modules::statusGame = StatusGame::play;
    Modules::distanceEnemy = 2;
  }
};

}  // namespace runner_test
