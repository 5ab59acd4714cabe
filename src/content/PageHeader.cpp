/*
 * Builds the top strip of a page and the pair of tabs below it as widgets under the caller's root,
 * and hands back plain pointers to the labels and buttons. Clicks are sent to the camera object by
 * method name, so the component that handles them belongs there. Neither builder writes a number
 * or a tab caption; the caller does that through the returned pointers. The two builders share no
 * state.
 */
#include "content/PageHeader.h"

#include <string>

#include "content/MainPageParts.h"
#include "content/SceneWidgets.h"
#include "platform/Image.h"
#include "world/cosmetic/Effects.h"

namespace content {

using namespace platform;
using namespace widgets;
using namespace main_page;

namespace {

// A dark pill with an icon and a number.
Text* PageCounter(GameObject* parent, const char* name, std::string_view page, Vec2 position, const char* icon) {
  GameObject* box = Rect(parent, name, kTopRight, Vec2(140.0f, 40.0f), position);
  AddImage(*box, kDarkPill, "Pill");
  Picture(box, "Icon", kLeft, Vec2(40.0f), Vec2(6.0f, 0.0f), icon);
  Text* total = Label(box, std::string("Text") + name + std::string(page), kMiddle, Vec2(84.0f, 32.0f),
                      Vec2(14.0f, 0.0f), 24);
  AddShadow(*total);
  return total;
}

}  // namespace

PageHeader BuildPageHeader(GameObject* root, GameObject* camera, std::string_view page) {
  GameObject* header = Rect(root, "Header", kTop, Vec2(480.0f, 110.0f), Vec2(0.0f, -55.0f));
  AddImage(*header, Vec4(0.05f, 0.07f, 0.2f, 0.6f), "PanelRound");
  RoundButton(header, "ButtonHome", kTopLeft, 56.0f, Vec2(38.0f, -34.0f), camera, "ButtonGoHomeClick", "GlyphBack",
              palette::kCoral);
  PageHeader texts;
  // Both pills hang from the top right corner. Their centres are 46 apart and each is 40 high,
  // which leaves a gap of 6.
  texts.coin = PageCounter(header, "Coin", page, Vec2(-80.0f, -28.0f), "IconCoin");
  texts.key = PageCounter(header, "Key", page, Vec2(-80.0f, -74.0f), "IconKey");
  Picture(header, "IconBest", kTopLeft, Vec2(30.0f), Vec2(86.0f, -34.0f), "IconTrophy");
  Text* best = Label(header, "TextHighScore", kTopLeft, Vec2(150.0f, 34.0f), Vec2(180.0f, -34.0f), 26, palette::kSun);
  // The left edge stays put while the score gains digits; centred text would shift as it counts
  // up.
  best->alignment = UiAnchor::middleLeft;
  AddOutline(*best, 2.0f);
  best->gameObject()->AddComponent<EffectUpScore>()->myText = best;
  texts.best = best;
  return texts;
}

PageTabs BuildPageTabs(GameObject* root, GameObject* camera, const PageTab& left, const PageTab& right) {
  // Tabs 200 wide centred at -106 and 106 leave a gap of 12, from -6 to 6.
  const auto tab = [&](const PageTab& wanted, float x) {
    Button* button = ButtonTo(root, wanted.button, kTop, Vec2(200.0f, 50.0f), Vec2(x, -140.0f), camera, wanted.method,
                              wanted.colour);
    Text* caption = Label(button->gameObject(), "Text", kMiddle, Vec2(184.0f, 40.0f), Vec2(0.0f), 22);
    AddOutline(*caption, 1.5f);
    return PageTabParts{button, caption};
  };
  return {tab(left, -106.0f), tab(right, 106.0f)};
}

}  // namespace content
