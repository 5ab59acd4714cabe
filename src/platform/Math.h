// Vector maths for game code: GLM with the engine's conventions.
// Angles of the Euler helpers are in degrees and applied z, then x, then y (the rotation order
// content and game logic are written for); y is up and the runner looks along +z.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

Quat QuatFromEuler(Vec3 degrees);
// Euler angles in degrees, each in [0, 360).
Vec3 EulerFromQuat(Quat rotation);

float MoveTowards(float current, float target, float maxDelta);
float Lerp(float a, float b, float t);  // t clamped to [0, 1]
Vec3 Lerp(Vec3 a, Vec3 b, float t);     // t clamped to [0, 1]
float Clamp01(float value);

}  // namespace platform
