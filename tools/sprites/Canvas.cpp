// Filling shapes into a premultiplied float canvas, and its conversion to 8-bit RGBA.
#include "sprites/Canvas.h"

#include <algorithm>
#include <cmath>

namespace sprites {

// Turns shapes, given as distances that are negative inside the outline, into pixels. Fill, Shadow
// and Erase go through Cover, which samples the distance at pixel centres, lets Coverage turn it
// into an amount from 0 to 1, and hands the covered pixels to a blend. Stored colours are already
// multiplied by their alpha; Pixel divides it out again, and ToRgba8 reads through Pixel.
float Coverage(float distance, float softness) {
  if (softness <= 1.0f) return std::clamp(0.5f - distance, 0.0f, 1.0f);
  // The soft edge is softness pixels wide, centred on the outline: at softness 4, distance 2 gives
  // 0, distance 0 gives 0.5 and distance -2 gives 1.
  const float t = std::clamp(0.5f - distance / softness, 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

Canvas::Canvas(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), glm::vec4(0.0f)) {}

template <typename Blend>
void Canvas::Cover(const Shape& shape, float softness, Blend blend) {
  // Coverage ends half a softness outside the outline, so this margin holds the whole edge; one
  // below that would cut the blur off at the box.
  const Box area = shape.bounds.Grown(std::max(softness, 1.0f) + 1.0f);
  const int x0 = std::max(0, static_cast<int>(std::floor(area.min.x)));
  const int y0 = std::max(0, static_cast<int>(std::floor(area.min.y)));
  const int x1 = std::min(width_, static_cast<int>(std::ceil(area.max.x)));
  const int y1 = std::min(height_, static_cast<int>(std::ceil(area.max.y)));
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const Vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      const float d = shape(p);
      const float cover = Coverage(d, softness);
      if (cover <= 0.0f) continue;
      blend(pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)], p, d, cover);
    }
  }
}

void Canvas::Fill(const Shape& shape, const Paint& paint, float softness) {
  Cover(shape, softness, [&paint](glm::vec4& dst, Vec2 p, float d, float cover) {
    const Color c = paint(p, d);
    const float a = std::clamp(c.a, 0.0f, 1.0f) * cover;
    // White at alpha 0.5 over opaque black gives colour 0.5 + 0 * 0.5 = 0.5 and alpha 0.5 + 1 *
    // 0.5 = 1.
    dst = glm::vec4(c.r * a, c.g * a, c.b * a, a) + dst * (1.0f - a);
  });
}

void Canvas::Shadow(const Shape& shape, Vec2 offset, float blur, Color color) {
  Fill(Translate(shape, offset), color, blur);
}

void Canvas::Erase(const Shape& shape, float softness) {
  Cover(shape, softness, [](glm::vec4& dst, Vec2, float, float cover) { dst *= 1.0f - cover; });
}

Color Canvas::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0.0f, 0.0f, 0.0f, 0.0f};
  const glm::vec4 v = pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
  // Guards the division below: at alpha 0 there is no colour left to recover.
  if (v.a <= 0.0f) return {0.0f, 0.0f, 0.0f, 0.0f};
  return {v.r / v.a, v.g / v.a, v.b / v.a, v.a};
}

std::vector<std::uint8_t> Canvas::ToRgba8() const {
  const auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  std::vector<std::uint8_t> out(pixels_.size() * 4);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const Color c = Pixel(x, y);
      const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
      const std::uint8_t alpha = byte(c.a);
      if (alpha == 0) continue;  // fully transparent stays transparent black
      out[i] = byte(c.r);
      out[i + 1] = byte(c.g);
      out[i + 2] = byte(c.b);
      out[i + 3] = alpha;
    }
  }
  return out;
}

}  // namespace sprites
