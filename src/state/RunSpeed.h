// The one owner of the run's speed. Everything that changes how fast the world slides goes
// through these operations, by category:
// - the ramp: the game speed `speedGame`, which climbs in steps during play up to `maxSpeedGame`,
//   stands still for a bonus flight and is given back after it;
// - the stumble and the ride: the factor `speedAddMoreUse` on the game speed, 1 normally, below 1
//   after a stumble (`speedSlowCollider`) until the runner recovers, above 1 while a ride (jetpack,
//   cable, hoverbike) carries the runner. They share the factor: a ride replaces a stumble's
//   slow-down, and the ride's end or a revive puts it back to 1.
// The track scheduler reads the product; nothing else writes either field.
#pragma once

namespace Modules::RunSpeed {

// ---- the ramp
// One step of the ramp in play: `step` more, or the ceiling when the speed is above it. Returns
// false at the ceiling (the ramp then stops).
bool RampStep(float step);
// Adds `amount` (the return to speed after the bonus flight). Returns the new speed.
float RampAdd(float amount);
// Holds the world still (the bonus flight) and returns the speed it had.
float HoldStill();
// Gives back a speed taken by HoldStill.
void Restore(float speed);

// ---- the stumble and the ride
// A stumble slows the run to `speedSlowCollider`.
void Stumble();
// The runner has recovered from a stumble: a factor below 1 goes back to 1.
void RecoverFromStumble();
// A ride carries the runner at `speedAddUseRocket` times `rideFactor`.
void StartRide(float rideFactor);
// The ride (or the run, at a revive) ends: the factor is 1 again.
void ResetFactor();

}  // namespace Modules::RunSpeed
