// The runner's methods callable by name (timed calls, animation events, scene bindings).
#include "world/runner/HeroController.h"

#include "state/Modules.h"
#include "platform/MethodRegistry.h"

void HeroController::RegisterMethods(platform::MethodTable& table) {
  // motion
  table.Add("UpdateFarEnemy", &HeroController::UpdateFarEnemy);
  table.Add("CheckCeintBlock", &HeroController::CheckCeintBlock);
  // collisions
  table.Add("ShowBoxSaveMe", &HeroController::ShowBoxSaveMe);
  table.Add("SetBackObjectFollow", &HeroController::SetBackObjectFollow);
  table.Add("SetStopGame", &HeroController::SetStopGame);
  // power-ups
  table.Add("AudoHideChallenge", &HeroController::AudoHideChallenge);
  // animation
  // balloon and bonus road
  table.Add("DestroyBalloon", &HeroController::DestroyBalloon);
  table.Add("CheckEffectBonusDone", &HeroController::CheckEffectBonusDone);
}

HeroController* HeroController::Running() {
  platform::GameObject* hero = Modules::mainCharacter.Get();
  return hero != nullptr ? hero->GetComponent<HeroController>() : nullptr;
}
