// A small scene for the power-up time panels: a canvas with the panels' container, the left and
// right panel templates (icon, number, bar, animator, 2-D body), and the runner's controller.
// Modules starts and ends each test at its program-start values.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "state/Modules.h"
#include "session/ModulesFeedback.h"
#include "state/ModulesEffects.h"
#include "ui/frontend/PanelShowUseItem.h"
#include "platform/AnimationSystem.h"
#include "platform/Animator.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Physics2D.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "world/runner/HeroController.h"

namespace paneltest {

using namespace platform;

constexpr float kStep = Clock::kFixedDeltaTime;  // a frame of exactly one physics step
constexpr float kPanelWidth = 200.0f;
constexpr float kPanelHeight = 60.0f;  // rows are 60 apart: stacked panels touch

// While alive the shared logger passes debug messages on, so a capture sees the runner's
// operations being reached.
class DebugLogging {
 public:
  DebugLogging() : previous_(Log().level()) { Log().set_level(spdlog::level::debug); }
  ~DebugLogging() { Log().set_level(previous_); }
  DebugLogging(const DebugLogging&) = delete;
  DebugLogging& operator=(const DebugLogging&) = delete;

 private:
  spdlog::level::level_enum previous_;
};

class PowerUpPanelFixture : public testing::Test {
 protected:
  PowerUpPanelFixture() {
    Modules::ResetAllForTests();
    engine.AddSystem<AnimationSystem>();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>();
    container = GameObject::Create("ContainMesItems", canvas);
    container->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {100, 100}, {0, -200});
    Modules::containMesItems = container;
    Modules::panelShowEatItemsLeft = MakeTemplate("PanelLeft");
    Modules::panelShowEatItemsRight = MakeTemplate("PanelRight");
    GameObject* runner = GameObject::Create("Runner");
    hero = runner->AddComponent<HeroController>();
    Modules::mainCharacter = runner;
    Modules::statusGame = StatusGame::play;
    icon = std::make_shared<Sprite>();
    icon->name = "IconMagnet";
  }
  ~PowerUpPanelFixture() override { Modules::ResetAllForTests(); }

  // A panel template as content builds it: children "Icon", "Number" and "RunTime", an animator
  // that opens on "TriOpen" and closes on "TriClose", and a body that only the push moves.
  static GameObject* MakeTemplate(const char* name) {
    GameObject* panel = GameObject::CreateTemplate(name);
    panel->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {kPanelWidth, kPanelHeight});
    auto* body = panel->AddComponent<Rigidbody2D>();
    body->gravityScale = 0.0f;
    body->fixedRotation = true;
    panel->AddComponent<BoxCollider2D>()->size = {kPanelWidth, kPanelHeight};
    auto* animator = panel->AddComponent<Animator>();
    animator->AddState("Idle", std::make_shared<AnimationClip>("Idle", 1.0f, WrapMode::loop));
    animator->AddState("Open", std::make_shared<AnimationClip>("Open", 0.2f));
    animator->AddState("Close", std::make_shared<AnimationClip>("Close", 0.3f));
    animator->AddTransition({Animator::kAnyState, "Open", "TriOpen"});
    animator->AddTransition({Animator::kAnyState, "Close", "TriClose"});
    GameObject::Create("Icon", panel)->AddComponent<Image>();
    GameObject::Create("Number", panel)->AddComponent<Text>();
    GameObject::Create("RunTime", panel)->AddComponent<Image>()->fillMethod = FillMethod::horizontal;
    return panel;
  }

  // Every panel shown now, in creation order.
  std::vector<PanelShowUseItem*> Panels() const {
    std::vector<PanelShowUseItem*> panels;
    for (const auto& child : container->children())
      if (!child->destroyPending())
        if (auto* panel = child->GetComponent<PanelShowUseItem>(); panel && !panel->removed()) panels.push_back(panel);
    return panels;
  }
  // Whether a panel is still shown: alive, switched on and in the container (a removed panel is
  // destroyed, or back in its column's pool, switched off).
  bool Shown(const Ref<GameObject>& panel) const {
    const GameObject* object = panel.Get();
    return object != nullptr && object->activeSelf() && object->transform().parent() == &container->transform();
  }
  PanelShowUseItem* PanelOfKind(TypeItems kind) const {
    for (PanelShowUseItem* panel : Panels())
      if (panel->codeItemNow == kind) return panel;
    return nullptr;
  }
  // Where a panel's pivot stands relative to the container's pivot.
  Vec2 LocalPlace(const PanelShowUseItem& panel) const {
    const Vec2 pivot = panel.gameObject()->GetComponent<RectTransform>()->WorldFrame().origin;
    return pivot - container->GetComponent<RectTransform>()->WorldFrame().origin;
  }
  static float Fill(const PanelShowUseItem& panel) {
    return panel.gameObject()->FindChild("RunTime")->GetComponent<Image>()->fillAmount();
  }
  static std::string StateOf(const PanelShowUseItem& panel) {
    return panel.gameObject()->GetComponent<Animator>()->currentStateName();
  }
  // A panel of `kind` whose duration is exactly `seconds`.
  PanelShowUseItem* ShowFor(TypeItems kind, float seconds) {
    SetDuration(kind, seconds);
    Modules::SetPanelShowItem(kind, icon);
    return PanelOfKind(kind);
  }
  // Makes GetTimeItemUse(kind) give (seconds, seconds) at upgrade level 0.
  static void SetDuration(TypeItems kind, float seconds) {
    const Vec2 range(seconds, seconds);
    switch (kind) {
      case TypeItems::sneaker: Modules::timeUsePower = range; break;
      case TypeItems::magnet: Modules::timeUseMagnet = range; break;
      case TypeItems::jetpack: Modules::timeUseRocket = range; break;
      case TypeItems::xpoint: Modules::timeUseXPoint = range; break;
      case TypeItems::hoverbike: Modules::timeUseCable = range; break;
      default: Modules::timeUseSkis = range; break;
    }
  }
  void Steps(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(kStep);
  }
  void Seconds(float seconds) { Steps(static_cast<int>(seconds / kStep + 0.5f)); }

  Engine engine;
  GameObject* container = nullptr;
  HeroController* hero = nullptr;
  std::shared_ptr<Sprite> icon;
};

}  // namespace paneltest
