// Rolls of the runner on the small track: the squashed collider, its end with the roll clip, a
// roll in the air, and what ends a roll early.
#include "runner/RunnerFixture.h"

namespace runner_test {
namespace {

// Each test starts from a settled runner, calls the Move methods directly and reads the collider's
// local height and centre to see whether a roll is in force. A roll changes both together with
// isDown, and whatever ends it has to put both back, so the tests check the shape as well as the
// flag.
class HeroMotionRoll : public RunnerFixture {
 protected:
  HeroMotionRoll() { Settle(); }
  float ColliderScaleY() const { return bodyCollider->transform().localScale.y; }
  float ColliderPointY() const { return bodyCollider->transform().localPosition.y; }
};

// These two captured values are what the end of a roll restores, so they must be taken while the
// collider still has its full height.
TEST_F(HeroMotionRoll, TheCreationCapturesTheCollidersShape) {
  EXPECT_FLOAT_EQ(hero->originScaleY, kBodyHeight);
  EXPECT_FLOAT_EQ(hero->originPointY, kBodyHeight * 0.5f);
}

TEST_F(HeroMotionRoll, ARollSquashesTheColliderUntilItsClipEnds) {
  bodyCollider->transform().localPosition.x = 0.25f;  // x and z are kept
  hero->MoveDown(false);
  EXPECT_TRUE(hero->isDown);
  EXPECT_FLOAT_EQ(ColliderScaleY(), kBodyHeight * 0.5f);
  // Halving the height and the centre together keeps the lower edge in place: a centre at a
  // quarter of the height minus half of the halved height is still 0.
  EXPECT_FLOAT_EQ(ColliderPointY(), kBodyHeight * 0.25f);
  EXPECT_FLOAT_EQ(bodyCollider->transform().localPosition.x, 0.25f);
  Frames(1);
  const std::string roll = PlayingClip();
  EXPECT_TRUE(InList(hero->aniDownNormal, roll)) << roll;
  EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::downNormal);

  // The roll clip lasts its length over three (its speed).
  Step(kClipLength / 3.0f - 2.0f * kFrame);
  // Still rolling two frames before the computed end; the 0.2 s allowed next absorbs frame
  // rounding.
  EXPECT_TRUE(hero->isDown);
  ASSERT_TRUE(StepUntil(0.2f, [&] { return !hero->isDown; }));
  EXPECT_FLOAT_EQ(ColliderScaleY(), kBodyHeight);
  EXPECT_FLOAT_EQ(ColliderPointY(), kBodyHeight * 0.5f);
  EXPECT_EQ(PlayingClip(), "RunNormal");
  EXPECT_EQ(hero->statusHero, StatusHero::run);
}

TEST_F(HeroMotionRoll, ARollInTheAirSendsTheRunnerDownAtOnceAndSettlesTheJump) {
  hero->MoveUp(false);
  Frames(10);
  ASSERT_TRUE(hero->mesStartJump);
  hero->MoveDown(false);
  EXPECT_FLOAT_EQ(Body().velocity().y, -20.0f * Modules::speedGame * hero->numSpeedAct);
  EXPECT_TRUE(hero->doneJumpHero);
  EXPECT_FALSE(hero->mesStartJump);
  // The body is handed back to physics, so that it goes on falling after the jump has been called
  // off.
  EXPECT_TRUE(Body().useGravity);
  EXPECT_FALSE(Body().isKinematic);
  const float y = HeroY();
  Frames(3);
  EXPECT_LT(HeroY(), y - 1.0f);
}

// The roll must be over as soon as MoveUp returns, not a frame later, or the jump would start with
// the squashed collider.
TEST_F(HeroMotionRoll, AJumpWhileRollingRestoresTheColliderFirst) {
  hero->MoveDown(false);
  Frames(2);
  hero->MoveUp(false);
  EXPECT_FALSE(hero->isDown);
  EXPECT_FLOAT_EQ(ColliderScaleY(), kBodyHeight);
  EXPECT_TRUE(hero->mesStartJump);
  const float y = HeroY();
  Frames(5);
  EXPECT_GT(HeroY(), y);
}

TEST_F(HeroMotionRoll, ALaneChangeEndsTheRoll) {
  hero->MoveDown(false);
  Frames(2);
  hero->MoveLeft(false);
  EXPECT_FALSE(hero->isDown);
  EXPECT_FLOAT_EQ(ColliderScaleY(), kBodyHeight);
}

TEST_F(HeroMotionRoll, ASecondRollOrARollDuringARideIsQueued) {
  hero->MoveDown(false);
  hero->MoveDown(true);
  EXPECT_EQ(hero->addMoreMove, 4);
  Settle();
  Modules::useRocket = true;
  // With a ride flag set the roll does not start at all; it is only noted as 4 in addMoreMove, the
  // same value that a roll during a roll leaves.
  hero->MoveDown(true);
  EXPECT_FALSE(hero->isDown);
  EXPECT_EQ(hero->addMoreMove, 4);
}

TEST_F(HeroMotionRoll, TheStumbleSlowDownEndsWithTheRoll) {
  hero->MoveDown(false);
  // Set by hand in the middle of the roll, so the return to 1 can be put down to the roll's end
  // and not to its start.
  Modules::speedAddMoreUse = 0.6f;
  ASSERT_TRUE(StepUntil(1.0f, [&] { return !hero->isDown; }));
  EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1.0f);
}

}  // namespace
}  // namespace runner_test
