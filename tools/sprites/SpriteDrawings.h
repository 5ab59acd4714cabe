// The drawing code of the sprite families, and what the families share (palette, outlines).
#pragma once

#include <vector>

#include "sprites/SpriteCatalog.h"

namespace sprites {

inline constexpr Color kOutline = Rgb(0x1a1c38);

void AddIcons(std::vector<SpriteDef>& out);
void AddGlyphs(std::vector<SpriteDef>& out);
void AddFlags(std::vector<SpriteDef>& out);
void AddUiShapes(std::vector<SpriteDef>& out);
void AddLogo(std::vector<SpriteDef>& out);

// The dark rim of an icon (and a soft shadow under it): the silhouette grown by `width`.
void DrawOutline(Canvas& canvas, const Shape& silhouette, float width = 4.0f);
// A soft white gleam over the upper part of `part`: the part shrunk by `inset`, cut by `band`.
void DrawHighlight(Canvas& canvas, const Shape& part, const Shape& band, float opacity = 0.45f, float inset = 3.0f);

}  // namespace sprites
