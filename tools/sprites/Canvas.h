// A sprite's pixels while it is drawn: premultiplied colour in floats, filled by shapes with
// anti-aliased (or soft) edges and composited source-over.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "sprites/Paint.h"
#include "sprites/Shape.h"

namespace sprites {

class Canvas {
 public:
  Canvas(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Covers the shape with the paint. `softness` is the width of the edge in pixels: 1 is a crisp
  // anti-aliased edge, more blurs it (shadows, glows).
  void Fill(const Shape& shape, const Paint& paint, float softness = 1.0f);
  void Fill(const Shape& shape, Color color, float softness = 1.0f) { Fill(shape, Solid(color), softness); }
  // A soft shadow of the shape, moved by `offset`.
  void Shadow(const Shape& shape, Vec2 offset, float blur, Color color);
  // Makes the shape's pixels transparent again (cut-outs).
  void Erase(const Shape& shape, float softness = 1.0f);

  // Straight colour of a pixel (transparent black when fully transparent or outside).
  Color Pixel(int x, int y) const;
  // Rows top-down, straight (not premultiplied) 8-bit RGBA.
  std::vector<std::uint8_t> ToRgba8() const;

 private:
  template <typename Blend>
  void Cover(const Shape& shape, float softness, Blend blend);

  int width_;
  int height_;
  std::vector<glm::vec4> pixels_;  // premultiplied
};

// How much of a pixel a shape covers, from the signed distance at its centre.
float Coverage(float distance, float softness = 1.0f);

}  // namespace sprites
