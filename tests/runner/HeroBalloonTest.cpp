// The balloon flight and the bonus road on the small real track: from the pickup through the
// climb, the top and the descent to the landing that leaves the balloon behind; from the
// bonus-road pickup through the covering effect and the backward flight onto the road, and the
// road's three endings back onto the normal track.
#include <array>

#include <gtest/gtest.h>

#include "runner/BalloonBonusScene.h"

namespace {

using platform::GameObject;
using platform::Vec3;
using runner_test::BalloonBonusScene;

// Plays two long scenes frame by frame, a balloon flight and a visit to the bonus road, and checks
// the state at each handover. A scene starts from a touched pickup or a direct item call, which
// moves Modules::statusGame away from play; waiting for the next flag or clip then leads to the
// following stage, until play returns. The order matters, as later checks rely on what earlier
// stages left in the runner, the camera, the pursuer and the Modules flags. Shorter tests set up a
// single stage by hand.
class HeroBalloonTest : public BalloonBonusScene {
 protected:
  // A pickup trigger big enough to overlap the runner standing in the centre lane.
  GameObject* AddTouchingPickup(const char* name, TypeItems kind, float x) {
    GameObject* pickup = AddPickup(name, kind, Vec3(x, 0.0f, 0.0f));
    pickup->transform().localScale = Vec3(2.0f, 2.0f, 2.0f);
    return pickup;
  }
  // Euler angles may come back in the range 0 to 360, so a view 10 degrees above level reads 350.
  // Folding it to -10 lets the checks near and above zero catch a camera that has tilted too far.
  float CameraPitch() const {
    const float pitch = mainCamera->transform().eulerAngles().x;
    return pitch > 180.0f ? pitch - 360.0f : pitch;
  }
};

TEST_F(HeroBalloonTest, ABalloonFlightFromThePickupToTheLandingLeavesTheBalloonBehind) {
  Settle();
  hero->balloonHeight = 3.0f;
  Modules::distanceEnemy = 1;
  // Read before the pickup is placed, because taking the balloon raises this offset by
  // balloonHeight, here 3.
  const Vec3 deltaBefore = camera->deltaPoint;
  AddTouchingPickup("Balloon", TypeItems::balloon, 1.2f);
  ASSERT_TRUE(StepUntil(0.5f, [&] { return Modules::statusGame == StatusGame::flyScene; }));
  EXPECT_FLOAT_EQ(HeroX(), 0.0f) << "1.2 rounds to 1, which is the centre lane";
  EXPECT_EQ(hero->numberLaneNew, 0);
  EXPECT_EQ(Modules::distanceEnemy, 2);
  EXPECT_EQ(PlayingClip(), "MoveUp");
  EXPECT_EQ(camera->deltaPoint, deltaBefore + Vec3(0.0f, 3.0f, 0.0f));
  // Keeps track of the balloon after the runner has let go of it, and tests false once the object
  // is destroyed. The end of the test relies on that.
  platform::Ref<GameObject> balloon(hero->myHotAirBalloon.Get());
  ASSERT_TRUE(balloon);

  // The climb starts when the take-off clip has played.
  ASSERT_TRUE(StepUntil(1.0f, [&] { return hero->mesFlyBalloon; }));
  EXPECT_EQ(PlayingClip(), "Driver");
  EXPECT_TRUE(Body().isKinematic);
  EXPECT_FALSE(Body().useGravity);
  EXPECT_TRUE(fog->enabled());
  EXPECT_FALSE(hero->checkFalling);
  EXPECT_FLOAT_EQ(hero->speedFlying, 2.0f);
  const float yBefore = HeroY();
  // A steep start makes the tilt measurable: 30 frames are half a second, so 60 - 70 * 0.5 = 25.
  // Another half second would lead to -10, which is why the next check proves the stop at level.
  mainCamera->transform().SetEulerAngles(Vec3(60.0f, 0.0f, 0.0f));
  Frames(30);
  EXPECT_NEAR(HeroY() - yBefore, 1.0f, 0.05f) << "2 units a second";
  EXPECT_NEAR(CameraPitch(), 25.0f, 0.5f) << "the view tilts down 70 degrees a second";
  Frames(30);
  EXPECT_NEAR(CameraPitch(), 0.0f, 0.01f) << "not below level";
  EXPECT_FLOAT_EQ(HeroX(), 0.0f);

  // The descent starts in the frame in which the top is reached.
  ASSERT_TRUE(StepUntil(3.0f, [&] { return !hero->mesFlyBalloon; }));
  // Steps of 2/60 need not meet 3 exactly, so this equality holds only if the climb ends on the
  // height itself. It is checked in the frame the flag drops, before gravity has moved the runner.
  EXPECT_FLOAT_EQ(HeroY(), 3.0f);
  EXPECT_TRUE(hero->checkFalling);
  EXPECT_FALSE(hero->isFlying);
  EXPECT_FALSE(Body().isKinematic);
  EXPECT_TRUE(Body().useGravity);
  EXPECT_EQ(camera->deltaPoint, camera->originDeltaPoint);
  EXPECT_GE(CameraPitch(), 0.0f);

  // The landing: the balloon stays on the floor and goes 3 s later.
  ASSERT_TRUE(StepUntil(3.0f, [&] { return hero->mesAniRunNow == TypeAniRun::balloonDown; }));
  // The balloon must change its parent from the runner to the ground, or it would go on moving
  // with the runner after the landing.
  EXPECT_EQ(balloon->parent(), ground);
  EXPECT_FALSE(fog->enabled());
  ASSERT_TRUE(StepUntil(1.0f, [&] { return Modules::statusGame == StatusGame::play; }));
  EXPECT_EQ(PlayingClip(), "RunNormal");
  EXPECT_TRUE(balloon);
  Step(3.0f);
  EXPECT_FALSE(balloon);
  EXPECT_EQ(engine.callbackErrorCount(), 0u);
}

TEST_F(HeroBalloonTest, TheTopIsHeldForTheHoverTimeBeforeTheDescent) {
  for (float hover : {0.0f, 0.5f}) {
    SCOPED_TRACE(hover);
    Settle();
    Modules::statusGame = StatusGame::flyScene;
    // Taken after Settle, so the target equals the runner's present height and the loop below
    // counts hover time only: one frame for 0 s and 30 frames for 0.5 s at 60 frames a second.
    hero->balloonHeight = HeroY();  // already there: the top is reached at once
    hero->timeFlying = hover;
    hero->FlyBalloon();
    int framesAtTop = 0;
    // The limit of 200 frames turns a flight that never ends into a failed count instead of an
    // endless loop.
    while (hero->mesFlyBalloon && framesAtTop < 200) {
      engine.Frame(kFrame);
      ++framesAtTop;
    }
    EXPECT_EQ(framesAtTop, hover == 0.0f ? 1 : 30);
    EXPECT_TRUE(hero->checkFalling);
  }
}

// ---------------------------------------------------------------- bonus road

TEST_F(HeroBalloonTest, ABonusRoadFromThePickupThroughTheBackwardFlightOntoTheRoad) {
  Settle();
  Modules::totalSkis = 2;
  hero->UseSkis();
  // Gives the hoverboard call time to finish before the other items are added, so that four
  // effects are active when the road begins.
  Step(0.4f);
  for (TypeItems kind : {TypeItems::magnet, TypeItems::sneaker, TypeItems::xpoint}) hero->RunFunctionItem(kind, 0.0f, false);
  Frames(2);
  // A precondition: the multiplier must really be 2 here, or its later return to 1 would prove
  // nothing.
  ASSERT_EQ(Modules::xPointPlayer, 2);
  GameObject* pickup = AddTouchingPickup("RoadBonus", TypeItems::roadBonus, 0.0f);
  ASSERT_TRUE(StepUntil(0.5f, [&] { return Modules::statusGame == StatusGame::bonusEffect; }));
  GameObject::Destroy(pickup);  // stays where it is taken; the track carries it away
  EXPECT_TRUE(Modules::useBonus);
  EXPECT_FALSE(Modules::allowUseHoverbike);
  EXPECT_FALSE(Modules::runAffterDownBonus);
  for (bool flag : {Modules::useSkis, Modules::useMagnet, Modules::usePower, Modules::useXPoint}) EXPECT_FALSE(flag);
  EXPECT_EQ(Modules::xPointPlayer, 1);
  EXPECT_EQ(hero->typeAniRun, TypeAniRun::runNormal);
  EXPECT_EQ(PlayingClip(), "RunBonus");
  EXPECT_TRUE(Modules::panelBGEffectBonus->activeSelf());
  for (TypeItems kind : {TypeItems::hoverboard, TypeItems::magnet, TypeItems::sneaker, TypeItems::xpoint}) {
    const PanelShowUseItem* panel = PanelOfKind(kind);
    // A panel may be gone already, be closing, or have runTimeCool equal to totalTime; any of the
    // three counts as ending.
    EXPECT_TRUE(panel == nullptr || panel->closing() || panel->runTimeCool == panel->totalTime)
        << "panel " << static_cast<int>(kind) << " closes";
  }

  // The jump's top waits for the effect to cover the screen, then the runner is hidden for the
  // backward flight with the camera parked.
  ASSERT_TRUE(StepUntil(3.0f, [&] { return hero->hideMeshBonus; }));
  EXPECT_TRUE(ChildrenHidden());
  EXPECT_FLOAT_EQ(HeroX(), 0.0f);
  EXPECT_FALSE(pursuerObject->children().front()->activeSelf());
  EXPECT_EQ(mainCamera->transform().position(), Vec3(0.0f, 19.5f, -5.5f));
  Frames(2);
  EXPECT_EQ(EffectState(), "Close");
  // A full second passes without the track's signal, and the runner must stay hidden at the top.
  // This shows that startBonusRoad ends the flight, and not a timer of about that length.
  Step(1.0f);
  EXPECT_FLOAT_EQ(HeroY(), hero->jumpBonusHeight) << "held at the top";
  EXPECT_EQ(Modules::statusGame, StatusGame::bonusEffect);
  EXPECT_TRUE(ChildrenHidden());
  for (bool flag : {Modules::useSkis, Modules::useMagnet, Modules::usePower, Modules::useXPoint})
    EXPECT_FALSE(flag) << "the closed panels' late end actions changed nothing";

  // The track turns the flight into the road: the runner shows again and drops onto it.
  Modules::startBonusRoad = true;
  Frames(1);
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
  // The signal is used up in the frame that reads it; left set, it would still be there for the
  // next flight.
  EXPECT_FALSE(Modules::startBonusRoad);
  EXPECT_FALSE(hero->hideMeshBonus);
  EXPECT_TRUE(ChildrenShown());
  EXPECT_EQ(PlayingClip(), "FallNormal");
  // The height is tested along with the state, so that a run state taken on in the air does not
  // pass for a landing.
  const bool landed = StepUntil(4.0f, [&] { return hero->statusHero == StatusHero::run && HeroY() < -0.9f; });
  ASSERT_TRUE(landed);
  EXPECT_TRUE(Modules::useBonus) << "on the bonus road";
  EXPECT_EQ(engine.callbackErrorCount(), 0u);
}

// Unlike the hoverboard, magnet, sneakers and multiplier, which the road switches off, the
// trampoline flag has to survive its start.
TEST_F(HeroBalloonTest, TheBonusRoadLeavesATrampolineFlagAlone) {
  Settle();
  Modules::useJumper = true;
  hero->RunFunctionItem(TypeItems::roadBonus, 0.0f, false);
  EXPECT_TRUE(Modules::useJumper);
  EXPECT_EQ(Modules::statusGame, StatusGame::bonusEffect);
}

struct EndingCase {
  const char* name;
  int how;  // 0 fall, 1 crash, 2 bonus box
  const char* clip;
};

TEST_F(HeroBalloonTest, EveryEndingOfTheRoadBringsTheRunnerBackAboveTheNormalTrack) {
  const EndingCase cases[] = {
      {"falling off", 0, "FallNormal"},
      {"a crash", 1, "DieBack"},
      {"the bonus box", 2, "IdleMenu"},
  };
  for (const EndingCase& c : cases) {
    SCOPED_TRACE(c.name);
    Settle();
    // Starts in lane 1, at x = 5, so that the return to lane 0 at x = 0 is a visible change. The
    // flags below likewise start opposite to what the ending must leave.
    heroObject->transform().SetPosition(Vec3(5.0f, -1.0f, 0.0f));
    hero->numberLaneOld = hero->numberLaneNew = 1;
    Modules::useBonus = true;
    Modules::allowUseHoverbike = false;
    Modules::runAffterDownBonus = false;
    Modules::distanceEnemy = 1;
    pursuer->HideMesh();
    switch (c.how) {
      case 0:
        // Only the fall needs a frame, since it is noticed from the runner's height. The other two
        // endings take effect within the call.
        heroObject->transform().SetPosition(Vec3(5.0f, -5.5f, 0.0f));
        Frames(1);
        break;
      case 1: hero->ColliderWithBarrier(TypeFalling::front); break;
      default: hero->RunFunctionItem(TypeItems::boxBonus, 5.0f, false); break;
    }
    EXPECT_EQ(Modules::statusGame, StatusGame::bonusEffect);
    EXPECT_TRUE(hero->overBonusRoad);
    EXPECT_EQ(PlayingClip(), c.clip);
    EXPECT_TRUE(Modules::panelBGEffectBonus->activeSelf());
    // overBonusRoad is already true, so this call must be ignored; otherwise it would replace the
    // clip of the ending under way.
    hero->SetDownBonusRoad(1);  // a second ending while one is under way
    EXPECT_EQ(PlayingClip(), c.clip);

    ASSERT_TRUE(StepUntil(1.0f, [&] { return Modules::statusGame == StatusGame::play; }));
    EXPECT_FALSE(Modules::useBonus);
    EXPECT_TRUE(Modules::allowUseHoverbike);
    EXPECT_TRUE(Modules::runAffterDownBonus);
    EXPECT_FALSE(hero->overBonusRoad);
    EXPECT_FLOAT_EQ(HeroX(), 0.0f);
    // The tolerance leaves room for the fall that begins as soon as play resumes. From here the
    // runner drops about 21 units to the floor.
    EXPECT_NEAR(HeroY(), 20.0f, 0.5f) << "20 units above the centre lane";
    EXPECT_EQ(hero->numberLaneOld, 0);
    EXPECT_TRUE(hero->checkFalling);
    EXPECT_FALSE(hero->doneJumpHero);
    EXPECT_TRUE(Body().useGravity);
    EXPECT_TRUE(pursuerObject->children().front()->activeSelf()) << "the near pursuer shows again";
    EXPECT_TRUE(hero->IsInvoking("UpdateFarEnemy"));
    Frames(1);
    EXPECT_EQ(EffectState(), "Close");
    ASSERT_TRUE(StepUntil(5.0f, [&] { return hero->statusHero == StatusHero::run && HeroY() < -0.9f; }));
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(engine.callbackErrorCount(), 0u);
  }
}

TEST_F(HeroBalloonTest, TheBonusBoxGrantsOneOfItsFourRewardsWithEqualChance) {
  std::array<int, 4> seen{};
  // With equal chances each reward is expected 100 times in 400 draws, with a standard deviation
  // of about 8.7. The bounds of 60 and 140 lie more than four deviations away, so a fair draw
  // hardly ever fails.
  for (int i = 0; i < 400; ++i) {
    Modules::statusGame = StatusGame::play;
    Modules::useBonus = true;
    // Zeroing the totals before a draw makes them show that draw alone: a nonzero total marks the
    // reward given, and exactly one must be nonzero.
    Modules::totalKey = Modules::totalSkis = Modules::totalHeadStart = Modules::totalScoreBooster = 0;
    hero->RunFunctionItem(TypeItems::boxBonus, 0.0f, false);
    const int granted[4] = {Modules::totalKey, Modules::totalSkis, Modules::totalHeadStart, Modules::totalScoreBooster};
    const int amounts[4] = {15, 15, 10, 7};
    int kinds = 0;
    for (int k = 0; k < 4; ++k) {
      if (granted[k] == 0) continue;
      ++kinds;
      ++seen[static_cast<std::size_t>(k)];
      EXPECT_EQ(granted[k], amounts[k]);
    }
    ASSERT_EQ(kinds, 1) << "exactly one reward";
    EXPECT_EQ(Modules::statusGame, StatusGame::bonusEffect);
  }
  for (int count : seen) {
    EXPECT_GT(count, 60);
    EXPECT_LT(count, 140);
  }
}

// After Settle the bonus flag is off, and the box must then start neither the ending nor the
// covering effect.
TEST_F(HeroBalloonTest, TheBonusBoxOffTheBonusRoadDoesNothing) {
  Settle();
  Modules::totalKey = 0;
  hero->RunFunctionItem(TypeItems::boxBonus, 0.0f, false);
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
  EXPECT_FALSE(hero->overBonusRoad);
  EXPECT_FALSE(runPanels.bonus->activeSelf());
}

}  // namespace
