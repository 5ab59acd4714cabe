// The sprite canvas: source-over compositing, erasing, soft shadows, paints, clipping at the
// canvas edges and the conversion to straight 8-bit RGBA.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "sprites/Canvas.h"

namespace sprites {
namespace {

// Paints small canvases with known shapes and reads the result back as float colours or bytes.
// Pixel centres lie at half coordinates, so an edge can be put exactly on a centre, where coverage
// is one half. Expected alphas follow from that coverage and the paint's own alpha, and colours
// come back straight, with alpha divided out again. Later calls act on what earlier ones left, so
// the order of Fill and Erase is part of a test. Coverage and the paints are also called directly,
// without a canvas.
void ExpectColor(Color actual, Color expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.r, expected.r, tolerance);
  EXPECT_NEAR(actual.g, expected.g, tolerance);
  EXPECT_NEAR(actual.b, expected.b, tolerance);
  EXPECT_NEAR(actual.a, expected.a, tolerance);
}

TEST(SpriteCanvasTest, LayersCompositeSourceOver) {
  Canvas canvas(8, 8);
  canvas.Fill(Rect(Vec2(0.0f), Vec2(8.0f)), Color{1.0f, 0.0f, 0.0f, 0.5f});
  canvas.Fill(Rect(Vec2(0.0f), {4.0f, 8.0f}), Color{0.0f, 0.0f, 1.0f, 0.5f});
  canvas.Fill(Rect({0.0f, 4.0f}, Vec2(8.0f)), Color{0.0f, 1.0f, 0.0f, 1.0f});
  ExpectColor(canvas.Pixel(6, 1), {1.0f, 0.0f, 0.0f, 0.5f});
  // Half-transparent blue over half-transparent red: premultiplied (0.25, 0, 0.5, 0.75).
  ExpectColor(canvas.Pixel(1, 1), {1.0f / 3.0f, 0.0f, 2.0f / 3.0f, 0.75f});
  ExpectColor(canvas.Pixel(1, 6), {0.0f, 1.0f, 0.0f, 1.0f});
}

TEST(SpriteCanvasTest, WhiteStaysPureWhiteThroughSoftAndOverlappingFills) {
  Canvas canvas(48, 48);
  canvas.Fill(Circle({20.0f, 20.0f}, 12.0f), White(0.3f), 9.0f);
  canvas.Fill(Ring({26.0f, 26.0f}, 16.0f, 5.0f), White(0.8f));
  canvas.Fill(Segment({0.0f, 47.0f}, {47.0f, 0.0f}, 3.3f), White(0.55f), 2.5f);
  // Three translucent layers meet here, so each channel must go through the same arithmetic as
  // alpha for the division to give 255 again.
  const std::vector<std::uint8_t> rgba = canvas.ToRgba8();
  int seen = 0;
  for (std::size_t i = 0; i < rgba.size(); i += 4) {
    if (rgba[i + 3] == 0) continue;
    ++seen;
    ASSERT_EQ(rgba[i], 255);
    ASSERT_EQ(rgba[i + 1], 255);
    ASSERT_EQ(rgba[i + 2], 255);
  }
  EXPECT_GT(seen, 500);
}

TEST(SpriteCanvasTest, EraseCutsAHoleAndLeavesTheRest) {
  Canvas canvas(32, 32);
  canvas.Fill(Rect(Vec2(0.0f), Vec2(32.0f)), Color{0.2f, 0.4f, 0.6f, 1.0f});
  // The centre of pixel 24 is at 24.5, exactly 8 from 16.5, and so lies on the hole's edge.
  canvas.Erase(Circle({16.5f, 16.5f}, 8.0f));
  EXPECT_EQ(canvas.Pixel(16, 16).a, 0.0f);
  ExpectColor(canvas.Pixel(2, 2), {0.2f, 0.4f, 0.6f, 1.0f});
  // On the hole's edge half the pixel remains, with its colour unchanged.
  ExpectColor(canvas.Pixel(24, 16), {0.2f, 0.4f, 0.6f, 0.5f});
}

TEST(SpriteCanvasTest, ShadowsAreMovedAndSoft) {
  Canvas canvas(64, 64);
  // The shadow's centre moves to 32.5, 38.5. Pixel 42 of row 38 is then 10 away, on the edge,
  // giving 0.5 * 0.5 = 0.25. Row 21 is 17 away, 7 beyond the radius.
  canvas.Shadow(Circle({32.5f, 32.5f}, 10.0f), {0.0f, 6.0f}, 8.0f, Color{0.0f, 0.0f, 0.0f, 0.5f});
  EXPECT_NEAR(canvas.Pixel(32, 38).a, 0.5f, 1e-4f);   // the moved centre is fully shaded
  EXPECT_NEAR(canvas.Pixel(42, 38).a, 0.25f, 1e-4f);  // half on the moved edge
  EXPECT_GT(canvas.Pixel(44, 38).a, 0.02f);           // and it fades beyond it
  EXPECT_LT(canvas.Pixel(44, 38).a, 0.2f);
  EXPECT_EQ(canvas.Pixel(32, 21).a, 0.0f);            // the unmoved top edge is far outside
}

TEST(SpriteCanvasTest, SoftEdgesAreSymmetricAndMonotonic) {
  for (float softness : {1.0f, 2.0f, 6.0f, 20.0f}) {
    float last = 1.0f;
    // Steps of 0.25 are exact in float, so the loop meets 0 and both ends without drift. Negative
    // distances are inside and have the higher coverage.
    for (float d = -12.0f; d <= 12.0f; d += 0.25f) {
      EXPECT_NEAR(Coverage(d, softness) + Coverage(-d, softness), 1.0f, 1e-5f) << d << " at " << softness;
      EXPECT_LE(Coverage(d, softness), last + 1e-6f);
      last = Coverage(d, softness);
    }
    EXPECT_FLOAT_EQ(Coverage(0.0f, softness), 0.5f);
    EXPECT_FLOAT_EQ(Coverage(softness, softness), 0.0f);
  }
}

TEST(SpriteCanvasTest, PaintsFollowTheirGeometry) {
  const Color black{0.0f, 0.0f, 0.0f, 1.0f};
  const Paint linear = Linear({10.0f, 0.0f}, black, {30.0f, 0.0f}, White());
  ExpectColor(linear({20.0f, 99.0f}, 0.0f), {0.5f, 0.5f, 0.5f, 1.0f});
  ExpectColor(linear({0.0f, 0.0f}, 0.0f), black);     // clamped before the start
  ExpectColor(linear({50.0f, 0.0f}, 0.0f), White());  // and after the end
  // 6, 8 lies 10 from the centre, at the end of the fade, and 3, 4 lies 5 from it, halfway.
  const Paint radial = Radial({0.0f, 0.0f}, 10.0f, White(), White(0.0f));
  EXPECT_NEAR(radial({6.0f, 8.0f}, 0.0f).a, 0.0f, 1e-6f);
  EXPECT_NEAR(radial({3.0f, 4.0f}, 0.0f).a, 0.5f, 1e-6f);
  // Depth works from the signed distance: 2 inside out of 4 is halfway, and 9 inside is held at
  // the end colour.
  const Paint depth = Depth(4.0f, black, White());
  ExpectColor(depth({}, 0.0f), black);
  ExpectColor(depth({}, -2.0f), {0.5f, 0.5f, 0.5f, 1.0f});
  ExpectColor(depth({}, -9.0f), White());
  const Color hex = Rgb(0x1a1c38, 0.25f);
  ExpectColor(hex, {26.0f / 255.0f, 28.0f / 255.0f, 56.0f / 255.0f, 0.25f});
}

TEST(SpriteCanvasTest, ShapesReachingPastTheEdgesAreClipped) {
  Canvas canvas(16, 10);
  canvas.Fill(Circle({0.0f, 0.0f}, 6.0f), White());
  canvas.Fill(Rect({12.0f, -40.0f}, {400.0f, 400.0f}), White());
  canvas.Fill(Circle({-100.0f, -100.0f}, 5.0f), White());
  EXPECT_FLOAT_EQ(canvas.Pixel(0, 0).a, 1.0f);
  EXPECT_FLOAT_EQ(canvas.Pixel(15, 9).a, 1.0f);
  EXPECT_FLOAT_EQ(canvas.Pixel(8, 8).a, 0.0f);
  // Reading outside the canvas yields a transparent pixel.
  EXPECT_EQ(canvas.Pixel(-1, 0).a, 0.0f);
  EXPECT_EQ(canvas.Pixel(16, 0).a, 0.0f);
  EXPECT_EQ(canvas.ToRgba8().size(), 16u * 10u * 4u);
}

TEST(SpriteCanvasTest, BytesAreStraightRoundedAndTransparentBlackWhenEmpty) {
  Canvas canvas(3, 1);
  canvas.Fill(Rect({0.0f, 0.0f}, {1.0f, 1.0f}), Color{1.0f, 0.5f, 0.0f, 0.5f});
  canvas.Fill(Rect({1.0f, 0.0f}, {2.0f, 1.0f}), Color{0.2f, 0.2f, 0.2f, 1.0f});
  const std::vector<std::uint8_t> rgba = canvas.ToRgba8();
  // 0.5 * 255 = 127.5 rounds up to 128. The first pixel's red stays 255 at half alpha, where
  // premultiplied bytes would hold 128.
  const std::vector<std::uint8_t> expected = {255, 128, 0, 128, 51, 51, 51, 255, 0, 0, 0, 0};
  EXPECT_EQ(rgba, expected);
}

}  // namespace
}  // namespace sprites
