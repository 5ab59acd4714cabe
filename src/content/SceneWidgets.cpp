#include "content/SceneWidgets.h"

#include <memory>

#include "frontend/RunDialogs.h"
#include "platform/AnimationClip.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/RectTransform.h"

namespace content::widgets {

using namespace platform;

GameObject* Rect(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 position) {
  GameObject* object = GameObject::Create(name, parent);
  object->AddComponent<RectTransform>()->Place(anchor, size, position);
  return object;
}

GameObject* Fill(GameObject* parent, const std::string& name) {
  GameObject* object = GameObject::Create(name, parent);
  object->AddComponent<RectTransform>()->Stretch();
  return object;
}

Image* AddImage(GameObject& object, Vec4 colour, const std::string& sprite) {
  auto* image = object.AddComponent<Image>();
  image->SetColor(colour);
  image->raycastTarget = false;  // decoration lets presses through; controls opt in
  if (!sprite.empty()) {
    auto named = std::make_shared<Sprite>();
    named->name = sprite;
    named->texture = sprite;
    image->sprite = std::move(named);
  }
  return image;
}

Text* AddLabel(GameObject& object, int fontSize, Vec4 colour, UiAnchor alignment) {
  auto* text = object.AddComponent<Text>();
  text->fontSize = fontSize;
  text->SetColor(colour);
  text->alignment = alignment;
  text->bestFit = true;
  text->maxSize = fontSize;
  text->minSize = std::max(8, fontSize / 2);
  return text;
}

Text* Label(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 position, int fontSize,
            Vec4 colour) {
  return AddLabel(*Rect(parent, name, anchor, size, position), fontSize, colour);
}

Button* ButtonTo(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 position,
                 GameObject* target, const std::string& method, Vec4 colour) {
  GameObject* object = Rect(parent, name, anchor, size, position);
  AddImage(*object, colour, "RoundedButton")->raycastTarget = true;
  auto* button = object->AddComponent<Button>();
  if (target != nullptr) button->AddOnClick(target, method);
  return button;
}

Animator* AddDialogAnimator(GameObject& dialog) {
  dialog.AddComponent<DeactiveMessageBox>();
  auto* animator = dialog.AddComponent<Animator>();
  auto idle = std::make_shared<AnimationClip>("DialogIdle", 1.0f, WrapMode::loop);
  auto open = std::make_shared<AnimationClip>("DialogOpen", 0.25f, WrapMode::clampForever);
  open->AddCurve("", CurveProperty::localScale, {Keyframe(0.0f, Vec4(0.6f, 0.6f, 1.0f, 0.0f)),
                                                 Keyframe(0.18f, Vec4(1.05f, 1.05f, 1.0f, 0.0f)),
                                                 Keyframe(0.25f, Vec4(1.0f, 1.0f, 1.0f, 0.0f))},
                 Interpolation::smooth);
  open->AddEvent(0.0f, "PlayAudioShow");
  auto close = std::make_shared<AnimationClip>("DialogClose", 0.2f);
  close->AddCurve("", CurveProperty::localScale, {Keyframe(0.0f, Vec4(1.0f, 1.0f, 1.0f, 0.0f)),
                                                  Keyframe(0.2f, Vec4(0.6f, 0.6f, 1.0f, 0.0f))});
  close->AddEvent(0.2f, "DeactiveBox");
  // Dialogs open while the game is paused: they animate on unscaled time.
  animator->AddState("Idle", idle, 1.0f, true);
  animator->AddState("Open", open, 1.0f, true);
  animator->AddState("Close", close, 1.0f, true);
  animator->AddTransition({Animator::kAnyState, "Open", "TriOpen"});
  animator->AddTransition({Animator::kAnyState, "Close", "TriClose"});
  return animator;
}

GameObject* Dialog(GameObject* parent, const std::string& name, Vec2 size) {
  GameObject* dialog = Fill(parent, name);
  AddImage(*dialog, palette::kShade)->raycastTarget = true;  // an open dialog takes every press
  AddImage(*Rect(dialog, "Panel", Vec2(0.5f), size), palette::kPanel, "RoundedPanel");
  AddDialogAnimator(*dialog);
  dialog->SetActive(false);
  return dialog;
}

}  // namespace content::widgets
