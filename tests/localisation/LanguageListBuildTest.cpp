// Building the language list: one entry per language in order, each written in its own name and
// font, the template reused for the first language and copied for the others, old entries
// cleared away, flag icons where they are configured and the template's image elsewhere.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LanguageDialogFixture.h"
#include "ui/localisation/LanguageResources.h"
#include "platform/ContentError.h"
#include "platform/Ref.h"

namespace languagetest {
namespace {

using localisation::AllLanguages;
using localisation::kLanguageCount;

// Builds the list through StartShowMessage and inspects the children it leaves under the content
// object: their names, font slots, indices, images and the dialog they point to. Most tests run an
// engine frame after the build, because replaced entries are only marked for destruction until
// then. Later tests press entries, following an index from ButtonLanguage to the dialog, where it
// sets Modules::indexLanguage and triggers the closing animation.
class LanguageListBuildTest : public LanguageDialogFixture {
 protected:
  // Puts the language index into each name, so a font given to the wrong entry shows up in the
  // comparison: "TitleFont" gives TitleFont0 to TitleFont10.
  static std::vector<std::string> FontNames(const char* prefix) {
    std::vector<std::string> names;
    for (int i = 0; i < kLanguageCount; ++i) names.push_back(prefix + std::to_string(i));
    return names;
  }
};

TEST_F(LanguageListBuildTest, OneEntryPerLanguageInOrderWithItsOwnNameFontAndIndex) {
  AllLanguages::SetFonts(FontNames("TitleFont"), FontNames("BodyFont"));
  Modules::indexLanguage = 2;  // the entries do not follow the current language
  list->StartShowMessage();
  engine.Frame(0.02f);

  const std::vector<GameObject*> entries = Entries();
  ASSERT_EQ(entries.size(), static_cast<std::size_t>(kLanguageCount));
  EXPECT_EQ(entries[0], item) << "the first language uses the template itself";
  for (int i = 0; i < kLanguageCount; ++i) {
    SCOPED_TRACE("language " + std::to_string(i));
    GameObject* entry = entries[static_cast<std::size_t>(i)];
    EXPECT_EQ(NameOf(entry).text(), AllLanguages::Get().listLanguage[static_cast<std::size_t>(i)]);
    // An entry stores a slot number rather than a font name, so the name is read back through the
    // slot. Title slots equal the language index: entry 10 has slot 10, which names TitleFont10.
    const localisation::FontHandle* font = localisation::FontOfSlot(NameOf(entry).fontSlot);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(*font, "TitleFont" + std::to_string(i));
    EXPECT_EQ(ButtonOf(entry).indexLang, i);
    EXPECT_EQ(ButtonOf(entry).listLanguageBox.Get(), dialog);
    EXPECT_EQ(entry->transform().localPosition, item->transform().localPosition) << "copies keep the layout";
    if (i > 0) {
      EXPECT_NE(entry, item);
      // The build finds its template by this name, and throws when no child has it. A copy that
      // kept the name could be taken for the template by the next build.
      EXPECT_NE(entry->name(), MessageListLanguage::kTemplateName);
    }
  }
  EXPECT_EQ(NameOf(entries[1]).text(), "Русский");
  EXPECT_EQ(NameOf(entries[10]).text(), "Tiếng Việt");
}

TEST_F(LanguageListBuildTest, TitleIsInTheCurrentLanguageAndFont) {
  for (int language : {0, 1, 7}) {
    Modules::indexLanguage = language;
    list->StartShowMessage();
    // Checked without an engine frame: the title is written during the call itself, and each
    // further call overwrites it for the language then current.
    EXPECT_EQ(title->text(), AllLanguages::Get().menuLanguage[static_cast<std::size_t>(language)]);
    EXPECT_EQ(title->fontSlot, localisation::FontSlotA(language));
  }
  EXPECT_EQ(AllLanguages::Get().menuLanguage[0], "LANGUAGE");
}

TEST_F(LanguageListBuildTest, BuildingAgainReplacesEveryEntryButTheTemplate) {
  // Held as a Ref because it reads false once the object is destroyed, where a plain pointer would
  // dangle.
  Ref<GameObject> stale = GameObject::Create("Header", content);
  list->StartShowMessage();
  engine.Frame(0.02f);
  EXPECT_FALSE(stale) << "children other than the template are destroyed";
  std::vector<Ref<GameObject>> firstCopies;
  for (GameObject* entry : Entries())
    if (entry != item) firstCopies.emplace_back(entry);
  ASSERT_EQ(firstCopies.size(), static_cast<std::size_t>(kLanguageCount - 1));

  list->StartShowMessage();
  // No frame runs between the two calls, so the copies of the first are still children, waiting to
  // be destroyed, when the second one builds.
  list->StartShowMessage();  // twice in one frame: the copies of the first call go as well
  engine.Frame(0.02f);
  for (const Ref<GameObject>& copy : firstCopies) EXPECT_FALSE(copy);
  const std::vector<GameObject*> entries = Entries();
  ASSERT_EQ(entries.size(), static_cast<std::size_t>(kLanguageCount));
  // Entries() leaves out children waiting to be destroyed, so the full child count is compared
  // too; it would reveal copies that linger.
  EXPECT_EQ(content->children().size(), static_cast<std::size_t>(kLanguageCount));
  EXPECT_EQ(entries[0], item);
  for (int i = 0; i < kLanguageCount; ++i) EXPECT_EQ(ButtonOf(entries[static_cast<std::size_t>(i)]).indexLang, i);
}

TEST_F(LanguageListBuildTest, EntriesWithoutAFlagIconKeepTheTemplateImage) {
  struct Case {
    const char* name;
    std::vector<std::string> icons;
  };
  const Case cases[] = {
      {"no icons", {}},
      {"three icons", {"FlagEN", "FlagRU", "FlagFR"}},
      {"an empty name", {"FlagEN", "", "FlagFR"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AllLanguages::SetFlagIcons(c.icons);
    // With icons set, the first build leaves FlagEN on the template. In the second build entry 3
    // must still get the original template image, not the flag the template is showing by then.
    for (int build = 0; build < 2; ++build) {  // the second build starts from a filled template
      list->StartShowMessage();
      engine.Frame(0.02f);
      const std::vector<GameObject*> entries = Entries();
      ASSERT_EQ(entries.size(), static_cast<std::size_t>(kLanguageCount));
      for (std::size_t i = 0; i < entries.size(); ++i) {
        const SpriteRef& shown = AvatarOf(entries[i]).sprite;
        ASSERT_NE(shown, nullptr) << "language " << i;
        // The size check must come first, as the icon list may be shorter than the language list.
        // With an empty second name, index 1 fails on the name and index 3 fails on the size.
        const bool hasIcon = i < c.icons.size() && !c.icons[i].empty();
        if (hasIcon)
          EXPECT_EQ(shown->name, c.icons[i]) << "language " << i;
        else
          EXPECT_EQ(shown, templateImage) << "language " << i;
      }
    }
  }
}

TEST_F(LanguageListBuildTest, TheListsOwnFlagsComeBeforeTheStartUpIconsAndTheTemplateImage) {
  AllLanguages::SetFlagIcons({"FlagEN", "FlagRU", "FlagFR"});
  const SpriteRef drawnRussian = MakeSprite("DrawnRU");
  const SpriteRef drawnGerman = MakeSprite("DrawnDE");
  // Index 1 has both a drawn flag and a start-up icon, and the drawn one wins. Index 3 has only a
  // drawn flag, index 0 only an icon because its entry is null, and index 4 lies past the end of
  // both lists.
  list->flagSprites = {nullptr, drawnRussian, nullptr, drawnGerman};  // shorter than the list
  list->StartShowMessage();
  engine.Frame(0.02f);
  const std::vector<GameObject*> entries = Entries();
  ASSERT_EQ(entries.size(), static_cast<std::size_t>(kLanguageCount));
  EXPECT_EQ(AvatarOf(entries[1]).sprite, drawnRussian);
  EXPECT_EQ(AvatarOf(entries[3]).sprite, drawnGerman);
  EXPECT_EQ(AvatarOf(entries[0]).sprite->name, "FlagEN") << "no drawn flag: the start-up icon";
  EXPECT_EQ(AvatarOf(entries[2]).sprite->name, "FlagFR");
  EXPECT_EQ(AvatarOf(entries[4]).sprite, templateImage) << "neither: the template's image";
}

TEST_F(LanguageListBuildTest, MissingTemplateIsAContentError) {
  item->SetName("Row");
  EXPECT_THROW(list->StartShowMessage(), ContentError);
}

TEST_F(LanguageListBuildTest, PressingACopiedEntryReachesTheDialogWithItsLanguage) {
  list->StartShowMessage();
  engine.Frame(0.02f);
  // Entry 3 is a copy, so its click must reach its own ButtonLanguage. A click still bound to the
  // template would select language 0 instead of 3.
  GameObject* german = Entries()[3];
  ASSERT_NE(german, item);
  ASSERT_TRUE(german->GetComponent<Button>()->Click());
  EXPECT_EQ(Modules::indexLanguage, 3);
  EXPECT_TRUE(animator->IsTriggerSet("TriClose"));

  // Closing has only set a trigger so far, so the entries still exist and a second choice takes
  // effect. This one calls ButtonLanguage directly, without going through Button.
  ButtonOf(Entries()[8]).ClickButton();
  EXPECT_EQ(Modules::indexLanguage, 8);
}

TEST_F(LanguageListBuildTest, ButtonLanguageSendsItsIndexToItsDialog) {
  // A dialog of its own, so that the call is seen to reach exactly the named object.
  GameObject* other = GameObject::Create("OtherList");
  auto* otherAnimator = other->AddComponent<Animator>();
  otherAnimator->AddState("Shown", std::make_shared<AnimationClip>("Shown", 1.0f));
  otherAnimator->AddState("Close", std::make_shared<AnimationClip>("Close", 0.5f));
  otherAnimator->AddTransition({"Shown", "Close", "TriClose"});
  other->AddComponent<MessageListLanguage>();
  auto& button = ButtonOf(item);
  // The list is not built in this test, so the index and the dialog that a build would fill in are
  // set by hand.
  button.indexLang = 5;
  button.listLanguageBox = other;
  EXPECT_TRUE(button.CallMethod("ClickButton"));
  EXPECT_EQ(Modules::indexLanguage, 5);
  EXPECT_TRUE(otherAnimator->IsTriggerSet("TriClose"));
  EXPECT_FALSE(animator->IsTriggerSet("TriClose"));

  button.listLanguageBox = nullptr;
  EXPECT_THROW(button.ClickButton(), ContentError) << "an entry without its dialog is a content error";
}

}  // namespace
}  // namespace languagetest
