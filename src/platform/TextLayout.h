// Lays out UI text for drawing: colour markup, bidirectional text (FriBidi), shaping per run
// (HarfBuzz), per-character font fallback, line breaking (ICU), best fit, alignment, outlines and
// shadows. The result is a list of glyph quads over a GlyphAtlas.
//
// How the renderer draws a Text:
//   FontLibrary fonts; GlyphAtlas atlas(fonts); TextLayout layout(fonts, atlas);  // one each
//   SetStyleFromText(text, FontLibrary::FontOfSlot(text.fontSlot), rect.size(), style);
//                                           // `style` kept per Text: refreshing it allocates nothing
//   quads.clear();                          // a std::vector<GlyphQuad> the renderer keeps
//   layout.Layout(text.text(), style, quads);
//   for each atlas page p whose DirtyRect(p) is not empty: upload those rows of PagePixels(p)
//     into its R8 texture (PageSize() squared), then ClearDirty(p);
//   each quad: the rectangle min..max offset by the rect's bottom-left corner, textured from
//     page `page` between uvMin (at min) and uvMax (at max); pixel colour = quad.colour with
//     alpha multiplied by the texture's coverage.
// Coordinates are pixels relative to the text rect's bottom-left corner, x right and y up, like
// UiRect. Glyphs overflowing the rect (a long word, a text taller than its rect) are kept.
// An unchanged text in unchanged settings is copied from a cache: no shaping, no allocation.
// Glyphs are rasterised at the pixel size asked: for sharp text on a canvas scaled by s, lay out
// at fontSize * s (and min/max size) in rectSize * s, and divide the quads' positions by s.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Font.h"
#include "platform/Math.h"
#include "platform/Text.h"
#include "platform/UiRect.h"

namespace platform {

class FontLibrary;
class GlyphAtlas;

struct GlyphQuad {
  Vec2 min{0.0f}, max{0.0f};
  Vec2 uvMin{0.0f}, uvMax{0.0f};
  Vec4 colour{1.0f};
  int page = 0;             // atlas page to sample
  std::uint32_t glyph = 0;  // the glyph's id in its font; 0 is the font's missing-glyph box
  int sourceIndex = 0;      // byte offset, in the laid-out string, of the character drawn
};

struct TextStyle {
  Font font;  // primary font; characters it lacks come from Noto Sans, then DejaVu Sans
  int fontSize = 14;
  Vec2 rectSize{100.0f, 20.0f};
  UiAnchor alignment = UiAnchor::upperLeft;  // right-to-left paragraphs keep this alignment too
  // <color=#rrggbb>, <color=#rrggbbaa> or <color=name> ... </color>, nested. The tag colour
  // replaces the base colour (its alpha multiplied by the base alpha); tags are not drawn.
  // Malformed or unknown tags are drawn as written.
  bool richText = true;
  // Break lines where Unicode's line breaking allows (after spaces and hyphens, between CJK
  // characters, at soft hyphens) to stay inside the width.
  bool wrap = true;
  // Best fit: the largest size in [minSize, maxSize] at which each paragraph fits the rect on one
  // line, else the largest at which the broken lines fit, else minSize; fontSize is then ignored.
  bool bestFit = false;
  int minSize = 10;
  int maxSize = 40;
  float lineSpacing = 1.0f;  // multiplies the font's line height
  // A stroked outline of this many pixels around each glyph (0: none), drawn before the glyphs.
  float outlineWidth = 0.0f;
  // A shadow of the (outlined) glyphs moved by this many pixels (y up), drawn first; only when
  // shadowColour's alpha is above 0.
  Vec2 shadowOffset{0.0f};
  // Base colour (the renderer passes the Text's draw colour). Not part of the layout: a label
  // whose colour changes every frame stays cached.
  Vec4 colour{1.0f};
  // The outline's and the shadow's colours, their alpha multiplied by the base alpha. Not part of
  // the layout either, except whether the shadow is drawn at all.
  Vec4 outlineColour{0.0f, 0.0f, 0.0f, 1.0f};
  Vec4 shadowColour{0.0f};

  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// A colour name of rich-text tags given another colour: a game whose texts must stand out on its
// own backgrounds renames, say, "green" to a lighter green for dark panels.
struct NamedColour {
  std::string_view name;
  Vec4 colour;
};

// The colour of a rich-text tag's value ("#rrggbb", "#rrggbbaa" or a name such as "green", looked
// up in `renamed` first); false for a value that names no colour.
bool ParseRichTextColour(std::string_view value, Vec4& colour, std::span<const NamedColour> renamed = {});

// Writes a Text component's settings, its resolved font and rect size into `style`, in place (no
// allocation while the font stays the same). The base colour is the Text's draw colour.
void SetStyleFromText(const Text& text, const Font& font, Vec2 rectSize, TextStyle& style);

struct LayoutInfo {
  int fontSize = 0;       // the size laid out (the best-fit result)
  int lineCount = 0;
  Vec2 size{0.0f};        // widest line and height of all lines, in pixels
  // The lines inside the rect's width and height, and no word broken for want of width.
  bool fits = true;
  int missingGlyphs = 0;  // characters no font of the fallback chain can draw
  int quadCount = 0;      // quads appended
};

class TextLayout {
 public:
  // cacheEntries: how many recent (text, style) layouts are kept for reuse.
  TextLayout(FontLibrary& fonts, GlyphAtlas& atlas, int cacheEntries = 256);
  ~TextLayout();
  TextLayout(const TextLayout&) = delete;
  TextLayout& operator=(const TextLayout&) = delete;

  // Appends the quads of `text` (UTF-8; '\n' breaks lines) to `out`; glyphs are rasterised
  // into the atlas on first use.
  LayoutInfo Layout(std::string_view text, const TextStyle& style, std::vector<GlyphQuad>& out);

  // Colour names of this layout's tags that stand for other colours than the usual ones.
  void RenameColours(std::span<const NamedColour> renamed);

  // Cache figures, for tests and benchmarks.
  std::uint64_t CacheHits() const { return cacheHits_; }
  std::uint64_t CacheMisses() const { return cacheMisses_; }

 private:
  struct Work;
  struct CacheEntry {
    std::uint64_t hash = 0;
    std::uint64_t lastUse = 0;
    bool used = false;
    std::string text;
    TextStyle style;
    LayoutInfo info;
    std::vector<GlyphQuad> quads;
  };

  CacheEntry* FindCached(std::uint64_t hash, std::string_view text, const TextStyle& style);
  CacheEntry& Evictee();

  FontLibrary& fonts_;
  GlyphAtlas& atlas_;
  std::unique_ptr<Work> work_;
  std::vector<CacheEntry> cache_;
  std::uint64_t clock_ = 0;
  std::uint64_t cacheHits_ = 0;
  std::uint64_t cacheMisses_ = 0;
  std::vector<std::string> renamedNames_;
  std::vector<NamedColour> renamedViews_;  // over renamedNames_
};

}  // namespace platform
