// The content primitives: flat-shaded, unit-sized, centred on the origin.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>

#include "platform/Mesh.h"

namespace platform {

namespace {

// Octahedral coordinates of a unit vector: it projected onto the octahedron |x| + |y| + |z| = 1,
// the lower half folded over the upper, in 32767ths.
std::int16_t Snorm16(float v) { return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)); }
// Zero counts as positive because the folding in From multiplies by this. The normal (0, 0, -1)
// must become (1, 1), while a sign of 0 would leave (0, 0), which Normal() reads as +z.
float SignNotZero(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
// Rounding rather than truncating brings a colour that was k / 255 back to exactly k, even when
// the float product lands just below it.
std::uint8_t Unorm8(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

PackedVertex PackedVertex::From(Vec3 position, Vec3 normal, Vec4 colour) {
  PackedVertex packed;
  packed.position = position;
  // Dividing x and y by this sum puts the point on the octahedron. z needs no storing, as Normal()
  // gets it back as 1 - |x| - |y|.
  const float sum = std::abs(normal.x) + std::abs(normal.y) + std::abs(normal.z);
  Vec2 p = sum > 0.0f ? Vec2(normal.x, normal.y) / sum : Vec2(0.0f);
  // The lower half is folded outward into the corners of the square. The normal (0.6, 0, -0.8) has
  // sum 1.4 and p = (0.429, 0), which folds to (1, 0.571). Normal() finds z = -0.571 there and
  // undoes the fold.
  if (sum > 0.0f && normal.z < 0.0f)
    p = Vec2((1.0f - std::abs(p.y)) * SignNotZero(p.x), (1.0f - std::abs(p.x)) * SignNotZero(p.y));
  if (sum == 0.0f) p = Vec2(0.0f, 1.0f);  // no direction: up, like a MeshVertex's default
  packed.normal[0] = Snorm16(p.x);
  packed.normal[1] = Snorm16(p.y);
  for (int c = 0; c < 4; ++c) packed.colour[c] = Unorm8(colour[c]);
  return packed;
}

void Mesh::AddJoints(const VertexJoints& joints) {
  // Only the last run is compared, since runs must keep vertex order: bones A, A, B, A give runs
  // of 2, 1 and 1. A new run starts at 0 because the increment below counts this vertex in either
  // case.
  if (skin.empty() || !(skin.back().joints == joints)) skin.push_back({0, joints});
  ++skin.back().count;
}

std::size_t Mesh::SkinnedCount() const {
  std::size_t count = 0;
  for (const SkinRun& run : skin) count += run.count;
  return count;
}

// Walks the runs, turning `vertex` into an offset within those that remain. With runs of 3 and 2,
// vertex 4 becomes 1 and falls in the second. A vertex past the last run, or a mesh without a
// skin, gets bone 0 at full weight.
VertexJoints Mesh::JointsOf(std::size_t vertex) const {
  for (const SkinRun& run : skin) {
    if (vertex < run.count) return run.joints;
    vertex -= run.count;
  }
  return {};
}

MeshVertex Mesh::Vertex(std::size_t i) const {
  if (!vertices.empty()) return vertices[i];
  const PackedVertex& p = packed[i];
  return MeshVertex{p.position, p.Normal(), p.Colour(), Vec2(0.0f)};
}

const MeshBounds& Mesh::Bounds() const {
  const void* storage = vertices.empty() ? static_cast<const void*>(packed.data()) : vertices.data();
  const std::size_t count = VertexCount();
  // The cache is matched by storage address and count alone, so positions edited in place would
  // still get the old sphere. A copied mesh has its own storage and works its sphere out again.
  if (storage == boundsOf && count == boundsCount) return boundsCache;
  auto positionOf = [&](std::size_t i) { return vertices.empty() ? packed[i].position : vertices[i].position; };
  Vec3 low(0.0f), high(0.0f);
  for (std::size_t i = 0; i < count; ++i) {
    // The first vertex starts the box. Starting from the origin would stretch the box to include
    // it for a mesh that lies elsewhere.
    low = i == 0 ? positionOf(i) : glm::min(low, positionOf(i));
    high = i == 0 ? positionOf(i) : glm::max(high, positionOf(i));
  }
  boundsCache.centre = (low + high) * 0.5f;
  float farthest = 0.0f;
  // The radius is measured to the farthest vertex from the box's centre, not taken from the box's
  // diagonal. The sphere holds every vertex but need not be the smallest one. An empty mesh gets
  // radius 0 at the origin.
  for (std::size_t i = 0; i < count; ++i) farthest = std::max(farthest, glm::length(positionOf(i) - boundsCache.centre));
  boundsCache.radius = farthest;
  boundsOf = storage;
  boundsCount = count;
  return boundsCache;
}

// `other` must be a different mesh, because its count is read again on each pass while this one
// grows. Skin runs are not carried over.
void Mesh::Append(const Mesh& other, const Mat4& transform) {
  // Taken before any vertex is added, so that the other mesh's indices can be shifted past the
  // present ones: after a 36-vertex box, its index 0 becomes 36.
  const auto base = static_cast<std::uint32_t>(vertices.size());
  // The inverse transpose keeps normals perpendicular to their faces under uneven scale. It needs
  // an invertible transform, so no axis may have scale 0.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  vertices.reserve(vertices.size() + other.VertexCount());
  for (std::size_t i = 0; i < other.VertexCount(); ++i) {
    MeshVertex v = other.Vertex(i);
    v.position = Vec3(transform * Vec4(v.position, 1.0f));
    v.normal = glm::normalize(normalMatrix * v.normal);
    vertices.push_back(v);
  }
  indices.reserve(indices.size() + other.IndexCount());
  for (std::size_t i = 0; i < other.IndexCount(); ++i) indices.push_back(base + other.Index(i));
}

namespace {

// One flat triangle: its own three vertices so that its normal is the face's.
void AddTriangle(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c, Vec4 colour) {
  // The corner order decides which way the face looks: counter-clockwise seen from outside gives
  // an outward normal. The corners must not lie on one line, or there is no direction to
  // normalize.
  const Vec3 normal = glm::normalize(glm::cross(b - a, c - a));
  const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
  for (const Vec3& p : {a, b, c}) {
    mesh.vertices.push_back({p, normal, colour, Vec2(p.x + 0.5f, p.z + 0.5f)});
  }
  mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2});
}

// The corners go around the outline in order and lie in one plane, as the quad is split along a-c
// and each half works out its own normal.
void AddQuad(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec4 colour) {
  AddTriangle(mesh, a, b, c, colour);
  AddTriangle(mesh, a, c, d, colour);
}

}  // namespace

namespace MeshPrimitives {

Mesh Box(Vec4 colour) {
  Mesh mesh;
  mesh.name = "box";
  const float h = 0.5f;
  // Corner i + 4 is corner i moved from -z to +z.
  const Vec3 p[8] = {{-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h},
                     {-h, -h, h},  {h, -h, h},  {h, h, h},  {-h, h, h}};
  AddQuad(mesh, p[0], p[3], p[2], p[1], colour);  // back (-z)
  AddQuad(mesh, p[4], p[5], p[6], p[7], colour);  // front (+z)
  AddQuad(mesh, p[0], p[4], p[7], p[3], colour);  // left (-x)
  AddQuad(mesh, p[1], p[2], p[6], p[5], colour);  // right (+x)
  AddQuad(mesh, p[3], p[7], p[6], p[2], colour);  // top
  AddQuad(mesh, p[0], p[1], p[5], p[4], colour);  // bottom
  return mesh;
}

Mesh Wedge(Vec4 colour) {
  Mesh mesh;
  mesh.name = "wedge";
  const float h = 0.5f;
  // Full height at +z, down to the floor at -z.
  const Vec3 b0{-h, -h, -h}, b1{h, -h, -h}, b2{h, -h, h}, b3{-h, -h, h};
  const Vec3 t2{h, h, h}, t3{-h, h, h};
  AddQuad(mesh, b0, b1, b2, b3, colour);   // bottom
  AddQuad(mesh, b3, b2, t2, t3, colour);   // front face (+z)
  AddQuad(mesh, b0, t3, t2, b1, colour);   // slope
  AddTriangle(mesh, b0, b3, t3, colour);   // left side
  AddTriangle(mesh, b1, t2, b2, colour);   // right side
  return mesh;
}

Mesh Cylinder(Vec4 colour, int sides) {
  Mesh mesh;
  mesh.name = "cylinder";
  if (sides < 3) sides = 3;
  const float h = 0.5f;
  for (int i = 0; i < sides; ++i) {
    const float a0 = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(sides);
    const float a1 = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i + 1) / static_cast<float>(sides);
    const Vec3 r0{h * std::cos(a0), 0.0f, h * std::sin(a0)};
    const Vec3 r1{h * std::cos(a1), 0.0f, h * std::sin(a1)};
    const Vec3 up{0.0f, h, 0.0f};
    // Corners lie on the radius 0.5, so the flat facets run slightly inside the true circle.
    AddQuad(mesh, r0 - up, r0 + up, r1 + up, r1 - up, colour);
    AddTriangle(mesh, up, r1 + up, r0 + up, colour);
    AddTriangle(mesh, -up, r0 - up, r1 - up, colour);
  }
  return mesh;
}

Mesh Cone(Vec4 colour, int sides) {
  Mesh mesh;
  mesh.name = "cone";
  if (sides < 3) sides = 3;
  const float h = 0.5f;
  const Vec3 tip{0.0f, h, 0.0f}, centre{0.0f, -h, 0.0f};
  for (int i = 0; i < sides; ++i) {
    const float a0 = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(sides);
    const float a1 = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i + 1) / static_cast<float>(sides);
    const Vec3 r0{h * std::cos(a0), -h, h * std::sin(a0)};
    const Vec3 r1{h * std::cos(a1), -h, h * std::sin(a1)};
    AddTriangle(mesh, r0, tip, r1, colour);
    AddTriangle(mesh, centre, r0, r1, colour);
  }
  return mesh;
}

Mesh Ball(Vec4 colour, int detail) {
  const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
  std::vector<Vec3> points = {{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0},
                              {0, -1, t}, {0, 1, t}, {0, -1, -t}, {0, 1, -t},
                              {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
  std::vector<std::array<int, 3>> faces = {
      {0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
      {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
      {3, 8, 9},  {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
  // The corners, built from the golden ratio, are all equally far from the origin. Normalizing
  // puts them on the unit sphere, where the midpoints added below also go.
  for (Vec3& p : points) p = glm::normalize(p);
  if (detail < 0) detail = 0;
  // Each level makes four faces of one: 20, 80, then 320, with three vertices each in the finished
  // mesh.
  if (detail > 2) detail = 2;
  for (int level = 0; level < detail; ++level) {
    std::map<std::pair<int, int>, int> middles;
    auto middle = [&](int a, int b) {
      // Neighbouring faces walk their shared edge in opposite directions. Ordering the pair lets
      // both find the same midpoint.
      const auto key = std::minmax(a, b);
      // The size before the push is the index the new point will get: 12 for the first edge split.
      auto [it, added] = middles.try_emplace(key, static_cast<int>(points.size()));
      if (added) points.push_back(glm::normalize(points[a] + points[b]));
      return it->second;
    };
    std::vector<std::array<int, 3>> finer;
    for (const auto& f : faces) {
      const int ab = middle(f[0], f[1]);
      const int bc = middle(f[1], f[2]);
      const int ca = middle(f[2], f[0]);
      // Three corner triangles and the middle one, all wound like the face they replace so that
      // normals stay outward.
      finer.push_back({f[0], ab, ca});
      finer.push_back({f[1], bc, ab});
      finer.push_back({f[2], ca, bc});
      finer.push_back({ab, bc, ca});
    }
    faces = std::move(finer);
  }
  Mesh mesh;
  mesh.name = "ball";
  for (const auto& f : faces) {
    AddTriangle(mesh, points[f[0]] * 0.5f, points[f[1]] * 0.5f, points[f[2]] * 0.5f, colour);
  }
  return mesh;
}

Mesh Quad(Vec4 colour) {
  Mesh mesh;
  mesh.name = "quad";
  const float h = 0.5f;
  AddQuad(mesh, {-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}, colour);
  return mesh;
}

Mesh Disc(Vec4 colour, int sides) {
  Mesh mesh;
  mesh.name = "disc";
  sides = std::max(sides, 3);
  const float step = 6.2831853f / static_cast<float>(sides);
  auto rim = [&](int i) {
    const float angle = step * static_cast<float>(i);
    return Vec3(0.5f * std::cos(angle), 0.0f, 0.5f * std::sin(angle));
  };
  // Growing angles run from +x toward +z, which is clockwise seen from above, so rim(i + 1) comes
  // first to make the normal +y.
  for (int i = 0; i < sides; ++i) AddTriangle(mesh, Vec3(0.0f), rim(i + 1), rim(i), colour);
  return mesh;
}

}  // namespace MeshPrimitives
}  // namespace platform
