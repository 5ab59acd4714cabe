// STAND-IN, NOT PART OF THE GAME: the camera's animation check, so this branch links before the
// pursuer branch (which builds the camera's follow) is merged. Delete this file when merging
// helper/pursuer.
#include "track/CameraController.h"

void CameraController::CheckDoneAnimation() {}
