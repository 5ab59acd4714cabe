// The rectangle of a UI element: anchored to its parent's rectangle, with a size and a pivot.
//
// Anchors are fractions (0..1) of the parent rectangle. Where anchorMin and anchorMax are equal
// the element keeps its size (sizeDelta); where they differ it stretches with the parent and
// sizeDelta is added to the anchored span. anchoredPosition places the pivot relative to the
// point of the anchor span that the pivot names. Coordinates are canvas pixels, y up.
//
// The parent rectangle is that of the nearest ancestor with a RectTransform; a root Canvas
// fills its reference resolution; without either the parent is the default 480 x 800 canvas.
// The object's Transform localScale (x, y) scales the element about its pivot; rotation and
// localPosition play no part in UI layout.
#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/UiRect.h"

namespace platform {

class Canvas;

// A rectangle's coordinate frame: local points (relative to the pivot) map to canvas pixels as
// origin + scale * local.
struct UiFrame {
  Vec2 origin{0.0f};
  Vec2 scale{1.0f};
  UiRect rect;  // local rectangle, relative to the pivot

  UiRect World() const { return UiRect::FromMinMax(ToCanvas(rect.min()), ToCanvas(rect.max())); }
  Vec2 ToCanvas(Vec2 local) const { return origin + scale * local; }
  Vec2 ToLocal(Vec2 canvas) const;
};

enum class UiAxis : std::uint8_t { horizontal, vertical };

class RectTransform : public ComponentT<RectTransform> {
 public:
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 anchoredPosition{0.0f};
  Vec2 sizeDelta{100.0f};
  Vec2 pivot{0.5f};

  // The local rectangle, relative to the pivot (x, y is the bottom-left corner).
  UiRect rect() const;
  // The rectangle in canvas pixels, through the chain of parents.
  UiRect WorldRect() const;
  // This element's frame (pivot in canvas pixels, accumulated scale, local rectangle).
  UiFrame WorldFrame() const;
  // The frame this element is placed in: its parent's, a root canvas's or the default canvas.
  UiFrame ParentFrame() const;
  // This element's frame inside `parent` (what WorldFrame computes one level at a time).
  UiFrame FrameIn(const UiFrame& parent) const;
  bool ContainsPoint(Vec2 canvasPoint) const { return WorldRect().Contains(canvasPoint); }

  // Sets the size along one axis, keeping anchors and pivot position.
  void SetSizeWithCurrentAnchors(UiAxis axis, float size);
  // Shorthand for a fixed-size element: both anchors at `anchor`, this size and position.
  void Place(Vec2 anchor, Vec2 size, Vec2 position = Vec2(0.0f));
  // Shorthand for an element filling its parent, inset by `inset` on every side.
  void Stretch(float inset = 0.0f);

  // The nearest ancestor RectTransform, or nullptr.
  RectTransform* parentRect() const;
  // The Canvas when this element sits on a root canvas (the element then fills the canvas).
  const Canvas* rootCanvasHere() const;

  const char* TypeName() const override { return "RectTransform"; }
};

// The frame of a canvas of that size: local rectangle placed by `pivot`.
UiFrame CanvasFrame(Vec2 size, Vec2 pivot = Vec2(0.0f));

}  // namespace platform
