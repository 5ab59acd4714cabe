// The menu's "+" buttons open the free-reward dialogs: the waiting bar fills from the stored time
// of the last press, a clock set back past it takes the stock and restarts the wait, and the
// watch button stays disabled since this platform has no advertising network.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <string>

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "sim/GameRun.h"
#include "support/SceneClicks.h"
#include "ui/progression/CooldownReward.h"

namespace {

using platform::GameObject;
using testing_support::Click;

// The six entries of a stored press `secondsAgo` before now (negative: in the future).
std::string StoredPress(const char* key, long secondsAgo) {
  const std::time_t at = std::time(nullptr) - secondsAgo;
  std::tm local{};
  localtime_r(&at, &local);
  const std::string k = std::string("\"") + key;
  return k + "Year\": " + std::to_string(local.tm_year + 1900) + ", " + k + "Month\": " +
         std::to_string(local.tm_mon + 1) + ", " + k + "Day\": " + std::to_string(local.tm_mday) + ", " + k +
         "Hour\": " + std::to_string(local.tm_hour) + ", " + k + "Minute\": " + std::to_string(local.tm_min) + ", " +
         k + "Second\": " + std::to_string(local.tm_sec);
}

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
  EXPECT_FALSE(GameObject::Find("ButtonViewAds")->GetComponent<platform::Button>()->Click())
      << "no advertising network: the watch button takes no press";
  run.RunUntil(7.0);
  EXPECT_EQ(Modules::totalKey, keys);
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
