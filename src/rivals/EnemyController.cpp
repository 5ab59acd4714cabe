// The pursuer's restart, before the pursuer's behaviour exists.
#include "rivals/EnemyController.h"

#include "core/Modules.h"
#include "platform/Log.h"

// Switches the pursuer's direct children on and off to show or hide it; the restart and the
// repositioning so far only write a debug line and change no state.
void EnemyController::ReStart(bool firstStart) {
  platform::Log().debug("EnemyController.ReStart({}): the pursuer's behaviour is not built yet", firstStart);
}

// During the bonus road the call returns early and leaves each child as it was.
void EnemyController::ShowMesh() {
  if (Modules::useBonus) return;
  for (const auto& child : gameObject()->children()) child->SetActive(true);
}

void EnemyController::HideMesh() {
  for (const auto& child : gameObject()->children()) child->SetActive(false);
}

void EnemyController::SetNearFarPoint(bool newPointX) {
  platform::Log().debug("EnemyController.SetNearFarPoint({}): the pursuer's behaviour is not built yet", newPointX);
}
