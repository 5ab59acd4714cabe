// The pursuer copies the runner's path a fixed number of physics steps late, shifted by the
// offset it had from the runner at the restart.
#include <gtest/gtest.h>

#include "PursuerScene.h"

namespace {

using platform::Vec3;

// Moves the runner by hand and checks where the pursuer aims and how it gets there. ReStart places
// the pursuer, stores the runner's position minus its own in detalPoint and empties the queues.
// Each physics step of the run then records the runner, and once the queues are full the oldest
// record minus that offset becomes pointNewEnemy. The pursuer closes on this target gradually in x
// and y, while z belongs to the near and far moves. Without a ReStart there is no runner to
// follow.
class PursuerFollowTest : public PursuerScene {};

TEST_F(PursuerFollowTest, RestartPlacesThePursuerNearAtPointXAndTheRunnersHeight) {
  hero->transform().localPosition = {5.0f, 2.0f, 0.0f};
  pursuerObject->transform().localPosition = {9.0f, 9.0f, 9.0f};
  StartRun();
  EXPECT_EQ(PursuerPosition(), Vec3(0.5f, 2.0f, -6.0f));
  EXPECT_EQ(pursuer->pointNewEnemy, Vec3(0.5f, 2.0f, -6.0f));
  // The offset is runner minus pursuer: 5 - 0.5, 2 - 2 and 0 - (-6).
  EXPECT_EQ(pursuer->detalPoint, Vec3(4.5f, 0.0f, 6.0f));
  EXPECT_EQ(pursuer->myHero.Get(), heroController);
  EXPECT_TRUE(model->activeSelf());
  EXPECT_EQ(Playing(), "Run");
}

TEST_F(PursuerFollowTest, RestartWhileFarHidesTheModelAndAFirstStartKeepsTheMenuClip) {
  Modules::distanceEnemy = 2;
  pursuer->ReStart(true);
  EXPECT_FLOAT_EQ(PursuerPosition().z, -30.0f);
  EXPECT_FALSE(model->activeSelf());
  EXPECT_EQ(Playing(), "Idle");
}

TEST_F(PursuerFollowTest, TargetShowsTheRunnerOfNineStepsEarlierShiftedByTheRestartOffset) {
  StartRun();
  const Vec3 offset = pursuer->detalPoint;
  const Vec3 start = pursuer->pointNewEnemy;
  // The runner stands at (step, step / 10) before physics step number `step`.
  for (int step = 1; step <= 30; ++step) {
    hero->transform().localPosition = {static_cast<float>(step), step / 10.0f, 0.0f};
    Step();
    if (step < 10) {
      EXPECT_EQ(pursuer->pointNewEnemy, start) << "the queue fills first, step " << step;
    } else {
      // Step 10 is the first to yield a target, from the record of step 1. The x offset is 0 - 0.5
      // = -0.5, so the target's x is 1.5.
      const int recorded = step - 9;
      EXPECT_FLOAT_EQ(pursuer->pointNewEnemy.x, recorded - offset.x) << "step " << step;
      EXPECT_FLOAT_EQ(pursuer->pointNewEnemy.y, recorded / 10.0f - offset.y) << "step " << step;
      EXPECT_FLOAT_EQ(pursuer->pointNewEnemy.z, PursuerPosition().z) << "z is the near and far moves' alone";
    }
    // Positions and motion states are queued and taken out in pairs; unequal sizes would pair a
    // place with the wrong clip.
    EXPECT_LE(pursuer->stepHero.size(), 9u);
    EXPECT_EQ(pursuer->stepHero.size(), pursuer->aniHero.size());
  }
}

TEST_F(PursuerFollowTest, ALongerQueueDelaysTheFollowByMoreSteps) {
  pursuer->timeDelayFollow = 25;
  StartRun();
  const Vec3 offset = pursuer->detalPoint;
  for (int step = 1; step <= 40; ++step) {
    hero->transform().localPosition = {static_cast<float>(step), 0.0f, 0.0f};
    Step();
  }
  // A setting of 25 means a lag of 24 steps, so step 40 shows the record of step 16.
  EXPECT_FLOAT_EQ(pursuer->pointNewEnemy.x, 40 - 24 - offset.x);
}

TEST_F(PursuerFollowTest, ThePursuerClosesOnItsTargetAtTwentyTimesTheFrameTime) {
  StartRun();
  hero->transform().localPosition = {5.0f, 3.0f, 0.0f};
  Step(9);
  const Vec3 before = PursuerPosition();
  Step();  // the first target from the runner's new place
  const Vec3 target = pursuer->pointNewEnemy;
  const Vec3 after = PursuerPosition();
  // 20 * 0.02 s = 0.4 of the remaining distance per step: from x 0.5 towards 5.5, the first step
  // reaches 2.5.
  EXPECT_NEAR(after.x, before.x + (target.x - before.x) * 0.4f, 1e-4f);
  EXPECT_NEAR(after.y, before.y + (target.y - before.y) * 0.4f, 1e-4f);
  EXPECT_FLOAT_EQ(after.z, before.z);
  Step(60);
  EXPECT_NEAR(PursuerPosition().x, 5.0f - pursuer->detalPoint.x, 1e-3f);
  EXPECT_NEAR(PursuerPosition().y, 3.0f - pursuer->detalPoint.y, 1e-3f);
}

TEST_F(PursuerFollowTest, NothingIsRecordedInTheMenuAtTheStartOrWhilePaused) {
  StartRun();
  for (StatusGame status : {StatusGame::menu, StatusGame::start, StatusGame::pause}) {
    Modules::statusGame = status;
    Step(12);
    EXPECT_TRUE(pursuer->stepHero.empty()) << static_cast<int>(status);
  }
  Modules::statusGame = StatusGame::play;
  // At time scale 0 frames still run but physics steps do not, so nothing is recorded although the
  // status is play.
  engine.SetTimeScale(0.0f);
  for (int i = 0; i < 5; ++i) engine.Frame(0.1f);
  EXPECT_TRUE(pursuer->stepHero.empty());
  engine.SetTimeScale(1.0f);
  Step(3);
  EXPECT_EQ(pursuer->stepHero.size(), 3u);
}

TEST_F(PursuerFollowTest, AtGameOverThePursuerLinesUpWithTheLaneBeforeTheRunnersLastMove) {
  StartRun();
  heroController->oldPointBefore = {-5.0f, 0.0f, 0.0f};
  hero->transform().localPosition = {3.0f, 1.0f, 0.0f};
  Modules::statusGame = StatusGame::over;
  Step(10);
  // The lane's x is used without the offset, which would have given -4.5; the y target still
  // subtracts it.
  EXPECT_FLOAT_EQ(pursuer->pointNewEnemy.x, -5.0f);
  EXPECT_FLOAT_EQ(pursuer->pointNewEnemy.y, 1.0f - pursuer->detalPoint.y);
}

TEST_F(PursuerFollowTest, ARestartEmptiesTheQueues) {
  StartRun();
  Step(5);
  ASSERT_EQ(pursuer->stepHero.size(), 5u);
  pursuer->ReStart(false);
  // Old records belong to the previous offset and would otherwise be replayed against the new one.
  EXPECT_TRUE(pursuer->stepHero.empty());
  EXPECT_TRUE(pursuer->aniHero.empty());
}

TEST_F(PursuerFollowTest, WithoutARestartThePursuerFollowsNothing) {
  Modules::statusGame = StatusGame::play;
  const Vec3 start = PursuerPosition();
  hero->transform().localPosition = {5.0f, 3.0f, 0.0f};
  Step(20);
  EXPECT_EQ(PursuerPosition(), start);
  // The frame callbacks must also cope with a runner that no restart has linked yet.
  EXPECT_EQ(engine.callbackErrorCount(), 0u);
}

TEST_F(PursuerFollowTest, RestartWithoutARunnerIsAContentError) {
  Modules::mainCharacter.Reset();
  EXPECT_THROW(pursuer->ReStart(false), platform::ContentError);
}

}  // namespace
