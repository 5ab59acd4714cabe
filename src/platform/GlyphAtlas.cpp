// Lazy glyph rasterising with FreeType into shelf-packed coverage pages.
#include "platform/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

#include "platform/FontFace.h"
#include "platform/Log.h"

#include FT_GLYPH_H
#include FT_STROKER_H

namespace platform {

namespace {

// Turns a face, glyph index and pixel size into a place on a coverage page, rasterising with
// FreeType at the first request and answering from a map afterwards. Glyph looks up the key,
// renders, asks Place for room, copies the pixels and grows the page's dirty rectangle. Place
// tries the pages in order and adds one when none has room, while PlaceOnPage fills horizontal
// shelves from left to right. Space is not given back, so a glyph keeps its position.
constexpr int kPadding = 1;  // empty pixels around each glyph so that filtering never bleeds

// Face, size, outline and glyph in 16 bits each (OpenType glyph ids are 16-bit).
std::uint64_t GlyphKey(int face, std::uint32_t glyph, int pixelSize, int outline) {
  return (static_cast<std::uint64_t>(static_cast<std::uint16_t>(face)) << 48) |
         (static_cast<std::uint64_t>(static_cast<std::uint16_t>(pixelSize)) << 32) |
         (static_cast<std::uint64_t>(static_cast<std::uint16_t>(outline)) << 16) | (glyph & 0xFFFFu);
}

// The loaded glyph's outline grown by a round stroke, as a bitmap glyph (nullptr on failure).
FT_BitmapGlyph StrokedBitmap(FT_GlyphSlot slot, FT_Stroker stroker) {
  FT_Glyph glyph = nullptr;
  if (FT_Get_Glyph(slot, &glyph) != 0) return nullptr;
  // The outside border of the stroke, filled, is the glyph with the band around it.
  if (FT_Glyph_StrokeBorder(&glyph, stroker, 0, 1) != 0 ||
      FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0) {
    FT_Done_Glyph(glyph);
    return nullptr;
  }
  return reinterpret_cast<FT_BitmapGlyph>(glyph);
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

GlyphAtlas::~GlyphAtlas() {
  if (stroker_ != nullptr) FT_Stroker_Done(stroker_);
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

const AtlasGlyph& GlyphAtlas::Glyph(int face, std::uint32_t glyph, int pixelSize, int outline) {
  outline = std::clamp(outline, 0, 0xFFFF);
  const std::uint64_t key = GlyphKey(face, glyph, pixelSize, outline);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  AtlasGlyph& entry = glyphs_[key];
  if (face < 0 || face >= fonts_.FaceCount() || pixelSize <= 0 || glyph > 0xFFFFu) return entry;

  FontFace& font = fonts_.FaceAt(face);
  if (!font.open()) return entry;  // its file can no longer be read
  if (!font.SetPixelSize(pixelSize)) return entry;
  // Light hinting keeps the advances HarfBuzz computed; it only snaps vertically.
  if (FT_Load_Glyph(font.freetype, glyph, FT_LOAD_TARGET_LIGHT | (outline > 0 ? FT_LOAD_NO_BITMAP : 0)) != 0)
    return entry;
  const FT_GlyphSlot slot = font.freetype->glyph;
  if (outline > 0) {
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return entry;
    if (stroker_ == nullptr && FT_Stroker_New(slot->library, &stroker_) != 0) return entry;
    FT_Stroker_Set(stroker_, outline, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_BitmapGlyph stroked = StrokedBitmap(slot, stroker_);
    if (stroked == nullptr) return entry;
    const FT_Bitmap& bitmap = stroked->bitmap;
    if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
      entry.left = stroked->left;
      entry.top = stroked->top;
      Pack(entry, bitmap.buffer, bitmap.pitch, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
    }
    FT_Done_Glyph(reinterpret_cast<FT_Glyph>(stroked));
    return entry;
  }
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return entry;
  const FT_Bitmap& bitmap = slot->bitmap;
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return entry;  // colour bitmap fonts are not drawn
  entry.left = slot->bitmap_left;
  entry.top = slot->bitmap_top;
  Pack(entry, bitmap.buffer, bitmap.pitch, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
  return entry;
}

// Copies a coverage bitmap onto a page and fills in the entry's place; nothing for an empty one.
void GlyphAtlas::Pack(AtlasGlyph& entry, const std::uint8_t* rows, int pitch, int width, int height) {
  if (width == 0 || height == 0) return;
  int page = 0, x = 0, y = 0;
  if (!Place(width + 2 * kPadding, height + 2 * kPadding, page, x, y)) {
    if (!warnedFull_) Log().warn("glyph atlas: all {} pages are full; further glyphs are not drawn", maxPages_);
    warnedFull_ = true;
    return;
  }
  x += kPadding;
  y += kPadding;
  Page& target = pages_[static_cast<std::size_t>(page)];
  for (int row = 0; row < height; ++row) {
    const std::uint8_t* source = rows + static_cast<std::ptrdiff_t>(row) * pitch;
    std::memcpy(&target.pixels[static_cast<std::size_t>(y + row) * static_cast<std::size_t>(pageSize_) +
                               static_cast<std::size_t>(x)],
                source, static_cast<std::size_t>(width));
  }
  target.dirty = Union(target.dirty, {x, y, width, height});

  const float scale = 1.0f / static_cast<float>(pageSize_);
  entry.page = page;
  entry.width = width;
  entry.height = height;
  entry.uvMin = Vec2(static_cast<float>(x), static_cast<float>(y + height)) * scale;
  entry.uvMax = Vec2(static_cast<float>(x + width), static_cast<float>(y)) * scale;
}

}  // namespace platform
