/*
 * Answers the buttons of the key-buying, first-gift and rating dialogs, fills in their texts, and
 * serves the animation events that hide a box or play its sound. Handlers are registered by name
 * in each class's method table. A revive that is cancelled or fails goes through DeclineRevive,
 * which either shows the gift or ends the run; closing the gift then ends it. The key and gift
 * dialogs switch themselves off, while the rating one only triggers its closing animation.
 */
#include "ui/frontend/RunDialogs.h"

#include <algorithm>
#include <string>

#include "state/Modules.h"
#include "state/ModulesEffects.h"
#include "state/ModulesHelpers.h"
#include "state/RunServices.h"
#include "state/ModulesSave.h"
#include "ui/frontend/PageMainGame.h"
#include "ui/localisation/AllLanguages.h"
#include "ui/localisation/LanguageResources.h"
#include "ui/localisation/LocalisedText.h"
#include "platform/Animator.h"
#include "platform/DeviceServices.h"
#include "platform/Engine.h"
#include "platform/MethodRegistry.h"
#include "ui/progression/ButtonStatus.h"

using platform::GameObject;

namespace {


void Trigger(GameObject& dialog, const char* trigger) {
  if (auto* animator = dialog.GetComponent<platform::Animator>()) animator->SetTrigger(trigger);
}

}  // namespace

// With bonusFirst at 0 the gift comes first and HandleGameOver waits for ButtonCloseBox; from 1 on
// the game over follows at once.
void DeclineRevive() {
  if (Modules::bonusFirst < 1)
    Modules::Lifecycle().ShowBonusFirst();
  else
    Modules::Lifecycle().HandleGameOver();
}

namespace Modules {

void SetStatusButShareVideo(GameObject* button) {
  if (button == nullptr) return;
  if (auto* status = button->GetComponent<ButtonStatus>()) status->Disable();
}

}  // namespace Modules

// ---- Buy keys ----

void MessageBuyKeys::RegisterMethods(platform::MethodTable& table) {
  table.Add("ButtonApply", &MessageBuyKeys::ButtonApply);
  table.Add("ButtonCancel", &MessageBuyKeys::ButtonCancel);
}

// Without a page on the main camera the price and key count stay as they were.
void MessageBuyKeys::StartShowMessage() {
  PageMainGame* page = PageMainGame::OnMainCamera();
  if (page == nullptr) return;
  page->UpdateNeedKeys(Modules::RevivePrice());
  page->UpdateKeys();
}

void MessageBuyKeys::ButtonApply() {
  // A false result means no revive took place, so the press ends like a cancel; the dialog closes
  // either way.
  if (!Modules::Lifecycle().HandleReborn()) DeclineRevive();
  Modules::PlayButtonSound();
  gameObject()->SetActive(false);
}

void MessageBuyKeys::ButtonCancel() {
  DeclineRevive();
  gameObject()->SetActive(false);
  Modules::PlayButtonSound();
}

// ---- First-game-over gift ----

void MessageBonusFirst::RegisterMethods(platform::MethodTable& table) {
  table.Add("ButtonCloseBox", &MessageBonusFirst::ButtonCloseBox);
}

void MessageBonusFirst::ButtonCloseBox() {
  gameObject()->SetActive(false);
  // Completes the game over that DeclineRevive held back for the gift.
  Modules::Lifecycle().HandleGameOver();
  Modules::PlayButtonSound();
}

// ---- Rate prompt ----

void MessageRate::RegisterMethods(platform::MethodTable& table) {
  table.Add("ButtonRateClick", &MessageRate::ButtonRateClick);
  table.Add("ButtonCloseClick", &MessageRate::ButtonCloseClick);
}

void MessageRate::StartShowMessage() {
  const auto& texts = localisation::AllLanguages::Get();
  localisation::ShowMessage(textTitle, texts.menuRate);
  localisation::ShowMessage(textNote, texts.menuNoteRate, localisation::FontList::running);
  localisation::ShowMessage(textButton, texts.menuButtonRate);
}

void MessageRate::ButtonRateClick() {
  if (auto* device = platform::Engine::Get().FindSystem<platform::DeviceServices>())
    device->OpenUrl(Modules::linkChange + Modules::linkStoreGame);
  // Set before the save, and even when no device service was found to open the store link.
  Modules::clickRate = 1;
  Modules::SaveRateGame();
  ButtonCloseClick();
}

// The object stays active here so that the closing animation can play.
void MessageRate::ButtonCloseClick() {
  Trigger(*gameObject(), "TriClose");
  Modules::PlayButtonSound();
}

// ---- Animation events ----

void DeactiveMessageBox::RegisterMethods(platform::MethodTable& table) {
  table.Add("DeactiveBox", &DeactiveMessageBox::DeactiveBox);
  table.Add("PlayAudioShow", &DeactiveMessageBox::PlayAudioShow);
}

// Switches the box off at once, so an animation event should call it only when the closing
// movement is done.
void DeactiveMessageBox::DeactiveBox() { gameObject()->SetActive(false); }

void DeactiveMessageBox::PlayAudioShow() { Modules::PlayAudioClipFree(Modules::audioShowMessage, false); }
