// The application icon, designed on a 256-unit square and drawn at the asked size by scaling the
// shapes and paints, never the pixels.
#include "sprites/AppIcon.h"

#include "sprites/Canvas.h"
#include "sprites/SpriteDrawings.h"

namespace sprites {
namespace {

constexpr float kDesign = 256.0f;
const Vec2 kHorizon(128.0f, 118.0f);  // where the lanes meet

// Design units to pixels: shapes scaled about the origin, paints read back in design units.
struct ToPixels {
  float scale;
  Shape operator()(const Shape& shape) const { return Scale(shape, Vec2(0.0f), scale); }
  Paint operator()(const Paint& paint) const {
    return [scale = scale, paint](Vec2 p, float d) { return paint(p / scale, d / scale); };
  }
};

Paint Vertical(float top, Color a, float bottom, Color b) { return Linear({0.0f, top}, a, {0.0f, bottom}, b); }

void DrawTile(Canvas& c, const ToPixels& px, const Shape& tile) {
  c.Fill(px(tile), px(Vertical(12.0f, Rgb(0x3a4fd0), 200.0f, Rgb(0x161b4e))));
  c.Fill(px(Intersect(tile, Circle(kHorizon, 70.0f))), px(Radial(kHorizon, 70.0f, Rgb(0xff9f5a, 0.55f), Rgb(0xff9f5a, 0.0f))));
}

// The track: a ground wedge from the horizon to the tile's bottom, with the rails of three lanes.
void DrawTrack(Canvas& c, const ToPixels& px, const Shape& tile) {
  const Shape ground = Intersect(tile, Polygon({{kHorizon.x - 6.0f, kHorizon.y}, {kHorizon.x + 6.0f, kHorizon.y},
                                                {262.0f, 250.0f}, {-6.0f, 250.0f}}));
  c.Fill(px(ground), px(Vertical(kHorizon.y, Rgb(0x3b3452), 250.0f, Rgb(0x6b5a7e))));
  for (float x : {-6.0f, 84.0f, 172.0f, 262.0f}) {
    const Shape rail = Intersect(tile, Segment(kHorizon, {x, 250.0f}, 7.0f));
    c.Fill(px(rail), px(Vertical(kHorizon.y, Rgb(0xb8c2ff, 0.3f), 250.0f, Rgb(0xe6eaff))));
  }
}

void DrawCoin(Canvas& c, const ToPixels& px) {
  const Vec2 mid(128.0f, 150.0f);
  const Shape coin = Circle(mid, 64.0f);
  c.Shadow(px(coin), Vec2(0.0f, 6.0f * px.scale), 10.0f * px.scale, Rgb(0x07081a, 0.5f));
  c.Fill(px(Grow(coin, 7.0f)), kOutline);
  c.Fill(px(coin), px(Vertical(mid.y - 64.0f, Rgb(0xffe36b), mid.y + 64.0f, Rgb(0xf39c0b))));
  c.Fill(px(Ring(mid, 53.0f, 7.0f)), Rgb(0xc97408));
  c.Fill(px(Circle(mid, 46.0f)), px(Vertical(mid.y - 46.0f, Rgb(0xf7a814), mid.y + 46.0f, Rgb(0xffd94f))));
  const Shape mark = Union(Segment({mid.x - 24.0f, mid.y - 22.0f}, {mid.x + 24.0f, mid.y - 22.0f}, 15.0f),
                           Segment({mid.x, mid.y - 22.0f}, {mid.x, mid.y + 26.0f}, 15.0f));
  c.Fill(px(Translate(mark, {2.5f, 4.0f})), Rgb(0xc97408));
  c.Fill(px(mark), px(Vertical(mid.y - 30.0f, Rgb(0xfff3b0), mid.y + 34.0f, Rgb(0xffc21f))));
  const Shape gleam = Intersect(Circle(mid, 58.0f), Subtract(Rect({0.0f, 0.0f}, {256.0f, mid.y - 14.0f}),
                                                             Circle({mid.x + 10.0f, mid.y + 14.0f}, 62.0f)));
  c.Fill(px(gleam), White(0.45f));
}

}  // namespace

std::vector<std::uint8_t> DrawAppIcon(int size) {
  Canvas canvas(size, size);
  const ToPixels px{static_cast<float>(size) / kDesign};
  const Shape tile = RoundRect({8.0f, 8.0f}, {248.0f, 248.0f}, 52.0f);
  DrawTile(canvas, px, tile);
  DrawTrack(canvas, px, tile);
  DrawCoin(canvas, px);
  canvas.Fill(px(Stroke(tile, 5.0f)), kOutline);
  return canvas.ToRgba8();
}

}  // namespace sprites
