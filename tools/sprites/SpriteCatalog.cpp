// The catalogue of UI sprites, gathered from the families' drawing code.
#include "sprites/SpriteCatalog.h"

#include "sprites/SpriteDrawings.h"

namespace sprites {

// The shadow goes down first so the solid rim covers all but its soft edge. Both fill the whole
// grown silhouette, so call this before drawing the parts on top.
void DrawOutline(Canvas& canvas, const Shape& silhouette, float width) {
  canvas.Shadow(Grow(silhouette, width), {0.0f, 2.5f}, 4.0f, Rgb(0x0a0b1c, 0.35f));
  canvas.Fill(Grow(silhouette, width), kOutline);
}

void DrawHighlight(Canvas& canvas, const Shape& part, const Shape& band, float opacity, float inset) {
  canvas.Fill(Intersect(Grow(part, -inset), band), White(opacity), 1.5f);
}

const std::vector<SpriteDef>& SpriteCatalog() {
  // Built on the first call and shared afterwards. The order of the Add calls is the order of the
  // sprites in the atlas and manifest.
  static const std::vector<SpriteDef> catalog = [] {
    std::vector<SpriteDef> all;
    AddIcons(all);
    AddGlyphs(all);
    AddFlags(all);
    AddUiShapes(all);
    AddLogo(all);
    return all;
  }();
  return catalog;
}

}  // namespace sprites
