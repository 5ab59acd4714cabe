// Low-poly geometry built from content: flat-shaded triangles with a colour per vertex.
// Meshes are built at load and shared between the objects (and pooled copies) that show them.
#pragma once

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

// The bones that move a vertex of a skinned mesh (indices into its renderer's bone list, at most
// kMaxJoints bones) and their weights in 255ths, which add up to 255: eight bytes a vertex, since
// a model keeps one per vertex of its body.
struct VertexJoints {
  static constexpr std::size_t kMaxJoints = 256;
  std::uint8_t joints[4] = {0, 0, 0, 0};
  std::uint8_t weights[4] = {255, 0, 0, 0};

  float Weight(int k) const { return static_cast<float>(weights[k]) / 255.0f; }
  bool OnOneBone() const { return weights[0] == 255; }
};

struct Mesh {
  std::string name;
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;  // triangles, counter-clockwise seen from outside
  std::vector<VertexJoints> skin;      // one per vertex for a skinned mesh, else empty

  // Appends another mesh moved by `transform` (used to merge a model's parts into one draw).
  void Append(const Mesh& other, const Mat4& transform);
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
