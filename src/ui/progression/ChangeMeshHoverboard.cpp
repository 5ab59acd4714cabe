/*
 * On each activation, searches the list for the selected board's code and copies the first match's
 * look onto the parent's renderer; without a match the parent keeps its look.
 */
#include "ui/progression/ChangeMeshHoverboard.h"

#include "platform/GameObject.h"
#include "platform/MeshRenderer.h"
#include "state/ModulesProgress.h"

void ChangeMeshHoverboard::OnEnable() {
  platform::GameObject* parent = gameObject()->parent();
  auto* renderer = parent != nullptr ? parent->GetComponent<platform::MeshRenderer>() : nullptr;
  if (renderer == nullptr) return;
  for (const SetupMeshHoverboard& entry : listHoverboard) {
    if (entry.id != Modules::codeSkisUse) continue;
    renderer->mesh = entry.mesh;
    renderer->material = entry.material;
    return;
  }
}
