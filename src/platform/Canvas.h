// The root of a UI tree: a canvas of a reference resolution (480 x 800 portrait by default) in
// canvas pixels with the origin at the bottom left, and its place in the drawing order.
#pragma once

#include "platform/Component.h"
#include "platform/UiRect.h"

namespace platform {

class Canvas : public ComponentT<Canvas> {
 public:
  static constexpr Vec2 kReferenceResolution{480.0f, 800.0f};

  Vec2 referenceResolution = kReferenceResolution;
  // Canvases with a higher order are drawn (and hit) above those with a lower one. Only root
  // canvases are sorted; a canvas inside another is laid out and drawn as part of it.
  int sortOrder = 0;

  UiRect rect() const { return {0.0f, 0.0f, referenceResolution.x, referenceResolution.y}; }
  // True when no ancestor holds a Canvas.
  bool isRootCanvas() const;

  const char* TypeName() const override { return "Canvas"; }
};

}  // namespace platform
