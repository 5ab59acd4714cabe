// White glyphs (pure white and alpha, no outline) the game tints: media controls, arrows for the
// tutorial swipes, the pointing hand, a padlock.
#include "sprites/SpriteDrawings.h"

namespace sprites {
namespace {

constexpr float kStroke = 9.0f;
const Vec2 kCentre(32.0f);

// An arrow pointing up, turned by `degrees` (clockwise).
Shape Arrow(float degrees) {
  const Shape shaft = Segment({32.0f, 54.0f}, {32.0f, 24.0f}, kStroke);
  const Shape head = Grow(Polygon({{32.0f, 10.0f}, {50.0f, 30.0f}, {14.0f, 30.0f}}), 2.5f);
  return Rotate(Union(shaft, head), kCentre, degrees);
}

Shape Lock() {
  const Shape body = RoundRect({13.0f, 27.0f}, {51.0f, 57.0f}, 6.0f);
  const Shape shackle = Union({Arc({32.0f, 22.0f}, 12.0f, 6.5f, 180.0f, 360.0f), Segment({20.0f, 22.0f}, {20.0f, 30.0f}, 6.5f),
                               Segment({44.0f, 22.0f}, {44.0f, 30.0f}, 6.5f)});
  const Shape keyhole = Union(Circle({32.0f, 39.0f}, 4.5f), Segment({32.0f, 40.0f}, {32.0f, 48.0f}, 4.0f));
  return Union(Subtract(body, keyhole), shackle);
}

// A hand pointing up with the index finger, the back of the hand towards the viewer.
void DrawHand(Canvas& c) {
  const Shape index = Segment({29.0f, 9.0f}, {29.0f, 36.0f}, 11.0f);
  const Shape fist = RoundRect({22.0f, 28.0f}, {50.0f, 54.0f}, 8.0f);
  const Shape knuckles = Union({Segment({36.0f, 32.5f}, {46.0f, 32.5f}, 9.0f), Segment({36.0f, 40.5f}, {47.0f, 40.5f}, 9.0f),
                                Segment({36.0f, 48.5f}, {46.0f, 48.5f}, 9.0f)});
  const Shape thumb = Segment({20.0f, 50.0f}, {15.0f, 38.0f}, 9.0f);
  const Shape cuff = RoundRect({25.0f, 55.0f}, {49.0f, 62.0f}, 2.5f);
  c.Fill(Union({index, fist, knuckles, thumb, cuff}), White());
  // Thin gaps between the fingers show the hand when it is tinted flat.
  c.Erase(Segment({35.0f, 28.0f}, {35.0f, 53.0f}, 1.6f));
  for (float y : {36.5f, 44.5f}) c.Erase(Segment({36.0f, y}, {52.0f, y}, 1.6f));
  c.Erase(Segment({24.5f, 52.0f}, {20.5f, 41.0f}, 1.6f));
  c.Erase(Segment({22.0f, 54.5f}, {52.0f, 54.5f}, 1.6f));
}

Shape Refresh() {
  const float from = -30.0f;
  const float to = 250.0f;
  const float radius = 17.0f;
  const Shape arc = Arc(kCentre, radius, 7.5f, from, to);
  // An arrowhead at the end of the arc, pointing on clockwise along it.
  const Vec2 end = AtAngle(kCentre, radius, to);
  const Vec2 along = AtAngle(Vec2(0.0f), 1.0f, to + 90.0f);
  const Vec2 out = AtAngle(Vec2(0.0f), 1.0f, to);
  const Shape head = Grow(Polygon({end + along * 10.0f, end + out * 9.5f - along * 2.0f, end - out * 9.5f - along * 2.0f}), 1.5f);
  return Union(arc, head);
}

SpriteDef Glyph(const char* name, Shape shape) {
  return {name, SpriteKind::glyph, 64, 64, {}, [shape = std::move(shape)](Canvas& c) { c.Fill(shape, White()); }};
}

}  // namespace

void AddGlyphs(std::vector<SpriteDef>& out) {
  out.push_back(Glyph("GlyphPause", Union(RoundRect({16.0f, 12.0f}, {27.0f, 52.0f}, 3.5f), RoundRect({37.0f, 12.0f}, {48.0f, 52.0f}, 3.5f))));
  out.push_back(Glyph("GlyphPlay", Grow(Polygon({{22.0f, 15.0f}, {50.0f, 32.0f}, {22.0f, 49.0f}}), 4.0f)));
  out.push_back(Glyph("GlyphClose", Union(Segment({17.0f, 17.0f}, {47.0f, 47.0f}, kStroke), Segment({47.0f, 17.0f}, {17.0f, 47.0f}, kStroke))));
  out.push_back(Glyph("GlyphBack", Polyline({{39.0f, 13.0f}, {21.0f, 32.0f}, {39.0f, 51.0f}}, kStroke + 1.0f)));
  out.push_back(Glyph("GlyphPlus", Union(Segment({32.0f, 13.0f}, {32.0f, 51.0f}, kStroke), Segment({13.0f, 32.0f}, {51.0f, 32.0f}, kStroke))));
  out.push_back(Glyph("GlyphCheck", Polyline({{13.0f, 33.0f}, {26.0f, 46.0f}, {51.0f, 19.0f}}, kStroke + 1.0f)));
  out.push_back(Glyph("GlyphLock", Lock()));
  out.push_back(Glyph("GlyphArrowUp", Arrow(0.0f)));
  out.push_back(Glyph("GlyphArrowDown", Arrow(180.0f)));
  out.push_back(Glyph("GlyphArrowLeft", Arrow(-90.0f)));
  out.push_back(Glyph("GlyphArrowRight", Arrow(90.0f)));
  out.push_back({"GlyphHand", SpriteKind::glyph, 64, 64, {}, DrawHand});
  out.push_back(Glyph("GlyphRefresh", Refresh()));
}

}  // namespace sprites
