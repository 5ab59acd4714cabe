/*
 * Runs the offer as a count of physics steps, guarded by mesShow. StartShowMessage works out the
 * length and sets the flag last; FixedUpdate advances the count and declines when it is used up.
 * Both click handlers clear the flag, so the timeout cannot decline an offer that was already
 * answered.
 */
#include "ui/frontend/MessageSaveMe.h"

#include <algorithm>
#include <string>

#include "state/Modules.h"
#include "state/ModulesEffects.h"
#include "state/ModulesHelpers.h"
#include "state/RunServices.h"
#include "ui/frontend/RunDialogs.h"
#include "ui/localisation/AllLanguages.h"
#include "ui/localisation/LanguageResources.h"
#include "platform/Animator.h"
#include "platform/MethodRegistry.h"

void MessageSaveMe::RegisterMethods(platform::MethodTable& table) {
  table.Add("ButtonSaveMeClick", &MessageSaveMe::ButtonSaveMeClick);
  table.Add("PanelOutsideClick", &MessageSaveMe::PanelOutsideClick);
}

void MessageSaveMe::StartShowMessage() {
  Modules::SetStatusButShareVideo(butShareVideo.Get());
  const auto& texts = localisation::AllLanguages::Get();
  if (platform::Text* title = textSaveMe.Get()) localisation::ShowMessage(*title, texts.playSaveMe, Modules::indexLanguage);
  if (platform::Text* caption = textButUpVideo.Get())
    localisation::ShowMessage(*caption, texts.menuUpVideo, Modules::indexLanguage);
  totalTextKey->SetText(std::to_string(Modules::totalKey));
  textKey->SetText(std::to_string(Modules::RevivePrice()));
  iconCooldown->SetFillAmount(1.0f);
  totalTime = Modules::SecondsToTimePerFrame(timeCooldown);
  tunTime = 0;
  mesShow = true;
}

void MessageSaveMe::FixedUpdate() {
  if (!mesShow) return;
  if (tunTime < totalTime) {
    ++tunTime;
    // The count is raised before the division, so the ring ends empty: with totalTime at 150, step
    // 75 leaves 0.5 and step 150 leaves 0. The decline follows one step later.
    const float left = 1.0f - static_cast<float>(tunTime) / static_cast<float>(std::max(totalTime, 1));
    iconCooldown->SetFillAmount(std::clamp(left, 0.0f, 1.0f));
    return;
  }
  mesShow = false;
  Decline();
}

void MessageSaveMe::ButtonSaveMeClick() {
  if (tunTime >= totalTime) return;
  Modules::PlayButtonSound();
  // A refused revive opens the buy-keys dialog instead, but the code below closes this offer in
  // both cases, without calling Decline.
  if (!Modules::Lifecycle().HandleReborn()) {
    platform::GameObject& buyKeys = *Modules::mesNotEnoughKey;
    buyKeys.SetActive(true);
    if (auto* dialog = buyKeys.GetComponent<MessageBuyKeys>()) dialog->StartShowMessage();
  }
  if (auto* animator = gameObject()->GetComponent<platform::Animator>()) animator->SetTrigger("TriClose");
  tunTime = 0;
  mesShow = false;
}

void MessageSaveMe::PanelOutsideClick() {
  mesShow = false;
  Decline();
}

void MessageSaveMe::Decline() {
  DeclineRevive();
  gameObject()->SetActive(false);
}

