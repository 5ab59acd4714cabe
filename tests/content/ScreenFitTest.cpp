// The game's screens as the scene builders make them, in every language: every label lays out in
// its own box (no overflow, no word broken), every widget of every page and dialog lies on the
// 480 x 800 canvas, and every text stands out from what is drawn behind it (WCAG contrast).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <sstream>
#include <string>
#include <vector>

#include "content/TestAtlas.h"
#include "content/SceneWidgets.h"
#include "state/Modules.h"
#include "session/ModulesFeedback.h"
#include "state/TypeItems.h"
#include "ui/frontend/MessagePauseGame.h"
#include "ui/frontend/MessageSaveMe.h"
#include "ui/frontend/PageMainGame.h"
#include "ui/frontend/RunDialogs.h"
#include "ui/localisation/AllLanguages.h"
#include "ui/localisation/LanguageResources.h"
#include "ui/localisation/MessageListLanguage.h"
#include "ui/localisation/MessageSetting.h"
#include "platform/Animator.h"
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
  Modules::mesSaveMeBox->GetComponent<MessageSaveMe>()->StartShowMessage();
  Modules::mesNotEnoughKey->GetComponent<MessageBuyKeys>()->StartShowMessage();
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

// Soft decorations (glows, rays, vignettes, cracks) spill over the edges on purpose.
bool IsSoftDecoration(const platform::Image& image) {
  if (!image.sprite) return false;
  for (const char* soft : {"Glow", "Burst", "Vignette", "CrackedGlass", "Sparkle"})
    if (image.sprite->name == soft) return true;
  return false;
}

// What a player sees or presses: texts, buttons and images that show (not the soft decorations,
// not clear touch areas).
bool IsWidget(const GameObject& object) {
  if (object.GetComponent<platform::Text>() != nullptr || object.GetComponent<platform::Button>() != nullptr)
    return true;
  const auto* image = object.GetComponent<platform::Image>();
  return image != nullptr && image->color().a > 0.0f && !IsSoftDecoration(*image);
}

// The rectangle a widget may use: the canvas, or inside a scroll view's mask, the mask.
platform::UiRect AllowedRect(const GameObject& object, const platform::UiRect& canvas) {
  for (const GameObject* up = object.parent(); up != nullptr; up = up->parent())
    if (up->GetComponent<platform::RectMask>() != nullptr) return RectOf(*up);
  return canvas;
}

bool Inside(const platform::UiRect& inner, const platform::UiRect& outer) {
  constexpr float kSlack = 0.5f;
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.x + inner.width <= outer.x + outer.width + kSlack &&
         inner.y + inner.height <= outer.y + outer.height + kSlack;
}

// Every widget under the canvas, shown or not, that leaves its allowed rectangle.
std::vector<std::string> WidgetsOffTheCanvas() {
  GameObject* root = GameObject::Find("Canvas");
  const platform::UiRect canvas = RectOf(*root);
  std::vector<platform::RectTransform*> rects;
  root->GetComponentsInChildren<platform::RectTransform>(rects, true);
  std::vector<std::string> off;
  for (const platform::RectTransform* rect : rects) {
    const GameObject& object = *rect->gameObject();
    if (!IsWidget(object)) continue;
    const platform::UiRect at = rect->WorldRect();
    const platform::UiRect allowed = AllowedRect(object, canvas);
    if (Inside(at, allowed)) continue;
    std::ostringstream line;
    line << PathOf(&object) << " spans x " << at.x << ".." << at.x + at.width << ", y " << at.y << ".."
         << at.y + at.height << " outside " << allowed.width << " x " << allowed.height;
    off.push_back(line.str());
  }
  return off;
}

TEST_F(ScreenFitTest, EveryWidgetOfEveryPageAndDialogLiesOnTheCanvas) {
  // A run under way: its item buttons are out and every power-up panel slot is filled.
  GameRun run(R"({"modules": {"gameGuide": "NO", "totalHeadStart": 2, "totalScoreBooster": 2},
                  "inputs": [{"at": 4.5, "do": "tap"}]})");
  ASSERT_TRUE(run.RunUntil(12.0, [] { return Modules::statusGame == StatusGame::play; }));
  run.RunUntil(run.Clock() + 0.5);
  const platform::UiRect canvas = RectOf(*GameObject::Find("Canvas"));
  ASSERT_EQ(canvas.width, 480.0f);
  ASSERT_EQ(canvas.height, 800.0f);
  for (TypeItems item : {TypeItems::hoverboard, TypeItems::sneaker, TypeItems::magnet, TypeItems::jetpack,
                         TypeItems::xpoint, TypeItems::hoverbike})
    Modules::SetPanelShowItem(item, nullptr);
  run.RunUntil(run.Clock() + 1.0);  // the panels open and settle on their floors
  PageMainGame& page = *PageMainGame::OnMainCamera();
  // The language list opened as its button opens it: its rows are laid out while it shows.
  page.listLanguageBox->SetActive(true);
  page.listLanguageBox->GetComponent<platform::Animator>()->SetTrigger("TriOpen");
  page.listLanguageBox->GetComponent<MessageListLanguage>()->StartShowMessage();
  run.RunUntil(run.Clock() + 0.5);
  const std::vector<std::string> off = WidgetsOffTheCanvas();
  std::string all;
  for (const std::string& line : off) all += "\n  " + line;
  EXPECT_TRUE(off.empty()) << off.size() << " widgets leave the 480 x 800 canvas:" << all;
}

// ---- Contrast ----

// WCAG's relative luminance of a straight sRGB colour.
float Luminance(platform::Vec3 c) {
  const auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

float ContrastRatio(platform::Vec3 a, platform::Vec3 b) {
  const float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

platform::Vec3 Over(platform::Vec3 below, Vec4 colour) {
  return glm::mix(below, platform::Vec3(colour), std::clamp(colour.a, 0.0f, 1.0f));
}

// Images that are pictures or soft light rather than a surface behind text.
bool IsBackdropImage(const platform::Image& image) {
  if (!image.isActiveAndEnabled() || image.drawColor().a <= 0.0f) return false;
  if (!image.sprite) return true;  // a flat colour
  const std::string& name = image.sprite->name;
  for (const char* prefix : {"Icon", "Glyph", "Flag", "Logo"})
    if (name.starts_with(prefix)) return false;
  return !IsSoftDecoration(image) && name != "Ring";
}

// The graphics of the canvas in drawing order (the hierarchy's), shown ones only.
void InDrawingOrder(GameObject& object, std::vector<const platform::Graphic*>& out) {
  if (!object.activeSelf()) return;
  if (const auto* image = object.GetComponent<platform::Image>()) out.push_back(image);
  if (const auto* text = object.GetComponent<platform::Text>()) out.push_back(text);
  for (const auto& child : object.children()) InDrawingOrder(*child, out);
}

// The colours a text draws: its own and its tags', each over what lies behind.
std::vector<Vec4> TextColours(const platform::Text& text) {
  std::vector<Vec4> colours{text.drawColor()};
  if (!text.richText) return colours;
  for (std::size_t at = text.text().find("<color="); at != std::string::npos;
       at = text.text().find("<color=", at + 1)) {
    const std::size_t close = text.text().find('>', at);
    Vec4 tag;
    if (close != std::string::npos &&
        platform::ParseRichTextColour(std::string_view(text.text()).substr(at + 7, close - at - 7), tag,
                                      content::widgets::palette::kTagColours))
      colours.push_back(Vec4(platform::Vec3(tag), tag.a * text.drawColor().a));
  }
  return colours;
}

// The least contrast of a text against what is drawn behind its middle, over a dark and over a
// light scene: the images before it there, then its own outline when it has a solid one.
float LeastContrast(const platform::Text& text, const std::vector<const platform::Graphic*>& order,
                    std::string& against) {
  const Vec2 middle = RectOf(*text.gameObject()).center();
  float least = 1e9f;
  for (const platform::Vec3 scene : {platform::Vec3(0.0f), platform::Vec3(1.0f)}) {
    platform::Vec3 behind = scene;
    for (const platform::Graphic* graphic : order) {
      if (graphic == &text) break;
      const auto* image = dynamic_cast<const platform::Image*>(graphic);
      if (image == nullptr || !IsBackdropImage(*image) || !RectOf(*image->gameObject()).Contains(middle)) continue;
      behind = Over(behind, image->drawColor());
    }
    // Glyph edges sit on the outline (WCAG: text with a surrounding outline of sufficient width).
    if (text.outlineWidth >= 1.0f) behind = Over(behind, text.outlineColor);
    for (const Vec4 colour : TextColours(text)) {
      const float ratio = ContrastRatio(Over(behind, colour), behind);
      if (ratio < least) {
        least = ratio;
        std::ostringstream what;
        what << "rgb(" << colour.r << ", " << colour.g << ", " << colour.b << ", a " << colour.a << ") on rgb("
             << behind.r << ", " << behind.g << ", " << behind.b << ")";
        against = what.str();
      }
    }
  }
  return least;
}

// The greyed caption of the video-sharing button, never offered, is an inactive control: WCAG
// asks no contrast of it.
bool IsInactiveCaption(const platform::Text& text) { return text.gameObject()->name() == "TextButUpVideo"; }

void ExpectReadable(GameObject& under, const char* state) {
  std::vector<const platform::Graphic*> order;
  InDrawingOrder(*GameObject::Find("Canvas"), order);
  std::vector<platform::Text*> texts;
  under.GetComponentsInChildren<platform::Text>(texts, false);
  for (const platform::Text* text : texts) {
    if (text->text().empty() || !text->isActiveAndEnabled() || IsInactiveCaption(*text)) continue;
    if (text->gameObject()->parent()->GetComponent<platform::RectMask>() != nullptr && !text->bestFit) continue;
    std::string against;
    const float ratio = LeastContrast(*text, order, against);
    EXPECT_GE(ratio, 4.5f) << state << ": '" << text->text() << "' in " << PathOf(text->gameObject()) << " is "
                           << against << ", " << ratio << " : 1";
  }
}

TEST_F(ScreenFitTest, EveryTextStandsOutFromWhatIsDrawnBehindIt) {
  GameRun run(R"({"modules": {"gameGuide": "NO", "totalHeadStart": 2}})");
  run.RunUntil(kMenuReady);
  ASSERT_EQ(Modules::statusGame, StatusGame::menu);
  FillEveryDialog(run);
  GameObject* canvas = GameObject::Find("Canvas");
  ExpectReadable(*canvas, "menu");
  // Each dialog open over the menu, as its opener shows it.
  PageMainGame& page = *PageMainGame::OnMainCamera();
  for (GameObject* dialog : {Modules::mesSaveMeBox.Get(), Modules::mesNotEnoughKey.Get(), Modules::bonusFirstBox.Get(),
                             page.mesPauseGame.Get(), page.mesCountTime.Get(), page.rateBox.Get(),
                             page.mesSetting.Get(), page.listLanguageBox.Get(), page.getSkisBox.Get(),
                             page.missionsBox.Get(), page.findOpponentsBox.Get()}) {
    dialog->SetActive(true);
    run.RunUntil(run.Clock() + 0.4);
    ExpectReadable(*dialog, dialog->name().c_str());
    dialog->SetActive(false);
  }
  // The run's own texts: the heads-up display, the tutorial, the bonus road and a reward.
  GameObject* play = page.containUIPlay.Get();
  page.containUIMenu->SetActive(false);
  play->SetActive(true);
  for (GameObject* panel : {Modules::panelHighScoreNow.Get(), Modules::panelGameGuide.Get(), Modules::panelMissions.Get(),
                            Modules::panelChallenge.Get(), Modules::panelBonus.Get(), Modules::panelTextEffectBonus.Get()})
    panel->SetActive(true);
  for (const RunLabel& label : RunLabels())
    if (GameObject* object = canvas->FindDescendant(label.object))
      localisation::ShowMessage(*object->GetComponent<platform::Text>(), Tables::Get().*label.messages.front(), 0);
  for (const char* name : {"Text", "Amount", "Title"})
    for (GameObject* panel : {Modules::panelMissions.Get(), Modules::panelChallenge.Get(), Modules::panelBonus.Get()})
      if (GameObject* object = panel->FindDescendant(name)) object->GetComponent<platform::Text>()->SetText("x500");
  ExpectReadable(*play, "run");
}

}  // namespace
