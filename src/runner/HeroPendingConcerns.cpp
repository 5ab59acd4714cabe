// Stand-ins for the operations of the runner's other concerns (contacts, power-ups, balloon and
// bonus road) and of the camera that motion and animation reach, so that this branch builds and runs on its own.
// Each logs at debug level that its behaviour is not built yet. They are weak definitions: the
// concern's own definition replaces each one as soon as it is linked in (every concern's file is,
// for its other operations), so merging a concern needs no change here. Remove this file once
// every concern has merged.
#include "platform/Log.h"
#include "runner/HeroController.h"
#include "track/CameraController.h"

namespace {
void NotYetBuilt(const char* operation) {
  platform::Log().debug("HeroController.{}: the runner's behaviour is not built yet", operation);
}
}  // namespace

// contacts
[[gnu::weak]] void HeroController::GetCollWhenBack() { NotYetBuilt("GetCollWhenBack"); }
[[gnu::weak]] void HeroController::BackHero(float) { NotYetBuilt("BackHero"); }
[[gnu::weak]] void HeroController::StepBackHero() {}  // called every frame: nothing to report
[[gnu::weak]] void HeroController::ShowPanelCrack() { NotYetBuilt("ShowPanelCrack"); }

// power-ups
[[gnu::weak]] void HeroController::RemoveJumperItem(bool) { NotYetBuilt("RemoveJumperItem"); }
[[gnu::weak]] void HeroController::RemoveRocketItem(bool) { NotYetBuilt("RemoveRocketItem"); }
[[gnu::weak]] void HeroController::RemoveCableItem(bool) { NotYetBuilt("RemoveCableItem"); }

// balloon and bonus road
[[gnu::weak]] void HeroController::FlyBalloon() { NotYetBuilt("FlyBalloon"); }
[[gnu::weak]] void HeroController::RunFlyBalloon() { NotYetBuilt("RunFlyBalloon"); }
[[gnu::weak]] void HeroController::SetDownBonusRoad(int) { NotYetBuilt("SetDownBonusRoad"); }
[[gnu::weak]] bool HeroController::HoldBonusRoadTop() {
  NotYetBuilt("HoldBonusRoadTop");
  return true;
}

// the camera (its follow is built with the pursuer); reached through its method table
[[gnu::weak]] void CameraController::CheckDoneAnimation() {
  platform::Log().debug("CameraController.CheckDoneAnimation: the camera's follow is not built yet");
}
