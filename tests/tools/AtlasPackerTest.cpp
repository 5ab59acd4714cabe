// Packing sprites into the atlas: every rectangle placed with its size, inside the atlas, never
// overlapping another or its transparent padding; exact fits accepted, impossible sets refused.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sprites/AtlasPacker.h"

namespace sprites {
namespace {

// Runs PackRects over tables of sprite sizes and judges the rectangles it hands back. Repeatable
// size lists come from a seeded generator, and one shared checker compares a layout with the sizes
// that went in, index by index, so the packer must return its rectangles in input order. Some sets
// fill their atlas to the last pixel and one misses by a single pixel, which pins down how padding
// is counted: once at each border and once between neighbours.
std::vector<Size> RandomSizes(int count, int smallest, int largest, std::uint32_t seed) {
  std::vector<Size> sizes;
  for (int i = 0; i < count; ++i) {
    // Unsigned arithmetic wraps at 32 bits by definition, so a seed gives the same list on every
    // platform.
    seed = seed * 1664525u + 1013904223u;
    // The low bits of such a generator repeat quickly, so they are shifted out. Both limits can
    // occur: 8 to 120 takes a remainder of 113, giving 0 to 112. largest must not be below
    // smallest.
    const int w = smallest + static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(largest - smallest + 1));
    seed = seed * 1664525u + 1013904223u;
    const int h = smallest + static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(largest - smallest + 1));
    sizes.push_back({w, h});
  }
  return sizes;
}

// Each rectangle grown by the padding misses every other rectangle and stays in the atlas.
void ExpectValidLayout(const std::vector<Size>& sizes, const std::vector<PixelRect>& rects, int width, int height, int padding,
                       const std::string& name) {
  // Stops here on a mismatch, because the loop indexes sizes by rectangle.
  ASSERT_EQ(rects.size(), sizes.size()) << name;
  for (std::size_t i = 0; i < rects.size(); ++i) {
    const PixelRect& a = rects[i];
    EXPECT_EQ(a.width, sizes[i].width) << name << " #" << i;
    EXPECT_EQ(a.height, sizes[i].height) << name << " #" << i;
    EXPECT_GE(a.x, padding) << name << " #" << i;
    EXPECT_GE(a.y, padding) << name << " #" << i;
    EXPECT_LE(a.x + a.width + padding, width) << name << " #" << i;
    EXPECT_LE(a.y + a.height + padding, height) << name << " #" << i;
    for (std::size_t j = i + 1; j < rects.size(); ++j) {
      const PixelRect& b = rects[j];
      // A gap on one axis is enough. Neighbours share a single padding, so two squares of 47
      // across 100 pixels use 2 + 47 + 2 + 47 + 2.
      const bool apart = a.x + a.width + padding <= b.x || b.x + b.width + padding <= a.x || a.y + a.height + padding <= b.y ||
                         b.y + b.height + padding <= a.y;
      ASSERT_TRUE(apart) << name << ": #" << i << " and #" << j << " are closer than the padding";
    }
  }
}

// The wide strips leave no spare row: 10 * (7 + 2) + 2 = 92.
TEST(AtlasPackerTest, LayoutsNeverOverlapAndKeepThePadding) {
  const struct {
    std::string name;
    std::vector<Size> sizes;
    int width, height, padding;
  } cases[] = {
      {"icons", std::vector<Size>(30, Size{96, 96}), 1024, 1024, 2},
      {"mixed", RandomSizes(80, 8, 120, 7u), 1024, 1024, 2},
      {"thin and tall", RandomSizes(60, 2, 40, 99u), 512, 256, 3},
      {"no padding", RandomSizes(50, 10, 60, 1234u), 400, 400, 0},
      {"one exact fit", {{1020, 1020}}, 1024, 1024, 2},
      {"four exact quarters", std::vector<Size>(4, Size{47, 47}), 100, 100, 2},
      {"wide strips", std::vector<Size>(10, Size{96, 7}), 100, 92, 2},
  };
  for (const auto& c : cases) {
    const auto rects = PackRects(c.sizes, c.width, c.height, c.padding);
    ASSERT_TRUE(rects.has_value()) << c.name;
    ExpectValidLayout(c.sizes, *rects, c.width, c.height, c.padding, c.name);
  }
}

// The first set needs 1021 + 2 + 2 = 1025 pixels of width. The last shows that one sprite without
// area refuses the whole set, although the other would fit.
TEST(AtlasPackerTest, RefusesWhatCannotFit) {
  const struct {
    std::string name;
    std::vector<Size> sizes;
    int width, height, padding;
  } cases[] = {
      {"wider than the atlas less its padding", {{1021, 10}}, 1024, 1024, 2},
      {"five quarters", std::vector<Size>(5, Size{47, 47}), 100, 100, 2},
      {"more area than the atlas", std::vector<Size>(200, Size{80, 80}), 1024, 1024, 2},
      {"an empty sprite", {{10, 10}, {0, 5}}, 64, 64, 2},
  };
  for (const auto& c : cases) EXPECT_FALSE(PackRects(c.sizes, c.width, c.height, c.padding).has_value()) << c.name;
}

TEST(AtlasPackerTest, TheSameSizesGiveTheSameLayout) {
  const std::vector<Size> sizes = RandomSizes(70, 6, 150, 42u);
  const auto a = PackRects(sizes, 1024, 1024, 2);
  const auto b = PackRects(sizes, 1024, 1024, 2);
  ASSERT_TRUE(a && b);
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    EXPECT_EQ((*a)[i].x, (*b)[i].x);
    EXPECT_EQ((*a)[i].y, (*b)[i].y);
  }
}

// The areas add up to 899072 of 1048576 pixels, and each sprite also needs its padding, so little
// slack is left.
TEST(AtlasPackerTest, PacksDenselyEnoughForTheUiAtlas) {
  // Squares of mixed sizes filling 85% of the atlas still fit (a shelf packer would not).
  std::vector<Size> sizes{{512, 512}, {256, 256}, {256, 256}, {512, 160}};
  for (int i = 0; i < 30; ++i) sizes.push_back({96, 96});
  for (int i = 0; i < 24; ++i) sizes.push_back({64, 64});
  for (int i = 0; i < 3; ++i) sizes.push_back({128, 128});
  const auto rects = PackRects(sizes, 1024, 1024, 2);
  ASSERT_TRUE(rects.has_value());
  ExpectValidLayout(sizes, *rects, 1024, 1024, 2, "dense");
}

}  // namespace
}  // namespace sprites
