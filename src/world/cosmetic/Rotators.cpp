/*
 * Turns objects in two ways. The quads and models add a small turn to their current rotation each
 * physics step through SpinAboutZ, while the sky and the particle emitter compute their whole
 * angle afresh each frame and so keep no running state.
 */
#include "world/cosmetic/Rotators.h"

#include <algorithm>

#include "state/Modules.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Materials.h"
#include "platform/MethodRegistry.h"
#include "platform/Time.h"

namespace {
void SpinAboutZ(platform::Transform& transform, float degrees) {
  // The turn is multiplied on the right, so it goes about the object's own z axis, whatever its
  // tilt.
  transform.localRotation = transform.localRotation * platform::QuatFromEuler(platform::Vec3(0.0f, 0.0f, degrees));
}
}  // namespace

void RotateSkyBox::Update() {
  if (Modules::reducedEffect >= 2) return;
  // The angle comes from the total time, not a running sum, so frames skipped on reduced effects
  // cause no lag afterwards.
  if (auto* materials = platform::Engine::Get().FindSystem<platform::Materials>())
    materials->SetFloat(myMatSky, platform::Materials::kRotation, platform::Time::TimeSinceStart() * speed);
}

void RotateQuads::FixedUpdate() { SpinAboutZ(transform(), speedRotate * platform::Time::FixedDeltaTime()); }

void RotateZModels::RegisterMethods(platform::MethodTable& table) {
  table.Add("StartRotate", &RotateZModels::StartRotate);
  table.Add("StopRotate", &RotateZModels::StopRotate);
}

void RotateZModels::StopRotate() {
  startStatus = false;
  // originAngle is a set field, not the angle at which StartRotate was called.
  transform().SetLocalEulerAngles(originAngle);
}

void RotateZModels::FixedUpdate() {
  if (startStatus) SpinAboutZ(transform(), speedRotate * platform::Time::FixedDeltaTime());
}

float RotateParticleSpeed::AngleFor(int width, int height, float numChange) {
  // Whole-number division: with numChange 15, 1080 x 1920 gives 0 and -135 degrees, 1920 x 1080
  // gives 1 and about -110, and 2400 x 1080 gives 2, where -85 is clamped to -110.
  const int quotient = height > 0 ? width / height : 0;
  const float angle = (-120.0f - numChange) + numChange * static_cast<float>(quotient) * 1.6666666f;
  return std::clamp(angle, -135.0f, -110.0f);
}

void RotateParticleSpeed::Update() {
  const float angle = AngleFor(platform::Screen::width(), platform::Screen::height(), numChange);
  transform().SetEulerAngles(platform::Vec3(0.0f, angle, 0.0f));
}
