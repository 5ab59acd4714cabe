// Fog thinning with the runner's height, on the camera this component sits on.
#include "world/cosmetic/ChangeHeightFog.h"

#include <algorithm>

#include "state/Modules.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Materials.h"

namespace {
// The backdrop's material takes the colour, so that the renderer draws the fade.
void PaintBackdrop(const std::string& material, platform::Vec4 colour) {
  if (material.empty()) return;
  if (auto* materials = platform::Engine::Get().FindSystem<platform::Materials>()) materials->SetColor(material, colour);
}
}  // namespace

void ChangeHeightFog::ResetValue() {
  if (auto* camera = gameObject()->GetComponent<platform::Camera>()) {
    camera->fogStart = fogOrigin.x;
    camera->fogEnd = fogOrigin.y;
  }
  colorBGFakeCity = colorOrigin;
  PaintBackdrop(matBGFakeCity, colorBGFakeCity);
}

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
  PaintBackdrop(matBGFakeCity, colorBGFakeCity);
}
