// Colours and paints of the sprite rasteriser: what colour a shape has at each point.
#pragma once

#include <cstdint>
#include <functional>

#include "sprites/Shape.h"

namespace sprites {

// Straight (not premultiplied) colour, 0..1 per channel.
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;
};

// 0xRRGGBB with an opacity.
constexpr Color Rgb(std::uint32_t hex, float alpha = 1.0f) {
  return {static_cast<float>((hex >> 16) & 0xFFu) / 255.0f, static_cast<float>((hex >> 8) & 0xFFu) / 255.0f,
          static_cast<float>(hex & 0xFFu) / 255.0f, alpha};
}
constexpr Color White(float alpha = 1.0f) { return {1.0f, 1.0f, 1.0f, alpha}; }
Color Mix(Color a, Color b, float t);  // t clamped to [0, 1]

// A paint gives the colour at point p, where the shape's signed distance is d.
using Paint = std::function<Color(Vec2 p, float d)>;

Paint Solid(Color color);
// From `a` at point pa to `b` at point pb, constant beyond both ends.
Paint Linear(Vec2 pa, Color a, Vec2 pb, Color b);
// From `inner` at the centre to `outer` at `radius` and beyond.
Paint Radial(Vec2 centre, float radius, Color inner, Color outer);
// By depth inside the shape: `edge` on the edge to `inside` at `depth` pixels in and deeper.
Paint Depth(float depth, Color edge, Color inside);

}  // namespace sprites
