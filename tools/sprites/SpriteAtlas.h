// The UI atlas: where each sprite of the catalogue goes, its pixels, and the JSON manifest the
// game loads with it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sprites/AtlasPacker.h"
#include "sprites/SpriteCatalog.h"

namespace sprites {

inline constexpr int kAtlasPadding = 2;  // transparent pixels kept around every sprite

struct AtlasEntry {
  std::string name;
  PixelRect rect;  // atlas pixels from the top-left, y down
  Border border;
};

struct AtlasLayout {
  int width = 0;
  int height = 0;
  std::vector<AtlasEntry> entries;  // in the order of the sprites given
};

// 1024 x 1024 when everything fits, else 2048 x 1024; nothing when even that is too small.
std::optional<AtlasLayout> PlanAtlas(const std::vector<SpriteDef>& sprites);
// The atlas pixels, rows top-down, straight 8-bit RGBA. Fully transparent pixels next to a sprite
// take its edge colour (alpha stays 0) so filtering does not darken the edges.
std::vector<std::uint8_t> DrawAtlas(const std::vector<SpriteDef>& sprites, const AtlasLayout& layout);
std::string ManifestJson(const AtlasLayout& layout, const std::string& texture);

}  // namespace sprites
