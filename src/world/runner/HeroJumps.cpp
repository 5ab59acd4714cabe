/*
 * Works out the numbers of a jump, which the caller applies to the body. BeginRise sets speed,
 * target height and hold counters, RiseBy then gives each frame's climb, and at the top HoldAtTop
 * is asked until it returns false. HoldAtTop leaves mesStartJump set, so the caller must end the
 * rise.
 */
#include "world/runner/HeroJumps.h"

#include <algorithm>

namespace {

constexpr float kRiseSlowPerFrame = 0.01f;  // the rise slows per frame, not per second
constexpr float kRiseSlowMost = 1.5f;       // ... to two thirds of its starting speed
constexpr float kRollSquash = 0.5f;
// The camera's smoothing for the rise: an ordinary jump's, and the rides' (per unit of height).
constexpr float kOrdinarySmoothing = 1.0f;
constexpr float kTrampolineSmoothing = 0.03f;
constexpr float kRideSmoothing = 0.02f;

}  // namespace

bool HeroJumps::BeginRise(Rise kind, float y, float actionSpeed) {
  countTimeFallNormal = 0.0f;
  speedJump = actionSpeed * speedJumpNormal;
  timeLerpJump = kOrdinarySmoothing;
  // Ordinary values come first; sneakersUnderCeiling keeps them all.
  maxHeightJump = y + jumpNormalHeight;
  switch (kind) {
    case Rise::bonusRoad:
      speedJump = actionSpeed * speedJumpBonus;
      timeLerpJump = kRideSmoothing;
      maxHeightJump = jumpBonusHeight;
      break;
    case Rise::trampoline:
      speedJump = actionSpeed * speedJumpJumper;
      timeLerpJump = kTrampolineSmoothing;
      maxHeightJump = jumpJumperHeight;
      countTimeFallJumper = 0.0f;
      break;
    case Rise::jetpack:
      speedJump = actionSpeed * speedJumpRocket;
      timeLerpJump = kRideSmoothing;
      maxHeightJump = jumpRocketHeight;
      break;
    case Rise::cable:
      speedJump = actionSpeed * speedJumpCable;
      timeLerpJump = kRideSmoothing;
      maxHeightJump = jumpCableHeight;
      break;
    case Rise::sneakers:
      speedJump = actionSpeed * speedJumpPower;
      maxHeightJump = y + jumpPowerHeight;
      countTimeFallPower = 0.0f;
      break;
    // HoldAtTop goes by its sneakers flag, not by the kind, so a used-up counter would skip this
    // hold.
    case Rise::sneakersUnderCeiling: countTimeFallPower = 0.0f; break;
    case Rise::ordinary: break;
  }
  doneJumpHero = false;
  rideRise = IsRide(kind);
  mesStartJump = true;
  timeBeginJump = 1.0f;
  return rideRise || kind == Rise::bonusRoad;
}

float HeroJumps::RiseBy(float dt) {
  // The divisor grows before use: 1.01 on the first frame, 1.5 after about 50, whatever dt is.
  timeBeginJump = std::min(timeBeginJump + kRiseSlowPerFrame, kRiseSlowMost);
  return dt * speedJump / timeBeginJump;
}

bool HeroJumps::HoldAtTop(bool trampoline, bool sneakers, float dt) {
  if (trampoline) {
    if (countTimeFallJumper < timeFallJumper) {
      countTimeFallJumper += dt;
      return true;
    }
  } else if (sneakers && countTimeFallPower < timeFallPower) {
    countTimeFallPower += dt;
    return true;
  }
  // This hold follows the longer ones: by default a trampoline hangs for about 2 + 0.2 seconds.
  if (countTimeFallNormal < timeFallNormal) {
    countTimeFallNormal += dt;
    return true;
  }
  return false;
}

HeroJumps::ColliderShape HeroJumps::RollShape(bool squashed) const {
  const float factor = squashed ? kRollSquash : 1.0f;
  // Both values scale from the configured shape, so repeated squashing never accumulates: 1 and
  // 0.5 become 0.5 and 0.25.
  return {originScaleY * factor, originPointY * factor};
}
