// Fog thinning with the runner's height, on the camera this component sits on.
#include "cosmetic/ChangeHeightFog.h"

#include <algorithm>

#include "core/Modules.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"

// FixedUpdate does nothing outside flyScene, so the last fog and colour it wrote stay until this
// puts the originals back.
void ChangeHeightFog::ResetValue() {
  if (auto* camera = gameObject()->GetComponent<platform::Camera>()) {
    camera->fogStart = fogOrigin.x;
    camera->fogEnd = fogOrigin.y;
  }
  colorBGFakeCity = colorOrigin;
}

// Uses height as a share of maxHeight: at a quarter of it, start and end drop to 75% of fogOrigin,
// though never below fogMinValue. The colour's alpha reaches 0 at maxHeight.
void ChangeHeightFog::FixedUpdate() {
  const platform::GameObject* runner = Modules::mainCharacter.Get();
  if (!runner || Modules::statusGame != StatusGame::flyScene) return;
  const float k = runner->transform().position().y / maxHeight;
  if (auto* camera = gameObject()->GetComponent<platform::Camera>()) {
    camera->fogStart = std::max(fogOrigin.x * (1.0f - k), fogMinValue.x);
    camera->fogEnd = std::max(fogOrigin.y * (1.0f - k), fogMinValue.y);
  }
  colorBGFakeCity = colorOrigin;
  colorBGFakeCity.a = std::max(1.0f - k, 0.0f);
}
