// A component whose colour animation clips can drive (UI images and texts implement it).
#pragma once

#include "platform/Math.h"

namespace platform {

class ColorTarget {
 public:
  // Colour as RGBA in [0, 1]; alpha curves change only the fourth component.
  virtual void SetAnimatedColor(Vec4 rgba) = 0;
  virtual Vec4 AnimatedColor() const = 0;

 protected:
  ~ColorTarget() = default;
};

}  // namespace platform
