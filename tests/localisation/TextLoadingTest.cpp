// The loading label: the word of the current language with 1, 2, 3 and then no dots, one step
// per second after a first quarter second; a restart drops the pending step.
#include <gtest/gtest.h>

#include <string>

#include "state/Modules.h"
#include "ui/localisation/AllLanguages.h"
#include "ui/localisation/TextLoading.h"
#include "platform/Engine.h"
#include "platform/Text.h"

namespace {

using platform::GameObject;

class TextLoadingTest : public testing::Test {
 protected:
  TextLoadingTest() {
    Modules::ResetAllForTests();
    GameObject* object = GameObject::Create("Loading");
    text = object->AddComponent<platform::Text>();
    label = object->AddComponent<TextLoading>();
    label->textLoading = text;
  }
  ~TextLoadingTest() override { Modules::ResetAllForTests(); }

  // Runs frames of 0.05 s until `seconds` of game time have passed since the start.
  void RunUntil(double seconds) {
    while (engine.clock().time + 1e-9 < seconds) engine.Frame(0.05f);
  }

  platform::Engine engine;
  platform::Text* text = nullptr;
  TextLoading* label = nullptr;
};

TEST_F(TextLoadingTest, DotsCycleOneTwoThreeNoneOneStepPerSecond) {
  text->SetText("old");
  label->CallStart();
  EXPECT_EQ(label->originText, "Loading");
  EXPECT_EQ(label->numDots, 0);
  RunUntil(0.15);
  EXPECT_EQ(text->text(), "old") << "the first step comes after a quarter second";

  const char* const expected[] = {"Loading.", "Loading..", "Loading...", "Loading", "Loading.", "Loading.."};
  const int dots[] = {1, 2, 3, 0, 1, 2};
  for (int step = 0; step < 6; ++step) {
    RunUntil(0.25 + step + 0.5);  // half way between two steps
    EXPECT_EQ(text->text(), expected[step]) << "step " << step;
    EXPECT_EQ(label->numDots, dots[step]) << "step " << step;
  }
}

TEST_F(TextLoadingTest, TakesTheWordOfTheCurrentLanguage) {
  Modules::indexLanguage = 1;
  label->CallStart();
  const std::string& word = localisation::AllLanguages::Get().topLoading[1];
  EXPECT_EQ(label->originText, word);
  RunUntil(0.5);
  EXPECT_EQ(text->text(), word + ".");
}

TEST_F(TextLoadingTest, RestartDropsThePendingStepAndStartsFromNoDots) {
  label->CallStart();
  RunUntil(1.75);  // steps at 0.25 and 1.25: two dots, the next one pending for 2.25
  ASSERT_EQ(text->text(), "Loading..");

  label->CallStart();
  EXPECT_EQ(label->numDots, 0);
  EXPECT_TRUE(label->IsInvoking("UpdateText"));
  RunUntil(1.95);
  EXPECT_EQ(text->text(), "Loading..") << "the text waits for the first step of the restart";
  RunUntil(2.5);  // the restart's first step at 2.0; the old one at 2.25 must not come
  EXPECT_EQ(text->text(), "Loading.");
  EXPECT_EQ(label->numDots, 1);
  RunUntil(3.5);
  EXPECT_EQ(text->text(), "Loading..");
}

TEST_F(TextLoadingTest, SwitchingTheLabelOffEndsTheStepsAndCallStartBeginsThemAgain) {
  label->CallStart();
  RunUntil(0.5);
  label->gameObject()->SetActive(false);
  EXPECT_FALSE(label->IsInvoking("UpdateText"));
  RunUntil(3.0);
  EXPECT_EQ(text->text(), "Loading.");

  label->gameObject()->SetActive(true);
  text->SetText("x");
  label->CallStart();
  RunUntil(3.5);
  EXPECT_EQ(text->text(), "Loading.") << "a fresh start shows one dot first";
  EXPECT_EQ(label->numDots, 1);
}

TEST_F(TextLoadingTest, ACountOutsideTheCycleStartsOverAtNone) {
  label->originText = "Wait";
  for (int outside : {-4, 3, 9}) {
    label->numDots = outside;
    label->UpdateText();
    EXPECT_EQ(text->text(), "Wait") << outside;
    EXPECT_EQ(label->numDots, 0) << outside;
  }
}

}  // namespace
