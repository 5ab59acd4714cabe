// The pursuer's clips: the runner's recorded motion state picks the clip, a run ends with the
// clip of its crash kind, and the menu plays its clips on request.
#include <gtest/gtest.h>

#include "PursuerScene.h"

namespace {

// Drives the pursuer frame by frame and checks which clip its player runs, how fast and in which
// wrap mode. During a run the clip follows the runner's state through a queue, so a change shows
// on the tenth step. At the end of a run the crash state is read directly and shows on the next
// step. The overGame flag marks that the ending clip has been played, and ReStart clears it. Each
// clip lasts 0.5 s and a step 0.02 s, which the step counts rely on.
class PursuerClipsTest : public PursuerScene {
 protected:
  float SpeedOf(const char* clip) { return (*animation)[clip].speed; }
};

// The scene's constructor has already run one frame in the menu, so the pursuer's start has taken
// place before the first check.
TEST_F(PursuerClipsTest, AtCreationThePursuerIdlesAtSpeedOne) {
  EXPECT_EQ(Playing(), "Idle");
  EXPECT_FLOAT_EQ(SpeedOf("Idle"), 1.0f);
  EXPECT_EQ((*animation)["Idle"].wrapMode, platform::WrapMode::loop);
  EXPECT_EQ(pursuer->mesRunAniNow, StatusHero::idle);
}

TEST_F(PursuerClipsTest, CallAniNewScalesAddsAndCapsTheSpeed) {
  struct Case {
    float speedMore, speedAdd, maxSpeed, expected;
  };
  const Case cases[] = {
      {1.0f, 0.0f, -1.0f, 0.75f},  // the base factor alone
      {2.0f, 0.5f, -1.0f, 2.0f},   // scaled, then added
      {2.0f, 0.5f, 1.75f, 1.75f},  // capped
      {1.0f, 0.2f, 1.75f, 0.95f},  // under the cap
      {4.0f, 0.0f, -1.0f, 3.0f},   // -1: no cap
  };
  for (const Case& c : cases) {
    pursuer->CallAniNew("Jump", StatusHero::jump, false, c.speedMore, c.speedAdd, c.maxSpeed);
    EXPECT_FLOAT_EQ(SpeedOf("Jump"), c.expected) << c.speedMore << " " << c.speedAdd << " " << c.maxSpeed;
    EXPECT_EQ(Playing(), "Jump");
    EXPECT_FLOAT_EQ((*animation)["Jump"].time(), 0.0f);
  }
  EXPECT_EQ(pursuer->mesRunAniNow, StatusHero::jump);
  EXPECT_EQ((*animation)["Jump"].wrapMode, platform::WrapMode::once);
}

// A failed call must leave mesRunAniNow alone as well as the clip, or the recorded state would no
// longer match what is playing.
TEST_F(PursuerClipsTest, AMissingClipOrPlayerChangesNothing) {
  pursuer->CallAniNew("NoSuchClip", StatusHero::jump, true, 1.0f, 0.0f, -1.0f);
  pursuer->CallAniNew("", StatusHero::fall, true, 1.0f, 0.0f, -1.0f);
  EXPECT_EQ(pursuer->mesRunAniNow, StatusHero::idle);
  EXPECT_EQ(Playing(), "Idle");
  pursuer->aniEnemy.Reset();
  pursuer->CallAniNew("Jump", StatusHero::jump, true, 1.0f, 0.0f, -1.0f);
  EXPECT_EQ(pursuer->mesRunAniNow, StatusHero::idle);
  EXPECT_FLOAT_EQ(pursuer->CallAniMenu("Run", 1.0f), 0.0f);
}

TEST_F(PursuerClipsTest, CallAniMenuLoopsTheClipAndReturnsItsPlayingLength) {
  // The returned length is the clip's length divided by its speed: 0.5 / 2.0 = 0.25 s.
  EXPECT_FLOAT_EQ(pursuer->CallAniMenu("Run", 2.0f), 0.25f);
  EXPECT_EQ(Playing(), "Run");
  EXPECT_FLOAT_EQ(SpeedOf("Run"), 2.0f);
  EXPECT_EQ((*animation)["Run"].wrapMode, platform::WrapMode::loop);
  EXPECT_FLOAT_EQ(pursuer->CallAniMenu("Nothing", 1.0f), 0.0f);
}

TEST_F(PursuerClipsTest, TheRunClipCarriesTheAddedSpeedUnderTheCap) {
  Modules::moreSpeedAni = 0.5f;
  StartRun();
  EXPECT_FLOAT_EQ(SpeedOf("Run"), 1.25f);
  // 0.75 + 1.5 would be 2.25, so the cap decides; the earlier 0.75 + 0.5 = 1.25 stays under it.
  Modules::moreSpeedAni = 1.5f;
  pursuer->ReStart(false);
  EXPECT_FLOAT_EQ(SpeedOf("Run"), 1.75f) << "capped at Modules::maxSpeedAni";
  EXPECT_EQ((*animation)["Run"].wrapMode, platform::WrapMode::loop);
}

TEST_F(PursuerClipsTest, TheRunnersJumpReachesThePursuerAfterTheQueueDelay) {
  StartRun();
  heroController->statusHero = StatusHero::jump;
  Step(9);
  EXPECT_EQ(Playing(), "Run");
  Step();
  EXPECT_EQ(Playing(), "Jump");
  EXPECT_EQ(pursuer->mesRunAniOld, StatusHero::jump);
  EXPECT_FLOAT_EQ(SpeedOf("Jump"), 0.75f);
  heroController->statusHero = StatusHero::run;
  // Nine jump states are still queued, so the run state is reached on the tenth step again.
  Step(10);
  EXPECT_EQ(Playing(), "Run");
}

TEST_F(PursuerClipsTest, AFinishedJumpStartsAgainButAFallPlaysOnce) {
  StartRun();
  heroController->statusHero = StatusHero::jump;
  Step(10);
  ASSERT_EQ(Playing(), "Jump");
  Step(40);  // 0.5 s at speed 0.75 is over in 34 frames
  EXPECT_EQ(Playing(), "Jump") << "started again while the runner's state is a jump";
  heroController->statusHero = StatusHero::fall;
  Step(10);
  ASSERT_EQ(Playing(), "Fall");
  // The queue keeps delivering the fall state for these 1.2 s, yet the finished clip is not
  // started again.
  Step(60);
  EXPECT_EQ(Playing(), "");
}

TEST_F(PursuerClipsTest, StatesWithoutAClipOfTheirOwnKeepTheLastClip) {
  StartRun();
  heroController->statusHero = StatusHero::down;
  // Twelve steps pass the queue delay, so the state has arrived: mesRunAniOld changes while the
  // clip does not.
  Step(12);
  EXPECT_EQ(pursuer->mesRunAniOld, StatusHero::down);
  EXPECT_EQ(Playing(), "Run");
}

TEST_F(PursuerClipsTest, TheEndOfARunPlaysTheClipOfItsCrashKindOnceAtSpeedOne) {
  struct Case {
    StatusGame status;
    StatusHero crash;
    const char* clip;
  };
  const Case cases[] = {
      {StatusGame::over, StatusHero::fallC, "Attack"},
      {StatusGame::over, StatusHero::fallB, "Stan"},
      {StatusGame::over, StatusHero::fallA, "Stan"},
      {StatusGame::stop, StatusHero::fallB, "Stan"},
      {StatusGame::stop, StatusHero::fallC, "Attack"},
  };
  for (const Case& c : cases) {
    StartRun();
    Step();
    heroController->statusHero = c.crash;
    Modules::statusGame = c.status;
    Step();
    EXPECT_EQ(Playing(), c.clip) << static_cast<int>(c.crash);
    EXPECT_FLOAT_EQ(SpeedOf(c.clip), 1.0f);
    EXPECT_EQ((*animation)[c.clip].wrapMode, platform::WrapMode::once);
    EXPECT_TRUE(pursuer->overGame);
    // 0.8 s outlasts the 0.5 s clip while the crash state stays set, so a second start would show
    // up here.
    Step(40);
    EXPECT_EQ(Playing(), "") << "played once, not again";
  }
}

TEST_F(PursuerClipsTest, AnotherEndingLeavesThePursuerInItsLastClip) {
  StartRun();
  Step();
  heroController->statusHero = StatusHero::run;
  Modules::statusGame = StatusGame::over;
  // With no crash state yet, overGame stays false, and that keeps the ending open for the later
  // fallC.
  Step(5);
  EXPECT_FALSE(pursuer->overGame);
  EXPECT_EQ(Playing(), "Run");
  heroController->statusHero = StatusHero::fallC;  // decided a moment later: still played
  Step();
  EXPECT_EQ(Playing(), "Attack");
}

TEST_F(PursuerClipsTest, ARestartAllowsTheNextEndingClip) {
  StartRun();
  heroController->statusHero = StatusHero::fallA;
  Modules::statusGame = StatusGame::over;
  Step();
  ASSERT_TRUE(pursuer->overGame);
  heroController->statusHero = StatusHero::run;
  StartRun();
  EXPECT_FALSE(pursuer->overGame);
  heroController->statusHero = StatusHero::fallC;
  Modules::statusGame = StatusGame::over;
  Step();
  EXPECT_EQ(Playing(), "Attack");
}

}  // namespace
