// Lazy glyph rasterising with FreeType into shelf-packed coverage pages.
#include "platform/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

#include "platform/FontFace.h"
#include "platform/Log.h"

namespace platform {

namespace {

// Turns a face, glyph index and pixel size into a place on a coverage page, rasterising with
// FreeType at the first request and answering from a map afterwards. Glyph looks up the key,
// renders, asks Place for room, copies the pixels and grows the page's dirty rectangle. Place
// tries the pages in order and adds one when none has room, while PlaceOnPage fills horizontal
// shelves from left to right. Space is not given back, so a glyph keeps its position.
constexpr int kPadding = 1;  // empty pixels around each glyph so that filtering never bleeds

std::uint64_t GlyphKey(int face, std::uint32_t glyph, int pixelSize) {
  // Face in the top 16 bits, size in the next 16, glyph in the low 32: face 1, size 24, glyph 65
  // gives 0x0001001800000041. Narrowing to 16 bits first stops a negative int from spreading its
  // sign over the other fields.
  return (static_cast<std::uint64_t>(static_cast<std::uint16_t>(face)) << 48) |
         (static_cast<std::uint64_t>(static_cast<std::uint16_t>(pixelSize)) << 32) | glyph;
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
  // An empty rectangle sits at 0, 0 and would otherwise stretch the result to the page's corner.
  if (a.empty()) return b;
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

GlyphAtlas::GlyphAtlas(FontLibrary& fonts, int pageSize, int maxPages)
    : fonts_(fonts), pageSize_(std::max(pageSize, 16)), maxPages_(std::max(maxPages, 1)) {
  glyphs_.reserve(512);
}

bool GlyphAtlas::PlaceOnPage(Page& target, int width, int height, int& x, int& y) {
  // The lowest shelf that takes the glyph without wasting much of its height.
  Shelf* best = nullptr;
  for (Shelf& shelf : target.shelves) {
    // A height of 12 accepts shelves from 12 to 18 (12 + 4 + 2). A shelf's height is fixed by the
    // glyph that opened it.
    if (shelf.height < height || shelf.height > height + height / 3 + 2) continue;
    if (shelf.x + width > pageSize_) continue;
    if (best == nullptr || shelf.height < best->height) best = &shelf;
  }
  if (best == nullptr) {
    // Tested before anything changes, so a refusal leaves the page as it was.
    if (target.nextY + height > pageSize_ || width > pageSize_) return false;
    target.shelves.push_back({target.nextY, height, 0});
    target.nextY += height;
    best = &target.shelves.back();
  }
  x = best->x;
  y = best->y;
  best->x += width;
  return true;
}

bool GlyphAtlas::Place(int width, int height, int& page, int& x, int& y) {
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    if (PlaceOnPage(pages_[i], width, height, x, y)) {
      page = static_cast<int>(i);
      return true;
    }
  }
  if (static_cast<int>(pages_.size()) >= maxPages_) return false;
  Page& fresh = pages_.emplace_back();
  fresh.pixels.assign(static_cast<std::size_t>(pageSize_) * static_cast<std::size_t>(pageSize_), 0);
  fresh.shelves.reserve(64);
  page = static_cast<int>(pages_.size()) - 1;
  return PlaceOnPage(fresh, width, height, x, y);
}

const AtlasGlyph& GlyphAtlas::Glyph(int face, std::uint32_t glyph, int pixelSize) {
  const std::uint64_t key = GlyphKey(face, glyph, pixelSize);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  // The entry is stored before the glyph is rendered, so failures are remembered and not tried
  // again. The reference stays valid as the map grows, because unordered_map does not move its
  // elements.
  AtlasGlyph& entry = glyphs_[key];
  if (face < 0 || face >= fonts_.FaceCount() || pixelSize <= 0) return entry;

  FontFace& font = fonts_.FaceAt(face);
  // The size is state of the FreeType face, shared by its glyphs, and is set again only when it
  // differs.
  if (font.sizeSet != pixelSize) {
    if (FT_Set_Pixel_Sizes(font.freetype, 0, static_cast<FT_UInt>(pixelSize)) != 0) return entry;
    font.sizeSet = pixelSize;
  }
  // Light hinting keeps the advances HarfBuzz computed; it only snaps vertically.
  if (FT_Load_Glyph(font.freetype, glyph, FT_LOAD_TARGET_LIGHT) != 0 ||
      FT_Render_Glyph(font.freetype->glyph, FT_RENDER_MODE_NORMAL) != 0) {
    return entry;
  }
  // The slot belongs to the face and the next load overwrites it, so the bitmap must be copied out
  // before this call ends.
  const FT_GlyphSlot slot = font.freetype->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return entry;  // colour bitmap fonts are not drawn
  entry.left = slot->bitmap_left;
  entry.top = slot->bitmap_top;
  const int width = static_cast<int>(bitmap.width), height = static_cast<int>(bitmap.rows);
  if (width == 0 || height == 0) return entry;

  int page = 0, x = 0, y = 0;
  if (!Place(width + 2 * kPadding, height + 2 * kPadding, page, x, y)) {
    if (!warnedFull_) Log().warn("glyph atlas: all {} pages are full; further glyphs are not drawn", maxPages_);
    warnedFull_ = true;
    return entry;
  }
  x += kPadding;
  y += kPadding;
  Page& target = pages_[static_cast<std::size_t>(page)];
  for (int row = 0; row < height; ++row) {
    // Rows are stepped by pitch, since FreeType may pad them beyond the width.
    const std::uint8_t* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
    std::memcpy(&target.pixels[static_cast<std::size_t>(y + row) * static_cast<std::size_t>(pageSize_) +
                               static_cast<std::size_t>(x)],
                source, static_cast<std::size_t>(width));
  }
  target.dirty = Union(target.dirty, {x, y, width, height});

  const float scale = 1.0f / static_cast<float>(pageSize_);
  entry.page = page;
  entry.width = width;
  entry.height = height;
  // For a 10 x 12 glyph at 1, 1 on a 1024 page, uvMin is (1, 13) / 1024 and uvMax (11, 1) / 1024.
  entry.uvMin = Vec2(static_cast<float>(x), static_cast<float>(y + height)) * scale;
  entry.uvMax = Vec2(static_cast<float>(x + width), static_cast<float>(y)) * scale;
  return entry;
}

}  // namespace platform
