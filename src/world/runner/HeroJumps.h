// The runner's jumps and rolls: the kind of rise and its target, the rise's slowing speed, the
// hold at the top, the fall that follows, and the roll's squashed collider. A plain part of
// HeroController (its base), without the engine: HeroController moves the body and plays the clips.
#pragma once

class HeroJumps {
 public:
  // What a rise is: an ordinary jump, a sneaker jump (an ordinary one under a low ceiling), a
  // ride's climb (trampoline, jetpack, cable) or the jump onto the bonus road.
  enum class Rise { ordinary, sneakers, sneakersUnderCeiling, trampoline, jetpack, cable, bonusRoad };
  struct ColliderShape {
    float scaleY;
    float pointY;
  };

  float jumpNormalHeight = 5.0f;   // rise of an ordinary jump above the take-off
  float speedJumpNormal = 1.0f;
  float jumpPowerHeight = 7.0f;    // rise of a sneaker jump above the take-off
  float speedJumpPower = 1.0f;
  float jumpJumperHeight = 20.0f;  // absolute heights of the rides
  float jumpRocketHeight = 20.0f;
  float jumpCableHeight = 20.0f;
  float speedJumpJumper = 1.0f;
  float speedJumpRocket = 1.0f;
  float speedJumpCable = 1.0f;
  float jumpBonusHeight = 10.0f;   // absolute height of the jump onto the bonus road
  float speedJumpBonus = 1.0f;

  bool mesStartJump = false;  // the rise (or its hold at the top) is in progress
  bool doneJumpHero = true;   // no jump in progress
  float speedJump = 1.0f;     // base rise speed
  float maxHeightJump = 100.0f;  // y at which the rise ends
  bool rideRise = false;      // the rise began as a ride's: it keeps under roofs
  float timeBeginJump = 0.0f; // divisor of the rise speed: 1 at take-off, growing every frame
  float timeLerpJump = 100.0f;  // the camera's smoothing for the rise
  float timeFallJumper = 2.0f, countTimeFallJumper = 0.0f;  // the holds at the top, and their counters
  float timeFallPower = 0.3f, countTimeFallPower = 0.0f;
  float timeFallNormal = 0.2f, countTimeFallNormal = 0.0f;
  bool checkFalling = false;  // falling: the next floor contact is a landing
  bool isDown = false;        // rolling, the collider squashed
  float originScaleY = 1.0f, originPointY = 0.5f;  // the collider child's configured shape

  // Starts a rise of `kind` from height y; `actionSpeed` multiplies every rise speed. True when
  // the rise is driven kinematically (the rides and the bonus road).
  bool BeginRise(Rise kind, float y, float actionSpeed);
  static bool IsRide(Rise kind) { return kind == Rise::trampoline || kind == Rise::jetpack || kind == Rise::cable; }
  // One frame's rise: the rise slows a little every frame, to two thirds of its start.
  float RiseBy(float dt);
  bool ReachedTop(float y) const { return maxHeightJump - y <= 0.0f; }
  // True while the runner still holds at the top (the trampoline's hold, the sneakers', then
  // every jump's); the counter of a hold grows on the frames it holds.
  bool HoldAtTop(bool trampoline, bool sneakers, float dt);
  // Any contact, a roll or a crash settles the jump.
  void SettleJump() {
    mesStartJump = false;
    doneJumpHero = true;
  }
  // The collider child's shape, squashed for a roll or back to its configured one.
  ColliderShape RollShape(bool squashed) const;
  // Field by field (a runner reset for the next run is compared with a new one).
  friend bool operator==(const HeroJumps&, const HeroJumps&) = default;
};
