// The frame-rate display: publishing its text, the appended frame rate, the clean-up to the
// last 30 lines and the timing of both steps.
#include <string>

#include <gtest/gtest.h>

#include "state/Modules.h"
#include "ui/frontend/DebugController.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "core/ModulesFixture.h"

namespace {

using namespace platform;

// The lines are numbered from first and joined without a newline at the end, so Lines(1, 30) is
// line1 to line30.
std::string Lines(int first, int count) {
  std::string text;
  for (int i = first; i < first + count; ++i) {
    if (i > first) text += '\n';
    text += "line" + std::to_string(i);
  }
  return text;
}

int CountOf(const std::string& text, const std::string& part) {
  int count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

class DebugControllerTest : public ModulesFixture {
 protected:
  // The object is switched off until textDebug and checkFPS are set, because activation publishes
  // the text and the timing depends on the flag.
  DebugController& Create(bool checkFPS) {
    GameObject* object = GameObject::Create("Debug");
    object->SetActive(false);
    text = GameObject::Create("TextDebug", object)->AddComponent<Text>();
    debug = object->AddComponent<DebugController>();
    debug->textDebug = text;
    debug->checkFPS = checkFPS;
    object->SetActive(true);
    return *debug;
  }

  // The time is absolute, counted from the engine's start, so later calls carry on from earlier
  // ones. The small tolerance keeps rounding from adding one frame too many.
  void RunUntil(double seconds) {
    while (Time::TimeSinceStart() < seconds - 1e-6) engine.Frame(0.02f);
  }

  Engine engine;
  Text* text = nullptr;
  DebugController* debug = nullptr;
};

TEST_F(DebugControllerTest, CreationPublishesTheText) {
  Create(true);
  EXPECT_EQ(Modules::textDebug.Get(), text);
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct ClearCase {
  const char* name;
  std::string before;
  std::string after;
};

class ClearTextTest : public DebugControllerTest, public testing::WithParamInterface<ClearCase> {};

TEST_P(ClearTextTest, KeepsTheLast30Lines) {
  Create(false);
  text->SetText(GetParam().before);
  debug->ClearText();
  EXPECT_EQ(text->text(), GetParam().after);
}

// Empty lines count towards the 30. With a trailing newline there are 31 lines, the last one
// empty, so line0 goes and 29 numbered lines plus the empty one remain.
INSTANTIATE_TEST_SUITE_P(
    Lines, ClearTextTest,
    testing::Values(ClearCase{"ThirtyOneLinesLeaveThirty", Lines(0, 31), Lines(1, 30)},
                    ClearCase{"ThirtyLinesStay", Lines(0, 30), Lines(0, 30)},
                    ClearCase{"FortyLinesLeaveTheLastThirty", Lines(0, 40), Lines(10, 30)},
                    ClearCase{"EmptyStays", "", ""},
                    ClearCase{"ALeadingEmptyLineCounts", "\n" + Lines(0, 30), Lines(0, 30)},
                    ClearCase{"ATrailingEmptyLineCounts", Lines(0, 30) + "\n", Lines(1, 29) + "\n"}),
    [](const testing::TestParamInfo<ClearCase>& param) { return std::string(param.param.name); });

// Steady frames of 0.02 s give 1 / 0.02 = 50. The prefix "start", the newline and "FPS:" take 10
// characters, so the number begins at index 10.
TEST_F(DebugControllerTest, ShowFPSAppendsTheSmoothedFrameRate) {
  Create(false);
  RunUntil(0.5);  // steady 0.02 s frames: the smoothed frame time is 0.02 s
  text->SetText("start");
  debug->ShowFPS();
  const std::string& shown = text->text();
  ASSERT_EQ(shown.rfind("start\nFPS:", 0), 0u) << shown;
  EXPECT_NEAR(std::stof(shown.substr(10)), 50.0f, 0.01f);
}

// The times stay 0.1 s away from each full second, so rounding can't move an entry across a check.
// By 2.9 s there are entries for seconds 1 and 2 only.
TEST_F(DebugControllerTest, TheFrameRateIsAddedEverySecondFromTheFirstOn) {
  Create(true);
  RunUntil(0.9);
  EXPECT_EQ(CountOf(text->text(), "FPS:"), 0);
  RunUntil(1.1);
  EXPECT_EQ(CountOf(text->text(), "FPS:"), 1);
  RunUntil(2.9);
  EXPECT_EQ(CountOf(text->text(), "FPS:"), 2);
}

// The text is set again after the first clean-up to show that the timer repeats: at 6 s the 35
// lines lose their first five.
TEST_F(DebugControllerTest, WithoutTheFrameRateOnlyTheCleanUpRunsEveryThreeSeconds) {
  Create(false);
  text->SetText(Lines(0, 31));
  RunUntil(2.9);
  EXPECT_EQ(text->text(), Lines(0, 31));
  RunUntil(3.1);
  EXPECT_EQ(text->text(), Lines(1, 30));
  text->SetText(Lines(0, 35));
  RunUntil(6.1);
  EXPECT_EQ(text->text(), Lines(5, 30));
}

}  // namespace
