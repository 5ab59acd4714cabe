// The menu's "+" buttons open the free-reward dialogs: the waiting bar fills from the stored time
// of the last press, the watch button takes presses only once it is full, a press restarts the
// wait whether or not a video follows, and a clock set back past it takes the stock and restarts
// the wait. (The videos themselves: tests/online/AdvertisingGameTest.cpp.)
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <string>

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "sim/GameRun.h"
#include "support/SceneClicks.h"
#include "support/StoredPress.h"
#include "ui/progression/CooldownReward.h"

namespace {

using platform::GameObject;
using testing_support::Click;
using testing_support::StoredPress;

std::string Scenario(const std::string& settings, const std::string& modules = "") {
  return R"({"modules": {"gameGuide": "NO")" + modules + R"(}, "settings": {"SaveTotalUseGame": 3, )" + settings + "}}";
}

TEST(FreeRewardDialog, ThePlusButtonsOpenTheirDialogsWithTheWaitAndADisabledWatchButton) {
  struct Case {
    const char* button;
    const char* key;
    const char* dialog;
    const char* title;
  } cases[] = {{"ButtonGetKeys", "GetKey", "GetKeysBox", "GET KEYS"},
               {"ButtonGetSkis", "GetSkis", "GetSkisBox", "GET HOVERBOARD"}};
  for (const Case& c : cases) {
    // The wait counts wall-clock seconds from the stored press; a slow build takes longer to load.
    const std::time_t pressed = std::time(nullptr) - 2;
    GameRun run(Scenario(StoredPress(c.key, 2)));
    run.RunUntil(6.5);
    Click(c.button);
    run.RunUntil(6.7);
    const double elapsed = static_cast<double>(std::time(nullptr) - pressed);
    GameObject* dialog = GameObject::Find(c.dialog);
    ASSERT_NE(dialog, nullptr) << c.button;
    EXPECT_EQ(dialog->FindDescendant("TextTitle")->GetComponent<platform::Text>()->text(), c.title);
    const float fill = dialog->FindDescendant("Progress")->FindChild("Fill")->GetComponent<platform::Image>()->fillAmount();
    EXPECT_NEAR(fill, std::min(elapsed / 15.0, 1.0), 2.0 / 15.0) << "whole seconds of the 15";
    if (elapsed < 14.0) {
      EXPECT_EQ(dialog->FindDescendant("TextStatus")->GetComponent<platform::Text>()->text(), "Please wait!");
    }
    EXPECT_FALSE(dialog->FindDescendant("ButtonViewAds")->GetComponent<platform::Button>()->interactable());
  }
}

TEST(FreeRewardDialog, AfterTheCooldownTheBarIsFullAndSaysClickView) {
  GameRun run(Scenario(StoredPress("GetKey", 60)));
  run.RunUntil(6.5);
  Click("ButtonGetKeys");
  run.RunUntil(6.7);
  GameObject* dialog = GameObject::Find("GetKeysBox");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->FindDescendant("TextStatus")->GetComponent<platform::Text>()->text(), "Click view");
  EXPECT_FLOAT_EQ(dialog->FindDescendant("Progress")->FindChild("Fill")->GetComponent<platform::Image>()->fillAmount(),
                  1.0f);
  EXPECT_TRUE(dialog->GetComponent<CooldownKey>()->allowClick);
  const int keys = Modules::totalKey;
  Click("ButtonViewAds");
  run.RunUntil(8.0);
  EXPECT_EQ(Modules::totalKey, keys) << "no advertising network: the video failed to load and pays nothing";
  EXPECT_EQ(dialog->FindDescendant("TextStatus")->GetComponent<platform::Text>()->text(), "Please wait!")
      << "the wait restarted at the press";
  EXPECT_FALSE(dialog->FindDescendant("ButtonViewAds")->GetComponent<platform::Button>()->interactable());
}

TEST(FreeRewardDialog, AClockSetBackPastTheLastPressTakesTheStockAndClosesTheDialog) {
  GameRun run(Scenario(StoredPress("GetSkis", -3600), R"(, "totalSkis": 12)"));
  run.RunUntil(6.5);
  Click("ButtonGetSkis");
  run.RunUntil(7.5);
  EXPECT_EQ(Modules::totalSkis, 0);
  EXPECT_FALSE(GameObject::Find("GetSkisBox") != nullptr) << "the dialog closed";
}

}  // namespace
