/*
 * Fills one shop row from the level its item code names: Start hides the note, then LoadDataNow
 * writes the price and the bar. LoadDataNow is also registered by name; after a level changes it
 * must run again, since nothing here polls.
 */
#include "ui/progression/UpgradesController.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/MethodRegistry.h"
#include "state/ModulesTunables.h"

void UpgradesController::RegisterMethods(platform::MethodTable& table) {
  table.Add("LoadDataNow", &UpgradesController::LoadDataNow);
}

void UpgradesController::Start() {
  if (platform::Text* note = textNote.Get()) note->gameObject()->SetActive(false);
  LoadDataNow();
}

void UpgradesController::LoadDataNow() {
  const int* level = upgrades::LevelOf(codeItem);
  // An unknown code leaves the row's text and bar as they were.
  if (level == nullptr) return;
  textCost->SetText(upgrades::PriceText(upgrades::NextLevelPrice(*level, maxCost)));
  // At least 1, so a maximum of 0 cannot divide by zero; level 3 of 10 fills 0.3 of the bar.
  const float levels = static_cast<float>(std::max(Modules::maxLevelItem, 1));
  progressBox->SetFillAmount(std::clamp(static_cast<float>(*level) / levels, 0.0f, 1.0f));
}
