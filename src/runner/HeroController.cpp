// Operations of the runner that other subsystems call before the runner's own behaviour exists.
// Each logs that it was reached, so a whole-run trace shows where the runner still has to act.
#include "runner/HeroController.h"

#include "platform/Log.h"

namespace {
void NotYetBuilt(const char* operation) {
  platform::Log().debug("HeroController.{}: the runner's behaviour is not built yet", operation);
}
}  // namespace

void HeroController::ResetItemUse() { NotYetBuilt("ResetItemUse"); }
void HeroController::ReStart() {
  statusHero = StatusHero::run;
  NotYetBuilt("ReStart");
}
void HeroController::RemovePowerItem() { NotYetBuilt("RemovePowerItem"); }
void HeroController::RemoveMagnetItem(bool) { NotYetBuilt("RemoveMagnetItem"); }
void HeroController::RemoveXPointItem() { NotYetBuilt("RemoveXPointItem"); }
void HeroController::RemoveSkisItem(bool) { NotYetBuilt("RemoveSkisItem"); }
