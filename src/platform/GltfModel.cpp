// glTF reading: tinygltf parses the file (no file system, no images); everything it hands over is
// checked here before use (accessor bounds, index ranges, the tree's shape), since tinygltf checks
// the JSON's form but not whether the numbers in it fit the buffers.
#define TINYGLTF_IMPLEMENTATION
#include "platform/TinyGltf.h"

#include "platform/GltfModel.h"

#include "platform/BoundedFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/AnimationClipLoader.h"
#include "platform/ContentError.h"
#include "platform/MeshRenderer.h"
#include "platform/SkinnedMeshRenderer.h"

namespace platform {

namespace {

// Turns glTF bytes into a GltfModel and a GltfModel into game objects. ReadGltf runs its passes in
// a fixed order: ReadTree numbers the nodes parents first and fills `ours`, the map from glTF node
// index to that number, which ReadSkins and ReadAnimations look nodes up in; ReadMeshes needs the
// skins read before it to check joint numbers. The passes read their numbers through
// AccessorReader, which checks bounds once, up front. What a pass refuses is thrown as
// ContentError by Fail, so no half-filled model is returned. BuildGltfObjects relies on the
// parents-first order and on the indices checked earlier.
[[noreturn]] void Fail(const std::string& reason) { throw ContentError(reason); }

// Returning false tells tinygltf that the image failed to load. The caller may pass no error
// string, hence the test before writing to it.
bool RefuseImages(tinygltf::Image*, const int, std::string* err, std::string*, int, int, const unsigned char*, int,
                  void*) {
  if (err) *err = "images are not used by the engine's models";
  return false;
}

// The bytes of accessor `index` as `components` numbers per element, checked against its buffer.
class AccessorReader {
 public:
  // Follows accessor, buffer view and buffer, checking each index before it is used. Float and
  // Unsigned do no bounds checks of their own, so callers must keep the element below count() and
  // the component below components(). The reader copies nothing: the model and the text behind
  // `what` must outlive it.
  AccessorReader(const tinygltf::Model& model, int index, const char* what) : what_(what) {
    if (index < 0 || static_cast<std::size_t>(index) >= model.accessors.size())
      Fail(fmt::format("{}: accessor {} does not exist", what, index));
    accessor_ = &model.accessors[index];
    // A sparse accessor keeps replacement values elsewhere in the file. Reading just its base data
    // would give wrong numbers without any error.
    if (accessor_->sparse.isSparse) Fail(fmt::format("{}: sparse accessors are not supported", what));
    if (accessor_->bufferView < 0 || static_cast<std::size_t>(accessor_->bufferView) >= model.bufferViews.size())
      Fail(fmt::format("{}: accessor {} has no buffer view", what, index));
    const tinygltf::BufferView& view = model.bufferViews[accessor_->bufferView];
    if (view.buffer < 0 || static_cast<std::size_t>(view.buffer) >= model.buffers.size())
      Fail(fmt::format("{}: buffer view {} has no buffer", what, accessor_->bufferView));
    const auto& data = model.buffers[view.buffer].data;
    // Both lookups give a negative number for a type they don't know, so the results are tested as
    // signed ints before they are cast to std::size_t.
    components_ = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor_->type));
    componentSize_ = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(accessor_->componentType));
    if (components_ <= 0 || componentSize_ <= 0) Fail(fmt::format("{}: accessor {} has an unknown type", what, index));
    const std::size_t element = static_cast<std::size_t>(components_) * static_cast<std::size_t>(componentSize_);
    // A stride of 0 means tightly packed elements: three floats then take 3 * 4 = 12 bytes from
    // one to the next.
    stride_ = view.byteStride != 0 ? view.byteStride : element;
    // This also guarantees a stride above 0, since an element has at least one byte; the bounds
    // check below divides by it.
    if (stride_ < element) Fail(fmt::format("{}: accessor {} has a stride shorter than its elements", what, index));
    const std::size_t count = accessor_->count;
    // Compared by subtraction because offset plus length, both taken from the file, could wrap
    // around. The first test keeps the subtraction from going below zero.
    if (view.byteOffset > data.size() || view.byteLength > data.size() - view.byteOffset)
      Fail(fmt::format("{}: buffer view {} lies outside its buffer", what, accessor_->bufferView));
    // The last element needs only its own bytes, not a whole stride: 3 elements of 12 bytes at
    // stride 16 need 2 * 16 + 12 = 44 bytes. With 44 available, 2 > 44 / 16 is false and 44 > 44
    // is false, so they pass; with 43 the last test refuses them. The division comes first so that
    // the multiplication after it cannot overflow.
    if (accessor_->byteOffset > view.byteLength ||
        (count > 0 && (count - 1 > (view.byteLength - accessor_->byteOffset) / stride_ ||
                       (count - 1) * stride_ + element > view.byteLength - accessor_->byteOffset)))
      Fail(fmt::format("{}: accessor {} reads past the end of its buffer view", what, index));
    // Formed only after both range checks, so it stays within the buffer. It points into the
    // model's own data.
    start_ = data.data() + view.byteOffset + accessor_->byteOffset;
  }

  std::size_t count() const { return accessor_->count; }
  int components() const { return components_; }
  int type() const { return accessor_->type; }
  int componentType() const { return accessor_->componentType; }

  // Called right after construction to narrow the accessor to what the caller can read. A mismatch
  // then fails before the first element instead of midway, in the default case of Float or
  // Unsigned.
  void Expect(int type, std::initializer_list<int> componentTypes) const {
    if (accessor_->type != type) Fail(fmt::format("{}: the accessor has the wrong element type", what_));
    if (std::find(componentTypes.begin(), componentTypes.end(), accessor_->componentType) == componentTypes.end())
      Fail(fmt::format("{}: the accessor has the wrong component type", what_));
  }

  // Component `c` of element `i` as a float (normalised integers scaled to 0..1).
  float Float(std::size_t i, int c) const {
    // Offsets and strides come from the file, so the address may not be aligned for the type; that
    // is why wider values are copied out with memcpy instead of read through a cast pointer.
    const unsigned char* at = start_ + i * stride_ + static_cast<std::size_t>(c * componentSize_);
    switch (accessor_->componentType) {
      case TINYGLTF_COMPONENT_TYPE_FLOAT: {
        float value;
        std::memcpy(&value, at, sizeof value);
        // Checked at the source, so positions, weights, key times and matrices need no test of
        // their own for NaN or infinity.
        if (!std::isfinite(value)) Fail(fmt::format("{}: a number is not finite", what_));
        return value;
      }
      // Integers are scaled whatever the accessor's normalised flag says: a byte of 51 gives 51 /
      // 255 = 0.2.
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return static_cast<float>(*at) / 255.0f;
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
        std::uint16_t value;
        std::memcpy(&value, at, sizeof value);
        return static_cast<float>(value) / 65535.0f;
      }
      default: Fail(fmt::format("{}: the accessor has the wrong component type", what_));
    }
  }

  // The integer as stored, unscaled, for vertex indices and joint numbers. Float and signed
  // component types end in the default case and are refused.
  std::uint32_t Unsigned(std::size_t i, int c) const {
    const unsigned char* at = start_ + i * stride_ + static_cast<std::size_t>(c * componentSize_);
    switch (accessor_->componentType) {
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return *at;
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
        std::uint16_t value;
        std::memcpy(&value, at, sizeof value);
        return value;
      }
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
        std::uint32_t value;
        std::memcpy(&value, at, sizeof value);
        return value;
      }
      default: Fail(fmt::format("{}: the accessor has the wrong component type", what_));
    }
  }

 private:
  // Not owned. ReadPrimitive and ReadAnimations keep the string in a local named `where` for as
  // long as their readers live.
  const char* what_;
  const tinygltf::Accessor* accessor_ = nullptr;
  const unsigned char* start_ = nullptr;
  int components_ = 0;
  int componentSize_ = 0;
  // Bytes from the start of one element to the start of the next, never less than an element's
  // size.
  std::size_t stride_ = 0;
};

constexpr auto kFloat = TINYGLTF_COMPONENT_TYPE_FLOAT;
constexpr auto kUByte = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
constexpr auto kUShort = TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT;
constexpr auto kUInt = TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;

// The scene's tree, parents first; index maps glTF node index -> ours.
void ReadTree(const tinygltf::Model& in, GltfModel& out, std::vector<int>& ours) {
  if (in.scenes.empty()) Fail("the file has no scene");
  // A negative defaultScene means the file names none, and the first scene is taken.
  const int sceneIndex = in.defaultScene >= 0 ? in.defaultScene : 0;
  if (static_cast<std::size_t>(sceneIndex) >= in.scenes.size()) Fail("the default scene does not exist");
  const tinygltf::Scene& scene = in.scenes[sceneIndex];
  // With a single root, node 0 is always the root. PathOf stops there, and BuildGltfObjects puts
  // that node's pose on the object it is given.
  if (scene.nodes.size() != 1) Fail(fmt::format("the scene has {} root nodes; a model has one", scene.nodes.size()));
  out.extras = scene.extras_json_string;
  // -1 marks a node the walk has not reached. The loop uses it to spot repeats, and skins and
  // animations use it later to refuse nodes outside the scene.
  ours.assign(in.nodes.size(), -1);
  // An explicit stack rather than recursion, so a very deep tree in a file cannot exhaust the call
  // stack.
  std::vector<std::pair<int, int>> pending{{scene.nodes[0], -1}};  // glTF node, our parent
  while (!pending.empty()) {
    // The pair is copied out, not referenced, because pop_back destroys the entry on the next
    // line.
    const auto [index, parent] = pending.back();
    pending.pop_back();
    if (index < 0 || static_cast<std::size_t>(index) >= in.nodes.size()) Fail(fmt::format("node {} does not exist", index));
    // Catches both a node with two parents and a cycle. If node 0 has child 1 and node 1 has child
    // 0, the second visit to 0 finds its number already set; without this the loop would not end.
    if (ours[index] >= 0) Fail(fmt::format("node {} appears twice in the tree", index));
    const tinygltf::Node& node = in.nodes[index];
    ours[index] = static_cast<int>(out.nodes.size());
    GltfNode& made = out.nodes.emplace_back();
    made.name = node.name.empty() ? fmt::format("node{}", index) : node.name;
    made.parent = parent;
    made.extras = node.extras_json_string;
    made.mesh = node.mesh;
    made.skin = node.skin;
    if (!node.matrix.empty()) Fail(fmt::format("node '{}': a matrix instead of translation, rotation and scale is not supported", made.name));
    if (node.translation.size() == 3) made.translation = Vec3(node.translation[0], node.translation[1], node.translation[2]);
    // glTF stores a rotation as x, y, z, w while Quat takes w first: the file's 0, 0, 0, 1 becomes
    // Quat(1, 0, 0, 0), the identity.
    if (node.rotation.size() == 4)
      made.rotation = glm::normalize(Quat(static_cast<float>(node.rotation[3]), static_cast<float>(node.rotation[0]),
                                          static_cast<float>(node.rotation[1]), static_cast<float>(node.rotation[2])));
    if (node.scale.size() == 3) made.scale = Vec3(node.scale[0], node.scale[1], node.scale[2]);
    // The file's numbers are doubles, and one such as 1e300 becomes infinite as a float, so the
    // test is made on the converted values.
    for (float v : {made.translation.x, made.translation.y, made.translation.z, made.scale.x, made.scale.y, made.scale.z,
                    made.rotation.x, made.rotation.y, made.rotation.z, made.rotation.w})
      if (!std::isfinite(v)) Fail(fmt::format("node '{}': its pose is not finite", made.name));
    // Pushed in reverse because the stack hands back the last entry first: children 4 and 7 go in
    // as 7, 4, so 4 and its whole subtree are numbered before 7. A parent has its number before
    // its children are pushed, which gives the parents-first order.
    for (auto it = node.children.rbegin(); it != node.children.rend(); ++it) pending.emplace_back(*it, ours[index]);
  }
  std::set<std::string> names;
  for (const GltfNode& node : out.nodes) {
    // Names must be unique because FindNode returns the first match and curves reach their node by
    // a path of names.
    if (!names.insert(node.name).second) Fail(fmt::format("two nodes are named '{}'", node.name));
    // PathOf joins names with '/', so a name holding one would make a path ambiguous.
    if (node.name.find('/') != std::string::npos) Fail(fmt::format("node '{}': a name may not hold '/'", node.name));
  }
}

// Weights in 255ths that add up to 255 (the rounding's remainder goes to the heaviest bone), so a
// vertex on one bone stays exactly on it.
VertexJoints QuantisedJoints(const std::uint32_t (&joint)[4], const float (&weight)[4], float total) {
  // Two weights of 0.5 show the remainder at work: each is 127.5 and rounds to 128, a sum of 256,
  // so the heaviest gets 128 + 255 - 256 = 127. On a tie the first one counts as heaviest. The
  // caller must pass a total above 0, as the weights are divided by it.
  VertexJoints made;
  int sum = 0, heaviest = 0;
  for (int k = 0; k < 4; ++k) {
    const bool used = weight[k] > 0.0f;
    // The caller checks joint numbers only where the weight is positive, so the number of an
    // unused slot may be anything and is replaced by 0.
    made.joints[k] = static_cast<std::uint8_t>(used ? joint[k] : 0);
    made.weights[k] = static_cast<std::uint8_t>(std::lround(std::clamp(weight[k] / total, 0.0f, 1.0f) * 255.0f));
    sum += made.weights[k];
    if (weight[k] > weight[heaviest]) heaviest = k;
  }
  made.weights[heaviest] = static_cast<std::uint8_t>(made.weights[heaviest] + 255 - sum);
  return made;
}

// Builds one mesh from one primitive. The POSITION count sets the number of vertices and the other
// attributes must match it, so one loop index is valid in each reader. `unlit` is a second result,
// and `jointCount` matters only when `skinned` is set.
MeshRef ReadPrimitive(const tinygltf::Model& in, const tinygltf::Primitive& primitive, const std::string& meshName,
                      bool skinned, std::size_t jointCount, bool& unlit) {
  // -1 is a mode left unset, which in glTF means triangles.
  if (primitive.mode != -1 && primitive.mode != TINYGLTF_MODE_TRIANGLES)
    Fail(fmt::format("mesh '{}': only triangles are supported", meshName));
  auto attribute = [&](const char* name) {
    auto it = primitive.attributes.find(name);
    return it == primitive.attributes.end() ? -1 : it->second;
  };
  if (attribute("POSITION") < 0) Fail(fmt::format("mesh '{}': a primitive has no POSITION", meshName));
  if (attribute("NORMAL") < 0) Fail(fmt::format("mesh '{}': a primitive has no NORMAL", meshName));
  // Kept in a named string because the readers below hold its c_str() for their error messages.
  const std::string where = "mesh '" + meshName + "'";
  AccessorReader positions(in, attribute("POSITION"), where.c_str());
  positions.Expect(TINYGLTF_TYPE_VEC3, {kFloat});
  AccessorReader normals(in, attribute("NORMAL"), where.c_str());
  normals.Expect(TINYGLTF_TYPE_VEC3, {kFloat});
  const std::size_t count = positions.count();
  if (normals.count() != count) Fail(fmt::format("{}: NORMAL and POSITION counts differ", where));
  // White, so a primitive without a material shows its vertex colours unchanged.
  Vec4 base(1.0f);
  unlit = false;
  if (primitive.material >= 0) {
    if (static_cast<std::size_t>(primitive.material) >= in.materials.size()) Fail(fmt::format("{}: its material does not exist", where));
    const tinygltf::Material& material = in.materials[primitive.material];
    const auto& factor = material.pbrMetallicRoughness.baseColorFactor;
    if (factor.size() == 4) base = Vec4(factor[0], factor[1], factor[2], factor[3]);
    unlit = material.extensions.count("KHR_materials_unlit") > 0;
  }
  std::optional<AccessorReader> colours;
  if (const int colourAccessor = attribute("COLOR_0"); colourAccessor >= 0) {
    colours.emplace(in, colourAccessor, where.c_str());
    if (colours->type() != TINYGLTF_TYPE_VEC3 && colours->type() != TINYGLTF_TYPE_VEC4)
      Fail(fmt::format("{}: COLOR_0 takes 3 or 4 numbers", where));
    // The element type was settled just above, so passing the accessor's own type back leaves only
    // the component type to be checked.
    colours->Expect(colours->type(), {kFloat, kUByte, kUShort});
    if (colours->count() != count) Fail(fmt::format("{}: COLOR_0 and POSITION counts differ", where));
  }
  auto built = std::make_shared<Mesh>();
  built->name = meshName;
  built->packed.reserve(count);  // kept: no slack
  for (std::size_t i = 0; i < count; ++i) {
    const Vec3 position(positions.Float(i, 0), positions.Float(i, 1), positions.Float(i, 2));
    const Vec3 normal(normals.Float(i, 0), normals.Float(i, 1), normals.Float(i, 2));
    Vec4 colour = base;
    // Vertex colour and material colour multiply: 0.5 times 0.5 gives 0.25. A colour of three
    // numbers takes 1 as its alpha; asking it for component 3 would read into the next element.
    if (colours)
      colour *= Vec4(colours->Float(i, 0), colours->Float(i, 1), colours->Float(i, 2),
                     colours->components() == 4 ? colours->Float(i, 3) : 1.0f);
    // Normalising a zero normal would divide by zero and store NaN, so such a vertex gets a normal
    // pointing along +Y.
    built->packed.push_back(
        PackedVertex::From(position, glm::length(normal) > 0.0f ? glm::normalize(normal) : Vec3(0.0f, 1.0f, 0.0f), colour));
  }
  std::vector<std::uint32_t> triangles;
  if (primitive.indices >= 0) {
    AccessorReader indices(in, primitive.indices, where.c_str());
    indices.Expect(TINYGLTF_TYPE_SCALAR, {kUByte, kUShort, kUInt});
    if (indices.count() % 3 != 0) Fail(fmt::format("{}: the indices are not whole triangles", where));
    triangles.resize(indices.count());
    for (std::size_t i = 0; i < indices.count(); ++i) {
      const std::uint32_t index = indices.Unsigned(i, 0);
      // Nothing later compares indices with the vertex count, so one past the end has to be
      // refused here.
      if (index >= count) Fail(fmt::format("{}: index {} is past the {} vertices", where, index, count));
      triangles[i] = index;
    }
  } else {
    // Without indices each run of three vertices is a triangle. The list 0, 1, 2 ... is written
    // out so that the mesh is indexed either way.
    if (count % 3 != 0) Fail(fmt::format("{}: the vertices are not whole triangles", where));
    triangles.resize(count);
    for (std::size_t i = 0; i < count; ++i) triangles[i] = static_cast<std::uint32_t>(i);
  }
  // With 65536 vertices the highest index is 65535, which just fits 16 bits; one more vertex needs
  // the 32-bit list. Only one of the two lists is filled.
  if (count <= 65536) {
    built->shortIndices.assign(triangles.begin(), triangles.end());
  } else {
    built->indices = std::move(triangles);
  }
  if (skinned) {
    if (attribute("JOINTS_0") < 0 || attribute("WEIGHTS_0") < 0)
      Fail(fmt::format("{}: a skinned mesh needs JOINTS_0 and WEIGHTS_0", where));
    AccessorReader joints(in, attribute("JOINTS_0"), where.c_str());
    joints.Expect(TINYGLTF_TYPE_VEC4, {kUByte, kUShort});
    AccessorReader weights(in, attribute("WEIGHTS_0"), where.c_str());
    weights.Expect(TINYGLTF_TYPE_VEC4, {kFloat, kUByte, kUShort});
    if (joints.count() != count || weights.count() != count)
      Fail(fmt::format("{}: JOINTS_0, WEIGHTS_0 and POSITION counts differ", where));
    for (std::size_t i = 0; i < count; ++i) {
      float weight[4];
      std::uint32_t joint[4];
      float total = 0.0f;
      for (int k = 0; k < 4; ++k) {
        joint[k] = joints.Unsigned(i, k);
        weight[k] = weights.Float(i, k);
        if (weight[k] < 0.0f) Fail(fmt::format("{}: a negative weight", where));
        // Checked only for slots that carry weight; QuantisedJoints clears the joint number of the
        // others.
        if (weight[k] > 0.0f && joint[k] >= jointCount) Fail(fmt::format("{}: joint {} is past the skin's {} joints", where, joint[k], jointCount));
        total += weight[k];
      }
      // QuantisedJoints divides by this total, so a vertex with four zero weights cannot be let
      // through.
      if (!(total > 0.0f)) Fail(fmt::format("{}: vertex {} has no weight", where, i));
      // Added once per vertex in the order of `packed`, so that joints and vertices correspond by
      // position.
      built->AddJoints(QuantisedJoints(joint, weight, total));
    }
    built->skin.shrink_to_fit();  // kept: no slack
  }
  return built;
}

void ReadMeshes(const tinygltf::Model& in, GltfModel& out) {
  std::vector<bool> skinnedUse(in.meshes.size(), false), rigidUse(in.meshes.size(), false);
  std::vector<std::size_t> jointsOf(in.meshes.size(), 0);
  for (GltfNode& node : out.nodes) {
    if (node.mesh < 0) {
      // A skin without a mesh has no effect here, and its index has not been checked, so it is
      // dropped rather than left for later code to follow.
      node.skin = -1;
      continue;
    }
    if (static_cast<std::size_t>(node.mesh) >= in.meshes.size()) Fail(fmt::format("node '{}': its mesh does not exist", node.name));
    if (node.skin >= 0) {
      if (static_cast<std::size_t>(node.skin) >= out.skins.size()) Fail(fmt::format("node '{}': its skin does not exist", node.name));
      skinnedUse[node.mesh] = true;
      jointsOf[node.mesh] = std::max(jointsOf[node.mesh], out.skins[node.skin].joints.size());
    } else {
      rigidUse[node.mesh] = true;
    }
  }
  for (std::size_t m = 0; m < in.meshes.size(); ++m) {
    // A mesh is built once, either with joint data or without, and so cannot serve both kinds of
    // node.
    if (skinnedUse[m] && rigidUse[m]) Fail(fmt::format("mesh '{}' is used both skinned and rigid", in.meshes[m].name));
    // Added before the unused ones are skipped: node.mesh is still the glTF index, so out.meshes
    // needs an entry for each glTF mesh, if an empty one.
    GltfMesh& mesh = out.meshes.emplace_back();
    mesh.name = in.meshes[m].name.empty() ? fmt::format("mesh{}", m) : in.meshes[m].name;
    // A mesh that no node in the scene uses keeps its name but gets no primitives, and its
    // accessors are not looked at.
    if (!skinnedUse[m] && !rigidUse[m]) continue;
    for (const tinygltf::Primitive& primitive : in.meshes[m].primitives) {
      GltfPrimitive& made = mesh.primitives.emplace_back();
      made.mesh = ReadPrimitive(in, primitive, mesh.name, skinnedUse[m], jointsOf[m], made.unlit);
    }
  }
}

// Translates each skin's joints from glTF indices to ours. Their order must be kept, because the
// JOINTS_0 numbers of a vertex are positions in this list and the inverse bind matrices follow it
// too.
void ReadSkins(const tinygltf::Model& in, const std::vector<int>& ours, GltfModel& out) {
  for (const tinygltf::Skin& skin : in.skins) {
    GltfSkin& made = out.skins.emplace_back();
    if (skin.joints.empty()) Fail(fmt::format("skin '{}' has no joints", skin.name));
    if (skin.joints.size() > VertexJoints::kMaxJoints)
      Fail(fmt::format("skin '{}' has {} joints; at most {} are supported", skin.name, skin.joints.size(), VertexJoints::kMaxJoints));
    for (int joint : skin.joints) {
      if (joint < 0 || static_cast<std::size_t>(joint) >= ours.size() || ours[joint] < 0)
        Fail(fmt::format("skin '{}': joint {} is not a node of the scene", skin.name, joint));
      made.joints.push_back(ours[joint]);
    }
    // Starts as one identity matrix per joint, which is what glTF prescribes when a skin has no
    // inverse bind matrices.
    auto inverse = std::make_shared<std::vector<Mat4>>(skin.joints.size(), Mat4(1.0f));
    if (skin.inverseBindMatrices >= 0) {
      AccessorReader matrices(in, skin.inverseBindMatrices, "skin");
      matrices.Expect(TINYGLTF_TYPE_MAT4, {kFloat});
      if (matrices.count() != skin.joints.size()) Fail(fmt::format("skin '{}': one inverse bind matrix per joint is needed", skin.name));
      // The file and Mat4 both go column by column, so number 13 lands in column 13 / 4 = 3, row
      // 13 % 4 = 1, the y of the translation.
      for (std::size_t j = 0; j < matrices.count(); ++j)
        for (int c = 0; c < 16; ++c) (*inverse)[j][c / 4][c % 4] = matrices.Float(j, c);
    }
    made.inverseBind = std::move(inverse);
  }
}

// An empty name counts as LINEAR, glTF's default. CUBICSPLINE maps to smooth, and its stored
// tangents are left out when ReadAnimations takes the keys.
Interpolation InterpolationOf(const std::string& name, const std::string& clip) {
  if (name == "LINEAR" || name.empty()) return Interpolation::linear;
  if (name == "STEP") return Interpolation::step;
  if (name == "CUBICSPLINE") return Interpolation::smooth;
  Fail(fmt::format("animation '{}': unknown interpolation '{}'", clip, name));
}

// The clip's own extras (wrap mode, extra curves and events) in the engine's clip format.
ClipPtr ExtrasClip(const std::string& extras, const std::string& name, float length) {
  // A fresh object takes over only the known fields, so other extras in the file do not reach the
  // clip loader.
  nlohmann::json clip = nlohmann::json::object();
  if (!extras.empty()) {
    // Parsing with exceptions off gives a discarded value on bad JSON, which the next line turns
    // into a ContentError that names the animation.
    nlohmann::json parsed = nlohmann::json::parse(extras, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) Fail(fmt::format("animation '{}': its extras are not an object", name));
    for (const char* field : {"wrap", "curves", "events", "length"})
      if (parsed.contains(field)) clip[field] = parsed[field];
  }
  clip["name"] = name;
  // A length in the extras wins over the last key's time: with the last key at 1.5 the clip lasts
  // 1.5, unless the extras give, say, 2.
  if (!clip.contains("length")) clip["length"] = length;
  return AnimationClipLoader::FromJson(clip.dump(), "animation '" + name + "' extras");
}

// A sampler's key times (their order is checked as the clip is built) in the model's key pool:
// where they start there, shared with the samplers that have the same times.
std::uint32_t PoolTimes(const AccessorReader& times, KeyStore& pool, std::map<std::vector<float>, std::uint32_t>& read) {
  // Compares the times themselves and not the accessor index, so two accessors holding equal times
  // share one stretch of the pool. The match must be exact and cover the whole list.
  std::vector<float> made;
  made.reserve(times.count());
  for (std::size_t k = 0; k < times.count(); ++k) made.push_back(times.Float(k, 0));
  if (const auto known = read.find(made); known != read.end()) return known->second;
  // Taken before the insert, while the pool's size is still the position of the first new time.
  const auto at = static_cast<std::uint32_t>(pool.times.size());
  pool.times.insert(pool.times.end(), made.begin(), made.end());
  // The list is moved into the map last, after the pool has copied it.
  read.emplace(std::move(made), at);
  return at;
}

void ReadAnimations(const tinygltf::Model& in, const std::vector<int>& ours, GltfModel& out) {
  std::set<std::string> names;
  std::map<std::tuple<int, int, std::size_t>, KeyList> readKeys;  // by times, values, keys' width and packing
  std::map<std::vector<float>, std::uint32_t> readTimes;  // where in the pool, by their times
  auto pool = std::make_shared<KeyStore>();               // every clip's keys
  std::vector<CurvePath> paths(out.nodes.size());  // by node: one text for every curve on it
  // Starts at 1 because the root's path is empty, as the default entry at 0 leaves it.
  for (std::size_t node = 1; node < out.nodes.size(); ++node) paths[node] = out.PathOf(static_cast<int>(node));
  for (const tinygltf::Animation& animation : in.animations) {
    if (animation.name.empty()) Fail("an animation has no name; clips are played by name");
    if (!names.insert(animation.name).second) Fail(fmt::format("two animations are named '{}'", animation.name));
    std::vector<AnimationCurve> curves;
    // Becomes the latest key time over all channels, and stays 0 for an animation without
    // channels.
    float length = 0.0f;
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
      const std::string where = "animation '" + animation.name + "'";
      if (channel.sampler < 0 || static_cast<std::size_t>(channel.sampler) >= animation.samplers.size())
        Fail(fmt::format("{}: a channel's sampler does not exist", where));
      // Checks the range before `ours` is indexed, then that the node was reached in the tree; a
      // negative entry would be a bad index into `paths` below.
      if (channel.target_node < 0 || static_cast<std::size_t>(channel.target_node) >= ours.size() || ours[channel.target_node] < 0)
        Fail(fmt::format("{}: a channel's node is not in the scene", where));
      const tinygltf::AnimationSampler& sampler = animation.samplers[channel.sampler];
      AnimationCurve curve;
      curve.path = paths[static_cast<std::size_t>(ours[channel.target_node])];
      int components = 3;
      if (channel.target_path == "translation") {
        curve.property = CurveProperty::localPosition;
      } else if (channel.target_path == "rotation") {
        curve.property = CurveProperty::localRotation;
        components = 4;
      } else if (channel.target_path == "scale") {
        curve.property = CurveProperty::localScale;
      } else {
        Fail(fmt::format("{}: '{}' channels are not supported", where, channel.target_path));
      }
      curve.interpolation = InterpolationOf(sampler.interpolation, animation.name);
      AccessorReader times(in, sampler.input, where.c_str());
      times.Expect(TINYGLTF_TYPE_SCALAR, {kFloat});
      AccessorReader values(in, sampler.output, where.c_str());
      values.Expect(components == 4 ? TINYGLTF_TYPE_VEC4 : TINYGLTF_TYPE_VEC3, {kFloat});
      // A cubic spline stores in-tangent, value and out-tangent per key; the value is taken.
      const std::size_t perKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
      // Key k is read from element k * perKey + offset: key 2 of a cubic spline is element 2 * 3 +
      // 1 = 7, of other samplers element 2.
      const std::size_t offset = perKey == 3 ? 1 : 0;
      // An empty sampler is refused too, since the last key is read below to find the clip's
      // length.
      if (times.count() == 0 || values.count() != times.count() * perKey)
        Fail(fmt::format("{}: a sampler's times and values do not match", where));
      // The generator writes a sampler's times and values once for every curve that has them; those
      // curves share one key list, and lists with the same times share them.
      // Rotations are packed but on the model's root: turning a whole model (a camera's clips turn the
      // view) moves far pixels by the smallest error, where a bone's error stays within its body.
      const bool packRotation = components == 4 && ours[channel.target_node] != 0;
      // The third number keeps apart readings of the same accessors that give different keys: 2 or
      // 3 for one element per key, 6 or 7 for cubic splines, the odd ones packed. Interpolation
      // itself is not part of it, as it belongs to the curve and not to the keys.
      const std::tuple<int, int, std::size_t> source{sampler.input, sampler.output, perKey * 2 + (packRotation ? 1 : 0)};
      if (const auto known = readKeys.find(source); known != readKeys.end()) {
        curve.keys = known->second;
      } else {
        const std::uint32_t timesAt = PoolTimes(times, *pool, readTimes);
        const std::size_t count = times.count();
        // Taken before any key is appended. Packed rotations and plain numbers lie in separate
        // arrays, so the start is only meaningful together with the packing choice.
        const auto valuesAt = static_cast<std::uint32_t>(packRotation ? pool->rotations.size() : pool->values.size());
        for (std::size_t k = 0; k < count; ++k) {
          Vec4 value(0.0f);
          for (int c = 0; c < components; ++c) value[c] = values.Float(k * perKey + offset, c);
          if (components == 4) {
            const float size = glm::length(value);
            // Rotation keys are scaled to length 1, so (0, 0, 0, 2) becomes (0, 0, 0, 1). A zero
            // key has no direction and would divide by zero.
            if (!(size > 0.0f)) Fail(fmt::format("{}: a rotation key is zero", where));
            value /= size;
          }
          // This choice must agree with the last argument of KeyList below: 0 for packed
          // rotations, otherwise 3 or 4 numbers per key.
          if (packRotation) {
            pool->AppendRotation(value);
          } else {
            pool->values.insert(pool->values.end(), &value[0], &value[0] + components);
          }
        }
        // The counts fit: the file's size is bounded far below 2^32 keys.
        curve.keys = KeyList(pool, timesAt, valuesAt, static_cast<std::uint32_t>(count),
                             static_cast<std::uint8_t>(packRotation ? 0 : components));
        readKeys.emplace(source, curve.keys);
      }
      length = std::max(length, curve.keys.back().time);
      curves.push_back(std::move(curve));
    }
    // Read after the channels because their latest key time is the fallback length.
    const ClipPtr extras = ExtrasClip(animation.extras_json_string, animation.name, length);
    // Length and wrap mode come from the extras clip, which already holds either the file's own
    // values or the defaults.
    auto clip = std::make_shared<AnimationClip>(animation.name, extras->length(), extras->wrapMode());
    clip->ReserveCurves(curves.size() + extras->curves().size());
    for (AnimationCurve& curve : curves) clip->AddCurve(std::move(curve));
    for (const AnimationCurve& curve : extras->curves()) clip->AddCurve(curve);
    for (const AnimationEvent& event : extras->events()) clip->AddEvent(event.time, event.method, event.arg);
    out.clips.push_back(std::move(clip));
  }
  // Kept: no slack (the lists index into the pool, so moving its storage is safe).
  pool->times.shrink_to_fit();
  pool->rotations.shrink_to_fit();
  pool->values.shrink_to_fit();
}

// A node whose extras say {"active": false} starts switched off (a light a clip switches on).
bool StartsOff(const GltfNode& node) {
  // Bad JSON parses to a discarded value, which is not an object, so the node simply starts
  // switched on. Only the boolean false switches it off; the text "false" does not.
  if (node.extras.empty()) return false;
  const nlohmann::json extras = nlohmann::json::parse(node.extras, nullptr, false);
  return extras.is_object() && extras.contains("active") && extras["active"] == false;
}

}  // namespace

// A linear search that returns -1 when no node has the name.
int GltfModel::FindNode(std::string_view name) const {
  for (std::size_t i = 0; i < nodes.size(); ++i)
    if (nodes[i].name == name) return static_cast<int>(i);
  return -1;
}

// Climbs from the node to the root and puts each name in front. With a root 0, "arm" under it and
// "hand" under that, the hand gives "arm/hand". The root's own name is left out, so the root, like
// a negative index, gives an empty path.
std::string GltfModel::PathOf(int node) const {
  std::string path;
  for (int at = node; at > 0; at = nodes[at].parent) path = path.empty() ? nodes[at].name : nodes[at].name + "/" + path;
  return path;
}

GltfModel ReadGltf(std::span<const std::byte> bytes) {
  // tinygltf takes the length as an unsigned int, and the cast below would silently cut off a
  // larger one.
  if (bytes.size() > std::numeric_limits<unsigned int>::max()) Fail("the file is too large");
  tinygltf::TinyGLTF loader;
  // Without this tinygltf leaves the extras_json_string fields empty, and the scene's, nodes' and
  // animations' extras would be lost.
  loader.SetStoreOriginalJSONForExtrasAndExtensions(true);
  loader.SetImageLoader(RefuseImages, nullptr);
  tinygltf::Model in;
  std::string error, warning;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto size = static_cast<unsigned int>(bytes.size());
  // Binary glTF begins with these four bytes; anything else is tried as JSON text. The size is
  // tested first so that memcmp does not read past a shorter input.
  const bool binary = size >= 4 && std::memcmp(data, "glTF", 4) == 0;
  const bool read = binary ? loader.LoadBinaryFromMemory(&in, &error, &warning, data, size)
                           : loader.LoadASCIIFromString(&in, &error, &warning, reinterpret_cast<const char*>(data), size, "");
  if (!read) {
    while (!error.empty() && (error.back() == '\n' || error.back() == ' ')) error.pop_back();
    Fail(fmt::format("not a glTF 2.0 file that can be read ({})", error.empty() ? "no reason given" : error));
  }
  GltfModel out;
  std::vector<int> ours;
  ReadTree(in, out, ours);
  ReadSkins(in, ours, out);
  ReadMeshes(in, out);
  ReadAnimations(in, ours, out);
  return out;
}

GltfModel ReadGltfFile(const std::filesystem::path& file) {
  // Through the bounded reader: a folder, a FIFO or a device is refused at once, a huge file too.
  std::string bytes;
  if (const BoundedReadResult read = ReadBoundedFile(file, kContentFileLimit, bytes); !read.ok())
    throw ContentError(read.error);
  // ReadGltf knows only bytes, so the file's name is put in front of its message here. Exceptions
  // of other types pass through unchanged.
  try {
    return ReadGltf(std::as_bytes(std::span(bytes.data(), bytes.size())));
  } catch (const ContentError& error) {
    throw ContentError(fmt::format("{}: {}", file.string(), error.what()));
  }
}

// The result runs parallel to model.nodes, with `root` itself as entry 0. The root takes on the
// pose of node 0 but keeps its own name.
std::vector<GameObject*> BuildGltfObjects(const GltfModel& model, GameObject& root) {
  std::vector<GameObject*> objects(model.nodes.size(), nullptr);
  for (std::size_t i = 0; i < model.nodes.size(); ++i) {
    const GltfNode& node = model.nodes[i];
    // The parent's entry is already filled because nodes are stored parents first.
    GameObject* object = i == 0 ? &root : GameObject::Create(node.name, objects[node.parent]);
    object->transform().localPosition = node.translation;
    object->transform().localRotation = node.rotation;
    object->transform().localScale = node.scale;
    objects[i] = object;
  }
  // A second loop, since a skin's joints may come later in the list than the node using it; by now
  // every joint has its object.
  for (std::size_t i = 0; i < model.nodes.size(); ++i) {
    const GltfNode& node = model.nodes[i];
    if (node.mesh < 0) continue;
    const GltfMesh& mesh = model.meshes[node.mesh];
    for (std::size_t p = 0; p < mesh.primitives.size(); ++p) {
      // Each primitive gets a renderer on an object of its own: the first on the node's object,
      // the others on children named after it, such as "body.1" and "body.2".
      GameObject* holder = p == 0 ? objects[i] : GameObject::Create(fmt::format("{}.{}", node.name, p), objects[i]);
      MeshRenderer* renderer = nullptr;
      if (node.skin >= 0) {
        auto* skinned = holder->AddComponent<SkinnedMeshRenderer>();
        const GltfSkin& skin = model.skins[node.skin];
        // The bones keep the order of the skin's joints, which the vertices' joint numbers and the
        // inverse bind matrices both count by.
        for (int joint : skin.joints) skinned->bones.emplace_back(objects[joint]);
        skinned->inverseBind = skin.inverseBind;
        renderer = skinned;
      } else {
        renderer = holder->AddComponent<MeshRenderer>();
      }
      renderer->mesh = mesh.primitives[p].mesh;
      renderer->unlit = mesh.primitives[p].unlit;
    }
  }
  // Done last, when the objects and their renderers are complete. It starts at 1, so the active
  // state of `root` stays as the caller has it whatever node 0's extras say.
  for (std::size_t i = 1; i < model.nodes.size(); ++i)
    if (StartsOff(model.nodes[i])) objects[i]->SetActive(false);
  return objects;
}

}  // namespace platform
