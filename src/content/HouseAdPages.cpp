// The house adverts: a deep page over everything that takes every press, the "ADVERT" tag, the
// countdown and the close button along the top, and in the middle one picture per promotion (the
// character, the board, the shop) in a burst of light, with its line below and the game's name.
#include "content/HouseAdPages.h"

#include <array>
#include <string>

#include "content/MainPageParts.h"
#include "content/SceneWidgets.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "ui/localisation/AllLanguages.h"
#include "ui/online/HouseAdScreen.h"

namespace content {

using namespace platform;
using namespace widgets;
using namespace main_page;

namespace {

// Builds the advert screen as two branches under one object, the full-page advert and a top
// banner, both switched off before the builder returns. The view component goes onto that root
// first, because the helpers store their labels and objects in it as they create them. The
// promotion table drives the pictures: the entry at index i becomes the picture in slot i of the
// view. Presses on the close button travel back by method name to the root, where the view sits.
struct Promotion {
  const char* name;
  const char* icon;
  Vec4 accent;
};
constexpr std::array<Promotion, HouseAdScreen::kPromotions> kPromotions = {{
    {"PromotionCharacter", "IconHero", palette::kGrape},
    {"PromotionBoard", "IconHoverboard", palette::kMint},
    {"PromotionShop", "IconShop", palette::kSun},
}};

GameObject* PromotionPicture(GameObject* page, const Promotion& promotion) {
  GameObject* picture = Rect(page, promotion.name, kMiddle, Vec2(420.0f), Vec2(0.0f, 60.0f));
  // Just the accent's red, green and blue are used; the alpha is fixed at 0.45. At 460 the glow
  // reaches 20 pixels past each side of the 420 picture.
  AddImage(*Rect(picture, "Glow", kMiddle, Vec2(460.0f)), Vec4(promotion.accent.r, promotion.accent.g,
                                                               promotion.accent.b, 0.45f), "Glow");
  GameObject* burst = Rect(picture, "Burst", kMiddle, Vec2(380.0f));
  AddImage(*burst, Vec4(1.0f, 1.0f, 1.0f, 0.22f), "Burst");
  AddPulse(*burst, 1.6f, 0.06f);
  Picture(picture, "Icon", kMiddle, Vec2(210.0f), Vec2(0.0f), promotion.icon);
  // The three pictures share one place on the page, so they start hidden and the view has to pick
  // which to show.
  picture->SetActive(false);
  return picture;
}

void TopBar(GameObject* page, GameObject* screen, HouseAdScreen& view) {
  GameObject* tag = Rect(page, "AdTag", kTopLeft, Vec2(130.0f, 40.0f), Vec2(84.0f, -40.0f));
  AddImage(*tag, palette::kSun, "Pill");
  view.textTag = Label(tag, "TextAdTag", kMiddle, Vec2(120.0f, 34.0f), Vec2(0.0f), 20, palette::kInk);
  GameObject* count = Rect(page, "AdCountdown", kTop, Vec2(176.0f, 44.0f), Vec2(8.0f, -40.0f));
  AddImage(*count, Vec4(0.0f, 0.0f, 0.0f, 0.45f), "Pill");
  view.textCountdown = Label(count, "TextAdCountdown", kMiddle, Vec2(166.0f, 36.0f), Vec2(0.0f), 22, palette::kPaper);
  RoundButton(page, "ButtonCloseAd", kTopRight, 56.0f, Vec2(-40.0f, -40.0f), screen, "CloseAdvert", "GlyphClose",
              palette::kCoral);
}

void BannerStrip(GameObject* screen, HouseAdScreen& view) {
  // A child of the screen, not of the page, so the banner can show while the full-page advert is
  // switched off.
  GameObject* strip = Rect(screen, "AdBanner", kTop, Vec2(480.0f, 64.0f), Vec2(0.0f, -32.0f));
  AddImage(*strip, palette::kPanelDeep);
  Picture(strip, "Icon", Vec2(0.0f, 0.5f), Vec2(48.0f), Vec2(36.0f, 0.0f), "IconShop");
  view.textBanner = Label(strip, "TextAdBanner", kMiddle, Vec2(360.0f, 40.0f), Vec2(24.0f, 0.0f), 20, palette::kSun);
  view.bannerStrip = strip;
  strip->SetActive(false);
}

}  // namespace

GameObject* BuildHouseAdScreen(GameObject& canvas) {
  GameObject* screen = Fill(&canvas, "HouseAds");
  auto* view = screen->AddComponent<HouseAdScreen>();
  GameObject* page = Fill(screen, "HouseAd");
  AddImage(*page, Vec4(palette::kPanelDeep.r, palette::kPanelDeep.g, palette::kPanelDeep.b, 1.0f))->raycastTarget =
      true;  // the game under the advert takes no press
  AddImage(*Rect(page, "Vignette", kMiddle, Vec2(480.0f, 800.0f)), Vec4(0.0f, 0.0f, 0.0f, 0.5f), "Vignette");
  // The table's length is HouseAdScreen::kPromotions, so its order is the view's index order;
  // reordering the rows changes which promotion an index means.
  for (std::size_t i = 0; i < kPromotions.size(); ++i) view->promotions[i] = PromotionPicture(page, kPromotions[i]);
  TopBar(page, screen, *view);
  Text* name = Label(page, "TextAdGame", kMiddle, Vec2(420.0f, 70.0f), Vec2(0.0f, -200.0f), 54, palette::kSun);
  name->SetText(std::string(localisation::kGameName));
  AddOutline(*name, 3.0f);
  view->textPromotion = Label(page, "TextAdPromotion", kMiddle, Vec2(420.0f, 80.0f), Vec2(0.0f, -270.0f), 26);
  AddOutline(*view->textPromotion, 2.0f);
  view->textNote = Label(page, "TextAdNote", kBottom, Vec2(420.0f, 40.0f), Vec2(0.0f, 60.0f), 18,
                         Vec4(0.85f, 0.88f, 0.95f, 1.0f));
  view->advert = page;
  // The page and the strip are switched off, but the screen object stays active and keeps its
  // component on an active object.
  page->SetActive(false);
  BannerStrip(screen, *view);
  return screen;
}

}  // namespace content
