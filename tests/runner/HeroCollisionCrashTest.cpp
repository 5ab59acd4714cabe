// Crashes of the runner on the small track: the four kinds with their state, clip and save-me
// delay, head-on hits on barriers, stumbles up to the pursuer's catch, the hoverboard's rescue,
// the cracked screen, the bonus road and the stopped run.
#include "runner/HeroCollisionFixture.h"

namespace runner_test {
namespace {

// Each test starts from the settled runner of the fixture, brings on a contact or calls the crash
// method directly, then reads the outcome from the runner's fields and the global Modules state.
// BumpTrain and FinishPushBack are meant as a pair when a test needs two stumbles.
class HeroCollisionCrash : public HeroCollisionFixture {
 protected:
  // A barrier in the runner's lane coming at it head-on.
  Barrier HeadOn(const std::string& name, TypeFalling kind = TypeFalling::front) {
    // The slab's near face starts at z = 5.5 and the body's front is at 0.5, so at 20 units a
    // second they meet after about 0.25 s, well inside the one second the tests wait. It spans y
    // -1 to 3 and so covers the whole body.
    return IncomingBarrier(name, Vec3(0.0f, 1.0f, 6.0f), Vec3(3.0f, 4.0f, 1.0f), TypeBarrier::normal, kind);
  }
  static constexpr float kCrashClipSeconds = kClipLength / 3.0f;  // played at 3 x 1
  // Steers into a train in the neighbouring lane; returns at the bump.
  void BumpTrain(int lane) {
    // The train is 3 wide around x = 5 or -5, so its near side is 3.5 from the middle lane. With
    // half a body width of 0.5 the bump comes at about x = 3, before the lane change is complete.
    TrainInLane("Train", lane);
    lane < 0 ? hero->MoveLeft(false) : hero->MoveRight(false);
    // Either outcome ends the wait, because a bump while the pursuer is close crashes the runner
    // instead of merely pushing it back. A failed ASSERT leaves this helper but not the calling
    // test.
    ASSERT_TRUE(StepUntil(1.0f, [&] { return hero->mesStartBack || Crashed(); }));
  }
  // doneBackHero is also true when no push-back has happened, so this wait means something only
  // after a bump. It brings the runner back to its lane before the next steer.
  void FinishPushBack() { ASSERT_TRUE(StepUntil(3.0f, [&] { return hero->doneBackHero; })); }
};

TEST_F(HeroCollisionCrash, EachCrashKindHasItsStateClipAndSaveMeDelay) {
  struct Case {
    TypeFalling kind;
    StatusHero status;
    std::string clip;
    float delay;
  };
  const Case cases[] = {{TypeFalling::front, StatusHero::fallA, "DieFront", 1.0f},
                        {TypeFalling::back, StatusHero::fallA, "DieBack", 1.0f},
                        {TypeFalling::backScene, StatusHero::fallB, "DieBackScene", 2.0f},
                        {TypeFalling::policeCatch, StatusHero::fallC, "DieCatch", 3.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip);
    // All kinds share one fixture, so whatever the previous crash changed is put back first. A
    // save-me box left open, for instance, would fail the check that it is still hidden before the
    // delay.
    Settle();
    saveMeBox->SetActive(false);
    challengePanel->SetActive(true);
    // Starting from 2 tells the catch, which sets the distance to 0, from the other kinds, which
    // must leave it alone.
    Modules::distanceEnemy = 2;
    // Gives the crash a pending call to cancel. The check follows at once, long before the 0.5 s
    // could run out and clear it by itself.
    hero->Invoke("UpdateFarEnemy", 0.5f);
    saveMeOffer->mesShow = false;
    hero->ColliderWithBarrier(c.kind);

    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    EXPECT_EQ(hero->statusHero, c.status);
    EXPECT_FALSE(challengePanel->activeSelf());
    EXPECT_FALSE(hero->IsInvoking("UpdateFarEnemy"));  // pending timed calls are cancelled
    EXPECT_EQ(Modules::distanceEnemy, c.kind == TypeFalling::policeCatch ? 0 : 2);
    Frames(1);
    EXPECT_EQ(PlayingClip(), c.clip);
    EXPECT_FLOAT_EQ(Clip(c.clip)->speed, 3.0f);  // once, at the base speed
    EXPECT_EQ(Clip(c.clip)->wrapMode, platform::WrapMode::once);

    // Brackets the delay from both sides: for a delay of 2 s the box must be hidden at about 1.9 s
    // and open at about 2.1 s.
    Step(c.delay - 0.1f);
    EXPECT_FALSE(SaveMeShown());
    Step(0.2f);
    EXPECT_TRUE(SaveMeShown());
    EXPECT_TRUE(saveMeAnimator->IsInState("Open"));
    EXPECT_TRUE(saveMeOffer->mesShow) << "the offer's countdown runs";
    Modules::statusGame = StatusGame::play;
  }
}

TEST_F(HeroCollisionCrash, AHeadOnHitOnABarrierCrashesWithTheBarriersKind) {
  struct Case {
    TypeFalling kind;
    std::string clip;
  };
  for (const Case& c : {Case{TypeFalling::front, "DieFront"}, Case{TypeFalling::back, "DieBack"}}) {
    SCOPED_TRACE(c.clip);
    Settle();
    Barrier barrier = HeadOn("Barrier", c.kind);
    ASSERT_TRUE(StepUntil(1.0f, [&] { return Crashed(); }));
    // Shows that the crash came through the classified contact and not from some other path.
    EXPECT_EQ(hero->typeCollider, TypeCollider::front);
    EXPECT_EQ(hero->statusHero, StatusHero::fallA);
    EXPECT_EQ(PlayingClip(), c.clip);
    EXPECT_TRUE(hero->doneJumpHero);
    EXPECT_TRUE(hero->IsInvoking("ShowBoxSaveMe"));
    // The barrier would go on sliding into the runner, so it is removed before the next round
    // settles and play resumes.
    GameObject::DestroyImmediate(barrier.root);
    Modules::statusGame = StatusGame::play;
  }
}

TEST_F(HeroCollisionCrash, ACrashDuringALaneChangeSlidesTheRunnerBackToItsLane) {
  // A barrier collected earlier lies on the way back; after the crash it no longer crashes.
  Barrier trap = AddBarrier("Trap", Vec3(-1.0f, 0.0f, 0.0f), Vec3(1.0f, 4.0f, 4.0f));
  // As a trigger it does not block the way left. It covers x -1.5 to -0.5, so it touches the
  // standing body's left side when GetCollWhenBack runs.
  trap.collider->GetComponent<platform::Collider>()->isTrigger = true;
  hero->GetCollWhenBack();
  hero->MoveLeft(false);
  // At x = -2 the body's right side is at -1.5, just past the trap, so the slide back has to cross
  // it completely.
  ASSERT_TRUE(StepUntil(1.0f, [&] { return HeroX() < -2.0f; }));
  hero->ColliderWithBarrier(TypeFalling::back);
  EXPECT_FALSE(hero->mesStartMove);  // the lane change is abandoned
  EXPECT_TRUE(hero->mesStartBack);
  EXPECT_TRUE(hero->doneMoveLeftRight);
  ASSERT_TRUE(StepUntil(3.0f, [&] { return hero->doneBackHero; }));
  EXPECT_FLOAT_EQ(HeroX(), 0.0f);
  EXPECT_EQ(Modules::statusGame, StatusGame::over);
  EXPECT_EQ(hero->statusHero, StatusHero::fallA);  // no second crash on the way
  Step(1.0f);
  EXPECT_TRUE(SaveMeShown());
  EXPECT_TRUE(saveMeOffer->mesShow);
  EXPECT_EQ(saveMeOffer->textKey->text(), "1") << "offered once, at the first revive's price";
}

TEST_F(HeroCollisionCrash, AHeadOnTouchOfAnObjectWithoutABarrierDescriptionIsHarmless) {
  for (bool hoverboard : {false, true}) {
    SCOPED_TRACE(hoverboard);
    Settle();
    Modules::useSkis = hoverboard;
    PanelShowUseItem* board = AddPanel(TypeItems::hoverboard);
    // MakeBox adds no BarrierInformation, unlike AddBarrier. The contact is still classed as
    // front, but there is no falling kind to crash with.
    GameObject* crate = MakeBox("Crate", Vec3(0.0f, 0.0f, 6.0f), Vec3(2.0f, 2.0f, 1.0f));
    crate->AddComponent<TrackSlide>()->speed = kSlideSpeed;
    // The first round leaves front behind; without this reset the second wait could end before the
    // crate arrives.
    hero->typeCollider = TypeCollider::top;
    ASSERT_TRUE(StepUntil(1.0f, [&] { return hero->typeCollider == TypeCollider::front; }));
    Step(0.2f);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(hero->statusHero, StatusHero::run);
    EXPECT_FALSE(ToldToClose(*board));  // the board is kept
    GameObject::DestroyImmediate(crate);
  }
  Modules::useSkis = false;
}

TEST_F(HeroCollisionCrash, ABackSceneCrashCracksTheScreenOnceItsClipHasEnded) {
  hero->ColliderWithBarrier(TypeFalling::backScene);
  EXPECT_FLOAT_EQ(camera->timeFollow, 0.01f);
  // Half the clip's playing time must pass without the panel; the wait below then allows one more
  // full length for it to appear.
  Step(kCrashClipSeconds * 0.5f);
  EXPECT_FALSE(crackPanel->activeSelf());
  ASSERT_TRUE(StepUntil(kCrashClipSeconds, [&] { return crackPanel->activeSelf(); }));
  EXPECT_FLOAT_EQ(camera->timeFollow, camera->originTimeFollow);
}

TEST_F(HeroCollisionCrash, TheCrackedScreenIsShownOnlyOnce) {
  hero->ShowPanelCrack();
  EXPECT_TRUE(crackPanel->activeSelf());
  // Serves as a marker: showing the panel restores the camera's follow time, so a value that stays
  // at 0.01 proves the second call did nothing.
  camera->timeFollow = 0.01f;
  hero->ShowPanelCrack();  // already shown: nothing more
  EXPECT_FLOAT_EQ(camera->timeFollow, 0.01f);
  Modules::panelCrackGlass.Reset();
  hero->ShowPanelCrack();  // no panel in the scene: skipped
}

TEST_F(HeroCollisionCrash, TwoStumblesFromFarEndInTheCatch) {
  // Each stumble brings the pursuer one step closer: the first takes 2 to 1, and the second, made
  // at 1, is the catch and leaves 0.
  Modules::distanceEnemy = 2;
  BumpTrain(-1);
  EXPECT_EQ(Modules::distanceEnemy, 1);
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
  FinishPushBack();
  BumpTrain(1);  // well within timeFarEnemy of the first

  EXPECT_EQ(Modules::statusGame, StatusGame::over);
  EXPECT_EQ(hero->statusHero, StatusHero::fallC);
  EXPECT_EQ(PlayingClip(), "DieCatch");
  EXPECT_EQ(Modules::distanceEnemy, 0);
  Step(2.9f);
  EXPECT_FALSE(SaveMeShown());
  Step(0.2f);
  EXPECT_TRUE(SaveMeShown());
}

TEST_F(HeroCollisionCrash, WithTheHoverboardTheCatchCostsTheBoardInstead) {
  Modules::useSkis = true;
  PanelShowUseItem* board = AddPanel(TypeItems::hoverboard);
  // A second panel as a control: the rescue must close the one whose code is hoverboard and no
  // other.
  PanelShowUseItem* magnet = AddPanel(TypeItems::magnet);
  Modules::distanceEnemy = 2;
  BumpTrain(-1);
  EXPECT_FALSE(ToldToClose(*board));
  FinishPushBack();
  BumpTrain(1);

  EXPECT_TRUE(ToldToClose(*board));
  EXPECT_FALSE(ToldToClose(*magnet));
  // The rescue also puts the pursuer back to far, where the catch would have left 0.
  EXPECT_EQ(Modules::distanceEnemy, 2);
  EXPECT_EQ(hero->statusHero, StatusHero::run);
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
  Modules::useSkis = false;
}

TEST_F(HeroCollisionCrash, AStumbleDuringTheTutorialHasNoEffect) {
  Modules::gameGuide = "YES";
  Modules::distanceEnemy = 2;
  Modules::speedSlowCollider = 0.4f;
  // Clears calls already pending from the setup, so the IsInvoking check below sees just what the
  // stumble itself scheduled.
  hero->CancelInvoke();
  hero->ColliderObjectSlowSpeed();
  EXPECT_EQ(Modules::distanceEnemy, 2);
  EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1.0f);
  EXPECT_FALSE(hero->IsInvoking("UpdateFarEnemy"));
  Modules::distanceEnemy = 1;
  hero->ColliderObjectSlowSpeed();  // not even a catch
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST_F(HeroCollisionCrash, ASlowingObstacleOnlyStumbles) {
  Modules::distanceEnemy = 2;
  Modules::speedSlowCollider = 0.4f;
  // After one second UpdateFarEnemy lets the pursuer fall back, which the 1.5 s wait at the end
  // relies on.
  Modules::timeFarEnemy = 1;
  IncomingBarrier("Hurdle", Vec3(0.0f, 1.0f, 6.0f), Vec3(3.0f, 4.0f, 1.0f), TypeBarrier::slowSpeed);
  ASSERT_TRUE(StepUntil(1.0f, [&] { return hero->typeCollider == TypeCollider::slower; }));
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
  EXPECT_EQ(Modules::distanceEnemy, 1);
  EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 0.4f);
  EXPECT_TRUE(hero->doneBackHero);  // no push-back
  ASSERT_TRUE(StepUntil(1.5f, [&] { return Modules::distanceEnemy == 2; }));
}

TEST_F(HeroCollisionCrash, TheHoverboardAbsorbsAHeadOnHitAndClearsTheWay) {
  Modules::useSkis = true;
  Modules::distanceEnemy = 1;
  PanelShowUseItem* board = AddPanel(TypeItems::hoverboard);
  Barrier barrier = HeadOn("Barrier");
  Barrier ahead = AddBarrier("Ahead", Vec3(5.0f, 1.0f, 40.0f), Vec3(3.0f, 4.0f, 2.0f));
  // Set so that the clearing can be seen to switch the barrier off as well as hide it.
  ahead.controller->startNow = true;
  // At z = 30 it is nearer than the cleared barrier at 40, so neverDestroy and not distance is
  // what spares it.
  Barrier kept = AddBarrier("Kept", Vec3(-5.0f, 1.0f, 30.0f), Vec3(3.0f, 4.0f, 2.0f));
  kept.info->neverDestroy = true;
  GameObject* coin = StartedPickup("Coin", TypeItems::coin, Vec3(5.0f, 0.0f, 20.0f));
  GameObject* gate = StartedPickup("Gate", TypeItems::nextGate, Vec3(0.0f, 0.0f, 50.0f));
  GameObject* tunnel = StartedPickup("Tunnel", TypeItems::startTunner, Vec3(0.0f, 0.0f, 55.0f));
  GameObject* far = StartedPickup("Far", TypeItems::coin, Vec3(0.0f, 0.0f, 200.0f));
  ASSERT_TRUE(StepUntil(1.0f, [&] { return ToldToClose(*board); }));

  EXPECT_EQ(Modules::statusGame, StatusGame::play);
  EXPECT_EQ(hero->statusHero, StatusHero::run);
  EXPECT_EQ(Modules::distanceEnemy, 2);
  EXPECT_TRUE(boardBreakParticles->isPlaying());
  EXPECT_FALSE(barrier.root->activeSelf());
  EXPECT_FALSE(ahead.root->activeSelf());
  EXPECT_FALSE(ahead.controller->startNow);
  EXPECT_TRUE(kept.root->activeSelf());
  EXPECT_FALSE(coin->activeSelf());
  EXPECT_FALSE(coin->GetComponent<ItemInformation>()->startNow);
  EXPECT_TRUE(gate->activeSelf());
  EXPECT_TRUE(tunnel->activeSelf());
  EXPECT_TRUE(far->activeSelf());  // beyond rangeReborn x speedGame
  Modules::useSkis = false;
}

TEST_F(HeroCollisionCrash, ACrashOnTheBonusRoadEndsTheBonusRoadInstead) {
  Modules::useBonus = true;
  HeadOn("Barrier");
  ASSERT_TRUE(StepUntil(1.0f, [&] { return hero->typeCollider == TypeCollider::front; }));
  EXPECT_EQ(Modules::statusGame, StatusGame::bonusEffect);
  EXPECT_TRUE(hero->overBonusRoad);
  // The barrier's kind is front, yet the clip is DieBack: on the bonus road the ending does not
  // follow the barrier's kind.
  EXPECT_EQ(PlayingClip(), "DieBack");
  EXPECT_FALSE(hero->IsInvoking("ShowBoxSaveMe"));
}

TEST_F(HeroCollisionCrash, AStoppedRunShowsNoSaveMeOfferAndIgnoresContacts) {
  // This crash schedules the offer for one second later, which gives SetStopGame something to
  // cancel. It also sets fallA, so the fallB below comes from the stop.
  hero->ColliderWithBarrier(TypeFalling::front);
  hero->SetStopGame();
  EXPECT_EQ(Modules::statusGame, StatusGame::stop);
  EXPECT_EQ(hero->statusHero, StatusHero::fallB);
  EXPECT_FALSE(hero->IsInvoking());
  EXPECT_TRUE(Body().useGravity);
  Frames(1);
  EXPECT_EQ(PlayingClip(), "IdleMenu");
  EXPECT_EQ(Clip("IdleMenu")->wrapMode, platform::WrapMode::loop);
  EXPECT_FLOAT_EQ(Clip("IdleMenu")->speed, 1.0f);
  // Longer than the front crash's delay of 1 s, so an offer that had survived the stop would be
  // visible by now.
  Step(1.5f);
  EXPECT_FALSE(SaveMeShown());
  hero->ShowBoxSaveMe();  // called anyway: nothing in stop
  EXPECT_FALSE(SaveMeShown());
  // In play this kind would set fallC and the state over; both staying unchanged shows that the
  // stopped state blocks it.
  hero->ColliderWithBarrier(TypeFalling::policeCatch);
  EXPECT_EQ(hero->statusHero, StatusHero::fallB);
  EXPECT_EQ(Modules::statusGame, StatusGame::stop);
}

}  // namespace
}  // namespace runner_test
