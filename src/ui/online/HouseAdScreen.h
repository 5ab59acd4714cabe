// The screen of the desktop advertising network's house adverts: it shows the full-screen advert
// the network has up (one of the game's promotions: a character, a board, the shop) with its
// countdown and a close button, and the banner strip while a banner is on the screen. It reads
// the network every frame; the close button closes the advert (a rewarded video closed before
// its countdown ends pays nothing). Without the house network it stays hidden.
#pragma once

#include <array>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/HouseAds.h"
#include "platform/Ref.h"
#include "platform/Text.h"

class HouseAdScreen : public platform::ComponentT<HouseAdScreen> {
 public:
  const char* TypeName() const override { return "HouseAdScreen"; }
  static void RegisterMethods(platform::MethodTable& table);

  static constexpr int kPromotions = 3;  // a character, a board, the shop

  platform::Ref<platform::GameObject> advert{"advert"};  // the full-screen page, shown while one is up
  std::array<platform::Ref<platform::GameObject>, kPromotions> promotions;  // one picture each
  platform::Ref<platform::Text> textTag{"textTag"}, textCountdown{"textCountdown"}, textNote{"textNote"},
      textPromotion{"textPromotion"};
  platform::Ref<platform::GameObject> bannerStrip{"bannerStrip"};
  platform::Ref<platform::Text> textBanner{"textBanner"};

  void Update() override;
  // The close button.
  void CloseAdvert();

 private:
  static platform::HouseAds* Network();
  void ShowAdvert(const platform::HouseAdShown& shown);
  void ShowCountdown(const platform::HouseAdShown& shown);

  bool showing_ = false;
  platform::AdSlot slot_ = platform::AdSlot::interstitial;
  int promotion_ = -1;
  int secondsShown_ = -1;
};
