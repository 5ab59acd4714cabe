// The glyph atlas: glyphs rasterised once on first use, packed without overlap, a dirty
// rectangle that covers what changed, and further pages when one is full.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/FontLibrary.h"
#include "platform/GlyphAtlas.h"

namespace {

using platform::AtlasGlyph;
using platform::Font;
using platform::FontLibrary;
using platform::GlyphAtlas;

// Drives the glyph atlas with a real font face and checks both the records it returns and the
// pixels it writes. Each test resolves a character to a glyph index, asks its own atlas for that
// glyph at a size, then inspects the page count, uv rectangle or dirty rectangle. The small page
// sizes in the later tests make packing and overflow happen with few glyphs.
class GlyphAtlasTest : public testing::Test {
 protected:
  // A skip or a fatal failure here keeps the test body from running, so no test sees face at -1.
  void SetUp() override {
    if (!FontLibrary::Resolve("Noto Sans")) GTEST_SKIP() << "fontconfig finds no 'Noto Sans' (scripts/setup installs fonts-noto-core)";
    face = fonts.Face(Font{"Noto Sans", 0});
    ASSERT_GE(face, 0);
  }

  std::uint32_t GlyphOf(char32_t c) const { return fonts.GlyphIndex(face, c); }

  FontLibrary fonts;
  int face = -1;
};

// uvMin.y is the lower edge and holds the larger value, so the y pair is swapped to get ay0 below
// ay1. The comparisons are strict: spans 0 to 0.1 and 0.1 to 0.2 merely touch and do not overlap.
// Glyphs on different pages cannot collide.
bool Overlap(const AtlasGlyph& a, const AtlasGlyph& b) {
  if (a.page != b.page) return false;
  const float ax0 = a.uvMin.x, ax1 = a.uvMax.x, ay0 = a.uvMax.y, ay1 = a.uvMin.y;
  const float bx0 = b.uvMin.x, bx1 = b.uvMax.x, by0 = b.uvMax.y, by1 = b.uvMin.y;
  return ax0 < bx1 && bx0 < ax1 && ay0 < by1 && by0 < ay1;
}

TEST_F(GlyphAtlasTest, AGlyphIsRasterisedOnceOnFirstUse) {
  GlyphAtlas atlas(fonts);
  EXPECT_EQ(atlas.PageCount(), 0) << "nothing is made before a glyph is needed";
  const AtlasGlyph& a = atlas.Glyph(face, GlyphOf(U'A'), 32);
  ASSERT_EQ(atlas.PageCount(), 1);
  EXPECT_GT(a.width, 10);
  EXPECT_GT(a.height, 15);
  EXPECT_GT(a.top, 15) << "a capital stands on the baseline";
  EXPECT_EQ(atlas.GlyphCount(), 1u);
  // Equal addresses show that the stored entry is returned, not an equal second one.
  EXPECT_EQ(&atlas.Glyph(face, GlyphOf(U'A'), 32), &a);
  EXPECT_EQ(atlas.GlyphCount(), 1u);
  atlas.Glyph(face, GlyphOf(U'A'), 16);
  EXPECT_EQ(atlas.GlyphCount(), 2u) << "each size is its own glyph";

  // The uv rectangle holds the glyph's ink.
  const auto pixels = atlas.PagePixels(0);
  const int size = atlas.PageSize();
  // The top-left pixel comes from uvMin.x and uvMax.y, since v grows downwards; scaling by the
  // page size turns uv into pixels.
  const int x0 = static_cast<int>(a.uvMin.x * static_cast<float>(size)), y0 = static_cast<int>(a.uvMax.y * static_cast<float>(size));
  // Counts pixels above 128, so faint antialiased edges alone cannot satisfy the check.
  int ink = 0;
  for (int y = y0; y < y0 + a.height; ++y)
    for (int x = x0; x < x0 + a.width; ++x) ink += pixels[static_cast<std::size_t>(y * size + x)] > 128 ? 1 : 0;
  EXPECT_GT(ink, 30);
  EXPECT_GT(a.uvMin.y, a.uvMax.y) << "rows run top down";
}

TEST_F(GlyphAtlasTest, ASpaceTakesNoRoom) {
  GlyphAtlas atlas(fonts);
  const AtlasGlyph& space = atlas.Glyph(face, GlyphOf(U' '), 24);
  // The product is zero if either side is zero, and no page is opened for such a glyph.
  EXPECT_EQ(space.width * space.height, 0);
  EXPECT_EQ(atlas.PageCount(), 0);
}

TEST_F(GlyphAtlasTest, GlyphsArePackedApartAndTheDirtyRectCoversThem) {
  GlyphAtlas atlas(fonts, 256);
  std::vector<AtlasGlyph> placed;
  // '!' to '~' is the 94 printable ASCII characters without the space, so each one has ink to
  // place.
  for (char32_t c = U'!'; c <= U'~'; ++c) placed.push_back(atlas.Glyph(face, GlyphOf(c), 28));
  // Needed because only the dirty rectangle of page 0 is compared below.
  ASSERT_EQ(atlas.PageCount(), 1);
  const platform::PixelRect dirty = atlas.DirtyRect(0);
  const float size = static_cast<float>(atlas.PageSize());
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const AtlasGlyph& g = placed[i];
    for (std::size_t j = i + 1; j < placed.size(); ++j) EXPECT_FALSE(Overlap(g, placed[j])) << i << " and " << j;
    // uv values are scaled back to pixels, the unit of the dirty rectangle.
    EXPECT_GE(g.uvMin.x * size, static_cast<float>(dirty.x));
    EXPECT_LE(g.uvMax.x * size, static_cast<float>(dirty.x + dirty.width));
    EXPECT_GE(g.uvMax.y * size, static_cast<float>(dirty.y));
    EXPECT_LE(g.uvMin.y * size, static_cast<float>(dirty.y + dirty.height));
  }
  atlas.ClearDirty(0);
  EXPECT_TRUE(atlas.DirtyRect(0).empty());
  atlas.Glyph(face, GlyphOf(U'A'), 28);
  EXPECT_TRUE(atlas.DirtyRect(0).empty()) << "a glyph already there changes nothing";
  // Size 29 is a new glyph. As the dirty state was cleared, the rectangle must match this one
  // glyph exactly and not grow from the earlier area.
  const AtlasGlyph& fresh = atlas.Glyph(face, GlyphOf(U'A'), 29);
  const platform::PixelRect after = atlas.DirtyRect(0);
  EXPECT_EQ(after.width, fresh.width);
  EXPECT_EQ(after.height, fresh.height);
}

TEST_F(GlyphAtlasTest, AFullPageOpensAnotherUpToTheLimit) {
  // Pages of 64 pixels, at most two, are too small for 26 capitals at size 30.
  GlyphAtlas atlas(fonts, 64, 2);
  int drawnOnSecond = 0, empty = 0;
  for (char32_t c = U'A'; c <= U'Z'; ++c) {
    const AtlasGlyph& g = atlas.Glyph(face, GlyphOf(c), 30);
    // Every capital has ink, so a zero width here means there was no room.
    if (g.width == 0) ++empty;
    else if (g.page == 1) ++drawnOnSecond;
  }
  EXPECT_EQ(atlas.PageCount(), 2);
  EXPECT_GT(drawnOnSecond, 0);
  EXPECT_GT(empty, 0) << "with both pages full, further glyphs come back empty";
  EXPECT_EQ(atlas.Glyph(face, GlyphOf(U'a'), 200).width, 0) << "a glyph larger than a page is not placed";
}

}  // namespace
