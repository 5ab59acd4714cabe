// A camera: the view the renderer draws from its object's transform (looking along +z, y up).
// The main camera is the first enabled camera with `isMain` set.
#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {

class Camera : public ComponentT<Camera> {
 public:
  const char* TypeName() const override { return "Camera"; }

  // The first enabled camera marked `isMain`, in order of enabling; nullptr when there is none.
  static Camera* Main();
  Camera() = default;
  Camera(const Camera&) = default;
  ~Camera() override;
  void OnEnable() override;
  void OnDisable() override;

  bool isMain = true;
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 400.0f;
  std::uint32_t cullingMask = ~0u;  // bit n: objects on layer n are drawn
  Vec4 clearColour{0.55f, 0.78f, 0.95f, 1.0f};

  // Linear fog from fogStart to fogEnd (distance from the camera), mixed toward fogColour.
  bool fog = true;
  float fogStart = 60.0f;
  float fogEnd = 220.0f;
  Vec4 fogColour{0.75f, 0.86f, 0.95f, 1.0f};
};

}  // namespace platform
