// Stand-ins for the operations of the runner's other concerns (contacts, power-ups, balloon and
// bonus road) and of the camera that motion and animation reach, so that this branch builds and runs on its own.
// Each logs at debug level that its behaviour is not built yet. When a concern's own file
// defines one of them, its stand-in here must go (the linker reports the duplicate).
#include "platform/Log.h"
#include "runner/HeroController.h"
#include "track/CameraController.h"

namespace {
void NotYetBuilt(const char* operation) {
  platform::Log().debug("HeroController.{}: the runner's behaviour is not built yet", operation);
}
}  // namespace

// contacts
void HeroController::GetCollWhenBack() { NotYetBuilt("GetCollWhenBack"); }
void HeroController::BackHero(float) { NotYetBuilt("BackHero"); }
void HeroController::StepBackHero() {}  // called every frame: nothing to report
void HeroController::ShowPanelCrack() { NotYetBuilt("ShowPanelCrack"); }

// power-ups
void HeroController::RemoveJumperItem(bool) { NotYetBuilt("RemoveJumperItem"); }
void HeroController::RemoveRocketItem(bool) { NotYetBuilt("RemoveRocketItem"); }
void HeroController::RemoveCableItem(bool) { NotYetBuilt("RemoveCableItem"); }

// balloon and bonus road
void HeroController::FlyBalloon() { NotYetBuilt("FlyBalloon"); }
void HeroController::RunFlyBalloon() { NotYetBuilt("RunFlyBalloon"); }
void HeroController::SetDownBonusRoad(int) { NotYetBuilt("SetDownBonusRoad"); }
bool HeroController::HoldBonusRoadTop() {
  NotYetBuilt("HoldBonusRoadTop");
  return true;
}

// the camera (its follow is built with the pursuer); reached through its method table
void CameraController::CheckDoneAnimation() {
  platform::Log().debug("CameraController.CheckDoneAnimation: the camera's follow is not built yet");
}
