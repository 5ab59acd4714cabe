// Fitting the 480 x 800 reference picture into a window of any size: the largest centred
// rectangle of the reference's aspect, with bars on the other sides, and the mapping of window
// points into reference coordinates.
#pragma once

#include "platform/Math.h"
#include "platform/Screen.h"

namespace platform {

struct Letterbox {
  // The picture's rectangle in drawable pixels, origin bottom-left.
  int x = 0;
  int y = 0;
  int width = Screen::kReferenceWidth;
  int height = Screen::kReferenceHeight;

  static Letterbox Fit(int drawableWidth, int drawableHeight);
  // A point in drawable pixels with the origin at the top left (as windows report them) to
  // reference pixels with the origin at the bottom left. Points on the bars fall outside 0..480.
  Vec2 ToReference(Vec2 drawablePoint, int drawableHeight) const;
  // Reference pixels to drawable pixels (origin bottom-left): how the UI lands on the screen.
  Vec2 FromReference(Vec2 referencePoint) const;
  float scale() const { return static_cast<float>(width) / static_cast<float>(Screen::kReferenceWidth); }
};

}  // namespace platform
