// A runner ready for power-ups: the power-up panel scene (container, panel templates, the
// runner's controller), a settings store in a fresh folder, the character model with a clip for
// every role (the clip's name is the role's), a board bone and model templates that fit it, the
// body collider child, the main page with its camera (camera controller, height fog) and the
// pursuer, the speed streaks, the heads-up labels, and the bonus-road effect whose animator
// reaches "BGEffectBonusRoadShow" 0.3 s after "TriOpen".
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "state/ItemAddHero.h"
#include "state/Modules.h"
#include "world/cosmetic/ChangeHeightFog.h"
#include "frontend/PowerUpPanelFixture.h"
#include "platform/Animation.h"
#include "platform/Animator.h"
#include "platform/ParticleSystem.h"
#include "platform/PhysicsComponents.h"
#include "platform/SettingsStore.h"
#include "platform/Text.h"
#include "state/SaveLoadData.h"
#include "world/rivals/EnemyController.h"
#include "world/runner/HeroController.h"
#include "support/TempFolder.h"
#include "world/track/CameraController.h"

namespace poweruptest {

using namespace platform;

// Holds the settings folder; a base of the fixture so that it outlives the engine.
struct SettingsFolder {
  testing_support::TempFolder folder;
};

class PowerUpsFixture : protected SettingsFolder, public paneltest::PowerUpPanelFixture {
 protected:
  // These two are expected results for the tests to compare with. Changing them does not change
  // how fast the controller plays a clip.
  static constexpr float kRunClipSpeed = 1.75f;  // 3 x 1, capped by maxSpeedAni
  static constexpr float kOneShotSpeed = 3.0f;   // 3 x 1, no cap

  PowerUpsFixture() {
    engine.AddSystem<SettingsStore>(folder.Path());
    Modules::gameGuide = "NO";
    // The runner is the object that already carries the base fixture's controller, so the parts
    // below are added to that object and no second runner is made.
    runner = hero->gameObject();
    runner->AddComponent<Rigidbody>()->freezeRotation = true;
    body = GameObject::Create("Collider", runner);
    body->transform().localScale = Vec3(1.0f, 2.0f, 1.0f);
    body->AddComponent<BoxCollider>();
    hero->myCollider = body;
    GameObject* model = GameObject::Create("Model", runner);
    // The name has to match the bone in MakeModel's attachment rule, or the templates would not
    // fit this body.
    bone = GameObject::Create("BoneSkis", model);
    clips = model->AddComponent<Animation>();
    hero->aniHero = clips;
    // Has to come after `clips` is set, since every clip is registered there as well as named in
    // the controller.
    NameEveryClip();
    Modules::itemShoeLeft = MakeModel("ShoeLeftTemplate");
    Modules::itemShoeRight = MakeModel("ShoeRightTemplate");
    Modules::itemMagnet = MakeModel("MagnetTemplate");
    Modules::itemRocket = MakeModel("RocketTemplate");
    Modules::itemCable = MakeModel("CableTemplate");
    // The board's template is held by the controller, unlike the shoes, magnet, rocket and cable,
    // which are held in Modules.
    hero->mySkis = MakeModel("SkisTemplate");
    for (int i = 0; i < 6; ++i) Modules::listIconItem.push_back(std::make_shared<Sprite>());
    MakeMainPage();
    streaks = GameObject::Create("SpeedFly");
    auto* particles = streaks->AddComponent<ParticleSystem>();
    // Turning off the automatic start and stopping the particles leaves the streaks still, so
    // StreaksPlaying turns true only when something starts them later.
    particles->playOnAwake = false;
    particles->Stop(true);
    Modules::parSpeedFly = streaks;
    Modules::textCoinPlay = GameObject::Create("TextCoin")->AddComponent<Text>();
    Modules::textXPointPlay = GameObject::Create("TextXPoint")->AddComponent<Text>();
    Modules::containEffectAddPoint = GameObject::Create("EffectParent");
    Modules::panelEffectAddPoint = MakeAddPointTemplate();
    MakeBonusEffect();
  }

  // ---------------------------------------------------------------- scene parts
  // A model template that fits the board bone of the body "N01".
  static GameObject* MakeModel(const char* name) {
    GameObject* model = GameObject::CreateTemplate(name);
    // The rule ties the body code "N01" to the bone "BoneSkis". The template's own name plays no
    // part: a copy of "MagnetTemplate" is found on the runner as "Magnet".
    model->AddComponent<ItemAddHero>()->setupItem.emplace_back("N01", "BoneSkis", Vec3(0.0f), Vec3(0.0f), Vec3(1.0f));
    return model;
  }
  static GameObject* MakeAddPointTemplate() {
    GameObject* effect = GameObject::CreateTemplate("AddPoint");
    // Tests find this child by its name to read the text of the effect, such as "+1", so the name
    // must stay.
    GameObject::Create("TextXPoint", effect)->AddComponent<Text>();
    return effect;
  }
  void MakeMainPage() {
    GameObject* page = GameObject::Create("MainGame");
    Modules::containMainGame = page;
    camera = GameObject::Create("MainCamera", page);
    camera->transform().SetEulerAngles(Vec3(30.0f, 0.0f, 0.0f));
    follow = camera->AddComponent<CameraController>();
    // The working values and their origin values start out equal, so a test can see a ride change
    // the first and compare them with the second afterwards.
    follow->timeFollow = follow->originTimeFollow = 0.25f;
    follow->deltaPoint = follow->originDeltaPoint = Vec3(0.0f, 4.0f, -8.0f);
    fog = camera->AddComponent<ChangeHeightFog>();
    // The fog starts switched off, so finding it enabled later means that the code under test did
    // it.
    fog->SetEnabled(false);
    GameObject* pursuerObject = GameObject::Create("Pursuer", page);
    pursuer = pursuerObject->AddComponent<EnemyController>();
    pursuerMesh = GameObject::Create("PursuerMesh", pursuerObject);
  }
  void MakeBonusEffect() {
    // The states form a loop: Hidden, then Open on "TriOpen", then the show state, then Close on
    // "TriClose", then Hidden again. The two triggers work from any state, so a close is also
    // taken while the effect is still opening.
    GameObject* effect = GameObject::Create("BGEffectBonus");
    auto* animator = effect->AddComponent<Animator>();
    animator->AddState("Hidden", std::make_shared<AnimationClip>("Hidden", 1.0f, WrapMode::loop));
    animator->AddState("Open", std::make_shared<AnimationClip>("Open", 0.3f));
    // The state and its clip have different names. EffectState returns the state's, so tests
    // compare with "BGEffectBonusRoadShow" and not with "Show".
    animator->AddState("BGEffectBonusRoadShow", std::make_shared<AnimationClip>("Show", 1.0f, WrapMode::loop));
    animator->AddState("Close", std::make_shared<AnimationClip>("Close", 0.3f));
    animator->SetDefaultState("Hidden");
    animator->AddTransition({Animator::kAnyState, "Open", "TriOpen"});
    // The empty trigger name together with the exit time lets the state move on by itself when its
    // clip is over, here after the 0.3 s of Open.
    AnimatorTransition shown{"Open", "BGEffectBonusRoadShow", ""};
    shown.hasExitTime = true;
    animator->AddTransition(shown);
    animator->AddTransition({Animator::kAnyState, "Close", "TriClose"});
    AnimatorTransition hidden{"Close", "Hidden", ""};
    hidden.hasExitTime = true;
    animator->AddTransition(hidden);
    // Switched off only after the whole animator is wired. Whatever shows the effect has to
    // activate the object first.
    effect->SetActive(false);
    Modules::panelBGEffectBonus = effect;
    effectAnimator = animator;
  }

  // Every clip field gets a clip named after its role: run sets and the driver loop for a second,
  // the other clips last 0.4 s.
  void NameEveryClip() {
    // Holds pointers to the controller's own fields, so AddClip writes the names straight into the
    // controller.
    const struct {
      HeroClip* field;
      const char* name;
    } loops[] = {
        {&hero->aniRunNormal, "RunNormal"},         {&hero->aniRunMagnet, "RunMagnet"},
        {&hero->aniRunSkis, "RunSkis"},             {&hero->aniRunSkisMagnet, "RunSkisMagnet"},
        {&hero->aniRunRocket, "RunRocket"},         {&hero->aniRunRocketMagnet, "RunRocketMagnet"},
        {&hero->aniRunCable, "RunCable"},           {&hero->aniRunCableMagnet, "RunCableMagnet"},
        {&hero->aniDriver, "Driver"},               {&hero->aniIdleMenu, "IdleMenu"},
    };
    for (const auto& clip : loops) AddClip(*clip.field, clip.name, 1.0f);
    const struct {
      HeroClip* field;
      const char* name;
    } once[] = {
        {&hero->aniRunJumper, "RunJumper"},   {&hero->aniRunBonus, "RunBonus"},
        {&hero->aniFallNormal, "FallNormal"}, {&hero->aniFallMagnet, "FallMagnet"},
        {&hero->aniFallSkis, "FallSkis"},     {&hero->aniFallSkisMagnet, "FallSkisMagnet"},
        {&hero->aniFallRocket, "FallRocket"}, {&hero->aniFallCable, "FallCable"},
        {&hero->aniFallJumper, "FallJumper"}, {&hero->aniCallSkis, "CallSkis"},
        {&hero->aniMoveUp, "MoveUp"},         {&hero->aniMoveDown, "MoveDown"},
        {&hero->aniDieBack, "DieBack"},
    };
    for (const auto& clip : once) AddClip(*clip.field, clip.name, 0.4f);
  }
  void AddClip(HeroClip& field, const char* name, float length) {
    // The field and the clip player get the same name. This is what lets a test compare
    // PlayingClip with a role's name.
    field = name;
    clips->AddClip(std::make_shared<AnimationClip>(name, length), name);
  }

  // ---------------------------------------------------------------- looks
  // The clip playing now ("" when none).
  std::string PlayingClip() const {
    for (const char* name : {"RunNormal", "RunMagnet", "RunSkis", "RunSkisMagnet", "RunRocket", "RunRocketMagnet",
                             "RunCable", "RunCableMagnet", "Driver", "IdleMenu", "RunJumper", "RunBonus", "FallNormal",
                             "FallMagnet", "FallSkis", "FallSkisMagnet", "FallRocket", "FallCable", "FallJumper",
                             "CallSkis", "MoveUp", "MoveDown", "DieBack"})
      if (clips->IsPlaying(name)) return name;
    return "";
  }
  float PlayingSpeed() const {
    const std::string name = PlayingClip();
    return name.empty() ? 0.0f : clips->State(name)->speed;
  }
  // How many models of that name the runner shows (on the bone or elsewhere); a model taken off
  // is kept switched off and does not count.
  int ModelCount(const std::string& name) const { return CountNamed(*runner, name); }
  static int CountNamed(const GameObject& object, const std::string& name) {
    int count = 0;
    for (const auto& child : object.children()) {
      if (child->destroyPending() || !child->activeSelf()) continue;
      count += (child->name() == name) + CountNamed(*child, name);
    }
    return count;
  }
  bool StreaksPlaying() const { return streaks->GetComponent<ParticleSystem>()->isPlaying(); }
  static std::string Stored(const char* key) { return SaveLoadData::LoadData(key, true); }
  std::string EffectState() const { return effectAnimator->currentStateName(); }
  int PanelCount(TypeItems kind) const {
    int count = 0;
    for (PanelShowUseItem* panel : Panels()) count += panel->codeItemNow == kind;
    return count;
  }
  void ClearPanels() {
    while (!container->children().empty()) GameObject::DestroyImmediate(container->children().front().get());
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(paneltest::kStep);
  }

  // These are plain pointers for looking things up. The fixture deletes none of them, and one
  // whose object the code under test destroys must not be used afterwards.
  GameObject* runner = nullptr;
  GameObject* body = nullptr;
  GameObject* bone = nullptr;
  Animation* clips = nullptr;
  GameObject* camera = nullptr;
  CameraController* follow = nullptr;
  ChangeHeightFog* fog = nullptr;
  EnemyController* pursuer = nullptr;
  GameObject* pursuerMesh = nullptr;
  GameObject* streaks = nullptr;
  Animator* effectAnimator = nullptr;
};

}  // namespace poweruptest
