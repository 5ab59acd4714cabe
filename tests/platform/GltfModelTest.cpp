// glTF models: the tree, skinned and rigid meshes, skins, animations with their extras, the
// objects built from them and skinning that follows the bones; broken files are refused with the
// file and the reason.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/Animation.h"
#include "platform/AnimationSystem.h"
#include "platform/ContentError.h"
#include "platform/EngineTestSupport.h"
#include "platform/GltfModel.h"
#include "platform/MeshRenderer.h"
#include "platform/SkinnedMeshRenderer.h"
#include "GltfTestModel.h"
#include "support/TempFolder.h"

namespace enginetest {
namespace {

// The span only views the string. Callers pass a temporary that dies at the end of their
// statement, so the returned model has to own all it keeps.
GltfModel Read(const std::string& glb) { return ReadGltf(std::as_bytes(std::span(glb.data(), glb.size()))); }

TEST(GltfModel, TheTreeMeshesSkinsAndClipsAreRead) {
  const GltfModel model = Read(gltf_test::Glb(gltf_test::Model()));
  ASSERT_EQ(model.nodes.size(), 5u);
  EXPECT_EQ(model.nodes[0].name, "Strip");
  // A path leaves out the root's own name, here "Strip", so it can be given straight to FindChild
  // on the root object.
  EXPECT_EQ(model.PathOf(model.FindNode("Marker")), "upper/lower/Marker");
  EXPECT_EQ(model.nodes[model.FindNode("lower")].translation, Vec3(0.0f, 1.0f, 0.0f));
  // Extras are kept as JSON text, not parsed into fields.
  EXPECT_EQ(model.nodes[model.FindNode("lower")].extras, R"({"note":"the second bone"})");
  EXPECT_EQ(model.extras, R"({"kind":"prop"})");
  // Parents come before their children, so one forward pass over the nodes meets each parent
  // first. The root has none and is skipped.
  for (std::size_t i = 1; i < model.nodes.size(); ++i) EXPECT_LT(model.nodes[i].parent, static_cast<int>(i));

  const GltfMesh& strip = model.meshes[model.nodes[model.FindNode("Body")].mesh];
  ASSERT_EQ(strip.primitives.size(), 1u);
  const Mesh& mesh = *strip.primitives[0].mesh;
  EXPECT_TRUE(mesh.vertices.empty()) << "a model keeps the packed form";
  ASSERT_EQ(mesh.VertexCount(), 4u);
  EXPECT_TRUE(mesh.indices.empty()) << "a model of few vertices keeps 16-bit indices";
  EXPECT_EQ(mesh.shortIndices, (std::vector<std::uint16_t>{0, 1, 2, 0, 2, 3}));
  const MeshVertex corner = mesh.Vertex(2);
  EXPECT_EQ(corner.position, Vec3(0.5f, 2.0f, 0.0f));
  EXPECT_EQ(corner.normal, Vec3(0.0f, 0.0f, 1.0f));
  // A byte holds steps of 1/255, so 0.5 is stored as 127/255 or 128/255, each 0.5/255 (about
  // 0.002) away. The extra 1e-6 covers float rounding.
  for (int c = 0; c < 4; ++c)
    EXPECT_NEAR(mesh.Vertex(0).colour[c], Vec4(0.5f, 0.0f, 0.0f, 1.0f)[c], 0.5f / 255.0f + 1e-6f) << "vertex colour times base colour, in bytes";
  ASSERT_EQ(mesh.SkinnedCount(), 4u);
  EXPECT_EQ(mesh.skin.size(), 2u) << "the near vertices on one bone, the far on the other: two runs";
  // Vertex 2 is a far one: its slot 1 names joint 1, the lower bone, and carries the full weight
  // while the other slots carry none.
  EXPECT_EQ(mesh.JointsOf(2).joints[1], 1);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(mesh.JointsOf(2).Weight(k), k == 1 ? 1.0f : 0.0f);
  EXPECT_FALSE(strip.primitives[0].unlit);
  const GltfMesh& marker = model.meshes[model.nodes[model.FindNode("Marker")].mesh];
  EXPECT_TRUE(marker.primitives[0].unlit);
  EXPECT_TRUE(marker.primitives[0].mesh->skin.empty());

  ASSERT_EQ(model.skins.size(), 1u);
  EXPECT_EQ(model.skins[0].joints, (std::vector<int>{model.FindNode("upper"), model.FindNode("lower")}));
  // Index 1 is the lower bone and index 3 the translation column. Its -1 in y cancels that bone's
  // own translation of 1, taking a vertex into the bone's space.
  EXPECT_EQ((*model.skins[0].inverseBind)[1][3], Vec4(0.0f, -1.0f, 0.0f, 1.0f));

  ASSERT_EQ(model.clips.size(), 1u);
  const AnimationClip& bend = *model.clips[0];
  EXPECT_EQ(bend.name(), "Bend");
  EXPECT_FLOAT_EQ(bend.length(), 1.0f);
  EXPECT_EQ(bend.wrapMode(), WrapMode::loop);
  ASSERT_EQ(bend.curves().size(), 2u);
  EXPECT_EQ(bend.curves()[0].path, "upper/lower");
  EXPECT_EQ(bend.curves()[0].property, CurveProperty::localRotation);
  // glTF channels cannot switch an object on or off, so this second curve comes from the
  // animation's extras, as does the event below.
  EXPECT_EQ(bend.curves()[1].property, CurveProperty::active);
  ASSERT_EQ(bend.events().size(), 1u);
  EXPECT_EQ(bend.events()[0].method, "Bent");
}

// Builds a template from the model and copies it, then bends and moves only the copy, so bones
// still shared with the template would give wrong positions.
TEST(GltfModel, BuiltObjectsSkinWithTheirBonesAndCopiesWithTheirOwn) {
  Engine engine;
  const GltfModel model = Read(gltf_test::Glb(gltf_test::Model()));
  GameObject* root = GameObject::CreateTemplate("Strip");
  const auto objects = BuildGltfObjects(model, *root);
  // The first node becomes the object passed in; it is not added as a child below it.
  ASSERT_EQ(objects[0], root);
  EXPECT_NE(root->FindChild("upper/lower/Marker"), nullptr);
  EXPECT_TRUE(root->FindChild("upper/lower/Marker")->GetComponent<MeshRenderer>()->unlit);
  auto* skinned = root->FindChild("Body")->GetComponent<SkinnedMeshRenderer>();
  ASSERT_NE(skinned, nullptr);

  GameObject* copy = GameObject::Instantiate(*root);
  auto* copied = copy->FindChild("Body")->GetComponent<SkinnedMeshRenderer>();
  ASSERT_EQ(copied->bones.size(), 2u);
  EXPECT_EQ(copied->bones[1].Get(), copy->FindChild("upper/lower")) << "a copy bends with its own bones";
  // The lower bone turned a quarter round z: the far vertex (0.5, 2) swings to (-1, 1.5).
  copy->FindChild("upper/lower")->transform().localRotation = QuatFromEuler(Vec3(0.0f, 0.0f, 90.0f));
  // The shift of 10 shows that the matrices lead to world space and include the copy's own
  // position.
  copy->transform().localPosition = Vec3(10.0f, 0.0f, 0.0f);
  std::vector<Mat4> matrices;
  ASSERT_TRUE(copied->SkinningMatrices(matrices));
  // Traced for the far vertex: the inverse bind takes (0.5, 2) to (0.5, 1), the quarter turn makes
  // it (-1, 0.5), the bone's offset lifts it to (-1, 1.5), and the copy's position gives (9, 1.5).
  const Vec3 far = Vec3(matrices[1] * Vec4(0.5f, 2.0f, 0.0f, 1.0f));
  EXPECT_NEAR(far.x, 9.0f, 1e-5f);
  EXPECT_NEAR(far.y, 1.5f, 1e-5f);
  // The near vertex hangs on the upper bone, which did not turn, so it only moves with the copy:
  // 0.5 + 10.
  const Vec3 near = Vec3(matrices[0] * Vec4(0.5f, 0.0f, 0.0f, 1.0f));
  EXPECT_NEAR(near.x, 10.5f, 1e-5f);
  GameObject::DestroyImmediate(copy->FindChild("upper/lower"));
  EXPECT_FALSE(copied->SkinningMatrices(matrices)) << "a lost bone is noticed, not read";
}

TEST(GltfModel, TheClipPlaysOnTheBuiltObjects) {
  Engine engine;
  engine.AddSystem<AnimationSystem>();
  const GltfModel model = Read(gltf_test::Glb(gltf_test::Model()));
  GameObject* root = GameObject::Create("Strip");
  BuildGltfObjects(model, *root);
  // Curve paths such as "upper/lower" start below the object that holds the Animation, so it
  // belongs on the root.
  auto* animation = root->AddComponent<Animation>();
  animation->AddClip(model.clips[0]);
  animation->Play("Bend");
  // 15 frames of 0.05 s reach 0.75 s, still inside the first pass of the looping 1 s clip.
  for (int frame = 0; frame < 15; ++frame) engine.Frame(0.05f);
  EXPECT_FALSE(root->FindChild("upper/lower/Marker")->activeSelf()) << "the extras' curve switched it off";
  const Vec3 euler = EulerFromQuat(root->FindChild("upper/lower")->transform().localRotation);
  // 67.5 degrees after 0.75 s is a turn of 90 degrees per second.
  EXPECT_NEAR(euler.z, 67.5f, 0.5f);
}

// One field of the good model broken at a time: each is refused, naming the file and the reason.
TEST(GltfModel, BrokenFilesAreRefusedWithTheFileAndTheReason) {
  const std::string good = gltf_test::Glb(gltf_test::Model());
  // The name also becomes the file's name, and reason is a piece of text that the error message
  // has to contain.
  struct Case {
    const char* name;
    std::string bytes;
    const char* reason;
  };
  using E = gltf_test::Edits;
  // Each edit pairs a JSON pointer into the good model with the value put there. In "joint", for
  // example, the skin is cut to one joint while vertices still name joint 1, so the only valid
  // index left is 0.
  const Case cases[] = {
      {"text", "not a model at all", "not a glTF 2.0 file"},
      {"cut", good.substr(0, good.size() / 2), "not a glTF 2.0 file"},
      {"two-roots", gltf_test::Glb(gltf_test::Model(), E{{"/scenes/0/nodes", {0, 1}}}), "2 root nodes"},
      {"cycle", gltf_test::Glb(gltf_test::Model(), E{{"/nodes/2/children", {1}}}), "appears twice"},
      {"same-names", gltf_test::Glb(gltf_test::Model(), E{{"/nodes/4/name", "upper"}}), "two nodes are named 'upper'"},
      {"index", gltf_test::Glb(gltf_test::Model(), E{{"/accessors/6/count", 4000}}), "reads past the end"},
      {"no-normal", gltf_test::Glb(gltf_test::Model(), E{{"/meshes/0/primitives/0/attributes", {{"POSITION", 0}}}}),
       "no NORMAL"},
      {"joint", gltf_test::Glb(gltf_test::Model(), E{{"/skins/0", {{"joints", {1}}}}}), "past the skin's 1 joints"},
      {"joints", gltf_test::Glb(gltf_test::Model(), E{{"/skins/0/joints", std::vector<int>(257, 1)}}),
       "257 joints; at most 256"},
      {"points", gltf_test::Glb(gltf_test::Model(), E{{"/meshes/0/primitives/0/mode", 0}}), "only triangles"},
      {"unnamed-clip", gltf_test::Glb(gltf_test::Model(), E{{"/animations/0/name", ""}}), "has no name"},
      {"weights", gltf_test::Glb(gltf_test::Model(), E{{"/animations/0/channels/0/target/path", "weights"}}),
       "'weights' channels are not supported"},
      {"extras", gltf_test::Glb(gltf_test::Model(), E{{"/animations/0/extras/wrap", "sideways"}}), "wrap"},
      {"outside", gltf_test::Glb(gltf_test::Model(), E{{"/bufferViews/0/byteOffset", 100000}}), ""},
  };
  testing_support::TempFolder folder;
  for (const Case& c : cases) {
    const auto file = folder / (std::string(c.name) + ".glb");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read.
    std::ofstream(file, std::ios::binary) << c.bytes;
    try {
      ReadGltfFile(file);
      // Records the failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << c.name << " was read";
    } catch (const ContentError& error) {
      const std::string message = error.what();
      // Searching backwards from position 0 can only match at the start, so this checks that the
      // message begins with the file's path.
      EXPECT_EQ(message.rfind(file.string() + ": ", 0), 0u) << message;
      EXPECT_NE(message.find(c.reason), std::string::npos) << c.name << ": " << message;
    }
  }
  // A file that cannot be opened is reported with the same exception type as a broken one.
  EXPECT_THROW(ReadGltfFile(folder / "missing.glb"), ContentError);
}

}  // namespace
}  // namespace enginetest
