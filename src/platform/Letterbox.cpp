// Letter-boxing arithmetic of the reference picture.
#include "platform/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace platform {

Letterbox Letterbox::Fit(int drawableWidth, int drawableHeight) {
  // A window reported as 0 x 0 counts as 1 x 1, so the box is at least one pixel each way and
  // scale() can be divided by.
  const int w = std::max(drawableWidth, 1);
  const int h = std::max(drawableHeight, 1);
  const double refW = Screen::kReferenceWidth;
  const double refH = Screen::kReferenceHeight;
  // The tighter side decides: 960 x 1000 gives min(2, 1.25) = 1.25, so a 600 x 1000 box at x =
  // 180, y = 0.
  const double scale = std::min(w / refW, h / refH);
  Letterbox box;
  box.width = std::max(1, static_cast<int>(std::lround(refW * scale)));
  box.height = std::max(1, static_cast<int>(std::lround(refH * scale)));
  box.width = std::min(box.width, w);
  box.height = std::min(box.height, h);
  box.x = (w - box.width) / 2;
  box.y = (h - box.height) / 2;
  return box;
}

Vec2 Letterbox::ToReference(Vec2 drawablePoint, int drawableHeight) const {
  // Flips y first, because the box is kept from the bottom; pass the height that Fit was given.
  const float fromBottom = static_cast<float>(drawableHeight) - drawablePoint.y;
  return {(drawablePoint.x - static_cast<float>(x)) / scale(), (fromBottom - static_cast<float>(y)) / scale()};
}

Vec2 Letterbox::FromReference(Vec2 referencePoint) const {
  return {static_cast<float>(x) + referencePoint.x * scale(), static_cast<float>(y) + referencePoint.y * scale()};
}

}  // namespace platform
