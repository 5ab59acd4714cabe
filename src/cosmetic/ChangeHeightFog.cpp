// Fog thinning with the runner's height.
#include "cosmetic/ChangeHeightFog.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"

void ChangeHeightFog::ResetValue() {
  if (auto* camera = gameObject()->GetComponent<platform::Camera>()) {
    camera->fogStart = fogOrigin.x;
    camera->fogEnd = fogOrigin.y;
  }
  // The backdrop's colour lives in the renderer's materials; it is restored there once drawing
  // exists (colorOrigin is the value to restore).
}
