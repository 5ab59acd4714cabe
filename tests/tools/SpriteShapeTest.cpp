// The rasteriser's shapes: anti-aliased coverage at edges, areas of filled shapes (which checks the
// distance functions and their combinations together), bounds that hold every inside point, and
// the inside/outside of concave polygons and arcs.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sprites/Canvas.h"
#include "sprites/Shape.h"

namespace sprites {
namespace {

// Treats a shape as a function giving the signed distance to its outline, negative inside,
// together with bounds around it. Some tests call the function directly at chosen points; others
// fill the shape in white on a canvas and read coverage from alpha, either at single pixels or
// summed into an area by AlphaSum. The filled tests exercise distance and anti-aliasing at once,
// and the direct ones help to tell the two apart. Expected values come from plain geometry, with y
// growing downwards.
constexpr float kPi = std::numbers::pi_v<float>;

// Adds up coverage, so with opaque paint on an empty canvas the sum is the visible area in pixels;
// an edge pixel half covered counts as 0.5. The sum is kept in double because thousands of small
// additions would lose digits in float.
float AlphaSum(const Canvas& canvas) {
  double sum = 0.0;
  for (int y = 0; y < canvas.Height(); ++y)
    for (int x = 0; x < canvas.Width(); ++x) sum += canvas.Pixel(x, y).a;
  return static_cast<float>(sum);
}

struct EdgeCase {
  std::string name;
  Shape shape;
  int edgeX, edgeY;      // a pixel whose centre lies on the edge
  int insideX, insideY;  // a pixel whose centre is at least a pixel inside
  int outsideX, outsideY;
};

// The shapes put one side on a half coordinate. The segment of width 7 reaches 3.5 from its line
// at 10, to 13.5, the centre of row 13. Ring takes its outer radius and a width, so 12 and 4 leave
// an inner edge 8 from 16.5, at 24.5.
TEST(SpriteShapeTest, EdgePixelsAreHalfCoveredInsideFullOutsideEmpty) {
  const std::vector<EdgeCase> cases = {
      {"circle", Circle({16.5f, 16.5f}, 10.0f), 26, 16, 25, 16, 27, 16},
      {"rect", Rect({4.5f, 4.0f}, {20.0f, 20.0f}), 4, 10, 5, 10, 3, 10},
      {"round rect side", RoundRect({4.0f, 4.0f}, {28.5f, 28.0f}, 6.0f), 28, 16, 27, 16, 29, 16},
      {"segment", Segment({4.0f, 10.0f}, {24.0f, 10.0f}, 7.0f), 12, 13, 12, 12, 12, 14},
      {"triangle", Polygon({{2.0f, 2.5f}, {30.0f, 2.5f}, {16.0f, 28.0f}}), 16, 2, 16, 3, 16, 1},
      {"ring inner edge", Ring({16.5f, 16.5f}, 12.0f, 4.0f), 24, 16, 26, 16, 23, 16},
      {"grown rect", Grow(Rect({8.0f, 8.0f}, {20.5f, 20.0f}), 2.0f), 22, 14, 21, 14, 23, 14},
      {"moved circle", Translate(Circle({0.5f, 0.5f}, 6.0f), {10.0f, 10.0f}), 16, 10, 15, 10, 17, 10},
  };
  for (const auto& c : cases) {
    Canvas canvas(32, 32);
    canvas.Fill(c.shape, White());
    EXPECT_NEAR(canvas.Pixel(c.edgeX, c.edgeY).a, 0.5f, 0.02f) << c.name;
    EXPECT_FLOAT_EQ(canvas.Pixel(c.insideX, c.insideY).a, 1.0f) << c.name;
    EXPECT_FLOAT_EQ(canvas.Pixel(c.outsideX, c.outsideY).a, 0.0f) << c.name;
  }
}

struct AreaCase {
  std::string name;
  Shape shape;
  float area;
};

TEST(SpriteShapeTest, FilledAreaMatchesTheGeometry) {
  const Vec2 c(50.0f, 50.0f);
  // The formulas show how sizes are measured. Arc's radius runs along the middle of its band,
  // unlike Ring's outer one, so the half arc is pi * 25 * 6 plus two half discs of radius 3.
  // Stroke is centred on the outline, half of its width on each side. Growing a rectangle rounds
  // its corners, adding pi * 9, while shrinking keeps them square, 34 by 14.
  const std::vector<AreaCase> cases = {
      {"circle", Circle(c, 20.0f), kPi * 400.0f},
      {"off-grid rect", Rect({3.3f, 4.7f}, {30.1f, 22.9f}), 26.8f * 18.2f},
      {"round rect", RoundRect({10.0f, 10.0f}, {70.0f, 40.0f}, 8.0f), 60.0f * 30.0f - (4.0f - kPi) * 64.0f},
      {"ring", Ring(c, 30.0f, 6.0f), kPi * (900.0f - 576.0f)},
      {"capsule", Segment({20.0f, 30.0f}, {70.0f, 60.0f}, 8.0f), 8.0f * std::sqrt(50.0f * 50.0f + 30.0f * 30.0f) + kPi * 16.0f},
      {"straight polyline", Polyline({{20.0f, 50.0f}, {40.0f, 50.0f}, {80.0f, 50.0f}}, 6.0f), 6.0f * 60.0f + kPi * 9.0f},
      {"triangle", Polygon({{10.0f, 10.0f}, {90.0f, 20.0f}, {30.0f, 80.0f}}), 0.5f * std::abs(80.0f * 70.0f - 20.0f * 10.0f)},
      {"ellipse", Ellipse(c, {30.0f, 15.0f}), kPi * 30.0f * 15.0f},
      {"half arc with round caps", Arc(c, 25.0f, 6.0f, 0.0f, 180.0f), kPi * 25.0f * 6.0f + kPi * 9.0f},
      {"stroke of a circle", Stroke(Circle(c, 20.0f), 4.0f), 2.0f * kPi * 20.0f * 4.0f},
      {"rotated rect", Rotate(Rect({30.0f, 40.0f}, {70.0f, 60.0f}), c, 33.0f), 40.0f * 20.0f},
      {"scaled circle", Scale(Circle(c, 10.0f), c, 2.5f), kPi * 625.0f},
      {"grown rect", Grow(Rect({30.0f, 30.0f}, {70.0f, 50.0f}), 3.0f), 40.0f * 20.0f + 2.0f * 3.0f * 60.0f + kPi * 9.0f},
      {"shrunk rect", Grow(Rect({30.0f, 30.0f}, {70.0f, 50.0f}), -3.0f), 34.0f * 14.0f},
      {"circle minus circle", Subtract(Circle(c, 30.0f), Circle(c, 24.0f)), kPi * (900.0f - 576.0f)},
      {"overlap of rects", Intersect(Rect({10.0f, 10.0f}, {60.0f, 60.0f}), Rect({40.0f, 30.0f}, {90.0f, 90.0f})), 20.0f * 30.0f},
      {"two discs", Union(Circle({25.0f, 50.0f}, 12.0f), Circle({75.0f, 50.0f}, 12.0f)), 2.0f * kPi * 144.0f},
      {"union of a list", Union({Rect({10.0f, 10.0f}, {20.0f, 20.0f}), Rect({30.0f, 10.0f}, {40.0f, 30.0f}), Rect({50.0f, 50.0f}, {60.0f, 55.0f})}), 350.0f},
      {"identity warp", Warp(Circle(c, 20.0f), [](Vec2 p) { return p; }, 0.0f), kPi * 400.0f},
      {"shifted warp", Warp(Rect({20.0f, 20.0f}, {40.0f, 40.0f}), [](Vec2 p) { return p - Vec2(30.0f, 0.0f); }, 30.0f), 400.0f},
  };
  for (const auto& c2 : cases) {
    Canvas canvas(100, 100);
    canvas.Fill(c2.shape, White());
    // Allows half a percent of the area, 2 pixels for an area of 400; the floor of 1 would apply
    // below 200.
    EXPECT_NEAR(AlphaSum(canvas), c2.area, std::max(1.0f, c2.area * 0.005f)) << c2.name;
  }
}

TEST(SpriteShapeTest, StarsHaveTheAreaOfTheirPolygon) {
  // A regular star of n points: 2n triangles between the centre, an outer and an inner corner.
  for (int points : {4, 5, 12}) {
    const float outer = 40.0f;
    const float inner = 16.0f;
    // Each triangle has sides outer and inner with an angle of pi / points between them. Five
    // points give 10 * 0.5 * 40 * 16 * sin(36 degrees), about 1881 pixels.
    const float area = 2.0f * static_cast<float>(points) * 0.5f * outer * inner * std::sin(kPi / static_cast<float>(points));
    Canvas canvas(100, 100);
    canvas.Fill(Star({50.0f, 50.0f}, points, outer, inner), White());
    EXPECT_NEAR(AlphaSum(canvas), area, area * 0.005f) << points << " points";
  }
}

TEST(SpriteShapeTest, BoundsHoldEveryInsidePoint) {
  const Vec2 c(40.0f, 40.0f);
  // Warp gets as its last argument the furthest its function moves a point: 4 for the sine of
  // height 4 here. The arc ends at 430 degrees, past a full turn, so its sweep crosses zero.
  const std::vector<std::pair<std::string, Shape>> shapes = {
      {"circle", Circle(c, 13.0f)},
      {"ellipse", Ellipse(c, {20.0f, 7.0f})},
      {"ring", Ring(c, 15.0f, 3.0f)},
      {"round rect", RoundRect({12.0f, 20.0f}, {50.0f, 30.0f}, 4.0f)},
      {"polygon", Polygon({{10.0f, 60.0f}, {35.0f, 12.0f}, {66.0f, 44.0f}, {40.0f, 40.0f}})},
      {"segment", Segment({12.0f, 66.0f}, {60.0f, 14.0f}, 9.0f)},
      {"polyline", Polyline({{10.0f, 10.0f}, {30.0f, 60.0f}, {66.0f, 20.0f}}, 7.0f)},
      {"arc", Arc(c, 20.0f, 8.0f, 200.0f, 430.0f)},
      {"star", Star(c, 5, 25.0f, 10.0f, 13.0f)},
      {"rotated", Rotate(RoundRect({20.0f, 34.0f}, {70.0f, 46.0f}, 3.0f), c, 37.0f)},
      {"scaled", Scale(Rect({30.0f, 30.0f}, {44.0f, 50.0f}), c, 1.7f)},
      {"grown", Grow(Polygon({{20.0f, 20.0f}, {60.0f, 24.0f}, {30.0f, 55.0f}}), 6.0f)},
      {"stroke", Stroke(RoundRect({15.0f, 15.0f}, {65.0f, 60.0f}, 10.0f), 8.0f)},
      {"moved", Translate(Circle(c, 10.0f), {-17.0f, 21.0f})},
      {"intersection", Intersect(Circle(c, 25.0f), Rect({0.0f, 0.0f}, {80.0f, 30.0f}))},
      {"difference", Subtract(Circle(c, 25.0f), Circle({50.0f, 40.0f}, 12.0f))},
      {"union", Union(Circle({20.0f, 20.0f}, 8.0f), Segment({40.0f, 60.0f}, {70.0f, 70.0f}, 5.0f))},
      {"warp", Warp(Rect({20.0f, 30.0f}, {60.0f, 50.0f}), [](Vec2 p) { return p + Vec2(0.0f, 4.0f * std::sin(p.x * 0.2f)); }, 4.0f)},
  };
  for (const auto& [name, shape] : shapes) {
    int inside = 0;
    for (float y = -10.0f; y <= 90.0f; y += 0.25f) {
      for (float x = -10.0f; x <= 90.0f; x += 0.25f) {
        // Points outside may still lie within the bounds; only the reverse, an inside point beyond
        // them, is wrong. Loose bounds therefore pass.
        if (shape({x, y}) >= 0.0f) continue;
        ++inside;
        ASSERT_TRUE(shape.bounds.Contains({x, y})) << name << " at " << x << ", " << y;
      }
    }
    // Guards against a shape that misses the sampled window and would pass without a single check.
    EXPECT_GT(inside, 100) << name;
  }
}

TEST(SpriteShapeTest, PolygonsAreInsideOutRegardlessOfWindingAndConcavity) {
  // A "C": the notch between its arms is outside.
  const std::vector<Vec2> clockwise = {{10, 10}, {50, 10}, {50, 20}, {20, 20}, {20, 40}, {50, 40}, {50, 50}, {10, 50}};
  // The same corners in reverse order, which must not change a distance or its sign.
  const std::vector<Vec2> anticlockwise(clockwise.rbegin(), clockwise.rend());
  const Shape a = Polygon(clockwise);
  const Shape b = Polygon(anticlockwise);
  // In the notch, 35, 30 is 10 from both arms. From 60, 30 the nearest points are the corners at
  // 50, 20 and 50, 40, so the distance is the square root of 200.
  const struct {
    Vec2 p;
    bool inside;
    float distance;
  } probes[] = {{{15, 30}, true, -5}, {{35, 15}, true, -5}, {{35, 30}, false, 10}, {{60, 30}, false, 14.1421356f}, {{30, 5}, false, 5}, {{45, 45}, true, -5}};
  for (const auto& probe : probes) {
    EXPECT_EQ(a(probe.p) < 0.0f, probe.inside) << probe.p.x << ", " << probe.p.y;
    EXPECT_NEAR(a(probe.p), probe.distance, 1e-4f) << probe.p.x << ", " << probe.p.y;
    EXPECT_NEAR(b(probe.p), a(probe.p), 1e-4f);
  }
}

TEST(SpriteShapeTest, ArcsCoverTheirSweepOnly) {
  const Vec2 c(50.0f, 50.0f);
  // Angles may be negative or pass 360. The sweep from 195 to 505 leaves a gap from 145 to 195,
  // and 170 is in its middle.
  const struct {
    std::string name;
    float from, to;
    float insideAt;   // degrees of a point on the circle that is covered
    float outsideAt;  // and one that is not
  } arcs[] = {{"first quarter", 0.0f, 90.0f, 45.0f, 180.0f},
              {"left half", 90.0f, 270.0f, 180.0f, 0.0f},
              {"across zero", 300.0f, 420.0f, 0.0f, 180.0f},
              {"almost whole", 195.0f, 505.0f, 270.0f, 170.0f},
              {"across zero downwards", -60.0f, 60.0f, 350.0f, 100.0f}};
  for (const auto& a : arcs) {
    const Shape arc = Arc(c, 30.0f, 6.0f, a.from, a.to);
    // The band is 6 wide, so a covered point on its centre line is 3 deep.
    EXPECT_NEAR(arc(AtAngle(c, 30.0f, a.insideAt)), -3.0f, 1e-3f) << a.name;
    EXPECT_GT(arc(AtAngle(c, 30.0f, a.outsideAt)), 3.0f) << a.name;
    // The round caps: the ends are covered, a little beyond them is only a cap's radius away.
    EXPECT_NEAR(arc(AtAngle(c, 30.0f, a.from)), -3.0f, 1e-3f) << a.name;
    EXPECT_NEAR(arc(AtAngle(c, 30.0f, a.to)), -3.0f, 1e-3f) << a.name;
    EXPECT_GT(arc(c), 20.0f) << a.name;
  }
}

TEST(SpriteShapeTest, DegenerateInputCoversNothing) {
  const std::vector<std::pair<std::string, Shape>> shapes = {{"no corners", Polygon({})},
                                                             {"two corners", Polygon({{1.0f, 1.0f}, {20.0f, 20.0f}})},
                                                             {"no points", Polyline({}, 5.0f)},
                                                             {"empty union", Union(std::vector<Shape>{})}};
  for (const auto& [name, shape] : shapes) {
    Canvas canvas(24, 24);
    canvas.Fill(shape, White());
    // Growing lowers the distance, so an empty shape must stay empty even then; a distance of zero
    // or a few pixels would start to show.
    canvas.Fill(Grow(shape, 6.0f), White());
    EXPECT_EQ(AlphaSum(canvas), 0.0f) << name;
  }
  // A single point of a polyline is a dot.
  Canvas canvas(24, 24);
  canvas.Fill(Polyline({{12.0f, 12.0f}}, 8.0f), White());
  // A width of 8 makes a disc of radius 4, hence pi * 16.
  EXPECT_NEAR(AlphaSum(canvas), kPi * 16.0f, 0.5f);
}

TEST(SpriteShapeTest, AnglesTurnClockwiseOnScreen) {
  // y grows downwards, so 90 degrees points down and turning by 90 takes right to down.
  const Vec2 down = AtAngle({10.0f, 10.0f}, 5.0f, 90.0f);
  EXPECT_NEAR(down.x, 10.0f, 1e-5f);
  EXPECT_NEAR(down.y, 15.0f, 1e-5f);
  const Vec2 turned = Turn({15.0f, 10.0f}, {10.0f, 10.0f}, 90.0f);
  EXPECT_NEAR(turned.x, 10.0f, 1e-5f);
  EXPECT_NEAR(turned.y, 15.0f, 1e-5f);
  // A shape turned by 90 degrees covers where the turned point went.
  const Shape dot = Rotate(Circle({15.0f, 10.0f}, 1.0f), {10.0f, 10.0f}, 90.0f);
  EXPECT_LT(dot({10.0f, 15.0f}), -0.9f);
  // The old position is about 7.07 from the new centre, so some 6 outside the dot.
  EXPECT_GT(dot({15.0f, 10.0f}), 1.0f);
}

}  // namespace
}  // namespace sprites
