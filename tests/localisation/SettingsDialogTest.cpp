// The settings dialog in the whole game: every control's value, text, effect and save, the
// sensitivity slider moving the swipe thresholds, Escape opening and closing it.
#include <gtest/gtest.h>

#include <string>

#include "sim/GameRun.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "ui/frontend/PageMainGame.h"
#include "ui/localisation/AllLanguages.h"
#include "ui/localisation/MessageSetting.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/DeviceServices.h"
#include "platform/GameObject.h"
#include "platform/Location.h"
#include "platform/SettingsStore.h"
#include "platform/Time.h"
#include "platform/WorldBending.h"

namespace {

using platform::GameObject;

// Starts a whole game from a JSON scenario, runs its clock to a moment when the settings dialog is
// open, then presses controls by object name. A press is followed from the control to the places
// it must reach: the field in Modules, the label, the stored string and the object or system it
// affects. The scenario's timed inputs do the opening and closing, so the moments passed to
// RunUntil have to fall between them. The helpers look the page up again on each call and need a
// living GameRun.
constexpr double kMenuReady = 6.0;

// Dereferences the page without a check, so call it only once a GameRun has built the scene.
PageMainGame& Page() { return *PageMainGame::OnMainCamera(); }
MessageSetting& Settings() { return *Page().mesSetting->GetComponent<MessageSetting>(); }

// A failed ASSERT returns from this helper only; the calling test goes on with its next line.
void Click(const char* name) {
  GameObject* object = Page().mesSetting->FindDescendant(name);
  ASSERT_NE(object, nullptr) << name;
  ASSERT_TRUE(object->GetComponent<platform::Button>()->Click()) << name;
}

// Takes a pointer to a member of AllLanguages, so a test names the message and not its wording;
// index 0 picks the English text.
std::string English(const localisation::Message localisation::AllLanguages::*message) {
  return localisation::Text(localisation::AllLanguages::Get().*message, 0);
}

std::string Stored(const char* key) { return SaveLoadData::LoadData(key, true); }

// Escape on the menu opens the dialog, a second Escape closes it.
constexpr const char* kScenario = R"({"modules": {"gameGuide": "NO"},
  "settings": {"PrivacyPolicyAddress": "https://trundelo.example/privacy"},
  "inputs": [{"at": 6.0, "do": "back"}, {"at": 7.0, "do": "back"}]})";

TEST(SettingsDialog, EscapeOpensItOnTheMenuAndClosesIt) {
  GameRun run(kScenario);
  // Falls between the two Escapes at 6.0 and 7.0, while the dialog is open.
  run.RunUntil(6.5);
  EXPECT_TRUE(Page().mesSetting->activeSelf());
  EXPECT_EQ(Settings().textTitle->text(), English(&localisation::AllLanguages::menuSetting));
  EXPECT_EQ(Settings().valueSkyEffect->text(), "Off");  // no control changes it
  run.RunUntil(8.0);
  EXPECT_FALSE(Page().mesSetting->activeSelf());
}

// Opened from the pause dialog, one Escape closes the settings only: the run stays paused.
TEST(SettingsDialog, EscapeOverThePauseDialogClosesOnlyTheSettings) {
  GameRun run(R"({"modules": {"gameGuide": "NO"},
    "inputs": [{"at": 6.0, "do": "tap"}, {"at": 10.0, "do": "back"},
               {"at": 10.5, "do": "button", "object": "ButtonSetting"}, {"at": 11.0, "do": "back"}]})");
  // After the settings button at 10.5 and before the Escape at 11.0, so both dialogs must be up
  // together.
  run.RunUntil(10.8);
  ASSERT_TRUE(Page().mesPauseGame->activeSelf());
  ASSERT_TRUE(Page().mesSetting->activeSelf());
  run.RunUntil(12.0);
  EXPECT_FALSE(Page().mesSetting->activeSelf());
  EXPECT_TRUE(Page().mesPauseGame->activeSelf());
  EXPECT_FALSE(Page().mesCountTime->activeSelf()) << "the resume countdown started";
  EXPECT_EQ(platform::Time::TimeScale(), 0.0f) << "the run went on";
}

TEST(SettingsDialog, EveryControlShowsSavesAndAppliesItsValue) {
  using localisation::AllLanguages;
  GameRun run(kScenario);
  // The clock stays at 6.5 for the rest of this test, so the scenario's closing Escape at 7.0
  // never arrives and the dialog stays open.
  run.RunUntil(6.5);
  MessageSetting& dialog = Settings();

  // Effect level: High -> Low -> Medium -> High.
  const std::pair<int, const char*> levels[] = {{2, "Low"}, {1, "Medium"}, {0, "High"}};
  // The game starts at level 0, and each press steps down by one and wraps: 0 to 2, 2 to 1, 1 to
  // 0.
  for (const auto& [level, text] : levels) {
    Click("ButtonReducedEffects");
    EXPECT_EQ(Modules::reducedEffect, level);
    EXPECT_EQ(dialog.valueReducedEffect->text(), text);
    EXPECT_EQ(Stored("SaveReducedEffect"), std::to_string(level));
  }

  // The music keeps playing at volume 0, then starts again at 1.
  const auto* music = platform::Camera::Main()->gameObject()->GetComponent<platform::AudioSource>();
  ASSERT_NE(music, nullptr);
  Click("ButtonVolumeBG");
  EXPECT_EQ(Modules::volumeBackground, 0);
  EXPECT_EQ(dialog.valueVolumeBG->text(), English(&AllLanguages::menuOff));
  EXPECT_EQ(Stored("SaveSetVolumeBG"), "0");
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(music->volume(), 0.0f);
  Click("ButtonVolumeBG");
  EXPECT_EQ(Modules::volumeBackground, 1);
  EXPECT_EQ(dialog.valueVolumeBG->text(), English(&AllLanguages::menuOn));
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(music->volume(), 1.0f);

  Click("ButtonVolumeAT");
  EXPECT_EQ(Modules::volumeAction, 0);
  EXPECT_EQ(Stored("SaveSetVolumeAT"), "0");

  Click("ButtonCountryEnemy");
  EXPECT_EQ(Modules::countryEnemy, 0);
  EXPECT_EQ(dialog.valueCountryEnemy->text(), English(&AllLanguages::menuFriend));
  EXPECT_EQ(Stored("SaveCountryEnemy"), "0");

  auto* bending = run.engine.FindSystem<platform::WorldBending>();
  // Fetched before the switch goes off, so the same object can be examined while inactive and
  // after it returns.
  GameObject* curved = dialog.curvedWorld.Get();
  ASSERT_NE(curved, nullptr);
  Click("ButtonCurvedWorld");
  EXPECT_EQ(Modules::curvedWorld, 0);
  EXPECT_FALSE(curved->activeSelf());
  // The bending system may be absent from the engine; the object's active state is checked either
  // way.
  if (bending != nullptr) {
    EXPECT_FALSE(bending->enabled);
  }
  EXPECT_EQ(Stored("SaveCurvedWorld"), "0");
  Click("ButtonCurvedWorld");
  EXPECT_TRUE(curved->activeSelf());
  if (bending != nullptr) {
    EXPECT_TRUE(bending->enabled);
  }

  // The slider: its value times 100, halves to even, moves both swipe thresholds from 50.
  const struct {
    // The thresholds fit 60 minus a fifth of the stored value, rounded to a whole number. 0.625
    // gives 62.5, stored as 62, then 60 - 12.4 = 47.6, so 48. 0.375 gives 37.5, stored as 38, then
    // 52.4, so 52.
    float slider;
    int stored;
    float threshold;
  } slides[] = {{0.625f, 62, 48.0f}, {0.375f, 38, 52.0f}, {0.0f, 0, 60.0f}, {1.0f, 100, 40.0f}, {0.6f, 60, 48.0f}};
  // The slides run on one dialog without a reset: 0.6 must give 48 straight after 1.0 gave 40, so
  // a threshold may not build on the previous one.
  for (const auto& slide : slides) {
    dialog.sliderSensitivity->SetValue(slide.slider);
    EXPECT_EQ(Modules::valueSensitivity, slide.stored) << slide.slider;
    EXPECT_EQ(Stored("SaveSensitivity"), std::to_string(slide.stored));
    EXPECT_FLOAT_EQ(Page().minSwipeDistX, slide.threshold) << slide.slider;
    EXPECT_FLOAT_EQ(Page().minSwipeDistY, slide.threshold) << slide.slider;
  }

  EXPECT_EQ(MessageSetting::PrivacyPolicyAddress(), "https://trundelo.example/privacy");
  // No frame runs between this press and the check, so the quit request has to be made within the
  // click itself.
  Click("ButtonQuitGame");
  auto* device = run.engine.FindSystem<platform::DeviceServices>();
  ASSERT_NE(device, nullptr);
  EXPECT_TRUE(device->QuitRequested());
}

}  // namespace

namespace {

// The location switch is the player's: off at first, kept in the settings store as 1 or 0.
TEST(SettingsDialog, TheLocationSwitchIsThePlayersAndKeptInTheStore) {
  GameRun run(kScenario);
  run.RunUntil(6.5);
  MessageSetting& dialog = Settings();
  auto& store = *run.engine.FindSystem<platform::SettingsStore>();
  EXPECT_EQ(dialog.textLocation->text(), English(&localisation::AllLanguages::menuLocation));
  EXPECT_EQ(dialog.valueLocation->text(), "Off");
  // Opening the dialog and showing "Off" must not write the key.
  EXPECT_FALSE(store.HasKey(platform::kLocationSwitchKey));
  Click("ButtonLocation");
  EXPECT_EQ(dialog.valueLocation->text(), "On");
  // The fallback is the opposite of the expected value, here and in the check after the second
  // press, so a missing key fails the test.
  EXPECT_EQ(store.GetInt(platform::kLocationSwitchKey, 0), 1);
  EXPECT_TRUE(MessageSetting::LocationSwitchedOn());
  Click("ButtonLocation");
  EXPECT_EQ(dialog.valueLocation->text(), "Off");
  EXPECT_EQ(store.GetInt(platform::kLocationSwitchKey, 1), 0);
}

}  // namespace
