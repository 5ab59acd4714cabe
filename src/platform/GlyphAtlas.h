// The glyph atlas: one-channel coverage pages that glyphs are rasterised into on first use and
// packed on shelves, with the changed part of each page kept for the renderer's upload.
#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/Math.h"

struct FT_StrokerRec_;

namespace platform {

class FontLibrary;

// A glyph's place in the atlas. uvMin is the texture coordinate of the glyph's bottom-left
// corner, uvMax of its top-right one; pages are stored top row first (v = 0 is the first row),
// so uvMin.y > uvMax.y. A glyph with nothing to draw (a space) has width or height 0.
struct AtlasGlyph {
  int page = 0;
  Vec2 uvMin{0.0f}, uvMax{0.0f};
  int left = 0;    // from the pen position to the bitmap's left edge, in pixels
  int top = 0;     // from the baseline up to the bitmap's top edge, in pixels
  int width = 0;
  int height = 0;
};

// A rectangle of page pixels, x right and y down from the page's first row.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
};

class GlyphAtlas {
 public:
  // Pages are pageSize squared bytes, made only when the previous one is full, at most maxPages.
  explicit GlyphAtlas(FontLibrary& fonts, int pageSize = 1024, int maxPages = 4);
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  // The glyph of a face at a pixel size: found, or rasterised and packed now. With `outline`
  // (1/64 pixels, below 1024 px) it is the glyph grown by a round stroke of that radius, the
  // shape an outline is drawn with. A glyph that cannot be rasterised or placed (every page full)
  // comes back empty and is logged once.
  const AtlasGlyph& Glyph(int face, std::uint32_t glyph, int pixelSize, int outline = 0);

  int PageSize() const { return pageSize_; }
  int PageCount() const { return static_cast<int>(pages_.size()); }
  // A page's pixels, row-major, top row first, one coverage byte (0..255) each.
  std::span<const std::uint8_t> PagePixels(int page) const { return pages_[static_cast<std::size_t>(page)].pixels; }
  // The part of a page written since the last ClearDirty (empty when nothing changed).
  PixelRect DirtyRect(int page) const { return pages_[static_cast<std::size_t>(page)].dirty; }
  void ClearDirty(int page) { pages_[static_cast<std::size_t>(page)].dirty = {}; }

  std::size_t GlyphCount() const { return glyphs_.size(); }

 private:
  struct Shelf {
    int y = 0, height = 0, x = 0;
  };
  struct Page {
    std::vector<std::uint8_t> pixels;
    std::vector<Shelf> shelves;
    int nextY = 0;  // top of the unused space below the shelves
    PixelRect dirty;
  };

  bool Place(int width, int height, int& page, int& x, int& y);
  void Pack(AtlasGlyph& entry, const std::uint8_t* rows, int pitch, int width, int height);
  bool PlaceOnPage(Page& target, int width, int height, int& x, int& y);

  FontLibrary& fonts_;
  int pageSize_;
  int maxPages_;
  std::vector<Page> pages_;
  std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
  bool warnedFull_ = false;
  FT_StrokerRec_* stroker_ = nullptr;  // made on the first outline
};

}  // namespace platform
