// The hook through which the UI pass draws texts: a text layout turns a Text and its rectangle
// into glyph quads on single-channel (R8) atlas pages, and the renderer draws them.
// LayoutTextDrawer (FreeType, HarfBuzz, FriBidi) is the game's; tests may plug in their own.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/TextLayout.h"
#include "platform/UiRect.h"

namespace platform {

// One atlas page as the layout holds it: `size` x `size` coverage bytes, first row at v = 0, and
// the part changed since the renderer last took it (width 0: unchanged).
struct GlyphAtlasView {
  int size = 0;
  const std::uint8_t* pixels = nullptr;
  int dirtyX = 0, dirtyY = 0, dirtyWidth = 0, dirtyHeight = 0;
};

class TextDrawer {
 public:
  virtual ~TextDrawer() = default;
  // Appends the quads of `text` laid out in `rect` to `out`, in canvas pixels (y up); each quad
  // is textured from its page between uvMin (at min) and uvMax (at max), and its colour is the
  // final one (the text's colour times its tint, rich-text colours applied). `pixelScale` is
  // how many screen pixels a canvas pixel covers: glyphs rasterised at that scale stay sharp.
  virtual void Layout(const Text& text, const UiRect& rect, float pixelScale, std::vector<GlyphQuad>& out) = 0;
  virtual int AtlasPageCount() const = 0;
  virtual GlyphAtlasView AtlasPage(int page) const = 0;
  // The renderer has uploaded the page's changes.
  virtual void AtlasUploaded(int page) = 0;
  // Every text of the frame is laid out: fonts no text has needed for a while may be released.
  virtual void FrameLaidOut() {}
};

// The text layout of the game: fonts by fontconfig, lazily rasterised glyphs; `renamed` colour
// names of rich-text tags stand for the colours given.
std::unique_ptr<TextDrawer> MakeLayoutTextDrawer(std::span<const NamedColour> renamed = {});

}  // namespace platform
