// Models in glTF 2.0 (binary .glb, or .gltf text with embedded buffers), read with tinygltf: the
// node tree, meshes (rigid or skinned, coloured per vertex, lit or unlit), skins and animations
// as the engine's clips, and each object's "extras" for what the game adds to a model. Anything
// the engine cannot show as it was made is refused with the reason, never half shown.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AnimationClip.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Mesh.h"

namespace platform {

struct GltfNode {
  std::string name;
  int parent = -1;  // index into GltfModel::nodes; -1 for the root
  Vec3 translation{0.0f};
  Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  Vec3 scale{1.0f};
  int mesh = -1;       // index into meshes
  int skin = -1;       // index into skins: the mesh is bent by that skin's bones
  std::string extras;  // the node's "extras" as JSON text; "" when it has none
};

// One drawable piece of a mesh. Vertex colours come with the material's base colour multiplied in.
struct GltfPrimitive {
  MeshRef mesh;
  bool unlit = false;  // the material has KHR_materials_unlit
};

struct GltfMesh {
  std::string name;
  std::vector<GltfPrimitive> primitives;
};

struct GltfSkin {
  std::vector<int> joints;  // node indices
  std::shared_ptr<const std::vector<Mat4>> inverseBind;
};

struct GltfModel {
  std::vector<GltfNode> nodes;  // the scene's tree, every parent before its children; [0] is the root
  std::vector<GltfMesh> meshes;
  std::vector<GltfSkin> skins;
  // One per animation, by its name; curves address nodes by their path below the root (the
  // root itself is ""). An animation's extras may add "wrap" ("loop", ...), "curves" and
  // "events" in the engine's clip format (AnimationClipLoader.h), for what glTF has no channel
  // for: parts switched on and off, method calls.
  std::vector<ClipPtr> clips;
  std::string extras;  // the scene's "extras" as JSON text; "" when it has none

  int FindNode(std::string_view name) const;  // -1 when absent
  // The node's path from below the root: names joined by '/'.
  std::string PathOf(int node) const;
};

// Throws ContentError with the reason.
GltfModel ReadGltf(std::span<const std::byte> bytes);
// The same for a file; the error names the file.
GltfModel ReadGltfFile(const std::filesystem::path& file);

// Builds the model's objects: the root node becomes `root` (its pose set), every other node a
// child object at its pose; a rigid mesh gets a MeshRenderer per primitive, a skinned mesh a
// SkinnedMeshRenderer bound to the bones' objects (one child object per extra primitive); a node
// whose extras hold "active": false starts switched off.
// Returns the objects by node index.
std::vector<GameObject*> BuildGltfObjects(const GltfModel& model, GameObject& root);

}  // namespace platform
