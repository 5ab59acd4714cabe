// The game's screens as built from the scene content with an atlas in place: every sprite they
// ask for exists, items and rewards show their own icons, the menu's page buttons carry their
// icons, the loading bar keeps its rounded ends, and the language list opened from the settings
// dialog lists every language in its own name, font and flag and switches the language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/GameScenes.h"
#include "content/TestAtlas.h"
#include "state/Modules.h"
#include "state/TypeItems.h"
#include "ui/frontend/PageMainGame.h"
#include "ui/localisation/AllLanguages.h"
#include "ui/localisation/ButtonLanguage.h"
#include "ui/localisation/LanguageResources.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/ScrollView.h"
#include "platform/Text.h"
#include "sim/GameRun.h"

namespace {

using platform::GameObject;

// Seconds on the run's clock by which the tests expect the menu to be up. The first test asserts
// that state; the others that wait this long go straight on to read the page, so a slower start
// would show up in them as missing objects.
constexpr double kMenuReady = 6.5;
// The tutorial is switched off here; the tutorial arrow's test below passes its own scenario with
// gameGuide set to YES.
const char* const kMenuScenario = R"({"modules": {"gameGuide": "NO"}})";

// Dereferences the page without a check, so call it only once a run has reached the menu, as every
// caller here does.
PageMainGame& Page() { return *PageMainGame::OnMainCamera(); }

// Gives null in three cases: no object, no Image on it, or an Image with no sprite. The result of
// a FindChild that found nothing can therefore be passed straight in.
const platform::Sprite* SpriteOf(GameObject* object) {
  if (object == nullptr) return nullptr;
  auto* image = object->GetComponent<platform::Image>();
  return image != nullptr ? image->sprite.get() : nullptr;
}

std::string SpriteName(GameObject* object) {
  const platform::Sprite* sprite = SpriteOf(object);
  return sprite != nullptr ? sprite->name : "(none)";
}

class ScreenLookTest : public testing::Test {
 protected:
  // A fixture member is built before the test body and destroyed after it, so the atlas outlasts
  // every GameRun declared inside a test.
  atlastest::InstalledAtlas atlas;  // in place before the loading scene reads the content's
};

TEST_F(ScreenLookTest, TheScreensAskTheAtlasOnlyForSpritesItHas) {
  GameRun run(kMenuScenario);
  run.RunUntil(kMenuReady);
  ASSERT_EQ(Modules::statusGame, StatusGame::menu);
  // Comparing with an empty list, rather than only testing for emptiness, makes a failure print
  // the names that were not found.
  EXPECT_EQ(content::SpriteAtlas::Unresolved(), std::vector<std::string>{});
  // And every drawn image on the page shows a sprite of the atlas or none at all.
  std::vector<platform::Image*> images;
  GameObject::Find("Canvas")->GetComponentsInChildren<platform::Image>(images, true);
  // Guards the loop below: with few or no images found, its checks would pass without proving
  // anything.
  ASSERT_GT(images.size(), 100u);
  int fromAtlas = 0;
  for (const platform::Image* image : images) {
    // An image without a sprite is allowed, so it is skipped and not counted.
    if (!image->sprite) continue;
    EXPECT_EQ(image->sprite->texture, atlastest::kTexture) << image->gameObject()->name() << " shows "
                                                           << image->sprite->name;
    ++fromAtlas;
  }
  // Counts only images that do have a sprite. Without this, a page whose images had all lost their
  // sprites would still pass.
  EXPECT_GT(fromAtlas, 100);
}

TEST_F(ScreenLookTest, EveryKindOfItemShowsItsOwnIcon) {
  // Each row pairs an enumerator with its icon, so the order of the rows does not matter. The last
  // three items deliberately share one icon, so names are not unique across items.
  const struct {
    TypeItems item;
    const char* icon;
  } cases[] = {{TypeItems::coin, "IconCoin"},
               {TypeItems::key, "IconKey"},
               {TypeItems::sneaker, "IconSneaker"},
               {TypeItems::magnet, "IconMagnet"},
               {TypeItems::jetpack, "IconJetpack"},
               {TypeItems::trampoline, "IconTrampoline"},
               {TypeItems::xpoint, "IconMultiplier"},
               {TypeItems::hoverboard, "IconHoverboard"},
               {TypeItems::scoreBooster, "IconScoreBooster"},
               {TypeItems::headStart, "IconHeadStart"},
               {TypeItems::mysteryBox, "IconMysteryBox"},
               {TypeItems::hoverbike, "IconHoverbike"},
               {TypeItems::balloon, "IconBalloon"},
               {TypeItems::missions, "IconMissions"},
               {TypeItems::challenge, "IconChallenge"},
               {TypeItems::nextGate, "IconStar"},
               {TypeItems::roadBonus, "IconStar"},
               {TypeItems::endTunner, "IconStar"}};
  const auto icons = content::ItemIcons();
  // The icons are indexed by enumerator value, so the list must reach endTunner. This is an ASSERT
  // because the lookups below would otherwise read past the end of a shorter list.
  ASSERT_EQ(icons.size(), static_cast<std::size_t>(TypeItems::endTunner) + 1);
  for (const auto& c : cases) {
    const auto& icon = icons[static_cast<std::size_t>(c.item)];
    ASSERT_NE(icon, nullptr) << c.icon;
    EXPECT_EQ(icon->name, c.icon);
    // Compares identity, not content. The flat icons made without an atlas carry the same names,
    // so the name check alone could not tell them from the atlas's sprites.
    EXPECT_EQ(icon, content::SpriteAtlas::Game().Find(c.icon)) << "the atlas's own sprite";
  }
}

TEST_F(ScreenLookTest, EachPowerUpPanelIconIsThatPowerUpsIcon) {
  GameRun run(kMenuScenario);
  run.RunUntil(kMenuReady);
  // In panel order: entry i is compared with listIconItem[i], so reordering the panel's items
  // means reordering this list too.
  const char* const expected[] = {"IconHoverboard", "IconSneaker",    "IconMagnet",
                                  "IconJetpack",    "IconMultiplier", "IconHoverbike"};
  ASSERT_EQ(Modules::listIconItem.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    ASSERT_NE(Modules::listIconItem[i], nullptr);
    EXPECT_EQ(Modules::listIconItem[i]->name, expected[i]) << "panel icon " << i << " of "
                                                            << static_cast<int>(kPanelIconItems[i]);
  }
}

TEST(ScreenLookWithoutAtlasTest, ItemIconsAreFlatStandInsOfTheSameNames) {
  // This test does not use the fixture, so it puts an empty atlas in place itself and does not
  // depend on what earlier tests in the same process left behind.
  content::SpriteAtlas::ReplaceGame({});
  const auto icons = content::ItemIcons();
  ASSERT_EQ(icons.size(), static_cast<std::size_t>(TypeItems::endTunner) + 1);
  EXPECT_EQ(icons[static_cast<std::size_t>(TypeItems::magnet)]->name, "IconMagnet");
  for (const auto& icon : icons) {
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->texture.empty()) << icon->name << " would be read as a texture of its own";
  }
}

TEST_F(ScreenLookTest, TheMenusPageButtonsAreRaisedFacesWithTheirIconsAndLabels) {
  GameRun run(kMenuScenario);
  run.RunUntil(kMenuReady);
  // The label is a pointer to a member of the page, so the test checks the very text field the
  // page holds, and then that this field sits under the right button. The rows must stay in
  // left-to-right order for the position check at the end of the loop.
  const struct {
    const char* button;
    const char* icon;
    PageMainGame::TextRef PageMainGame::*label;
  } cases[] = {{"ButtonMissions", "IconMissions", &PageMainGame::textButMission},
               {"ButtonChallenge", "IconChallenge", &PageMainGame::textButChallenge},
               {"ButtonTopRun", "IconTopRun", &PageMainGame::textButTopRun},
               {"ButtonHero", "IconHero", &PageMainGame::textButHero},
               {"ButtonShop", "IconShop", &PageMainGame::textButShop},
               {"ButtonOnline", "IconOnline", &PageMainGame::textButOnline}};
  GameObject* menu = Page().containUIMenu.Get();
  ASSERT_NE(menu, nullptr);
  // Starts below zero so that a first button centred at 0 or further right passes.
  float previousX = -1.0f;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    GameObject* button = menu->FindChild(c.button);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(SpriteName(button), "ButtonRound");
    EXPECT_EQ(SpriteName(button->FindChild("Icon")), c.icon);
    platform::Text* label = (Page().*c.label).Get();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->gameObject()->parent(), button);
    EXPECT_FALSE(label->text().empty()) << "translated";
    const auto iconRect = button->FindChild("Icon")->GetComponent<platform::RectTransform>()->WorldRect();
    const auto labelRect = label->gameObject()->GetComponent<platform::RectTransform>()->WorldRect();
    // World y grows upwards, so the icon's lower edge is compared with the label's upper edge,
    // with one unit of overlap allowed. With a label top at 40, an icon bottom at 39 passes and
    // one at 38.5 fails.
    EXPECT_GE(iconRect.min().y, labelRect.max().y - 1.0f) << "the icon sits above the label";
    const float x = button->GetComponent<platform::RectTransform>()->WorldRect().center().x;
    EXPECT_GT(x, previousX) << "left to right";
    previousX = x;
  }
  // The counters show their icons; the settings button is a round button with its icon.
  EXPECT_EQ(SpriteName(menu->FindDescendant("Coin")->FindChild("Icon")), "IconCoin");
  EXPECT_EQ(SpriteName(menu->FindDescendant("Key")->FindChild("Icon")), "IconKey");
  EXPECT_EQ(SpriteName(menu->FindDescendant("Skis")->FindChild("Icon")), "IconHoverboard");
  EXPECT_EQ(menu->FindDescendant("Coin")->FindChild("TextTotal")->GetComponent<platform::Text>()->text(),
            std::to_string(Modules::totalCoin));
  EXPECT_EQ(SpriteName(menu->FindChild("ButtonSetting")), "Circle");
  EXPECT_EQ(SpriteName(menu->FindChild("ButtonSetting")->FindChild("Glyph")), "IconSettings");
}

TEST_F(ScreenLookTest, TheLoadingBarGrowsAsARoundedBarUnderTheLogo) {
  GameRun run(kMenuScenario);
  GameObject* canvas = GameObject::Find("CanvasLoading");
  ASSERT_NE(canvas, nullptr);
  // Two objects work together: this one holds the Image whose fillAmount is the progress, and its
  // Fill child is the rounded bar whose width has to follow that amount.
  GameObject* bar = canvas->FindChild(content::kProgressBarName);
  ASSERT_NE(bar, nullptr);
  GameObject* fill = bar->FindChild("Fill");
  ASSERT_NE(fill, nullptr);
  EXPECT_EQ(SpriteName(fill), "BarFill");
  EXPECT_EQ(SpriteName(canvas->FindChild("Logo")), "Logo");
  EXPECT_EQ(SpriteName(canvas->FindChild("ProgressBack")), "BarBack");
  auto* progress = bar->GetComponent<platform::Image>();
  const float full = bar->GetComponent<platform::RectTransform>()->WorldRect().width;
  bool sawPart = false;
  // Steps one frame at a time while the same loading canvas exists. The 5 second limit ends the
  // loop if loading never finishes.
  while (GameObject::Find("CanvasLoading") == canvas && run.Clock() < 5.0) {
    run.RunUntil(run.Clock() + GameRun::kFrame);
    // Checked again after the step, since that frame may have removed the canvas. The fill and
    // progress pointers belong to it and must not be read once it is gone.
    if (GameObject::Find("CanvasLoading") != canvas) break;
    const float width = fill->GetComponent<platform::RectTransform>()->WorldRect().width;
    // The width follows the progress but never drops below 24, which leaves room for the rounded
    // ends. For a full width of 600, a fill of 0.02 gives 12 and so shows 24, while 0.5 gives 300.
    EXPECT_NEAR(width, std::max(24.0f, full * progress->fillAmount()), 0.01f);
    // Remembers a frame strictly between empty and full; otherwise a bar that jumped from 0 to 1,
    // or a loop that never ran, would pass.
    sawPart = sawPart || (progress->fillAmount() > 0.0f && progress->fillAmount() < 1.0f);
  }
  EXPECT_TRUE(sawPart) << "the bar was seen part filled";
}

TEST_F(ScreenLookTest, TheTutorialArrowPointsTheWayOfEachSwipe) {
  GameRun run(R"({"modules": {"gameGuide": "YES", "totalHeadStart": 0}, "inputs": [{"at": 6.0, "do": "tap"}]})");
  // Stops as soon as play begins and fails if that has not happened by 12 seconds. The scenario's
  // tap at 6.0 is the only input given before then.
  ASSERT_TRUE(run.RunUntil(12.0, [] { return Modules::statusGame == StatusGame::play; }));
  GameObject* arrow = Modules::panelGameGuide->FindChild("ArrowGuide");
  ASSERT_NE(arrow, nullptr);
  run.RunUntil(run.Clock() + 0.1);
  EXPECT_EQ(SpriteName(arrow), "GlyphArrowLeft") << "the first lesson";
  // Each row holds the swipe that answers the current lesson and the arrow of the lesson after it.
  // The rows depend on each other: "left" answers the first arrow, and its next arrow, right, is
  // answered by the second row.
  const struct {
    const char* swipe;
    const char* next;
  } steps[] = {{"left", "GlyphArrowRight"}, {"right", "GlyphArrowUp"}, {"up", "GlyphArrowDown"}};
  for (const auto& step : steps) {
    run.simulator->Swipe(step.swipe);
    run.RunUntil(run.Clock() + 1.5);
    EXPECT_EQ(SpriteName(arrow), step.next) << "after the " << step.swipe << " swipe";
  }
  EXPECT_EQ(SpriteName(Modules::panelGameGuide->FindChild("GuideHand")), "GlyphHand");
}

// The list's rows in order, after the settings dialog's language button opened it.
std::vector<GameObject*> OpenLanguageList(GameRun& run) {
  EXPECT_TRUE(GameObject::Find("ButtonSetting")->GetComponent<platform::Button>()->Click());
  run.RunUntil(run.Clock() + 0.5);
  GameObject* language = Page().mesSetting->FindDescendant("ButtonLanguage");
  EXPECT_NE(language, nullptr);
  // ASSERT macros need a function returning void, so this helper records the failure with EXPECT
  // and returns an empty list. The callers' ASSERT on the row count then stops the test.
  if (language == nullptr) return {};
  EXPECT_TRUE(language->GetComponent<platform::Button>()->Click());
  run.RunUntil(run.Clock() + 0.5);
  GameObject* box = Page().listLanguageBox.Get();
  EXPECT_TRUE(box->activeInHierarchy());
  std::vector<GameObject*> rows;
  GameObject* content = box->FindDescendant("Content");
  EXPECT_NE(content, nullptr);
  if (content == nullptr) return rows;
  // Rows already marked for destruction can still be among the children, for instance after an
  // earlier opening, and would be counted twice, so they are left out.
  for (const auto& child : content->children())
    if (!child->destroyPending()) rows.push_back(child.get());
  return rows;
}

TEST_F(ScreenLookTest, TheLanguageListShowsEveryLanguageInItsOwnNameFontAndFlag) {
  GameRun run(kMenuScenario);
  run.RunUntil(kMenuReady);
  const std::vector<GameObject*> rows = OpenLanguageList(run);
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(localisation::kLanguageCount));
  // Indexed by language number, the same index used for the rows, the name table and the font
  // slots.
  static constexpr const char* kFlags[] = {"FlagEN", "FlagRU", "FlagFR", "FlagDE", "FlagES", "FlagPT",
                                           "FlagAR", "FlagJA", "FlagKO", "FlagZH", "FlagVI"};
  const auto& tables = localisation::AllLanguages::Get();
  // Larger than any real position, so the first row has nothing above it to fail against.
  float previousY = 1e9f;
  for (int language = 0; language < localisation::kLanguageCount; ++language) {
    SCOPED_TRACE(language);
    GameObject* row = rows[static_cast<std::size_t>(language)];
    auto* name = row->FindChild("Name")->GetComponent<platform::Text>();
    EXPECT_EQ(name->text(), tables.listLanguage[static_cast<std::size_t>(language)]);
    EXPECT_EQ(name->fontSlot, localisation::FontSlotA(language)) << "in its own font";
    EXPECT_EQ(SpriteName(row->FindChild("Avatar")), kFlags[language]);
    ASSERT_NE(SpriteOf(row->FindChild("Avatar")), nullptr);
    EXPECT_EQ(SpriteOf(row->FindChild("Avatar"))->texture, atlastest::kTexture) << "the atlas's drawn flag";
    EXPECT_EQ(row->FindChild("Check")->activeSelf(), language == Modules::indexLanguage)
        << "only the current language is checked";
    const auto rect = row->GetComponent<platform::RectTransform>()->WorldRect();
    // A row's top edge may not rise above the bottom edge of the row before it, give or take 0.01.
    // This checks both the order and the lack of overlap.
    EXPECT_LT(rect.max().y, previousY + 0.01f) << "top to bottom without overlapping";
    previousY = rect.min().y;
    // Every row is inside the list's view: all eleven show at once.
    const auto view = Page().listLanguageBox->FindDescendant("ScrollView")->GetComponent<platform::RectTransform>();
    // Both edges are tested against the view, so a row that needs scrolling to be seen, even in
    // part, fails.
    EXPECT_GE(rect.min().y, view->WorldRect().min().y - 0.01f);
    EXPECT_LE(rect.max().y, view->WorldRect().max().y + 0.01f);
  }
  EXPECT_NE(Page().listLanguageBox->FindDescendant("ScrollView")->GetComponent<platform::ScrollView>(), nullptr);
}

TEST_F(ScreenLookTest, ARowOfTheListSwitchesTheLanguageAndEveryScreenFollows) {
  GameRun run(kMenuScenario);
  run.RunUntil(kMenuReady);
  std::vector<GameObject*> rows = OpenLanguageList(run);
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(localisation::kLanguageCount));
  // The index of FlagJA in the flag list of the test above, and equally the row to click and the
  // column to read in the translation tables.
  constexpr int kJapanese = 7;
  ASSERT_TRUE(rows[kJapanese]->GetComponent<platform::Button>()->Click());
  run.RunUntil(run.Clock() + 0.6);
  EXPECT_EQ(Modules::indexLanguage, kJapanese);
  EXPECT_FALSE(Page().listLanguageBox->activeInHierarchy()) << "the list closes";
  const auto& tables = localisation::AllLanguages::Get();
  EXPECT_EQ(Page().textTapToPlay->text(), localisation::Text(tables.menuTapToPlay, kJapanese));
  // The settings dialog's own labels and flag follow the language.
  GameObject* language = Page().mesSetting->FindDescendant("ButtonLanguage");
  EXPECT_EQ(Page().mesSetting->FindDescendant("TextLanguage")->GetComponent<platform::Text>()->text(),
            localisation::Text(tables.menuLanguage, kJapanese));
  // The button inside the dialog shows the language's short name, which comes from a different
  // table than the full names in the list.
  EXPECT_EQ(language->FindChild("Text")->GetComponent<platform::Text>()->text(),
            localisation::Text(tables.listLangShort, kJapanese));
  EXPECT_EQ(SpriteName(language->FindChild("Flag")), "FlagJA");
  EXPECT_EQ(Page().mesSetting->FindDescendant("TextTitle")->GetComponent<platform::Text>()->text(),
            localisation::Text(tables.menuSetting, kJapanese));

  // Opened again, the check has moved to the new language.
  rows = OpenLanguageList(run);
  // The rows were fetched again, so the pointers from the first opening are not reused. The count
  // also shows that reopening replaced the rows: eleven, not twenty-two.
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(localisation::kLanguageCount));
  for (int i = 0; i < localisation::kLanguageCount; ++i)
    EXPECT_EQ(rows[static_cast<std::size_t>(i)]->FindChild("Check")->activeSelf(), i == kJapanese) << i;
}

}  // namespace
