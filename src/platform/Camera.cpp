// The enabled cameras, so that game code and the renderer find the main one without a search.
#include "platform/Camera.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {
std::vector<Camera*>& EnabledCameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}
}  // namespace

Camera* Camera::Main() {
  for (Camera* camera : EnabledCameras())
    if (camera->isMain) return camera;
  return nullptr;
}

void Camera::OnEnable() {
  auto& cameras = EnabledCameras();
  if (std::find(cameras.begin(), cameras.end(), this) == cameras.end()) cameras.push_back(this);
}

void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

Camera::~Camera() { std::erase(EnabledCameras(), this); }

}  // namespace platform
