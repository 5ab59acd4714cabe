// Text layout with the installed Noto fonts: Arabic joining and right-to-left order, mixed
// directions, Vietnamese and CJK coverage, colour markup, wrapping, best fit, alignment and the
// layout cache.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/Engine.h"
#include "platform/FontLibrary.h"
#include "platform/GameObject.h"
#include "platform/GlyphAtlas.h"
#include "platform/TextImage.h"
#include "platform/TextLayout.h"
#include "support/TempFolder.h"

namespace {

using platform::Font;
using platform::FontLibrary;
using platform::GlyphQuad;
using platform::LayoutInfo;
using platform::TextStyle;
using platform::UiAnchor;
using platform::Vec2;
using platform::Vec4;

// Lays short strings out through a FontLibrary, a GlyphAtlas and a TextLayout, and checks the
// quads that come back: which glyph, where, in which colour, and from which byte of the string.
// Most tests fill the fixture's shared quads through Lay and then look characters up by byte
// offset, so a lookup speaks of the latest layout. Later tests build libraries of their own to
// watch faces being opened, shared, released and opened again. The expectations rest on the six
// families listed here, so the fixture skips a test when fontconfig can't resolve one of them.
constexpr const char* kNeededFamilies[] = {"Noto Sans", "Noto Sans Arabic", "Noto Sans CJK JP", "Noto Sans CJK KR",
                                           "Noto Sans CJK SC", "DejaVu Sans"};

// gtest builds a new fixture for each test, so the caches, counters and opened faces of one test
// never reach the next; exact counts such as one cache hit depend on that. In the quads y grows
// upwards: a lower line has smaller y values, and the top of the rect is at rectSize.y.
class TextLayoutTest : public testing::Test {
 protected:
  // GTEST_SKIP returns from SetUp at the first family that doesn't resolve, and gtest then leaves
  // out the test body. Tests may therefore use a resolved family without checking it again.
  void SetUp() override {
    for (const char* family : kNeededFamilies) {
      if (!FontLibrary::Resolve(family))
        GTEST_SKIP() << "fontconfig finds no '" << family << "' (scripts/setup installs fonts-noto-core, fonts-noto-cjk)";
    }
  }

  // Sets the font, size and rect and leaves the rest at the TextStyle defaults. Among those
  // defaults wrapping and rich text are on, so a test that wants either off has to say so.
  static TextStyle Style(const char* family, Vec2 rect = {400.0f, 100.0f}, int size = 24) {
    TextStyle style;
    style.font = Font{family, 0};
    style.fontSize = size;
    style.rectSize = rect;
    return style;
  }

  // Layout appends to the vector it is given, so the old quads are cleared first; otherwise
  // lookups by byte offset would mix two strings. A test that still needs the previous quads must
  // copy them before calling this again.
  LayoutInfo Lay(std::string_view text, const TextStyle& style) {
    quads.clear();
    return layout.Layout(text, style, quads);
  }

  // The quads drawing the character at a byte offset of the laid-out string.
  std::vector<GlyphQuad> At(int sourceIndex) const {
    // Offsets count bytes of the string as passed in, with tags and multi-byte characters
    // included. The result is empty for a byte that draws nothing, such as a space, so callers
    // check it before using front().
    std::vector<GlyphQuad> found;
    for (const GlyphQuad& q : quads)
      if (q.sourceIndex == sourceIndex) found.push_back(q);
    return found;
  }
  // Uses the first quad found for the byte. EXPECT_FALSE records a failure but doesn't return, so
  // the -1 keeps front() from being called on an empty vector.
  float CentreX(int sourceIndex) const {
    const auto found = At(sourceIndex);
    EXPECT_FALSE(found.empty()) << "no quad for byte " << sourceIndex;
    return found.empty() ? -1.0f : (found.front().min.x + found.front().max.x) * 0.5f;
  }
  // The glyph a character gets when laid out on its own (its isolated form).
  std::uint32_t AloneGlyph(std::string_view character, const char* family) {
    // This goes through Lay and so overwrites the shared quads: call it before laying out the text
    // under test, not between that layout and its checks. It returns 0, the missing glyph, when
    // nothing was drawn.
    Lay(character, Style(family));
    EXPECT_EQ(quads.size(), 1u) << character;
    return quads.empty() ? 0 : quads.front().glyph;
  }
  // Each word's characters stay on the row of its first character (lines broke at spaces).
  void ExpectWordsWhole(const std::string& text) const {
    // For each quad, rfind searches back from its byte to the nearest space, and the byte after
    // that is the word's first character. In "GET FREE KEYS" byte 6 finds the space at 3, so it is
    // compared with the F at 4. The 12 units of slack allow for letters of different height and
    // depth while staying below the distance between rows.
    for (const GlyphQuad& q : quads) {
      const auto space = text.rfind(' ', static_cast<std::size_t>(q.sourceIndex));
      const int first = space == std::string::npos ? 0 : static_cast<int>(space) + 1;
      const auto firstQuad = At(first);
      // A fatal assertion needs a function returning void, and it leaves only this helper; the
      // calling test carries on.
      ASSERT_FALSE(firstQuad.empty()) << "byte " << first;
      EXPECT_GT(q.min.y, firstQuad.front().min.y - 12.0f) << "byte " << q.sourceIndex << " left its word's line";
      EXPECT_LT(q.max.y, firstQuad.front().max.y + 12.0f) << "byte " << q.sourceIndex << " left its word's line";
    }
  }
  int MissingInQuads() const {
    // Glyph 0 is the font's missing-glyph entry. Counting it in the quads checks what is really
    // drawn, independently of the missingGlyphs number that the layout reports.
    return static_cast<int>(std::count_if(quads.begin(), quads.end(), [](const GlyphQuad& q) { return q.glyph == 0; }));
  }

  // The declaration order matters: the atlas is constructed from the library, and the layout from
  // both. Members are built in this order and destroyed in reverse, so neither outlives what it
  // was built from.
  FontLibrary fonts;
  platform::GlyphAtlas atlas{fonts};
  platform::TextLayout layout{fonts, atlas};
  std::vector<GlyphQuad> quads;
};

TEST_F(TextLayoutTest, ArabicLettersJoinAndRunRightToLeft) {
  // م ر ح ب ا at bytes 0, 2, 4, 6, 8: initial, final, initial, medial, final forms.
  const std::string word = "مرحبا";
  std::vector<std::uint32_t> isolated;
  // Each of these letters takes two bytes in UTF-8, so five letters fill bytes 0 to 9. The
  // isolated forms are collected before the word is laid out because AloneGlyph replaces the
  // shared quads.
  for (int at = 0; at < 10; at += 2) isolated.push_back(AloneGlyph(word.substr(static_cast<std::size_t>(at), 2), "Noto Sans Arabic"));

  const LayoutInfo info = Lay(word, Style("Noto Sans Arabic"));
  EXPECT_EQ(info.missingGlyphs, 0);
  ASSERT_EQ(quads.size(), 5u);
  for (int letter = 0; letter < 5; ++letter) {
    const auto drawn = At(letter * 2);
    ASSERT_EQ(drawn.size(), 1u) << "letter " << letter;
    EXPECT_NE(drawn.front().glyph, isolated[static_cast<std::size_t>(letter)]) << "letter " << letter << " is not joined";
  }
  // Each letter's centre must be smaller than the one before it in the string, so byte 0 ends up
  // rightmost and byte 8 leftmost.
  for (int letter = 1; letter < 5; ++letter)
    EXPECT_LT(CentreX(letter * 2), CentreX((letter - 1) * 2)) << "letter " << letter << " must lie left of the one before";
}

TEST_F(TextLayoutTest, AColourTagInsideAnArabicWordKeepsItJoined) {
  // The tag shifts the byte offsets of the letters after it, so the two layouts are compared as
  // glyph sequences in quad order and not looked up by byte. Equal sequences mean that the tag
  // neither broke the joining nor changed the order.
  Lay("مرحبا", Style("Noto Sans Arabic"));
  std::vector<std::uint32_t> plain;
  for (const GlyphQuad& q : quads) plain.push_back(q.glyph);
  Lay("مر<color=red>حبا</color>", Style("Noto Sans Arabic"));
  std::vector<std::uint32_t> coloured;
  for (const GlyphQuad& q : quads) coloured.push_back(q.glyph);
  EXPECT_EQ(coloured, plain);
  ASSERT_EQ(quads.size(), 5u);
  // The tag opens after the second letter, so the other three of the five are red. An exact count
  // also fails if the colour spreads to the first two.
  EXPECT_EQ(static_cast<int>(std::count_if(quads.begin(), quads.end(), [](const GlyphQuad& q) { return q.colour.r == 1.0f && q.colour.g == 0.0f; })), 3);
}

TEST_F(TextLayoutTest, LatinInsideArabicKeepsLeftToRightOrder) {
  // A right-to-left paragraph: the Arabic word starts at the right, the Latin word lies to its
  // left and reads left to right; the Arabic still joins although the text has two scripts.
  const std::string text = "مرحبا Hello";
  const std::uint32_t isolatedMeem = AloneGlyph("م", "Noto Sans Arabic");
  const LayoutInfo info = Lay(text, Style("Noto Sans Arabic"));
  EXPECT_EQ(info.missingGlyphs, 0);
  // The Arabic word fills bytes 0 to 9 and the space is byte 10, so H is at 11 and the o at 15.
  // Byte 8 is the last Arabic letter and therefore the leftmost one; comparing it with the o, the
  // rightmost Latin letter, proves that the two words don't overlap.
  const int latin = static_cast<int>(text.find('H'));
  for (int k = 1; k < 5; ++k) EXPECT_GT(CentreX(latin + k), CentreX(latin + k - 1)) << "Latin letter " << k;
  EXPECT_LT(CentreX(latin + 4), CentreX(8)) << "Latin lies left of the Arabic word's end";
  EXPECT_GT(CentreX(0), CentreX(8)) << "Arabic reads right to left";
  ASSERT_EQ(At(0).size(), 1u);
  EXPECT_NE(At(0).front().glyph, isolatedMeem);

  // A left-to-right paragraph: Latin first from the left, then the Arabic word, then Latin again.
  const std::string mixed = "Say مرحبا now";
  Lay(mixed, Style("Noto Sans"));
  // Here م is at byte 4, the last Arabic letter at 12 and "now" at 15. Byte 12 is the Arabic
  // word's left end and byte 4 its right end, which is why the first Latin word is compared with
  // arabic + 8 and the last with arabic.
  const int arabic = static_cast<int>(mixed.find("م"));
  const int after = static_cast<int>(mixed.find("now"));
  EXPECT_LT(CentreX(0), CentreX(1));
  EXPECT_LT(CentreX(2), CentreX(arabic + 8)) << "the Arabic word follows the first Latin word";
  EXPECT_GT(CentreX(arabic), CentreX(arabic + 8)) << "inside it, right to left";
  EXPECT_GT(CentreX(after), CentreX(arabic)) << "the last Latin word follows the Arabic one";
  EXPECT_EQ(MissingInQuads(), 0);

  // A number inside Arabic reads left to right and stays between the words around it.
  const std::string price = "السعر 300 عملة";
  Lay(price, Style("Noto Sans Arabic"));
  // The digits are at bytes 11, 12 and 13 and the last word starts at 15. The digits must rise in
  // x although the words around them run the other way.
  const int digits = static_cast<int>(price.find('3'));
  const int lastWord = static_cast<int>(price.find("عملة"));
  EXPECT_LT(CentreX(digits), CentreX(digits + 1));
  EXPECT_LT(CentreX(digits + 1), CentreX(digits + 2));
  EXPECT_LT(CentreX(digits + 2), CentreX(0)) << "the number lies left of the first word";
  EXPECT_GT(CentreX(digits), CentreX(lastWord)) << "and right of the last one";
}

TEST_F(TextLayoutTest, VietnameseDiacriticsComposeIntoOneGlyph) {
  const LayoutInfo composed = Lay("Tiếng Việt", Style("Noto Sans"));
  EXPECT_EQ(composed.missingGlyphs, 0);
  EXPECT_EQ(MissingInQuads(), 0);
  // Five letters and four make nine; the space has no quad. More than nine would mean that a
  // diacritic was drawn as a glyph of its own.
  ASSERT_EQ(quads.size(), 9u) << "one glyph per letter";
  // The next Lay clears the shared quads, so the composed result is kept as a copy.
  const std::vector<GlyphQuad> precomposed = quads;

  // The same letters written as base letters and combining marks draw the same glyphs.
  const LayoutInfo decomposed = Lay("Tie\xCC\x82\xCC\x81ng Vie\xCC\xA3\xCC\x82t", Style("Noto Sans"));
  EXPECT_EQ(decomposed.missingGlyphs, 0);
  ASSERT_EQ(quads.size(), precomposed.size());
  for (std::size_t i = 0; i < quads.size(); ++i) EXPECT_EQ(quads[i].glyph, precomposed[i].glyph) << i;
}

TEST_F(TextLayoutTest, CjkLinesDrawWithoutMissingGlyphs) {
  struct Case {
    const char* family;
    const char* text;
  };
  const Case cases[] = {
      {"Noto Sans CJK JP", "日本語のテキスト、カタカナ。"},
      {"Noto Sans CJK KR", "한국어 텍스트를 보여 줍니다"},
      {"Noto Sans CJK SC", "中文文本，你好世界。"},
      {"Noto Sans CJK JP", "スコア 12345 KEYS"},  // Latin and digits inside a CJK font
  };
  for (const Case& c : cases) {
    const LayoutInfo info = Lay(c.text, Style(c.family));
    EXPECT_EQ(info.missingGlyphs, 0) << c.text;
    EXPECT_EQ(MissingInQuads(), 0) << c.text;
    // A layout that drew nothing would also report no missing glyphs. The lower bound rules that
    // out; the shortest string here has ten visible characters.
    EXPECT_GE(quads.size(), 8u) << c.text;
  }
  // The Japanese and Chinese faces are different faces of the same collection.
  const int japanese = fonts.Face(Font{"Noto Sans CJK JP", 0});
  const int chinese = fonts.Face(Font{"Noto Sans CJK SC", 0});
  ASSERT_GE(japanese, 0);
  ASSERT_GE(chinese, 0);
  EXPECT_NE(japanese, chinese);
  EXPECT_EQ(fonts.File(japanese).path, fonts.File(chinese).path);
  EXPECT_NE(fonts.File(japanese).index, fonts.File(chinese).index);
}

TEST_F(TextLayoutTest, CharactersTheFontLacksComeFromTheFallbackFonts) {
  // Noto Sans Arabic has no Latin letters, Noto Sans has no kana: the chain supplies them.
  EXPECT_EQ(fonts.GlyphIndex(fonts.Face(Font{"Noto Sans Arabic", 0}), U'K'), 0u);
  EXPECT_EQ(Lay("KEYS مفاتيح", Style("Noto Sans Arabic")).missingGlyphs, 0);
  // The two missing characters are カ and ナ, counted one by one. The CJK families are installed,
  // yet the fallback chain used here doesn't reach them, so kana need a style that names a CJK
  // font.
  EXPECT_EQ(Lay("Score カナ", Style("Noto Sans")).missingGlyphs, 1 + 1)
      << "kana are in neither Noto Sans nor DejaVu Sans: they are counted missing";
  EXPECT_EQ(Lay("x", Style("No Such Family Anywhere")).missingGlyphs, 0) << "an unknown family falls back";
}

TEST_F(TextLayoutTest, ColourMarkupColoursItsCharactersAndIsNotDrawn) {
  const Vec4 base(0.2f, 0.3f, 0.4f, 0.5f);
  struct Case {
    std::string text;
    std::string coloured;  // the characters drawn in `colour`
    Vec4 colour;
    int drawn;             // quads drawn in all
  };
  // The tag's alpha is multiplied by the style's alpha, which is 0.5 here. For #00ff0080 that
  // gives 128 / 255 * 0.5, about 0.25; a colour without an alpha of its own keeps 0.5. The drawn
  // counts leave out tags and spaces: "Rate", "and" and "review." make 4 + 3 + 7 = 14.
  const Case cases[] = {
      {"<color=green>Rate</color> and review.", "Rate", Vec4(0.0f, 128.0f / 255.0f, 0.0f, 0.5f), 14},
      {"A <color=#ff8000>BC</color> D", "BC", Vec4(1.0f, 128.0f / 255.0f, 0.0f, 0.5f), 4},
      {"A <color=#00ff0080>BC</color> D", "BC", Vec4(0.0f, 1.0f, 0.0f, 128.0f / 255.0f * 0.5f), 4},
      {"<color=orange>5000</color>", "5000", Vec4(1.0f, 165.0f / 255.0f, 0.0f, 0.5f), 4},
      {"<color=red>ab<color=blue>CD</color>ef</color>", "CD", Vec4(0.0f, 0.0f, 1.0f, 0.5f), 6},
  };
  for (const Case& c : cases) {
    TextStyle style = Style("Noto Sans");
    style.colour = base;
    Lay(c.text, style);
    EXPECT_EQ(static_cast<int>(quads.size()), c.drawn) << c.text;
    // The range is found in the string with its tags, because sourceIndex counts their bytes too.
    // find takes the first occurrence, so a new case must not use coloured text that also appears
    // inside an earlier tag.
    const std::size_t from = c.text.find(c.coloured);
    for (const GlyphQuad& q : quads) {
      const bool inside = q.sourceIndex >= static_cast<int>(from) &&
                          q.sourceIndex < static_cast<int>(from + c.coloured.size());
      const char drawnChar = c.text[static_cast<std::size_t>(q.sourceIndex)];
      EXPECT_NE(drawnChar, '<') << c.text << ": a tag was drawn";
      EXPECT_NE(drawnChar, '>') << c.text << ": a tag was drawn";
      if (inside) {
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(q.colour[k], c.colour[k], 1e-4f) << c.text << " char " << drawnChar;
      } else if (c.text.starts_with("<color=red>")) {
        // Only the nested case gets here. "ab" lies before the inner tag and "ef" after it closes,
        // so this also shows that closing the inner tag brings back the outer red and not the
        // style's own colour.
        EXPECT_NEAR(q.colour.r, 1.0f, 1e-4f) << "outer tag colours " << drawnChar;
        EXPECT_NEAR(q.colour.b, 0.0f, 1e-4f) << "outer tag colours " << drawnChar;
      } else {
        EXPECT_EQ(q.colour, base) << c.text << " char " << drawnChar;
      }
    }
  }
}

TEST_F(TextLayoutTest, MalformedMarkupIsDrawnAsWritten) {
  // In order: an unknown colour name, a closing tag with nothing open, a hex colour of five
  // digits, a tag without its closing bracket, and a tag other than color. All are ASCII without
  // spaces, so the number of quads must equal the number of bytes.
  const char* literal[] = {"<color=nocolour>x", "a</color>", "<color=#12345>y", "<color=red", "<b>z</b>"};
  for (const char* text : literal) {
    TextStyle style = Style("Noto Sans");
    Lay(text, style);
    EXPECT_EQ(quads.size(), std::string_view(text).size()) << text << ": every character is drawn";
    for (const GlyphQuad& q : quads) EXPECT_EQ(q.colour, style.colour) << text;
  }
  TextStyle plain = Style("Noto Sans");
  plain.richText = false;
  Lay("<color=red>R</color>", plain);
  // The opening tag has 11 characters, the letter is 1 and the closing tag has 8, which makes 20.
  EXPECT_EQ(quads.size(), 20u) << "without rich text the tags are ordinary characters";
}

TEST_F(TextLayoutTest, WrappingKeepsLinesInsideTheWidth) {
  const std::string sentence = "Send out invitations to your friends. The more friends you invite, the more coins you get.";
  const float width = 160.0f;
  const LayoutInfo info = Lay(sentence, Style("Noto Sans", {width, 400.0f}, 18));
  EXPECT_GT(info.lineCount, 3);
  EXPECT_TRUE(info.fits);
  // The limits allow a little overhang at both edges, since a glyph's quad need not end exactly
  // where its advance does.
  for (const GlyphQuad& q : quads) {
    EXPECT_GE(q.min.x, -2.0f);
    EXPECT_LE(q.max.x, width + 1.0f) << "byte " << q.sourceIndex;
  }
  ExpectWordsWhole(sentence);

  // Korean breaks at spaces too, never between the syllables of a word.
  const std::string korean = "한국어 텍스트를 보여 줍니다 그리고 더 많은 단어";
  EXPECT_GT(Lay(korean, Style("Noto Sans CJK KR", {130.0f, 400.0f}, 18)).lineCount, 2);
  ExpectWordsWhole(korean);

  // Japanese has no spaces: it breaks between characters.
  const LayoutInfo japanese = Lay("日本語のテキストは空白なしで折り返されます", Style("Noto Sans CJK JP", {120.0f, 400.0f}, 20));
  EXPECT_GT(japanese.lineCount, 2);
  for (const GlyphQuad& q : quads) EXPECT_LE(q.max.x, 121.0f);

  // Without wrapping the text stays on one line; explicit line breaks still break.
  TextStyle oneLine = Style("Noto Sans", {width, 400.0f}, 18);
  oneLine.wrap = false;
  EXPECT_EQ(Lay(sentence, oneLine).lineCount, 1);
  // With wrapping off a line too long for the rect isn't broken, and fits reports that. A caller
  // has to look at fits, because lineCount alone looks perfectly ordinary.
  EXPECT_FALSE(Lay(sentence, oneLine).fits);
  EXPECT_EQ(Lay("Double tap to\nuse it", oneLine).lineCount, 2);
}

TEST_F(TextLayoutTest, LineBreaksAndLineSpacingSetTheRows) {
  // Returns the distance between the first two rows. Every visible letter is an H, so differences
  // in max.y are pure row distances. If the number of quads is wrong it returns 0, which avoids
  // indexing past the end.
  const auto rowGap = [&](float spacing) {
    TextStyle style = Style("Noto Sans", {200.0f, 300.0f}, 20);
    style.lineSpacing = spacing;
    const LayoutInfo info = Lay("H\nH\n\nH", style);
    EXPECT_EQ(info.lineCount, 4) << "an empty line counts too";
    EXPECT_EQ(quads.size(), 3u);
    return quads.size() == 3 ? quads[0].max.y - quads[1].max.y : 0.0f;
  };
  const float single = rowGap(1.0f);
  EXPECT_GT(single, 20.0f);
  EXPECT_LT(single, 40.0f);
  EXPECT_NEAR(rowGap(2.0f), 2.0f * single, 1.5f);
  // This reads the quads left behind by the rowGap(2.0f) call just above, so no other layout may
  // come between. The second and third H are two rows apart, because the empty line lies between
  // them, and each row is doubled: with a single gap of 27 the distance would be 4 * 27 = 108.
  EXPECT_NEAR(quads[1].max.y - quads[2].max.y, 2.0f * (2.0f * single), 3.0f) << "the empty line keeps its row";
}

TEST_F(TextLayoutTest, EmptyAndMalformedInputLayOutSafely) {
  EXPECT_EQ(Lay("", Style("Noto Sans")).missingGlyphs, 0);
  EXPECT_TRUE(quads.empty());
  Lay("   \t ", Style("Noto Sans"));
  EXPECT_TRUE(quads.empty()) << "spaces draw nothing";
  // A stray byte and a cut-off sequence each draw one replacement character.
  Lay("a\xFF" "b\xE6\x97", Style("Noto Sans"));
  // The letters are bytes 0 and 2, the stray byte is 1, and the cut-off sequence covers 3 and 4
  // but draws one quad, placed at its first byte. The literal is in two pieces because a b
  // straight after \xFF would be read as another digit of the escape.
  ASSERT_EQ(quads.size(), 4u);
  std::vector<int> sources;
  for (const GlyphQuad& q : quads) sources.push_back(q.sourceIndex);
  EXPECT_EQ(sources, (std::vector<int>{0, 1, 2, 3}));
  // Both kinds of bad input draw the same replacement character, and it is a real glyph of the
  // font, not the missing one checked for on the next line.
  EXPECT_EQ(quads[1].glyph, quads[3].glyph);
  EXPECT_EQ(MissingInQuads(), 0);
}

TEST_F(TextLayoutTest, BestFitPicksTheLargestSizeThatFits) {
  struct Case {
    const char* family;
    const char* text;
    Vec2 rect;
    bool wrap;
  };
  const Case cases[] = {
      {"Noto Sans", "TAP TO PLAY", {200.0f, 60.0f}, false},
      {"Noto Sans", "Click the button below to get a free HOVERBOARD.", {220.0f, 90.0f}, true},
      {"Noto Sans CJK JP", "日本語のテキストは空白なしで折り返されます", {150.0f, 80.0f}, true},
      // Tall enough for many lines: only the long word's width decides, and it must stay whole.
      {"Noto Sans", "Supercalifragilistic", {120.0f, 300.0f}, true},
  };
  for (const Case& c : cases) {
    TextStyle fit = Style(c.family, c.rect);
    fit.wrap = c.wrap;
    fit.bestFit = true;
    fit.minSize = 8;
    fit.maxSize = 80;
    const LayoutInfo best = Lay(c.text, fit);
    EXPECT_TRUE(best.fits) << c.text;
    // The chosen size must lie strictly between the limits. At a limit it would be the range that
    // decided, and the trial one size larger below would prove nothing.
    EXPECT_GT(best.fontSize, 8) << c.text;
    EXPECT_LT(best.fontSize, 80) << c.text;

    // Best fit is checked against plain layouts at a fixed size: the same settings must fit at the
    // size it chose and fail one above it.
    TextStyle fixed = fit;
    fixed.bestFit = false;
    fixed.fontSize = best.fontSize;
    EXPECT_TRUE(Lay(c.text, fixed).fits) << c.text << " at " << best.fontSize;
    // One size up no longer fits: on one line when best fit kept it on one, else broken.
    fixed.wrap = c.wrap && best.lineCount > 1;
    // A text that best fit kept on one line might still fit one size up if it were broken in two.
    // Wrapping is therefore switched off for it here, so that the trial asks the same question
    // best fit answered.
    fixed.fontSize = best.fontSize + 1;
    EXPECT_FALSE(Lay(c.text, fixed).fits) << c.text << " at " << best.fontSize + 1;
  }

  TextStyle tiny = Style("Noto Sans", {30.0f, 10.0f});
  tiny.bestFit = true;
  tiny.minSize = 12;
  tiny.maxSize = 40;
  // The box is 10 high and the smallest size allowed is 12. The layout still comes back, at
  // minSize, with fits false to tell the caller that it overflows.
  const LayoutInfo none = Lay("Nothing fits here", tiny);
  EXPECT_EQ(none.fontSize, 12) << "when no size fits, the smallest is used";
  EXPECT_FALSE(none.fits);
}

TEST_F(TextLayoutTest, BestFitShrinksALabelToItsBoxBeforeBreakingIt) {
  TextStyle fit = Style("Noto Sans", {90.0f, 60.0f});
  fit.bestFit = true;
  fit.minSize = 8;
  fit.maxSize = 30;
  const LayoutInfo shrunk = Lay("TOP RUN", fit);
  EXPECT_EQ(shrunk.lineCount, 1) << "smaller on one line rather than broken at its space";
  EXPECT_TRUE(shrunk.fits);
  EXPECT_LT(shrunk.fontSize, 30);

  // Only when no size in range keeps it on one line do its lines break, at the spaces.
  fit.rectSize = Vec2(60.0f, 100.0f);
  // Raising the minimum from 8 to 16 takes away the small sizes that would keep the words on one
  // line in a box 60 wide, so breaking is the only way left to fit.
  fit.minSize = 16;
  const std::string words = "GET FREE KEYS";
  const LayoutInfo broken = Lay(words, fit);
  EXPECT_GT(broken.lineCount, 1);
  EXPECT_TRUE(broken.fits);
  ExpectWordsWhole(words);

  // A word wider than the box at the smallest size does not fit: it is reported, not hidden.
  fit.rectSize = Vec2(70.0f, 22.0f);
  fit.minSize = 12;
  const LayoutInfo tooLong = Lay("HERAUSFORDERUNG", fit);
  EXPECT_FALSE(tooLong.fits);
  EXPECT_EQ(tooLong.fontSize, 12);
}

TEST_F(TextLayoutTest, LinesBreakOnlyWhereTheLanguageAllows) {
  const struct {
    const char* family;
    std::string text;
    float width;
  } cases[] = {
      {"Noto Sans", "KOSTENLOSE SCHLÜSSEL-HOVERBOARDS", 200.0f},  // after the hyphen, not inside a word
      {"Noto Sans", "« Bonjour » à tous les joueurs !", 120.0f},   // guillemets and "!" stay with their word
      {"Noto Sans CJK JP", "ゲームを始めるにはタップしてください。", 100.0f},
      {"Noto Sans CJK SC", "中文文本，你好世界。", 70.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const LayoutInfo info = Lay(c.text, Style(c.family, {c.width, 400.0f}, 20));
    EXPECT_GT(info.lineCount, 1);
    EXPECT_TRUE(info.fits) << "no word had to be broken";
    // No line begins with closing punctuation or a small kana, nor ends with an opening mark.
    for (std::size_t k = 0; k + 1 < quads.size(); ++k) {
      // These texts all run left to right, so x grows along a line and falling back to the left
      // marks the start of a new one. The test wouldn't work for Arabic.
      if (quads[k + 1].min.x >= quads[k].min.x) continue;  // same line
      // Three bytes hold one of the CJK marks or kana listed below in UTF-8; the shorter "!" and
      // "»" are matched as prefixes. Near the end of the text substr returns just what is left.
      const std::string first = c.text.substr(static_cast<std::size_t>(quads[k + 1].sourceIndex), 3);
      for (const char* closing : {"。", "，", "!", "»", "ぁ", "ゃ", "っ", "ー"})
        EXPECT_FALSE(first.starts_with(closing)) << "a line starts with " << closing;
      // The opening guillemet takes two bytes in UTF-8, so two are enough to recognise it.
      const std::string last = c.text.substr(static_cast<std::size_t>(quads[k].sourceIndex), 2);
      EXPECT_FALSE(last.starts_with("«")) << "a line ends with an opening guillemet";
    }
  }
  // A hyphenated word breaks after its hyphen.
  Lay("SCHLÜSSEL-HOVERBOARDS", Style("Noto Sans", {160.0f, 400.0f}, 20));
  ASSERT_FALSE(quads.empty());
  // The lengths are taken from strings because Ü takes two bytes: the hyphen is at byte 10, not 9,
  // and the second part starts at 11. That part must be on a lower row, so its max.y is smaller by
  // more than the 12 units of slack.
  const auto hyphenRow = At(static_cast<int>(std::string("SCHLÜSSEL").size())).front().max.y;
  EXPECT_NEAR(At(0).front().max.y, hyphenRow, 12.0f) << "the hyphen stays with the first part";
  EXPECT_LT(At(static_cast<int>(std::string("SCHLÜSSEL-").size())).front().max.y, hyphenRow - 12.0f);
}

TEST_F(TextLayoutTest, ASoftHyphenBreaksALongWordAndShowsOnlyAtTheBreak) {
  const std::string word = "HERAUS\u00ADFORDERUNG";
  // HERAUS fills bytes 0 to 5, the soft hyphen is at 6 and takes two bytes, and the F of the
  // second part is at 8. Below, shy - 1 is therefore the S and shy + 2 the F.
  const std::size_t shy = std::string("HERAUS").size();
  // Wide enough: one line, and the soft hyphen draws nothing.
  const LayoutInfo oneLine = Lay(word, Style("Noto Sans", {400.0f, 40.0f}, 20));
  EXPECT_EQ(oneLine.lineCount, 1);
  EXPECT_EQ(quads.size(), 15u) << "fifteen letters, no hyphen";
  // Too narrow: two lines broken at the soft hyphen, which shows as a hyphen at the first line's end.
  TextStyle narrow = Style("Noto Sans", {160.0f, 80.0f}, 20);
  // The visible hyphen is an extra quad that belongs to the soft hyphen's byte, which makes 16
  // quads for 15 letters. It also takes up room, so the width check at the end covers the line
  // with the hyphen included.
  const LayoutInfo broken = Lay(word, narrow);
  EXPECT_EQ(broken.lineCount, 2);
  EXPECT_TRUE(broken.fits) << "no word was broken elsewhere";
  ASSERT_EQ(quads.size(), 16u) << "fifteen letters and the hyphen";
  const auto hyphen = At(static_cast<int>(shy));
  ASSERT_EQ(hyphen.size(), 1u);
  EXPECT_NEAR(hyphen.front().max.y, At(0).front().max.y, 12.0f) << "the hyphen ends the first line";
  EXPECT_GT(hyphen.front().min.x, At(static_cast<int>(shy) - 1).front().max.x - 1.0f) << "after HERAUS";
  EXPECT_LT(At(static_cast<int>(shy) + 2).front().max.y, At(0).front().max.y - 12.0f) << "FORDERUNG below";
  EXPECT_LE(broken.size.x, 160.5f) << "the line with its hyphen stays in the width";
}

TEST_F(TextLayoutTest, AnOutlineAndAShadowComeFirstAroundTheGlyphsInTheirOwnColours) {
  TextStyle plain = Style("Noto Sans", {300.0f, 80.0f}, 40);
  Lay("H<color=red>i</color>", plain);
  // Keeps the plain glyphs as the reference positions; the outlined layout below must not move
  // them.
  const std::vector<GlyphQuad> glyphs = quads;
  ASSERT_EQ(glyphs.size(), 2u);

  TextStyle outlined = plain;
  outlined.outlineWidth = 3.0f;
  outlined.outlineColour = Vec4(0.0f, 0.0f, 0.2f, 1.0f);
  outlined.shadowOffset = Vec2(0.0f, -4.0f);
  outlined.shadowColour = Vec4(0.0f, 0.0f, 0.0f, 0.5f);
  outlined.colour = Vec4(1.0f, 1.0f, 1.0f, 0.5f);
  const std::uint64_t misses = layout.CacheMisses();
  Lay("H<color=red>i</color>", outlined);
  ASSERT_EQ(quads.size(), 6u) << "shadow, outline and glyph of each letter";
  // The quads come in layers, not letter by letter: shadows at 0 and 1, outlines at 2 and 3,
  // glyphs at 4 and 5. So letter k has its shadow at k, its outline at k + 2 and its glyph at k +
  // 4.
  for (int k = 0; k < 2; ++k) {
    const GlyphQuad& shadow = quads[static_cast<std::size_t>(k)];
    const GlyphQuad& ring = quads[static_cast<std::size_t>(k + 2)];
    const GlyphQuad& glyph = quads[static_cast<std::size_t>(k + 4)];
    EXPECT_EQ(glyph.min, glyphs[static_cast<std::size_t>(k)].min) << "the glyphs stay where they were";
    EXPECT_NEAR(ring.min.x, glyph.min.x - 3.0f, 1.01f) << "the ring is the glyph grown by the width";
    EXPECT_NEAR(ring.max.x, glyph.max.x + 3.0f, 1.01f);
    EXPECT_NEAR(ring.max.y, glyph.max.y + 3.0f, 1.01f);
    EXPECT_EQ(shadow.min, ring.min + Vec2(0.0f, -4.0f)) << "the shadow is the ring moved";
    EXPECT_EQ(ring.colour, Vec4(0.0f, 0.0f, 0.2f, 0.5f)) << "outline colour with the text's alpha, tag or not";
    // The shadow's own alpha of 0.5 is multiplied by the text's 0.5, which gives 0.25. The
    // outline's alpha is 1, so it takes on the text's 0.5 unchanged.
    EXPECT_EQ(shadow.colour, Vec4(0.0f, 0.0f, 0.0f, 0.25f));
    EXPECT_NE(ring.uvMin, glyph.uvMin) << "a stroked glyph of its own";
  }
  EXPECT_EQ(quads[5].colour, Vec4(1.0f, 0.0f, 0.0f, 0.5f)) << "the tagged letter keeps its colour";
  EXPECT_EQ(layout.CacheMisses(), misses + 1);
  // Another outline colour, or a fading text, reuses the layout.
  outlined.outlineColour = Vec4(1.0f, 0.0f, 0.0f, 1.0f);
  outlined.colour = Vec4(1.0f, 1.0f, 1.0f, 0.1f);
  Lay("H<color=red>i</color>", outlined);
  // The miss count stays put because colours are left out of what identifies a cached layout. They
  // are applied to the copy instead, which is why the outline below has the new red with alpha 1.0
  // * 0.1.
  EXPECT_EQ(layout.CacheMisses(), misses + 1);
  EXPECT_EQ(quads[2].colour, Vec4(1.0f, 0.0f, 0.0f, 0.1f));
}

TEST_F(TextLayoutTest, ARenamedColourNameDrawsItsNewColour) {
  TextStyle style = Style("Noto Sans");
  Lay("<color=green>G</color>", style);
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].colour, Vec4(0.0f, 128.0f / 255.0f, 0.0f, 1.0f)) << "the usual green";
  const platform::NamedColour lighter[] = {{"green", Vec4(0.3f, 0.85f, 0.3f, 1.0f)}};
  // The first text was cached with the usual green already worked out from its tag. Renaming has
  // to drop such layouts; without that, the third Lay, with the same text and style as the first,
  // would return the old colour.
  layout.RenameColours(lighter);
  Lay("<color=GREEN>G</color><color=lime>L</color>", style);
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_EQ(quads[0].colour, Vec4(0.3f, 0.85f, 0.3f, 1.0f)) << "names match whatever their case";
  EXPECT_EQ(quads[1].colour, Vec4(0.0f, 1.0f, 0.0f, 1.0f)) << "other names keep their colours";
  Lay("<color=green>G</color>", style);
  EXPECT_EQ(quads[0].colour, Vec4(0.3f, 0.85f, 0.3f, 1.0f)) << "a layout cached before is made again";
  Vec4 parsed;
  // The parser takes the renamed colours as an argument, so its result doesn't depend on the
  // layout's own table. The call without them shows that the argument is optional.
  EXPECT_TRUE(platform::ParseRichTextColour("green", parsed, lighter));
  EXPECT_EQ(parsed, Vec4(0.3f, 0.85f, 0.3f, 1.0f));
  EXPECT_TRUE(platform::ParseRichTextColour("#ff000080", parsed));
  EXPECT_EQ(parsed, Vec4(1.0f, 0.0f, 0.0f, 128.0f / 255.0f));
  EXPECT_FALSE(platform::ParseRichTextColour("nocolour", parsed, lighter));
}

TEST_F(TextLayoutTest, AlignmentPlacesTheLinesInTheRect) {
  const Vec2 rect(300.0f, 120.0f);
  // Starts from an inverted box so that the first quad sets both corners. With no quads it would
  // stay inverted, so the loop below asserts that there are some before calling this.
  const auto bounds = [&] {
    Vec2 lo(1e9f), hi(-1e9f);
    for (const GlyphQuad& q : quads) {
      lo = glm::min(lo, q.min);
      hi = glm::max(hi, q.max);
    }
    return std::pair{lo, hi};
  };
  struct Case {
    UiAnchor anchor;
    const char* family;
    const char* text;
  };
  // Arabic is placed by the same anchors as Latin text: upperLeft puts it at the left edge
  // although it reads from the right. Anchors name sides of the rect, not the start or end of a
  // line.
  const Case cases[] = {
      {UiAnchor::upperLeft, "Noto Sans", "Play"},        {UiAnchor::upperRight, "Noto Sans", "Play"},
      {UiAnchor::middleCenter, "Noto Sans", "Play"},     {UiAnchor::lowerRight, "Noto Sans", "Play"},
      {UiAnchor::upperLeft, "Noto Sans Arabic", "عربى"}, {UiAnchor::upperRight, "Noto Sans Arabic", "عربى"},
      {UiAnchor::middleCenter, "Noto Sans Arabic", "عربى"},
  };
  for (const Case& c : cases) {
    TextStyle style = Style(c.family, rect, 30);
    style.alignment = c.anchor;
    Lay(c.text, style);
    ASSERT_FALSE(quads.empty());
    const auto [lo, hi] = bounds();
    // Relies on the anchors being numbered row by row from the upper left. middleCenter is then 4,
    // which gives column 1 and row 1, and lowerRight is 8, which gives column 2 and row 2.
    // Reordering the enum would break this.
    const int column = static_cast<int>(c.anchor) % 3, row = static_cast<int>(c.anchor) / 3;
    const float leftGap = lo.x, rightGap = rect.x - hi.x, topGap = rect.y - hi.y, bottomGap = lo.y;
    if (column == 0) {
      EXPECT_LT(leftGap, 4.0f) << c.text;
    } else if (column == 1) {
      EXPECT_NEAR(leftGap, rightGap, 4.0f) << c.text;
    } else {
      EXPECT_LT(rightGap, 4.0f) << c.text;
    }
    if (row == 0) {
      EXPECT_LT(topGap, 30.0f) << c.text;
    } else if (row == 1) {
      EXPECT_NEAR(topGap, bottomGap, 30.0f * 0.5f) << c.text;
    } else {
      EXPECT_LT(bottomGap, 30.0f * 0.5f) << c.text;
    }
    EXPECT_GT(leftGap, -3.0f) << c.text;
    EXPECT_GT(rightGap, -3.0f) << c.text;
  }
}

TEST_F(TextLayoutTest, AnUnchangedTextIsCopiedFromTheCache) {
  const TextStyle style = Style("Noto Sans");
  Lay("MISSIONS", style);
  const std::vector<GlyphQuad> first = quads;
  const std::uint64_t misses = layout.CacheMisses();
  const std::size_t glyphs = atlas.GlyphCount();

  std::vector<GlyphQuad> appended(2);  // quads are appended after what the caller holds
  // Calls the layout directly because Lay would clear the two quads already in the vector. They
  // must survive, so the cached copy is compared from index 2 on.
  layout.Layout("MISSIONS", style, appended);
  EXPECT_EQ(layout.CacheMisses(), misses);
  EXPECT_EQ(layout.CacheHits(), 1u);
  ASSERT_EQ(appended.size(), first.size() + 2);
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(appended[i + 2].min, first[i].min);
    EXPECT_EQ(appended[i + 2].glyph, first[i].glyph);
  }
  // A cache hit asks for no new glyphs, so the atlas stays the size it was after the first layout.
  EXPECT_EQ(atlas.GlyphCount(), glyphs);

  TextStyle moved = style;
  moved.alignment = UiAnchor::upperRight;
  Lay("MISSIONS", moved);
  EXPECT_EQ(layout.CacheMisses(), misses + 1) << "other settings are another layout";
  EXPECT_GT(quads.front().min.x, first.front().min.x);
  Lay("MISSION", style);
  EXPECT_EQ(layout.CacheMisses(), misses + 2) << "another text is another layout";
}

TEST_F(TextLayoutTest, AColourChangeRecoloursTheCachedLayout) {
  TextStyle style = Style("Noto Sans");
  style.colour = Vec4(1.0f, 1.0f, 1.0f, 1.0f);
  Lay("Go <color=#ff0000>now</color>", style);
  const std::uint64_t misses = layout.CacheMisses();
  style.colour = Vec4(0.0f, 0.0f, 1.0f, 0.25f);  // a label fading out
  Lay("Go <color=#ff0000>now</color>", style);
  EXPECT_EQ(layout.CacheMisses(), misses) << "the colour is not part of the layout";
  ASSERT_EQ(quads.size(), 5u);
  for (const GlyphQuad& q : quads) {
    // Bytes 0 and 1 are "Go", which takes the style's colour whole. "now" keeps the red of its tag
    // but takes the label's alpha: 1.0 * 0.25 = 0.25.
    const Vec4 expected = q.sourceIndex < 2 ? style.colour : Vec4(1.0f, 0.0f, 0.0f, 0.25f);
    EXPECT_EQ(q.colour, expected) << "byte " << q.sourceIndex << ": tag colours fade with the label";
  }
}

TEST_F(TextLayoutTest, ATextComponentsSettingsBecomeTheStyle) {
  platform::Engine engine;
  auto* text = platform::GameObject::Create("Label")->AddComponent<platform::Text>();
  text->fontSize = 31;
  text->alignment = UiAnchor::lowerCenter;
  text->richText = false;
  text->bestFit = true;
  text->minSize = 12;
  text->maxSize = 50;
  text->lineSpacing = 1.5f;
  text->SetColor(Vec4(0.5f, 0.25f, 1.0f, 0.75f));
  TextStyle style;
  // The font and rect are passed in, while the other settings are read from the component.
  // Comparing whole styles below also catches a field that was changed but should have kept its
  // default.
  platform::SetStyleFromText(*text, Font{"Noto Sans CJK KR", 0}, {90.0f, 40.0f}, style);
  TextStyle expected;
  expected.font = Font{"Noto Sans CJK KR", 0};
  expected.fontSize = 31;
  expected.rectSize = {90.0f, 40.0f};
  expected.alignment = UiAnchor::lowerCenter;
  expected.richText = false;
  expected.bestFit = true;
  expected.minSize = 12;
  expected.maxSize = 50;
  expected.lineSpacing = 1.5f;
  expected.colour = text->drawColor();
  EXPECT_EQ(style, expected);
}

TEST_F(TextLayoutTest, ACacheFullOfTextsForgetsTheLeastRecentlyUsed) {
  // Room for two texts. The calls go: "one" miss, "two" miss, "one" hit, "three" miss. If the
  // cache dropped the text added first instead of the one used longest ago, "one" would be gone
  // and the next lookup of it would miss. That makes 2 hits and 4 misses by the end.
  platform::TextLayout small(fonts, atlas, 2);
  const TextStyle style = Style("Noto Sans");
  small.Layout("one", style, quads);
  small.Layout("two", style, quads);
  small.Layout("one", style, quads);    // hit: "two" is now the oldest
  small.Layout("three", style, quads);  // replaces "two"
  EXPECT_EQ(small.CacheHits(), 1u);
  small.Layout("one", style, quads);
  EXPECT_EQ(small.CacheHits(), 2u);
  small.Layout("two", style, quads);
  EXPECT_EQ(small.CacheHits(), 2u);
  EXPECT_EQ(small.CacheMisses(), 4u);
}

TEST_F(TextLayoutTest, PicturesOfLayoutsAreWrittenAsPng) {
  // Set TRUNDELO_TEXT_IMAGES to a folder to keep the pictures and look at them.
  testing_support::TempFolder temp;
  const char* keep = std::getenv("TRUNDELO_TEXT_IMAGES");
  const std::filesystem::path folder = keep != nullptr ? std::filesystem::path(keep) : temp.Path();
  struct Case {
    const char* name;
    const char* family;
    const char* text;
  };
  const Case cases[] = {
      {"arabic", "Noto Sans Arabic", "مرحبا بكم في اللعبة Hello 123"},
      {"arabic-number", "Noto Sans Arabic", "السعر 300 عملة، <color=orange>أرسل</color> دعوة"},
      {"arabic-lines", "Noto Sans Arabic", "انقر مرتين\nلاستخدام <color=lime>الهوفربورد</color>"},
      {"japanese-lines", "Noto Sans CJK JP", "ダブルタップで\n<color=lime>ホバーボード</color>を使用"},
      {"japanese", "Noto Sans CJK JP", "ゲームを始めるにはタップしてください。日本語"},
      {"vietnamese", "Noto Sans", "Tiếng Việt: <color=lime>Chạm để chơi</color>"},
      {"korean", "Noto Sans CJK KR", "한국어 텍스트를 보여 줍니다"},
      {"chinese", "Noto Sans CJK SC", "中文文本，你好世界。"},
  };
  for (const Case& c : cases) {
    const TextStyle style = Style(c.family, {260.0f, 120.0f}, 26);
    Lay(c.text, style);
    const std::filesystem::path file = folder / (std::string(c.name) + ".png");
    // The quads hold texture coordinates into this atlas, so the picture must be drawn from the
    // same atlas that the layout filled.
    ASSERT_TRUE(platform::WriteTextImage(file.string(), quads, atlas, style.rectSize)) << file;
    const std::string bytes = testing_support::ReadFileBytes(file);
    ASSERT_GT(bytes.size(), 100u);
    // A PNG file starts with one byte that isn't text, followed by the letters PNG, so the check
    // starts at byte 1.
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
  }
}

// --- Fonts released while unused -------------------------------------------------------------

// A glyph's coverage as the atlas holds it, row by row.
std::vector<std::uint8_t> GlyphPixels(const platform::GlyphAtlas& atlas, const platform::AtlasGlyph& g) {
  const int size = atlas.PageSize();
  // Turns texture coordinates back into pixels: in a page 512 wide, 0.25 is column 128. The
  // product is rounded because cutting it off could land one pixel short. The first row is read at
  // uvMax.y, so the top of a glyph is at the larger coordinate in the quad but the smaller row in
  // the page.
  const int x = static_cast<int>(std::lround(g.uvMin.x * static_cast<float>(size)));
  const int y = static_cast<int>(std::lround(g.uvMax.y * static_cast<float>(size)));
  std::vector<std::uint8_t> rows;
  for (int row = 0; row < g.height; ++row)
    for (int column = 0; column < g.width; ++column)
      rows.push_back(atlas.PagePixels(g.page)[static_cast<std::size_t>((y + row) * size + x + column)]);
  return rows;
}

// Quads compared by what they draw: glyph, place and atlas rectangle.
bool SameDrawing(const std::vector<GlyphQuad>& a, const std::vector<GlyphQuad>& b) {
  // Floats are compared exactly, on purpose: both lists should come from the same arithmetic on
  // the same font data. Colour and source byte aren't compared.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].glyph != b[i].glyph || a[i].min != b[i].min || a[i].max != b[i].max || a[i].uvMin != b[i].uvMin ||
        a[i].uvMax != b[i].uvMax || a[i].page != b[i].page)
      return false;
  return true;
}

TEST_F(TextLayoutTest, AFontUnusedForAWhileIsReleasedAndDrawsTheSameGlyphsWhenLoadedAgain) {
  // Uses a library of its own so that idle frames and open faces are counted for this text alone,
  // untouched by the fixture's fonts.
  FontLibrary library;
  platform::GlyphAtlas glyphs(library);
  platform::TextLayout first(library, glyphs);
  const TextStyle japanese = Style("Noto Sans CJK JP");
  std::vector<GlyphQuad> before, after;
  first.Layout("日本語のテキスト", japanese, before);
  const int face = library.Face(japanese.font);
  ASSERT_TRUE(library.IsOpen(face));
  const int opened = library.OpenFaceCount();

  // Checks the limit exactly: after kIdleFrames calls without use the face is still open, and one
  // more call closes it. IsOpen in between must not count as use, or the face would stay open.
  for (int frame = 0; frame < FontLibrary::kIdleFrames; ++frame) library.ReleaseIdleFaces();
  EXPECT_TRUE(library.IsOpen(face)) << "kept while asked for within the idle frames";
  library.ReleaseIdleFaces();
  EXPECT_FALSE(library.IsOpen(face)) << "released once unused for longer";
  EXPECT_LT(library.OpenFaceCount(), opened);

  // The first layout would answer from its cache without touching the font. A second one has to
  // shape the text again, which is what makes the library reopen the face.
  platform::TextLayout second(library, glyphs);  // its own cache: it shapes the text afresh
  second.Layout("日本語のテキスト", japanese, after);
  EXPECT_TRUE(library.IsOpen(face)) << "opened again, under the same id, when needed";
  EXPECT_EQ(library.Face(japanese.font), face);
  // The comparison covers page and texture coordinates as well. It holds because the face keeps
  // its id, so the glyphs already in the atlas are found again and not added a second time.
  EXPECT_TRUE(SameDrawing(before, after)) << "the same glyphs at the same places, from the same atlas cells";

  // A glyph rasterised after the reload has the pixels it has from a face never released.
  FontLibrary fresh;
  platform::GlyphAtlas freshGlyphs(fresh);
  const int freshFace = fresh.Face(japanese.font);
  const std::uint32_t glyph = library.GlyphIndex(face, U'語');
  ASSERT_NE(glyph, 0u);
  // Nothing has been drawn at size 57 before, so the atlas can't answer from what it holds and
  // must rasterise with the reopened face.
  const platform::AtlasGlyph& reloaded = glyphs.Glyph(face, glyph, 57);
  const platform::AtlasGlyph& original = freshGlyphs.Glyph(freshFace, fresh.GlyphIndex(freshFace, U'語'), 57);
  ASSERT_EQ(reloaded.width, original.width);
  ASSERT_EQ(reloaded.height, original.height);
  EXPECT_EQ(reloaded.left, original.left);
  EXPECT_EQ(reloaded.top, original.top);
  EXPECT_EQ(GlyphPixels(glyphs, reloaded), GlyphPixels(freshGlyphs, original)) << "the same coverage, pixel for pixel";
}

// The faces of the CJK collection draw from one set of outlines: open together they share one
// FreeType face, and each draws exactly what it draws when opened alone, also after its siblings
// were released and when opened again beside them.
TEST_F(TextLayoutTest, TheCollectionsFacesShareOneFreeTypeFaceAndDrawAsEachAlone) {
  struct Sample {
    const char* family;
    char32_t character;
    int pixelSize;
    int outline;
  };
  const Sample samples[] = {{"Noto Sans CJK JP", U'語', 24, 0}, {"Noto Sans CJK KR", U'한', 31, 0},
                            {"Noto Sans CJK JP", U'本', 24, 0},
                            {"Noto Sans CJK SC", U'语', 24, 0}, {"Noto Sans CJK SC", U'直', 40, 128},
                            {"Noto Sans CJK JP", U'直', 40, 0}, {"Noto Sans CJK KR", U'국', 18, 64}};
  // Each face alone, in a library of its own.
  const auto alone = [](const Sample& sample) {
    // The library and atlas live just for this call, so the result is returned by value, pixels
    // included.
    FontLibrary library;
    platform::GlyphAtlas atlas(library);
    const int face = library.Face(Font{sample.family, 0});
    const platform::AtlasGlyph& glyph =
        atlas.Glyph(face, library.GlyphIndex(face, sample.character), sample.pixelSize, sample.outline);
    EXPECT_EQ(library.OpenFreeTypeFaceCount(), 1);
    return std::make_tuple(glyph.left, glyph.top, glyph.width, GlyphPixels(atlas, glyph));
  };
  FontLibrary library;
  platform::GlyphAtlas atlas(library);
  // The library and atlas here stay the same for all samples. Because the samples alternate
  // between families, sizes and outlines, a setting left on the shared face by one of them would
  // show up as a difference in the next.
  const auto together = [&](const Sample& sample) {
    const int face = library.Face(Font{sample.family, 0});
    const platform::AtlasGlyph& glyph =
        atlas.Glyph(face, library.GlyphIndex(face, sample.character), sample.pixelSize, sample.outline);
    return std::make_tuple(glyph.left, glyph.top, glyph.width, GlyphPixels(atlas, glyph));
  };
  for (const char* family : {"Noto Sans CJK JP", "Noto Sans CJK KR", "Noto Sans CJK SC"})
    ASSERT_GE(library.Face(Font{family, 0}), 0);
  EXPECT_EQ(library.OpenFaceCount(), 3);
  EXPECT_EQ(library.OpenFreeTypeFaceCount(), 1) << "one FreeType face for the three";
  for (const Sample& sample : samples) {
    const auto shared = together(sample);
    // Two empty bitmaps would compare equal, so the sample must first have a reasonable number of
    // pixels.
    EXPECT_GT(std::get<3>(shared).size(), 50u) << sample.family;
    EXPECT_EQ(shared, alone(sample)) << sample.family << " at " << sample.pixelSize;
  }

  // The Japanese and Korean faces released while the Chinese one is in use: it keeps drawing alike.
  const int chinese = library.Face(Font{"Noto Sans CJK SC", 0});
  // Runs kIdleFrames + 1 times, the first count that releases an unused face. Looking up a glyph
  // counts as use, so the Chinese face stays open while the other two go.
  for (int frame = 0; frame <= FontLibrary::kIdleFrames; ++frame) {
    library.GlyphIndex(chinese, U'语');
    library.ReleaseIdleFaces();
  }
  EXPECT_EQ(library.OpenFaceCount(), 1);
  // This character and size haven't been drawn in this atlas yet, so the pixels must come from the
  // face as it is after its siblings were released.
  const Sample afterRelease{"Noto Sans CJK SC", U'龍', 33, 0};
  EXPECT_EQ(together(afterRelease), alone(afterRelease));
  // Opened again beside it: shared again, and drawing as alone.
  const Sample reopened{"Noto Sans CJK KR", U'말', 27, 0};
  EXPECT_EQ(together(reopened), alone(reopened));
  // The two open faces are the Chinese one, kept in use, and the Korean one just reopened. The
  // Japanese one stays closed because nothing asked for it.
  EXPECT_EQ(library.OpenFaceCount(), 2);
  EXPECT_EQ(library.OpenFreeTypeFaceCount(), 1);
}

TEST_F(TextLayoutTest, FacesOfDifferentFilesKeepTheirOwnFreeTypeFaces) {
  FontLibrary library;
  ASSERT_GE(library.Face(Font{"Noto Sans", 0}), 0);
  ASSERT_GE(library.Face(Font{"Noto Sans Arabic", 0}), 0);
  ASSERT_GE(library.Face(Font{"Noto Sans CJK JP", 0}), 0);
  // The counterpart to the sharing test: sharing goes by file, so three families from three files
  // need three FreeType faces.
  EXPECT_EQ(library.OpenFreeTypeFaceCount(), 3);
}

// How many of this process's memory mappings are of that file.
int MappingsOf(const std::string& path) {
  // Linux lists one mapping per line here, with the file's path at the end. The space in front of
  // the path stops a longer path with the same ending from matching. The path must be spelled as
  // the kernel lists it, and if the list can't be opened the count is 0.
  std::ifstream maps("/proc/self/maps");
  int count = 0;
  for (std::string line; std::getline(maps, line);) count += line.ends_with(" " + path);
  return count;
}

TEST_F(TextLayoutTest, TheFacesOfOneCollectionShareOneMappingOfItsFileUntilAllAreReleased) {
  // The result is used without a check because SetUp has already resolved this family, or else
  // skipped the test.
  const std::string path = FontLibrary::Resolve("Noto Sans CJK JP")->path;
  // Counts are compared with this starting value and not with zero, since something else in the
  // process may have the file mapped already.
  const int before = MappingsOf(path);
  {
    FontLibrary library;
    const int japanese = library.Face(Font{"Noto Sans CJK JP", 0});
    const int korean = library.Face(Font{"Noto Sans CJK KR", 0});
    const int chinese = library.Face(Font{"Noto Sans CJK SC", 0});
    ASSERT_GE(japanese, 0);
    ASSERT_NE(japanese, korean);
    ASSERT_NE(korean, chinese);
    ASSERT_EQ(library.File(korean).path, path) << "the three are faces of one collection";
    EXPECT_NE(library.GlyphIndex(japanese, U'語'), 0u);
    EXPECT_NE(library.GlyphIndex(korean, U'한'), 0u);
    EXPECT_NE(library.GlyphIndex(chinese, U'语'), 0u);
    EXPECT_EQ(MappingsOf(path), before + 1) << "one mapping for shaping and rasterising, all three faces";
    // Nothing asks for a glyph inside this loop, so all three faces pass the idle limit together.
    for (int frame = 0; frame <= FontLibrary::kIdleFrames; ++frame) library.ReleaseIdleFaces();
    EXPECT_EQ(library.OpenFaceCount(), 0);
    // Checked while the library is still alive, so it is the release that unmapped the file and
    // not the library's destructor.
    EXPECT_EQ(MappingsOf(path), before) << "unmapped once none of its faces is open";
  }
}

}  // namespace
