// A UI image: a sprite (or a plain rectangle without one) in a colour, optionally partly filled.
#pragma once

#include <cstdint>

#include "platform/Graphic.h"
#include "platform/Sprite.h"

namespace platform {

enum class ImageType : std::uint8_t { simple, sliced, tiled };
// How a partial fill reveals the image: not at all (always whole), along an axis or around the
// centre.
enum class FillMethod : std::uint8_t { none, horizontal, vertical, radial360 };

class Image : public ComponentT<Image, Graphic> {
 public:
  SpriteRef sprite;
  ImageType type = ImageType::simple;
  FillMethod fillMethod = FillMethod::none;
  // Where the fill starts. Horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top;
  // radial: 0 bottom, 1 right, 2 top, 3 left.
  int fillOrigin = 0;
  bool fillClockwise = true;  // radial fills
  bool preserveAspect = false;

  // The revealed part, 0..1 (clamped; NaN reads as 0).
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  // Sizes the element to the sprite's pixel size (nothing without a sprite or RectTransform).
  void SetNativeSize();

  static void RegisterMethods(MethodTable& t);
  const char* TypeName() const override { return "Image"; }

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace platform
