// Small spinning and turning behaviours: the sky's slow turn, spinning quads and models, and a
// particle emitter turned to suit the screen's shape.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

// Turns the sky: its material's "_Rotation" follows the game time (skipped on reduced effects).
class RotateSkyBox : public platform::ComponentT<RotateSkyBox> {
 public:
  const char* TypeName() const override { return "RotateSkyBox"; }
  std::string myMatSky;  // the sky material's name
  float speed = 1.0f;
  void Update() override;
};

// Spins its object about z, every physics step.
class RotateQuads : public platform::ComponentT<RotateQuads> {
 public:
  const char* TypeName() const override { return "RotateQuads"; }
  float speedRotate = 100.0f;  // degrees per second
  void FixedUpdate() override;
};

// Spins its object about z while started; stopping restores its rotation.
class RotateZModels : public platform::ComponentT<RotateZModels> {
 public:
  const char* TypeName() const override { return "RotateZModels"; }
  static void RegisterMethods(platform::MethodTable& table);
  float speedRotate = 100.0f;
  bool startStatus = false;
  platform::Vec3 originAngle{0.0f};
  void StartRotate() { startStatus = true; }
  void StopRotate();
  void FixedUpdate() override;
};

// Turns a particle emitter about y so that its spray suits the screen's width-to-height ratio.
class RotateParticleSpeed : public platform::ComponentT<RotateParticleSpeed> {
 public:
  const char* TypeName() const override { return "RotateParticleSpeed"; }
  float numChange = 15.0f;
  void Update() override;
  // The angle for a screen of that size: degrees, within [-135, -110].
  static float AngleFor(int width, int height, float numChange);
};
