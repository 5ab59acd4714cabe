// The shop page: the six power-up upgrades and the player's stocks of coins, keys and single-use
// items, in the current language, with the way back to the main page and the leaderboard.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Text.h"

class PageShopItems : public platform::ComponentT<PageShopItems> {
 public:
  using TextRef = platform::Ref<platform::Text>;
  using ObjectRef = platform::Ref<platform::GameObject>;

  const char* TypeName() const override { return "PageShopItems"; }
  static void RegisterMethods(platform::MethodTable& table);

  // ---- tabs and captions
  TextRef textBuyItemA{"textBuyItemA"}, textBuyItemB{"textBuyItemB"}, textUpgradeA{"textUpgradeA"},
      textUpgradeB{"textUpgradeB"}, textSingleUse{"textSingleUse"}, textPlay{"textPlay"};
  std::vector<TextRef> textBuy;  // every "BUY" caption
  // ---- single-use items
  TextRef textHoverboard{"textHoverboard"}, textHoverboardNote{"textHoverboardNote"}, textChestBox{"textChestBox"},
      textChestBoxNote{"textChestBoxNote"}, textHeadStart{"textHeadStart"}, textHeadStartNote{"textHeadStartNote"},
      textScoreBooster{"textScoreBooster"}, textScoreBoosterNote{"textScoreBoosterNote"};
  // ---- upgrades, in item-code order (jetpack, sneaker, magnet, multiplier, hoverbike, hoverboard)
  TextRef textJetpack{"textJetpack"}, textSuperSneaker{"textSuperSneaker"}, textMagnet{"textMagnet"},
      textMultiplier{"textMultiplier"}, textHoverbike{"textHoverbike"}, textHoverboardU{"textHoverboardU"};
  TextRef textJetpackNote{"textJetpackNote"}, textSuperSneakerNote{"textSuperSneakerNote"},
      textMagnetNote{"textMagnetNote"}, textMultiplierNote{"textMultiplierNote"},
      textHoverbikeNote{"textHoverbikeNote"}, textHoverboardUNote{"textHoverboardUNote"};
  std::vector<ObjectRef> listSingleItems;  // objects with a BuyItemController
  // ---- panels and counters
  ObjectRef panelBuyItem{"panelBuyItem"}, panelUpgrades{"panelUpgrades"};
  TextRef textCoin{"textCoin"}, textKey{"textKey"}, textHighScore{"textHighScore"};

  // Refreshes the whole page; the pages that open the shop call it.
  void CallStart();
  void ChangeAllLanguage();
  void UpdateCoins();
  void UpdateKeys();
  void ButtonBuyItemClick();
  void ButtonUpgradesClick();
  void ButtonPlayClick();
  void ButtonGoHomeClick();
  void ButtonRankClick();
  // The device back key acts as Home.
  void Update() override;

 private:
  void ShowSingleUseTexts();
  void ShowUpgradeTexts();
  platform::GameObject& Page() const;
};
