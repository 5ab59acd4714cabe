// The runner's small real track with what the balloon flight and the bonus road need besides:
// the power-up time panels (container and templates), the height fog on the main camera, the
// speed streaks, the reward panel, and the bonus-road effect whose animator reaches
// "BGEffectBonusRoadShow" 0.3 s after "TriOpen".
#pragma once

#include <memory>

#include "state/Modules.h"
#include "world/cosmetic/ChangeHeightFog.h"
#include "ui/frontend/PanelShowUseItem.h"
#include "platform/Animator.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/ParticleSystem.h"
#include "platform/Physics2D.h"
#include "platform/RectTransform.h"
#include "progression/RunPanelsScene.h"
#include "runner/RunnerFixture.h"

namespace runner_test {

// Extends the runner's track with the objects that the static Modules fields must point to before
// panels or the bonus effect can be used. The constructor builds them in one pass and keeps
// pointers to the ones that tests look at. Panels are looked up among the container's children by
// item kind, while the effect is followed through its animator's state name. Both animators are
// small state graphs driven by triggers and clip lengths.
class BalloonBonusScene : public RunnerFixture {
 protected:
  BalloonBonusScene() {
    BuildPanels();
    fog = mainCamera->AddComponent<ChangeHeightFog>();
    // The fog starts switched off, so a test that finds it enabled knows that the code it ran did
    // that.
    fog->SetEnabled(false);
    GameObject* streaks = GameObject::Create("SpeedFly");
    streaks->AddComponent<platform::ParticleSystem>()->playOnAwake = false;
    Modules::parSpeedFly = streaks;
    runPanels = runpanels::BuildRunPanels();
    BuildBonusEffect();
  }

  // ---------------------------------------------------------------- looks
  std::string EffectState() const { return effect->currentStateName(); }
  // Not the opposite of ChildrenHidden: with some children on and some off both return false, and
  // with no children both return true.
  bool ChildrenShown() const {
    for (const auto& child : heroObject->children())
      if (!child->activeSelf()) return false;
    return true;
  }
  bool ChildrenHidden() const {
    for (const auto& child : heroObject->children())
      if (child->activeSelf()) return false;
    return true;
  }
  // Returns the first live panel of that kind, or null. A panel already marked for destruction is
  // still among the children, so without the destroyPending test a closed panel would be taken for
  // an open one.
  PanelShowUseItem* PanelOfKind(TypeItems kind) const {
    for (const auto& child : panelContainer->children())
      if (auto* panel = child->GetComponent<PanelShowUseItem>(); panel && !child->destroyPending() && panel->codeItemNow == kind)
        return panel;
    return nullptr;
  }

  GameObject* panelContainer = nullptr;
  ChangeHeightFog* fog = nullptr;
  platform::Animator* effect = nullptr;
  runpanels::RunPanels runPanels;

 private:
  void BuildPanels() {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<platform::Canvas>();
    canvas->AddComponent<platform::RectTransform>();
    panelContainer = GameObject::Create("ContainMesItems", canvas);
    panelContainer->AddComponent<platform::RectTransform>()->Place({0.5f, 0.5f}, {100, 100}, {0, -200});
    Modules::containMesItems = panelContainer;
    Modules::panelShowEatItemsLeft = MakePanelTemplate("PanelLeft");
    Modules::panelShowEatItemsRight = MakePanelTemplate("PanelRight");
    // Six separate sprites make the indexes 0 to 5 valid and let icons be told apart by pointer.
    for (int i = 0; i < 6; ++i) Modules::listIconItem.push_back(std::make_shared<platform::Sprite>());
  }
  // The template carries no PanelShowUseItem, so PanelOfKind can match a panel only once that
  // component has been added to it.
  static GameObject* MakePanelTemplate(const char* name) {
    GameObject* panel = GameObject::CreateTemplate(name);
    panel->AddComponent<platform::RectTransform>()->Place({0.5f, 0.5f}, {200.0f, 60.0f});
    auto* body = panel->AddComponent<platform::Rigidbody2D>();
    // Without gravity and rotation the panel neither falls nor tips over when its box touches
    // another panel's.
    body->gravityScale = 0.0f;
    body->fixedRotation = true;
    panel->AddComponent<platform::BoxCollider2D>()->size = {200.0f, 60.0f};
    auto* animator = panel->AddComponent<platform::Animator>();
    animator->AddState("Open", std::make_shared<platform::AnimationClip>("Open", 0.2f));
    animator->AddState("Close", std::make_shared<platform::AnimationClip>("Close", 0.3f));
    // Leaving from any state lets a panel close even while its 0.2 s opening clip still runs.
    animator->AddTransition({platform::Animator::kAnyState, "Close", "TriClose"});
    GameObject::Create("Icon", panel)->AddComponent<platform::Image>();
    GameObject::Create("Number", panel)->AddComponent<platform::Text>();
    GameObject::Create("RunTime", panel)->AddComponent<platform::Image>();
    return panel;
  }
  void BuildBonusEffect() {
    GameObject* object = GameObject::Create("BGEffectBonus");
    effect = object->AddComponent<platform::Animator>();
    effect->AddState("Hidden", std::make_shared<platform::AnimationClip>("Hidden", 1.0f, platform::WrapMode::loop));
    effect->AddState("Open", std::make_shared<platform::AnimationClip>("Open", 0.3f));
    // The state and its clip have different names; EffectState reports the state's, so tests
    // compare with the long one.
    effect->AddState("BGEffectBonusRoadShow",
                     std::make_shared<platform::AnimationClip>("Show", 1.0f, platform::WrapMode::loop));
    effect->AddState("Close", std::make_shared<platform::AnimationClip>("Close", 0.3f));
    effect->SetDefaultState("Hidden");
    effect->AddTransition({platform::Animator::kAnyState, "Open", "TriOpen"});
    // No trigger is named here: the exit time alone moves Open on once its 0.3 s clip has ended.
    // Close returns to Hidden in the same way.
    platform::AnimatorTransition shown{"Open", "BGEffectBonusRoadShow", ""};
    shown.hasExitTime = true;
    effect->AddTransition(shown);
    effect->AddTransition({platform::Animator::kAnyState, "Close", "TriClose"});
    platform::AnimatorTransition hidden{"Close", "Hidden", ""};
    hidden.hasExitTime = true;
    effect->AddTransition(hidden);
    // The effect's object starts inactive, so it has to be activated before the effect can be
    // seen.
    object->SetActive(false);
    Modules::panelBGEffectBonus = object;
  }
};

}  // namespace runner_test
