// Every UI sprite of the game: its name, size, nine-slice border and how it is drawn.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sprites/Canvas.h"

namespace sprites {

enum class SpriteKind {
  icon,    // full colour, dark outline
  glyph,   // pure white and alpha, tinted by the game
  flag,    // language flags
  sliced,  // white nine-slice shapes
  whole,   // white or soft shapes drawn whole (discs, rings, glows, the logo ...)
};

// Nine-slice border in pixels, in the order of the manifest.
struct Border {
  int left = 0;
  int bottom = 0;
  int right = 0;
  int top = 0;
};

struct SpriteDef {
  std::string name;
  SpriteKind kind = SpriteKind::icon;
  int width = 0;
  int height = 0;
  Border border;
  std::function<void(Canvas&)> draw;
};

// In a fixed order (the manifest lists them in it).
const std::vector<SpriteDef>& SpriteCatalog();

}  // namespace sprites
