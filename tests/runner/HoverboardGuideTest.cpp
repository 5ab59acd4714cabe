// The hoverboard during the tutorial: refused before its step, and at its step the double tap
// both starts the board and moves the tutorial on.
#include <gtest/gtest.h>

#include "runner/BalloonBonusScene.h"

namespace {

using runner_test::BalloonBonusScene;

class HoverboardGuideTest : public BalloonBonusScene {};

TEST_F(HoverboardGuideTest, TheDoubleTapAtTheHoverboardStepStartsTheBoardAndEndsTheTutorial) {
  Settle();
  Modules::gameGuide = "YES";
  Modules::totalSkis = 2;
  Modules::totalHeadStart = 0;
  Modules::stepGuide = 3;
  hero->UseSkis();
  EXPECT_FALSE(Modules::useSkis);
  EXPECT_EQ(Modules::stepGuide, 3);
  Modules::stepGuide = 4;
  hero->UseSkis();
  EXPECT_TRUE(Modules::useSkis);
  EXPECT_EQ(Modules::totalSkis, 1);
  EXPECT_EQ(Modules::stepGuide, 5);
  EXPECT_EQ(Modules::gameGuide, "NO") << "no head start to try: the tutorial is over";
  EXPECT_EQ(engine.callbackErrorCount(), 0u);
}

}  // namespace
