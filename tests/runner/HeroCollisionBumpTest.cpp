// Side bumps of the runner on the small track: the stumble and the push-back to the lane it came
// from, a second side contact or a barrier on the way back during a push-back, a wall turning a
// head-on hit into a side bump, and the hoverboard's wall ride.
#include "runner/HeroCollisionFixture.h"
#include "world/runner/PlaySparksSkis.h"

namespace runner_test {
namespace {

class HeroCollisionBump : public HeroCollisionFixture {
 protected:
  bool PushBackRunning() const { return hero->mesStartBack; }
  bool PushBackDone() const { return hero->doneBackHero; }
  // Steers into the train standing in the neighbouring lane on that side until the bump.
  void BumpInto(bool left) {
    left ? hero->MoveLeft(false) : hero->MoveRight(false);
    ASSERT_TRUE(StepUntil(1.0f, [&] { return PushBackRunning(); }));
  }
  bool Collected(const Barrier& barrier) const {
    for (const auto& ref : hero->listCollCheck)
      if (ref.Get() == barrier.collider->GetComponent<platform::Collider>()) return true;
    return false;
  }
};

TEST_F(HeroCollisionBump, ASideBumpStumblesAndPushesTheRunnerBackToItsLane) {
  struct Case {
    bool left;
    TypeCollider side;
    int sightBack;
  };
  Modules::speedSlowCollider = 0.4f;
  Modules::timeFarEnemy = 1;
  for (const Case& c : {Case{true, TypeCollider::left, 1}, Case{false, TypeCollider::right, -1}}) {
    SCOPED_TRACE(c.left ? "left" : "right");
    Settle();
    Modules::distanceEnemy = 2;
    Barrier train = TrainInLane("Train", c.left ? -1 : 1);
    BumpInto(c.left);

    EXPECT_EQ(hero->typeCollider, c.side);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(Modules::distanceEnemy, 1);  // the pursuer comes a step closer
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 0.4f);
    EXPECT_TRUE(hero->IsInvoking("UpdateFarEnemy"));
    EXPECT_TRUE(Collected(train));
    EXPECT_EQ(hero->sightCheckBack, c.sightBack);
    EXPECT_EQ(hero->numberLaneNew, 0);
    EXPECT_TRUE(hero->doneMoveLeftRight);
    EXPECT_TRUE(hero->stopMoveLeftRight);
    EXPECT_FALSE(hero->mesStartMove);  // the lane change is abandoned
    EXPECT_FALSE(Body().useGravity);
    const float bumpX = HeroX();
    EXPECT_GT(std::fabs(bumpX), 2.0f);

    Step(0.2f);
    EXPECT_LT(std::fabs(HeroX()), std::fabs(bumpX));  // on its way back
    ASSERT_TRUE(StepUntil(3.0f, [&] { return PushBackDone(); }));
    EXPECT_FLOAT_EQ(HeroX(), 0.0f);
    EXPECT_FLOAT_EQ(HeroPosition().z, 0.0f);
    EXPECT_EQ(hero->numberLaneOld, 0);
    EXPECT_FALSE(PushBackRunning());
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1.0f);  // the completed push-back ends the slow-down
    EXPECT_TRUE(Body().useGravity);
    const std::string look = PlayingClip();
    EXPECT_TRUE(look == "SideLeft" || look == "SideRight") << look;

    ASSERT_TRUE(StepUntil(1.5f, [&] { return Modules::distanceEnemy == 2; }));  // it drops back
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    GameObject::DestroyImmediate(train.root);
  }
}

TEST_F(HeroCollisionBump, ThePushBackSpeedIsTheActionSpeedTimesThePushBackFactor) {
  hero->speedMoveBack = 1.5f;
  TrainInLane("Train", -1);
  BumpInto(true);
  EXPECT_FLOAT_EQ(hero->speedBack, hero->numSpeedAct * 1.5f);
  // Clear of the train, which pushed the body out of it while they overlapped; the drift that
  // left in the body is taken out so that only the push-back's own step moves it.
  ASSERT_TRUE(StepUntil(1.0f, [&] { return HeroX() > -2.5f; }));
  ASSERT_TRUE(PushBackRunning());
  Body().SetVelocity(Vec3(0.0f));
  const float before = HeroX();
  Frames(3);
  EXPECT_NEAR(HeroX() - before, 3.0f * kFrame * hero->speedBack, 1e-4f);
}

TEST_F(HeroCollisionBump, ASecondSideContactDuringAPushBackIsABackSceneCrash) {
  TrainInLane("Train", -1);
  BumpInto(true);
  // A barrier reaches the runner's right side while it is pushed back: a side contact again.
  const float rightSide = HeroX() + 0.45f;
  const float farEdge = 8.0f;  // its centre beyond the lane the runner came from
  AddBarrier("Fence", Vec3((rightSide + farEdge) * 0.5f, 1.0f, 0.0f), Vec3(farEdge - rightSide, 4.0f, 6.0f));
  ASSERT_TRUE(StepUntil(1.0f, [&] { return Crashed(); }));

  EXPECT_EQ(hero->typeCollider, TypeCollider::right);
  EXPECT_EQ(hero->statusHero, StatusHero::fallB);
  EXPECT_EQ(PlayingClip(), "DieBackScene");
  EXPECT_FLOAT_EQ(camera->timeFollow, 0.01f);
  EXPECT_FALSE(hero->doneBackHero);  // the push-back of the bump goes on
  EXPECT_TRUE(hero->IsInvoking("ShowBoxSaveMe"));
}

TEST_F(HeroCollisionBump, WithTheHoverboardASecondSideContactCostsTheBoardAndThePushBackGoesOn) {
  Modules::useSkis = true;
  PanelShowUseItem* board = AddPanel(TypeItems::hoverboard);
  PanelShowUseItem* magnet = AddPanel(TypeItems::magnet);
  Barrier train = TrainInLane("Train", -1);
  BumpInto(true);
  Modules::distanceEnemy = 1;
  const float rightSide = HeroX() + 0.45f;
  const float farEdge = 8.0f;  // its centre beyond the lane the runner came from
  Barrier fence = AddBarrier("Fence", Vec3((rightSide + farEdge) * 0.5f, 1.0f, 0.0f),
                             Vec3(farEdge - rightSide, 4.0f, 6.0f));
  ASSERT_TRUE(StepUntil(1.0f, [&] { return ToldToClose(*board); }));

  EXPECT_EQ(Modules::statusGame, StatusGame::play);
  EXPECT_EQ(hero->statusHero, StatusHero::run);
  EXPECT_EQ(Modules::distanceEnemy, 2);
  EXPECT_TRUE(boardBreakParticles->isPlaying());
  EXPECT_FALSE(ToldToClose(*magnet));
  // The board clears the barriers around the runner.
  EXPECT_FALSE(fence.root->activeSelf());
  EXPECT_FALSE(train.root->activeSelf());
  Modules::useSkis = false;  // what the closing panel's end action does
  ASSERT_TRUE(StepUntil(3.0f, [&] { return PushBackDone(); }));
  EXPECT_FLOAT_EQ(HeroX(), 0.0f);
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

// A barrier collected at the bump that the runner is pushed back into crashes it; the barrier
// here is a trigger, so that only the push-back's own check can find it.
TEST_F(HeroCollisionBump, APushBackIntoACollectedBarrierIsABackSceneCrash) {
  struct Case {
    bool hoverboard;
    StatusGame state;
  };
  for (const Case& c : {Case{false, StatusGame::over}, Case{true, StatusGame::play}}) {
    SCOPED_TRACE(c.hoverboard);
    Settle();
    Modules::useSkis = c.hoverboard;
    Barrier train = TrainInLane("Train", -1);
    Barrier trap = AddBarrier("Trap", Vec3(-1.0f, 0.0f, 0.0f), Vec3(1.0f, 4.0f, 4.0f));
    trap.collider->GetComponent<platform::Collider>()->isTrigger = true;
    BumpInto(true);
    ASSERT_TRUE(Collected(trap));
    StepUntil(3.0f, [&] { return Crashed() || HeroX() > -0.4f; });
    EXPECT_EQ(Modules::statusGame, c.state);
    if (c.hoverboard) {
      EXPECT_FALSE(trap.root->activeSelf());  // cleared by the board
      EXPECT_TRUE(boardBreakParticles->isPlaying());
      ASSERT_TRUE(StepUntil(3.0f, [&] { return PushBackDone(); }));
      EXPECT_FLOAT_EQ(HeroX(), 0.0f);
    } else {
      EXPECT_EQ(hero->statusHero, StatusHero::fallB);
      EXPECT_FALSE(hero->mesStartBack);  // the crash stops the movement
      const float stopped = HeroX();
      Step(0.5f);
      EXPECT_LT(HeroX() - stopped, 0.25f * hero->speedBack);  // no longer pushed toward the lane
    }
    Modules::useSkis = false;
    GameObject::DestroyImmediate(train.root);
    GameObject::DestroyImmediate(trap.root);
    Modules::statusGame = StatusGame::play;
  }
}

TEST_F(HeroCollisionBump, AWallTurnsAHeadOnContactIntoASideBump) {
  struct Case {
    bool wallLeft, wallRight;
    TypeCollider kind;
    StatusGame state;
  };
  for (const Case& c : {Case{true, false, TypeCollider::left, StatusGame::play},
                        Case{false, true, TypeCollider::right, StatusGame::play},
                        Case{true, true, TypeCollider::left, StatusGame::play},
                        Case{false, false, TypeCollider::front, StatusGame::over}}) {
    SCOPED_TRACE(testing::Message() << c.wallLeft << c.wallRight);
    Settle();
    Modules::distanceEnemy = 2;
    Barrier wall = IncomingBarrier("Wall", Vec3(0.0f, 1.0f, 8.0f), Vec3(3.0f, 4.0f, 1.0f));
    wall.info->isWallLeft = c.wallLeft;
    wall.info->isWallRight = c.wallRight;
    hero->typeCollider = TypeCollider::top;
    ASSERT_TRUE(StepUntil(1.0f, [&] {
      return hero->typeCollider != TypeCollider::top && hero->typeCollider != TypeCollider::bottom;
    }));
    EXPECT_EQ(hero->typeCollider, c.kind);
    EXPECT_EQ(Modules::statusGame, c.state);
    if (c.state == StatusGame::play) {
      EXPECT_EQ(Modules::distanceEnemy, 1);  // a stumble, no crash
    }
    GameObject::DestroyImmediate(wall.root);
    Modules::statusGame = StatusGame::play;
  }
}

TEST_F(HeroCollisionBump, OnTheHoverboardABarrierThatSupportsItIsRiddenAlong) {
  struct Case {
    bool left, magnet;
    std::string clip;
    int handle;
  };
  for (const Case& c : {Case{true, false, "LeftSkisWall", 1}, Case{false, false, "RightSkisWall", 2},
                        Case{true, true, "LeftSkisWallMagnet", 1}, Case{false, true, "RightSkisWallMagnet", 2}}) {
    SCOPED_TRACE(c.clip);
    Settle();
    Modules::useSkis = true;
    Modules::useMagnet = c.magnet;
    Modules::distanceEnemy = 2;
    GameObject* board = GameObject::Create("Skis", heroObject);
    auto* sparks = board->AddComponent<PlaySparksSkis>();
    for (bool side : {true, false}) {
      auto* particles = GameObject::Create(side ? "SparksLeft" : "SparksRight", board)
                            ->AddComponent<platform::ParticleSystem>();
      particles->playOnAwake = false;
      particles->Stop(true);
      (side ? sparks->parLeft : sparks->parRight) = particles;
    }
    hero->skisNow = board;
    Barrier train = TrainInLane("Train", c.left ? -1 : 1);
    train.info->supportSkis = true;
    c.left ? hero->MoveLeft(false) : hero->MoveRight(false);
    ASSERT_TRUE(StepUntil(1.0f, [&] { return hero->handleJumpSkisWall != 0; }));

    EXPECT_EQ(hero->handleJumpSkisWall, c.handle);
    EXPECT_EQ(PlayingClip(), c.clip);
    EXPECT_TRUE(hero->mesStartJump);  // the ride is a jump along the wall
    EXPECT_TRUE(hero->doneMoveLeftRight);
    EXPECT_TRUE(hero->stopMoveLeftRight);
    EXPECT_TRUE((c.left ? sparks->parLeft : sparks->parRight)->isPlaying());
    EXPECT_FALSE((c.left ? sparks->parRight : sparks->parLeft)->isPlaying());
    EXPECT_EQ(Modules::distanceEnemy, 2);  // no stumble
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    // At the top of the jump the ride ends with a push-back to the lane the runner came from.
    ASSERT_TRUE(StepUntil(3.0f, [&] { return hero->handleJumpSkisWall == 0; }));
    ASSERT_TRUE(StepUntil(5.0f, [&] { return PushBackDone() && hero->checkFalling == false; }));
    EXPECT_NEAR(HeroX(), 0.0f, 1e-4f);
    Modules::useSkis = false;
    Modules::useMagnet = false;
    GameObject::DestroyImmediate(train.root);
    GameObject::DestroyImmediate(board);
  }
}

}  // namespace
}  // namespace runner_test
