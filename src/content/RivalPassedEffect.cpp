#include "content/RivalPassedEffect.h"

#include <memory>

#include "content/SceneWidgets.h"
#include "platform/AnimationClip.h"
#include "platform/Animator.h"
#include "platform/RectTransform.h"
#include "state/EffectPool.h"
#include "world/track/TerrainController.h"

namespace content {

using platform::AnimationClip;
using platform::CurveProperty;
using platform::GameObject;
using platform::Interpolation;
using platform::Keyframe;
using platform::Vec2;
using platform::Vec3;
using namespace widgets;

namespace {

constexpr float kLifetime = 1.0f;  // the scheduler destroys the effect after a second

// Pops in, holds, and shrinks away as its second ends (UI layout owns the position).
void AddPopAnimation(GameObject& effect) {
  auto clip = std::make_shared<AnimationClip>("Pop", kLifetime, platform::WrapMode::clampForever);
  clip->AddCurve("", CurveProperty::localScale,
                 {Keyframe(0.0f, Vec3(0.3f, 0.3f, 1.0f)), Keyframe(0.15f, Vec3(1.15f, 1.15f, 1.0f)),
                  Keyframe(0.3f, Vec3(1.0f)), Keyframe(0.8f, Vec3(1.0f)), Keyframe(kLifetime, Vec3(0.0f, 0.0f, 1.0f))},
                 Interpolation::smooth);
  effect.AddComponent<platform::Animator>()->AddState("Pop", clip, 1.0f, true);
}

}  // namespace

void BuildRivalPassedEffect(GameObject& play, TerrainController& terrain) {
  // Under the next-target display at the top left.
  GameObject* container = Rect(&play, kRivalPassedContainerName, Vec2(0.0f, 1.0f), Vec2(260.0f, 90.0f),
                               Vec2(172.0f, -126.0f));

  GameObject* effect = GameObject::CreateTemplate(kRivalPassedEffectName);
  effect->AddComponent<platform::RectTransform>()->Place(Vec2(0.5f), Vec2(260.0f, 84.0f));
  AddImage(*effect, palette::kPanel, "PanelRound");
  // "Avatar" and "TextHighScore" are the children the scheduler fills in each copy.
  AddImage(*Rect(effect, "AvatarFrame", Vec2(0.0f, 0.5f), Vec2(68.0f), Vec2(44.0f, 0.0f)), palette::kSun, "Circle");
  AddImage(*Rect(effect, "Avatar", Vec2(0.0f, 0.5f), Vec2(58.0f), Vec2(44.0f, 0.0f)), palette::kPaper, "IconAvatarNull");
  AddImage(*Rect(effect, "AvatarRing", Vec2(0.0f, 0.5f), Vec2(68.0f), Vec2(44.0f, 0.0f)), palette::kPaper, "Ring");
  Label(effect, "TextHighScore", Vec2(0.0f, 0.5f), Vec2(170.0f, 60.0f), Vec2(168.0f, 0.0f), 26, palette::kSun);
  AddPopAnimation(*effect);

  terrain.effectAvatar = effect;
  terrain.containEffectAvatar = container;
  // Shown at most every 0.2 s for 1 s: five at a time, and one more on its way out.
  effects::FillPool(*effect, 6, container);
}

}  // namespace content
