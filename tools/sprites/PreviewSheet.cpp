// Preview sheets: compositing atlas pixels over backgrounds, with box-filtered downscaling.
#include "sprites/PreviewSheet.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sprites {
namespace {

// Turns straight-alpha RGBA bytes into opaque pictures by blending them over plain backgrounds.
// Both sheet functions start from Blank, read the atlas through At as 0..1 floats and store
// results through Put. CheckeredAtlas maps pixels one to one, while SmallSheet averages many
// samples per output pixel. Coordinates are not range-checked here, so callers must stay inside
// the buffers.
std::array<float, 4> At(const std::vector<std::uint8_t>& rgba, int width, int x, int y) {
  const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, rgba[i + 3] / 255.0f};
}

// Clamps before rounding, so a blend that lands slightly outside 0..1 can't wrap around in a byte.
void Put(Image& image, int x, int y, std::array<float, 3> c) {
  const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4;
  for (std::size_t k = 0; k < 3; ++k) image.rgba[i + k] = static_cast<std::uint8_t>(std::lround(std::clamp(c[k], 0.0f, 1.0f) * 255.0f));
  image.rgba[i + 3] = 255;
}

Image Blank(int width, int height) {
  return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 255)};
}

}  // namespace

Image CheckeredAtlas(const std::vector<std::uint8_t>& atlas, int width, int height) {
  Image image = Blank(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Squares are 16 pixels wide; two greys let both dark and light sprites stand out.
      const float back = ((x / 16 + y / 16) % 2 == 0) ? 0.35f : 0.55f;
      const auto s = At(atlas, width, x, y);
      Put(image, x, y, {s[0] * s[3] + back * (1 - s[3]), s[1] * s[3] + back * (1 - s[3]), s[2] * s[3] + back * (1 - s[3])});
    }
  }
  return image;
}

// Stacks one band of the whole grid per background. Both size and columns must be at least 1,
// since they are divisors.
Image SmallSheet(const AtlasLayout& layout, const std::vector<std::uint8_t>& atlas, int size, int columns, int backgrounds) {
  const std::array<std::array<float, 3>, 3> backs{{{0.08f, 0.09f, 0.2f}, {0.93f, 0.94f, 0.97f}, {0.2f, 0.62f, 0.85f}}};
  // Leaves 4 pixels of margin on each side of a sprite.
  const int cell = size + 8;
  backgrounds = std::clamp(backgrounds, 1, 3);
  // Rounds up, so a part-filled row still gets space: 10 sprites in 4 columns take 13 / 4 = 3
  // rows.
  const int rows = (static_cast<int>(layout.entries.size()) + columns - 1) / columns;
  Image image = Blank(columns * cell, rows * cell * backgrounds);
  for (int band = 0; band < backgrounds; ++band) {
    for (int y = 0; y < rows * cell; ++y)
      for (int x = 0; x < image.width; ++x) Put(image, x, band * rows * cell + y, backs[static_cast<std::size_t>(band)]);
    for (std::size_t n = 0; n < layout.entries.size(); ++n) {
      const PixelRect& r = layout.entries[n].rect;
      // Source pixels per output pixel. A 512 x 160 sprite at size 64 gives 8, hence w = 64 and h
      // = 20; a sprite smaller than size gives less than 1 and is enlarged.
      const float scale = static_cast<float>(std::max(r.width, r.height)) / static_cast<float>(size);
      const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(r.width) / scale)));
      const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(r.height) / scale)));
      // Centres the shorter side within the cell.
      const int ox = static_cast<int>(n % columns) * cell + 4 + (size - w) / 2;
      const int oy = band * rows * cell + static_cast<int>(n / columns) * cell + 4 + (size - h) / 2;
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
          std::array<float, 4> sum{0, 0, 0, 0};
          const int samples = 6;
          for (int sy = 0; sy < samples; ++sy) {
            for (int sx = 0; sx < samples; ++sx) {
              // Takes sample centres on a 6 x 6 grid. The min matters when w or h was rounded up,
              // as the last samples could otherwise fall into a neighbouring sprite.
              const int px = r.x + std::min(r.width - 1, static_cast<int>((static_cast<float>(x) + (sx + 0.5f) / samples) * scale));
              const int py = r.y + std::min(r.height - 1, static_cast<int>((static_cast<float>(y) + (sy + 0.5f) / samples) * scale));
              const auto s = At(atlas, layout.width, px, py);
              // Weighting by alpha keeps the hidden colour of transparent pixels out of the
              // average.
              for (std::size_t k = 0; k < 3; ++k) sum[k] += s[k] * s[3];
              sum[3] += s[3];
            }
          }
          const float n2 = samples * samples;
          const auto& b = backs[static_cast<std::size_t>(band)];
          const float a = sum[3] / n2;
          // The sums already carry their alpha, so just the background is scaled here.
          Put(image, ox + x, oy + y, {sum[0] / n2 + b[0] * (1 - a), sum[1] / n2 + b[1] * (1 - a), sum[2] / n2 + b[2] * (1 - a)});
        }
      }
    }
  }
  return image;
}

}  // namespace sprites
