// Switching the language from the list: the order of its effects, what is saved, what is refused,
// the button sound, and the back key.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "LanguageDialogFixture.h"
#include "platform/ContentError.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "support/TempFolder.h"

namespace languagetest {
namespace {

using localisation::AllLanguages;

class LanguageSwitchTest : public LanguageDialogFixture {
 protected:
  SettingsStore& AddStore() { return engine.AddSystem<SettingsStore>(folder.Path()); }

  // Which sound player plays the button clip now (-1: none).
  int PlayerWithButtonSound() const {
    for (std::size_t i = 0; i < players.size(); ++i)
      if (players[i]->isPlaying() && players[i]->clip() == buttonClip) return static_cast<int>(i);
    return -1;
  }

  testing_support::TempFolder folder;
};

// Keeps debug messages (the placeholders of unbuilt screens log at that level) while alive.
class DebugLog {
 public:
  DebugLog() : before_(Log().level()) { Log().set_level(spdlog::level::debug); }
  ~DebugLog() { Log().set_level(before_); }
  DebugLog(const DebugLog&) = delete;
  DebugLog& operator=(const DebugLog&) = delete;

 private:
  spdlog::level::level_enum before_;
};

// Where the first message containing `fragment` stands in the log (-1: absent).
int PositionOf(const std::vector<LogCapture::Message>& messages, std::string_view fragment) {
  for (std::size_t i = 0; i < messages.size(); ++i)
    if (messages[i].text.find(fragment) != std::string::npos) return static_cast<int>(i);
  return -1;
}

TEST_F(LanguageSwitchTest, SetsSavesRefreshesTheScreensThenCloses) {
  DebugLog debug;
  LogCapture capture;
  list->ChangeLanguage(4);

  EXPECT_EQ(Modules::indexLanguage, 4);
  // Without a settings store every save says what it could not store, so the log shows the
  // save among the refreshes.
  const auto messages = capture.Messages();
  const int save = PositionOf(messages, "'SaveSetLanguage' is not saved");
  const int lastSave = PositionOf(messages, "'SaveCurvedWorld' is not saved");
  const int settings = PositionOf(messages, "MessageSetting.StartShowMessage");
  ASSERT_GE(save, 0);
  ASSERT_GE(settings, 0);
  EXPECT_LT(save, lastSave);
  EXPECT_LT(lastSave, settings) << "all settings are saved before the screens refresh";
  const auto& texts = localisation::AllLanguages::Get();
  EXPECT_EQ(pause->textSetting->text(), localisation::Text(texts.playSetting, 4))
      << "the hidden pause dialog is refreshed too";
  EXPECT_EQ(page->textTapToPlay->text(), localisation::Text(texts.menuTapToPlay, 4));

  EXPECT_TRUE(animator->IsTriggerSet("TriClose"));
  EXPECT_EQ(PlayerWithButtonSound(), 0);
  EXPECT_EQ(Modules::autoCheckLang, 1) << "a choice by hand leaves the automatic choice alone";
}

TEST_F(LanguageSwitchTest, SavesEverySettingWithTheNewLanguage) {
  SettingsStore& store = AddStore();
  Modules::volumeBackground = 0;
  Modules::valueSensitivity = 73;
  list->ChangeLanguage(9);

  EXPECT_EQ(store.GetString("SaveSetLanguage"), "CN");
  EXPECT_EQ(store.GetString("SaveSetVolumeBG"), "0");
  EXPECT_EQ(store.GetString("SaveSensitivity"), "73");
  EXPECT_EQ(store.GetString("SaveCurvedWorld"), "1");
  EXPECT_FALSE(store.HasKey("SaveCheckLanguage")) << "the automatic-choice flag is not saved here";
}

TEST_F(LanguageSwitchTest, RefusesAnIndexThatNamesNoLanguage) {
  SettingsStore& store = AddStore();
  for (int index : {-1, 11, 1000}) {
    SCOPED_TRACE(index);
    Modules::indexLanguage = 2;
    LogCapture capture;
    list->ChangeLanguage(index);
    EXPECT_EQ(Modules::indexLanguage, 2);
    EXPECT_EQ(store.Size(), 0u) << "nothing is saved";
    EXPECT_FALSE(animator->IsTriggerSet("TriClose")) << "the list stays open";
    EXPECT_EQ(PlayerWithButtonSound(), -1);
    EXPECT_TRUE(capture.Contains(spdlog::level::warn, "not in the list"));
  }
}

TEST_F(LanguageSwitchTest, ReachedByNameWithAnInt) {
  EXPECT_TRUE(dialog->SendMessage("ChangeLanguage", 6));
  EXPECT_EQ(Modules::indexLanguage, 6);
  EXPECT_FALSE(list->CallMethod("ChangeLanguage", std::string("6"))) << "only an int is taken";
  EXPECT_EQ(Modules::indexLanguage, 6);
}

// The switch names no screen: whatever listens to the notice refreshes, a screen that is gone
// does not stop the switch, and one added later is reached without changing the list.
TEST_F(LanguageSwitchTest, EveryListenerRefreshesAndAMissingScreenStopsNothing) {
  GameObject::DestroyImmediate(page->gameObject());
  GameObject* later = GameObject::Create("LaterPage");
  later->SetActive(false);
  Text* label = GameObject::Create("Title", later)->AddComponent<Text>();
  localisation::Localise(*label, &AllLanguages::menuShop);
  list->ChangeLanguage(2);
  EXPECT_EQ(Modules::indexLanguage, 2);
  EXPECT_EQ(label->text(), localisation::Text(AllLanguages::Get().menuShop, 2)) << "hidden, and still refreshed";
  EXPECT_TRUE(animator->IsTriggerSet("TriClose"));
}

// The pool's rules belong to the shared sound helper; here: the dialog's sound goes through the
// pool as an ordinary effect (pitch 1), and not at all while effects are off.
TEST_F(LanguageSwitchTest, ClosingPlaysTheButtonClipAsAnOrdinaryEffect) {
  struct Case {
    const char* name;
    std::vector<bool> busy;  // which players already play another sound
    int volumeAction;
    int expected;  // the player that plays the button sound, -1: none
  };
  const Case cases[] = {
      {"all free", {false, false}, 1, 0},
      {"first busy", {true, false}, 1, 1},
      {"sound effects off", {false, false}, 0, -1},
  };
  const AudioClipPtr other = AudioClip::WithLength("music", 30.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (std::size_t i = 0; i < players.size(); ++i) {
      players[i]->Stop();
      players[i]->SetClip(other);
      players[i]->SetPitch(0.8f);
      if (c.busy[i]) players[i]->Play();
    }
    Modules::volumeAction = c.volumeAction;
    list->CloseListLanguage();
    EXPECT_TRUE(animator->IsTriggerSet("TriClose"));
    animator->ResetTrigger("TriClose");
    EXPECT_EQ(PlayerWithButtonSound(), c.expected);
    if (c.expected >= 0) {
      EXPECT_FLOAT_EQ(players[static_cast<std::size_t>(c.expected)]->pitch(), 1.0f);
    }
  }
}

TEST_F(LanguageSwitchTest, BackKeyClosesTheDialogOnlyWhileItIsShown) {
  engine.Frame(0.02f);
  EXPECT_FALSE(animator->IsTriggerSet("TriClose")) << "no key, no close";

  input.KeyDown(Key::escape);
  engine.Frame(0.02f);
  EXPECT_TRUE(animator->IsTriggerSet("TriClose"));
  EXPECT_EQ(PlayerWithButtonSound(), 0);
  input.KeyUp(Key::escape);
  engine.Frame(0.02f);

  animator->ResetTrigger("TriClose");
  players[0]->Stop();
  dialog->SetActive(false);
  settingBox->SetActive(false);  // with the list gone, Escape is the settings dialog's: closed too
  input.KeyDown(Key::escape);
  engine.Frame(0.02f);
  EXPECT_FALSE(animator->IsTriggerSet("TriClose"));
  EXPECT_EQ(PlayerWithButtonSound(), -1);
  EXPECT_EQ(Modules::indexLanguage, 0) << "the back key never changes the language";
}

}  // namespace
}  // namespace languagetest
