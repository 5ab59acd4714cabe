// The UI atlas: the catalogue holds every sprite the game names, each family keeps its look
// (pure white glyphs, outlined icons, rounded flags, nine-slice shapes whose stretched middle is
// uniform), and the committed atlas and manifest are what the drawing code produces now.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/Screenshot.h"
#include "sprites/SpriteAtlas.h"
#include "sprites/SpriteDrawings.h"

namespace sprites {
namespace {

// Draws catalogue sprites one at a time or as a whole atlas and checks the pixels, the layout and
// the committed output. Find looks a sprite up by name and Draw renders it on a canvas of its own
// size; the per-family tests read that canvas as bytes or as float colours. The atlas tests call
// PlanAtlas first and hand its layout to DrawAtlas with the same sprite list, since a layout only
// describes the sprites it was planned from. Two tests compare the fresh result with the files
// under kContent, so a changed drawing or size calls for regenerating them.
const std::filesystem::path kContent = TRUNDELO_CONTENT_DIR;

// The name lists are written out by hand as the expected side of the catalogue test: a sprite
// added to or removed from the catalogue must be changed here too.
const std::vector<std::string> kIcons = {
    "IconCoin", "IconKey", "IconHoverboard", "IconHeadStart", "IconScoreBooster", "IconMagnet", "IconJetpack", "IconSneaker",
    "IconTrampoline", "IconMultiplier", "IconMysteryBox", "IconHoverbike", "IconBalloon", "IconMissions", "IconChallenge",
    "IconTopRun", "IconHero", "IconShop", "IconOnline", "IconSettings", "IconShare", "IconInvite", "IconGift", "IconStar",
    "IconStarEmpty", "IconSound", "IconMusic", "IconLanguage", "IconAvatarNull", "IconTrophy"};
const std::vector<std::string> kGlyphs = {"GlyphPause", "GlyphPlay", "GlyphClose", "GlyphBack", "GlyphPlus",
                                          "GlyphCheck", "GlyphLock", "GlyphArrowUp", "GlyphArrowDown", "GlyphArrowLeft",
                                          "GlyphArrowRight", "GlyphHand", "GlyphRefresh"};
const std::vector<std::string> kFlags = {"FlagEN", "FlagRU", "FlagFR", "FlagDE", "FlagES", "FlagPT",
                                         "FlagAR", "FlagJA", "FlagKO", "FlagZH", "FlagVI"};
const std::vector<std::string> kSliced = {"PanelRound", "PanelOutline", "ButtonRound", "Pill", "BarBack", "BarFill"};
const std::vector<std::string> kWhole = {"Circle", "Ring", "Glow", "Shade", "Vignette", "CrackedGlass", "Burst", "Sparkle", "Logo"};

// Throws on an unknown name, which ends the calling test as failed. The result refers into the
// catalogue, so SpriteCatalog has to hand out a lasting object.
const SpriteDef& Find(const std::string& name) {
  const auto& all = SpriteCatalog();
  const auto it = std::find_if(all.begin(), all.end(), [&name](const SpriteDef& s) { return s.name == name; });
  if (it == all.end()) throw std::runtime_error("no sprite " + name);
  return *it;
}

Canvas Draw(const SpriteDef& sprite) {
  Canvas canvas(sprite.width, sprite.height);
  sprite.draw(canvas);
  return canvas;
}

// Binary mode keeps line endings as stored, which the byte-for-byte manifest comparison needs. A
// missing file reads as an empty string, so that comparison fails.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Checked from both sides: Find fails on a listed name the catalogue lacks, and the final set
// comparison fails on a catalogue name that no list holds.
TEST(SpriteAtlasTest, TheCatalogueHoldsEverySpriteOnceWithItsFamilyAndSize) {
  const struct {
    const std::vector<std::string>* names;
    SpriteKind kind;
    int width, height;  // 0: any
  } families[] = {{&kIcons, SpriteKind::icon, 96, 96}, {&kGlyphs, SpriteKind::glyph, 64, 64}, {&kFlags, SpriteKind::flag, 96, 64},
                  {&kSliced, SpriteKind::sliced, 0, 0}, {&kWhole, SpriteKind::whole, 0, 0}};
  std::set<std::string> expected;
  for (const auto& family : families) {
    for (const std::string& name : *family.names) {
      expected.insert(name);
      const SpriteDef& s = Find(name);
      EXPECT_EQ(s.kind, family.kind) << name;
      if (family.width > 0) {
        EXPECT_EQ(s.width, family.width) << name;
        EXPECT_EQ(s.height, family.height) << name;
      }
      EXPECT_TRUE(s.draw) << name;
    }
  }
  std::set<std::string> actual;
  // insert reports a name that is already in the set. The comparison below could not, because a
  // set holds a repeated name once.
  for (const SpriteDef& s : SpriteCatalog()) EXPECT_TRUE(actual.insert(s.name).second) << s.name << " twice";
  EXPECT_EQ(actual, expected);
}

// Borders may use up a whole side: Pill is 32 high with 16 at the top and 16 at the bottom, so it
// has no middle rows, but 64 - 32 = 32 middle columns.
TEST(SpriteAtlasTest, SizesAndBordersOfTheShapes) {
  const struct {
    std::string name;
    int width, height;
    Border border;
  } shapes[] = {{"PanelRound", 64, 64, {24, 24, 24, 24}}, {"PanelOutline", 64, 64, {24, 24, 24, 24}},
                {"ButtonRound", 64, 72, {24, 32, 24, 24}}, {"Pill", 64, 32, {16, 16, 16, 16}},
                {"BarBack", 48, 24, {12, 12, 12, 12}},     {"BarFill", 48, 24, {12, 12, 12, 12}},
                {"Circle", 128, 128, {}},                  {"Ring", 128, 128, {}},
                {"Glow", 128, 128, {}},                    {"Shade", 8, 8, {}},
                {"Vignette", 256, 256, {}},                {"CrackedGlass", 512, 512, {}},
                {"Burst", 256, 256, {}},                   {"Sparkle", 64, 64, {}},
                {"Logo", 512, 160, {}}};
  for (const auto& expected : shapes) {
    const SpriteDef& s = Find(expected.name);
    EXPECT_EQ(s.width, expected.width) << expected.name;
    EXPECT_EQ(s.height, expected.height) << expected.name;
    EXPECT_EQ(s.border.left, expected.border.left) << expected.name;
    EXPECT_EQ(s.border.bottom, expected.border.bottom) << expected.name;
    EXPECT_EQ(s.border.right, expected.border.right) << expected.name;
    EXPECT_EQ(s.border.top, expected.border.top) << expected.name;
  }
  // This walks the whole catalogue rather than the table, so icons, glyphs and flags are held to
  // having no border as well.
  for (const SpriteDef& s : SpriteCatalog()) {
    if (s.kind == SpriteKind::sliced) continue;
    EXPECT_EQ(s.border.left + s.border.bottom + s.border.right + s.border.top, 0) << s.name << " is not sliced";
  }
}

// Nine-slice drawing repeats the middle rows and columns: they must be the same pixels.
TEST(SpriteAtlasTest, TheStretchedMiddleOfSlicedShapesIsUniform) {
  for (const std::string& name : kSliced) {
    const SpriteDef& s = Find(name);
    const std::vector<std::uint8_t> rgba = Draw(s).ToRgba8();
    // Bytes run row by row from the top, four to a pixel. Returning them as a vector lets one
    // assertion compare a whole pixel and print its channels.
    const auto pixel = [&](int x, int y) {
      const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(s.width) + static_cast<std::size_t>(x)) * 4;
      return std::vector<std::uint8_t>(rgba.begin() + static_cast<std::ptrdiff_t>(i), rgba.begin() + static_cast<std::ptrdiff_t>(i + 4));
    };
    ASSERT_LT(s.border.left, s.width - s.border.right) << name << " has no middle column";
    // Each row is compared only with itself, so a shape may still shade from top to bottom within
    // its borders. PanelRound, 64 wide with borders of 24, has columns 25 to 39 checked against
    // column 24.
    for (int y = 0; y < s.height; ++y)
      for (int x = s.border.left + 1; x < s.width - s.border.right; ++x)
        ASSERT_EQ(pixel(x, y), pixel(s.border.left, y)) << name << " column " << x << " row " << y;
    // Without middle rows, stretching samples the seam between the top and bottom parts, whose
    // rows must then match.
    const int middleRows = s.height - s.border.bottom - s.border.top;
    // With 16 middle rows PanelRound starts at row 24 and checks rows 25 to 39. Pill has none, so
    // row 15 is the reference and the loop visits row 16 alone.
    const int firstRow = middleRows > 0 ? s.border.top : s.border.top - 1;
    for (int x = 0; x < s.width; ++x)
      for (int y = firstRow + 1; y < s.border.top + std::max(middleRows, 1); ++y)
        ASSERT_EQ(pixel(x, y), pixel(x, firstRow)) << name << " row " << y << " column " << x;
    // Rounded corners: the outer corner is empty and the middle solid.
    EXPECT_EQ(pixel(0, 0)[3], 0) << name;
    EXPECT_EQ(pixel(s.width / 2, s.height / 2)[3], 255) << name;
  }
}

TEST(SpriteAtlasTest, GlyphsAndWhiteShapesArePureWhiteAndTintable) {
  std::vector<std::string> white = kGlyphs;
  for (const char* name : {"Circle", "Ring", "Glow", "Shade", "CrackedGlass", "Burst", "Sparkle", "PanelRound", "Pill"}) white.push_back(name);
  for (const std::string& name : white) {
    // Straight alpha matters here: a faint white pixel still reads 255 in each colour, where
    // premultiplied bytes would be grey.
    const std::vector<std::uint8_t> rgba = Draw(Find(name)).ToRgba8();
    int visible = 0;
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
      if (rgba[i + 3] == 0) continue;
      ++visible;
      ASSERT_TRUE(rgba[i] == 255 && rgba[i + 1] == 255 && rgba[i + 2] == 255) << name << " pixel " << i / 4;
    }
    // Without a minimum, a sprite that draws nothing would pass. For 64 by 64 pixels more than
    // 4096 / 20 = 204 must be visible.
    EXPECT_GT(visible, static_cast<int>(rgba.size() / 4) / 20) << name;
  }
  // The rimmed shapes are white with grey rims: neutral, so the tint keeps its hue.
  for (const char* name : {"PanelOutline", "ButtonRound", "BarBack", "BarFill"}) {
    const std::vector<std::uint8_t> rgba = Draw(Find(name)).ToRgba8();
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
      if (rgba[i + 3] == 0) continue;
      ASSERT_TRUE(rgba[i] == rgba[i + 1] && rgba[i + 1] == rgba[i + 2]) << name << " pixel " << i / 4;
    }
  }
}

TEST(SpriteAtlasTest, IconsAndGlyphsAreBigClearAndUncut) {
  for (const SpriteDef& s : SpriteCatalog()) {
    if (s.kind != SpriteKind::icon && s.kind != SpriteKind::glyph) continue;
    const Canvas canvas = Draw(s);
    int solid = 0;
    int outline = 0;
    for (int y = 0; y < s.height; ++y) {
      for (int x = 0; x < s.width; ++x) {
        const Color c = canvas.Pixel(x, y);
        if (c.a > 0.5f) ++solid;
        // Counts only opaque pixels within 0.02 of the outline colour, about 5 steps of 255, so
        // edge pixels blended with the fill or background stay out.
        if (c.a > 0.99f && std::abs(c.r - kOutline.r) < 0.02f && std::abs(c.g - kOutline.g) < 0.02f && std::abs(c.b - kOutline.b) < 0.02f)
          ++outline;
        // Nothing is cut off at the sprite's edge.
        if (x == 0 || y == 0 || x == s.width - 1 || y == s.height - 1) {
          // A faint trace of anti-aliasing is let through; anything stronger on the border row or
          // column means the drawing runs off the canvas.
          ASSERT_LT(c.a, 0.1f) << s.name << " at " << x << ", " << y;
        }
      }
    }
    const float area = static_cast<float>(s.width * s.height);
    // An icon of 96 by 96 needs at least 2765 of its 9216 pixels more than half opaque, a glyph of
    // 64 by 64 at least 492 of 4096.
    EXPECT_GT(solid / area, s.kind == SpriteKind::icon ? 0.3f : 0.12f) << s.name << " is too small to read";
    // Icons have a dark outline all round: at least their perimeter's worth at 4 px.
    if (s.kind == SpriteKind::icon) {
      // 600 pixels amount to 150 pixels of line at a width of 4.
      EXPECT_GT(outline, 600) << s.name << " lacks its outline";
    }
  }
}

TEST(SpriteAtlasTest, FlagsHaveRoundedCornersAndAreOpaqueInside) {
  for (const std::string& name : kFlags) {
    const Canvas canvas = Draw(Find(name));
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {95, 0}, {0, 63}, {95, 63}}) EXPECT_LT(canvas.Pixel(x, y).a, 0.1f) << name;
    // The samples start 6 pixels in, clear of the rounded corners, and end at 87, 57.
    for (int y = 6; y < 58; y += 3)
      for (int x = 6; x < 90; x += 3) ASSERT_FLOAT_EQ(canvas.Pixel(x, y).a, 1.0f) << name << " at " << x << ", " << y;
  }
}

// Two rows of two squares take 1000 pixels each way and leave 24 for padding. Doubling the width
// allows four across, so eight is the limit, and a ninth would need a third row, 1500 pixels high.
// The single square of 1021 leaves 3 pixels of height for the padding above and below it, which
// widening does not change.
TEST(SpriteAtlasTest, LargerSetsGrowTheAtlasWideThenGiveUp) {
  const auto squares = [](int count, int size) {
    std::vector<SpriteDef> all;
    for (int i = 0; i < count; ++i) all.push_back({"S" + std::to_string(i), SpriteKind::whole, size, size, {}, [](Canvas&) {}});
    return all;
  };
  const struct {
    int count, size;
    int width, height;  // 0: does not fit
  } cases[] = {{4, 500, 1024, 1024}, {5, 500, 2048, 1024}, {8, 500, 2048, 1024}, {9, 500, 0, 0}, {1, 1021, 0, 0}};
  for (const auto& c : cases) {
    const auto layout = PlanAtlas(squares(c.count, c.size));
    if (c.height == 0) {
      EXPECT_FALSE(layout.has_value()) << c.count << " of " << c.size;
      continue;
    }
    ASSERT_TRUE(layout.has_value()) << c.count << " of " << c.size;
    EXPECT_EQ(layout->width, c.width) << c.count << " of " << c.size;
    EXPECT_EQ(layout->height, c.height) << c.count << " of " << c.size;
  }
}

TEST(SpriteAtlasTest, EachSpriteLandsOnItsRectangle) {
  // Three small sprites, each a solid colour over its whole canvas.
  const std::vector<std::pair<int, Color>> colours = {{5, Rgb(0xff0000)}, {3, Rgb(0x00ff00)}, {7, Rgb(0x0000ff)}};
  std::vector<SpriteDef> sprites;
  for (const auto& [size, colour] : colours) {
    // The lambda runs after the loop has moved on, so it copies colour and size. The height is one
    // more than the width, which exposes swapped sides.
    sprites.push_back({"S" + std::to_string(size), SpriteKind::whole, size, size + 1, {}, [colour, size](Canvas& c) {
                         c.Fill(Rect(Vec2(0.0f), Vec2(static_cast<float>(size), static_cast<float>(size + 1))), colour);
                       }});
  }
  const auto layout = PlanAtlas(sprites);
  ASSERT_TRUE(layout.has_value());
  const std::vector<std::uint8_t> rgba = DrawAtlas(sprites, *layout);
  std::size_t opaque = 0;
  for (std::size_t i = 3; i < rgba.size(); i += 4) opaque += rgba[i] == 255 ? 1 : 0;
  // 30 + 12 + 56 = 98 pixels in all, counting only full opacity.
  EXPECT_EQ(opaque, 5u * 6u + 3u * 4u + 7u * 8u) << "nothing is drawn outside the sprites";
  for (std::size_t n = 0; n < sprites.size(); ++n) {
    const PixelRect& r = layout->entries[n].rect;
    const Color want = colours[n].second;
    for (int y = r.y; y < r.y + r.height; ++y) {
      for (int x = r.x; x < r.x + r.width; ++x) {
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(layout->width) + static_cast<std::size_t>(x)) * 4;
        ASSERT_EQ(rgba[i], static_cast<std::uint8_t>(want.r * 255.0f)) << sprites[n].name << " at " << x << ", " << y;
        ASSERT_EQ(rgba[i + 1], static_cast<std::uint8_t>(want.g * 255.0f)) << sprites[n].name;
        ASSERT_EQ(rgba[i + 2], static_cast<std::uint8_t>(want.b * 255.0f)) << sprites[n].name;
        ASSERT_EQ(rgba[i + 3], 255) << sprites[n].name;
      }
    }
  }
}

TEST(SpriteAtlasTest, TheCommittedManifestIsTheCurrentLayout) {
  const auto layout = PlanAtlas(SpriteCatalog());
  ASSERT_TRUE(layout.has_value());
  EXPECT_LE(layout->width, 1024);
  EXPECT_LE(layout->height, 1024);
  const std::string committed = ReadFile(kContent / "ui" / "atlas.json");
  // Compares the text itself, so a change of spacing or key order counts as a difference too.
  EXPECT_EQ(committed, ManifestJson(*layout, "ui/atlas.png")) << "regenerate with trundelo_sprites content/ui";
  // The format the game's loader reads.
  const nlohmann::json manifest = nlohmann::json::parse(committed);
  EXPECT_EQ(manifest.at("texture"), "ui/atlas.png");
  EXPECT_EQ(manifest.at("width"), layout->width);
  EXPECT_EQ(manifest.at("height"), layout->height);
  // Equal counts, together with the lookup of each layout name below, leave no room for a stray
  // sprite in the manifest. at throws on a missing key.
  ASSERT_EQ(manifest.at("sprites").size(), SpriteCatalog().size());
  for (const AtlasEntry& e : layout->entries) {
    const nlohmann::json& sprite = manifest.at("sprites").at(e.name);
    EXPECT_EQ(sprite.at("rect"), nlohmann::json({e.rect.x, e.rect.y, e.rect.width, e.rect.height})) << e.name;
    EXPECT_EQ(sprite.at("border"), nlohmann::json({e.border.left, e.border.bottom, e.border.right, e.border.top})) << e.name;
    const SpriteDef& s = Find(e.name);
    EXPECT_EQ(e.rect.width, s.width) << e.name;
    EXPECT_EQ(e.rect.height, s.height) << e.name;
  }
}

TEST(SpriteAtlasTest, TheCommittedAtlasIsTheCurrentDrawingWithTransparentPadding) {
  const auto layout = PlanAtlas(SpriteCatalog());
  ASSERT_TRUE(layout.has_value());
  const std::vector<std::uint8_t> drawn = DrawAtlas(SpriteCatalog(), *layout);
  EXPECT_EQ(drawn, DrawAtlas(SpriteCatalog(), *layout)) << "drawing is not deterministic";
  // Pixels outside every sprite (the padding around each) are transparent.
  std::vector<bool> used(static_cast<std::size_t>(layout->width) * static_cast<std::size_t>(layout->height), false);
  for (const AtlasEntry& e : layout->entries)
    for (int y = e.rect.y; y < e.rect.y + e.rect.height; ++y)
      for (int x = e.rect.x; x < e.rect.x + e.rect.width; ++x) used[static_cast<std::size_t>(y * layout->width + x)] = true;
  for (std::size_t i = 0; i < used.size(); ++i)
    if (!used[i]) {
      ASSERT_EQ(drawn[i * 4 + 3], 0) << "padding pixel " << i % static_cast<std::size_t>(layout->width) << ", "
                                     << i / static_cast<std::size_t>(layout->width);
    }
  // The committed file matches (within a step of rounding, should floating point differ).
  const platform::Picture committed = platform::LoadPicture(kContent / "ui" / "atlas.png");
  // The loop below indexes both pictures with one counter, so their sizes must agree first.
  ASSERT_EQ(committed.width, layout->width);
  ASSERT_EQ(committed.height, layout->height);
  ASSERT_EQ(committed.rgba.size(), drawn.size());
  std::size_t different = 0;
  for (std::size_t i = 0; i < drawn.size(); i += 4) {
    // Where both pixels are fully transparent the colour cannot be seen, so it is ignored and the
    // loop starts at alpha.
    const bool visible = drawn[i + 3] > 0 || committed.rgba[i + 3] > 0;
    for (std::size_t k = visible ? 0 : 3; k < 4; ++k)
      if (std::abs(static_cast<int>(drawn[i + k]) - static_cast<int>(committed.rgba[i + k])) > 1) ++different;
  }
  EXPECT_EQ(different, 0u) << "regenerate with trundelo_sprites content/ui";
}

TEST(SpriteAtlasTest, TransparentPixelsAroundGlyphsCarryTheirWhite) {
  // Filtering samples the transparent neighbours of a glyph's edge: they must hold white, not
  // black, or tinted glyphs get dark fringes.
  const auto layout = PlanAtlas(SpriteCatalog());
  ASSERT_TRUE(layout.has_value());
  // An untouched canvas pixel comes out as transparent black, so this looks at the finished atlas,
  // where the glyph's colour has to have spread outwards.
  const std::vector<std::uint8_t> drawn = DrawAtlas(SpriteCatalog(), *layout);
  const auto at = [&](int x, int y) { return (static_cast<std::size_t>(y) * static_cast<std::size_t>(layout->width) + static_cast<std::size_t>(x)) * 4; };
  for (const AtlasEntry& e : layout->entries) {
    if (Find(e.name).kind != SpriteKind::glyph) continue;
    int bled = 0;
    // The range reaches one pixel past each side, because a glyph's transparent neighbours can lie
    // in the padding. Looking at their neighbours in turn reads two pixels out, which needs at
    // least that much margin in the atlas.
    for (int y = e.rect.y - 1; y <= e.rect.y + e.rect.height; ++y) {
      for (int x = e.rect.x - 1; x <= e.rect.x + e.rect.width; ++x) {
        const std::size_t i = at(x, y);
        if (drawn[i + 3] != 0) continue;
        // Only the four direct neighbours count; diagonal ones are not required to carry white.
        const bool nextToGlyph = drawn[at(x - 1, y) + 3] > 0 || drawn[at(x + 1, y) + 3] > 0 || drawn[at(x, y - 1) + 3] > 0 || drawn[at(x, y + 1) + 3] > 0;
        if (!nextToGlyph) continue;
        ++bled;
        ASSERT_TRUE(drawn[i] == 255 && drawn[i + 1] == 255 && drawn[i + 2] == 255) << e.name << " at " << x << ", " << y;
      }
    }
    EXPECT_GT(bled, 50) << e.name;
  }
}

}  // namespace
}  // namespace sprites
