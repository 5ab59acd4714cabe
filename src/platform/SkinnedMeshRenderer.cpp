/*
 * Combines live bone transforms with the shared inverse bind matrices, matched by index.
 */
#include "platform/SkinnedMeshRenderer.h"

namespace platform {

bool SkinnedMeshRenderer::SkinningMatrices(std::vector<Mat4>& out) const {
  out.clear();
  if (!inverseBind || inverseBind->size() != bones.size()) return false;
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const GameObject* bone = bones[i].Get();
    // On this failure `out` still holds the matrices of the bones before i.
    if (bone == nullptr) return false;
    out.push_back(bone->transform().LocalToWorld() * (*inverseBind)[i]);
  }
  return true;
}

}  // namespace platform
