// The in-run bonus-road banner as the main page lays it out: a glow, then the two text lines
// with their gradients, and an animator with the banner's run state. Published to Modules.
#pragma once

#include <memory>

#include "state/Modules.h"
#include "world/cosmetic/Gradient.h"
#include "platform/AnimationClip.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Text.h"

struct BonusRoadBanner {
  platform::GameObject* banner = nullptr;
  platform::Text* top = nullptr;
  platform::Text* bottom = nullptr;
  Gradient* topGradient = nullptr;
  Gradient* bottomGradient = nullptr;
  platform::Animator* animator = nullptr;

  static BonusRoadBanner Build() {
    using platform::GameObject;
    BonusRoadBanner b;
    b.banner = GameObject::Create("TextEffectBonus");
    GameObject::Create("Glow", b.banner);
    GameObject* lines = GameObject::Create("Lines", b.banner);
    b.top = GameObject::Create("Top", lines)->AddComponent<platform::Text>();
    b.bottom = GameObject::Create("Bottom", lines)->AddComponent<platform::Text>();
    b.topGradient = b.top->gameObject()->AddComponent<Gradient>();
    b.bottomGradient = b.bottom->gameObject()->AddComponent<Gradient>();
    b.top->fontSlot = b.bottom->fontSlot = 3;
    b.animator = b.banner->AddComponent<platform::Animator>();
    b.animator->AddState("Idle", std::make_shared<platform::AnimationClip>("Idle", 1.0f, platform::WrapMode::loop));
    b.animator->AddState("TextEffectBonusRoadRun", std::make_shared<platform::AnimationClip>("Run", 2.0f));
    b.banner->SetActive(false);
    Modules::panelTextEffectBonus = b.banner;
    return b;
  }
};
