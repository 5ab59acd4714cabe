/*
 * Maps positions and run sets to fixed choices, and remembers the collider's width across a ride.
 */
#include "world/runner/HeroGear.h"

#include <cmath>

int HeroGear::LaneOf(float x) {
  // 1.4 rounds to 1, still the centre; 1.6 rounds to 2, lane 1.
  const double rounded = std::nearbyint(static_cast<double>(x));
  if (rounded < -1.0) return -1;
  if (rounded > 1.0) return 1;
  return 0;
}

TypeAniRun HeroGear::RideSet(TypeItems ride, bool magnet) {
  if (ride == TypeItems::jetpack) return magnet ? TypeAniRun::runRocketMagnet : TypeAniRun::runRocket;
  return magnet ? TypeAniRun::runCableMagnet : TypeAniRun::runCable;
}

TypeAniRun HeroGear::BoardSet(TypeAniRun current) {
  if (current == TypeAniRun::runMagnet) return TypeAniRun::runSkisMagnet;
  if (current == TypeAniRun::runNormal) return TypeAniRun::runSkis;
  return current;
}

float HeroGear::WidenForRide(float scaleX) {
  // Saved once: widening again at 2 would otherwise store 2 and return 4.
  if (!rideEffectOn_) originScaleX_ = scaleX;
  rideEffectOn_ = true;
  return 2.0f * originScaleX_;
}

bool HeroGear::NarrowAfterRide(float& scaleX) const {
  if (!rideEffectOn_) return false;
  // The flag stays set until EndRideEffect.
  scaleX = originScaleX_;
  return true;
}
