/*
 * Buys the next level of one upgrade with coins, taking the price from the text shown in textCost,
 * which must therefore be current. ButtonClick chooses between a purchase and an error. A purchase
 * saves the coins and the level and has the row reload; an error swaps the level bar for a note
 * until a timed call swaps them back. Start must read the note's colour before the first error,
 * since ReturnValueTotal restores it.
 */
#include "ui/progression/ButtonUpgradesItem.h"

#include "platform/MethodRegistry.h"
#include "state/Modules.h"
#include "state/ModulesEffects.h"
#include "state/ModulesHelpers.h"
#include "state/ModulesSave.h"
#include "state/Wallet.h"
#include "ui/localisation/AllLanguages.h"
#include "ui/localisation/LanguageResources.h"
#include "ui/progression/UpgradeLevels.h"
#include "ui/progression/UpgradesController.h"

using platform::GameObject;

void ButtonUpgradesItem::RegisterMethods(platform::MethodTable& table) {
  table.Add("ButtonClick", &ButtonUpgradesItem::ButtonClick);
  table.Add("ReturnValueTotal", &ButtonUpgradesItem::ReturnValueTotal);
}

void ButtonUpgradesItem::Start() {
  if (const platform::Text* note = textNote.Get()) colorNote_ = note->color();
}

void ButtonUpgradesItem::ButtonClick() {
  textNote->fontSlot = localisation::FontSlotB(Modules::indexLanguage);
  Modules::PlayButtonSound();
  const int* level = upgrades::LevelOf(codeItem);
  if (level == nullptr) return;
  const auto& tables = localisation::AllLanguages::Get();
  const int price = Modules::IntParseFast(textCost->text());
  // Coins are tested first, so a row at its highest level still reports too few coins when both
  // apply.
  if (Modules::totalCoin < price)
    ShowError(localisation::Text(tables.shopNotEnough, Modules::indexLanguage));
  else if (*level < Modules::maxLevelItem)
    BuyNextLevel(price);
  else
    ShowError(localisation::Text(tables.shopMaxLevel, Modules::indexLanguage));
}

void ButtonUpgradesItem::BuyNextLevel(int price) {
  // The level is raised only after the coins were taken.
  if (!wallet::Spend(Modules::totalCoin, price)) return;
  upgrades::RaiseLevel(codeItem);
  Modules::SaveCoin();
  textCoin->SetText(std::to_string(Modules::totalCoin));
  upgrades::SaveLevel(codeItem);
  // The row's controller sits two levels above the button.
  GameObject* row = gameObject()->parent() != nullptr ? gameObject()->parent()->parent() : nullptr;
  // The reload comes last, so the row reads the raised level.
  if (auto* controller = row != nullptr ? row->GetComponent<UpgradesController>() : nullptr) controller->LoadDataNow();
}

void ButtonUpgradesItem::ShowError(const std::string& errorData) {
  progressBox->SetActive(false);
  platform::Text& note = *textNote;
  note.gameObject()->SetActive(true);
  note.SetText(errorData);
  note.SetColor(colorError);
  // The string must match the name given in RegisterMethods.
  Invoke("ReturnValueTotal", 1.0f);
}

void ButtonUpgradesItem::ReturnValueTotal() {
  progressBox->SetActive(true);
  platform::Text& note = *textNote;
  note.gameObject()->SetActive(false);
  note.SetText("");
  note.SetColor(colorNote_);
}
