// Restarting a side's sparks.
#include "world/runner/PlaySparksSkis.h"

void PlaySparksSkis::PlayParticle(bool leftSide) {
  platform::ParticleSystem* sparks = (leftSide ? parLeft : parRight).Get();
  if (sparks == nullptr) return;
  // Stopping first makes sparks that are still playing begin again.
  sparks->Stop();
  sparks->Play();
}
