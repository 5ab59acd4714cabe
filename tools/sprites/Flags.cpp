// Stylised language flags, 96 x 64 with rounded corners and a thin dark rim.
#include <functional>

#include "sprites/SpriteDrawings.h"

namespace sprites {
namespace {

// Builds the flag entries of the sprite table, each holding a closure that draws nothing until it
// is called with a canvas. Flag wraps a design between a shared start (shadow, then rim) and a
// shared finish (inner edge, then gloss). The design paints in between through FlagPainter, which
// cuts its shapes to the rounded field. Fills are composited in call order, so every design lays
// its background first and its emblems after it.
constexpr float kW = 96.0f;
constexpr float kH = 64.0f;
// Spans 2..94 by 2..62. The 2 px margin leaves room for the rim, which grows the field by 1.5 px
// and so ends 0.5 px inside the canvas.
const Shape kField = RoundRect({2.0f, 2.0f}, {kW - 2.0f, kH - 2.0f}, 9.0f);

// Everything a flag draws is clipped to its rounded field.
struct FlagPainter {
  Canvas& c;
  // Because of this cut, designs can run bands and diagonals right to the canvas corners without
  // squaring off the rounded ones.
  void Fill(const Shape& s, Color color) const { c.Fill(Intersect(s, kField), color); }
  void Band(float x0, float y0, float x1, float y1, Color color) const { Fill(Rect({x0, y0}, {x1, y1}), color); }
};

// The design is moved into the closure, so it lives as long as the sprite entry does.
SpriteDef Flag(const char* name, std::function<void(const FlagPainter&)> paint) {
  return {name, SpriteKind::flag, 96, 64, {}, [paint = std::move(paint)](Canvas& c) {
            c.Shadow(kField, {0.0f, 1.0f}, 3.0f, Rgb(0x0a0b1c, 0.3f));
            // The whole grown field is filled, not just a ring. The design then has to cover the
            // field completely, or this dark colour shows through.
            c.Fill(Grow(kField, 1.5f), kOutline);
            const FlagPainter p{c};
            paint(p);
            // This and the gloss go straight to the canvas after the design, so they tint its
            // colours. The intersection drops the part of the stroke that falls outside the field.
            c.Fill(Intersect(kField, Stroke(kField, 5.0f)), Rgb(0x000000, 0.12f));      // a soft inner edge
            c.Fill(Intersect(kField, Rect({0.0f, 0.0f}, {kW, 24.0f})), White(0.12f), 1.5f);  // a gloss on top
          }};
}

// Rows are thirds of the canvas, not of the field. Each is 21.3 px high, but the outer two lose 2
// px to the margin and show about 19.3.
void ThreeRows(const FlagPainter& p, Color top, Color middle, Color bottom) {
  p.Band(0, 0, kW, kH / 3.0f, top);
  p.Band(0, kH / 3.0f, kW, kH * 2.0f / 3.0f, middle);
  p.Band(0, kH * 2.0f / 3.0f, kW, kH, bottom);
}

void Uk(const FlagPainter& p) {
  p.Band(0, 0, kW, kH, Rgb(0x1d3a8f));
  for (const auto& [a, b] : {std::pair{Vec2(0, 0), Vec2(kW, kH)}, std::pair{Vec2(kW, 0), Vec2(0, kH)}}) {
    p.Fill(Segment(a, b, 13.0f), White());
    p.Fill(Segment(a, b, 4.5f), Rgb(0xd6263b));
  }
  // Both white arms go down before both red ones. Finishing one arm at a time would let the second
  // white arm cut through the first red one.
  p.Band(kW / 2 - 10, 0, kW / 2 + 10, kH, White());
  p.Band(0, kH / 2 - 10, kW, kH / 2 + 10, White());
  p.Band(kW / 2 - 6, 0, kW / 2 + 6, kH, Rgb(0xd6263b));
  p.Band(0, kH / 2 - 6, kW, kH / 2 + 6, Rgb(0xd6263b));
}

void Portugal(const FlagPainter& p) {
  p.Band(0, 0, 38, kH, Rgb(0x0a7a3a));
  p.Band(38, 0, kW, kH, Rgb(0xe0202f));
  const Vec2 centre(38.0f, 32.0f);
  p.Fill(Ring(centre, 15.0f, 4.0f), Rgb(0xffd21f));
  p.Fill(RoundRect(centre - Vec2(7.0f, 8.0f), centre + Vec2(7.0f, 9.0f), 5.0f), White());
  p.Fill(RoundRect(centre - Vec2(4.5f, 5.5f), centre + Vec2(4.5f, 6.5f), 3.5f), Rgb(0xe0202f));
}

void Korea(const FlagPainter& p) {
  p.Band(0, 0, kW, kH, White());
  const Vec2 centre(48.0f, 32.0f);
  const float r = 15.0f;
  // The slope of the canvas diagonal: atan(64 / 96) is about 33.7 degrees. The trigram angles
  // below are the same value mirrored into the four corners.
  const float tilt = 33.7f;
  const Shape disc = Circle(centre, r);
  // Takes the upper half of the disc, adds a half-size circle on the left that bulges below the
  // middle, then bites one out on the right. The subtraction has to come last. The extra 1 px on
  // the rectangle keeps its sides off the disc's edge.
  const Shape red = Subtract(Union(Intersect(disc, Rect(centre - Vec2(r + 1, r + 1), centre + Vec2(r + 1, 0))), Circle(centre - Vec2(r / 2, 0), r / 2)),
                             Circle(centre + Vec2(r / 2, 0), r / 2));
  p.Fill(Rotate(disc, centre, tilt), Rgb(0x1f4aa8));
  p.Fill(Rotate(red, centre, tilt), Rgb(0xd62839));
  // The four trigrams: bars of three, whole or broken, on the diagonals.
  const Color black = Rgb(0x1b1b1b);
  const struct {
    float angle;
    bool broken[3];
  } trigrams[] = {{-146.3f, {false, false, false}}, {-33.7f, {true, false, true}}, {146.3f, {false, true, false}}, {33.7f, {true, true, true}}};
  for (const auto& t : trigrams) {
    const Vec2 at = AtAngle(centre, 29.0f, t.angle);
    for (int i = 0; i < 3; ++i) {
      // Gives -4, 0 and 4. After the turn this axis points away from the centre, so bar 0 is the
      // one nearest the disc.
      const float offset = (static_cast<float>(i) - 1.0f) * 4.0f;
      Shape bar = Rect(at + Vec2(offset - 1.3f, -7.5f), at + Vec2(offset + 1.3f, 7.5f));
      // The cutter is 20 px wide, enough to cross the bar at any of the three offsets. It is cut
      // before the rotation, so the gap turns with the bar.
      if (t.broken[i]) bar = Subtract(bar, Rect(at + Vec2(-10.0f, -1.2f), at + Vec2(10.0f, 1.2f)));
      p.Fill(Rotate(bar, at, t.angle), black);
    }
  }
}

void China(const FlagPainter& p) {
  p.Band(0, 0, kW, kH, Rgb(0xde2910));
  const Color gold = Rgb(0xffde00);
  p.Fill(Star({20.0f, 20.0f}, 5, 10.5f, 4.2f), gold);
  const Vec2 small[] = {{36.0f, 9.0f}, {42.0f, 16.0f}, {42.0f, 25.0f}, {36.0f, 32.0f}};
  for (const Vec2& s : small) p.Fill(Star(s, 5, 3.6f, 1.45f, -90.0f + 20.0f), gold);
}

}  // namespace

void AddFlags(std::vector<SpriteDef>& out) {
  out.push_back(Flag("FlagEN", Uk));
  out.push_back(Flag("FlagRU", [](const FlagPainter& p) { ThreeRows(p, White(), Rgb(0x1c4fb8), Rgb(0xd8262f)); }));
  out.push_back(Flag("FlagFR", [](const FlagPainter& p) {
    p.Band(0, 0, kW / 3, kH, Rgb(0x1d3f9a));
    p.Band(kW / 3, 0, kW * 2 / 3, kH, White());
    p.Band(kW * 2 / 3, 0, kW, kH, Rgb(0xe0303c));
  }));
  out.push_back(Flag("FlagDE", [](const FlagPainter& p) { ThreeRows(p, Rgb(0x1f1f1f), Rgb(0xdd1f26), Rgb(0xffcc00)); }));
  out.push_back(Flag("FlagES", [](const FlagPainter& p) {
    p.Band(0, 0, kW, kH, Rgb(0xc8102e));
    p.Band(0, kH / 4, kW, kH * 3 / 4, Rgb(0xffc400));
    // A small crowned shield where the arms are.
    const Shape shield = Union(Rect({22.0f, 26.0f}, {34.0f, 36.0f}), Intersect(Circle({28.0f, 35.0f}, 6.0f), Rect({20.0f, 35.0f}, {36.0f, 42.0f})));
    // The grown copy goes first, and the shield drawn over it leaves a 1.2 px border.
    p.Fill(Grow(shield, 1.2f), Rgb(0x9c0d24));
    p.Fill(shield, Rgb(0xd8213a));
    p.Fill(Intersect(shield, Rect({28.0f, 20.0f}, {36.0f, 44.0f})), Rgb(0xf0e6d0));
    p.Fill(RoundRect({22.5f, 21.5f}, {33.5f, 25.0f}, 1.0f), Rgb(0xc98a00));
  }));
  out.push_back(Flag("FlagPT", Portugal));
  out.push_back(Flag("FlagAR", [](const FlagPainter& p) {
    p.Band(0, 0, kW, kH, Rgb(0x138a4a));
    // The cutting circle is 2 px smaller and its centre lies about 7.8 px away, so the crescent is
    // about 9.8 px at its thickest and opens towards the star.
    p.Fill(Subtract(Circle({44.0f, 32.0f}, 17.0f), Circle({51.0f, 28.5f}, 15.0f)), White());
    p.Fill(Star({60.0f, 28.0f}, 5, 6.0f, 2.5f, -70.0f), White());
  }));
  out.push_back(Flag("FlagJA", [](const FlagPainter& p) {
    p.Band(0, 0, kW, kH, White());
    p.Fill(Circle({48.0f, 32.0f}, 17.0f), Rgb(0xd41c30));
  }));
  out.push_back(Flag("FlagKO", Korea));
  out.push_back(Flag("FlagZH", China));
  out.push_back(Flag("FlagVI", [](const FlagPainter& p) {
    p.Band(0, 0, kW, kH, Rgb(0xda251d));
    p.Fill(Star({48.0f, 33.0f}, 5, 20.0f, 8.0f), Rgb(0xffdd00));
  }));
}

}  // namespace sprites
