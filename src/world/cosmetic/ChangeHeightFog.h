// Thins the fog and fades the distant-city backdrop as the runner climbs during a balloon flight.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

class ChangeHeightFog : public platform::ComponentT<ChangeHeightFog> {
 public:
  const char* TypeName() const override { return "ChangeHeightFog"; }

  float maxHeight = 50.0f;
  platform::Vec2 fogOrigin{70.0f, 130.0f};   // fog start and end distances
  platform::Vec2 fogMinValue{0.0f, 30.0f};
  std::string matBGFakeCity;                 // the backdrop's material name
  platform::Vec4 colorOrigin{1.0f};
  // The backdrop material's colour as this component last set it. There is no material service
  // yet: the renderer is to read the colour for matBGFakeCity from here.
  platform::Vec4 colorBGFakeCity{1.0f};

  // Fog distances back to fogOrigin, the backdrop colour back to colorOrigin.
  void ResetValue();

  // Every physics step of a balloon flight: with k = runner height / maxHeight the fog distances
  // shrink by the factor 1 - k (not below fogMinValue) and the backdrop's alpha becomes 1 - k
  // (not below 0).
  void FixedUpdate() override;
};
