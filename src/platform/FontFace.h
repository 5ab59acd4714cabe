// An open font face as the text module's sources see it: FreeType for rasterising, HarfBuzz for
// shaping. Only src/platform/*.cpp include this (it pulls in the libraries' headers).
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <cstdint>

#include "platform/FontLibrary.h"

namespace platform {

// Both libraries read the face from one mapping of its file (`data`), shared by every open face
// of that file. A face closed while unused keeps its file and opens again on its next use.
struct FontFace {
  FontFile file;
  hb_blob_t* data = nullptr;
  FT_Face freetype = nullptr;
  hb_font_t* harfbuzz = nullptr;
  int sizeSet = 0;  // the pixel size last set on the FreeType face
  std::uint64_t lastUse = 0;  // the library's frame count when a layout or glyph last asked for it

  FontFace() = default;
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;
  ~FontFace() { Close(); }

  bool open() const { return freetype != nullptr; }
  void Close() {
    if (harfbuzz != nullptr) hb_font_destroy(harfbuzz);
    if (freetype != nullptr) FT_Done_Face(freetype);  // before the mapping it reads
    if (data != nullptr) hb_blob_destroy(data);
    harfbuzz = nullptr;
    freetype = nullptr;
    data = nullptr;
    sizeSet = 0;
  }

  // HarfBuzz positions in 26.6 pixels at this size.
  void ScaleShaping(int pixelSize) const { hb_font_set_scale(harfbuzz, pixelSize * 64, pixelSize * 64); }
};

}  // namespace platform
