// How motion ends a hoverboard wall ride: the top of its jump and a roll push the runner back to
// its lane, and a swipe toward the wall is refused while one away from it is carried out.
#include "runner/RunnerFixture.h"

namespace runner_test {
namespace {

class HeroMotionWallRide : public RunnerFixture {
 protected:
  HeroMotionWallRide() {
    Settle();
    Modules::useSkis = true;
  }
  // The ride as the contacts start it: a jump beside a wall on the left, half-way to the left lane.
  void StartWallRide() {
    hero->MoveLeft(false);
    Frames(4);
    hero->JumpHero();
    hero->handleJumpSkisWall = 1;
    hero->doneMoveLeftRight = true;
    hero->stopMoveLeftRight = true;
  }
};

TEST_F(HeroMotionWallRide, TheTopOfTheJumpPushesTheRunnerBackAtHalfSpeed) {
  StartWallRide();
  const float x = HeroX();
  ASSERT_TRUE(StepUntil(3.0f, [&] { return hero->handleJumpSkisWall == 0; }));
  EXPECT_FALSE(hero->doneBackHero);
  EXPECT_FLOAT_EQ(hero->speedBack, hero->numSpeedAct * hero->speedMoveBack * 0.5f);
  EXPECT_TRUE(hero->doneMoveLeftRight);
  EXPECT_TRUE(hero->stopMoveLeftRight);
  EXPECT_TRUE(hero->mesStartJump);  // the hold and the fall follow
  ASSERT_TRUE(StepUntil(3.0f, [&] { return hero->doneBackHero; }));
  EXPECT_GT(HeroX(), x);
  EXPECT_FLOAT_EQ(HeroX(), 0.0f);  // back in the lane it came from
}

TEST_F(HeroMotionWallRide, ARollOffTheWallPushesTheRunnerBackAtFullSpeed) {
  StartWallRide();
  Frames(2);
  hero->MoveDown(false);
  EXPECT_TRUE(hero->isDown);
  EXPECT_FALSE(hero->doneBackHero);
  EXPECT_FLOAT_EQ(hero->speedBack, hero->numSpeedAct * hero->speedMoveBack);
  EXPECT_TRUE(hero->doneMoveLeftRight);
  EXPECT_TRUE(hero->stopMoveLeftRight);
  ASSERT_TRUE(StepUntil(3.0f, [&] { return hero->doneBackHero; }));
  EXPECT_EQ(hero->handleJumpSkisWall, 0);  // the end of the push-back ends the ride
  EXPECT_FLOAT_EQ(HeroX(), 0.0f);
}

TEST_F(HeroMotionWallRide, ASwipeTowardTheWallIsRefusedAndOneAwayIsCarriedOut) {
  StartWallRide();
  hero->MoveLeft(false);
  EXPECT_TRUE(hero->stopMoveLeftRight);  // the stopped lane change stays stopped
  EXPECT_TRUE(hero->doneMoveLeftRight);
  EXPECT_EQ(hero->numberLaneNew, hero->numberLaneOld);
  hero->MoveRight(false);
  EXPECT_FALSE(hero->stopMoveLeftRight);
  EXPECT_FALSE(hero->doneMoveLeftRight);
  EXPECT_EQ(hero->numberLaneNew, 1);
}

}  // namespace
}  // namespace runner_test
