// Fitting the reference picture into windows of other shapes, and mapping window points back.
#include <gtest/gtest.h>

#include "platform/Letterbox.h"

namespace {

using platform::Letterbox;
using platform::Vec2;

struct FitCase {
  int width, height;
  Letterbox expected;
};

class LetterboxFit : public testing::TestWithParam<FitCase> {};

TEST_P(LetterboxFit, TheLargestCentredPictureOfTheReferenceShape) {
  const FitCase& c = GetParam();
  const Letterbox box = Letterbox::Fit(c.width, c.height);
  EXPECT_EQ(box.x, c.expected.x);
  EXPECT_EQ(box.y, c.expected.y);
  EXPECT_EQ(box.width, c.expected.width);
  EXPECT_EQ(box.height, c.expected.height);
}

INSTANTIATE_TEST_SUITE_P(Windows, LetterboxFit,
                         testing::Values(FitCase{480, 800, {0, 0, 480, 800}},      // the reference itself
                                         FitCase{960, 800, {240, 0, 480, 800}},    // wide: bars left and right
                                         FitCase{480, 1600, {0, 400, 480, 800}},   // tall: bars above and below
                                         FitCase{1080, 1920, {0, 60, 1080, 1800}}, // a phone
                                         FitCase{240, 400, {0, 0, 240, 400}},      // smaller than the reference
                                         FitCase{0, 0, {0, 0, 1, 1}}));            // a minimised window

TEST(Letterbox, WindowPointsMapToReferencePixelsWithYUp) {
  const Letterbox box = Letterbox::Fit(960, 800);  // picture from x 240 to 720
  const Vec2 topLeft = box.ToReference({240.0f, 0.0f}, 800);
  EXPECT_FLOAT_EQ(topLeft.x, 0.0f);
  EXPECT_FLOAT_EQ(topLeft.y, 800.0f);
  const Vec2 centre = box.ToReference({480.0f, 400.0f}, 800);
  EXPECT_FLOAT_EQ(centre.x, 240.0f);
  EXPECT_FLOAT_EQ(centre.y, 400.0f);
  EXPECT_LT(box.ToReference({100.0f, 400.0f}, 800).x, 0.0f);  // on the bar: outside the picture
}

TEST(Letterbox, ScaledPicturesMapBothWays) {
  const Letterbox box = Letterbox::Fit(1080, 1920);
  const Vec2 reference{120.0f, 700.0f};
  const Vec2 drawable = box.FromReference(reference);
  EXPECT_FLOAT_EQ(drawable.x, 120.0f * 2.25f);
  EXPECT_FLOAT_EQ(drawable.y, 60.0f + 700.0f * 2.25f);
  const Vec2 back = box.ToReference({drawable.x, 1920.0f - drawable.y}, 1920);
  EXPECT_NEAR(back.x, reference.x, 1e-3f);
  EXPECT_NEAR(back.y, reference.y, 1e-3f);
}

}  // namespace
