// Places rectangles into an atlas without overlap (maximal free rectangles, best short side fit),
// keeping `padding` transparent pixels around each one, also against the atlas edges.
#pragma once

#include <optional>
#include <vector>

namespace sprites {

struct Size {
  int width = 0;
  int height = 0;
};

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Rectangles in the order of `sizes`; nothing when they do not all fit. The same input always
// gives the same layout.
std::optional<std::vector<PixelRect>> PackRects(const std::vector<Size>& sizes, int atlasWidth, int atlasHeight, int padding);

}  // namespace sprites
