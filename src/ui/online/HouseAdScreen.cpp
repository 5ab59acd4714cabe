/*
 * Mirrors the state of the house advertising network on the screen by polling it in Update. While
 * an advert is up, ShowAdvert fills the page when the advert changes, and ShowCountdown then
 * renews the seconds. The shared fields remember what was last drawn, so unchanged texts are not
 * set again each frame. The banner strip is handled separately and can change with or without an
 * advert. Closing goes through the network, and the page follows on a later Update.
 */
#include "ui/online/HouseAdScreen.h"

#include <cmath>
#include <string>

#include "platform/Engine.h"
#include "platform/MethodRegistry.h"
#include "state/Modules.h"
#include "state/ModulesEffects.h"
#include "ui/localisation/AllLanguages.h"
#include "ui/localisation/LanguageResources.h"

using localisation::AllLanguages;
using localisation::FontList;
using platform::AdSlot;

namespace {

// Any number other than 0 or 1 gives the shop text, which the banner strip also uses by passing 2.
const localisation::Message& PromotionText(int promotion) {
  const AllLanguages& t = AllLanguages::Get();
  if (promotion == 0) return t.adsPromoCharacter;
  if (promotion == 1) return t.adsPromoBoard;
  return t.adsPromoShop;
}

void Say(const platform::Ref<platform::Text>& label, const localisation::Message& message, FontList fonts) {
  if (platform::Text* text = label.Get()) localisation::ShowMessage(*text, message, Modules::indexLanguage, fonts);
}

}  // namespace

void HouseAdScreen::RegisterMethods(platform::MethodTable& table) {
  table.Add("CloseAdvert", &HouseAdScreen::CloseAdvert);
}

// The result is null without an engine, without an advertising system, or when that system is of
// another kind. Update treats these cases alike and hides both page and strip.
platform::HouseAds* HouseAdScreen::Network() {
  platform::Engine* engine = platform::Engine::TryGet();
  platform::Advertising* network = engine ? engine->FindSystem<platform::Advertising>() : nullptr;
  return dynamic_cast<platform::HouseAds*>(network);
}

void HouseAdScreen::Update() {
  platform::HouseAds* network = Network();
  const platform::HouseAdShown* shown = network ? network->Shown() : nullptr;
  if (shown == nullptr) {
    if (showing_)
      if (platform::GameObject* page = advert.Get()) page->SetActive(false);
    showing_ = false;
  } else {
    if (!showing_ || shown->slot != slot_ || shown->promotion != promotion_) ShowAdvert(*shown);
    ShowCountdown(*shown);
  }
  const bool banner = network && (network->OnScreen(AdSlot::banner) || network->OnScreen(AdSlot::networkBanner));
  // The strip is touched only when its state differs from the network's, so its text is set once
  // per appearance.
  if (platform::GameObject* strip = bannerStrip.Get(); strip != nullptr && strip->activeSelf() != banner) {
    strip->SetActive(banner);
    if (banner) Say(textBanner, PromotionText(2), FontList::titles);
  }
}

void HouseAdScreen::ShowAdvert(const platform::HouseAdShown& shown) {
  showing_ = true;
  slot_ = shown.slot;
  promotion_ = shown.promotion % kPromotions;
  // No count of zero or more equals -1, so the ShowCountdown call that follows writes the seconds
  // even if the previous advert stopped at the same number.
  secondsShown_ = -1;
  for (int i = 0; i < kPromotions; ++i)
    if (platform::GameObject* picture = promotions[static_cast<std::size_t>(i)].Get()) picture->SetActive(i == promotion_);
  const AllLanguages& t = AllLanguages::Get();
  Say(textTag, t.adsAdvert, FontList::titles);
  Say(textPromotion, PromotionText(promotion_), FontList::titles);
  if (platform::Text* note = textNote.Get()) {
    note->gameObject()->SetActive(shown.slot == AdSlot::rewardedVideo);
    localisation::ShowMessage(*note, t.adsWatchToEnd, Modules::indexLanguage, FontList::running);
  }
  // The page is switched on last, once its picture and texts belong to the new advert.
  if (platform::GameObject* page = advert.Get()) page->SetActive(true);
}

void HouseAdScreen::ShowCountdown(const platform::HouseAdShown& shown) {
  // Rounding up shows 5 for 4.2 seconds left and 1 for 0.3, so 0 appears only when the time has
  // run out.
  const int seconds = static_cast<int>(std::ceil(shown.SecondsLeft()));
  if (seconds == secondsShown_) return;  // the text changes once a second
  secondsShown_ = seconds;
  platform::Text* text = textCountdown.Get();
  if (text == nullptr) return;
  const AllLanguages& t = AllLanguages::Get();
  const auto& lead = shown.slot == AdSlot::rewardedVideo ? t.adsRewardIn : t.adsClosesIn;
  localisation::ShowMessage(*text, lead, Modules::indexLanguage, FontList::titles);
  // The number is added to the lead text just set above. Without that reset, each second would
  // append to the previous number.
  text->SetText(text->text() + " " + std::to_string(seconds));
}

void HouseAdScreen::CloseAdvert() {
  Modules::PlayButtonSound();
  if (platform::HouseAds* network = Network()) network->CloseShown();
}
