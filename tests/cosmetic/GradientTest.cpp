// The widget gradient: vertical and horizontal, the offset, flat and empty meshes.
#include <gtest/gtest.h>

#include <vector>

#include "world/cosmetic/Gradient.h"
#include "platform/Engine.h"

namespace {

using platform::Vec2;
using platform::Vec4;

// The quad lists its bottom two corners first and then the top two, left before right. Each colour
// belongs to the vertex with the same index.
class GradientTest : public ::testing::Test {
 protected:
  platform::Engine engine;
  Gradient* gradient = platform::GameObject::Create("Text")->AddComponent<Gradient>();
  std::vector<Vec2> quad{{0, 0}, {100, 0}, {0, 40}, {100, 40}};
  std::vector<Vec4> colors = std::vector<Vec4>(4, Vec4(0.5f));
};

TEST_F(GradientTest, VerticalRunsFromEndColourAtTheBottomToStartColourAtTheTop) {
  gradient->EndColor = {1.0f, 0.59f, 0.0f, 1.0f};
  gradient->ModifyMesh(quad, colors);
  EXPECT_EQ(colors[0], gradient->EndColor);
  EXPECT_EQ(colors[1], gradient->EndColor);
  EXPECT_EQ(colors[2], gradient->StartColor);
  EXPECT_EQ(colors[3], gradient->StartColor);
}

// The offset is subtracted from the blend position: the left edge goes from 0 to -0.5 and the
// right edge from 1 to 0.5. The blend is not clamped, so the left colour channels reach -0.5.
TEST_F(GradientTest, HorizontalAndOffset) {
  gradient->gradientType = GradientType::Horizontal;
  gradient->Offset = 0.5f;
  gradient->ModifyMesh(quad, colors);
  EXPECT_EQ(colors[0], Vec4(0.0f, 0.0f, 0.0f, 1.0f) + (Vec4(1.0f) - Vec4(0, 0, 0, 1)) * -0.5f);
  EXPECT_EQ(colors[1], Vec4(0.5f, 0.5f, 0.5f, 1.0f));
}

// Both points of the line have the same y, so there is no height to divide by and they take
// StartColor. With the object switched off, the colours stay at 0.5.
TEST_F(GradientTest, EmptyFlatAndInactiveMeshes) {
  std::vector<Vec2> none;
  std::vector<Vec4> noColors;
  gradient->ModifyMesh(none, noColors);  // nothing to do, nothing breaks
  std::vector<Vec2> line{{0, 5}, {10, 5}};
  std::vector<Vec4> lineColors(2, Vec4(0.5f));
  gradient->ModifyMesh(line, lineColors);
  EXPECT_EQ(lineColors[0], gradient->StartColor);
  gradient->gameObject()->SetActive(false);
  gradient->ModifyMesh(quad, colors);
  EXPECT_EQ(colors[0], Vec4(0.5f));
}

}  // namespace
