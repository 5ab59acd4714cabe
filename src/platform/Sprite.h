// A sprite: a named region of a texture, with an optional nine-slice border.
#pragma once

#include <memory>
#include <string>

#include "platform/Math.h"
#include "platform/UiRect.h"

namespace platform {

struct Sprite {
  std::string name;
  std::string texture;  // the texture's name; the renderer resolves it
  // The region in texture pixels, measured from the texture's top-left corner with y down, as
  // image files and atlas tools give it.
  UiRect rect;
  // Nine-slice border in pixels: left, bottom, right, top. Zero: no slicing.
  Vec4 border{0.0f};

  Vec2 size() const { return rect.size(); }
  bool hasBorder() const { return border != Vec4(0.0f); }
};

// Sprites are shared between the images that show them.
using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace platform
