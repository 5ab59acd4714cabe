// The base of drawn UI elements (Image, Text): a colour, a tint set by selectable transitions and
// whether the element catches pointer events. The renderer draws colour times tint.
#pragma once

#include "platform/ColorTarget.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {

class RectTransform;

class Graphic : public Component, public ColorTarget {
 public:
  // Whether pointer events stop at this element (and go to the handlers on it or its ancestors).
  bool raycastTarget = true;

  // The colour animators and game code write (RGBA, 0..1).
  Vec4 color() const { return color_; }
  void SetColor(Vec4 color) { color_ = color; }
  // The colour a selectable (Button, Slider) lays over this element for its state.
  Vec4 tint() const { return tint_; }
  void SetTint(Vec4 tint) { tint_ = tint; }
  Vec4 drawColor() const { return color_ * tint_; }
  // Colour and alpha curves of animation clips write the same colour.
  void SetAnimatedColor(Vec4 rgba) override { color_ = rgba; }
  Vec4 AnimatedColor() const override { return color_; }

  RectTransform* rectTransform() const;

 protected:
  Graphic() = default;
  Graphic(const Graphic&) = default;

 private:
  Vec4 color_{1.0f};
  Vec4 tint_{1.0f};
};

}  // namespace platform
