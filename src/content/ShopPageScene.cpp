// The shop page, laid out on the 480 x 800 reference canvas: a header with the way home, the
// counters and the best score; the two tabs; six upgrade rows (icon, caption, note, level bar,
// price and buy button); the single-use items with their totals over them on the other tab; the
// leaderboard and Play buttons along the bottom.
#include "content/ShopPageScene.h"

#include <array>
#include <string>

#include "content/MainPageParts.h"
#include "content/PageHeader.h"
#include "content/SceneWidgets.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "ui/progression/BuyItemController.h"
#include "ui/progression/ButtonStatus.h"
#include "ui/progression/ButtonUpgradesItem.h"
#include "ui/progression/PageShopItems.h"
#include "ui/progression/UpgradesController.h"
#include "world/cosmetic/Effects.h"

namespace content {

using namespace platform;
using namespace widgets;
using namespace main_page;

namespace {

// Builds the shop under a container: a camera object carries the PageShopItems component, and each
// builder creates its elements and stores the texts and panels in that component, which thus holds
// the handles to the page. Header, tab and footer presses go to the camera object by method name,
// while each upgrade button handles its own press. Items are told apart by integer codes given to
// the row components. The order of the builders matters: the upgrade rows take the coin counter
// made by the header, and both tabs append to the same list of buy captions.
constexpr float kRowHeight = 84.0f;

void BuildHeader(PageShopItems& page, GameObject* root, GameObject* camera) {
  const PageHeader header = BuildPageHeader(root, camera, "Shop");
  // BuildUpgrades reads this reference to give each buy button the counter, so the header has to
  // be built first.
  page.textCoin = header.coin;
  page.textKey = header.key;
  page.textHighScore = header.best;
}

// The two tabs: a press shows its panel. Each tab's caption is the A text; the B text titles
// the panel itself.
void BuildTabs(PageShopItems& page, GameObject* root, GameObject* camera) {
  // The method names are looked up on `camera`, where the page component sits, so they have to
  // match its methods exactly.
  const PageTabs tabs = BuildPageTabs(root, camera, {"ButtonUpgrades", "ButtonUpgradesClick", palette::kGrape},
                                      {"ButtonBuyItem", "ButtonBuyItemClick", palette::kMint});
  page.textUpgradeA = tabs.left.caption;
  page.textBuyItemA = tabs.right.caption;
}

// Opaque, so that the items tab covers the upgrades under it.
GameObject* ContentPanel(GameObject* root, const char* name, Vec4 accent, Text*& title) {
  // Both panels use this same size and place, so the tabs swap content without moving anything.
  GameObject* panel = Rect(root, name, kTop, Vec2(464.0f, 560.0f), Vec2(0.0f, -460.0f));
  // Takes the panel colour but replaces its alpha of 0.94 with 1; otherwise the tab underneath
  // would shine through faintly.
  AddImage(*panel, Vec4(palette::kPanel.r, palette::kPanel.g, palette::kPanel.b, 1.0f), "PanelRound");
  AddImage(*Rect(panel, "TitleStrip", kTop, Vec2(260.0f, 36.0f), Vec2(0.0f, -4.0f)), accent, "Pill");
  title = Label(panel, "TextTitle", kTop, Vec2(250.0f, 30.0f), Vec2(0.0f, -4.0f), 20);
  AddOutline(*title, 1.5f);
  return panel;
}

// One upgrade row; the buy button sits two levels under the row, which its press refreshes.
void UpgradeRow(GameObject* panel, int codeItem, const char* icon, Text*& caption, Text*& note, Text*& buy,
                Text* textCoin) {
  // Rows step down by 84 from -64: code 0 sits at -64 and code 5 at -484. Each row is 78 high,
  // which leaves a gap of 6.
  const float y = -64.0f - kRowHeight * static_cast<float>(codeItem);
  GameObject* row = Rect(panel, "RowUpgrade" + std::to_string(codeItem), kTop, Vec2(448.0f, kRowHeight - 6.0f),
                         Vec2(0.0f, y));
  AddImage(*row, palette::kPanelDeep, "PanelRound");
  AddImage(*Rect(row, "IconBack", kLeft, Vec2(64.0f), Vec2(42.0f, 0.0f)), Vec4(1.0f, 1.0f, 1.0f, 0.14f), "Circle");
  Picture(row, "Icon", kLeft, Vec2(54.0f), Vec2(42.0f, 0.0f), icon);
  caption = Label(row, "TextUpgrade" + std::to_string(codeItem), kTopLeft, Vec2(220.0f, 26.0f), Vec2(190.0f, -16.0f), 18);
  caption->alignment = UiAnchor::middleLeft;
  note = Label(row, "TextUpgradeNote" + std::to_string(codeItem), kTopLeft, Vec2(220.0f, 20.0f), Vec2(190.0f, -38.0f), 12, Vec4(0.8f, 0.86f, 1.0f, 1.0f));
  note->alignment = UiAnchor::middleLeft;
  GameObject* bar = Rect(row, "ProgressBox" + std::to_string(codeItem), kBottomLeft, Vec2(210.0f, 16.0f), Vec2(185.0f, 16.0f));
  AddImage(*bar, Vec4(0.03f, 0.05f, 0.16f, 0.8f), "BarBack");
  GameObject* fillObject = Rect(bar, "Fill", kMiddle, Vec2(206.0f, 12.0f));
  // Where the atlas has the bar sprite, AddFillBar adds a child also named "Fill" under this one.
  // The returned image is the one whose fill amount sets the level.
  Image* fill = AddFillBar(*fillObject, palette::kSun);
  const std::string code = std::to_string(codeItem);
  // Lies almost exactly over the level bar and starts without text. The components receive it as
  // textNote; the description above, `note`, goes to the page instead.
  Text* error = Label(row, "TextError" + code, kBottomLeft, Vec2(220.0f, 22.0f), Vec2(190.0f, 16.0f), 16);
  AddOutline(*error, 1.5f);

  // Keep this group as the one level between the row and its button: the press finds the row by
  // depth, so an extra or a missing parent would lead it to the wrong object.
  GameObject* right = Rect(row, "Buy", kRight, Vec2(110.0f, kRowHeight - 10.0f), Vec2(-60.0f, 0.0f));
  Picture(right, "IconCoin", kTop, Vec2(22.0f), Vec2(-34.0f, -14.0f), "IconCoin");
  Text* cost = Label(right, "TextCost" + code, kTop, Vec2(80.0f, 22.0f), Vec2(12.0f, -14.0f), 18, palette::kSun);
  AddShadow(*cost);
  Button* button = ButtonTo(right, "ButtonUpgrade" + code, kBottom, Vec2(100.0f, 40.0f), Vec2(0.0f, 22.0f), nullptr, "",
                            palette::kMint);
  // Bound after creation because the target is the button's own object, which does not exist until
  // ButtonTo returns. ButtonUpgradesItem is added to that object below.
  button->AddOnClick(button->gameObject(), "ButtonClick");
  buy = Label(button->gameObject(), "Text", kMiddle, Vec2(90.0f, 32.0f), Vec2(0.0f), 18, palette::kInk);

  // The row's controller and the button's component share the code, the price text and the error
  // text. Give both the same codeItem, or the row would show one upgrade and the button act on
  // another.
  auto* controller = row->AddComponent<UpgradesController>();
  controller->codeItem = codeItem;
  controller->progressBox = fill;
  controller->textCost = cost;
  controller->textNote = error;
  auto* buyer = button->gameObject()->AddComponent<ButtonUpgradesItem>();
  buyer->codeItem = codeItem;
  // This is the whole box with its background, whereas the controller's progressBox is the fill
  // image inside it.
  buyer->progressBox = bar;
  buyer->textCost = cost;
  buyer->textNote = error;
  buyer->textCoin = textCoin;
}

void BuildUpgrades(PageShopItems& page, GameObject* root) {
  Text* title = nullptr;
  GameObject* panel = ContentPanel(root, "PanelUpgrades", palette::kGrape, title);
  page.panelUpgrades = panel;
  page.textUpgradeB = title;
  // Pointers to members let one table say which page fields each row fills, so the loop below
  // needs no case for each item.
  struct Row {
    const char* icon;
    PageShopItems::TextRef PageShopItems::*caption;
    PageShopItems::TextRef PageShopItems::*note;
  };
  // The position in this table is the row's codeItem, from 0 for IconJetpack to 5 for
  // IconHoverboard. Reordering the entries would change which upgrade each row stands for.
  const std::array<Row, 6> rows{{
      {"IconJetpack", &PageShopItems::textJetpack, &PageShopItems::textJetpackNote},
      {"IconSneaker", &PageShopItems::textSuperSneaker, &PageShopItems::textSuperSneakerNote},
      {"IconMagnet", &PageShopItems::textMagnet, &PageShopItems::textMagnetNote},
      {"IconMultiplier", &PageShopItems::textMultiplier, &PageShopItems::textMultiplierNote},
      {"IconHoverbike", &PageShopItems::textHoverbike, &PageShopItems::textHoverbikeNote},
      {"IconHoverboard", &PageShopItems::textHoverboardU, &PageShopItems::textHoverboardUNote},
  }};
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    Text *caption = nullptr, *note = nullptr, *buy = nullptr;
    UpgradeRow(panel, i, rows[static_cast<std::size_t>(i)].icon, caption, note, buy, page.textCoin.Get());
    page.*rows[static_cast<std::size_t>(i)].caption = caption;
    page.*rows[static_cast<std::size_t>(i)].note = note;
    // The upgrade captions take places 0 to 5 in textBuy; the single-use items follow them.
    page.textBuy.emplace_back(buy);
  }
}

// A single-use item: icon, caption, note, the player's total and a BUY button that stays
// disabled, since nothing sells these items for coins (they come from the track and rewards).
GameObject* SingleItemRow(GameObject* panel, int index, const char* icon, int codeItem, Text*& caption, Text*& note,
                          Text*& buy) {
  // Rows are 90 high and 96 apart, from -110 for index 0 to -398 for index 3. The index only
  // places and names the row; codeItem is what identifies the item.
  const float y = -110.0f - 96.0f * static_cast<float>(index);
  GameObject* row = Rect(panel, "RowItem" + std::to_string(index), kTop, Vec2(448.0f, 90.0f), Vec2(0.0f, y));
  AddImage(*row, palette::kPanelDeep, "PanelRound");
  AddImage(*Rect(row, "IconBack", kLeft, Vec2(68.0f), Vec2(44.0f, 0.0f)), Vec4(1.0f, 1.0f, 1.0f, 0.14f), "Circle");
  Picture(row, "Icon", kLeft, Vec2(58.0f), Vec2(44.0f, 0.0f), icon);
  caption = Label(row, "TextItem" + std::to_string(codeItem), kTopLeft, Vec2(220.0f, 26.0f), Vec2(190.0f, -16.0f), 18);
  caption->alignment = UiAnchor::middleLeft;
  note = Label(row, "TextItemNote" + std::to_string(codeItem), kTopLeft, Vec2(220.0f, 34.0f), Vec2(190.0f, -46.0f), 12, Vec4(0.8f, 0.86f, 1.0f, 1.0f));
  note->alignment = UiAnchor::middleLeft;
  GameObject* total = Rect(row, "Total" + std::to_string(codeItem), kBottomLeft, Vec2(220.0f, 20.0f), Vec2(190.0f, 12.0f));
  Text* totalText = AddLabel(*total, 15, palette::kSun, UiAnchor::middleLeft);
  // Sits on the total's object rather than on the row, which is why that object is returned for
  // the page's list.
  auto* stock = total->AddComponent<BuyItemController>();
  stock->codeItem = codeItem;
  stock->textTotal = totalText;
  // No target and no listener: a press on this button calls nothing.
  Button* button = ButtonTo(row, "ButtonBuy", kRight, Vec2(96.0f, 40.0f), Vec2(-58.0f, 0.0f), nullptr, "",
                            palette::kSun);
  buy = Label(button->gameObject(), "Text", kMiddle, Vec2(86.0f, 32.0f), Vec2(0.0f), 18, palette::kInk);
  auto* status = button->gameObject()->AddComponent<ButtonStatus>();
  status->myBackground = button->gameObject()->GetComponent<Image>();
  status->myText = buy;
  status->enableColorBackground = palette::kSun;
  status->enableColorText = palette::kInk;
  status->disableColorBackground = Vec4(0.42f, 0.45f, 0.55f, 1.0f);
  status->disableColorText = Vec4(0.78f, 0.8f, 0.86f, 1.0f);
  // Comes after the image, text and colours are assigned, so that they are in place when the
  // button is switched to its disabled look.
  status->Disable();
  return total;
}

void BuildBuyItems(PageShopItems& page, GameObject* root) {
  Text* title = nullptr;
  GameObject* panel = ContentPanel(root, "PanelBuyItem", palette::kMint, title);
  page.panelBuyItem = panel;
  page.textBuyItemB = title;
  // The coin and key totals above the single-use items.
  for (int code : {0, 1}) {
    // Code 0 is the coin total on the left, code 1 the key total on the right, 112 to either side
    // of the middle.
    GameObject* total = Rect(panel, code == 0 ? "TotalCoin" : "TotalKey", kTop, Vec2(200.0f, 24.0f),
                             Vec2(code == 0 ? -112.0f : 112.0f, -48.0f));
    Picture(total, "Icon", kLeft, Vec2(24.0f), Vec2(0.0f), code == 0 ? "IconCoin" : "IconKey");
    GameObject* text = Rect(total, "Total" + std::to_string(code), kRight, Vec2(170.0f, 24.0f), Vec2(-85.0f, 0.0f));
    auto* stock = text->AddComponent<BuyItemController>();
    stock->codeItem = code;
    stock->textTotal = AddLabel(*text, 16, palette::kPaper, UiAnchor::middleLeft);
    // Codes 0 and 1 are added first and the rows below add 2 to 5, so each entry's position in the
    // list equals its codeItem.
    page.listSingleItems.emplace_back(text);
  }
  page.textSingleUse = Label(panel, "TextSingleUse", kTop, Vec2(300.0f, 24.0f), Vec2(0.0f, -76.0f), 16, palette::kSun);
  struct Item {
    const char* icon;
    int codeItem;
    PageShopItems::TextRef PageShopItems::*caption;
    PageShopItems::TextRef PageShopItems::*note;
  };
  // The codes are written out because they start at 2, after coins and keys. They are a separate
  // numbering from the upgrades: the hoverboard is 2 here and 5 there.
  const std::array<Item, 4> items{{
      {"IconHoverboard", 2, &PageShopItems::textHoverboard, &PageShopItems::textHoverboardNote},
      {"IconMysteryBox", 3, &PageShopItems::textChestBox, &PageShopItems::textChestBoxNote},
      {"IconHeadStart", 4, &PageShopItems::textHeadStart, &PageShopItems::textHeadStartNote},
      {"IconScoreBooster", 5, &PageShopItems::textScoreBooster, &PageShopItems::textScoreBoosterNote},
  }};
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    const Item& item = items[static_cast<std::size_t>(i)];
    Text *caption = nullptr, *note = nullptr, *buy = nullptr;
    page.listSingleItems.emplace_back(SingleItemRow(panel, i, item.icon, item.codeItem, caption, note, buy));
    page.*item.caption = caption;
    page.*item.note = note;
    // Appended after the six upgrades, so these four captions take places 6 to 9. Swapping the two
    // builders would shift them all.
    page.textBuy.emplace_back(buy);
  }
  panel->SetActive(false);  // the upgrades show first
}

void BuildFooter(PageShopItems& page, GameObject* root, GameObject* camera) {
  // Like Play below, it calls its method on the camera object, so the page component handles both.
  RoundButton(root, "ButtonRank", kBottomLeft, 70.0f, Vec2(60.0f, 54.0f), camera, "ButtonRankClick", "IconTrophy",
              palette::kSun);
  Button* play = ButtonTo(root, "ButtonPlay", kBottom, Vec2(250.0f, 70.0f), Vec2(40.0f, 54.0f), camera,
                          "ButtonPlayClick", palette::kMint);
  Picture(play->gameObject(), "Glyph", kLeft, Vec2(36.0f), Vec2(34.0f, 0.0f), "GlyphPlay");
  // The caption is moved 16 to the right of the middle to make room for the play glyph at the
  // left.
  page.textPlay = Label(play->gameObject(), "Text", kMiddle, Vec2(170.0f, 52.0f), Vec2(16.0f, 0.0f), 32);
  AddOutline(*page.textPlay, 2.0f);
}

}  // namespace

void BuildShopPage(GameObject& container) {
  // Created first because the page component on it is what each builder fills in.
  GameObject* camera = GameObject::Create("MainCamera", &container);
  auto& page = *camera->AddComponent<PageShopItems>();
  GameObject* root = Fill(&container, "PageShop");
  // The backdrop and glow are added before the other elements so that they lie behind them.
  AddImage(*Fill(root, "Backdrop"), Vec4(0.1f, 0.2f, 0.5f, 1.0f));
  // At 900 pixels square it reaches past the 480 x 800 canvas on each side, so its edges stay out
  // of view.
  AddImage(*Rect(root, "Glow", kMiddle, Vec2(900.0f)), Vec4(0.45f, 0.9f, 0.8f, 0.25f), "Glow");
  BuildHeader(page, root, camera);
  BuildTabs(page, root, camera);
  BuildUpgrades(page, root);
  // Built after the upgrades so that its opaque panel lies above theirs when its tab is shown.
  BuildBuyItems(page, root);
  BuildFooter(page, root, camera);
}

}  // namespace content
