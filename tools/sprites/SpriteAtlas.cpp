// Planning, drawing and describing the UI atlas.
#include "sprites/SpriteAtlas.h"

#include <array>
#include <sstream>

namespace sprites {
namespace {

// Gives fully transparent pixels the average colour of their visible neighbours, `passes` times,
// so a filtered sample at a sprite's edge blends with its own colour rather than black.
void BleedColour(std::vector<std::uint8_t>& rgba, int width, int height, int passes) {
  for (int pass = 0; pass < passes; ++pass) {
    // Reads the old pixels and writes to a copy, so colour spreads one pixel per pass in every
    // direction. Writing in place would smear it along the scan order.
    std::vector<std::uint8_t> next = rgba;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
        // Empty means that all four bytes are zero. A pixel coloured by an earlier pass still has
        // alpha 0 but is no longer empty, so it keeps its colour and can pass it on.
        if (rgba[i + 3] != 0 || rgba[i] != 0 || rgba[i + 1] != 0 || rgba[i + 2] != 0) continue;
        std::array<int, 3> sum{0, 0, 0};
        int count = 0;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx;
            const int ny = y + dy;
            if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
            const std::size_t j = (static_cast<std::size_t>(ny) * static_cast<std::size_t>(width) + static_cast<std::size_t>(nx)) * 4;
            if (rgba[j + 3] == 0 && rgba[j] == 0 && rgba[j + 1] == 0 && rgba[j + 2] == 0) continue;
            for (int c = 0; c < 3; ++c) sum[static_cast<std::size_t>(c)] += rgba[j + static_cast<std::size_t>(c)];
            ++count;
          }
        }
        // Without a coloured neighbour there is nothing to average, and the division below would
        // be by zero.
        if (count == 0) continue;
        // Adding half the count rounds to nearest: 7 over 2 gives 4. Alpha is left at 0, so the
        // pixel stays invisible.
        for (int c = 0; c < 3; ++c)
          next[i + static_cast<std::size_t>(c)] = static_cast<std::uint8_t>((sum[static_cast<std::size_t>(c)] + count / 2) / count);
      }
    }
    rgba = std::move(next);
  }
}

}  // namespace

// Tries the smaller atlas first and returns nullopt if the sprites fit neither size. Entries keep
// the order of the sprite list, which DrawAtlas depends on.
std::optional<AtlasLayout> PlanAtlas(const std::vector<SpriteDef>& sprites) {
  std::vector<Size> sizes;
  for (const SpriteDef& s : sprites) sizes.push_back({s.width, s.height});
  for (const auto& [w, h] : std::array<std::array<int, 2>, 2>{{{1024, 1024}, {2048, 1024}}}) {
    const auto rects = PackRects(sizes, w, h, kAtlasPadding);
    if (!rects) continue;
    AtlasLayout layout{w, h, {}};
    for (std::size_t i = 0; i < sprites.size(); ++i) layout.entries.push_back({sprites[i].name, (*rects)[i], sprites[i].border});
    return layout;
  }
  return std::nullopt;
}

// Pairs sprites with entries by index, so the layout must come from the same list in the same
// order.
std::vector<std::uint8_t> DrawAtlas(const std::vector<SpriteDef>& sprites, const AtlasLayout& layout) {
  const auto width = static_cast<std::size_t>(layout.width);
  // Starts with zero bytes, the state BleedColour treats as empty.
  std::vector<std::uint8_t> rgba(width * static_cast<std::size_t>(layout.height) * 4, 0);
  for (std::size_t i = 0; i < sprites.size() && i < layout.entries.size(); ++i) {
    Canvas canvas(sprites[i].width, sprites[i].height);
    sprites[i].draw(canvas);
    const std::vector<std::uint8_t> pixels = canvas.ToRgba8();
    const PixelRect& r = layout.entries[i].rect;
    // Bytes per row of the sprite. This assumes the rectangle is as wide as the canvas; another
    // width would shift each following row.
    const auto row = static_cast<std::size_t>(r.width) * 4;
    for (int y = 0; y < r.height; ++y) {
      const auto from = pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * row);
      std::copy(from, from + static_cast<std::ptrdiff_t>(row),
                rgba.begin() + static_cast<std::ptrdiff_t>(((static_cast<std::size_t>(r.y + y)) * width + static_cast<std::size_t>(r.x)) * 4));
    }
  }
  // Runs once the sprites are in place, with as many passes as there are padding pixels.
  BleedColour(rgba, layout.width, layout.height, kAtlasPadding);
  return rgba;
}

// Writes names and the texture path unescaped, so they must not contain quotes or backslashes.
// Arrays are positional: x, y, width, height for the rectangle, then left, bottom, right, top for
// the border.
std::string ManifestJson(const AtlasLayout& layout, const std::string& texture) {
  std::ostringstream out;
  out << "{\n  \"texture\": \"" << texture << "\",\n  \"width\": " << layout.width << ",\n  \"height\": " << layout.height
      << ",\n  \"sprites\": {\n";
  for (std::size_t i = 0; i < layout.entries.size(); ++i) {
    const AtlasEntry& e = layout.entries[i];
    // The last entry gets no comma, as JSON forbids a trailing one.
    out << "    \"" << e.name << "\": { \"rect\": [" << e.rect.x << ", " << e.rect.y << ", " << e.rect.width << ", "
        << e.rect.height << "], \"border\": [" << e.border.left << ", " << e.border.bottom << ", " << e.border.right << ", "
        << e.border.top << "] }" << (i + 1 < layout.entries.size() ? ",\n" : "\n");
  }
  out << "  }\n}\n";
  return out.str();
}

}  // namespace sprites
