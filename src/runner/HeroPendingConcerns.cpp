// Stand-in for the camera's animation check, which the camera's method table names and whose
// follow is built with the pursuer, so that this branch links on its own. It is a weak
// definition: the camera's own definition replaces it once linked in. Remove this file when the
// camera's follow has merged.
#include "platform/Log.h"
#include "track/CameraController.h"

[[gnu::weak]] void CameraController::CheckDoneAnimation() {
  platform::Log().debug("CameraController.CheckDoneAnimation: the camera's follow is not built yet");
}
