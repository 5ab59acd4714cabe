// The spare board's visibility, checked every physics step.
#include "world/runner/CheckUseSkis.h"

#include "state/ModulesProgress.h"

void CheckUseSkis::FixedUpdate() {
  platform::GameObject* spare = meshShowSkis.Get();
  if (spare == nullptr) return;
  // A missing bone carries nothing.
  const platform::GameObject* bone = boneControllSkis.Get();
  const bool boardAttached = bone != nullptr && !bone->children().empty();
  const bool show = !boardAttached && Modules::totalSkis > 0;
  if (spare->activeSelf() != show) spare->SetActive(show);
}
