/*
 * Keeps an entry's first child, a 3D thumbnail, in line with the entry's place on the canvas, and
 * hides it while that point is outside the viewport.
 */
#include "ui/progression/ThumbnailFollow.h"

#include <cmath>

#include "platform/GameObject.h"

namespace {

constexpr float kCanvasWidth = 480.0f;
constexpr float kCanvasHeight = 800.0f;

}  // namespace

void ThumbnailFollow::LateUpdate() {
  if (gameObject()->children().empty()) return;
  platform::GameObject& thumbnail = *gameObject()->children().front();
  const auto* entry = gameObject()->GetComponent<platform::RectTransform>();
  const platform::Camera* camera = pageCamera.Get();
  if (entry == nullptr || camera == nullptr) return;
  const platform::Vec2 centre = entry->WorldRect().center() + platform::Vec2(0.0f, lift);
  // Only the lifted centre is tested, not the thumbnail's full size; without a viewport it always
  // counts as visible.
  const bool inView = viewport.Get() == nullptr || viewport->WorldRect().Contains(centre);
  if (thumbnail.activeSelf() != inView) thumbnail.SetActive(inView);
  if (!inView) return;
  // The point of the view ray through that canvas point, `depth` in front of the camera.
  const float halfHeight = depth * std::tan(camera->fieldOfView * 0.5f * 3.14159265f / 180.0f);
  // With a 60 degree view and depth 10, halfHeight is about 5.77 and halfWidth 3.46; a centre at x
  // = 360 then lies 1.73 to the right.
  const float halfWidth = halfHeight * kCanvasWidth / kCanvasHeight;
  const float x = (centre.x / kCanvasWidth * 2.0f - 1.0f) * halfWidth;
  const float y = (centre.y / kCanvasHeight * 2.0f - 1.0f) * halfHeight;
  const platform::Transform& view = camera->transform();
  thumbnail.transform().SetPosition(view.position() + view.forward() * depth + view.right() * x + view.up() * y);
}
