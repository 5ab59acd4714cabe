// Lanes, jumps, rolls, falls, the command queue and the per-frame step of the runner.
// Not built yet: each operation logs that it was reached.
#include "platform/Log.h"
#include "runner/HeroController.h"

namespace {
void NotYetBuilt(const char* operation) {
  platform::Log().debug("HeroController.{}: the runner's behaviour is not built yet", operation);
}
}  // namespace

void HeroController::Awake() {}
void HeroController::Update() {}
void HeroController::ReStart() {
  statusHero = StatusHero::run;
  NotYetBuilt("ReStart");
}
void HeroController::UpdateFarEnemy() { NotYetBuilt("UpdateFarEnemy"); }
void HeroController::CheckCeintBlock() { NotYetBuilt("CheckCeintBlock"); }
