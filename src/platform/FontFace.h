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
// of that file. Faces of a collection that draw their glyphs from the same outlines share one
// FreeType face as well (reference-counted; see FontLibrary::OpenFace). A face closed while
// unused keeps its file and opens again on its next use.
struct FontFace {
  FontFile file;
  hb_blob_t* data = nullptr;
  FT_Face freetype = nullptr;
  hb_font_t* harfbuzz = nullptr;
  std::uint64_t lastUse = 0;  // the library's frame count when a layout or glyph last asked for it

  FontFace() = default;
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;
  ~FontFace() { Close(); }

  bool open() const { return freetype != nullptr; }
  void Close() {
    if (harfbuzz != nullptr) hb_font_destroy(harfbuzz);
    if (freetype != nullptr) FT_Done_Face(freetype);  // before the mapping it reads (or one reference)
    if (data != nullptr) hb_blob_destroy(data);
    harfbuzz = nullptr;
    freetype = nullptr;
    data = nullptr;
  }

  // Sets the FreeType face's pixel size unless it has it already (a shared face may have been
  // set to another size by a sibling). False when FreeType refuses the size.
  bool SetPixelSize(int pixelSize) const {
    const FT_Size_Metrics& metrics = freetype->size->metrics;
    if (metrics.x_ppem == pixelSize && metrics.y_ppem == pixelSize) return true;
    return FT_Set_Pixel_Sizes(freetype, 0, static_cast<FT_UInt>(pixelSize)) == 0;
  }

  // HarfBuzz positions in 26.6 pixels at this size.
  void ScaleShaping(int pixelSize) const { hb_font_set_scale(harfbuzz, pixelSize * 64, pixelSize * 64); }
};

}  // namespace platform
