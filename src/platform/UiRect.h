// UI geometry: axis-aligned rectangles in canvas pixels (y up) and the nine anchor points used
// by text alignment and layout groups.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/Math.h"

namespace platform {

struct UiRect {
  float x = 0.0f;  // left edge
  float y = 0.0f;  // bottom edge
  float width = 0.0f;
  float height = 0.0f;

  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + width, y + height}; }
  Vec2 size() const { return {width, height}; }
  Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Edges count as inside, so that adjacent rectangles leave no gap between them.
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }

  static UiRect FromMinMax(Vec2 lo, Vec2 hi) {
    return {std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x), std::abs(hi.y - lo.y)};
  }
  // The overlap of two rectangles (zero-sized when they do not overlap).
  static UiRect Intersect(const UiRect& a, const UiRect& b) {
    Vec2 lo = glm::max(a.min(), b.min());
    Vec2 hi = glm::max(lo, glm::min(a.max(), b.max()));
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  }
  friend bool operator==(const UiRect&, const UiRect&) = default;
};

// One of the nine points of a rectangle (text alignment, child alignment of layout groups).
enum class UiAnchor : std::uint8_t {
  upperLeft, upperCenter, upperRight,
  middleLeft, middleCenter, middleRight,
  lowerLeft, lowerCenter, lowerRight,
};

// Where the anchor lies in its rectangle: x 0 (left) .. 1 (right), y 0 (bottom) .. 1 (top).
inline Vec2 AnchorFraction(UiAnchor anchor) {
  const int index = static_cast<int>(anchor);
  return {static_cast<float>(index % 3) * 0.5f, 1.0f - static_cast<float>(index / 3) * 0.5f};
}

}  // namespace platform
