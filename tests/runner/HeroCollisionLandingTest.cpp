// Floor contacts of the runner on the small track: the landing after a fall, on the ground and on
// a train's roof, the queued command it runs, leaving a floor high above the ground, and the
// balloon's landing in a balloon flight.
#include "runner/HeroCollisionFixture.h"

namespace runner_test {
namespace {

class HeroCollisionLanding : public HeroCollisionFixture {
 protected:
  bool Landed() const { return !hero->checkFalling && hero->doneJumpHero && hero->statusHero == StatusHero::run; }
  void JumpToTheTop() {
    hero->MoveUp(false);
    ASSERT_TRUE(StepUntil(2.0f, [&] { return hero->checkFalling; }));
  }
};

TEST_F(HeroCollisionLanding, AJumpEndsWithTheLandingOnTheGround) {
  JumpToTheTop();
  EXPECT_EQ(hero->statusHero, StatusHero::jump);
  ASSERT_TRUE(StepUntil(2.0f, [&] { return Landed(); }));
  EXPECT_EQ(hero->typeCollider, TypeCollider::bottom);
  EXPECT_EQ(hero->checkEnterExitCol, HeroController::IdentityOf(*ground));
  EXPECT_NEAR(hero->GetOldPoint().y, HeroY(), 1e-5f);  // the landing point
  EXPECT_EQ(PlayingClip(), "RunNormal");
  Step(0.2f);
  EXPECT_NEAR(HeroY(), kGroundTop, 0.05f);
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST_F(HeroCollisionLanding, TheRunnerLandsOnTheRoofOfATrainItMayRunOnto) {
  JumpToTheTop();
  // A train comes in under the runner while it is up in the air.
  const float roof = 2.0f;
  ASSERT_GT(HeroY(), roof + 1.0f);
  Barrier train = IncomingBarrier("Train", Vec3(0.0f, 0.5f, 21.0f), Vec3(3.0f, 3.0f, 40.0f), TypeBarrier::neverFall);
  ASSERT_TRUE(StepUntil(2.0f, [&] { return Landed(); }));
  EXPECT_EQ(hero->checkEnterExitCol, HeroController::IdentityOf(*train.collider));
  train.root->GetComponent<TrackSlide>()->speed = 0.0f;
  Step(0.2f);
  EXPECT_NEAR(HeroY(), roof, 0.05f);
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
  EXPECT_EQ(PlayingClip(), "RunNormal");
}

TEST_F(HeroCollisionLanding, ALandingRunsTheQueuedCommand) {
  JumpToTheTop();
  hero->MoveUp(true);  // a jump is in progress: queued
  ASSERT_EQ(hero->addMoreMove, 3);
  ASSERT_TRUE(StepUntil(2.0f, [&] { return hero->statusHero == StatusHero::run || hero->mesStartJump; }));
  EXPECT_TRUE(hero->mesStartJump);  // jumping again at once
  EXPECT_EQ(hero->addMoreMove, 0);
}

TEST_F(HeroCollisionLanding, ALandingWhileRollingKeepsTheRollAndStillRunsTheQueue) {
  hero->MoveDown(false);
  ASSERT_TRUE(hero->isDown);
  const std::string roll = PlayingClip();
  // Lifted off the ground while rolling, falling, with a move queued.
  heroObject->transform().SetPosition(Vec3(0.0f, kGroundTop + 1.0f, 0.0f));
  hero->checkFalling = true;
  hero->addMoreMove = 2;
  ASSERT_TRUE(StepUntil(1.0f, [&] { return !hero->checkFalling; }));
  EXPECT_EQ(hero->statusHero, StatusHero::run);
  EXPECT_NE(PlayingClip(), "RunNormal");
  EXPECT_EQ(hero->numberLaneNew, 1);  // the queued move to the right has started
}

TEST_F(HeroCollisionLanding, AFloorContactWithoutAFallChangesNothing) {
  heroObject->transform().SetPosition(Vec3(0.0f, kGroundTop + 0.5f, 0.0f));
  hero->checkFalling = false;
  hero->statusHero = StatusHero::jump;
  ASSERT_TRUE(StepUntil(1.0f, [&] { return HeroY() < kGroundTop + 0.05f; }));
  Frames(2);
  EXPECT_EQ(hero->typeCollider, TypeCollider::bottom);
  EXPECT_EQ(hero->statusHero, StatusHero::jump);
}

TEST_F(HeroCollisionLanding, LeavingAHighFloorStartsAFall) {
  // A platform high above the ground, its top at y = 6, that passes under the runner.
  Barrier platform = AddBarrier("Platform", Vec3(0.0f, 5.5f, 0.0f), Vec3(4.0f, 1.0f, 4.0f), TypeBarrier::neverFall);
  heroObject->transform().SetPosition(Vec3(0.0f, 6.2f, 0.0f));
  ASSERT_TRUE(StepUntil(1.0f, [&] {
    return hero->checkEnterExitCol == HeroController::IdentityOf(*platform.collider);
  }));
  Step(0.2f);
  EXPECT_FALSE(hero->checkFalling);  // standing on it
  platform.root->AddComponent<TrackSlide>()->speed = kSlideSpeed;
  ASSERT_TRUE(StepUntil(1.0f, [&] { return hero->checkFalling; }));
  EXPECT_EQ(hero->statusHero, StatusHero::fall);
  EXPECT_EQ(PlayingClip(), "FallNormal");
  ASSERT_TRUE(StepUntil(3.0f, [&] { return Landed(); }));
  EXPECT_NEAR(HeroY(), kGroundTop, 0.05f);
}

TEST_F(HeroCollisionLanding, InABalloonFlightOnlyTheDrivingBalloonLands) {
  for (bool driving : {true, false}) {
    SCOPED_TRACE(driving);
    Settle();
    Modules::statusGame = StatusGame::flyScene;
    GameObject* balloon = GameObject::Create("Balloon", heroObject);
    hero->myHotAirBalloon = balloon;
    if (driving) {
      hero->CallAniNew(hero->aniDriver, TypeAniRun::balloonDriver, true, 1.0f, 0.0f, -1.0f);
    } else {
      hero->CallAniNew(hero->aniRunNormal, TypeAniRun::runNormal, true, 1.0f, 0.0f, -1.0f);
    }
    heroObject->transform().SetPosition(Vec3(0.0f, kGroundTop + 2.0f, 0.0f));
    hero->checkFalling = true;
    ASSERT_TRUE(StepUntil(1.0f, [&] { return HeroY() < kGroundTop + 0.05f; }));
    Frames(2);
    EXPECT_EQ(hero->checkFalling, !driving);
    if (driving) {
      EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::balloonDown);
      EXPECT_EQ(balloon->parent(), ground);  // left behind on the floor landed on
    } else {
      EXPECT_EQ(balloon->parent(), heroObject);
      GameObject::DestroyImmediate(balloon);
    }
  }
}

}  // namespace
}  // namespace runner_test
