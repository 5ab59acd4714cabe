// Signed distance functions of the rasteriser's shapes and their combinations.
#include "sprites/Shape.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

namespace sprites {
namespace {

// Builds shapes as closures that return a signed distance, paired with a box for the filler.
// Primitives compute the distance directly; combinations capture copies of their operands and call
// them, so a finished shape owns what it needs. Moves and turns work backwards, mapping the
// queried point into the operand's space. Point and shape lists sit behind shared pointers, which
// keeps copying a shape cheap. A change to a distance must keep its box enclosing the inside
// points.
float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }

// A positive angle turns +x towards +y, which is clockwise on screen because y points down.
Vec2 RotatePoint(Vec2 p, Vec2 centre, float radians) {
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  const Vec2 q = p - centre;
  return centre + Vec2(c * q.x - s * q.y, s * q.x + c * q.y);
}

// Covers nothing: what degenerate input (no points, no shapes) draws.
Shape Nothing() {
  // The huge distance is neutral in a union, and the box is a single point at the origin.
  return {[](Vec2) { return std::numeric_limits<float>::max(); }, {}};
}

// Needs at least one point, because it starts from the first; callers check for empty lists.
Box BoxOf(const std::vector<Vec2>& points) {
  Box box{points.front(), points.front()};
  for (const Vec2& p : points) {
    box.min = glm::min(box.min, p);
    box.max = glm::max(box.max, p);
  }
  return box;
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 pa = p - a;
  const Vec2 ba = b - a;
  const float len2 = glm::dot(ba, ba);
  // Position of the nearest point along the segment, held to its ends. From (0, 0) to (10, 0), the
  // point (13, 4) gives 1.3, clamped to 1, so the distance is 5. A zero-length segment acts as the
  // point a.
  const float h = len2 > 0.0f ? std::clamp(glm::dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::length(pa - ba * h);
}

}  // namespace

Vec2 AtAngle(Vec2 centre, float radius, float degrees) {
  return centre + radius * Vec2(std::cos(Radians(degrees)), std::sin(Radians(degrees)));
}

Vec2 Turn(Vec2 p, Vec2 centre, float degrees) { return RotatePoint(p, centre, Radians(degrees)); }

Shape Circle(Vec2 centre, float radius) {
  return {[=](Vec2 p) { return glm::length(p - centre) - radius; }, Box{centre, centre}.Grown(radius)};
}

// An estimate: zero on the edge and right along the axes, but not exact elsewhere. With radii (20,
// 10), a point 30 to the right has k0 = 1.5 and k1 = 0.075, giving 10. Both radii must be above
// zero.
Shape Ellipse(Vec2 centre, Vec2 radii) {
  const float smallest = std::min(radii.x, radii.y);
  return {[=](Vec2 p) {
            const Vec2 q = p - centre;
            const float k0 = glm::length(q / radii);
            const float k1 = glm::length(q / (radii * radii));
            // At the centre the formula would be 0 / 0; the nearest edge is the smaller radius
            // away.
            if (k1 <= 0.0f) return -smallest;
            return k0 * (k0 - 1.0f) / k1;
          },
          {centre - radii, centre + radii}};
}

Shape Ring(Vec2 centre, float outerRadius, float thickness) {
  // Measures from the middle of the band: outer radius 20 and thickness 6 give 17, so the edges
  // fall at 14 and 20.
  const float mid = outerRadius - thickness * 0.5f;
  return {[=](Vec2 p) { return std::abs(glm::length(p - centre) - mid) - thickness * 0.5f; },
          Box{centre, centre}.Grown(outerRadius)};
}

Shape Rect(Vec2 min, Vec2 max) { return RoundRect(min, max, 0.0f); }

Shape RoundRect(Vec2 min, Vec2 max, float radius) {
  const Vec2 centre = (min + max) * 0.5f;
  const Vec2 half = (max - min) * 0.5f;
  // A radius beyond half the shorter side would break the shape, so it stops there and gives a
  // capsule or circle.
  radius = std::min(radius, std::min(half.x, half.y));
  return {[=](Vec2 p) {
            const Vec2 q = glm::abs(p - centre) - half + Vec2(radius);
            // The first term measures outside the inner box, the second inside it. With half size
            // (20, 10) and radius 4, a point 23 right of the centre has q = (7, -6), so the result
            // is 7 - 4 = 3.
            return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
          },
          {min, max}};
}

Shape Polygon(std::vector<Vec2> points) {
  if (points.size() < 3) return Nothing();
  // Must come before the points are moved away below.
  const Box bounds = BoxOf(points);
  auto v = std::make_shared<const std::vector<Vec2>>(std::move(points));
  return {[v](Vec2 p) {
            const auto& pts = *v;
            float d = glm::dot(p - pts[0], p - pts[0]);
            float sign = 1.0f;
            // Starting j at the last corner includes the closing edge.
            for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i, ++i) {
              const Vec2 e = pts[j] - pts[i];
              const Vec2 w = p - pts[i];
              const Vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
              d = std::min(d, glm::dot(b, b));
              // Counts edges crossed by a horizontal ray and flips the sign at each crossing. The
              // half-open test on y stops a corner shared by two edges from counting twice.
              const bool c1 = p.y >= pts[i].y;
              const bool c2 = p.y < pts[j].y;
              const bool c3 = e.x * w.y > e.y * w.x;
              if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
            }
            // Distances stay squared in the loop, so one root is enough.
            return sign * std::sqrt(d);
          },
          bounds};
}

Shape Segment(Vec2 a, Vec2 b, float width) {
  const float half = width * 0.5f;
  return {[=](Vec2 p) { return SegmentDistance(p, a, b) - half; }, Box{glm::min(a, b), glm::max(a, b)}.Grown(half)};
}

Shape Polyline(const std::vector<Vec2>& points, float width) {
  if (points.empty()) return Nothing();
  const float half = width * 0.5f;
  auto v = std::make_shared<const std::vector<Vec2>>(points);
  return {[v, half](Vec2 p) {
            const auto& pts = *v;
            // Starting from the first point makes a one-point line a round dot.
            float d = glm::length(p - pts[0]);
            for (std::size_t i = 1; i < pts.size(); ++i) d = std::min(d, SegmentDistance(p, pts[i - 1], pts[i]));
            return d - half;
          },
          BoxOf(points).Grown(half)};
}

Shape Arc(Vec2 centre, float radius, float width, float fromDegrees, float toDegrees) {
  // Works from the middle angle and half the span, so swapping the two end angles gives the same
  // arc. From 0 to 180, the middle is 90 and the half span 90.
  const float mid = Radians((fromDegrees + toDegrees) * 0.5f);
  const float halfSpan = Radians(std::abs(toDegrees - fromDegrees) * 0.5f);
  const float half = width * 0.5f;
  const Vec2 endA = AtAngle(centre, radius, fromDegrees);
  const Vec2 endB = AtAngle(centre, radius, toDegrees);
  const float c = std::cos(-mid);
  const float s = std::sin(-mid);
  return {[=](Vec2 p) {
            const Vec2 q = p - centre;
            const Vec2 r(c * q.x - s * q.y, s * q.x + c * q.y);  // the arc's middle along +x
            // Turning the middle onto +x puts the jump of atan2 opposite the arc, so one symmetric
            // comparison decides. Outside the span, the nearer end point supplies the round cap.
            if (std::abs(std::atan2(r.y, r.x)) <= halfSpan) return std::abs(glm::length(q) - radius) - half;
            return std::min(glm::length(p - endA), glm::length(p - endB)) - half;
          },
          Box{centre, centre}.Grown(radius + half)};
}

// Outer and inner corners alternate, 180 / points degrees apart: 36 for five points. With points
// at 0 the loop is skipped and Polygon returns an empty shape.
Shape Star(Vec2 centre, int points, float outerRadius, float innerRadius, float rotationDegrees) {
  std::vector<Vec2> corners;
  for (int i = 0; i < points * 2; ++i) {
    const float radius = i % 2 == 0 ? outerRadius : innerRadius;
    corners.push_back(AtAngle(centre, radius, rotationDegrees + 180.0f * static_cast<float>(i) / static_cast<float>(points)));
  }
  return Polygon(std::move(corners));
}

Shape Union(const Shape& a, const Shape& b) {
  // The smaller distance wins. Inside an overlap this can understate the depth, which affects
  // later shrinking and depth paints.
  return {[a, b](Vec2 p) { return std::min(a(p), b(p)); },
          {glm::min(a.bounds.min, b.bounds.min), glm::max(a.bounds.max, b.bounds.max)}};
}

Shape Union(const std::vector<Shape>& shapes) {
  if (shapes.empty()) return Nothing();
  auto all = std::make_shared<const std::vector<Shape>>(shapes);
  Box bounds = shapes.front().bounds;
  for (const Shape& s : shapes) bounds = {glm::min(bounds.min, s.bounds.min), glm::max(bounds.max, s.bounds.max)};
  return {[all](Vec2 p) {
            float d = std::numeric_limits<float>::max();
            for (const Shape& s : *all) d = std::min(d, s(p));
            return d;
          },
          bounds};
}

Shape Subtract(const Shape& from, const Shape& cut) {
  // Negating cut swaps its inside and outside. Cutting can't enlarge the shape, so the box of from
  // still holds.
  return {[from, cut](Vec2 p) { return std::max(from(p), -cut(p)); }, from.bounds};
}

Shape Intersect(const Shape& a, const Shape& b) {
  // If the boxes don't meet, min ends up above max, and such a box contains no point.
  return {[a, b](Vec2 p) { return std::max(a(p), b(p)); },
          {glm::max(a.bounds.min, b.bounds.min), glm::min(a.bounds.max, b.bounds.max)}};
}

Shape Grow(const Shape& shape, float amount) {
  // A negative amount keeps the old box, which is larger than needed but still encloses the shape.
  return {[shape, amount](Vec2 p) { return shape(p) - amount; }, shape.bounds.Grown(std::max(amount, 0.0f))};
}

Shape Stroke(const Shape& shape, float width) {
  const float half = width * 0.5f;
  // Taking the absolute value makes both sides of the edge positive, so the former interior beyond
  // half the width becomes a hole.
  return {[shape, half](Vec2 p) { return std::abs(shape(p)) - half; }, shape.bounds.Grown(half)};
}

Shape Translate(const Shape& shape, Vec2 offset) {
  return {[shape, offset](Vec2 p) { return shape(p - offset); }, {shape.bounds.min + offset, shape.bounds.max + offset}};
}

Shape Rotate(const Shape& shape, Vec2 centre, float degrees) {
  const float radians = Radians(degrees);
  const Box& b = shape.bounds;
  // Needs four corners, since a turned box may have its extremes at any of them; a 100-pixel
  // square at 45 degrees needs about 141.
  const Box bounds = BoxOf({RotatePoint(b.min, centre, radians), RotatePoint(b.max, centre, radians),
                            RotatePoint({b.min.x, b.max.y}, centre, radians), RotatePoint({b.max.x, b.min.y}, centre, radians)});
  return {[shape, centre, radians](Vec2 p) { return shape(RotatePoint(p, centre, -radians)); }, bounds};
}

Shape Scale(const Shape& shape, Vec2 centre, float factor) {
  // Multiplying by factor brings the distance back to canvas pixels. A circle of radius 10
  // doubled, seen from 26 away, gives (13 - 10) * 2 = 6. The factor must be positive.
  return {[shape, centre, factor](Vec2 p) { return shape(centre + (p - centre) / factor) * factor; },
          {centre + (shape.bounds.min - centre) * factor, centre + (shape.bounds.max - centre) * factor}};
}

Shape Warp(const Shape& shape, std::function<Vec2(Vec2)> bend, float reach) {
  // An inside point lies within reach of a point in the old box, so too small a reach would clip
  // the result.
  return {[shape, bend = std::move(bend)](Vec2 p) { return shape(bend(p)); }, shape.bounds.Grown(reach)};
}

}  // namespace sprites
