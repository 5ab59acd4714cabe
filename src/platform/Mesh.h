// Low-poly geometry built from content: flat-shaded triangles with a colour per vertex.
// Meshes are built at load and shared between the objects (and pooled copies) that show them.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace platform {

struct MeshVertex {
  Vec3 position{0.0f};
  Vec3 normal{0.0f, 1.0f, 0.0f};
  Vec4 colour{1.0f};
  Vec2 uv{0.0f};
};

// A vertex as a model read from a file keeps it: 20 bytes instead of MeshVertex's 48. The colour
// in bytes (model colours are bytes already: exact), the unit normal in two 16-bit octahedral
// coordinates (within 0.01 degree), and no texture coordinates (models are coloured per vertex).
struct PackedVertex {
  Vec3 position{0.0f};
  std::int16_t normal[2] = {0, 32767};
  std::uint8_t colour[4] = {255, 255, 255, 255};

  static PackedVertex From(Vec3 position, Vec3 normal, Vec4 colour);
  // Inline: the renderer unpacks every vertex of a model every frame.
  Vec3 Normal() const {
    const float x = static_cast<float>(normal[0]) / 32767.0f, y = static_cast<float>(normal[1]) / 32767.0f;
    Vec3 n(x, y, 1.0f - std::abs(x) - std::abs(y));
    const float fold = std::max(-n.z, 0.0f);
    n.x += n.x >= 0.0f ? -fold : fold;
    n.y += n.y >= 0.0f ? -fold : fold;
    return glm::normalize(n);
  }
  Vec4 Colour() const {
    return Vec4(colour[0], colour[1], colour[2], colour[3]) / 255.0f;  // exactly k / 255
  }
};

// The bones that move a vertex of a skinned mesh (indices into its renderer's bone list, at most
// kMaxJoints bones) and their weights in 255ths, which add up to 255: eight bytes a vertex, since
// a model keeps one per vertex of its body.
struct VertexJoints {
  static constexpr std::size_t kMaxJoints = 256;
  std::uint8_t joints[4] = {0, 0, 0, 0};
  std::uint8_t weights[4] = {255, 0, 0, 0};

  float Weight(int k) const { return static_cast<float>(weights[k]) / 255.0f; }
  bool OnOneBone() const { return weights[0] == 255; }
  bool operator==(const VertexJoints&) const = default;
};

// Consecutive vertices on the same bones with the same weights. A model's parts are each on one
// bone, so a body of thousands of vertices keeps a few dozen runs, and the renderer finds each
// run's matrix once.
struct SkinRun {
  std::uint32_t count = 0;
  VertexJoints joints;
};

// A sphere around a mesh's vertices, in the mesh's own space.
struct MeshBounds {
  Vec3 centre{0.0f};
  float radius = 0.0f;
};

// A mesh keeps its vertices in one of two forms: `vertices` (built in code: primitives, track
// pieces, the backdrop, with texture coordinates) or `packed` (models read from files, which also
// keep their indices in 16 bits where they fit).
struct Mesh {
  std::string name;
  std::vector<MeshVertex> vertices;
  std::vector<PackedVertex> packed;
  std::vector<std::uint32_t> indices;  // triangles, counter-clockwise seen from outside
  std::vector<std::uint16_t> shortIndices;  // instead, for a packed mesh of at most 65536 vertices
  std::vector<SkinRun> skin;           // a skinned mesh's vertices in order, by runs; else empty

  std::size_t VertexCount() const { return vertices.empty() ? packed.size() : vertices.size(); }
  std::size_t IndexCount() const { return indices.empty() ? shortIndices.size() : indices.size(); }
  std::uint32_t Index(std::size_t i) const { return indices.empty() ? shortIndices[i] : indices[i]; }
  // The next vertex's bones (a skinned mesh gives them for every vertex in order).
  void AddJoints(const VertexJoints& joints);
  // The vertices the skin runs cover (VertexCount() for a skinned mesh) and one's bones.
  std::size_t SkinnedCount() const;
  VertexJoints JointsOf(std::size_t vertex) const;
  // Vertex i in the float form, whichever form the mesh keeps (a packed one has uv 0).
  MeshVertex Vertex(std::size_t i) const;
  // Appends another mesh moved by `transform` (used to merge a model's parts into one draw), in
  // this mesh's float form.
  void Append(const Mesh& other, const Mat4& transform);
  // The sphere around the vertices (the renderer culls with it), worked out on first use and kept
  // while the vertex storage is the same one: a mesh is not changed once renderers share it.
  const MeshBounds& Bounds() const;

  // Bounds()'s cache and the storage it was made from.
  mutable MeshBounds boundsCache;
  mutable const void* boundsOf = nullptr;
  mutable std::size_t boundsCount = 0;
};

using MeshRef = std::shared_ptr<const Mesh>;

// The primitives content is built from. Each is centred on the origin with unit extent (a box
// from -0.5 to 0.5 on every axis) so that an object's scale is its size, and has flat normals.
namespace MeshPrimitives {
Mesh Box(Vec4 colour);
// A box whose top face slopes down toward -z: a ramp of unit length, unit height.
Mesh Wedge(Vec4 colour);
// Along y, `sides` facets (at least 3).
Mesh Cylinder(Vec4 colour, int sides = 8);
Mesh Cone(Vec4 colour, int sides = 8);
// A faceted ball of unit diameter (an icosahedron subdivided `detail` times, 0 to 2).
Mesh Ball(Vec4 colour, int detail = 1);
// A flat square in the x-z plane facing +y.
Mesh Quad(Vec4 colour);
// A flat round disc of unit diameter in the x-z plane facing +y (a fake shadow: draw it dark
// with a tint alpha below 1 just above the ground).
Mesh Disc(Vec4 colour, int sides = 16);
}  // namespace MeshPrimitives

}  // namespace platform
