// Pickups, timed power-ups, rides, the hoverboard and the score multiplier on the runner.
// Not built yet: each operation logs that it was reached.
#include "platform/Log.h"
#include "runner/HeroController.h"

namespace {
void NotYetBuilt(const char* operation) {
  platform::Log().debug("HeroController.{}: the runner's behaviour is not built yet", operation);
}
}  // namespace

void HeroController::ResetItemUse() { NotYetBuilt("ResetItemUse"); }
void HeroController::RemovePowerItem() { NotYetBuilt("RemovePowerItem"); }
void HeroController::RemoveMagnetItem(bool) { NotYetBuilt("RemoveMagnetItem"); }
void HeroController::RemoveXPointItem() { NotYetBuilt("RemoveXPointItem"); }
void HeroController::RemoveSkisItem(bool) { NotYetBuilt("RemoveSkisItem"); }
