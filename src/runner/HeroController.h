// The runner's controller. This first slice holds what the run lifecycle and the power-up time
// panels call on it; motion, collisions, power-ups, animation and the balloon flight join it in
// their own files (HeroMotion.cpp, HeroCollisions.cpp, ...).
#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "runner/StatusHero.h"

class HeroController : public platform::ComponentT<HeroController> {
 public:
  const char* TypeName() const override { return "HeroController"; }

  StatusHero statusHero = StatusHero::run;  // motion state, read by the pursuer every frame
  // A point on the character from which the vertical probes are cast.
  platform::Ref<platform::GameObject> pointCheckRay{"pointCheckRay"};

  // Drops the power-up models and the multiplier bonus (at a revive).
  void ResetItemUse();
  // Back on the centre lane, running.
  void ReStart();

  // End actions of the timed power-ups, run when their time panel closes.
  void RemovePowerItem();
  void RemoveMagnetItem(bool removePanel);
  void RemoveXPointItem();
  void RemoveSkisItem(bool removePanel);

  // Height of the floor under the centre line, below the probe point; 0 when none is found.
  float GetGroundNear();
};
