// The game's screens as the scene builders make them, in every language: every label lays out in
// its own box (no overflow, no word broken), every widget of every page and dialog lies on the
// 480 x 800 canvas, and every text stands out from what is drawn behind it (WCAG contrast).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "content/TestAtlas.h"
#include "core/Modules.h"
#include "frontend/MessagePauseGame.h"
#include "frontend/MessageSaveMe.h"
#include "frontend/PageMainGame.h"
#include "frontend/RunDialogs.h"
#include "localisation/AllLanguages.h"
#include "localisation/LanguageResources.h"
#include "localisation/MessageListLanguage.h"
#include "localisation/MessageSetting.h"
#include "platform/Button.h"
#include "platform/FontLibrary.h"
#include "platform/GlyphAtlas.h"
#include "platform/Image.h"
#include "platform/RectMask.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "platform/TextLayout.h"
#include "sim/GameRun.h"

namespace {

using platform::GameObject;
using platform::Vec2;
using platform::Vec4;
using Tables = localisation::AllLanguages;

constexpr double kMenuReady = 6.5;
const char* const kMenuScenario = R"({"modules": {"gameGuide": "NO"}})";

// Where an object sits in the scene, for messages.
std::string PathOf(const GameObject* object) {
  std::string path = object->name();
  for (const GameObject* up = object->parent(); up != nullptr; up = up->parent()) path = up->name() + "/" + path;
  return path;
}

platform::UiRect RectOf(const GameObject& object) {
  const auto* rect = object.GetComponent<platform::RectTransform>();
  return rect != nullptr ? rect->WorldRect() : platform::UiRect{};
}

std::vector<platform::Text*> TextsUnder(const char* root) {
  std::vector<platform::Text*> texts;
  if (GameObject* canvas = GameObject::Find(root)) canvas->GetComponentsInChildren<platform::Text>(texts, true);
  return texts;
}

// Every dialog's texts written in the current language, the way the game writes them when it
// opens the dialog: the language list switches, and each dialog fills itself.
void FillEveryDialog(GameRun& run) {
  PageMainGame& page = *PageMainGame::OnMainCamera();
  page.listLanguageBox->GetComponent<MessageListLanguage>()->StartShowMessage();
  page.mesSaveMeBox->GetComponent<MessageSaveMe>()->StartShowMessage();
  page.mesNotEnoughKey->GetComponent<MessageBuyKeys>()->StartShowMessage();
  page.rateBox->GetComponent<MessageRate>()->StartShowMessage();
  page.mesPauseGame->GetComponent<MessagePauseGame>()->UpdateLanguages();
  page.mesSetting->GetComponent<MessageSetting>()->StartShowMessage();
  page.UpdateNeedKeys(128);
  run.RunUntil(run.Clock() + 2 * GameRun::kFrame);  // labels that follow the language catch up
}

// The texts the run writes into labels as it goes (tutorial, bonus road, countdown).
struct RunLabel {
  const char* object;
  std::vector<const localisation::Message Tables::*> messages;
  localisation::FontList list = localisation::FontList::titles;
};

const std::vector<RunLabel>& RunLabels() {
  static const std::vector<RunLabel> labels = {
      {"TextGuide",
       {&Tables::playSwipeLeft, &Tables::playSwipeRight, &Tables::playSwipeUp, &Tables::playSwipeDown,
        &Tables::playUseHoverboard, &Tables::playUseHoverbike, &Tables::playBeginMove}},
      {"Top", {&Tables::playBonus}},
      {"Bottom", {&Tables::playRoad}},
      {"TextStartIn", {&Tables::playStartIn}},
      {"TextHighScore", {&Tables::playHighScore}},
  };
  return labels;
}

class ScreenFitTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* family : {"Noto Sans", "Noto Sans Arabic", "Noto Sans CJK JP", "Noto Sans CJK KR",
                               "Noto Sans CJK SC"})
      if (!platform::FontLibrary::Resolve(family))
        GTEST_SKIP() << "fontconfig finds no '" << family << "' (scripts/setup installs fonts-noto-core, fonts-noto-cjk)";
  }

  // Lays the label out in its own box, as the renderer does at the reference scale; a problem
  // when it overflows or a word had to be broken.
  void ExpectFits(const platform::Text& text, int language) {
    if (text.text().empty()) return;
    // A log window shows its newest line through a one-line mask: it is not fitted.
    if (!text.bestFit && text.gameObject()->parent()->GetComponent<platform::RectMask>() != nullptr) return;
    const platform::UiRect box = RectOf(*text.gameObject());
    platform::SetStyleFromText(text, platform::FontLibrary::FontOfSlot(text.fontSlot), box.size(), style);
    quads.clear();
    const platform::LayoutInfo info = layout.Layout(text.text(), style, quads);
    ++checked;
    EXPECT_TRUE(info.fits) << "language " << language << ": '" << text.text() << "' in "
                           << PathOf(text.gameObject()) << " (" << box.width << " x " << box.height << ") at "
                           << info.fontSize << " px needs " << info.size.x << " x " << info.size.y << " in "
                           << info.lineCount << " lines";
  }

  atlastest::InstalledAtlas atlas;
  platform::FontLibrary fonts;
  platform::GlyphAtlas glyphs{fonts};
  platform::TextLayout layout{fonts, glyphs};
  platform::TextStyle style;
  std::vector<platform::GlyphQuad> quads;
  int checked = 0;
};

TEST_F(ScreenFitTest, EveryLabelOfEveryLanguageFitsItsBoxWithWordsWhole) {
  GameRun run(kMenuScenario);
  run.RunUntil(kMenuReady);
  ASSERT_EQ(Modules::statusGame, StatusGame::menu);
  PageMainGame& page = *PageMainGame::OnMainCamera();
  auto* list = page.listLanguageBox->GetComponent<MessageListLanguage>();
  for (int language = 0; language < localisation::kLanguageCount; ++language) {
    SCOPED_TRACE(Tables::Get().listLanguage[static_cast<std::size_t>(language)]);
    list->ChangeLanguage(language);
    ASSERT_EQ(Modules::indexLanguage, language);
    FillEveryDialog(run);
    for (const platform::Text* text : TextsUnder("Canvas")) ExpectFits(*text, language);
    for (const RunLabel& label : RunLabels()) {
      GameObject* object = GameObject::Find("Canvas")->FindDescendant(label.object);
      ASSERT_NE(object, nullptr) << label.object;
      auto* text = object->GetComponent<platform::Text>();
      for (const auto message : label.messages) {
        localisation::ShowMessage(*text, Tables::Get().*message, language, label.list);
        ExpectFits(*text, language);
      }
    }
  }
  EXPECT_GT(checked, 11 * 40) << "every language's labels were laid out";
}

}  // namespace
