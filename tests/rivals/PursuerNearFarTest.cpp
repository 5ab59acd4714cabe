// The pursuer's distance: Modules::distanceEnemy moves it to the near point (seen, with a sound)
// or to the far point (hidden on arrival, with another sound); a catch moves nothing.
#include <gtest/gtest.h>

#include "PursuerScene.h"

namespace {

class PursuerNearFarTest : public PursuerScene {
 protected:
  PursuerNearFarTest() {
    StartRun();
    Modules::speedGame = 1.0f;  // moves at 15 units per second
  }
  // Frames of one step until the running move ends; returns the frames it took (-1: never).
  int FramesUntilArrival(int limit = 500) {
    for (int frame = 1; frame <= limit; ++frame) {
      Step();
      if (!pursuer->mesMoveNearFar) return frame;
    }
    return -1;
  }
};

TEST_F(PursuerNearFarTest, DroppingBackMovesToTheFarPointAtSpeedTimesGameSpeedAndHidesOnArrival) {
  Modules::distanceEnemy = 2;
  Step();
  EXPECT_TRUE(pursuer->mesMoveNearFar);
  EXPECT_FLOAT_EQ(pursuer->speedMove, 15.0f);
  EXPECT_EQ(pursuer->sightCheckMove, -1);
  EXPECT_EQ(LastSound(), Modules::audioPoFar);
  EXPECT_NEAR(PursuerPosition().z, -6.0f - 15.0f * 0.02f, 1e-4f) << "first frame of the move";
  EXPECT_TRUE(model->activeSelf()) << "seen while it moves";
  // 24 units at 0.3 per frame: 80 frames, the first already run.
  EXPECT_NEAR(FramesUntilArrival(), 79, 1);
  EXPECT_FLOAT_EQ(PursuerPosition().z, -30.0f);
  EXPECT_FALSE(model->activeSelf());
  EXPECT_EQ(pursuer->oldDistanceEnemy, 2);
}

TEST_F(PursuerNearFarTest, ComingNearShowsAtOnceAndStopsAtTheNearPoint) {
  Modules::distanceEnemy = 2;
  FramesUntilArrival();
  ASSERT_FALSE(model->activeSelf());
  Modules::speedGame = 2.0f;
  Modules::distanceEnemy = 1;
  Step();
  EXPECT_TRUE(model->activeSelf());
  EXPECT_EQ(LastSound(), Modules::audioPoNear);
  EXPECT_FLOAT_EQ(pursuer->speedMove, 30.0f);
  EXPECT_NEAR(PursuerPosition().z, -30.0f + 0.6f, 1e-4f);
  EXPECT_NEAR(FramesUntilArrival(), 39, 1);
  EXPECT_FLOAT_EQ(PursuerPosition().z, -6.0f);
  EXPECT_TRUE(model->activeSelf());
}

TEST_F(PursuerNearFarTest, TheMoveChangesOnlyZ) {
  hero->transform().localPosition = {5.0f, 2.0f, 0.0f};
  Step(40);  // the pursuer has caught up with the runner's lane
  const platform::Vec3 before = PursuerPosition();
  Modules::distanceEnemy = 2;
  FramesUntilArrival();
  EXPECT_NEAR(PursuerPosition().x, before.x, 1e-3f);
  EXPECT_NEAR(PursuerPosition().y, before.y, 1e-3f);
}

TEST_F(PursuerNearFarTest, ACatchStartsNoMove) {
  const platform::Vec3 before = PursuerPosition();
  Modules::distanceEnemy = 0;
  Step(5);
  EXPECT_FALSE(pursuer->mesMoveNearFar);
  EXPECT_EQ(pursuer->oldDistanceEnemy, 1);
  EXPECT_FLOAT_EQ(PursuerPosition().z, before.z);
  EXPECT_EQ(LastSound(), nullptr);
}

TEST_F(PursuerNearFarTest, TheCaughtRunnerBringsThePursuerNearInItsLane) {
  Modules::distanceEnemy = 2;
  FramesUntilArrival();
  pursuerObject->transform().localPosition.x = 4.0f;
  hero->transform().localPosition.y = 1.5f;
  Modules::distanceEnemy = 0;
  pursuer->SetNearFarPoint(false);
  EXPECT_EQ(PursuerPosition(), platform::Vec3(4.0f, 1.5f, -6.0f));
  EXPECT_TRUE(model->activeSelf());
}

TEST_F(PursuerNearFarTest, DropBackThenTwoStumblesEndInACatchAtTheNearPoint) {
  Modules::distanceEnemy = 2;  // the quiet spell after the start is over
  EXPECT_GT(FramesUntilArrival(), 0);
  EXPECT_FALSE(model->activeSelf());
  Modules::distanceEnemy = 1;  // a stumble
  EXPECT_GT(FramesUntilArrival(), 0);
  EXPECT_FLOAT_EQ(PursuerPosition().z, -6.0f);
  EXPECT_TRUE(model->activeSelf());
  Modules::distanceEnemy = 2;  // recovered after another quiet spell
  Step(3);
  Modules::distanceEnemy = 1;  // a stumble while still dropping back turns the move around
  Step();
  EXPECT_EQ(pursuer->sightCheckMove, 1);
  EXPECT_GT(FramesUntilArrival(), 0);
  EXPECT_FLOAT_EQ(PursuerPosition().z, -6.0f);
  EXPECT_TRUE(model->activeSelf()) << "arriving near never hides";
  Modules::distanceEnemy = 0;  // the second stumble: caught
  pursuer->SetNearFarPoint(false);
  Step();
  EXPECT_FALSE(pursuer->mesMoveNearFar);
  EXPECT_FLOAT_EQ(PursuerPosition().z, -6.0f);
  EXPECT_TRUE(model->activeSelf());
}

TEST_F(PursuerNearFarTest, WithoutSoundTheMovesAreSilent) {
  pursuer->playAudio = false;
  Modules::distanceEnemy = 2;
  Step();
  EXPECT_TRUE(pursuer->mesMoveNearFar);
  EXPECT_EQ(LastSound(), nullptr);
}

TEST_F(PursuerNearFarTest, TheBonusRoadKeepsTheModelHiddenWhenComingNear) {
  Modules::distanceEnemy = 2;
  FramesUntilArrival();
  Modules::useBonus = true;
  Modules::distanceEnemy = 1;
  Step();
  EXPECT_TRUE(pursuer->mesMoveNearFar);
  EXPECT_FALSE(model->activeSelf());
  Modules::useBonus = false;
  pursuer->ShowMesh();
  EXPECT_TRUE(model->activeSelf());
  pursuer->HideMesh();
  EXPECT_FALSE(model->activeSelf());
}

TEST_F(PursuerNearFarTest, AStateOutsideTheRunMovesNothing) {
  Modules::statusGame = StatusGame::menu;
  Modules::distanceEnemy = 2;
  Step(5);
  EXPECT_FALSE(pursuer->mesMoveNearFar);
  Modules::statusGame = StatusGame::play;
  Step();
  EXPECT_TRUE(pursuer->mesMoveNearFar);
}

}  // namespace
