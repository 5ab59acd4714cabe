// The runner's jumps and rolls as a plain part: each kind of rise and its target, speed and
// camera smoothing, the slowing rise, the holds at the top, and the roll's collider shape.
#include <gtest/gtest.h>

#include "world/runner/HeroJumps.h"

namespace {

using Rise = HeroJumps::Rise;

// Ordinary and sneaker tops are added to the take-off height, here 3, while the rides and the
// bonus road rise to a fixed height whatever the start. The speed is the factor passed in, 2,
// times the kind's own speed. The bonus road is kinematic yet does not count as a ride.
TEST(HeroJumpsTest, EachRiseHasItsTargetSpeedAndSmoothing) {
  const struct {
    Rise kind;
    float top, speed, smoothing;
    bool kinematic, ride;
  } cases[] = {
      {Rise::ordinary, 3.0f + 5.0f, 2.0f * 1.0f, 1.0f, false, false},
      {Rise::sneakers, 3.0f + 7.0f, 2.0f * 1.5f, 1.0f, false, false},
      {Rise::sneakersUnderCeiling, 3.0f + 5.0f, 2.0f * 1.0f, 1.0f, false, false},
      {Rise::trampoline, 20.0f, 2.0f * 2.0f, 0.03f, true, true},
      {Rise::jetpack, 21.0f, 2.0f * 3.0f, 0.02f, true, true},
      {Rise::cable, 22.0f, 2.0f * 4.0f, 0.02f, true, true},
      {Rise::bonusRoad, 10.0f, 2.0f * 5.0f, 0.02f, true, false},
  };
  for (const auto& c : cases) {
    HeroJumps jumps;
    // The speeds differ from one another so that a kind reading another kind's setting fails.
    jumps.speedJumpPower = 1.5f;
    jumps.speedJumpJumper = 2.0f;
    jumps.speedJumpRocket = 3.0f;
    jumps.speedJumpCable = 4.0f;
    jumps.speedJumpBonus = 5.0f;
    jumps.jumpRocketHeight = 21.0f;
    jumps.jumpCableHeight = 22.0f;
    // The counters start as used up, because a zero left from construction would hide a missing
    // reset.
    jumps.countTimeFallNormal = jumps.countTimeFallPower = jumps.countTimeFallJumper = 9.0f;
    const bool kinematic = jumps.BeginRise(c.kind, 3.0f, 2.0f);
    const int kind = static_cast<int>(c.kind);
    EXPECT_FLOAT_EQ(jumps.maxHeightJump, c.top) << kind;
    EXPECT_FLOAT_EQ(jumps.speedJump, c.speed) << kind;
    EXPECT_FLOAT_EQ(jumps.timeLerpJump, c.smoothing) << kind;
    EXPECT_EQ(kinematic, c.kinematic) << kind;
    EXPECT_EQ(jumps.rideRise, c.ride) << kind;
    EXPECT_TRUE(jumps.mesStartJump);
    EXPECT_FALSE(jumps.doneJumpHero);
    EXPECT_FLOAT_EQ(jumps.timeBeginJump, 1.0f);
    EXPECT_FLOAT_EQ(jumps.countTimeFallNormal, 0.0f) << "every rise holds at its top again";
  }
}

TEST(HeroJumpsTest, OnlyTheirOwnRisesRestartTheTrampolinesAndTheSneakersHolds) {
  HeroJumps jumps;
  jumps.countTimeFallJumper = jumps.countTimeFallPower = 5.0f;
  jumps.BeginRise(Rise::ordinary, 0.0f, 1.0f);
  EXPECT_FLOAT_EQ(jumps.countTimeFallJumper, 5.0f);
  EXPECT_FLOAT_EQ(jumps.countTimeFallPower, 5.0f);
  // Under a ceiling the rise has the ordinary height and speed, but it still belongs to the
  // sneakers and so restarts their hold.
  jumps.BeginRise(Rise::sneakersUnderCeiling, 0.0f, 1.0f);
  EXPECT_FLOAT_EQ(jumps.countTimeFallPower, 0.0f);
  jumps.BeginRise(Rise::trampoline, 0.0f, 1.0f);
  EXPECT_FLOAT_EQ(jumps.countTimeFallJumper, 0.0f);
}

TEST(HeroJumpsTest, TheRiseSlowsEveryFrameToTwoThirds) {
  HeroJumps jumps;
  jumps.BeginRise(Rise::ordinary, 0.0f, 1.0f);  // speed 1
  // The divisor starts at 1 and grows by 0.01 before it is used, so the first step is already
  // divided by 1.01.
  EXPECT_FLOAT_EQ(jumps.RiseBy(1.0f), 1.0f / 1.01f);
  // The divisor reaches its limit of 1.5 after 50 calls. A hundred more go well past that and show
  // that it stays there.
  for (int i = 0; i < 100; ++i) jumps.RiseBy(1.0f);
  EXPECT_FLOAT_EQ(jumps.RiseBy(1.0f), 1.0f / 1.5f);
  // The take-off was at 0 and an ordinary rise is 5 high, so the top is 5, and standing exactly on
  // it counts as reached.
  EXPECT_FALSE(jumps.ReachedTop(4.9f));
  EXPECT_TRUE(jumps.ReachedTop(5.0f));
}

// HoldAtTop returns true while a hold is still running, so the loops count held frames. At 0.1 a
// frame the trampoline's 0.2 gives two frames and the common hold one more, three in all. The
// sneakers' 0.1 gives one plus one.
TEST(HeroJumpsTest, TheHoldsAtTheTopCountTheirFramesInTurn) {
  HeroJumps jumps;
  jumps.timeFallJumper = 0.2f;
  jumps.timeFallPower = 0.1f;
  jumps.timeFallNormal = 0.1f;
  int frames = 0;
  while (jumps.HoldAtTop(true, false, 0.1f)) ++frames;
  EXPECT_EQ(frames, 3) << "the trampoline's hold, then every jump's";
  // Only the common hold is restarted by hand, since the sneakers' own counter has not been used
  // yet.
  jumps.countTimeFallNormal = 0.0f;
  frames = 0;
  while (jumps.HoldAtTop(false, true, 0.1f)) ++frames;
  EXPECT_EQ(frames, 2) << "the sneakers' hold, then every jump's";
  // The common counter is spent by now, so without a new rise there is nothing left to wait for.
  EXPECT_FALSE(jumps.HoldAtTop(false, false, 0.1f)) << "each hold once a rise";
  jumps.countTimeFallNormal = 0.0f;
  frames = 0;
  while (jumps.HoldAtTop(false, false, 0.1f)) ++frames;
  EXPECT_EQ(frames, 1);
}

TEST(HeroJumpsTest, TheRollHalvesTheConfiguredColliderAndASettledJumpIsDone) {
  HeroJumps jumps;
  jumps.originScaleY = 2.0f;
  jumps.originPointY = 0.8f;
  EXPECT_FLOAT_EQ(jumps.RollShape(true).scaleY, 1.0f);
  EXPECT_FLOAT_EQ(jumps.RollShape(true).pointY, 0.4f);
  // The shape is worked out from the origin values on each call, so asking for the rolled one
  // twice does not halve it twice, and standing up gets the full size back.
  EXPECT_FLOAT_EQ(jumps.RollShape(false).scaleY, 2.0f);
  jumps.BeginRise(Rise::ordinary, 0.0f, 1.0f);
  jumps.SettleJump();
  EXPECT_FALSE(jumps.mesStartJump);
  EXPECT_TRUE(jumps.doneJumpHero);
}

}  // namespace
