// Paints: solid colours and gradients along a line, around a centre or by depth inside a shape.
#include "sprites/Paint.h"

#include <algorithm>

namespace sprites {

Color Mix(Color a, Color b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Paint Solid(Color color) {
  return [color](Vec2, float) { return color; };
}

Paint Linear(Vec2 pa, Color a, Vec2 pb, Color b) {
  const Vec2 axis = pb - pa;
  const float len2 = std::max(glm::dot(axis, axis), 1e-6f);
  return [=](Vec2 p, float) { return Mix(a, b, glm::dot(p - pa, axis) / len2); };
}

Paint Radial(Vec2 centre, float radius, Color inner, Color outer) {
  return [=](Vec2 p, float) { return Mix(inner, outer, glm::length(p - centre) / radius); };
}

Paint Depth(float depth, Color edge, Color inside) {
  return [=](Vec2, float d) { return Mix(edge, inside, -d / depth); };
}

}  // namespace sprites
