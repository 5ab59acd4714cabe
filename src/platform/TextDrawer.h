// The hook through which the UI pass draws texts: a text layout turns a Text and its rectangle
// into glyph quads on a single-channel (R8) glyph atlas, and the renderer draws them.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Math.h"
#include "platform/UiRect.h"

namespace platform {

class Text;

// One glyph: a rectangle in canvas pixels (y up), its atlas region (0..1, v down from the
// atlas's first row) and its colour (rich-text colours already applied).
struct GlyphQuad {
  Vec2 min{0.0f};
  Vec2 max{0.0f};
  Vec2 uvMin{0.0f};
  Vec2 uvMax{0.0f};
  Vec4 colour{1.0f};
};

// The atlas as the layout holds it: rows of `width` bytes of coverage, first row at v = 0.
struct GlyphAtlasView {
  int width = 0;
  int height = 0;
  const std::uint8_t* pixels = nullptr;
  bool dirty = false;  // changed since the renderer last took it
};

class TextDrawer {
 public:
  virtual ~TextDrawer() = default;
  // Appends the quads of `text` laid out in `rect` (canvas pixels) to `out`.
  virtual void Layout(const Text& text, const UiRect& rect, std::vector<GlyphQuad>& out) = 0;
  virtual GlyphAtlasView Atlas() const = 0;
  // The renderer has uploaded the atlas: it is clean again until new glyphs arrive.
  virtual void AtlasUploaded() = 0;
};

}  // namespace platform
