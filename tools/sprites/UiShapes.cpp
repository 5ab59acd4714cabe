// White nine-slice shapes (panels, buttons, pills, bars) and whole shapes (discs, rings, glows,
// tints, vignette, cracked glass, sun rays, sparkle). The game tints them.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "sprites/SpriteDrawings.h"

namespace sprites {
namespace {

Color Grey(float level, float alpha = 1.0f) { return {level, level, level, alpha}; }

// The rim of PanelOutline: a grey ramp 4 px deep, then white.
Paint RimRamp(float rim) {
  // `d` is negative inside the shape, so -d is the depth below the edge. With a rim of 4, a depth
  // of 2 gives a grey halfway along the ramp, about 0.665. The second weight climbs from 0 at
  // depth 3.5 to 1 at depth 4.5, a one-pixel blend into white. Outside that span it leaves 0..1,
  // so the result depends on Mix holding it to that range.
  return [rim](Vec2, float d) {
    const Color ramp = Mix(Grey(0.55f), Grey(0.78f), -d / rim);
    return Mix(ramp, White(), -d - rim + 0.5f);
  };
}

void DrawGlow(Canvas& c) {
  const Vec2 centre(64.0f);
  c.Fill(Circle(centre, 64.0f), [centre](Vec2 p, float) {
    // A smoothstep of the distance: alpha is 1 at the centre, 0.5 at 32 px and 0 at 64 px. The
    // curve is flat at both ends, so neither a peak nor a rim shows.
    const float t = std::clamp(1.0f - glm::length(p - centre) / 64.0f, 0.0f, 1.0f);
    return White(t * t * (3.0f - 2.0f * t));
  });
}

void DrawVignette(Canvas& c) {
  // Only the width is read, so the canvas has to be square.
  const float size = static_cast<float>(c.Width());
  const Vec2 centre(size * 0.5f);
  c.Fill(Rect(Vec2(0.0f), Vec2(size)), [centre](Vec2 p, float) {
    const float r = glm::length((p - centre) / centre.x);  // 1 at the middle of an edge
    // Clear up to halfway to an edge (r = 0.5), then darkening. The middle of an edge has t = 0.56
    // and alpha of about 0.52; a corner has r = 1.41, where t is clamped to 1 and alpha reaches
    // 0.9.
    const float t = std::clamp((r - 0.5f) / 0.9f, 0.0f, 1.0f);
    return Rgb(0x07081a, 0.9f * t * t * (3.0f - 2.0f * t));
  });
}

// A small deterministic random source (the same cracks every run).
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  // A SplitMix64 step. Each call moves the state on, so a value depends on how many draws came
  // before it.
  float Next() {  // [0, 1)
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // Keeps the top 24 bits, which a float holds exactly, so the largest result is just below 1
    // and cannot round up to it.
    return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
  }
  float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }

 private:
  std::uint64_t state_;
};

// The point where a crack first reaches `radius` from the impact.
Vec2 AtRadius(const std::vector<Vec2>& ray, Vec2 impact, float radius) {
  // Takes the first segment whose far end is at or past `radius` and interpolates by distance:
  // from 20 to 50 px, radius 24 lies 4/30 of the way along. The clamp gives the first point when
  // the ray already starts beyond `radius`, and the 1e-3 floor prevents a division by zero. A ray
  // that stops short gives its last point, so `ray` must not be empty.
  for (std::size_t i = 1; i < ray.size(); ++i) {
    const float d0 = glm::length(ray[i - 1] - impact);
    const float d1 = glm::length(ray[i] - impact);
    if (d1 >= radius) return ray[i - 1] + (ray[i] - ray[i - 1]) * std::clamp((radius - d0) / std::max(d1 - d0, 1e-3f), 0.0f, 1.0f);
  }
  return ray.back();
}

void DrawCrack(Canvas& c, const std::vector<Vec2>& points, Vec2 impact, float startWidth, float opacity) {
  for (std::size_t i = 1; i < points.size(); ++i) {
    // The segment's far end sets width and opacity for the whole segment. A start width of 3.4 is
    // down to 2.5 at 100 px and stays at 0.9 from about 278 px. Opacity is full up to 63 px and
    // levels off at 45 % from 294 px.
    const float far = glm::length(points[i] - impact);
    const float width = std::max(0.9f, startWidth - far * 0.009f);
    c.Fill(Segment(points[i - 1], points[i], width), White(opacity * std::clamp(1.15f - far / 420.0f, 0.45f, 1.0f)));
  }
}

void DrawCrackedGlass(Canvas& c) {
  // Every step below draws from this one sequence, so adding, removing or moving a draw changes
  // all the cracks that follow it.
  Random random(0x7a11d31u);
  const Vec2 impact(322.0f, 232.0f);
  const float limit = 520.0f;
  const int rayCount = 14;
  std::vector<std::vector<Vec2>> rays;
  for (int i = 0; i < rayCount; ++i) {
    // Rays start 25.7 degrees apart and shift by at most 9 each, so neighbours keep at least 7.7
    // degrees between them. That keeps `rays` in angular order, which the shards and ring cracks
    // rely on when they pair ray i with ray i + 1.
    float angle = 360.0f * static_cast<float>(i) / rayCount + random.Range(-9.0f, 9.0f);
    std::vector<Vec2> ray{AtAngle(impact, random.Range(3.0f, 7.0f), angle)};
    // Most cracks run out of the picture; some stop on the way.
    const float reach = random.Next() < 0.3f ? random.Range(170.0f, 300.0f) : limit;
    // The box is the 512 px picture with a 4 px margin. Its farthest corner is about 432 px from
    // the impact, so with `limit` (520) it is the box that ends the ray, not the distance.
    while (glm::length(ray.back() - impact) < reach && Box{Vec2(-4.0f), Vec2(516.0f)}.Contains(ray.back())) {
      angle += random.Range(-11.0f, 11.0f);
      ray.push_back(AtAngle(ray.back(), random.Range(16.0f, 38.0f), angle));
    }
    rays.push_back(std::move(ray));
  }
  // Shards: faint faces between neighbouring cracks near the impact.
  const float rings[] = {24.0f, 56.0f, 102.0f, 168.0f, 250.0f};
  for (int i = 0; i < rayCount; ++i) {
    const auto& a = rays[static_cast<std::size_t>(i)];
    // The remainder pairs the last ray with the first and closes the circle.
    const auto& b = rays[static_cast<std::size_t>((i + 1) % rayCount)];
    for (int k = 0; k + 1 < 5; ++k) {
      // Leaves out about a third of the faces, so the glass looks uneven.
      if (random.Next() < 0.35f) continue;
      const float r0 = rings[k];
      const float r1 = rings[k + 1];
      // Where a crack ends before a ring, its corner falls on the crack's tip and the face becomes
      // narrower there.
      const Vec2 a0 = AtRadius(a, impact, r0);
      const Vec2 a1 = AtRadius(a, impact, r1);
      c.Fill(Polygon({a0, a1, AtRadius(b, impact, r1), AtRadius(b, impact, r0)}),
             White(random.Range(0.04f, k < 2 ? 0.24f : 0.14f)), 1.5f);
      // A glint along one edge of some shards.
      if (random.Next() < 0.3f) c.Fill(Segment(a0 + (a1 - a0) * 0.15f, a0 + (a1 - a0) * 0.7f, 2.2f), White(0.35f), 2.0f);
    }
  }
  // Ring cracks joining neighbouring rays, more often near the impact.
  for (int k = 0; k < 5; ++k) {
    for (int i = 0; i < rayCount; ++i) {
      // The chance of a joint falls by 14 points per ring, from 95 % at the innermost to 39 % at
      // the outermost.
      if (random.Next() > 0.95f - 0.14f * static_cast<float>(k)) continue;
      const float r = rings[k] * random.Range(0.9f, 1.1f);
      const Vec2 p0 = AtRadius(rays[static_cast<std::size_t>(i)], impact, r);
      const Vec2 p1 = AtRadius(rays[static_cast<std::size_t>((i + 1) % rayCount)], impact, r);
      const Vec2 mid = (p0 + p1) * 0.5f;
      // Moves the middle of the joint up to 4 % towards the impact or 8 % away from it, so the
      // joint has a slight kink.
      const Vec2 bend = impact + (mid - impact) * random.Range(0.96f, 1.08f);
      DrawCrack(c, {p0, bend, p1}, impact, 1.9f, 0.8f);
    }
  }
  // Branches off the main cracks.
  for (const auto& ray : rays) {
    // Starts at the third point and leaves out the tip, so branches grow neither right at the
    // impact nor from a crack's end.
    for (std::size_t v = 2; v + 1 < ray.size(); ++v) {
      if (random.Next() > 0.28f) continue;
      const Vec2 dir = ray[v] - ray[v - 1];
      float angle = std::atan2(dir.y, dir.x) * 180.0f / 3.14159265f + (random.Next() < 0.5f ? -1.0f : 1.0f) * random.Range(22.0f, 42.0f);
      std::vector<Vec2> branch{ray[v]};
      // Range stays below 4 here and the cast cuts off the fraction, which gives 2 to 5 steps.
      const int steps = 2 + static_cast<int>(random.Range(0.0f, 4.0f));
      for (int s = 0; s < steps; ++s) {
        angle += random.Range(-12.0f, 12.0f);
        branch.push_back(AtAngle(branch.back(), random.Range(12.0f, 28.0f), angle));
      }
      DrawCrack(c, branch, impact, 1.8f, 0.75f);
    }
  }
  // The main cracks come after the shards, joints and branches, so their wider lines lie on top
  // where these meet them.
  for (const auto& ray : rays) DrawCrack(c, ray, impact, 3.4f, 0.95f);
  // The impact: a bright crushed spot with tiny splinters.
  c.Fill(Circle(impact, 22.0f), White(0.35f), 18.0f);
  for (int i = 0; i < 10; ++i) {
    const float angle = random.Range(0.0f, 360.0f);
    c.Fill(Segment(AtAngle(impact, 2.0f, angle), AtAngle(impact, random.Range(7.0f, 14.0f), angle), 1.2f), White(0.9f));
  }
  // Covers the inner ends of the splinters, which start 2 px from the impact.
  c.Fill(Circle(impact, 4.5f), White());
}

void DrawBurst(Canvas& c) {
  const Vec2 centre(128.0f);
  const int rays = 18;
  // With 18 rays this is 5 degrees: each ray is 10 wide and is followed by a gap of 10.
  const float halfWidth = 180.0f / rays * 0.5f;
  const Paint fade = [centre](Vec2 p, float) {
    // The fade is squared: alpha is 0.95 at the centre, about 0.24 halfway out and 0 at 127 px,
    // where the circle cuts the rays.
    const float t = std::clamp(glm::length(p - centre) / 127.0f, 0.0f, 1.0f);
    return White((1.0f - t) * (1.0f - t) * 0.95f);
  };
  for (int i = 0; i < rays; ++i) {
    const float angle = 360.0f * static_cast<float>(i) / rays - 90.0f;
    // The triangles reach well past the circle, so the cut gives each ray a round end instead of a
    // straight one.
    c.Fill(Intersect(Polygon({centre, AtAngle(centre, 190.0f, angle - halfWidth), AtAngle(centre, 190.0f, angle + halfWidth)}),
                     Circle(centre, 127.0f)),
           fade, 2.0f);
  }
  c.Fill(Circle(centre, 40.0f), White(0.5f), 50.0f);
}

void DrawSparkle(Canvas& c) {
  const Vec2 centre(32.0f);
  c.Fill(Circle(centre, 14.0f), White(0.45f), 16.0f);
  // The smaller star is turned 45 degrees from the larger one, so its points show in the gaps
  // between the larger points.
  c.Fill(Star(centre, 4, 17.0f, 3.0f, -45.0f), White(0.75f));
  c.Fill(Star(centre, 4, 30.0f, 5.0f, -90.0f), White());
}

}  // namespace

// Only stores the drawing functions; they run when a canvas is passed to them. The borders must
// enclose whatever may not stretch: a corner radius of 20 fits in a border of 24.
void AddUiShapes(std::vector<SpriteDef>& out) {
  out.push_back({"PanelRound", SpriteKind::sliced, 64, 64, {24, 24, 24, 24},
                 [](Canvas& c) { c.Fill(RoundRect(Vec2(0.0f), Vec2(64.0f), 20.0f), White()); }});
  out.push_back({"PanelOutline", SpriteKind::sliced, 64, 64, {24, 24, 24, 24},
                 [](Canvas& c) { c.Fill(RoundRect(Vec2(0.0f), Vec2(64.0f), 20.0f), RimRamp(4.0f)); }});
  // The grey shape sits 8 px lower and shows as a lip under the face. The bottom border of 32
  // covers y = 40 to 72, so the lip and the face's gradient from 44 to 64 are not stretched.
  out.push_back({"ButtonRound", SpriteKind::sliced, 64, 72, {24, 32, 24, 24}, [](Canvas& c) {
                   c.Fill(RoundRect({0.0f, 8.0f}, {64.0f, 72.0f}, 20.0f), Grey(0.6f));
                   c.Fill(RoundRect(Vec2(0.0f), Vec2(64.0f), 20.0f), Linear({0.0f, 44.0f}, White(), {0.0f, 64.0f}, Grey(0.9f)));
                 }});
  // The top and bottom borders use up the full height of 32, so only the width has a middle part
  // to stretch.
  out.push_back({"Pill", SpriteKind::sliced, 64, 32, {16, 16, 16, 16},
                 [](Canvas& c) { c.Fill(RoundRect(Vec2(0.0f), {64.0f, 32.0f}, 16.0f), White()); }});
  // The gradient ends at y = 10, inside the top border of 12.
  out.push_back({"BarBack", SpriteKind::sliced, 48, 24, {12, 12, 12, 12}, [](Canvas& c) {
                   c.Fill(RoundRect(Vec2(0.0f), {48.0f, 24.0f}, 12.0f), Linear({0.0f, 0.0f}, Grey(0.8f), {0.0f, 10.0f}, White()));
                 }});
  out.push_back({"BarFill", SpriteKind::sliced, 48, 24, {12, 12, 12, 12}, [](Canvas& c) {
                   c.Fill(RoundRect(Vec2(0.0f), {48.0f, 24.0f}, 12.0f), Linear({0.0f, 13.0f}, White(), {0.0f, 24.0f}, Grey(0.82f)));
                 }});
  // A radius of 63 leaves one pixel free on each side for the smoothed edge.
  out.push_back({"Circle", SpriteKind::whole, 128, 128, {}, [](Canvas& c) { c.Fill(Circle(Vec2(64.0f), 63.0f), White()); }});
  out.push_back({"Ring", SpriteKind::whole, 128, 128, {}, [](Canvas& c) { c.Fill(Ring(Vec2(64.0f), 63.0f, 14.0f), White()); }});
  out.push_back({"Glow", SpriteKind::whole, 128, 128, {}, DrawGlow});
  out.push_back({"Shade", SpriteKind::whole, 8, 8, {}, [](Canvas& c) { c.Fill(Rect(Vec2(0.0f), Vec2(8.0f)), White()); }});
  out.push_back({"Vignette", SpriteKind::whole, 256, 256, {}, DrawVignette});
  out.push_back({"CrackedGlass", SpriteKind::whole, 512, 512, {}, DrawCrackedGlass});
  out.push_back({"Burst", SpriteKind::whole, 256, 256, {}, DrawBurst});
  out.push_back({"Sparkle", SpriteKind::whole, 64, 64, {}, DrawSparkle});
}

}  // namespace sprites
