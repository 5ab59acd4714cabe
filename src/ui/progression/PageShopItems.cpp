/*
 * Fills the shop's labels and counters from the language tables and the totals kept in Modules.
 * CallStart runs the full refresh, in which ChangeAllLanguage rewrites the captions and has the
 * stock objects reload; the coin and key counters can also be refreshed alone, by name through the
 * method table. The buttons that leave the shop hand its page object to page_navigation, and the
 * back key takes the same path as Home.
 */
#include "ui/progression/PageShopItems.h"

#include <array>
#include <utility>
#include <string>

#include "platform/Input.h"
#include "platform/MethodRegistry.h"
#include "state/Modules.h"
#include "state/ModulesEffects.h"
#include "ui/localisation/AllLanguages.h"
#include "ui/localisation/LanguageResources.h"
#include "ui/progression/BuyItemController.h"
#include "ui/progression/PageNavigation.h"
#include "world/cosmetic/Effects.h"

using localisation::AllLanguages;
using localisation::FontList;
using localisation::Message;

namespace {

void Show(const platform::Ref<platform::Text>& label, const Message& message, FontList fonts) {
  if (platform::Text* text = label.Get()) localisation::ShowMessage(*text, message, Modules::indexLanguage, fonts);
}

// For words put together at run time, which have no Message of their own. The font slot is set
// along with them, so the label follows the current language; an unset label is skipped.
void ShowText(const platform::Ref<platform::Text>& label, const std::string& words, FontList fonts) {
  if (platform::Text* text = label.Get()) {
    text->SetText(words);
    text->fontSlot = localisation::FontSlot(fonts, Modules::indexLanguage);
  }
}

}  // namespace

void PageShopItems::RegisterMethods(platform::MethodTable& table) {
  table.Add("CallStart", &PageShopItems::CallStart);
  table.Add("ChangeAllLanguage", &PageShopItems::ChangeAllLanguage);
  table.Add("UpdateCoins", &PageShopItems::UpdateCoins);
  table.Add("UpdateKeys", &PageShopItems::UpdateKeys);
  table.Add("ButtonBuyItemClick", &PageShopItems::ButtonBuyItemClick);
  table.Add("ButtonUpgradesClick", &PageShopItems::ButtonUpgradesClick);
  table.Add("ButtonPlayClick", &PageShopItems::ButtonPlayClick);
  table.Add("ButtonGoHomeClick", &PageShopItems::ButtonGoHomeClick);
  table.Add("ButtonRankClick", &PageShopItems::ButtonRankClick);
}

void PageShopItems::CallStart() {
  ChangeAllLanguage();
  UpdateCoins();
  UpdateKeys();
  // The score goes through the label's EffectUpScore; a label without that component keeps its
  // present text.
  if (platform::Text* high = textHighScore.Get())
    if (auto* counting = high->gameObject()->GetComponent<EffectUpScore>()) counting->StartEffect(Modules::totalScore);
}

void PageShopItems::ChangeAllLanguage() {
  const AllLanguages& t = AllLanguages::Get();
  for (const TextRef* tab : {&textBuyItemA, &textBuyItemB}) Show(*tab, t.shopBuyItem, FontList::titles);
  for (const TextRef* tab : {&textUpgradeA, &textUpgradeB}) Show(*tab, t.shopUpgrades, FontList::titles);
  Show(textSingleUse, t.shopSingleUse, FontList::titles);
  Show(textPlay, t.menuPlay, FontList::titles);
  for (const TextRef& buy : textBuy) Show(buy, t.shopButtonBuy, FontList::titles);
  ShowSingleUseTexts();
  ShowUpgradeTexts();
  // The item objects write their own data, so they are asked to reload after the page's captions;
  // empty references and objects without the controller are passed over.
  for (const ObjectRef& item : listSingleItems)
    if (platform::GameObject* object = item.Get())
      if (auto* stock = object->GetComponent<BuyItemController>()) stock->LoadDataNow();
}

void PageShopItems::ShowSingleUseTexts() {
  const AllLanguages& t = AllLanguages::Get();
  Show(textHoverboard, t.shopHoverboard, FontList::titles);
  Show(textHoverboardNote, t.shopDetailHoverboard, FontList::running);
  Show(textChestBox, t.shopChestBox, FontList::titles);
  Show(textChestBoxNote, t.shopDetailChestbox, FontList::running);
  Show(textHeadStart, t.shopHeadStart, FontList::titles);
  Show(textHeadStartNote, t.shopDetailHeadstart, FontList::running);
  Show(textScoreBooster, t.shopScoreBooster, FontList::titles);
  Show(textScoreBoosterNote, t.shopDetailScoreBooster, FontList::running);
}

void PageShopItems::ShowUpgradeTexts() {
  const AllLanguages& t = AllLanguages::Get();
  const int language = Modules::indexLanguage;
  // In item-code order: each caption, and its note "Increase time to use" + the caption.
  const std::array<std::pair<const TextRef*, const TextRef*>, 6> rows{{
      {&textJetpack, &textJetpackNote},
      {&textSuperSneaker, &textSuperSneakerNote},
      {&textMagnet, &textMagnetNote},
      {&textMultiplier, &textMultiplierNote},
      {&textHoverbike, &textHoverbikeNote},
      {&textHoverboardU, &textHoverboardUNote},
  }};
  // Paired with rows by index, so both arrays must keep the same order and length. Index 2, for
  // example, puts the magnet caption in textMagnet and appends the same caption to the general
  // upgrade note in textMagnetNote.
  const std::array<const Message*, 6> captions{&t.shopJetpack,      &t.shopSneaker,   &t.shopCoinMagnet,
                                               &t.shop2xMultiplier, &t.shopHoverbike, &t.shopHoverboard};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string& caption = localisation::Text(*captions[i], language);
    Show(*rows[i].first, *captions[i], FontList::titles);
    ShowText(*rows[i].second, localisation::Text(t.shopDetailUpgrades, language) + " " + caption, FontList::running);
  }
}

void PageShopItems::UpdateCoins() { ShowText(textCoin, std::to_string(Modules::totalCoin), FontList::titles); }
void PageShopItems::UpdateKeys() { ShowText(textKey, std::to_string(Modules::totalKey), FontList::titles); }

// The two tab buttons work by showing or hiding panelBuyItem alone; panelUpgrades is not switched
// here.
void PageShopItems::ButtonBuyItemClick() {
  Modules::PlayButtonSound();
  panelBuyItem->SetActive(true);
}

void PageShopItems::ButtonUpgradesClick() {
  Modules::PlayButtonSound();
  panelBuyItem->SetActive(false);
}

// Navigation must hide the whole shop, so it gets the container from Modules and not the object
// that carries this component.
platform::GameObject& PageShopItems::Page() const { return *Modules::containShopItem; }

void PageShopItems::ButtonPlayClick() { page_navigation::Play(Page()); }
void PageShopItems::ButtonGoHomeClick() { page_navigation::Home(Page()); }
void PageShopItems::ButtonRankClick() { page_navigation::Rank(Page()); }

void PageShopItems::Update() {
  if (platform::Input::GetKeyDown(platform::Key::escape)) ButtonGoHomeClick();
}
