// On a board model: the sparks on the side that touches a wall during a wall ride.
#pragma once

#include "platform/Component.h"
#include "platform/ParticleSystem.h"
#include "platform/Ref.h"

class PlaySparksSkis : public platform::ComponentT<PlaySparksSkis> {
 public:
  const char* TypeName() const override { return "PlaySparksSkis"; }

  platform::Ref<platform::ParticleSystem> parLeft{"parLeft"};
  platform::Ref<platform::ParticleSystem> parRight{"parRight"};

  // Restarts the sparks of that side from their beginning; a missing system is skipped.
  void PlayParticle(bool leftSide);
};
