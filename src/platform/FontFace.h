// An open font face as the text module's sources see it: FreeType for rasterising, HarfBuzz for
// shaping. Only src/platform/*.cpp include this (it pulls in the libraries' headers).
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include "platform/FontLibrary.h"

namespace platform {

struct FontFace {
  FontFile file;
  FT_Face freetype = nullptr;
  hb_font_t* harfbuzz = nullptr;
  int sizeSet = 0;  // the pixel size last set on the FreeType face

  FontFace() = default;
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;
  ~FontFace() {
    if (harfbuzz != nullptr) hb_font_destroy(harfbuzz);
    if (freetype != nullptr) FT_Done_Face(freetype);
  }

  // HarfBuzz positions in 26.6 pixels at this size.
  void ScaleShaping(int pixelSize) const { hb_font_set_scale(harfbuzz, pixelSize * 64, pixelSize * 64); }
};

}  // namespace platform
