// Shapes for the sprite rasteriser: signed distance functions (in pixels, negative inside) with a
// box that encloses every inside point, so filling touches only the pixels a shape can cover.
#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

namespace sprites {

using Vec2 = glm::vec2;

struct Box {
  Vec2 min{0.0f};
  Vec2 max{0.0f};

  Box Grown(float amount) const { return {min - Vec2(amount), max + Vec2(amount)}; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y; }
};

struct Shape {
  std::function<float(Vec2)> distance;
  Box bounds;

  float operator()(Vec2 p) const { return distance(p); }
};

// Canvas coordinates: x right, y down, pixel (i, j) has its centre at (i + 0.5, j + 0.5).
// Angles are in degrees from +x towards +y (clockwise on screen).
Vec2 AtAngle(Vec2 centre, float radius, float degrees);
Vec2 Turn(Vec2 p, Vec2 centre, float degrees);  // p rotated about centre

// Primitives.
Shape Circle(Vec2 centre, float radius);
Shape Ellipse(Vec2 centre, Vec2 radii);
Shape Ring(Vec2 centre, float outerRadius, float thickness);
Shape Rect(Vec2 min, Vec2 max);
Shape RoundRect(Vec2 min, Vec2 max, float radius);
// Degenerate input (fewer than 3 polygon corners, no polyline points, an empty union) covers nothing.
Shape Polygon(std::vector<Vec2> points);                       // any simple polygon, either winding
Shape Segment(Vec2 a, Vec2 b, float width);                     // thick line with round caps
Shape Polyline(const std::vector<Vec2>& points, float width);  // round joins and caps
Shape Arc(Vec2 centre, float radius, float width, float fromDegrees, float toDegrees);  // round caps
Shape Star(Vec2 centre, int points, float outerRadius, float innerRadius, float rotationDegrees = -90.0f);

// Combinations.
Shape Union(const Shape& a, const Shape& b);
Shape Union(const std::vector<Shape>& shapes);
Shape Subtract(const Shape& from, const Shape& cut);
Shape Intersect(const Shape& a, const Shape& b);
Shape Grow(const Shape& shape, float amount);    // negative shrinks; growing rounds corners
Shape Stroke(const Shape& shape, float width);   // a band of `width` centred on the edge
Shape Translate(const Shape& shape, Vec2 offset);
Shape Rotate(const Shape& shape, Vec2 centre, float degrees);
Shape Scale(const Shape& shape, Vec2 centre, float factor);
// Bends the shape: the distance at p is the shape's distance at bend(p), which moves points by at
// most `reach` pixels; an approximation good enough for gentle waves.
Shape Warp(const Shape& shape, std::function<Vec2(Vec2)> bend, float reach);

}  // namespace sprites
