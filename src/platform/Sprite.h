// A sprite: a named region of a texture, with an optional nine-slice border.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/UiRect.h"

namespace platform {

// Pixels made while the game runs (a downloaded picture): RGBA, 4 bytes a pixel, rows top to
// bottom. The renderer uploads them once and drops the texture with the last sprite holding them.
struct SpritePixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

struct Sprite {
  std::string name;
  std::string texture;  // the texture's name; the renderer resolves it
  std::shared_ptr<const SpritePixels> pixels;  // set: the texture is these pixels instead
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
