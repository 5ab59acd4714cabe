// The main page in the real game scene: the double tap, swipe recognition and its thresholds, the
// back key, and the in-run item buttons.
#include <gtest/gtest.h>

#include <climits>

#include <string>

#include "ui/frontend/MessagePauseGame.h"
#include "ui/frontend/PageMainGame.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "ui/progression/ButtonItemBuy.h"
#include "world/runner/HeroController.h"
#include "sim/GameRun.h"

namespace {

using platform::GameObject;
using platform::Vec2;

HeroController& Hero() { return *Modules::mainCharacter->GetComponent<HeroController>(); }
PageMainGame& Page() { return *PageMainGame::OnMainCamera(); }
bool Playing() { return Modules::statusGame == StatusGame::play; }

// A run in play, with the page's touch handlers driven directly from pointer positions.
class PageMainGameTest : public testing::Test {
 protected:
  explicit PageMainGameTest(const std::string& modules = "")
      : run(R"({"modules": {"gameGuide": "NO")" + modules + R"(}, "inputs": [{"at": 6.0, "do": "tap"}]})") {}

  void StartPlaying() { ASSERT_TRUE(run.RunUntil(12.0, Playing)); }
  platform::InputSystem& Input() { return *run.engine.FindSystem<platform::InputSystem>(); }
  void Frame() { run.engine.Frame(GameRun::kFrame); }
  // A press at `p` (screen pixels) seen by the page, as the play area reports it.
  void Press(Vec2 p) {
    Input().PointerDown(0, p);
    Frame();
    Page().InputButtonDown();
  }
  void MoveTo(Vec2 p) {
    Input().PointerMove(0, p);
    Frame();
    Page().InputButtonStay();
  }
  void Release(Vec2 p) {
    Input().PointerUp(0, p);
    Frame();
    Page().InputButtonUp();
  }
  void Wait(double seconds) { run.RunUntil(run.Clock() + seconds); }

  GameRun run;
};

TEST_F(PageMainGameTest, TwoTapsCloseInTimeAndPlaceCallTheHoverboard) {
  StartPlaying();
  struct Case {
    double gap;
    float apart;
    bool board;
  };
  for (const Case& c : {Case{0.2, 8.0f, true}, Case{0.3, 8.0f, false}, Case{0.2, 30.0f, false}}) {
    SCOPED_TRACE(std::to_string(c.gap) + " s, " + std::to_string(c.apart) + " px");
    Modules::useSkis = false;
    Modules::totalSkis = 3;
    Wait(1.0);
    Press(Vec2(240.0f, 300.0f));
    Release(Vec2(240.0f, 300.0f));
    Wait(c.gap);
    Press(Vec2(240.0f + c.apart, 300.0f));
    Release(Vec2(240.0f + c.apart, 300.0f));
    EXPECT_EQ(Modules::useSkis, c.board);
    if (Modules::useSkis) Hero().RemoveSkisItem(true);
    Wait(1.0);
  }
}

TEST_F(PageMainGameTest, EqualDistancesCountAsVerticalAndOneTouchGivesOneSwipe) {
  StartPlaying();
  Wait(0.5);
  // Up and to the right by the same distance: a jump, not a lane change.
  Press(Vec2(240.0f, 300.0f));
  MoveTo(Vec2(300.0f, 360.0f));
  EXPECT_EQ(Hero().statusHero, StatusHero::jump);
  EXPECT_EQ(Hero().numberLaneNew, 0);
  // The same touch dragged on to the left crosses the threshold again: nothing more happens.
  MoveTo(Vec2(100.0f, 360.0f));
  EXPECT_EQ(Hero().numberLaneNew, 0);
  Release(Vec2(100.0f, 360.0f));
}

TEST_F(PageMainGameTest, TheSensitivitySetsTheSwipeThresholds) {
  StartPlaying();
  struct Case {
    int sensitivity;
    float threshold;
  };
  for (const Case& c : {Case{0, 60.0f}, Case{100, 40.0f}, Case{60, 48.0f}, Case{55, 49.0f}}) {
    Page().ApplySensitivity(c.sensitivity);
    EXPECT_FLOAT_EQ(Page().minSwipeDistX, c.threshold) << c.sensitivity;
    EXPECT_FLOAT_EQ(Page().minSwipeDistY, c.threshold) << c.sensitivity;
  }
  // A drag just short of the threshold waits; just past it, it is a swipe.
  Page().ApplySensitivity(60);
  Wait(0.5);
  Press(Vec2(240.0f, 300.0f));
  MoveTo(Vec2(240.0f - 47.0f, 300.0f));
  EXPECT_EQ(Hero().numberLaneNew, 0);
  MoveTo(Vec2(240.0f - 49.0f, 300.0f));
  EXPECT_EQ(Hero().numberLaneNew, -1);
  Release(Vec2(191.0f, 300.0f));
}

TEST_F(PageMainGameTest, TheBackKeyPausesInPlayButNotWhileADialogIsOpen) {
  StartPlaying();
  Modules::mesNotEnoughKey->SetActive(true);
  Input().KeyDown(platform::Key::escape);
  Frame();
  Input().KeyUp(platform::Key::escape);
  Frame();
  EXPECT_EQ(platform::Time::TimeScale(), 1.0f) << "a dialog is open";
  Modules::mesNotEnoughKey->SetActive(false);
  Input().KeyDown(platform::Key::escape);
  Frame();
  EXPECT_EQ(platform::Time::TimeScale(), 0.0f);
  EXPECT_TRUE(Page().mesPauseGame->activeSelf());
}

TEST_F(PageMainGameTest, HomeFromThePauseBanksTheRunsCoinsWithoutOverflow) {
  StartPlaying();
  Input().FocusChanged(false);
  Frame();
  Modules::totalCoin = INT_MAX - 10;
  Modules::coinPlayer = 100;
  Page().mesPauseGame->GetComponent<MessagePauseGame>()->ButtonHomeClick();
  EXPECT_EQ(Modules::totalCoin, INT_MAX);
}

TEST_F(PageMainGameTest, LosingTheWindowFocusPausesTheRun) {
  StartPlaying();
  Input().FocusChanged(false);
  Frame();
  EXPECT_EQ(platform::Time::TimeScale(), 0.0f);
  EXPECT_TRUE(Page().mesPauseGame->activeSelf());
}

// The item buttons of a run stand where the stock puts them.
TEST(PageMainGameItemButtons, StandByTheStockOfHeadStartsAndScoreBoosters) {
  struct Case {
    int headStarts, boosters;
    float headStartY, boosterY;  // -1: no such button
  };
  const Case cases[] = {{1, 0, 0.0f, -1.0f}, {0, 2, -1.0f, 0.0f}, {1, 1, 0.0f, 120.0f}, {0, 0, -1.0f, -1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.headStarts) + " head starts, " + std::to_string(c.boosters) + " boosters");
    GameRun run(R"({"modules": {"gameGuide": "NO", "totalHeadStart": )" + std::to_string(c.headStarts) +
                R"(, "totalScoreBooster": )" + std::to_string(c.boosters) + R"(}, "inputs": [{"at": 6.0, "do": "tap"}]})");
    ASSERT_TRUE(run.RunUntil(12.0, Playing));
    float headStartY = -1.0f, boosterY = -1.0f;
    for (const auto& child : Modules::containButtonBuy->children()) {
      const auto* button = child->GetComponent<ButtonItemBuy>();
      if (button == nullptr || child->destroyPending()) continue;
      (button->codeItem == "headStart" ? headStartY : boosterY) = child->transform().localPosition.y;
    }
    EXPECT_FLOAT_EQ(headStartY, c.headStartY);
    EXPECT_FLOAT_EQ(boosterY, c.boosterY);
  }
}

}  // namespace

namespace {

// A selected character the catalogue lacks (a damaged or foreign store) once left the game stuck
// in start; the default character runs instead.
class PageMainGameUnknownCharacterTest : public PageMainGameTest {
 protected:
  PageMainGameUnknownCharacterTest() : PageMainGameTest(R"(, "codeHeroUse": "999")") {}
};

TEST_F(PageMainGameUnknownCharacterTest, TheDefaultCharacterRuns) {
  StartPlaying();
  EXPECT_EQ(Modules::codeHeroUse, "001");
  EXPECT_NE(Modules::mainCharacter.Get(), nullptr);
}

TEST_F(PageMainGameTest, ASensitivityOutsideTheSlidersRangeIsHeldAtItsEnds) {
  const struct {
    int sensitivity;
    float threshold;
  } cases[] = {{1000, 40.0f}, {-1000, 60.0f}, {INT_MIN, 60.0f}, {INT_MAX, 40.0f}, {60, 48.0f}};
  StartPlaying();
  for (const auto& c : cases) {
    Page().ApplySensitivity(c.sensitivity);
    EXPECT_EQ(Page().minSwipeDistX, c.threshold) << c.sensitivity;
    EXPECT_EQ(Page().minSwipeDistY, c.threshold) << c.sensitivity;
  }
}

}  // namespace
