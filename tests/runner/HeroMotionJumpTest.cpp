// Jumps of the runner on the small track: the rise and its per-frame slow-down, the heights, the
// sneakers under a ceiling, the holds at the top, the fall, and a jump during a lane change.
#include "ui/frontend/PanelShowUseItem.h"
#include "runner/RunnerFixture.h"

namespace runner_test {
namespace {

class HeroMotionJump : public RunnerFixture {
 protected:
  HeroMotionJump() { Settle(); }

  struct Rise {
    float top = -1000.0f;  // highest y reached
    float secondsAtTop = 0.0f;
    int framesToTop = 0;
    bool fell = false;  // the fall started
  };
  // Runs until the fall starts (or `seconds` pass), measuring the rise and the hold at the top.
  Rise Watch(float seconds, float frame = kFrame) {
    Rise rise;
    bool atTop = false;
    for (float t = 0.0f; t < seconds && !rise.fell; t += frame) {
      engine.Frame(frame);
      const float y = HeroY();
      if (hero->mesStartJump) {
        if (!atTop) ++rise.framesToTop;
        atTop = atTop || y >= hero->maxHeightJump;
        if (atTop) rise.secondsAtTop += frame;
      }
      rise.top = std::max(rise.top, y);
      rise.fell = hero->checkFalling;
    }
    return rise;
  }
};

TEST_F(HeroMotionJump, JumpsRiseByTheirHeightAboveTheTakeOff) {
  struct Case {
    const char* name;
    bool sneakers;
    float height;
    float speedFactor;
  };
  for (const Case& c : {Case{"ordinary", false, 5.0f, 6.0f}, Case{"sneakers", true, 7.0f, 6.0f}}) {
    SCOPED_TRACE(c.name);
    Modules::usePower = c.sneakers;
    Settle();
    hero->doneJumpHero = true;
    const float takeOff = HeroY();
    hero->MoveUp(false);
    EXPECT_EQ(hero->statusHero, StatusHero::jump);
    EXPECT_FLOAT_EQ(hero->maxHeightJump, takeOff + c.height);
    EXPECT_FLOAT_EQ(hero->speedJump, hero->numSpeedAct * c.speedFactor);
    EXPECT_FALSE(Body().useGravity);
    EXPECT_FALSE(Body().isKinematic);
    EXPECT_FALSE(Body().interpolate);
    const Rise rise = Watch(5.0f);
    EXPECT_FLOAT_EQ(rise.top, takeOff + c.height);
    EXPECT_TRUE(rise.fell);
    EXPECT_TRUE(Body().useGravity);  // normal body mode for the fall
    EXPECT_LT(Body().velocity().y, 0.0f);
  }
}

TEST_F(HeroMotionJump, TheHoldAtTheTopDependsOnThePowerUp) {
  struct Case {
    const char* name;
    void (*set)();
    float hold;  // seconds
  };
  const Case cases[] = {
      {"ordinary", [] {}, 0.2f},
      {"sneakers", [] { Modules::usePower = true; }, 0.3f + 0.2f},
      {"trampoline", [] { Modules::useJumper = true; }, 2.0f + 0.2f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Modules::usePower = Modules::useJumper = false;
    Settle();
    hero->doneJumpHero = true;
    c.set();
    hero->JumpHero();  // the trampoline's start calls it directly
    const Rise rise = Watch(10.0f);
    ASSERT_TRUE(rise.fell);
    EXPECT_NEAR(rise.secondsAtTop, c.hold, 1.5f * kFrame);
  }
}

TEST_F(HeroMotionJump, TheRiseSlowsPerFrameToTwoThirds) {
  hero->MoveUp(false);
  const float start = HeroY();
  Frames(1);
  EXPECT_FLOAT_EQ(hero->timeBeginJump, 1.01f);
  EXPECT_NEAR(HeroY() - start, kFrame * hero->speedJump / 1.01f, 1e-4f);
  Frames(9);
  EXPECT_NEAR(hero->timeBeginJump, 1.1f, 1e-4f);
  const float before = HeroY();
  Frames(1);
  EXPECT_NEAR(HeroY() - before, kFrame * hero->speedJump / 1.11f, 1e-4f);
  hero->maxHeightJump = 1000.0f;  // a long rise: the slow-down stops at 1.5
  Frames(60);
  EXPECT_FLOAT_EQ(hero->timeBeginJump, 1.5f);
}

// The slow-down counts frames: at twice the frame rate the rise slows twice as fast per second,
// so the same jump takes more frames and also more time.
TEST_F(HeroMotionJump, TheSlowDownIsCountedInFrames) {
  hero->MoveUp(false);
  const float height60 = hero->maxHeightJump - HeroY();
  const Rise at60 = Watch(5.0f, 1.0f / 60.0f);
  Settle();
  hero->MoveUp(false);
  const float height120 = hero->maxHeightJump - HeroY();
  const Rise at120 = Watch(5.0f, 1.0f / 120.0f);
  EXPECT_FLOAT_EQ(height60, height120);
  EXPECT_GT(at120.framesToTop, at60.framesToTop);
  EXPECT_GT(at120.framesToTop / 120.0f, at60.framesToTop / 60.0f);
}

TEST_F(HeroMotionJump, SneakersUnderALowCeilingGiveAnOrdinaryJump) {
  struct Case {
    const char* name;
    float underside;  // of the ceiling; 0: none
    bool power;
  };
  // The take-off is at -1: a sneaker jump needs the ceiling above -1 + 7 + 3.6 = 9.6.
  const Case cases[] = {
      {"no ceiling", 0.0f, true},
      {"high ceiling", 9.7f, true},
      {"ceiling just below the room needed", 9.5f, false},
      {"low ceiling", 6.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* ceiling = c.underside != 0.0f ? AddCeiling("Ceiling", c.underside) : nullptr;
    Modules::usePower = true;
    Settle();
    hero->doneJumpHero = true;
    hero->countTimeFallPower = 0.25f;
    hero->MoveUp(false);
    EXPECT_FLOAT_EQ(hero->maxHeightJump, kGroundTop + (c.power ? 7.0f : 5.0f));
    EXPECT_FLOAT_EQ(hero->speedJump, hero->numSpeedAct * (c.power ? hero->speedJumpPower : hero->speedJumpNormal));
    EXPECT_FLOAT_EQ(hero->countTimeFallPower, 0.0f);
    if (ceiling != nullptr) GameObject::DestroyImmediate(ceiling);
  }
}

TEST_F(HeroMotionJump, AJumpDuringALaneChangeKeepsTheLaneChangeGoing) {
  hero->MoveRight(false);
  Frames(2);
  hero->MoveUp(false);
  EXPECT_TRUE(hero->mesStartJump);
  EXPECT_TRUE(hero->mesStartMove);
  ASSERT_TRUE(StepUntil(2.0f, [&] { return hero->doneMoveLeftRight; }));
  EXPECT_FLOAT_EQ(HeroX(), 5.0f);
  EXPECT_EQ(hero->numberLaneOld, 1);
  EXPECT_TRUE(hero->mesStartJump);  // the end of the lane change leaves the rise alone
  EXPECT_FALSE(Body().useGravity);
  const Rise rise = Watch(5.0f);
  EXPECT_FLOAT_EQ(rise.top, kGroundTop + 5.0f);
  EXPECT_FLOAT_EQ(HeroX(), 5.0f);
}

TEST_F(HeroMotionJump, ASecondJumpWaitsForTheLanding) {
  hero->MoveUp(false);
  Frames(3);
  hero->MoveUp(true);
  EXPECT_EQ(hero->addMoreMove, 3);
  hero->addMoreMove = 0;
  hero->MoveUp(false);
  EXPECT_EQ(hero->addMoreMove, 0);
  EXPECT_EQ(hero->timeBeginJump, 1.03f);  // the running rise was not restarted
}

TEST_F(HeroMotionJump, TheLandingSettlesTheJumpAndRestoresTheCamera) {
  camera->originTimeFollow = 0.4f;
  hero->MoveUp(false);
  EXPECT_FLOAT_EQ(camera->timeFollow, 1.0f);  // the ordinary jump's follow time
  ASSERT_TRUE(Watch(5.0f).fell);
  EXPECT_EQ(hero->statusHero, StatusHero::jump);
  // The floor contact while falling is the landing.
  ASSERT_TRUE(StepUntil(3.0f, [&] { return !hero->checkFalling; }));
  EXPECT_NEAR(HeroY(), kGroundTop, 0.3f);  // touching, perhaps sunk in a little
  EXPECT_TRUE(hero->doneJumpHero);
  EXPECT_FALSE(hero->checkFalling);
  EXPECT_EQ(hero->statusHero, StatusHero::run);
  EXPECT_FLOAT_EQ(camera->timeFollow, 0.4f);
  EXPECT_FLOAT_EQ(hero->GetOldPoint().y, HeroY());
}

TEST_F(HeroMotionJump, AJumpQueuedInTheAirIsCarriedOutAtTheLanding) {
  hero->MoveUp(false);
  Frames(3);
  hero->MoveUp(true);
  ASSERT_EQ(hero->addMoreMove, 3);
  ASSERT_TRUE(StepUntil(5.0f, [&] { return hero->checkFalling; }));
  ASSERT_TRUE(StepUntil(3.0f, [&] { return !hero->checkFalling; }));
  EXPECT_TRUE(hero->mesStartJump);  // the second jump has started
  EXPECT_EQ(hero->addMoreMove, 0);
  EXPECT_EQ(hero->statusHero, StatusHero::jump);
}

TEST_F(HeroMotionJump, RidesRiseKinematicallyToTheirHeightAndLowerTheCamera) {
  struct Case {
    const char* name;
    bool* flag;
    float HeroController::*height;
    float lerp;
  };
  const Case cases[] = {
      {"trampoline", &Modules::useJumper, &HeroController::jumpJumperHeight, 0.03f},
      {"jetpack", &Modules::useRocket, &HeroController::jumpRocketHeight, 0.02f},
      {"cable", &Modules::useCable, &HeroController::jumpCableHeight, 0.02f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Modules::useJumper = Modules::useRocket = Modules::useCable = false;
    Settle();
    hero->doneJumpHero = true;
    mainCamera->transform().SetEulerAngles(Vec3(20.0f, 0.0f, 0.0f));
    *c.flag = true;
    hero->JumpHero();
    EXPECT_FLOAT_EQ(camera->timeFollow, 0.0f);  // taking off below y = 0
    EXPECT_TRUE(Body().isKinematic);
    EXPECT_FLOAT_EQ(hero->maxHeightJump, hero->*c.height);
    EXPECT_FLOAT_EQ(hero->timeLerpJump, c.lerp);
    Frames(6);
    EXPECT_NEAR(camera->timeFollow, c.lerp * HeroY(), 1e-5f);
    EXPECT_NEAR(mainCamera->transform().eulerAngles().x, 20.0f - 70.0f * 6.0f * kFrame, 0.05f);
    Step(1.0f);
    EXPECT_NEAR(mainCamera->transform().eulerAngles().x, 0.0f, 0.05f);  // not below level
    ASSERT_TRUE(StepUntil(10.0f, [&] { return HeroY() >= hero->*c.height; }));
    *c.flag = false;
  }
}

TEST_F(HeroMotionJump, JetpackAndHoverbikeStayUpWhileTheirPanelExists) {
  GameObject* container = GameObject::Create("ContainMesItems", mainPage);
  Modules::containMesItems = container;
  GameObject* panel = GameObject::Create("PanelJetpack", container);
  panel->SetActive(false);  // the panel's own countdown is not under test
  panel->AddComponent<PanelShowUseItem>(0, TypeItems::jetpack, platform::Vec2(5.0f, 5.0f));
  Modules::useRocket = true;
  hero->JumpHero();
  ASSERT_TRUE(StepUntil(10.0f, [&] { return HeroY() >= hero->jumpRocketHeight; }));
  Step(3.0f);
  EXPECT_TRUE(hero->mesStartJump);
  EXPECT_FALSE(hero->checkFalling);
  EXPECT_FLOAT_EQ(HeroY(), hero->jumpRocketHeight);
  GameObject::DestroyImmediate(panel);
  EXPECT_TRUE(StepUntil(1.0f, [&] { return hero->checkFalling; }));
}

TEST_F(HeroMotionJump, AFlightCancelsTheRise) {
  hero->MoveUp(false);
  Frames(3);
  const float y = HeroY();
  Modules::statusGame = StatusGame::flyScene;
  Frames(1);
  EXPECT_FALSE(hero->mesStartJump);
  EXPECT_NEAR(HeroY(), y, 0.05f);
}

}  // namespace
}  // namespace runner_test
