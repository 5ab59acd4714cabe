// The shipped glTF models (content/characters/<code>.glb, written by scripts/make_characters.py)
// are the same models and clips as the shipped model files: the same bones in the same bind pose,
// the same triangles where the template draws them, the same clips with the same poses.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <filesystem>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/CharacterContentLoader.h"
#include "content/CharacterContentValidator.h"
#include "core/ModulesFixture.h"
#include "platform/Engine.h"
#include "platform/GltfModel.h"
#include "platform/MeshRenderer.h"
#include "platform/SkinnedMeshRenderer.h"

namespace {

using platform::GameObject;
using platform::Vec3;

// Checks each shipped model against the .glb named after its code. The fixture loads the character
// content once per test, and the tests then compare bones and extras, drawn vertices, and clip
// rotations in turn. DrawnVertices reduces an object tree to sorted coordinates and Rotation
// reduces a clip to one quaternion at one time, so both sides are compared by what they show, not
// by how they are stored.
const std::filesystem::path kCharactersDir = std::filesystem::path(TRUNDELO_CONTENT_DIR) / "characters";

// Visits parents before children. An inactive object ends the walk for its whole subtree, so an
// active child of an inactive parent is skipped, as it is not drawn.
template <class Visit>
void ForEachActive(GameObject& object, const Visit& visit) {
  if (!object.activeSelf()) return;
  visit(object);
  for (const auto& child : object.children()) ForEachActive(*child, visit);
}

// Every drawn vertex of the tree in the root's space, each axis sorted on its own: the geometry as
// drawn, whatever the order of the meshes and their vertices.
std::array<std::vector<float>, 3> DrawnVertices(GameObject& root) {
  std::array<std::vector<float>, 3> out;
  // One buffer serves all skinned meshes of the walk; SkinningMatrices fills it before each use.
  std::vector<platform::Mat4> bones;
  // The fourth component of 1 makes the matrix's translation count.
  auto add = [&](const platform::Mat4& matrix, Vec3 position) {
    const Vec3 p = Vec3(matrix * platform::Vec4(position, 1.0f));
    for (int axis = 0; axis < 3; ++axis) out[axis].push_back(p[axis]);
  };
  ForEachActive(root, [&](GameObject& object) {
    const auto* renderer = object.GetComponent<platform::MeshRenderer>();
    if (renderer == nullptr || !renderer->mesh) return;
    const auto* skinned = dynamic_cast<const platform::SkinnedMeshRenderer*>(renderer);
    if (skinned != nullptr) {
      // ASSERT_TRUE returns from this lambda only: a failure skips this mesh and the walk goes on
      // to the next object.
      ASSERT_TRUE(skinned->SkinningMatrices(bones));
      // Each vertex is moved by the matrix of its first joint alone, which is its full pose when
      // it is bound to a single bone.
      for (std::size_t i = 0; i < renderer->mesh->vertices.size(); ++i)
        add(bones[renderer->mesh->skin[i].joints[0]], renderer->mesh->vertices[i].position);
    } else {
      const platform::Mat4 matrix = object.transform().LocalToWorld();
      for (const auto& vertex : renderer->mesh->vertices) add(matrix, vertex.position);
    }
  });
  // Sorting makes the lists comparable by index, but it drops which x belongs to which y and z.
  for (auto& axis : out) std::sort(axis.begin(), axis.end());
  return out;
}

// The rotation a clip gives the object at `path` at `time`: Euler curves turned into quaternions.
std::optional<platform::Quat> Rotation(const platform::AnimationClip& clip, const std::string& path, float time) {
  // Curves on the path that hold something other than a rotation are passed over, and the first
  // rotation curve of either kind decides.
  for (const auto& curve : clip.curves()) {
    if (curve.path != path) continue;
    const platform::Vec4 v = curve.Evaluate(time);
    if (curve.property == platform::CurveProperty::localEulerAngles) return platform::QuatFromEuler(Vec3(v));
    // Quat takes w first, while the curve's value carries it last.
    if (curve.property == platform::CurveProperty::localRotation) return platform::Quat(v.w, v.x, v.y, v.z);
  }
  return std::nullopt;
}

class CharacterGltf : public ModulesFixture {
 protected:
  // Content problems are added as failures without stopping, so one run lists them all and the
  // test still goes on with what was loaded.
  CharacterGltf() {
    auto result = content::ReadCharacterContent(kCharactersDir);
    for (const auto& problem : result.problems) ADD_FAILURE() << problem.ToString();
    characters = std::move(result.content);
  }
  // Declared before the characters, so it is built before them and outlives them.
  platform::Engine engine;
  content::CharacterContent characters;
};

TEST_F(CharacterGltf, EveryModelHasItsGltfWithTheSameBonesAndGameData) {
  for (const content::ModelDesign& model : characters.models) {
    SCOPED_TRACE(model.code);
    const platform::GltfModel gltf = platform::ReadGltfFile(kCharactersDir / (model.code + ".glb"));
    // Node 0 is the root and carries the model's code, which the parent check below relies on.
    EXPECT_EQ(gltf.nodes[0].name, model.code);
    const auto extras = nlohmann::json::parse(gltf.extras);
    EXPECT_EQ(extras.at("code"), model.code);
    EXPECT_EQ(extras.contains("roles"), !model.roles.empty());
    for (const content::ModelNode& node : model.nodes) {
      const int index = gltf.FindNode(node.name);
      // Must stop the test here, because a negative index would be used to read the node list
      // next.
      ASSERT_GE(index, 0) << node.name;
      // A model node without a parent hangs under the glTF root, so the model's code is the parent
      // name expected for it.
      EXPECT_EQ(gltf.nodes[gltf.nodes[index].parent].name, node.parent.empty() ? model.code : node.parent);
      EXPECT_NEAR(glm::distance(gltf.nodes[index].translation, node.position), 0.0f, 1e-5f) << node.name;
    }
    EXPECT_EQ(gltf.clips.size(), model.clips.size());
  }
}

TEST_F(CharacterGltf, TheGltfDrawsTheSameTrianglesAsTheModelFile) {
  for (const content::ModelDesign& model : characters.models) {
    if (model.kind == content::ModelKind::camera) continue;
    SCOPED_TRACE(model.code);
    // Two separate trees are built for the model, one by each loader, and both are destroyed at
    // the end of the pass.
    GameObject* fromJson = content::BuildModelTemplate(model);
    GameObject* fromGltf = GameObject::CreateTemplate(model.code);
    platform::BuildGltfObjects(platform::ReadGltfFile(kCharactersDir / (model.code + ".glb")), *fromGltf);
    const auto json = DrawnVertices(*fromJson);
    const auto gltf = DrawnVertices(*fromGltf);
    for (int axis = 0; axis < 3; ++axis) {
      // Equal counts come first: the loop below reads both lists with one index.
      ASSERT_EQ(json[axis].size(), gltf[axis].size());
      float worst = 0.0f;
      // Keeps the largest gap on the axis, so a mismatch gives one failure per axis instead of one
      // per vertex.
      for (std::size_t i = 0; i < json[axis].size(); ++i) worst = std::max(worst, std::fabs(json[axis][i] - gltf[axis][i]));
      EXPECT_LT(worst, 1e-4f) << "axis " << axis;
    }
    GameObject::DestroyImmediate(fromJson);
    GameObject::DestroyImmediate(fromGltf);
  }
}

TEST_F(CharacterGltf, EveryClipPosesTheBonesAsTheModelFilesClipDoes) {
  for (const content::ModelDesign& model : characters.models) {
    const platform::GltfModel gltf = platform::ReadGltfFile(kCharactersDir / (model.code + ".glb"));
    for (const platform::ClipPtr& clip : model.clips) {
      SCOPED_TRACE(model.code + " " + clip->name());
      // Clips are matched by name, so their order in the two files may differ.
      const auto found = std::find_if(gltf.clips.begin(), gltf.clips.end(),
                                      [&](const platform::ClipPtr& c) { return c->name() == clip->name(); });
      ASSERT_NE(found, gltf.clips.end());
      const platform::AnimationClip& other = **found;
      EXPECT_FLOAT_EQ(other.length(), clip->length());
      EXPECT_EQ(other.wrapMode(), clip->wrapMode());
      EXPECT_EQ(other.events().size(), clip->events().size());
      // Starts at 1, the value for identical rotations, and can only fall as samples are compared.
      float worst = 1.0f;
      for (const auto& curve : clip->curves()) {
        // Takes 41 samples with both ends included: in a clip of 2 seconds, step 0 is at 0, step
        // 20 at 1 second and step 40 at 2.
        for (int step = 0; step <= 40; ++step) {
          const float time = clip->length() * static_cast<float>(step) / 40.0f;
          const auto a = Rotation(*clip, curve.path, time);
          // A path with no rotation curve in the model's clip has nothing to compare, such as one
          // that only moves.
          if (!a) continue;
          const auto b = Rotation(other, curve.path, time);
          ASSERT_TRUE(b.has_value()) << curve.path;
          // A quaternion and its negative are the same rotation, so the sign of the dot product is
          // dropped.
          worst = std::min(worst, std::fabs(glm::dot(*a, *b)));
        }
      }
      // cos(half the angle between): 0.99999 is within half a degree of the model file's pose.
      EXPECT_GT(worst, 0.99999f);
    }
  }
}

}  // namespace
