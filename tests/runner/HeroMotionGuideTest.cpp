// The tutorial driven by the runner's swipes: the fixed order of the steps, their prompts and
// arrow, and the hoverboard's double tap that ends the swipe lessons.
#include "ui/localisation/AllLanguages.h"
#include "state/SaveLoadData.h"
#include "runner/RunnerFixture.h"

namespace runner_test {
namespace {

using localisation::AllLanguages;

// The tutorial's state lives in static members of Modules, so the constructor sets the step and
// language itself and each test starts at the first step in language 0.
class HeroMotionGuide : public RunnerFixture {
 protected:
  HeroMotionGuide() {
    Settle();
    Modules::gameGuide = "YES";
    Modules::stepGuide = 0;
    Modules::indexLanguage = 0;
  }
  // The kinds are numbered like the tutorial steps they complete, which lets a test use the step
  // number as the swipe.
  void Swipe(int kind) {
    switch (kind) {
      case 0: hero->MoveLeft(false); break;
      case 1: hero->MoveRight(false); break;
      case 2: hero->MoveUp(false); break;
      default: hero->MoveDown(false); break;
    }
  }
  static const std::string& English(const localisation::Message& message) { return localisation::Text(message, 0); }
};

// The prompt and arrow in a row belong to the step after the swipe: swiping left at step 0 asks
// for a swipe to the right. The last row asks for the hoverboard, which has no direction, so the
// arrow goes away.
TEST_F(HeroMotionGuide, EachSwipeStepHasItsPromptAndArrow) {
  struct Case {
    int step;  // also the swipe that advances it: left, right, up, down
    const localisation::Message AllLanguages::*prompt;
    float arrowZ;  // negative: hidden
  };
  const Case cases[] = {
      {0, &AllLanguages::playSwipeRight, 180.0f},
      {1, &AllLanguages::playSwipeUp, 270.0f},
      {2, &AllLanguages::playSwipeDown, 90.0f},
      {3, &AllLanguages::playUseHoverboard, -1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    // Settling ends the move begun by the previous row's swipe, and the arrow is shown again so
    // that a hidden one is the work of this swipe.
    Settle();
    guideArrow->SetActive(true);
    Modules::stepGuide = c.step;
    Swipe(c.step);
    EXPECT_EQ(Modules::stepGuide, c.step + 1);
    EXPECT_EQ(guideText->text(), English(AllLanguages::Get().*c.prompt));
    if (c.arrowZ < 0.0f) {
      EXPECT_FALSE(guideArrow->activeSelf());
    } else {
      EXPECT_NEAR(guideArrow->transform().eulerAngles().z, c.arrowZ, 1e-3f);
    }
  }
}

// At step 0 the guide waits for a swipe to the left. A swipe to the right still moves the runner,
// but step and prompt stay as they were.
TEST_F(HeroMotionGuide, ASwipeOfAnotherKindIsCarriedOutButDoesNotAdvance) {
  guideText->SetText("Swipe left");
  hero->MoveRight(false);
  EXPECT_TRUE(hero->mesStartMove);
  EXPECT_EQ(Modules::stepGuide, 0);
  EXPECT_EQ(guideText->text(), "Swipe left");
  // The first lane change has to finish before the awaited swipe is made, so that the second
  // starts from a runner at rest.
  ASSERT_TRUE(StepUntil(2.0f, [&] { return hero->doneMoveLeftRight; }));
  hero->MoveLeft(false);
  EXPECT_EQ(Modules::stepGuide, 1);
}

TEST_F(HeroMotionGuide, TheGuideFollowsTheLanguage) {
  Modules::indexLanguage = 1;
  hero->MoveLeft(false);
  EXPECT_EQ(guideText->text(), localisation::Text(AllLanguages::Get().playSwipeRight, 1));
}

// The double tap reaches the guide as an event, not through a swipe method. With no head start to
// teach, step 4 is the last lesson, so the tutorial is switched off and saved in the same call.
TEST_F(HeroMotionGuide, WithoutAHeadStartTheDoubleTapEndsTheTutorial) {
  Modules::stepGuide = 4;
  Modules::totalHeadStart = 0;
  Modules::Events().GuideActionDone(Modules::GuideAction::doubleTap);
  EXPECT_EQ(Modules::stepGuide, 5);
  EXPECT_EQ(Modules::gameGuide, "NO");
  EXPECT_EQ(SaveLoadData::LoadData("SaveGameGuide", true), "NO");  // saved at once
  EXPECT_EQ(guideText->text(), English(AllLanguages::Get().playBeginMove));
  // The two steps add up to 0.9 and then 1.1 seconds, on either side of the one-second delay.
  Step(0.9f);
  EXPECT_TRUE(guide->activeSelf());
  Step(0.2f);
  EXPECT_FALSE(guide->activeSelf());  // a second later the overlay goes
}

TEST_F(HeroMotionGuide, WithAHeadStartTheHeadStartIsTheLastLesson) {
  Modules::stepGuide = 4;
  Modules::totalHeadStart = 2;
  // Cleared first so that the check below shows the tap itself allowing the hoverbike.
  Modules::allowUseHoverbike = false;
  Modules::Events().GuideActionDone(Modules::GuideAction::doubleTap);
  EXPECT_EQ(Modules::stepGuide, 5);
  EXPECT_EQ(Modules::gameGuide, "YES");
  EXPECT_TRUE(Modules::allowUseHoverbike);
  EXPECT_EQ(guideText->text(), English(AllLanguages::Get().playUseHoverbike));
  EXPECT_TRUE(guideIcon->enabled());
  // Longer than the delay after which a finished tutorial hides its overlay, so this shows that no
  // such hiding was started.
  Step(1.5f);
  EXPECT_TRUE(guide->activeSelf());
}

// At step 2 the guide waits for a swipe down, so the event changes neither the step nor the
// tutorial's state.
TEST_F(HeroMotionGuide, TheDoubleTapOnlyCountsAtItsStep) {
  Modules::stepGuide = 2;
  Modules::Events().GuideActionDone(Modules::GuideAction::doubleTap);
  EXPECT_EQ(Modules::stepGuide, 2);
  EXPECT_EQ(Modules::gameGuide, "YES");
}

// The swipe is the one step 0 waits for, so gameGuide alone keeps the step and the text from
// changing.
TEST_F(HeroMotionGuide, OutsideTheTutorialSwipesLeaveTheGuideAlone) {
  Modules::gameGuide = "NO";
  guideText->SetText("unchanged");
  hero->MoveLeft(false);
  EXPECT_EQ(Modules::stepGuide, 0);
  EXPECT_EQ(guideText->text(), "unchanged");
}

}  // namespace
}  // namespace runner_test
