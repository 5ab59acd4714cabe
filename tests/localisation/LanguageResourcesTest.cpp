// Font slots of texts and the per-language fonts behind them, flag sprites from icon names, and
// the start-up of the tables with the invitation bonus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LanguageDialogFixture.h"
#include "ui/localisation/LanguageResources.h"
#include "ui/localisation/LanguageStartup.h"
#include "platform/FontLibrary.h"

namespace languagetest {
namespace {

using localisation::AllLanguages;
using localisation::FontList;
using localisation::FontOfSlot;
using localisation::FontSlot;

// Follows a language index to a font slot, from the slot to a configured name or the language's
// own family, and from there to what a text or the renderer receives. Flag icons and the start-up
// of the tables are checked in the same way. The font and icon lists and Modules are global, so
// the two reset members clear them around each test; no dialog scene is needed.
class LanguageResourcesTest : public testing::Test {
 protected:
  ModulesReset modulesReset;
  LanguageResourcesReset resourcesReset;
};

TEST_F(LanguageResourcesTest, SlotsNumberTheTitleFontsThenTheRunningTextFonts) {
  struct Case {
    FontList list;
    int language;
    int slot;
  };
  // A slot is the language index, plus 11 for running text: language 10 gives 10 + 11 = 21. An
  // index out of range counts as language 0 of the same list, so running text with 42 gives 11,
  // not 53.
  const Case cases[] = {
      {FontList::titles, 0, 0},    {FontList::titles, 10, 10}, {FontList::running, 0, 11},
      {FontList::running, 10, 21}, {FontList::titles, -1, 0},  {FontList::titles, 11, 0},
      {FontList::running, 42, 11},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FontSlot(c.list, c.language), c.slot) << static_cast<int>(c.list) << " " << c.language;
  EXPECT_EQ(localisation::FontSlotA(3), 3);
  EXPECT_EQ(localisation::FontSlotB(3), 14);
}

TEST_F(LanguageResourcesTest, ASlotNamesItsLanguagesFontWhenOneIsConfigured) {
  std::vector<std::string> titles;
  for (int i = 0; i < localisation::kLanguageCount; ++i) titles.push_back("Title" + std::to_string(i));
  AllLanguages::SetFonts(titles, {"BodyEN", "BodyRU"});

  for (int i = 0; i < localisation::kLanguageCount; ++i) {
    ASSERT_NE(FontOfSlot(FontSlot(FontList::titles, i)), nullptr);
    EXPECT_EQ(*FontOfSlot(FontSlot(FontList::titles, i)), titles[static_cast<std::size_t>(i)]);
  }
  // Slot 12 is running text for language 1, the second of the two names set above. Slot 13 would
  // need a third name, so it gives null; valid slots end at 21, which makes 22 null as well.
  ASSERT_NE(FontOfSlot(12), nullptr);
  EXPECT_EQ(*FontOfSlot(12), "BodyRU");
  EXPECT_EQ(FontOfSlot(13), nullptr) << "French has no running-text font configured";
  EXPECT_EQ(FontOfSlot(-1), nullptr);
  EXPECT_EQ(FontOfSlot(22), nullptr);
}

TEST_F(LanguageResourcesTest, EachLanguageHasTheFamilyThatDrawsItsScript) {
  const char* expected[localisation::kLanguageCount] = {
      "Noto Sans", "Noto Sans", "Noto Sans", "Noto Sans", "Noto Sans", "Noto Sans",
      "Noto Sans Arabic", "Noto Sans CJK JP", "Noto Sans CJK KR", "Noto Sans CJK SC", "Noto Sans"};
  const std::vector<std::string> titles = localisation::LanguageFontList(FontList::titles);
  const std::vector<std::string> running = localisation::LanguageFontList(FontList::running);
  ASSERT_EQ(titles.size(), static_cast<std::size_t>(localisation::kLanguageCount));
  ASSERT_EQ(running.size(), titles.size());
  // The same families are reachable one language at a time and as whole lists, and both routes
  // must agree index by index.
  for (int i = 0; i < localisation::kLanguageCount; ++i) {
    const auto at = static_cast<std::size_t>(i);
    EXPECT_EQ(localisation::LanguageFontFamilies(i).titles, expected[at]) << i;
    EXPECT_EQ(localisation::LanguageFontFamilies(i).running, expected[at]) << i;
    EXPECT_EQ(titles[at], expected[at]) << i;
    EXPECT_EQ(running[at], expected[at]) << i;
  }
  EXPECT_EQ(localisation::LanguageFontFamilies(-1).titles, "Noto Sans") << "outside the tables reads English";
  EXPECT_EQ(localisation::LanguageFontFamilies(11).titles, "Noto Sans");
}

TEST_F(LanguageResourcesTest, ASlotsFontIsTheConfiguredFamilyElseTheLanguagesOwn) {
  using localisation::FontForSlot;
  EXPECT_EQ(FontForSlot(6).family, "Noto Sans Arabic") << "nothing configured";
  EXPECT_EQ(FontForSlot(11 + 7).family, "Noto Sans CJK JP");
  // Unlike FontOfSlot, which gives null for a slot without a configured name, FontForSlot returns
  // a font for any slot tried here.
  EXPECT_EQ(FontForSlot(99).family, "Noto Sans") << "outside the mapping: the English title font";

  // Kept as a reference to show that later changes reach holders of the font object. It is read
  // again only after another FontForSlot(0) call, so the test does not settle whether SetFonts or
  // the lookup updates the family.
  const platform::Font& english = FontForSlot(0);
  AllLanguages::SetFonts({"TitleEN", "", "TitleFR"}, {"BodyEN"});
  EXPECT_EQ(&FontForSlot(0), &english) << "a slot keeps its font object";
  EXPECT_EQ(english.family, "TitleEN");
  EXPECT_EQ(FontForSlot(1).family, "Noto Sans") << "an empty entry takes the language's own family";
  EXPECT_EQ(FontForSlot(2).family, "TitleFR");
  EXPECT_EQ(FontForSlot(11).family, "BodyEN");
  EXPECT_EQ(FontForSlot(11 + 9).family, "Noto Sans CJK SC");

  AllLanguages::SetFonts({}, {});
  EXPECT_EQ(FontForSlot(0).family, "Noto Sans");
}

TEST_F(LanguageResourcesTest, StartUpLetsTheRendererResolveSlotsToLanguageFonts) {
  localisation::InitialiseLanguages();
  EXPECT_EQ(platform::FontLibrary::FontOfSlot(9).family, "Noto Sans CJK SC");
  EXPECT_EQ(platform::FontLibrary::FontOfSlot(localisation::FontSlotB(6)).family, "Noto Sans Arabic");
  // Set after start-up on purpose: the renderer's lookup must follow later font changes without a
  // second InitialiseLanguages call.
  AllLanguages::SetFonts({"TitleEN"}, {});
  EXPECT_EQ(platform::FontLibrary::FontOfSlot(0).family, "TitleEN");
}

TEST_F(LanguageResourcesTest, ShowMessageSetsTextAndFontOfTheLanguage) {
  // The fixture has no engine, so the test makes its own before creating the label.
  platform::Engine engine;
  auto* text = platform::GameObject::Create("Label")->AddComponent<platform::Text>();
  const auto& tables = AllLanguages::Get();

  localisation::ShowMessage(*text, tables.menuPlay, 2);
  EXPECT_EQ(text->text(), tables.menuPlay[2]);
  EXPECT_EQ(text->fontSlot, 2);

  localisation::ShowMessage(*text, tables.menuNoteRate, 8, FontList::running);
  EXPECT_EQ(text->text(), tables.menuNoteRate[8]);
  // Running text for language 8: 11 + 8 = 19.
  EXPECT_EQ(text->fontSlot, 19);

  // Text and slot must fall back together, or the English words would be drawn in the font of
  // another language.
  localisation::ShowMessage(*text, tables.menuPlay, 40);
  EXPECT_EQ(text->text(), "PLAY") << "an index outside the tables reads English";
  EXPECT_EQ(text->fontSlot, 0);
}

TEST_F(LanguageResourcesTest, FlagIconsAreSpritesNamedAfterTheirIcons) {
  EXPECT_EQ(localisation::FlagIcon(0), nullptr) << "nothing configured";
  AllLanguages::SetFlagIcons({"FlagEN", "", "FlagFR"});
  const SpriteRef english = localisation::FlagIcon(0);
  ASSERT_NE(english, nullptr);
  EXPECT_EQ(english->name, "FlagEN");
  EXPECT_EQ(english->texture, "FlagEN");
  // SpriteRef is a shared pointer, so this compares identity: repeated lookups return one object,
  // not equal copies.
  EXPECT_EQ(localisation::FlagIcon(0), english) << "the same name gives the same sprite";
  EXPECT_EQ(localisation::FlagIcon(1), nullptr) << "an empty name is no icon";
  EXPECT_EQ(localisation::FlagIcon(3), nullptr);
  EXPECT_EQ(localisation::FlagIcon(-1), nullptr);

  // Index 0 has already produced a sprite for FlagEN. A new name at the same index must give a new
  // sprite, so earlier results cannot be kept by index alone.
  AllLanguages::SetFlagIcons({"FlagEN-2"});
  ASSERT_NE(localisation::FlagIcon(0), nullptr);
  EXPECT_EQ(localisation::FlagIcon(0)->name, "FlagEN-2");
}

TEST_F(LanguageResourcesTest, StartUpBuildsTheTablesWithTheInvitationBonusOfModules) {
  // Must be set before the start-up call, which writes the amount into the invitation text as it
  // builds the tables.
  Modules::coinBonusInvite = 450;
  localisation::InitialiseLanguages();
  EXPECT_TRUE(AllLanguages::IsInitialised());
  EXPECT_NE(AllLanguages::Get().menuNoteInvite[0].find("(450 coins/ friend)"), std::string::npos);

  // The reset returns the bonus to its program-start value, 300. The text changes with it only
  // because a repeated start-up builds the tables again.
  Modules::ResetAllForTests();
  localisation::InitialiseLanguages();
  EXPECT_NE(AllLanguages::Get().menuNoteInvite[0].find("(300 coins/ friend)"), std::string::npos);
}

}  // namespace
}  // namespace languagetest
