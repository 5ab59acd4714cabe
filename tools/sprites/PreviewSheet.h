// Sheets for looking at the sprites by eye: the atlas over a checkerboard, and every sprite
// scaled down to a small on-screen size over dark, light and coloured backgrounds.
#pragma once

#include <cstdint>
#include <vector>

#include "sprites/SpriteAtlas.h"

namespace sprites {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // rows top-down, opaque
};

Image CheckeredAtlas(const std::vector<std::uint8_t>& atlas, int width, int height);
// Each sprite with its longer side at `size` pixels, `columns` to a row, once on each of the first
// `backgrounds` (1 to 3) backgrounds: dark, light, blue.
Image SmallSheet(const AtlasLayout& layout, const std::vector<std::uint8_t>& atlas, int size, int columns, int backgrounds);

}  // namespace sprites
