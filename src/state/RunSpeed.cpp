/*
 * Changes the two numbers that make up the run's speed: speedGame, which is stepped, held and
 * restored, and speedAddMoreUse, a factor that is overwritten by a stumble, a ride or a reset. The
 * two are changed independently, so holding the world still leaves the factor as it was. No
 * history is kept here: a caller that holds the speed must keep the returned value and hand it
 * back.
 */
#include "state/RunSpeed.h"

#include "state/ModulesRun.h"
#include "state/ModulesTunables.h"

namespace Modules::RunSpeed {

bool RampStep(float step) {
  // The ceiling is tested before the step is added, so the speed can pass it by less than one step
  // until the next call. With a ceiling of 1.5 and a step of 0.1, 1.45 becomes 1.55 and returns
  // true; the next call sets 1.5 and returns false. The caller has to stop on that false, because
  // a further call from exactly 1.5 would add a step again.
  if (speedGame > maxSpeedGame) {
    speedGame = maxSpeedGame;
    return false;
  }
  speedGame += step;
  return true;
}

// No ceiling is applied here, unlike in RampStep; the new speed is returned so that the caller can
// decide when to stop adding.
float RampAdd(float amount) {
  speedGame += amount;
  return speedGame;
}

// A second call before Restore returns 0, so the value from the first call is the one to keep.
float HoldStill() {
  const float before = speedGame;
  speedGame = 0.0f;
  return before;
}

void Restore(float speed) { speedGame = speed; }

void Stumble() { speedAddMoreUse = speedSlowCollider; }

void RecoverFromStumble() {
  // The test only ever raises the factor: a ride's factor of 2 that has replaced the stumble in
  // the meantime is left alone.
  if (speedAddMoreUse < 1.0f) speedAddMoreUse = 1.0f;
}

// The factor is assigned, not multiplied into the present one, so a stumble just before has no
// effect on the ride: 2.0 with a rideFactor of 1.5 gives 3.0 either way.
void StartRide(float rideFactor) { speedAddMoreUse = speedAddUseRocket * rideFactor; }

void ResetFactor() { speedAddMoreUse = 1.0f; }

}  // namespace Modules::RunSpeed
