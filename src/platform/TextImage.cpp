// PNG pictures of layouts, copying each quad's atlas pixels one to one (quads are pixel aligned).
#include "platform/TextImage.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/GlyphAtlas.h"

namespace platform {

// Paints the quads of a finished layout into an RGB buffer in memory and encodes it as PNG at the
// end. The ground and the outline go in first, then each quad is blended over what is already
// there, so later quads lie on top. The lambda that maps canvas coordinates to bytes also clips:
// whatever falls outside the picture is skipped.
bool WriteTextImage(const std::string& path, std::span<const GlyphQuad> quads, const GlyphAtlas& atlas,
                    Vec2 rectSize, int margin) {
  const int width = static_cast<int>(std::ceil(rectSize.x)) + 2 * margin;
  const int height = static_cast<int>(std::ceil(rectSize.y)) + 2 * margin;
  if (width <= 0 || height <= 0) return false;
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3, 24);
  // Row 0 of the picture is its top while y grows upwards, hence the flip: with height 36 and
  // margin 8, y = 0 lands in row 27.
  const auto pixel = [&](int x, int y) -> std::uint8_t* {  // y up from the rect's bottom edge
    const int row = height - 1 - (y + margin), column = x + margin;
    if (row < 0 || row >= height || column < 0 || column >= width) return nullptr;
    return &rgb[(static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(column)) * 3];
  };
  const int rectWidth = static_cast<int>(std::ceil(rectSize.x)), rectHeight = static_cast<int>(std::ceil(rectSize.y));
  // The outline lies one pixel outside the rect, at -1 and at the rounded-up size, so it covers no
  // pixel of the rect; with a margin of 0 it is clipped away.
  for (int x = -1; x <= rectWidth; ++x) {
    for (int y : {-1, rectHeight}) {
      if (std::uint8_t* p = pixel(x, y)) p[0] = p[1] = p[2] = 90;
    }
  }
  for (int y = -1; y <= rectHeight; ++y) {
    for (int x : {-1, rectWidth}) {
      if (std::uint8_t* p = pixel(x, y)) p[0] = p[1] = p[2] = 90;
    }
  }

  const int size = atlas.PageSize();
  for (const GlyphQuad& quad : quads) {
    if (quad.page < 0 || quad.page >= atlas.PageCount()) continue;
    const std::span<const std::uint8_t> page = atlas.PagePixels(quad.page);
    const int texelLeft = static_cast<int>(std::lround(quad.uvMin.x * static_cast<float>(size)));
    // uvMax belongs to the quad's top edge, so the copy starts there and walks on through the page
    // rows while the picture goes down from top - 1.
    const int texelTop = static_cast<int>(std::lround(quad.uvMax.y * static_cast<float>(size)));
    const int left = static_cast<int>(std::lround(quad.min.x)), top = static_cast<int>(std::lround(quad.max.y));
    const int w = static_cast<int>(std::lround(quad.max.x - quad.min.x));
    const int h = static_cast<int>(std::lround(quad.max.y - quad.min.y));
    for (int row = 0; row < h; ++row) {
      for (int column = 0; column < w; ++column) {
        std::uint8_t* p = pixel(left + column, top - 1 - row);
        if (p == nullptr) continue;
        const float coverage =
            static_cast<float>(page[static_cast<std::size_t>(texelTop + row) * static_cast<std::size_t>(size) +
                                    static_cast<std::size_t>(texelLeft + column)]) / 255.0f * quad.colour.a;
        for (int c = 0; c < 3; ++c) {
          const float blended = static_cast<float>(p[c]) * (1.0f - coverage) + quad.colour[c] * 255.0f * coverage;
          p[c] = static_cast<std::uint8_t>(std::clamp(blended, 0.0f, 255.0f));
        }
      }
    }
  }
  return stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3) != 0;
}

}  // namespace platform
