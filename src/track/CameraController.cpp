// The camera's steering operations; the follow itself runs in the late update.
#include "track/CameraController.h"

#include "platform/MethodRegistry.h"

void CameraController::RegisterMethods(platform::MethodTable& table) {
  table.Add("StartAllowFollow", &CameraController::StartAllowFollow);
  table.Add("CheckDoneAnimation", &CameraController::CheckDoneAnimation);
}

void CameraController::ResetPointAngle() {
  transform().SetPosition(originPoint);
  transform().SetEulerAngles(originAngle);
}

void CameraController::SetPointAngle(platform::Vec3 newPoint, platform::Vec3 newAngle, float timeStay,
                                     float newTimeFollow) {
  timeFollow = newTimeFollow;
  allowFollow = false;
  transform().SetPosition(newPoint);
  transform().SetEulerAngles(newAngle);
  Invoke("StartAllowFollow", timeStay);
}

// The start of following after the menu's camera animation is not built yet.
void CameraController::CallStart() { ResetPointAngle(); }
void CameraController::CheckDoneAnimation() {}
