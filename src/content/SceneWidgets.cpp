// The widget builders and the small look components (pressed scale, sliced fill bar).
#include "content/SceneWidgets.h"

#include <algorithm>
#include <memory>

#include "content/SpriteAtlas.h"
#include "ui/frontend/RunDialogs.h"
#include "platform/AnimationClip.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/RectTransform.h"

namespace content::widgets {

using namespace platform;

// Assembles UI elements from small pieces: Rect and Fill create a placed object, AddImage and
// AddLabel give it a look, and the button, bar and dialog builders nest those calls. Two
// components go on working at run time: SlicedFill copies the fill of an undrawn image to its
// child, and PressScale follows its button's state. Several parts find each other by string only,
// such as the child "Fill", the dialog triggers and the clip events, so a renamed string has to
// change on both sides.
void SlicedFill::Follow() {
  auto* image = gameObject()->GetComponent<Image>();
  GameObject* fill = gameObject()->FindChild("Fill");
  auto* own = gameObject()->GetComponent<RectTransform>();
  if (image == nullptr || fill == nullptr || own == nullptr) return;
  auto* bar = fill->GetComponent<RectTransform>();
  auto* face = fill->GetComponent<Image>();
  if (bar == nullptr || face == nullptr) return;
  image->SetEnabled(false);
  const Vec2 size = own->rect().size();
  const float amount = image->fillMethod == FillMethod::none ? 1.0f : image->fillAmount();
  // The width never drops below the height, so the rounded ends keep their room. A 206 x 12 bar is
  // 103 wide at 0.5; at 0.02 the product is 4.12 and the bar stays 12 wide.
  bar->sizeDelta = Vec2(std::max(size.y, size.x * amount), size.y);
  // The minimum width would leave a stub at zero fill, so an empty bar is made transparent
  // instead.
  face->SetColor(amount > 0.0f ? image->color() : Vec4(0.0f));
}

void PressScale::Update() {
  auto* button = gameObject()->GetComponent<Button>();
  // A button disabled in mid-press counts as released, so it springs back on the next Update.
  const bool pressed = button != nullptr && button->isPressed() && button->IsInteractable();
  // The scale is written only when the state changes. Release sets it to 1, not to an earlier
  // value, so a button's resting scale has to be 1.
  if (pressed == shrunk_) return;
  shrunk_ = pressed;
  transform().localScale = pressed ? Vec3(pressedScale, pressedScale, 1.0f) : Vec3(1.0f);
}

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

namespace {

// Soft shapes (glows, rays, vignettes, cracks, the logo) are no rectangles: without their sprite
// they are left out rather than drawn as flat blocks over the screen.
bool IsSoftShape(const std::string& sprite) {
  // Names must match exactly. A new soft sprite has to be listed here, or it is drawn as a flat
  // block while the atlas lacks it.
  for (const char* soft : {"Glow", "Burst", "Vignette", "CrackedGlass", "Sparkle", "Logo"})
    if (sprite == soft) return true;
  return false;
}

Vec4 Invisible(Vec4 colour) { return Vec4(colour.r, colour.g, colour.b, 0.0f); }

}  // namespace

Image* AddImage(GameObject& object, Vec4 colour, const std::string& sprite) {
  auto* image = object.AddComponent<Image>();
  image->raycastTarget = false;  // decoration lets presses through; controls opt in
  image->sprite = SpriteAtlas::Resolve(sprite);
  if (image->sprite && image->sprite->hasBorder()) image->type = ImageType::sliced;
  image->SetColor(!image->sprite && IsSoftShape(sprite) ? Invisible(colour) : colour);
  return image;
}

Image* Picture(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 position,
               const std::string& sprite, Vec4 colour) {
  Image* image = AddImage(*Rect(parent, name, anchor, size, position), colour, sprite);
  image->preserveAspect = true;
  // An icon without its drawing would be a white block: it stays out of sight instead.
  if (!image->sprite) image->SetColor(Invisible(colour));
  return image;
}

Text* AddLabel(GameObject& object, int fontSize, Vec4 colour, UiAnchor alignment) {
  auto* text = object.AddComponent<Text>();
  text->fontSize = fontSize;
  text->SetColor(colour);
  text->alignment = alignment;
  text->bestFit = true;
  text->maxSize = fontSize;
  // Best fit may shrink the text to half its size but not below 8: size 26 goes down to 13, size
  // 12 to 8 rather than 6. A fontSize under 8 would put the minimum above the maximum.
  text->minSize = std::max(8, fontSize / 2);
  return text;
}

Text* Label(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 position, int fontSize,
            Vec4 colour) {
  return AddLabel(*Rect(parent, name, anchor, size, position), fontSize, colour);
}

Image* AddFillBar(GameObject& object, Vec4 colour) {
  auto* image = object.AddComponent<Image>();
  image->SetColor(colour);
  image->raycastTarget = false;
  image->fillMethod = FillMethod::horizontal;
  SpriteRef sprite = SpriteAtlas::Resolve("BarFill");
  if (!sprite) return image;
  GameObject* fill = GameObject::Create("Fill", &object);
  auto* rect = fill->AddComponent<RectTransform>();
  // Anchors and pivot share the left middle, so the sizeDelta that Follow writes is the bar's full
  // size and a wider bar grows only to the right.
  rect->anchorMin = Vec2(0.0f, 0.5f);
  rect->anchorMax = Vec2(0.0f, 0.5f);
  rect->pivot = Vec2(0.0f, 0.5f);
  Image* face = AddImage(*fill, colour, "BarFill");
  face->type = ImageType::sliced;
  // Follow runs once here, after the child and its image exist, so the bar is right before the
  // first LateUpdate. Without a RectTransform on `object` it does nothing.
  object.AddComponent<SlicedFill>()->Follow();
  return image;
}

void AddShadow(Text& label, Vec2 offset, Vec4 colour) {
  label.shadowOffset = offset;
  label.shadowColor = colour;
}

void AddOutline(Text& label, float width, Vec4 colour) {
  label.outlineWidth = width;
  label.outlineColor = colour;
  // This replaces a shadow set earlier, so a custom AddShadow has to come after AddOutline. With
  // the default colour the shadow's alpha is 0.85 * 0.6 = 0.51.
  AddShadow(label, Vec2(0.0f, -width), Vec4(colour.r, colour.g, colour.b, colour.a * 0.6f));
}

namespace {

// Darker while pressed, dimmed while disabled; shrinks a little while pressed.
void GivePressedLook(Button& button) {
  button.colors.pressed = Vec4(0.80f, 0.80f, 0.86f, 1.0f);
  button.colors.disabled = Vec4(0.62f, 0.62f, 0.66f, 0.75f);
  button.gameObject()->AddComponent<PressScale>();
}

}  // namespace

Button* ButtonTo(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 position,
                 GameObject* target, const std::string& method, Vec4 colour) {
  GameObject* object = Rect(parent, name, anchor, size, position);
  AddImage(*object, colour, "ButtonRound")->raycastTarget = true;
  // A fully transparent button is a bare press area and gets no shine. On a 250 x 70 button the
  // shine is 236 x 22.4.
  if (colour.a > 0.0f) {
    // The face has its own darker lip; a soft shine along the top makes it glossy.
    GameObject* shine = Rect(object, "Shine", Vec2(0.5f, 1.0f), Vec2(size.x - 14.0f, size.y * 0.32f),
                             Vec2(0.0f, -size.y * 0.2f));
    AddImage(*shine, Vec4(1.0f, 1.0f, 1.0f, 0.22f), "Pill");
  }
  auto* button = object->AddComponent<Button>();
  GivePressedLook(*button);
  // With no target the button starts without a listener and the caller adds one, which is how a
  // button can be bound to its own object.
  if (target != nullptr) button->AddOnClick(target, method);
  return button;
}

Button* RoundButton(GameObject* parent, const std::string& name, Vec2 anchor, float diameter, Vec2 position,
                    GameObject* target, const std::string& method, const std::string& glyph, Vec4 colour) {
  GameObject* object = Rect(parent, name, anchor, Vec2(diameter), position);
  AddImage(*object, colour, "Circle")->raycastTarget = true;
  AddImage(*Rect(object, "Ring", Vec2(0.5f), Vec2(diameter)), Vec4(1.0f, 1.0f, 1.0f, 0.55f), "Ring");
  Picture(object, "Glyph", Vec2(0.5f), Vec2(diameter * 0.52f), Vec2(0.0f), glyph);
  auto* button = object->AddComponent<Button>();
  GivePressedLook(*button);
  if (target != nullptr) button->AddOnClick(target, method);
  return button;
}

Animator* AddDialogAnimator(GameObject& dialog) {
  // Receives the clip events below, which name its methods by string, so it has to sit on the same
  // object as the animator.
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
  // The event fires at the clip's last instant, so the dialog is hidden only once it has shrunk.
  close->AddEvent(0.2f, "DeactiveBox");
  // Dialogs open while the game is paused: they animate on unscaled time.
  animator->AddState("Idle", idle, 1.0f, true);
  animator->AddState("Open", open, 1.0f, true);
  animator->AddState("Close", close, 1.0f, true);
  // Both transitions start from any state, so a dialog can be reopened while it is still closing.
  animator->AddTransition({Animator::kAnyState, "Open", "TriOpen"});
  animator->AddTransition({Animator::kAnyState, "Close", "TriClose"});
  return animator;
}

GameObject* Dialog(GameObject* parent, const std::string& name, Vec2 size, Vec4 accent) {
  GameObject* dialog = Fill(parent, name);
  AddImage(*dialog, palette::kShade)->raycastTarget = true;  // an open dialog takes every press
  // The panel: a light border around a bevelled dark body.
  GameObject* panel = Rect(dialog, "Panel", Vec2(0.5f), size);
  AddImage(*panel, Vec4(0.92f, 0.95f, 1.0f, 1.0f), "PanelRound");
  GameObject* body = Fill(panel, "Body");
  // Replaces the full stretch from Fill with a 5 pixel inset, which leaves the panel's light face
  // showing as the border.
  body->GetComponent<RectTransform>()->Stretch(5.0f);
  AddImage(*body, palette::kPanel, "PanelOutline");
  AddImage(*Rect(panel, "Glow", Vec2(0.5f, 1.0f), Vec2(size.x, size.y * 0.6f), Vec2(0.0f, -size.y * 0.3f)),
           Vec4(accent.r, accent.g, accent.b, 0.18f), "Glow");
  GameObject* strip = Rect(panel, "TitleStrip", Vec2(0.5f, 1.0f), Vec2(size.x - 28.0f, 60.0f), Vec2(0.0f, -40.0f));
  AddImage(*strip, accent, "Pill");
  AddImage(*Rect(strip, "Shine", Vec2(0.5f, 1.0f), Vec2(size.x - 48.0f, 18.0f), Vec2(0.0f, -13.0f)),
           Vec4(1.0f, 1.0f, 1.0f, 0.25f), "Pill");
  AddDialogAnimator(*dialog);
  // Hidden last, once everything is built. Nothing here shows it again, so whoever opens it
  // activates it as well as setting "TriOpen".
  dialog->SetActive(false);
  return dialog;
}

Button* CloseButton(GameObject* panel, GameObject* dialog, GameObject* target, const std::string& method) {
  Button* button = RoundButton(panel, "ButtonClose", Vec2(1.0f), 52.0f, Vec2(-20.0f, -20.0f), target, method,
                               "GlyphClose", palette::kCoral);
  // With a target, only `method` is called and no "TriClose" is sent from here, so that method has
  // to close the dialog.
  if (target == nullptr)
    button->clickListeners.AddListener([dialog] {
      if (auto* animator = dialog->GetComponent<Animator>()) animator->SetTrigger("TriClose");
    });
  return button;
}

void AddPulse(GameObject& object, float period, float grow) {
  // Adds an animator of its own that keeps writing localScale, so it does not suit an object that
  // already has a dialog animator or a PressScale.
  auto* animator = object.AddComponent<Animator>();
  auto pulse = std::make_shared<AnimationClip>("Pulse", period, WrapMode::loop);
  pulse->AddCurve("", CurveProperty::localScale,
                  {Keyframe(0.0f, Vec3(1.0f)), Keyframe(period * 0.5f, Vec3(1.0f + grow, 1.0f + grow, 1.0f)),
                   Keyframe(period, Vec3(1.0f))},
                  Interpolation::smooth);
  animator->AddState("Pulse", pulse, 1.0f, true);
}

}  // namespace content::widgets
