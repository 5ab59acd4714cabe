// The character page in the real game: opened from the menu's HERO button, its lists fill in one
// entry per physics step and then scroll to the chosen entry, a press previews, the buy-or-select
// button buys with exactly the price through the wallet or refuses for one second, owned entries
// read UNLOCKED and the selected one SELECTED; choices are stored with their check copies, a
// tampered store falls back to the defaults, and the choice outlives a restart of the game.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/Button.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "state/SaveLoadData.h"
#include "sim/GameRun.h"
#include "support/GameBinary.h"
#include "support/SceneClicks.h"
#include "ui/progression/PageConstructHero.h"
#include "ui/progression/SkisController.h"
#include "world/runner/HeroController.h"

namespace {

using platform::GameObject;
using testing_support::Click;
using testing_support::TextOf;

// Simulated seconds after which the menu's buttons can be pressed; the restart test writes the
// same 6.5 into its scenarios as the time of the first press.
constexpr double kMenuReady = 6.5;

// Whether the coin beside the hero tab's buy label shows (it belongs to a price only).
bool HeroCoinShown() {
  // A missing button or icon counts as hidden, so the checks for false lean on the check for true
  // at entry 003, which proves that the lookup finds the icon.
  GameObject* button = GameObject::Find("ButtonCoinHero");
  GameObject* icon = button != nullptr ? button->FindChild("IconCoin") : nullptr;
  return icon != nullptr && icon->activeSelf();
}

// Dereferences each step without a check, so call it only while a run is alive and the page's
// objects exist.
PageConstructHero& Page() {
  return *Modules::containHeroConstruct->FindChild("MainCamera")->GetComponent<PageConstructHero>();
}

// A run that opens the character page once the menu is up and waits for the lists.
class HeroRun {
 public:
  // The modules text is pasted in after gameGuide and a comma, so it must hold at least one member
  // and no outer braces, while settings is a complete JSON object. Passing "totalCoin": 0 gives a
  // modules object with gameGuide and totalCoin, and empty settings.
  explicit HeroRun(const std::string& modules, const std::string& settings = "{}")
      : run(R"({"modules": {"gameGuide": "NO", )" + modules + R"(}, "settings": )" + settings + "}") {
    // Stopping at the menu, before the page opens, lets a test change the ownership lists in
    // Modules first and then call Open.
    run.RunUntil(kMenuReady);
  }
  // At one entry per 0.02 second step, 0.3 seconds is about 15 steps, enough for the ten boards,
  // the longest list.
  void Open() {
    Click("ButtonHero");
    run.RunUntil(run.Clock() + 0.3);  // every list is short enough to be complete by now
  }
  void Wait(double seconds) { run.RunUntil(run.Clock() + seconds); }
  // Public because the list test steps the engine frame by frame instead of going through Wait.
  GameRun run;
};

TEST(CharacterPage, TheHeroButtonOpensThePageWithTheSelectedCharacterPreviewed) {
  HeroRun hero(R"("totalCoin": 0)");
  hero.Open();
  EXPECT_FALSE(Modules::containMainGame->activeInHierarchy());
  EXPECT_TRUE(Modules::containHeroConstruct->activeInHierarchy());
  ASSERT_NE(Page().Preview(), nullptr);
  EXPECT_EQ(Page().Preview()->GetComponent<HeroController>()->idHero, "001");
  EXPECT_EQ(TextOf("TextValueHero"), "SELECTED");
  EXPECT_NE(TextOf("TextNoteHero").find("Teresa"), std::string::npos);
  EXPECT_EQ(Modules::listHeroUse.size(), 7u);
  EXPECT_EQ(Modules::listSkisUse.size(), 10u);
  EXPECT_EQ(Page().contentHero->gameObject()->children().size(), 7u);
  // The set merges equal pointers, so seven clips leave seven members only if no two characters
  // share one. A single missing clip would still count as a distinct value, hence the separate
  // check for nullptr.
  std::set<const platform::AudioClip*> voices;
  for (const auto& voice : Page().audioHero) voices.insert(voice.get());
  EXPECT_EQ(Page().audioHero.size(), 7u);
  EXPECT_EQ(voices.size(), 7u) << "each character its own voice";
  EXPECT_EQ(voices.count(nullptr), 0u);
}

TEST(CharacterPage, AListFillsOneEntryAStepAndOnlyThenScrollsToTheChosenEntry) {
  HeroRun hero(R"("totalCoin": 0, "codeSkisUse": "009")");
  // Set after loading and before the page opens, so board 009 is owned as well as selected when
  // its entry is drawn.
  Modules::listSkisUnlock = {"001", "009"};
  hero.Open();
  Click("ButtonBuySkis");
  platform::RectTransform& content = *Page().contentSkis;
  std::size_t shown = content.gameObject()->children().size();
  EXPECT_EQ(shown, 0u) << "the list starts empty";
  int steps = 0;
  // The limit of 200 steps ends the loop if building never finishes; the count after the loop then
  // reports the failure.
  while (Page().ListBuilding() && steps < 200) {
    // Taken before the frame and compared only if the list is still short of ten afterwards, so
    // the step that adds the tenth entry is free to scroll.
    const float offsetBefore = content.anchoredPosition.x;
    hero.run.engine.Frame(0.02f);  // one physics step a frame
    ++steps;
    const std::size_t now = content.gameObject()->children().size();
    EXPECT_LE(now, shown + 1) << "at most one entry per step";
    if (now < 10) {
      EXPECT_EQ(content.anchoredPosition.x, offsetBefore) << "no scroll before the list is whole";
    }
    shown = now;
  }
  EXPECT_EQ(shown, 10u);
  EXPECT_GE(steps, 10);
  // The scroll positions are indexed from zero, so 009, the ninth board, uses index 8.
  EXPECT_FLOAT_EQ(content.anchoredPosition.x, Page().valueScrollSkis[8]) << "the chosen board is in view";
  EXPECT_EQ(TextOf("TextValueSkis"), "SELECTED");
}

TEST(CharacterPage, BuyingWithExactlyThePriceOwnsAndSelectsAndStoresIt) {
  // Exactly the price of character 004, which leaves 10000 - 10000 = 0; the next test starts one
  // coin lower and must be refused.
  HeroRun hero(R"("totalCoin": 10000)");
  hero.Open();
  Click("EntryHero004");
  // The press on the entry has moved the preview to 004, but the label still shows a price:
  // nothing is bought until the coin button is pressed.
  EXPECT_EQ(Page().HeroChoose(), "004");
  EXPECT_EQ(TextOf("TextValueHero"), "10000");
  EXPECT_NE(TextOf("TextNoteHero").find("Kofi"), std::string::npos);
  Click("ButtonCoinHero");
  EXPECT_EQ(Modules::totalCoin, 0);
  EXPECT_EQ(TextOf("TextValueHero"), "SELECTED");
  EXPECT_EQ(TextOf("TextCoinHero"), "0");
  EXPECT_EQ(Modules::codeHeroUse, "004");
  EXPECT_EQ(Modules::listHeroUnlock, (Modules::StringList{"001", "004"}));
  EXPECT_EQ(Modules::statusGame, StatusGame::over) << "the next Play rebuilds the run";
  // The store is checked besides the Modules fields because a purchase has to change both; owned
  // codes are stored as one text joined by semicolons.
  EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "0");
  EXPECT_EQ(SaveLoadData::LoadData("SaveHeroUnlock", true), "001;004");
  EXPECT_EQ(SaveLoadData::LoadData("SaveBodyHero", true), "004");
  // Home rebuilds the menu with the new character.
  Click("ButtonHome");
  hero.Wait(0.2);
  ASSERT_NE(Modules::mainCharacter.Get(), nullptr);
  EXPECT_EQ(Modules::mainCharacter->GetComponent<HeroController>()->idHero, "004");
  EXPECT_EQ(Modules::mainCharacter->GetComponent<HeroController>()->codeBody, "N04");
}

TEST(CharacterPage, TooFewCoinsShowNotEnoughForOneSecondAndPressesInBetweenDoNothing) {
  HeroRun hero(R"("totalCoin": 9999)");
  hero.Open();
  Click("EntryHero004");
  Click("ButtonCoinHero");
  EXPECT_EQ(TextOf("TextValueHero"), "NOT ENOUGH");
  // The second press comes 0.4 seconds into the refusal and the price is read at 1.1 seconds. If
  // that press restarted the second, the label would still read NOT ENOUGH until 1.4.
  hero.Wait(0.4);
  Click("ButtonCoinHero");
  EXPECT_EQ(TextOf("TextValueHero"), "NOT ENOUGH");
  EXPECT_EQ(Modules::totalCoin, 9999);
  hero.Wait(0.7);
  EXPECT_EQ(TextOf("TextValueHero"), "10000") << "the price is back after one second";
  EXPECT_EQ(Modules::listHeroUnlock, (Modules::StringList{"001"}));
  EXPECT_EQ(Modules::codeHeroUse, "001");
  // This run began with empty settings, so an empty result shows that the refused purchase wrote
  // no coin total.
  EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "");
}

TEST(CharacterPage, OwnedEntriesReadUnlockedTheSelectedOneSelectedAndSelectingCostsNothing) {
  HeroRun hero(R"("totalCoin": 50)");
  Modules::listHeroUnlock = {"001", "002"};
  hero.Open();
  EXPECT_EQ(TextOf("TextValueHero"), "SELECTED");
  EXPECT_FALSE(HeroCoinShown());
  Click("EntryHero002");
  EXPECT_EQ(TextOf("TextValueHero"), "UNLOCKED");
  EXPECT_FALSE(HeroCoinShown());
  Click("EntryHero003");
  EXPECT_EQ(TextOf("TextValueHero"), "8000");
  EXPECT_TRUE(HeroCoinShown());
  // The button that buys also selects an owned entry: the 50 coins stay, and 002 is not added to
  // the owned list a second time.
  Click("EntryHero002");
  Click("ButtonCoinHero");
  EXPECT_EQ(TextOf("TextValueHero"), "SELECTED");
  EXPECT_FALSE(HeroCoinShown());
  EXPECT_EQ(Modules::codeHeroUse, "002");
  EXPECT_EQ(Modules::totalCoin, 50);
  EXPECT_EQ(Modules::listHeroUnlock, (Modules::StringList{"001", "002"}));
}

TEST(CharacterPage, ABoughtBoardIsTheOneTheRunnerRides) {
  HeroRun hero(R"("totalCoin": 3000)");
  hero.Open();
  Click("ButtonBuySkis");
  // The board list is built again when its tab opens, so the entry for 002 needs a few steps to
  // exist before it can be pressed.
  hero.Wait(0.4);
  Click("EntrySkis002");
  EXPECT_EQ(TextOf("TextValueSkis"), "3000");
  Click("ButtonCoinSkis");
  EXPECT_EQ(Modules::totalCoin, 0);
  EXPECT_EQ(Modules::codeSkisUse, "002");
  EXPECT_EQ(SaveLoadData::LoadData("SaveSkisUnlock", true), "001;002");
  EXPECT_EQ(SaveLoadData::LoadData("SaveSkisHero", true), "002");
  Click("ButtonHome");
  hero.Wait(0.2);
  // Looked up after Home has rebuilt the menu, so this checks the board attached to the new runner
  // and not just the stored code.
  const auto& runner = *Modules::mainCharacter->GetComponent<HeroController>();
  ASSERT_NE(runner.mySkis.Get(), nullptr);
  EXPECT_EQ(runner.mySkis->GetComponent<SkisController>()->idSkis, "002");
}

TEST(CharacterPage, ATamperedStoreFallsBackToTheDefaultCharacterAndOwnership) {
  // Plain values edited by hand next to copies that do not match them.
  HeroRun hero(R"("totalCoin": 0)",
               R"({"SaveHeroUnlock": "001;007", "SaveHeroUnlockmh": "x", "SaveBodyHero": "007",
                   "SaveSkisUnlock": "001;010", "SaveSkisHero": "010"})");
  // The characters' owned list has a copy with the wrong content, while the other three values
  // have no copy at all; both cases must end in the default 001.
  EXPECT_EQ(Modules::listHeroUnlock, (Modules::StringList{"001"}));
  EXPECT_EQ(Modules::codeHeroUse, "001");
  EXPECT_EQ(Modules::listSkisUnlock, (Modules::StringList{"001"}));
  EXPECT_EQ(Modules::codeSkisUse, "001");
  hero.Open();
  Click("EntryHero007");
  EXPECT_EQ(TextOf("TextValueHero"), "20000") << "not owned: it has its price again";
}

// The real game binary, twice on one profile: what the first run buys and selects, the second
// finds again.
std::string RunGame(const std::string& folder, const std::string& scenario, const std::string& name) {
  return testing_support::RunGameBinary(folder, scenario, name);
}

TEST(CharacterPage, TheBoughtAndSelectedCharacterAndBoardOutliveARestart) {
  testing_support::TempFolder folder;
  // 13000 coins pay for character 004 at 10000 and board 002 at 3000, leaving 0. The gaps of 0.4
  // seconds after each tab opens give its list time to create the entry that is pressed next.
  RunGame(folder.Path().string(), R"({"modules": {"gameGuide": "NO", "totalCoin": 13000},
    "inputs": [{"at": 6.5, "do": "button", "object": "ButtonHero"},
               {"at": 6.9, "do": "button", "object": "EntryHero004"},
               {"at": 7.0, "do": "button", "object": "ButtonCoinHero"},
               {"at": 7.1, "do": "button", "object": "ButtonBuySkis"},
               {"at": 7.5, "do": "button", "object": "EntrySkis002"},
               {"at": 7.6, "do": "button", "object": "ButtonCoinSkis"}]})", "first");
  // This scenario names no character, board or coins, so 004 and 002 can come only from what the
  // first run stored.
  const std::string trace = RunGame(folder.Path().string(), R"({"modules": {"gameGuide": "NO"},
    "inputs": [{"at": 6.5, "do": "button", "object": "ButtonHero"}],
    "trace": {"fields": ["codeHeroUse", "codeSkisUse", "totalCoin", "text.TextValueHero", "setting.SaveHeroUnlock",
                         "setting.SaveSkisUnlock"], "at": [7.5]}})", "second");
  // If the trace has no sample at 7.5, find returns npos and substr throws, so the test fails here
  // instead of searching an unrelated line.
  const auto line = trace.substr(trace.find("\"t\":7.5"));
  EXPECT_NE(line.find(R"("codeHeroUse":"004")"), std::string::npos) << line;
  EXPECT_NE(line.find(R"("codeSkisUse":"002")"), std::string::npos) << line;
  EXPECT_NE(line.find(R"("totalCoin":"0")"), std::string::npos) << line;
  EXPECT_NE(line.find(R"("text.TextValueHero":"SELECTED")"), std::string::npos) << line;
  EXPECT_NE(line.find(R"("setting.SaveHeroUnlock":"001;004")"), std::string::npos) << line;
  EXPECT_NE(line.find(R"("setting.SaveSkisUnlock":"001;002")"), std::string::npos) << line;
}

}  // namespace
