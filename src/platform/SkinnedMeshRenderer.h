// A mesh bent by bones: each vertex follows its bones (Mesh::skin) by weight. The mesh is in the
// pose the bones had when it was made (the bind pose); `inverseBind[i]` takes bone i's world
// space of that pose back to the mesh's space. The renderer skins on the CPU while it batches, so
// a skinned body costs one pass over its vertices, like a rigid mesh.
#pragma once

#include <memory>
#include <vector>

#include "platform/GameObject.h"
#include "platform/MeshRenderer.h"
#include "platform/Ref.h"

namespace platform {

class SkinnedMeshRenderer : public ComponentT<SkinnedMeshRenderer, MeshRenderer> {
 public:
  const char* TypeName() const override { return "SkinnedMeshRenderer"; }

  std::vector<Ref<GameObject>> bones;                  // copies of a template point at the copy's bones
  std::shared_ptr<const std::vector<Mat4>> inverseBind;  // one per bone, shared by every copy

  // Bone i's skinning matrix: from the mesh's bind space to the world now (the bone's world
  // matrix after its inverse bind matrix). False when a bone is gone or the lists disagree.
  bool SkinningMatrices(std::vector<Mat4>& out) const;
};

}  // namespace platform
