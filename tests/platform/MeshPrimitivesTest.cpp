/*
 * Checks the geometry that meshes are built from: which way triangles face, how large the shapes
 * are, how meshes merge, how exactly packed vertices keep their values, and the bounding sphere. A
 * mesh holds either float vertices with their indices or packed vertices with 16-bit ones, and
 * VertexCount() and Vertex() read both forms alike. The two helpers walk a mesh's vertices or
 * index triples and put its name in their failure messages. The bounds tests read the sphere,
 * change the mesh and read it again, since a result kept from the first call must not survive the
 * change.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/Mesh.h"

namespace {

using platform::Mesh;
using platform::Vec3;
using platform::Vec4;

// Every face points away from the inside (the mean of the vertices of these convex shapes), so
// back-face culling keeps the outside.
void ExpectOutwardFaces(const Mesh& mesh) {
  // Whole triples are required because the loop below reads i + 1 and i + 2 unchecked. A failed
  // ASSERT leaves only this helper, and the calling test carries on.
  ASSERT_EQ(mesh.indices.size() % 3, 0u);
  Vec3 inside(0.0f);
  for (const auto& v : mesh.vertices) inside += v.position / static_cast<float>(mesh.vertices.size());
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const Vec3 a = mesh.vertices[mesh.indices[i]].position;
    const Vec3 b = mesh.vertices[mesh.indices[i + 1]].position;
    const Vec3 c = mesh.vertices[mesh.indices[i + 2]].position;
    // The cross product points to the side from which a, b, c run anticlockwise: (0,0,0), (1,0,0),
    // (0,1,0) gives (0,0,1). It must agree with the direction from the inside to the face. A
    // triangle without area gives 0 and fails as well.
    const Vec3 winding = glm::cross(b - a, c - a);
    const Vec3 centre = (a + b + c) / 3.0f - inside;
    EXPECT_GT(glm::dot(winding, centre), 0.0f) << mesh.name << " face " << i / 3;
  }
}

void ExpectUnitBounds(const Mesh& mesh) {
  // The limits start the wrong way round so that the first vertex replaces both.
  Vec3 low(1e9f), high(-1e9f);
  for (const auto& v : mesh.vertices) {
    low = glm::min(low, v.position);
    high = glm::max(high, v.position);
  }
  for (int axis = 0; axis < 3; ++axis) {
    // The small slack allows for float rounding in computed positions. Only the outer limit is
    // checked, so a shape may be smaller than the box.
    EXPECT_GE(low[axis], -0.5f - 1e-5f) << mesh.name;
    EXPECT_LE(high[axis], 0.5f + 1e-5f) << mesh.name;
  }
}

TEST(MeshPrimitives, ClosedShapesFaceOutwardInsideTheUnitBox) {
  const Vec4 red{1, 0, 0, 1};
  for (const Mesh& mesh : {platform::MeshPrimitives::Box(red), platform::MeshPrimitives::Wedge(red),
                           platform::MeshPrimitives::Cylinder(red, 6),
                           platform::MeshPrimitives::Cone(red, 5),
                           platform::MeshPrimitives::Ball(red, 1)}) {
    ExpectOutwardFaces(mesh);
    ExpectUnitBounds(mesh);
    for (const auto& v : mesh.vertices) EXPECT_EQ(v.colour, red);
  }
}

TEST(MeshPrimitives, FlatShapesFaceUpInsideTheUnitSquare) {
  for (const Mesh& mesh : {platform::MeshPrimitives::Quad(Vec4(1)), platform::MeshPrimitives::Disc(Vec4(1), 12)}) {
    // Without this an empty mesh would pass, as the loops below would have nothing to check.
    ASSERT_FALSE(mesh.indices.empty()) << mesh.name;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
      const Vec3 a = mesh.vertices[mesh.indices[i]].position;
      const Vec3 b = mesh.vertices[mesh.indices[i + 1]].position;
      const Vec3 c = mesh.vertices[mesh.indices[i + 2]].position;
      // A flat shape has no inside to measure from, so up is the reference instead: (0,0,0),
      // (0,0,1), (1,0,0) gives (0,1,0).
      EXPECT_GT(glm::cross(b - a, c - a).y, 0.0f) << mesh.name << " face " << i / 3;
    }
    ExpectUnitBounds(mesh);
    for (const auto& v : mesh.vertices) EXPECT_FLOAT_EQ(v.position.y, 0.0f) << mesh.name;
  }
  // Three indices for each segment: 12 * 3 = 36. A request for 1 segment is raised to 3, hence 9.
  EXPECT_EQ(platform::MeshPrimitives::Disc(Vec4(1), 12).indices.size(), 36u);
  EXPECT_EQ(platform::MeshPrimitives::Disc(Vec4(1), 1).indices.size(), 9u);  // at least a triangle
}

TEST(MeshPrimitives, AppendMovesVerticesAndOffsetsIndices) {
  Mesh merged = platform::MeshPrimitives::Box(Vec4(1));
  const auto boxVertices = merged.vertices.size();
  const Mesh quad = platform::MeshPrimitives::Quad(Vec4(1));
  merged.Append(quad, glm::translate(platform::Mat4(1.0f), Vec3(0, 2, 0)));
  ASSERT_EQ(merged.vertices.size(), boxVertices + quad.vertices.size());
  // The quad lies at y = 0, so the translation alone puts its vertices at 2. They follow the box's
  // in the merged list, so each appended index has to grow by the box's vertex count or it would
  // point into the box.
  EXPECT_FLOAT_EQ(merged.vertices[boxVertices].position.y, 2.0f);
  EXPECT_EQ(merged.indices.back(), quad.indices.back() + boxVertices);
}

// The packed vertex a model keeps: byte colours exact for colours in 255ths (the content's), and
// every direction of normal within 0.01 degree, the axes exactly.
TEST(PackedVertexTest, KeepsColoursInBytesAndNormalsWithinAHundredthOfADegree) {
  using platform::PackedVertex;
  for (int k = 0; k <= 255; ++k) {
    // Red rises while green falls, so each step tests two byte values. The comparison is exact: a
    // colour must come back as the very same float, not merely a close one.
    const Vec4 colour(static_cast<float>(k) / 255.0f, static_cast<float>(255 - k) / 255.0f, 0.0f, 1.0f);
    EXPECT_EQ(PackedVertex::From(Vec3(0.0f), Vec3(0, 1, 0), colour).Colour(), colour) << k;
  }
  EXPECT_EQ(PackedVertex::From(Vec3(0.0f), Vec3(0, 1, 0), Vec4(-1.0f, 2.0f, 0.5f, 1.0f)).Colour().r, 0.0f) << "clamped";
  for (const Vec3 axis : {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 1, 0), Vec3(0, -1, 0), Vec3(0, 0, 1), Vec3(0, 0, -1)})
    EXPECT_EQ(PackedVertex::From(Vec3(0.0f), axis, Vec4(1.0f)).Normal(), axis);
  float worst = 0.0f;
  // Both angles advance by pi / 32: 64 steps make a full turn, and j from 0 to 32 runs from
  // straight down to straight up. The sine is limited to 1 below because rounding could push it
  // just above, where asin gives NaN.
  for (int i = 0; i < 64; ++i)
    for (int j = 0; j <= 32; ++j) {
      const float around = static_cast<float>(i) * 0.0981748f, up = static_cast<float>(j) * 0.0981748f - 1.5707963f;
      const Vec3 normal(std::cos(up) * std::cos(around), std::sin(up), std::cos(up) * std::sin(around));
      const PackedVertex packed = PackedVertex::From(Vec3(1.5f, -2.0f, 0.25f), normal, Vec4(1.0f));
      EXPECT_EQ(packed.position, Vec3(1.5f, -2.0f, 0.25f));
      // The angle by its sine: a cosine this close to 1 is lost in float rounding.
      worst = std::max(worst, std::asin(std::min(glm::length(glm::cross(packed.Normal(), glm::normalize(normal))), 1.0f)));
    }
  EXPECT_LT(glm::degrees(worst), 0.01f);
  // The three floats of the position take 12 bytes, which leaves 8 for normal and colour together.
  // A new field or padding would show up here.
  EXPECT_EQ(sizeof(PackedVertex), 20u);
}

TEST(PackedVertexTest, AMeshReadsEitherFormAsFloatsAndAppendsAPackedOne) {
  Mesh packed;
  // Only the packed lists are filled and `vertices` stays empty, so the count and the values read
  // below must come from the packed form.
  packed.packed.push_back(platform::PackedVertex::From(Vec3(1, 2, 3), Vec3(0, 0, -1), Vec4(1, 0, 0, 1)));
  packed.shortIndices = {0, 0, 0};
  ASSERT_EQ(packed.VertexCount(), 1u);
  EXPECT_EQ(packed.Vertex(0).normal, Vec3(0, 0, -1));
  EXPECT_EQ(packed.Vertex(0).uv, platform::Vec2(0.0f)) << "models have no texture coordinates";
  Mesh merged = platform::MeshPrimitives::Quad(Vec4(1.0f));
  const std::size_t before = merged.VertexCount();
  // The packed vertex is expanded to floats and moved on the way in: (1,2,3) plus (0,1,0) gives
  // (1,3,3). Its index 0 becomes `before`, the position of the first vertex after the quad's.
  merged.Append(packed, glm::translate(platform::Mat4(1.0f), Vec3(0, 1, 0)));
  ASSERT_EQ(merged.vertices.size(), before + 1);
  EXPECT_EQ(merged.vertices.back().position, Vec3(1, 3, 3));
  EXPECT_EQ(merged.vertices.back().colour, Vec4(1, 0, 0, 1));
  EXPECT_EQ(merged.indices.back(), before) << "16-bit indices appended as the merged mesh's";
}

}  // namespace

// The sphere the renderer culls with holds every vertex, whichever form the mesh keeps, and
// follows the mesh when it is grown or given new vertex storage (shared meshes are const: nothing
// moves a drawn mesh's vertices in place).
TEST(MeshBoundsTest, TheSphereHoldsEveryVertexAndFollowsNewVertices) {
  Mesh offset = platform::MeshPrimitives::Box(Vec4(1));
  // Scaled about the origin first and then moved, so the centre ends up exactly at the offset.
  for (auto& v : offset.vertices) v.position = v.position * Vec3(4.0f, 1.0f, 2.0f) + Vec3(10.0f, -3.0f, 5.0f);
  Mesh packed;
  // The expected centre is the middle of the extents, not the mean of the points: x runs from -1
  // to 3 and y from 0 to 2, giving (1,1,0), while the mean of y would be 2/3. The farthest points
  // are then sqrt(5) away.
  for (const Vec3 p : {Vec3(-1, 0, 0), Vec3(3, 0, 0), Vec3(1, 2, 0)})
    packed.packed.push_back(platform::PackedVertex::From(p, Vec3(0, 1, 0), Vec4(1)));
  struct Case {
    const char* name;
    // Null stands for the plain box, which is declared after this table.
    const Mesh* mesh;
    Vec3 centre;
  } cases[] = {{"unit box", nullptr, Vec3(0.0f)}, {"stretched, off the origin", &offset, Vec3(10.0f, -3.0f, 5.0f)},
               {"packed", &packed, Vec3(1.0f, 1.0f, 0.0f)}};
  const Mesh box = platform::MeshPrimitives::Box(Vec4(1));
  for (const Case& c : cases) {
    const Mesh& mesh = c.mesh ? *c.mesh : box;
    const platform::MeshBounds& bounds = mesh.Bounds();
    EXPECT_NEAR(glm::length(bounds.centre - c.centre), 0.0f, 1e-5f) << c.name;
    float farthest = 0.0f;
    for (std::size_t i = 0; i < mesh.VertexCount(); ++i) {
      const float distance = glm::length(mesh.Vertex(i).position - bounds.centre);
      // No tolerance here: a vertex even slightly outside the sphere could be culled while still
      // in view.
      EXPECT_LE(distance, bounds.radius) << c.name << " vertex " << i;
      farthest = std::max(farthest, distance);
    }
    EXPECT_FLOAT_EQ(bounds.radius, farthest) << c.name << ": no larger than it needs to be";
  }
  // A mesh without vertices has a sphere of radius 0.
  EXPECT_EQ(Mesh().Bounds().radius, 0.0f);

  Mesh grown = box;
  (void)grown.Bounds();
  // The boxes are centred at y = 0 and y = 20, so the middle of the joint extents is 10.
  grown.Append(box, glm::translate(platform::Mat4(1.0f), Vec3(0, 20, 0)));
  EXPECT_NEAR(grown.Bounds().centre.y, 10.0f, 1e-5f) << "appended vertices move the sphere";
  Mesh replaced = box;
  (void)replaced.Bounds();
  // Both meshes come from Box(), so the vertex count stays the same and cannot reveal the change.
  // Assigning a temporary hands over its storage, whereas assigning offset.vertices directly could
  // copy into the existing buffer.
  replaced.vertices = std::vector<platform::MeshVertex>(offset.vertices);
  EXPECT_NEAR(replaced.Bounds().centre.x, 10.0f, 1e-5f) << "new vertex storage, a new sphere";
}
