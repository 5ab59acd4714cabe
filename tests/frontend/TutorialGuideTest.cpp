// The tutorial of a first run in the real game scene, played through player input: the lessons in
// order, and the guide (prompt, arrow, hand) gone once the tutorial is completed, however it ends.
#include <gtest/gtest.h>

#include <string>

#include "sim/GameRun.h"
#include "state/Modules.h"

namespace {

bool GuideShown() {
  const platform::GameObject* guide = Modules::panelGameGuide.Get();
  return guide != nullptr && guide->activeInHierarchy();
}

// Tap to play, then every lesson's move a second or two apart; `extra` adds inputs after them.
std::string Tutorial(int headStarts, const std::string& extra) {
  return R"({"modules": {"totalHeadStart": )" + std::to_string(headStarts) + R"(},
             "inputs": [{"at": 4.0, "do": "tap"},
                        {"at": 9.0, "do": "swipe", "direction": "left"},
                        {"at": 10.5, "do": "swipe", "direction": "right"},
                        {"at": 12.0, "do": "swipe", "direction": "up"},
                        {"at": 14.0, "do": "swipe", "direction": "down"},
                        {"at": 15.5, "do": "doubleTap"})" + extra + "]}";
}

TEST(TutorialGuideTest, WithoutAHeadStartTheDoubleTapCompletesItAndTheGuideGoes) {
  GameRun run(Tutorial(0, ""));
  run.RunUntil(15.4);
  ASSERT_TRUE(Modules::InTutorial());
  EXPECT_EQ(Modules::stepGuide, 4);
  EXPECT_TRUE(GuideShown());
  run.RunUntil(18.0);
  EXPECT_FALSE(Modules::InTutorial());
  EXPECT_FALSE(GuideShown()) << "the prompt, the arrow and the hand go a second after the last lesson";
}

// The last head start used in the lesson closes its button: the guide still goes.
TEST(TutorialGuideTest, TheLastHeadStartCompletesItAndTheGuideGoesWithItsButton) {
  GameRun run(Tutorial(1, R"(, {"at": 17.0, "do": "button", "object": "PanelShowBuyItems"})"));
  run.RunUntil(16.9);
  ASSERT_EQ(Modules::stepGuide, 5) << "the head start is the last lesson";
  EXPECT_TRUE(GuideShown());
  run.RunUntil(20.0);
  EXPECT_FALSE(Modules::InTutorial());
  EXPECT_EQ(Modules::totalHeadStart, 0);
  EXPECT_FALSE(GuideShown());
}

// Home pressed within the second the closing prompt stays: the guide must not come back with the
// next run (the character that used to carry the guide's timed removal is rebuilt by the reset).
TEST(TutorialGuideTest, GoingHomeRightAfterTheLastLessonLeavesNoGuideForTheNextRun) {
  GameRun run(Tutorial(0, R"(, {"at": 15.8, "do": "button", "object": "ButtonPause"},
                               {"at": 16.3, "do": "button", "object": "ButtonHome"},
                               {"at": 20.0, "do": "tap"})"));
  run.RunUntil(23.5);
  EXPECT_FALSE(Modules::InTutorial());
  EXPECT_EQ(Modules::statusGame, StatusGame::play) << "the second run is under way";
  EXPECT_FALSE(GuideShown());
}

}  // namespace
