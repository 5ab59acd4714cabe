// Lane changes of the runner on the small track: the move and its end, the one-command queue,
// the outward move from an edge lane and the end of the run beyond the play area.
#include "runner/RunnerFixture.h"

namespace runner_test {
namespace {

// Sends lane commands to the runner and checks its position, lane numbers and flags while frames
// are stepped. A command only sets state on the hero; the frames run by Frames, Step or StepUntil
// carry it out, and FinishLaneChange waits up to two seconds for doneMoveLeftRight. The three
// lanes are -1, 0 and 1 from left to right, 5 units apart, so lane -2 means x = -10. The game
// state in Modules is static and shared, which is why tests that loop over cases settle or reset
// it between them.
class HeroMotionLane : public RunnerFixture {
 protected:
  HeroMotionLane() { Settle(); }
  bool LaneChangeDone() const { return hero->doneMoveLeftRight; }
  // ASSERT_TRUE returns only from this helper, so after a timeout the calling test still runs its
  // remaining checks.
  void FinishLaneChange() { ASSERT_TRUE(StepUntil(2.0f, [&] { return LaneChangeDone(); })); }
};

TEST_F(HeroMotionLane, ALaneChangeEndsExactlyOnTheNextLane) {
  Modules::speedAddMoreUse = 0.5f;  // a stumble's slow-down
  hero->MoveRight(false);
  EXPECT_TRUE(hero->mesStartMove);
  EXPECT_EQ(hero->numberLaneNew, 1);
  EXPECT_EQ(hero->sightCheckMove, 1);
  // Three frames leave the runner strictly between the lanes, which shows a gradual move and not a
  // jump to the target.
  Frames(3);
  EXPECT_GT(HeroX(), 0.0f);
  EXPECT_LT(HeroX(), hero->moveLeftRight);
  FinishLaneChange();
  EXPECT_FLOAT_EQ(HeroX(), 5.0f);
  EXPECT_EQ(hero->numberLaneOld, 1);
  EXPECT_FLOAT_EQ(hero->GetOldPoint().x, 5.0f);
  EXPECT_FALSE(hero->mesStartMove);
  EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1.0f);  // the completed action ends the slow-down
  EXPECT_FLOAT_EQ(HeroPosition().z, 0.0f);
}

TEST_F(HeroMotionLane, TheLateralSpeedIsTheActionSpeedTimesTheLaneSpeed) {
  hero->MoveLeft(false);
  EXPECT_FLOAT_EQ(hero->speedMove, hero->numSpeedAct * hero->speedMoveLeftRight);
  Frames(2);
  // Two frames to the left cover 2 * kFrame * speedMove; the tolerance takes up the rounding of
  // adding the steps one by one.
  EXPECT_NEAR(HeroX(), -2.0f * kFrame * hero->speedMove, 1e-4f);
}

TEST_F(HeroMotionLane, ASwipeDuringALaneChangeIsQueuedOrLost) {
  struct Case {
    bool checkMoreMove;
    float endX;
  };
  // With queueing the runner reaches x = 5 and the queued left move brings it back to 0; without
  // it the left swipe is lost and the runner stays at 5.
  for (const Case& c : {Case{true, 0.0f}, Case{false, 5.0f}}) {
    SCOPED_TRACE(c.checkMoreMove);
    Settle();
    hero->MoveRight(false);
    Frames(2);
    hero->MoveLeft(c.checkMoreMove);
    // The queue is a single number: 1 is left, 2 right, 3 up, 4 down, and 0 means empty.
    EXPECT_EQ(hero->addMoreMove, c.checkMoreMove ? 1 : 0);
    EXPECT_EQ(hero->numberLaneNew, 1);  // the running change goes on
    FinishLaneChange();
    FinishLaneChange();  // the queued one, if any
    // The extra time lets a command that was wrongly kept show itself as movement before the
    // position is read.
    Step(0.2f);
    EXPECT_FLOAT_EQ(HeroX(), c.endX);
    EXPECT_EQ(hero->addMoreMove, 0);
  }
}

TEST_F(HeroMotionLane, AQueuedMoveOffAnEdgeLaneIsDropped) {
  hero->MoveLeft(false);
  Frames(2);
  hero->MoveLeft(true);  // queued while heading for the left lane
  FinishLaneChange();
  // Lane -1 is already the target, so the queued move would lead to lane -2. Half a second is
  // given for such a move to start; the runner must still stand at -5.
  Step(0.5f);
  EXPECT_FLOAT_EQ(HeroX(), -5.0f);
  EXPECT_EQ(hero->numberLaneOld, -1);
  EXPECT_EQ(hero->addMoreMove, 0);
}

TEST_F(HeroMotionLane, ALiveSwipeOffAnEdgeLaneReachesThePlayAreasEdgeAndBeyondItTheRunEnds) {
  hero->MoveLeft(false);
  FinishLaneChange();
  // Sent after the first change has ended, so it is carried out at once instead of passing through
  // the queue, and unlike a queued move it may leave the three lanes: -2 * 5 = -10.
  hero->MoveLeft(false);
  EXPECT_EQ(hero->numberLaneNew, -2);
  FinishLaneChange();
  // The extra frames let the play area be checked while the runner rests on its edge; the run ends
  // only with x below -10.
  Frames(2);
  EXPECT_FLOAT_EQ(HeroX(), -10.0f);  // exactly at the edge: still in play
  EXPECT_EQ(Modules::statusGame, StatusGame::play);

  // Switched on beforehand so that the end of the run can be seen to switch it off.
  Modules::startViewOnline = true;
  hero->MoveLeft(false);
  EXPECT_TRUE(StepUntil(1.0f, [] { return Modules::statusGame != StatusGame::play; }));
  EXPECT_EQ(Modules::statusGame, StatusGame::over);
  EXPECT_FALSE(Modules::startViewOnline);
  // The end of the run went through: the results page opened and took the run's values.
  EXPECT_FALSE(Modules::showScorePlay);
  EXPECT_TRUE(resultPage->activeSelf());
  EXPECT_LT(HeroX(), -10.0f);
}

TEST_F(HeroMotionLane, TheRunEndsWhenTheRunnerFallsFarBelowTheTrack) {
  // Removed at once and not at the end of a frame, so the very next frame finds nothing under the
  // runner.
  GameObject::DestroyImmediate(ground);
  EXPECT_TRUE(StepUntil(10.0f, [] { return Modules::statusGame != StatusGame::play; }));
  EXPECT_EQ(Modules::statusGame, StatusGame::over);
  EXPECT_LT(HeroY(), -50.0f);
}

TEST_F(HeroMotionLane, TheTutorialTheBonusRoadAndTheRidesKeepTheRunnerOnTheTrack) {
  struct Case {
    const char* name;
    // Lambdas without captures convert to plain function pointers, so a case can only touch static
    // state such as Modules.
    void (*set)();
  };
  const Case cases[] = {
      {"tutorial", [] { Modules::gameGuide = "YES"; }},
      {"bonus road", [] { Modules::useBonus = true; }},
      {"trampoline", [] { Modules::useJumper = true; }},
      {"jetpack", [] { Modules::useRocket = true; }},
      {"cable ride", [] { Modules::useCable = true; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The flags are static and each case sets just one, so the previous case's flag has to go
    // before the runner settles again.
    Modules::gameGuide = "NO";
    Modules::useBonus = Modules::useJumper = Modules::useRocket = Modules::useCable = false;
    Settle();
    hero->MoveRight(false);
    FinishLaneChange();
    c.set();
    // The runner is already in lane 1, so this move would lead to lane 2. It asks for queueing, so
    // the empty queue below shows a refusal and not merely a missing request.
    hero->MoveRight(true);
    EXPECT_FALSE(hero->mesStartMove);
    EXPECT_EQ(hero->numberLaneNew, 1);
    EXPECT_EQ(hero->addMoreMove, 0);  // refused, not queued
    hero->MoveLeft(false);             // inward is fine
    EXPECT_EQ(hero->numberLaneNew, 0);
    FinishLaneChange();
  }
}

TEST_F(HeroMotionLane, CommandsOutsidePlayAreDroppedNotQueued) {
  for (StatusGame state : {StatusGame::menu, StatusGame::start, StatusGame::over, StatusGame::flyScene,
                           StatusGame::bonusEffect, StatusGame::stop}) {
    SCOPED_TRACE(static_cast<int>(state));
    Modules::statusGame = state;
    hero->MoveLeft(true);
    hero->MoveRight(true);
    hero->MoveUp(true);
    hero->MoveDown(true);
    EXPECT_FALSE(hero->mesStartMove);
    EXPECT_FALSE(hero->mesStartJump);
    EXPECT_FALSE(hero->isDown);
    EXPECT_EQ(hero->addMoreMove, 0);
  }
}

TEST_F(HeroMotionLane, ABalloonOrBonusFlightCancelsTheLaneChange) {
  hero->MoveRight(false);
  Frames(2);
  const float x = HeroX();
  // Only the status changes here; the frames that follow must notice it and drop the move before
  // another sideways step, since x has to stay exactly as captured.
  Modules::statusGame = StatusGame::bonusEffect;
  Frames(5);
  EXPECT_FALSE(hero->mesStartMove);
  EXPECT_FLOAT_EQ(HeroX(), x);
}

TEST_F(HeroMotionLane, APushBackOrAnAbandonedLaneChangeHoldsTheCommands) {
  hero->doneBackHero = false;  // a push-back runs
  hero->MoveRight(true);
  EXPECT_EQ(hero->addMoreMove, 2);
  EXPECT_FALSE(hero->mesStartMove);
  // The queue holds one command, so each newer one replaces the last: 2, then 3, then 4.
  hero->MoveUp(true);
  EXPECT_EQ(hero->addMoreMove, 3);
  hero->MoveDown(true);
  EXPECT_EQ(hero->addMoreMove, 4);
  EXPECT_FALSE(hero->isDown);
}

TEST_F(HeroMotionLane, TheSideStepClipFollowsTheRunSet) {
  hero->MoveLeft(false);
  Frames(1);
  EXPECT_EQ(PlayingClip(), "LeftNormal");
  EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::moveNormalLeft);
  EXPECT_FLOAT_EQ(Clip("LeftNormal")->speed, 2.25f);
  EXPECT_EQ(Clip("LeftNormal")->wrapMode, platform::WrapMode::once);
}

TEST_F(HeroMotionLane, NoSideStepClipDuringAnOrdinaryJumpOrAFall) {
  hero->MoveUp(false);
  Frames(2);
  // The clip name is read and not spelled out, so the check holds whichever jump clip was chosen.
  const std::string jumpClip = PlayingClip();
  hero->MoveRight(false);
  Frames(1);
  EXPECT_EQ(PlayingClip(), jumpClip);
  EXPECT_TRUE(hero->mesStartMove);

  Settle();
  // Setting the flag by hand puts the runner into a fall without needing a gap in the ground.
  hero->checkFalling = true;
  hero->MoveRight(false);
  Frames(1);
  EXPECT_NE(hero->mesAniRunNow, TypeAniRun::moveNormalRight);
}

TEST_F(HeroMotionLane, ALaneChangeOntoAGapStartsAFall) {
  // Ground only under the centre lane; under the right lane a floor far below reach.
  GameObject::DestroyImmediate(ground);
  // A strip 4 wide around the centre lane reaches from x = -2 to 2, well short of the right lane
  // at 5.
  ground = MakeGround("CentreGround", 0.0f, 0.0f, Vec3(4.0f, 2.0f, 400.0f));
  MakeBox("DeepFloor", Vec3(0.0f, -20.5f, 0.0f), Vec3(40.0f, 1.0f, 400.0f), content::kLayerTerrain);
  // The fixture settled the runner on the ground just destroyed, so it has to settle again on the
  // new strip.
  Settle();
  hero->MoveRight(false);
  FinishLaneChange();
  EXPECT_TRUE(hero->checkFalling);
  EXPECT_EQ(hero->statusHero, StatusHero::fall);
  EXPECT_EQ(PlayingClip(), "FallNormal");
  EXPECT_LT(Body().velocity().y, 0.0f);
}

}  // namespace
}  // namespace runner_test
