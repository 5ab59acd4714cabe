// The game's title, "TRUNDELO", in chunky rounded letters built from thick strokes: a white face,
// a dark outline and a gold extruded shade below.
#include <vector>

#include "sprites/SpriteDrawings.h"

namespace sprites {
namespace {

// Builds the title from one shape per letter and paints those shapes in layers. Letters lays the
// word out centred on a 512-pixel canvas, asks Letter for the strokes and tilts the results;
// DrawLogo then makes several passes over that list, from shadow to highlight. The constants are
// shared by layout and painting, so changing a size also moves the gradients and the highlight.
constexpr float kStroke = 20.0f;
constexpr float kHeight = 88.0f;  // of the letters' centre lines
constexpr float kTop = 24.0f;
constexpr float kDepth = 11.0f;  // of the gold shade below the face

Shape Letter(char letter, float x, float w) {
  const float y = kTop;
  const float h = kHeight;
  const float s = kStroke;
  switch (letter) {
    case 'T':
      return Union(Segment({x, y}, {x + w, y}, s), Segment({x + w / 2, y}, {x + w / 2, y + h}, s));
    case 'R': {
      // The bowl's centre line bulges out to x + w: with w = 36, r is 23.76 and bx is x + 12.24.
      const float r = h * 0.27f;
      const float bx = x + w - r;
      return Union({Polyline({{x, y + h}, {x, y}, {bx, y}}, s), Arc({bx, y + r}, r, s, -90.0f, 90.0f),
                    Segment({bx, y + 2 * r}, {x, y + 2 * r}, s), Segment({x + w * 0.42f, y + 2 * r}, {x + w, y + h}, s)});
    }
    case 'U':
      return Union({Segment({x, y}, {x, y + h - w / 2}, s), Segment({x + w, y}, {x + w, y + h - w / 2}, s),
                    Arc({x + w / 2, y + h - w / 2}, w / 2, s, 0.0f, 180.0f)});
    case 'N':
      return Polyline({{x, y + h}, {x, y}, {x + w, y + h}, {x + w, y}}, s);
    case 'D': {
      // The box reaches w to the left of the stem, so its right half forms the bowl. The clip then
      // cuts at the stem and leaves a margin of s on the other sides, more than the stroke's s /
      // 2.
      const Shape bowl = Stroke(RoundRect({x - w, y}, {x + w, y + h}, w), s);
      return Union(Intersect(bowl, Rect({x, y - s}, {x + w + s, y + h + s})), Segment({x, y}, {x, y + h}, s));
    }
    case 'E':
      return Union({Segment({x, y}, {x, y + h}, s), Segment({x, y}, {x + w, y}, s), Segment({x, y + h / 2}, {x + w * 0.8f, y + h / 2}, s),
                    Segment({x, y + h}, {x + w, y + h}, s)});
    case 'L':
      return Polyline({{x, y}, {x, y + h}, {x + w, y + h}}, s);
    default:  // 'O'
      return Stroke(RoundRect({x, y}, {x + w, y + h}, w / 2), s);
  }
}

// The shape swept straight down by `depth` pixels (its union with copies moved 1 px at a time).
Shape Extrude(const Shape& shape, float depth) {
  std::vector<Shape> copies;
  for (float t = 0.0f; t <= depth; t += 1.0f) copies.push_back(Translate(shape, {0.0f, t}));
  return Union(copies);
}

std::vector<Shape> Letters() {
  const struct {
    char letter;
    float width;
  } word[] = {{'T', 44}, {'R', 36}, {'U', 38}, {'N', 38}, {'D', 38}, {'E', 32}, {'L', 30}, {'O', 40}};
  const float gap = 4.0f;
  // Starts at -gap because the loop adds one gap too many. Widths 296, strokes 160 and seven gaps
  // 28 make 484, so the first centre line is at 14 + 10 = 24.
  float total = -gap;
  for (const auto& l : word) total += l.width + kStroke + gap;
  float x = (512.0f - total) / 2.0f + kStroke / 2.0f;
  std::vector<Shape> letters;
  int i = 0;
  for (const auto& l : word) {
    const Vec2 centre(x + l.width / 2, kTop + kHeight / 2);
    // Even positions tilt anticlockwise and odd ones clockwise, about the middle of the letter.
    letters.push_back(Rotate(Letter(l.letter, x, l.width), centre, i++ % 2 == 0 ? -2.5f : 2.5f));
    x += l.width + kStroke + gap;
  }
  return letters;
}

void DrawLogo(Canvas& c) {
  const std::vector<Shape> letters = Letters();
  const Paint gold = Linear({0.0f, kTop}, Rgb(0xffe066), {0.0f, kTop + kHeight + 20.0f}, Rgb(0xf08a00));
  const Paint face = Linear({0.0f, kTop - 10.0f}, White(), {0.0f, kTop + kHeight + 10.0f}, Rgb(0xdbe2ff));
  // Separate loops keep the layers apart: outlines grow 7 pixels across gaps of 4, so drawing
  // letter by letter would put one outline over the previous face.
  for (const Shape& l : letters) c.Shadow(Extrude(Grow(l, 7.0f), kDepth), {0.0f, 5.0f}, 10.0f, Rgb(0x07081a, 0.35f));
  for (const Shape& l : letters) c.Fill(Extrude(Grow(l, 7.0f), kDepth), kOutline);
  // Smaller than the outline below it, so a dark rim stays visible around the gold.
  for (const Shape& l : letters) c.Fill(Extrude(Grow(l, 2.0f), kDepth - 1.0f), gold);
  for (const Shape& l : letters) c.Fill(Grow(l, 3.5f), kOutline);
  for (const Shape& l : letters) c.Fill(l, face);
  // A soft bevel: the lower rim of each letter's face a little darker.
  for (const Shape& l : letters) c.Fill(Subtract(l, Translate(l, {0.0f, -5.0f})), Rgb(0xb9c4f2, 0.75f), 1.5f);
  for (const Shape& l : letters) c.Fill(Intersect(Grow(l, -4.0f), Rect({0.0f, 0.0f}, {512.0f, kTop + 6.0f})), White(0.9f), 2.0f);
}

}  // namespace

// The 512 here must match the width used for centring in Letters.
void AddLogo(std::vector<SpriteDef>& out) { out.push_back({"Logo", SpriteKind::whole, 512, 160, {}, DrawLogo}); }

}  // namespace sprites
