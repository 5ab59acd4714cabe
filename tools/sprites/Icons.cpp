// Full-colour icons, 96 x 96: a clear silhouette with a dark outline, a soft shadow under it and
// a small highlight on top, readable at 40 px on any background.
#include <cmath>
#include <numbers>
#include <tuple>

#include "sprites/SpriteDrawings.h"

namespace sprites {
namespace {

// Draws the full-colour icons and appends them to the sprite table, one drawing function per icon.
// Each function builds its shapes in 96 x 96 canvas coordinates, passes their union to
// DrawOutline, then fills the parts from back to front over it. The order of the fills decides
// what hides what, so moving one changes the picture. Parts that overlap inside the silhouette get
// a dark edge of their own just before their fill. Tilted icons are written upright and turned by
// a Frame, which maps shapes and gradients alike.
const Vec2 kMid(48.0f);

Paint Vertical(float top, Color a, float bottom, Color b) { return Linear({0.0f, top}, a, {0.0f, bottom}, b); }
// Stands in for a half-plane when masking. The other three sides lie 20 px outside the canvas, so
// for an untilted icon only the edge at y cuts anything.
Shape Above(float y) { return Rect({-20.0f, -20.0f}, {116.0f, y}); }
Shape Below(float y) { return Rect({-20.0f, y}, {116.0f, 116.0f}); }

// Parts drawn turned and scaled about a centre; paints turn with them.
struct Frame {
  Vec2 centre = kMid;
  float degrees = 0.0f;
  float scale = 1.0f;
  // Applied after the turn and the scale, so it is in plain canvas pixels whatever the other
  // fields hold.
  Vec2 shift{0.0f};  // moves the turned parts

  // Scale, then turn, then shift. The paint overload below undoes these steps in reverse, so the
  // two must be changed together.
  Shape operator()(const Shape& s) const { return Translate(Rotate(Scale(s, centre, scale), centre, degrees), shift); }
  Paint operator()(const Paint& paint) const {
    // Maps a canvas point back to the upright drawing before asking the paint, so gradients can
    // use the same coordinates as the shapes. With scale 0.92 and no turn, a pixel 9.2 px from the
    // centre is looked up 10 px from it. The scale must not be zero. The frame is captured by
    // value, so the paint can outlive it, and the distance is passed on unscaled.
    return [*this, paint](Vec2 p, float d) { return paint(centre + (Turn(p - shift, centre, -degrees) - centre) / scale, d); };
  }
};

// A white mark (letters, signs) with its own thin dark outline.
void DrawMark(Canvas& c, const Shape& mark, float outline = 3.5f) {
  // The grown copy covers the mark's own area too, so it has to be filled first.
  c.Fill(Grow(mark, outline), kOutline);
  // The gradient runs over the mark's own bounds, so it spans the full range of shades at any size
  // or position.
  c.Fill(mark, Vertical(mark.bounds.min.y, White(), mark.bounds.max.y, Rgb(0xe4e8ff)));
}

// The gold colours are shared by the coin, multiplier, challenge, crown, gift and trophy icons, so
// a change here shows in several of them.
const Color kGoldTop = Rgb(0xffe36b);
const Color kGoldBottom = Rgb(0xf39c0b);
const Color kGoldDeep = Rgb(0xc97408);

void Coin(Canvas& c) {
  const Shape coin = Circle(kMid, 38.0f);
  DrawOutline(c, coin);
  c.Fill(coin, Vertical(10.0f, kGoldTop, 86.0f, kGoldBottom));
  c.Fill(Ring(kMid, 31.5f, 4.0f), kGoldDeep);
  // Dark at the top and light at the bottom, the reverse of the rim's gradient. That reversal is
  // what makes the face look pressed in.
  c.Fill(Circle(kMid, 27.5f), Vertical(21.0f, Rgb(0xf7a814), 76.0f, Rgb(0xffd94f)));  // the sunken face
  const Shape mark = Segment({48.0f, 34.0f}, {48.0f, 62.0f}, 10.0f);
  // A copy moved right and down under the real mark, so only a thin sliver shows along its lower
  // right side as thickness.
  c.Fill(Translate(mark, {1.5f, 2.5f}), kGoldDeep);
  c.Fill(mark, Vertical(30.0f, Rgb(0xfff3b0), 66.0f, Rgb(0xffc21f)));
  // Subtracting a circle of radius 36 whose centre lies 10 px to the lower right leaves a crescent
  // at the upper left, 38 - 36 + 10 = 12 px at its thickest. The mask at y 40 trims its lower end.
  DrawHighlight(c, coin, Intersect(Above(40.0f), Subtract(coin, Circle({54.0f, 56.0f}, 36.0f))), 0.6f);
}

void Key(Canvas& c) {
  // The key is laid out flat with the bow on the left. The turn of -40 degrees lifts the blade
  // towards the upper right.
  const Frame f{kMid, -40.0f, 1.12f};
  const Shape bow = Subtract(Circle({26.0f, 48.0f}, 17.0f), Circle({26.0f, 48.0f}, 7.0f));
  // The two teeth start at y 50, 3 px inside the blade that ends at 53, so the union has no gap
  // between them.
  const Shape blade = Union({RoundRect({38.0f, 43.0f}, {88.0f, 53.0f}, 3.0f), RoundRect({73.0f, 50.0f}, {81.0f, 65.0f}, 2.0f),
                             RoundRect({60.0f, 50.0f}, {67.0f, 61.0f}, 2.0f)});
  const Shape key = f(Union(bow, blade));
  DrawOutline(c, key);
  // This gradient is not passed through the frame, so it stays vertical on the canvas while the
  // key is tilted. The highlight mask below does go through it and follows the key.
  c.Fill(key, Vertical(14.0f, Rgb(0xa796ff), 82.0f, Rgb(0x5a3fd8)));
  c.Fill(f(Ring({26.0f, 48.0f}, 12.0f, 3.0f)), Rgb(0x4a32b8, 0.6f));
  DrawHighlight(c, key, f(Above(46.0f)), 0.5f);
}

void Hoverboard(Canvas& c) {
  const Frame f{kMid, -16.0f, 1.0f};
  const Shape board = f(RoundRect({8.0f, 36.0f}, {88.0f, 56.0f}, 10.0f));
  const Shape jets = f(Union(RoundRect({20.0f, 54.0f}, {34.0f, 63.0f}, 3.0f), RoundRect({62.0f, 54.0f}, {76.0f, 63.0f}, 3.0f)));
  // The glows are drawn before the outline so that the board and jets sit on top of them. Their
  // centres at x 27 and 69 are the middles of the two jets.
  c.Fill(f(Ellipse({27.0f, 72.0f}, {9.0f, 7.0f})), Rgb(0x5ef2ff, 0.8f), 6.0f);
  c.Fill(f(Ellipse({69.0f, 72.0f}, {9.0f, 7.0f})), Rgb(0x5ef2ff, 0.8f), 6.0f);
  DrawOutline(c, Union(board, jets));
  c.Fill(jets, Rgb(0x4a5070));
  c.Fill(board, f(Vertical(36.0f, Rgb(0x7af5ff), 56.0f, Rgb(0x119fd0))));
  // The slanted stripes run from y 30 to 62, past the board's 36 to 56, and the intersection trims
  // them to its edges.
  c.Fill(Intersect(board, f(Polygon({{44.0f, 30.0f}, {56.0f, 30.0f}, {46.0f, 62.0f}, {34.0f, 62.0f}}))), Rgb(0xff4fa3));
  c.Fill(Intersect(board, f(Polygon({{60.0f, 30.0f}, {65.0f, 30.0f}, {55.0f, 62.0f}, {50.0f, 62.0f}}))), Rgb(0xff4fa3));
  DrawHighlight(c, board, f(Above(42.0f)), 0.55f);
}

void Rocket(Canvas& c) {
  // Turns the upright rocket 40 degrees clockwise about (48, 60), then moves it right and up. The
  // flame tip is written at y 104, below the canvas, but lands at about (26, 84) once scaled,
  // turned and shifted.
  const Frame f{{48.0f, 60.0f}, 40.0f, 0.96f, {5.0f, -8.0f}};
  // Two circles of radius 40 with centres 48 px apart overlap in a pointed lens, 32 px wide from x
  // 32 to 64, with its tip at y 22. The mask cuts the tail flat at y 72. The body's gradients
  // below use the same 32 to 64.
  const Shape body = Intersect(Intersect(Circle({24.0f, 54.0f}, 40.0f), Circle({72.0f, 54.0f}, 40.0f)), Above(72.0f));
  const Shape fins = Union(Grow(Polygon({{36.0f, 50.0f}, {20.0f, 78.0f}, {38.0f, 72.0f}}), 2.5f),
                           Grow(Polygon({{60.0f, 50.0f}, {76.0f, 78.0f}, {58.0f, 72.0f}}), 2.5f));
  const Shape nozzle = RoundRect({39.0f, 68.0f}, {57.0f, 78.0f}, 2.0f);
  const Shape flame = Union(Circle({48.0f, 84.0f}, 9.0f), Polygon({{39.2f, 85.0f}, {56.8f, 85.0f}, {48.0f, 104.0f}}));
  const Shape core = Union(Circle({48.0f, 83.0f}, 5.0f), Polygon({{43.1f, 83.5f}, {52.9f, 83.5f}, {48.0f, 96.0f}}));
  DrawOutline(c, f(Union({body, fins, nozzle, flame})));
  // From here the parts go from tail to body. The nozzle hides the top of the flame, and the body
  // hides the nozzle's upper end and the roots of the fins.
  c.Fill(f(flame), f(Vertical(76.0f, Rgb(0xffb020), 102.0f, Rgb(0xff4a1c))));
  c.Fill(f(core), Rgb(0xfff3a0));
  c.Fill(f(nozzle), Rgb(0x6b7390));
  c.Fill(f(fins), f(Vertical(50.0f, Rgb(0xff6b6b), 78.0f, Rgb(0xc91d3a))));
  c.Fill(f(body), f(Linear({32.0f, 0.0f}, White(), {64.0f, 0.0f}, Rgb(0xb4bddc))));
  c.Fill(f(Intersect(body, Above(36.0f))), f(Linear({32.0f, 0.0f}, Rgb(0xff7a7a), {64.0f, 0.0f}, Rgb(0xd01f3c))));
  c.Fill(f(Circle({48.0f, 50.0f}, 10.0f)), kOutline);
  c.Fill(f(Circle({48.0f, 50.0f}, 7.0f)), f(Vertical(43.0f, Rgb(0xa8ecff), 57.0f, Rgb(0x2f9be0))));
  DrawHighlight(c, f(body), f(Rect({28.0f, 0.0f}, {42.0f, 96.0f})), 0.45f);
}

void ScoreBooster(Canvas& c) {
  const Shape star = Grow(Star({42.0f, 55.0f}, 5, 34.0f, 15.0f), 2.0f);
  const Shape arrow = Union(Segment({75.0f, 46.0f}, {75.0f, 26.0f}, 10.0f), Grow(Polygon({{75.0f, 9.0f}, {88.0f, 25.0f}, {62.0f, 25.0f}}), 2.0f));
  DrawOutline(c, Union(star, arrow));
  c.Fill(star, Vertical(20.0f, Rgb(0xffe45c), 88.0f, Rgb(0xff8a00)));
  c.Fill(arrow, Vertical(8.0f, Rgb(0x7dff8e), 50.0f, Rgb(0x17b54a)));
  DrawHighlight(c, star, Above(48.0f), 0.45f);
  // The mask stops at x 74, just short of the arrow's axis at 75, so only its left side is lit.
  DrawHighlight(c, arrow, Rect({60.0f, 0.0f}, {74.0f, 60.0f}), 0.5f, 2.0f);
}

void Magnet(Canvas& c) {
  const Frame f{{48.0f, 46.0f}, -22.0f, 0.92f};
  const Vec2 hub(48.0f, 42.0f);
  const Shape arch = Intersect(Subtract(Circle(hub, 32.0f), Circle(hub, 13.0f)), Above(42.0f));
  // The legs are as wide as the arch's cut ends: 48 - 32 = 16 to 48 - 13 = 35, and mirrored on the
  // right. They start at y 41, 1 px above the arch's cut, so the two overlap instead of just
  // touching.
  const Shape legs = Union(Rect({16.0f, 41.0f}, {35.0f, 82.0f}), Rect({61.0f, 41.0f}, {80.0f, 82.0f}));
  const Shape magnet = f(Grow(Grow(Union(arch, legs), -2.0f), 2.0f));
  const Shape tips = f(Union(Rect({10.0f, 66.0f}, {40.0f, 90.0f}), Rect({56.0f, 66.0f}, {86.0f, 90.0f})));
  DrawOutline(c, magnet);
  c.Fill(magnet, f(Linear({16.0f, 0.0f}, Rgb(0xff6b6b), {80.0f, 0.0f}, Rgb(0xd11a36))));
  // The tip rectangles are wider and longer than the legs. The intersection gives them the
  // magnet's own edge, so they needn't match it exactly.
  c.Fill(Intersect(magnet, tips), f(Vertical(66.0f, Rgb(0xf4f6fb), 82.0f, Rgb(0x9aa3bd))));
  // Straddles y 66, where the pale tips begin, and so covers the join between the two colours.
  c.Fill(Intersect(magnet, f(Rect({10.0f, 64.0f}, {86.0f, 67.5f}))), kOutline);
  DrawHighlight(c, magnet, f(Union(Above(24.0f), Rect({18.0f, 0.0f}, {24.0f, 62.0f}))), 0.5f);
}

void Jetpack(Canvas& c) {
  const Shape left = RoundRect({17.0f, 14.0f}, {45.0f, 66.0f}, 14.0f);
  const Shape right = RoundRect({51.0f, 14.0f}, {79.0f, 66.0f}, 14.0f);
  const Shape tanks = Union(left, right);
  const Shape plate = RoundRect({38.0f, 26.0f}, {58.0f, 54.0f}, 4.0f);
  const Shape nozzles = Union(Polygon({{23.0f, 64.0f}, {39.0f, 64.0f}, {36.0f, 73.0f}, {26.0f, 73.0f}}),
                              Polygon({{57.0f, 64.0f}, {73.0f, 64.0f}, {70.0f, 73.0f}, {60.0f, 73.0f}}));
  // A negative `grow` gives the same flame shrunk evenly. The bright core uses -2.8, so it follows
  // the outer flame's shape without coordinates of its own.
  const auto flame = [](float x, float grow) {
    return Grow(Union(Circle({x, 77.0f}, 5.5f), Polygon({{x - 5.3f, 78.0f}, {x + 5.3f, 78.0f}, {x, 86.5f}})), grow);
  };
  const Shape flames = Union(flame(31.0f, 0.0f), flame(65.0f, 0.0f));
  DrawOutline(c, Union({tanks, plate, nozzles, flames}));
  // Flames come before nozzles: a flame starts at y 71.5 and the nozzle ends at 73, so the nozzle
  // hides its top.
  c.Fill(flames, Vertical(72.0f, Rgb(0xffc02e), 92.0f, Rgb(0xff4d1c)));
  c.Fill(Union(flame(31.0f, -2.8f), flame(65.0f, -2.8f)), Rgb(0xfff3a0));
  c.Fill(nozzles, Rgb(0x5a6180));
  // Each tank has a gradient over its own width. A single one across both would leave the left
  // tank light and the right one dark.
  c.Fill(left, Linear({17.0f, 0.0f}, Rgb(0xff8a5c), {45.0f, 0.0f}, Rgb(0xd8432a)));
  c.Fill(right, Linear({51.0f, 0.0f}, Rgb(0xff8a5c), {79.0f, 0.0f}, Rgb(0xd8432a)));
  c.Fill(Intersect(tanks, Union(Rect({0.0f, 30.0f}, {96.0f, 35.0f}), Rect({0.0f, 52.0f}, {96.0f, 56.0f}))), Rgb(0x9e2a1c, 0.75f));
  // The outline was drawn around the whole union and the tanks now cover that area, so the plate
  // needs a dark edge of its own to stand out from them.
  c.Fill(Grow(plate, 2.5f), kOutline);
  c.Fill(plate, Vertical(26.0f, Rgb(0xaab3cc), 54.0f, Rgb(0x5f6888)));
  DrawHighlight(c, tanks, Union(Rect({20.0f, 18.0f}, {27.0f, 60.0f}), Rect({54.0f, 18.0f}, {61.0f, 60.0f})), 0.5f, 2.0f);
}

void Sneaker(Canvas& c) {
  const Shape sole = RoundRect({10.0f, 62.0f}, {86.0f, 76.0f}, 7.0f);
  const Shape upper = Grow(Polygon({{18.0f, 64.0f}, {18.0f, 38.0f}, {32.0f, 34.0f}, {42.0f, 45.0f}, {62.0f, 48.0f}, {80.0f, 54.0f}, {83.0f, 64.0f}}), 3.0f);
  // Three feathers fanning back and up from the heel, the top one longest.
  const Vec2 root(30.0f, 42.0f);
  // The feathers are kept apart from their union because the outline needs them as one shape and
  // the fills below need them one by one.
  std::vector<Shape> feathers;
  for (const auto& [angle, length, width] : {std::tuple{244.0f, 31.0f, 6.0f}, std::tuple{218.0f, 27.0f, 5.5f}, std::tuple{192.0f, 21.0f, 5.0f}}) {
    // The ellipse is centred half a length from the root and turned about that centre, so its
    // inner end sits on the root at any angle. `width` is used as a radius: the first feather is
    // 31 px long and 12 px thick.
    const Vec2 mid = AtAngle(root, length * 0.5f, angle);
    feathers.push_back(Rotate(Ellipse(mid, {length * 0.5f, width}), mid, angle));
  }
  const Shape wing = Union(feathers);
  DrawOutline(c, Union({sole, upper, wing}));
  c.Fill(upper, Vertical(34.0f, Rgb(0x6cf07a), 66.0f, Rgb(0x16a34a)));
  c.Fill(sole, Vertical(62.0f, White(), 76.0f, Rgb(0xc2c9e2)));
  // Lies across y 62, where the sole begins, as a dark seam between it and the upper.
  c.Fill(Rect({12.0f, 61.0f}, {86.0f, 63.5f}), Rgb(0x0f6b32, 0.8f));
  // The laces follow the slope of the shoe, 0.2 px down for each px across: the first starts at y
  // 48, the last at 51.2.
  for (float x : {40.0f, 48.0f, 56.0f}) c.Fill(Segment({x, 48.0f + (x - 40.0f) * 0.2f}, {x + 6.0f, 42.0f + (x - 40.0f) * 0.2f}, 3.5f), White());
  c.Fill(Arc({52.0f, 24.0f}, 33.0f, 3.5f, 62.0f, 128.0f), White(0.9f));
  for (const Shape& feather : feathers) {  // each over the last, parted by its own outline
    c.Fill(Grow(feather, 2.5f), kOutline);
    c.Fill(feather, Vertical(12.0f, White(), 46.0f, Rgb(0xcfe0ff)));
  }
  DrawHighlight(c, upper, Above(44.0f), 0.45f);
}

void Trampoline(Canvas& c) {
  const Shape pad = RoundRect({10.0f, 26.0f}, {86.0f, 40.0f}, 7.0f);
  const Shape base = RoundRect({16.0f, 72.0f}, {80.0f, 82.0f}, 5.0f);
  // A zigzag from the pad's lower edge at y 40 to the top of the base at 72. The six inner points
  // swing 7 px to either side, from y 44.5 to 67 in steps of 4.5. For x 30 it goes through (37,
  // 44.5), then (23, 49), and ends at (30, 72).
  const auto spring = [](float x) {
    std::vector<Vec2> points{{x, 40.0f}};
    for (int i = 0; i < 6; ++i) points.push_back({x + (i % 2 == 0 ? 7.0f : -7.0f), 44.5f + 4.5f * static_cast<float>(i)});
    points.push_back({x, 72.0f});
    return Polyline(points, 4.0f);
  };
  const Shape springs = Union(spring(30.0f), spring(66.0f));
  DrawOutline(c, Union({pad, base, springs}), 3.5f);
  c.Fill(springs, Rgb(0xd5dbec));
  c.Fill(base, Vertical(72.0f, Rgb(0x6b7394), 82.0f, Rgb(0x3c425e)));
  c.Fill(pad, Vertical(26.0f, Rgb(0xff6f8e), 40.0f, Rgb(0xd4234f)));
  c.Fill(Intersect(pad, Rect({0.0f, 36.0f}, {96.0f, 40.0f})), Rgb(0x3b7bff));
  DrawHighlight(c, pad, Above(31.0f), 0.55f, 2.0f);
  // Bounce marks above the pad.
  for (const auto& [from, to] : {std::pair{Vec2(24.0f, 18.0f), Vec2(20.0f, 9.0f)}, std::pair{Vec2(48.0f, 17.0f), Vec2(48.0f, 7.0f)},
                                 std::pair{Vec2(72.0f, 18.0f), Vec2(76.0f, 9.0f)}}) {
    // These marks are not part of the outlined union, so the wider dark stroke makes their edge:
    // 7.5 against 3.5 leaves 2 px on each side.
    c.Fill(Segment(from, to, 7.5f), kOutline);
    c.Fill(Segment(from, to, 3.5f), Rgb(0xfff3a0));
  }
}

// "x2" from strokes, in a box from `at` (the x) to about 50 px right.
Shape TimesTwo(Vec2 at, float size) {
  // Every measure is a fraction of `size`, so the mark keeps its proportions. At 46 the strokes
  // are about 7.4 px wide.
  const float w = size * 0.16f;
  const Shape x = Union(Segment(at + Vec2(0.0f, size * 0.35f), at + Vec2(size * 0.32f, size * 0.8f), w),
                        Segment(at + Vec2(size * 0.32f, size * 0.35f), at + Vec2(0.0f, size * 0.8f), w));
  const Vec2 hook = at + Vec2(size * 0.66f, size * 0.28f);
  const float r = size * 0.2f;
  // The arc below ends at 390 degrees, which is this same point a full turn later, so the diagonal
  // of the 2 starts exactly where the curve stops.
  const Vec2 end = AtAngle(hook, r, 30.0f);
  const Shape two = Union(Arc(hook, r, w, 195.0f, 390.0f),
                          Polyline({end, at + Vec2(size * 0.46f, size * 0.8f), at + Vec2(size * 0.9f, size * 0.8f)}, w));
  return Union(x, two);
}

void Multiplier(Canvas& c) {
  // With radii this close, 38 and 33.5, the twelve points become a shallow notched rim instead of
  // a spiky star.
  const Shape badge = Grow(Star(kMid, 12, 38.0f, 33.5f), 2.0f);
  DrawOutline(c, badge);
  c.Fill(badge, Vertical(8.0f, kGoldTop, 88.0f, kGoldBottom));
  c.Fill(Ring(kMid, 31.0f, 3.0f), kGoldDeep);
  c.Fill(Circle(kMid, 28.0f), Vertical(20.0f, Rgb(0xffb81f), 76.0f, Rgb(0xffdf5c)));
  // Taking the inner circle out of the badge keeps the shine on the raised rim and off the face.
  DrawHighlight(c, badge, Intersect(Above(30.0f), Subtract(badge, Circle(kMid, 31.0f))), 0.6f, 1.0f);
  DrawMark(c, TimesTwo({26.0f, 24.0f}, 46.0f), 3.0f);
}

Shape QuestionMark(Vec2 top, float size) {
  const float w = size * 0.2f;
  // `top` is where the middle of the stroke is highest: the hook's centre lies one radius below
  // it. The ink itself reaches half a stroke further up.
  const Vec2 hook = top + Vec2(0.0f, size * 0.25f);
  const float r = size * 0.25f;
  const Vec2 end = AtAngle(hook, r, 40.0f);
  // The arc's end at 400 degrees is the same point as `end` at 40. From there the line runs back
  // to the middle column and a little way down, and the dot sits below it on the same column.
  return Union({Arc(hook, r, w, 195.0f, 400.0f), Polyline({end, top + Vec2(0.0f, size * 0.62f), top + Vec2(0.0f, size * 0.68f)}, w),
                Circle(top + Vec2(0.0f, size * 0.9f), w * 0.62f)});
}

void MysteryBox(Canvas& c) {
  const Shape body = RoundRect({14.0f, 30.0f}, {82.0f, 84.0f}, 7.0f);
  const Shape lid = RoundRect({10.0f, 20.0f}, {86.0f, 38.0f}, 6.0f);
  DrawOutline(c, Union(body, lid));
  c.Fill(body, Vertical(30.0f, Rgb(0xb56bff), 84.0f, Rgb(0x6a1fcf)));
  // A dark strip right under the lid, whose lower edge is also at y 38, reads as the shadow it
  // casts on the body.
  c.Fill(Rect({14.0f, 38.0f}, {82.0f, 43.0f}), Rgb(0x3a0a7a, 0.45f));
  c.Fill(lid, Vertical(20.0f, Rgb(0xdaa6ff), 38.0f, Rgb(0x9b4dff)));
  DrawHighlight(c, lid, Above(27.0f), 0.55f, 2.0f);
  // The mark must come after the lid. Its stroke is 7.6 px wide, so the ink starts at about y 37.2
  // and its outline at 34.2, over the lid's lower edge.
  DrawMark(c, QuestionMark({48.0f, 41.0f}, 38.0f), 3.0f);
}

void Hoverbike(Canvas& c) {
  const Shape cable = Segment({9.0f, 17.0f}, {87.0f, 9.0f}, 3.0f);
  const Shape hanger = Union(Segment({48.0f, 14.0f}, {50.0f, 50.0f}, 4.0f), Circle({48.0f, 14.0f}, 6.0f));
  const Shape wheels = Union(Circle({26.0f, 70.0f}, 14.0f), Circle({70.0f, 70.0f}, 14.0f));
  const Shape frame = Union({Polyline({{26.0f, 70.0f}, {40.0f, 52.0f}, {62.0f, 52.0f}, {70.0f, 70.0f}}, 7.0f),
                             Polyline({{62.0f, 52.0f}, {66.0f, 40.0f}, {74.0f, 38.0f}}, 5.0f), RoundRect({32.0f, 44.0f}, {50.0f, 50.0f}, 3.0f)});
  // Cable, hanger and bike share one outline, so no dark line parts them where they touch.
  DrawOutline(c, Union({cable, hanger, wheels, frame}), 3.5f);
  c.Fill(cable, Rgb(0xaab2c8));
  c.Fill(hanger, Rgb(0xc9d0e4));
  c.Fill(Circle({48.0f, 14.0f}, 2.2f), kOutline);
  c.Fill(wheels, Rgb(0x343a58));
  c.Fill(Union(Ring({26.0f, 70.0f}, 9.5f, 2.5f), Ring({70.0f, 70.0f}, 9.5f, 2.5f)), Rgb(0x7cf0ff));
  c.Fill(Union(Circle({26.0f, 70.0f}, 3.5f), Circle({70.0f, 70.0f}, 3.5f)), Rgb(0xc9d0e4));
  c.Fill(frame, Vertical(38.0f, Rgb(0xffa142), 70.0f, Rgb(0xe8580c)));
  // Repeats the rounded rectangle that is already in `frame`, to recolour the seat after the
  // frame's gradient. If one is moved, the other has to follow.
  c.Fill(RoundRect({32.0f, 44.0f}, {50.0f, 50.0f}, 3.0f), Rgb(0x2a2e48));
  DrawHighlight(c, frame, Above(53.0f), 0.5f, 1.5f);
}

void Balloon(Canvas& c) {
  const Shape body = Ellipse({48.0f, 38.0f}, {28.0f, 32.0f});
  const Shape knot = Grow(Polygon({{43.0f, 74.0f}, {53.0f, 74.0f}, {48.0f, 67.0f}}), 1.5f);
  const Shape string = Polyline({{48.0f, 75.0f}, {44.0f, 79.0f}, {50.0f, 83.0f}, {46.0f, 87.0f}}, 2.5f);
  DrawOutline(c, Union({body, knot, string}), 3.5f);
  c.Fill(string, Rgb(0xe8ebf5));
  c.Fill(knot, Rgb(0xc7142f));
  // The gradient is centred above and to the left of the body's centre at (48, 38), which puts the
  // light on the same side as the glint below.
  c.Fill(body, Radial({40.0f, 26.0f}, 46.0f, Rgb(0xff7a88), Rgb(0xc50f2c)));
  c.Fill(Rotate(Ellipse({36.0f, 24.0f}, {6.5f, 11.0f}), {36.0f, 24.0f}, 25.0f), White(0.6f), 2.0f);
}

void Missions(Canvas& c) {
  const Shape board = RoundRect({16.0f, 14.0f}, {80.0f, 88.0f}, 8.0f);
  const Shape clip = RoundRect({33.0f, 7.0f}, {63.0f, 22.0f}, 5.0f);
  DrawOutline(c, Union(board, clip));
  c.Fill(board, Vertical(14.0f, Rgb(0xe0a35e), 88.0f, Rgb(0xa35f28)));
  c.Fill(RoundRect({23.0f, 24.0f}, {73.0f, 82.0f}, 4.0f), Vertical(24.0f, White(), 82.0f, Rgb(0xe2e6f4)));
  // The clip overlaps the board and the paper, both already filled, so its edge has to be drawn
  // again over them.
  c.Fill(Grow(clip, 2.0f), kOutline);
  c.Fill(clip, Vertical(7.0f, Rgb(0xe6e9f2), 22.0f, Rgb(0x8c95b0)));
  c.Fill(Circle({48.0f, 12.0f}, 2.8f), kOutline);
  for (float y : {40.0f, 54.0f, 68.0f}) c.Fill(RoundRect({46.0f, y - 2.5f}, {67.0f, y + 2.5f}, 2.5f), Rgb(0xb3bad2));
  // Only the first two of the three lines get a tick. The third gets the empty box below, as a
  // task still open.
  for (float y : {40.0f, 54.0f}) c.Fill(Polyline({{29.0f, y - 1.0f}, {33.5f, y + 4.0f}, {42.0f, y - 6.0f}}, 4.5f), Rgb(0x1fb34a));
  c.Fill(Stroke(RoundRect({29.0f, 63.0f}, {40.0f, 74.0f}, 2.5f), 2.5f), Rgb(0x9aa2bd));
}

void Challenge(Canvas& c) {
  // Moves a point up or down by at most 3.5 px along a sine that starts at x 26, the flag's left
  // edge, and repeats every 56 px. The flag is 58 px wide, so it shows just over one full wave.
  const auto wave = [](Vec2 p) {
    return p + Vec2(0.0f, 3.5f * std::sin((p.x - 26.0f) / 56.0f * 2.0f * std::numbers::pi_v<float>));
  };
  const Shape flag = Warp(Rect({26.0f, 14.0f}, {84.0f, 54.0f}), wave, 4.0f);
  const Shape pole = Segment({22.0f, 14.0f}, {22.0f, 85.0f}, 6.0f);
  const Shape knob = Circle({22.0f, 11.0f}, 5.0f);
  DrawOutline(c, Union({flag, pole, knob}), 4.0f);
  c.Fill(pole, Linear({19.0f, 0.0f}, Rgb(0xd9dde9), {25.0f, 0.0f}, Rgb(0x8a93ad)));
  c.Fill(knob, Vertical(6.0f, kGoldTop, 16.0f, kGoldBottom));
  c.Fill(flag, White());
  // Four columns and three rows over the flat 58 x 40 flag, so each cell is 14.5 by about 13.3 px.
  const float cw = 58.0f / 4.0f;
  const float ch = 40.0f / 3.0f;
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 4; ++col) {
      // Only dark cells are drawn, starting with the top left one. The skipped cells keep the
      // white already laid over the whole flag.
      if ((row + col) % 2 != 0) continue;
      const Vec2 at(26.0f + cw * static_cast<float>(col), 14.0f + ch * static_cast<float>(row));
      // Each cell is cut from the flat flag and bent by the same wave, so the checks stay in line
      // with the cloth. The intersection keeps their soft edges inside it.
      c.Fill(Intersect(flag, Warp(Rect(at, at + Vec2(cw, ch)), wave, 4.0f)), Rgb(0x22243e));
    }
  }
  // Light falls on the crests of the wave.
  c.Fill(flag, [wave](Vec2 p, float) { return White(0.18f * std::max(0.0f, wave(p).y - p.y) / 3.5f); });
}

void Crown(Canvas& c) {
  const Shape crown = Grow(Polygon({{15.0f, 74.0f}, {13.0f, 34.0f}, {32.0f, 52.0f}, {48.0f, 24.0f}, {64.0f, 52.0f}, {83.0f, 34.0f}, {81.0f, 74.0f}}), 2.5f);
  // Each ball is centred 3 px above one of the crown's outer points, for example (48, 21) over
  // (48, 24). They have to move together with the polygon.
  const Shape balls = Union({Circle({13.0f, 31.0f}, 5.5f), Circle({48.0f, 21.0f}, 6.0f), Circle({83.0f, 31.0f}, 5.5f)});
  const Shape band = RoundRect({12.0f, 64.0f}, {84.0f, 81.0f}, 4.0f);
  DrawOutline(c, Union({crown, balls, band}));
  c.Fill(crown, Vertical(24.0f, kGoldTop, 74.0f, kGoldBottom));
  // One gradient, centred near the middle ball, covers all three, so the outer two come out deeper
  // in colour.
  c.Fill(balls, Radial({46.0f, 18.0f}, 40.0f, Rgb(0xfff6c8), Rgb(0xffcc3a)));
  c.Fill(Grow(band, 2.0f), kOutline);
  c.Fill(band, Vertical(64.0f, Rgb(0xffd23f), 81.0f, Rgb(0xd97c05)));
  c.Fill(Circle({48.0f, 72.5f}, 5.0f), Rgb(0xff3b5c));
  c.Fill(Union(Circle({29.0f, 72.5f}, 3.5f), Circle({67.0f, 72.5f}, 3.5f)), Rgb(0x3fb4ff));
  DrawHighlight(c, crown, Rect({0.0f, 30.0f}, {96.0f, 56.0f}), 0.35f);
  DrawHighlight(c, band, Above(69.0f), 0.5f, 1.5f);
}

void Hero(Canvas& c) {
  const Shape head = Circle({46.0f, 56.0f}, 26.0f);
  const Shape ear = Circle({22.0f, 58.0f}, 6.5f);
  // The cap's circle is 2 px larger than the head and 6 px higher, so it overhangs the head on
  // both sides. The mask cuts it flat at y 45.
  const Shape dome = Intersect(Circle({46.0f, 50.0f}, 28.0f), Above(45.0f));
  const Shape brim = Ellipse({66.0f, 45.0f}, {22.0f, 6.5f});
  DrawOutline(c, Union({head, ear, dome, brim}));
  // Head and ear are filled as one shape with one gradient, so no edge shows where they meet.
  c.Fill(Union(head, ear), Vertical(36.0f, Rgb(0xffd7ae), 84.0f, Rgb(0xe59c68)));
  c.Fill(Circle({22.0f, 58.0f}, 2.8f), Rgb(0xc97a4a));
  // Clipped to the head, and drawn before the brim and the cap so that they hide its upper part.
  c.Fill(Intersect(head, Ellipse({30.0f, 47.0f}, {12.0f, 6.0f})), Rgb(0x5a3422));  // hair below the cap
  c.Fill(brim, Rgb(0xb3102d));
  c.Fill(dome, Vertical(20.0f, Rgb(0xff6276), 46.0f, Rgb(0xd81e3f)));
  c.Fill(Intersect(dome, Rect({0.0f, 41.0f}, {96.0f, 45.5f})), Rgb(0x9e0d27));
  c.Fill(Circle({46.0f, 33.0f}, 5.0f), White());
  // The eyes sit at x 50 and 63, right of the head's centre at 46. Together with the brim on that
  // side, this turns the face to the right.
  c.Fill(Ellipse({50.0f, 60.0f}, {3.0f, 4.5f}), kOutline);
  c.Fill(Ellipse({63.0f, 60.0f}, {3.0f, 4.5f}), kOutline);
  c.Fill(Arc({56.0f, 66.0f}, 8.0f, 3.0f, 30.0f, 140.0f), kOutline);
  DrawHighlight(c, dome, Above(32.0f), 0.5f);
}

void Cart(Canvas& c) {
  const Shape handle = Polyline({{11.0f, 20.0f}, {18.0f, 20.0f}, {28.0f, 62.0f}}, 6.0f);
  const Shape basket = Grow(Polygon({{21.0f, 29.0f}, {86.0f, 29.0f}, {78.0f, 60.0f}, {29.0f, 60.0f}}), 2.0f);
  // Starts at (28, 62), the point where the handle ends, so the two read as one bent tube.
  const Shape base = Polyline({{28.0f, 62.0f}, {26.0f, 70.0f}, {78.0f, 70.0f}}, 6.0f);
  const Shape wheels = Union(Circle({34.0f, 80.0f}, 7.0f), Circle({72.0f, 80.0f}, 7.0f));
  DrawOutline(c, Union({handle, basket, base, wheels}));
  c.Fill(Union(handle, base), Rgb(0x8c95b3));
  c.Fill(basket, Vertical(27.0f, Rgb(0xffc15c), 62.0f, Rgb(0xf2760c)));
  for (float x : {38.0f, 52.0f, 66.0f}) c.Fill(Segment({x + 2.0f, 33.0f}, {x, 56.0f}, 3.0f), Rgb(0xffe2a8, 0.85f));
  c.Fill(Segment({25.0f, 44.0f}, {81.0f, 44.0f}, 3.0f), Rgb(0xffe2a8, 0.85f));
  c.Fill(wheels, Rgb(0x2c3050));
  c.Fill(Union(Circle({34.0f, 80.0f}, 2.5f), Circle({72.0f, 80.0f}, 2.5f)), Rgb(0xc9d0e4));
  DrawHighlight(c, basket, Above(36.0f), 0.5f, 2.0f);
}

void Globe(Canvas& c) {
  const Shape globe = Circle(kMid, 38.0f);
  DrawOutline(c, globe);
  c.Fill(globe, Radial({36.0f, 32.0f}, 56.0f, Rgb(0x7ddcff), Rgb(0x1a5fd6)));
  // The continents are loose ellipses that may run past the sphere, so the intersection with the
  // globe gives them its round edge.
  const Shape land = Intersect(globe, Union({Rotate(Ellipse({32.0f, 36.0f}, {15.0f, 10.0f}), {32.0f, 36.0f}, 25.0f),
                                             Ellipse({60.0f, 62.0f}, {12.0f, 17.0f}), Circle({66.0f, 29.0f}, 7.0f),
                                             Ellipse({28.0f, 66.0f}, {7.0f, 5.0f})}));
  c.Fill(land, Vertical(20.0f, Rgb(0x6cf08a), 80.0f, Rgb(0x1c9e52)));
  // The straight lines run from 8 to 88, past the globe's 10 to 86. Clipping to a globe 1 px
  // smaller keeps them off the dark outline.
  const Shape grid = Intersect(Grow(globe, -1.0f), Union({Stroke(Ellipse(kMid, {17.0f, 38.0f}), 2.5f), Segment({8.0f, 48.0f}, {88.0f, 48.0f}, 2.5f),
                                                          Segment({48.0f, 8.0f}, {48.0f, 88.0f}, 2.5f), Segment({8.0f, 29.0f}, {88.0f, 29.0f}, 2.5f),
                                                          Segment({8.0f, 67.0f}, {88.0f, 67.0f}, 2.5f)}));
  c.Fill(grid, White(0.5f));
  DrawHighlight(c, globe, Intersect(Above(40.0f), Subtract(globe, Circle({54.0f, 56.0f}, 36.0f))), 0.55f);
}

void Gear(Canvas& c) {
  std::vector<Shape> parts{Circle(kMid, 29.0f)};
  // One tooth at the top, repeated every 45 degrees. It reaches down to y 26 while the wheel
  // starts at 19, so 7 px of overlap ties each tooth to the wheel.
  for (int i = 0; i < 8; ++i) parts.push_back(Rotate(RoundRect({41.0f, 8.0f}, {55.0f, 26.0f}, 3.5f), kMid, 45.0f * static_cast<float>(i)));
  // The hole is taken out of the finished union. Cutting it from the wheel alone would also work
  // only while no other part reaches the middle.
  const Shape gear = Subtract(Union(parts), Circle(kMid, 11.0f));
  DrawOutline(c, gear);
  c.Fill(gear, Vertical(8.0f, Rgb(0xdde3f2), 88.0f, Rgb(0x7580a3)));
  c.Fill(Ring(kMid, 20.0f, 4.0f), Rgb(0x5b6588, 0.55f));
  c.Fill(Stroke(Circle(kMid, 11.0f), 3.0f), kOutline);
  DrawHighlight(c, gear, Above(34.0f), 0.45f, 2.0f);
}

void Share(Canvas& c) {
  const Vec2 a(68.0f, 23.0f), b(27.0f, 48.0f), d(68.0f, 73.0f);
  const Shape dots = Union({Circle(a, 12.5f), Circle(b, 12.5f), Circle(d, 12.5f)});
  const Shape links = Union(Segment(a, b, 7.0f), Segment(b, d, 7.0f));
  DrawOutline(c, Union(dots, links));
  // The links run from centre to centre and are filled first, so the dots cover their ends.
  c.Fill(links, Rgb(0x2aa8f0));
  c.Fill(dots, Vertical(10.0f, Rgb(0x6ee6ff), 86.0f, Rgb(0x1a7fe0)));
  // Each dot gets its own small glint, cut 3 px above its centre, since one shared mask could not
  // fit three different heights.
  for (const Vec2& p : {a, b, d}) c.Fill(Intersect(Circle(p, 9.0f), Above(p.y - 3.0f)), White(0.45f), 1.5f);
}

void Invite(Canvas& c) {
  const Shape headShape = Circle({38.0f, 32.0f}, 15.0f);
  // The upper half of a tall ellipse makes the shoulders. They start at y 52, which leaves a 5 px
  // gap under the head that ends at 47.
  const Shape body = Intersect(Ellipse({38.0f, 84.0f}, {27.0f, 32.0f}), Above(84.0f));
  const Shape badge = Circle({70.0f, 65.0f}, 17.0f);
  DrawOutline(c, Union({headShape, body, badge}));
  c.Fill(Union(headShape, body), Vertical(16.0f, Rgb(0x8fb0ff), 84.0f, Rgb(0x4356dc)));
  DrawHighlight(c, headShape, Above(30.0f), 0.45f);
  // Drawn over the finished body, this dark ring separates the badge from the shoulder it
  // overlaps.
  c.Fill(Grow(badge, 3.5f), kOutline);
  c.Fill(badge, Vertical(48.0f, Rgb(0x74f58a), 82.0f, Rgb(0x16ad45)));
  c.Fill(Union(Segment({70.0f, 57.0f}, {70.0f, 73.0f}, 5.5f), Segment({62.0f, 65.0f}, {78.0f, 65.0f}, 5.5f)), White());
}

void Gift(Canvas& c) {
  const Shape body = RoundRect({16.0f, 44.0f}, {80.0f, 86.0f}, 5.0f);
  const Shape lid = RoundRect({12.0f, 32.0f}, {84.0f, 47.0f}, 5.0f);
  // The loops mirror each other about x 48: centres 13 px to either side and opposite turns.
  const Shape loops = Union(Rotate(Ellipse({35.0f, 23.0f}, {13.0f, 7.5f}), {35.0f, 23.0f}, 25.0f),
                            Rotate(Ellipse({61.0f, 23.0f}, {13.0f, 7.5f}), {61.0f, 23.0f}, -25.0f));
  const Shape knot = Circle({48.0f, 28.0f}, 6.5f);
  DrawOutline(c, Union({body, lid, loops, knot}));
  c.Fill(loops, Vertical(14.0f, kGoldTop, 32.0f, kGoldBottom));
  // The openings of the loops are painted in dark gold, not cut out, so the background does not
  // show through them.
  c.Fill(Union(Rotate(Ellipse({36.0f, 23.5f}, {6.0f, 2.5f}), {36.0f, 23.5f}, 25.0f), Rotate(Ellipse({60.0f, 23.5f}, {6.0f, 2.5f}), {60.0f, 23.5f}, -25.0f)),
         kGoldDeep);
  c.Fill(body, Vertical(44.0f, Rgb(0xff5a6e), 86.0f, Rgb(0xc8153a)));
  c.Fill(Rect({16.0f, 47.0f}, {80.0f, 51.0f}), Rgb(0x6e0a1f, 0.4f));
  c.Fill(lid, Vertical(32.0f, Rgb(0xff8091), 47.0f, Rgb(0xe02a48)));
  // One stripe over body and lid together, so its gradient runs on across the join. It comes after
  // the shadow under the lid and hides it there.
  c.Fill(Intersect(Union(body, lid), Rect({42.0f, 0.0f}, {54.0f, 96.0f})), Vertical(32.0f, kGoldTop, 86.0f, kGoldBottom));
  c.Fill(Grow(knot, 2.5f), kOutline);
  c.Fill(knot, Vertical(22.0f, kGoldTop, 34.0f, kGoldBottom));
  DrawHighlight(c, lid, Above(38.0f), 0.5f, 2.0f);
}

// Shared by the gold and the empty star so that both have exactly the same outline and can replace
// each other without a jump.
const Shape kRatingStar = Grow(Star({48.0f, 52.0f}, 5, 40.0f, 17.0f), 3.0f);

void GoldStar(Canvas& c) {
  DrawOutline(c, kRatingStar);
  c.Fill(kRatingStar, Vertical(10.0f, Rgb(0xffe866), 90.0f, Rgb(0xff9d00)));
  c.Fill(Grow(Star({48.0f, 52.0f}, 5, 24.0f, 10.0f), 2.0f), Rgb(0xffd23a, 0.6f), 4.0f);
  DrawHighlight(c, kRatingStar, Above(46.0f), 0.45f);
}

void EmptyStar(Canvas& c) {
  DrawOutline(c, kRatingStar);
  c.Fill(kRatingStar, Vertical(10.0f, Rgb(0xe1e5f2), 90.0f, Rgb(0xa9b0c9)));
  // The dark inset is the same star shrunk by 6 px, which leaves an even pale border around it.
  c.Fill(Grow(kRatingStar, -6.0f), Rgb(0x1a1c38, 0.55f));
}

void Speaker(Canvas& c) {
  const Shape speaker = Union(RoundRect({12.0f, 36.0f}, {32.0f, 60.0f}, 3.0f), Grow(Polygon({{30.0f, 38.0f}, {52.0f, 18.0f}, {52.0f, 78.0f}, {30.0f, 58.0f}}), 2.0f));
  // Both waves are arcs about (52, 48), the middle of the speaker's front edge, so they spread
  // evenly from it.
  const Shape waves = Union(Arc({52.0f, 48.0f}, 16.0f, 6.5f, -45.0f, 45.0f), Arc({52.0f, 48.0f}, 29.0f, 6.5f, -48.0f, 48.0f));
  DrawOutline(c, Union(speaker, waves));
  c.Fill(speaker, Vertical(18.0f, Rgb(0xf4f6ff), 78.0f, Rgb(0xa5aecd)));
  c.Fill(waves, Rgb(0x49d6ff));
  DrawHighlight(c, speaker, Above(40.0f), 0.5f);
}

void Note(Canvas& c) {
  const Shape heads = Union(Rotate(Ellipse({28.0f, 72.0f}, {12.0f, 8.5f}), {28.0f, 72.0f}, -20.0f),
                            Rotate(Ellipse({68.0f, 64.0f}, {12.0f, 8.5f}), {68.0f, 64.0f}, -20.0f));
  const Shape stems = Union(Rect({33.5f, 24.0f}, {39.5f, 72.0f}), Rect({73.5f, 16.0f}, {79.5f, 64.0f}));
  const Shape beam = Polygon({{33.5f, 20.0f}, {79.5f, 10.0f}, {79.5f, 24.0f}, {33.5f, 34.0f}});
  const Shape note = Union({heads, stems, beam});
  DrawOutline(c, note);
  c.Fill(note, Vertical(10.0f, Rgb(0xff8ac8), 82.0f, Rgb(0xc9237a)));
  DrawHighlight(c, note, Above(28.0f), 0.5f, 1.5f);
  // The first highlight ends at y 28 and reaches only the beam and the tops of the stems, so the
  // heads get a second one.
  DrawHighlight(c, heads, Above(68.0f), 0.45f, 2.0f);
}

void Language(Canvas& c) {
  const Shape bubble = Union(RoundRect({10.0f, 12.0f}, {86.0f, 68.0f}, 16.0f), Grow(Polygon({{24.0f, 62.0f}, {19.0f, 86.0f}, {44.0f, 64.0f}}), 1.5f));
  DrawOutline(c, bubble);
  c.Fill(bubble, Vertical(12.0f, Rgb(0x6cb2ff), 86.0f, Rgb(0x2a5fe0)));
  DrawHighlight(c, bubble, Above(26.0f), 0.45f);
  // The letter is joined into one shape first. Marking the strokes one by one would draw the
  // crossbar's outline across the legs.
  DrawMark(c, Union(Polyline({{35.0f, 58.0f}, {48.0f, 23.0f}, {61.0f, 58.0f}}, 8.0f), Segment({40.0f, 47.0f}, {56.0f, 47.0f}, 6.5f)), 2.5f);
}

void AvatarNull(Canvas& c) {
  const Shape disc = Circle(kMid, 40.0f);
  DrawOutline(c, disc);
  c.Fill(disc, Vertical(8.0f, Rgb(0xe3e6f1), 88.0f, Rgb(0xb3b9cf)));
  // The shoulders are an ellipse that reaches y 116, far below the disc. Clipping to the disc less
  // 1 px gives them its curve and keeps them off its edge.
  const Shape person = Intersect(Grow(disc, -1.0f), Union(Circle({48.0f, 38.0f}, 15.0f), Ellipse({48.0f, 88.0f}, {29.0f, 28.0f})));
  c.Fill(person, Vertical(20.0f, Rgb(0x9299b4), 88.0f, Rgb(0x6c7391)));
  DrawHighlight(c, disc, Intersect(Above(36.0f), Subtract(disc, Circle({54.0f, 58.0f}, 38.0f))), 0.55f);
}

void Trophy(Canvas& c) {
  // The rectangle is as wide as the circle, from 48 - 23 = 25 to 71, so the sides run smoothly
  // into the round bottom. The two overlap by 1 px at y 33 to avoid a seam.
  const Shape bowl = Union(Rect({25.0f, 14.0f}, {71.0f, 34.0f}), Intersect(Circle({48.0f, 32.0f}, 23.0f), Below(33.0f)));
  const Shape rim = RoundRect({20.0f, 9.0f}, {76.0f, 18.0f}, 3.0f);
  const Shape handles = Union(Arc({25.0f, 33.0f}, 11.0f, 6.0f, 90.0f, 270.0f), Arc({71.0f, 33.0f}, 11.0f, 6.0f, -90.0f, 90.0f));
  const Shape stem = Union(Rect({43.0f, 54.0f}, {53.0f, 68.0f}), RoundRect({32.0f, 65.0f}, {64.0f, 73.0f}, 3.0f));
  const Shape plinth = RoundRect({25.0f, 73.0f}, {71.0f, 87.0f}, 4.0f);
  DrawOutline(c, Union({bowl, rim, handles, stem, plinth}));
  // The handles go first because the bowl covers their inner ends.
  c.Fill(handles, kGoldBottom);
  c.Fill(Union(bowl, stem), Linear({25.0f, 0.0f}, kGoldTop, {71.0f, 0.0f}, kGoldBottom));
  c.Fill(rim, Vertical(9.0f, Rgb(0xfff0a0), 18.0f, kGoldBottom));
  c.Fill(Star({48.0f, 35.0f}, 5, 10.0f, 4.3f), Rgb(0xfff4c0));
  c.Fill(Grow(plinth, 2.0f), kOutline);
  c.Fill(plinth, Vertical(73.0f, Rgb(0x9a643c), 87.0f, Rgb(0x5e3a20)));
  c.Fill(RoundRect({38.0f, 77.0f}, {58.0f, 83.0f}, 1.5f), Rgb(0xffd23f));
  DrawHighlight(c, bowl, Rect({28.0f, 0.0f}, {36.0f, 96.0f}), 0.5f, 2.0f);
}

// Takes a plain function pointer, so a drawing function cannot carry state and has to work from
// the canvas and the constants above.
SpriteDef Icon(const char* name, void (*draw)(Canvas&)) { return {name, SpriteKind::icon, 96, 96, {}, draw}; }

}  // namespace

// Appends to `out` and leaves its earlier entries alone. Some sprite names differ from their
// drawing: IconHeadStart uses Rocket, IconTopRun uses Crown, IconShop uses Cart and IconOnline
// uses Globe.
void AddIcons(std::vector<SpriteDef>& out) {
  out.push_back(Icon("IconCoin", Coin));
  out.push_back(Icon("IconKey", Key));
  out.push_back(Icon("IconHoverboard", Hoverboard));
  out.push_back(Icon("IconHeadStart", Rocket));
  out.push_back(Icon("IconScoreBooster", ScoreBooster));
  out.push_back(Icon("IconMagnet", Magnet));
  out.push_back(Icon("IconJetpack", Jetpack));
  out.push_back(Icon("IconSneaker", Sneaker));
  out.push_back(Icon("IconTrampoline", Trampoline));
  out.push_back(Icon("IconMultiplier", Multiplier));
  out.push_back(Icon("IconMysteryBox", MysteryBox));
  out.push_back(Icon("IconHoverbike", Hoverbike));
  out.push_back(Icon("IconBalloon", Balloon));
  out.push_back(Icon("IconMissions", Missions));
  out.push_back(Icon("IconChallenge", Challenge));
  out.push_back(Icon("IconTopRun", Crown));
  out.push_back(Icon("IconHero", Hero));
  out.push_back(Icon("IconShop", Cart));
  out.push_back(Icon("IconOnline", Globe));
  out.push_back(Icon("IconSettings", Gear));
  out.push_back(Icon("IconShare", Share));
  out.push_back(Icon("IconInvite", Invite));
  out.push_back(Icon("IconGift", Gift));
  out.push_back(Icon("IconStar", GoldStar));
  out.push_back(Icon("IconStarEmpty", EmptyStar));
  out.push_back(Icon("IconSound", Speaker));
  out.push_back(Icon("IconMusic", Note));
  out.push_back(Icon("IconLanguage", Language));
  out.push_back(Icon("IconAvatarNull", AvatarNull));
  out.push_back(Icon("IconTrophy", Trophy));
}

}  // namespace sprites
