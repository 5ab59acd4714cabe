/*
 * Writes a shop row's label from its codeItem: a usage text for the chest box, or the current
 * stock for a counted item. The label does not follow the stock by itself, so LoadDataNow must run
 * again after a change.
 */
#include "ui/progression/BuyItemController.h"

#include <string>

#include "state/Modules.h"
#include "ui/localisation/AllLanguages.h"
#include "ui/localisation/LanguageResources.h"

namespace {

// The stock a code counts; nullptr for the chest box and unknown codes.
const int* StockOf(int codeItem) {
  switch (codeItem) {
    case 0: return &Modules::totalCoin;
    case 1: return &Modules::totalKey;
    case 2: return &Modules::totalSkis;
    case 4: return &Modules::totalHeadStart;
    case 5: return &Modules::totalScoreBooster;
    default: return nullptr;
  }
}

}  // namespace

void BuyItemController::LoadDataNow() {
  const auto& tables = localisation::AllLanguages::Get();
  const int language = Modules::indexLanguage;
  platform::Text& label = *textTotal;
  label.fontSlot = localisation::FontSlotB(language);
  if (codeItem == 3) {
    label.SetText(localisation::Text(tables.shopUseRight, language));
  } else if (const int* stock = StockOf(codeItem)) {
    // With 7 keys, code 1 gives the shopTotal text, a space and "7". An unknown code keeps its old
    // text.
    label.SetText(localisation::Text(tables.shopTotal, language) + " " + std::to_string(*stock));
  }
}
