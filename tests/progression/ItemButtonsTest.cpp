// The in-run item buttons: a head start is refused while the hoverbike is locked, and its padlock
// shows exactly then; the last score booster is used, saved as 0, and its button closes.
#include <gtest/gtest.h>

#include <string>

#include "platform/Button.h"
#include "platform/Image.h"
#include "state/ModulesHelpers.h"
#include "state/SaveLoadData.h"
#include "sim/GameRun.h"
#include "ui/progression/ButtonItemBuy.h"

namespace {

using platform::GameObject;

// Stop condition for RunUntil, so a test continues as soon as play begins and 12 seconds is merely
// the limit.
bool Playing() { return Modules::statusGame == StatusGame::play; }

// Skips children already marked for destruction, which stay in the list for a while, and returns
// null when no live button carries the code.
GameObject* ItemButton(const std::string& code) {
  for (const auto& child : Modules::containButtonBuy->children()) {
    const auto* button = child->GetComponent<ButtonItemBuy>();
    if (button != nullptr && !child->destroyPending() && button->codeItem == code) return child.get();
  }
  return nullptr;
}

// True only if the lock's image is enabled and each of its child parts is active; one hidden part
// makes it false.
bool LockShown(GameObject& button) {
  GameObject* lock = button.FindChild("IconLock");
  bool shown = lock->GetComponent<platform::Image>()->enabled();
  for (const auto& part : lock->children()) shown = shown && part->activeSelf();
  return shown;
}

TEST(ItemButtons, AHeadStartIsRefusedWhileLockedAndThePadlockShowsExactlyThen) {
  GameRun run(R"({"modules": {"gameGuide": "NO", "totalHeadStart": 2}, "inputs": [{"at": 6.0, "do": "tap"}]})");
  ASSERT_TRUE(run.RunUntil(12.0, Playing));
  GameObject* button = ItemButton("headStart");
  ASSERT_NE(button, nullptr);
  Modules::SetAllowHoverbike(false);
  // A few frames pass before the padlock is read, giving the button time to follow the changed
  // permission.
  run.RunUntil(run.Clock() + 0.1);
  EXPECT_TRUE(LockShown(*button));
  button->GetComponent<ButtonItemBuy>()->ClickButton();
  EXPECT_EQ(Modules::totalHeadStart, 2) << "locked: nothing is used";
  Modules::SetAllowHoverbike(true);
  run.RunUntil(run.Clock() + 0.1);
  EXPECT_FALSE(LockShown(*button));
  button->GetComponent<ButtonItemBuy>()->ClickButton();
  EXPECT_EQ(Modules::totalHeadStart, 1);
  EXPECT_EQ(SaveLoadData::LoadData("SaveHeadStart", true), "1");
}

TEST(ItemButtons, TheLastScoreBoosterIsUsedSavedAsZeroAndItsButtonCloses) {
  GameRun run(R"({"modules": {"gameGuide": "NO", "totalScoreBooster": 1}, "inputs": [{"at": 6.0, "do": "tap"}]})");
  ASSERT_TRUE(run.RunUntil(12.0, Playing));
  GameObject* button = ItemButton("scoreBooster");
  ASSERT_NE(button, nullptr);
  button->GetComponent<ButtonItemBuy>()->ClickButton();
  EXPECT_EQ(Modules::totalScoreBooster, 0);
  EXPECT_EQ(SaveLoadData::LoadData("SaveScoreBooster", true), "0");
  // Pressed again before another frame runs, so the pointer found above still refers to the button
  // even if it is already closing.
  button->GetComponent<ButtonItemBuy>()->ClickButton();
  EXPECT_EQ(Modules::totalScoreBooster, 0) << "none left: the press does nothing";
  run.RunUntil(run.Clock() + 1.0);
  // Searched for again because the old object may be gone by now. A destroyed, inactive or almost
  // fully shrunk button counts as closed.
  GameObject* closed = ItemButton("scoreBooster");
  EXPECT_TRUE(closed == nullptr || !closed->activeInHierarchy() || closed->transform().localScale.x < 0.01f)
      << "the button closed";
}

}  // namespace
