// What the runner carries of its power-ups: the boards (its own template, the one attached, the
// one hidden during a ride), the models it wears (kept on it between uses), the challenge letter
// being picked up, the ride effect's widened body collider, and the rules that do not need the
// engine (a pickup's lane, a power-up's panel icon, the run set a ride or the board selects). A
// plain part of HeroController (its base).
#pragma once

#include <cstddef>
#include <string>

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "state/TypeItems.h"
#include "world/runner/TypeAniRun.h"
#include "world/runner/WornModels.h"

class HeroGear {
 public:
  platform::Ref<platform::GameObject> mySkis{"mySkis"};      // the character's own board template
  platform::Ref<platform::GameObject> skisNow{"skisNow"};    // the board attached by UseSkis
  platform::Ref<platform::GameObject> skisHide{"skisHide"};  // the board hidden during a ride
  WornModels worn;  // the power-ups' models on the runner's bones, worn or kept hidden
  std::string valueChallenge;  // the challenge letter being picked up
  int indexChallenge = -1;     // ... and its place in the word

  // The lane of a pickup at world x: -1 when x rounds (halves to even) below -1, 1 when above 1,
  // else the centre.
  static int LaneOf(float x);
  // The entry of Modules::listIconItem a power-up's time panel shows; -1 for a kind without one.
  static constexpr int PanelIcon(TypeItems kind) {
    for (std::size_t i = 0; i < kPanelIconItems.size(); ++i)
      if (kPanelIconItems[i] == kind) return static_cast<int>(i);
    return -1;
  }
  // The run set of a ride (jetpack, hoverbike) with or without the magnet.
  static TypeAniRun RideSet(TypeItems ride, bool magnet);
  // The run set with the board under the runner: the ground sets gain the board, others stay.
  static TypeAniRun BoardSet(TypeAniRun current);

  // The ride effect widens the body collider to twice its width before the effect (`scaleX` is
  // its width now); the end gives that width back (false when the effect is not on).
  float WidenForRide(float scaleX);
  bool NarrowAfterRide(float& scaleX) const;
  void RideEffectWithoutCollider() { rideEffectOn_ = true; }  // a menu copy has no collider
  void EndRideEffect() { rideEffectOn_ = false; }
  bool RideEffectOn() const { return rideEffectOn_; }

 private:
  bool rideEffectOn_ = false;  // the ride effect has widened the body collider
  float originScaleX_ = 1.0f;  // the body collider's width before the ride effect
  // Field by field (a runner reset for the next run is compared with a new one).
  friend bool operator==(const HeroGear&, const HeroGear&) = default;
};
