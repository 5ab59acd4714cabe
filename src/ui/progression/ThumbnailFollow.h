// Keeps a list entry's 3-D thumbnail (its first child) in front of the page's camera where the
// entry shows on screen, and hides it while the entry is scrolled out of its viewport: the
// models are drawn by the camera under the interface, so they follow the layout by hand.
#pragma once

#include "platform/Camera.h"
#include "platform/Component.h"
#include "platform/RectTransform.h"
#include "platform/Ref.h"

class ThumbnailFollow : public platform::ComponentT<ThumbnailFollow> {
 public:
  const char* TypeName() const override { return "ThumbnailFollow"; }

  platform::Ref<platform::Camera> pageCamera{"pageCamera"};
  platform::Ref<platform::RectTransform> viewport{"viewport"};
  float depth = 8.0f;        // distance in front of the camera
  float lift = 0.0f;         // canvas pixels from the entry's centre to the model's origin

  void LateUpdate() override;
};
