// The camera's spring smoothing.
#include "world/track/CameraSmoothing.h"

#include <algorithm>
#include <cmath>

namespace camera_smoothing {

// Moves a vector one spring step toward its target, with the velocity held by the caller between
// calls, and shifts angles by whole turns so that such a step takes the short way.
platform::Vec3 SmoothDamp(platform::Vec3 current, platform::Vec3 target, platform::Vec3& velocity, float smoothTime,
                          float deltaTime) {
  const float omega = 2.0f / std::max(0.0001f, smoothTime);
  const float x = omega * deltaTime;
  const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const platform::Vec3 change = current - target;
  const platform::Vec3 temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * e;
  platform::Vec3 result = target + (change + temp) * e;
  // Passed the target: the direction to it has turned around.
  if (glm::dot(target - current, result - target) > 0.0f) {
    result = target;
    // A velocity kept here would carry the next step beyond the target.
    velocity = platform::Vec3(0.0f);
  }
  return result;
}

float NearestEquivalentAngle(float angle, float reference) {
  // For angle 350 and reference 10, round(-340 / 360) is -1, which gives -10, only 20 degrees
  // away.
  return angle + 360.0f * std::round((reference - angle) / 360.0f);
}

}  // namespace camera_smoothing
