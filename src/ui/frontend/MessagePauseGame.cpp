/*
 * Fills the pause dialog's labels, then ends the pause in one of two ways. Going home restores the
 * time scale at once and banks the run's coins. Closing hands over to a chain of components: the
 * dialog activates the countdown object, that object instantiates the number, and the number's
 * steps restore the time scale and hide the countdown object again. Each link gives the next one
 * its references before they are used, so the order inside the click handlers matters.
 */
#include "ui/frontend/MessagePauseGame.h"

#include <string>

#include "state/Modules.h"
#include "state/ModulesEffects.h"
#include "state/RunServices.h"
#include "state/ModulesSave.h"
#include "state/Wallet.h"
#include "ui/frontend/RunDialogs.h"
#include "ui/localisation/AllLanguages.h"
#include "ui/localisation/LanguageResources.h"
#include "ui/localisation/LocalisedText.h"
#include "ui/online/ModulesAds.h"
#include "platform/Animator.h"
#include "platform/ContentError.h"
#include "platform/Input.h"
#include "platform/MethodRegistry.h"
#include "platform/Time.h"

using platform::GameObject;

void MessagePauseGame::RegisterMethods(platform::MethodTable& table) {
  table.Add("ButtonCloseClick", &MessagePauseGame::ButtonCloseClick);
  table.Add("ButtonHomeClick", &MessagePauseGame::ButtonHomeClick);
  table.Add(localisation::kLanguageChangedNotice, &MessagePauseGame::UpdateLanguages);
}

void MessagePauseGame::ShowMessageBox() {
  Modules::SetStatusButShareVideo(butShareVideo.Get());
  UpdateLanguages();
}

void MessagePauseGame::UpdateLanguages() {
  const auto& texts = localisation::AllLanguages::Get();
  localisation::ShowMessage(textSetting, texts.playSetting);
  localisation::ShowMessage(textGoHome, texts.playGoHome);
  localisation::ShowMessage(textButUpVideo, texts.menuUpVideo);
}

void MessagePauseGame::Update() {
  if (!platform::Input::GetKeyDown(platform::Key::escape)) return;
  if (const GameObject* settings = settingsDialog.Get(); settings != nullptr && settings->activeInHierarchy()) return;
  ButtonCloseClick();
}

void MessagePauseGame::ButtonCloseClick() {
  if (auto* animator = gameObject()->GetComponent<platform::Animator>()) animator->SetTrigger("TriClose");
  GameObject& countdown = *countTimeResume;
  countdown.SetActive(true);
  auto* count = countdown.GetComponent<MessageTimeCount>();
  if (count == nullptr) throw platform::ContentError("the resume countdown carries no MessageTimeCount");
  // StartCount instantiates this template, so it has to be handed over first.
  count->effectTimeShow = effectCount.Get();
  count->StartCount();
  Modules::PlayButtonSound();
}

void MessagePauseGame::ButtonHomeClick() {
  Modules::CheckShowAds();
  // No countdown runs on this path, so the time scale is restored from 0 here.
  platform::Time::SetTimeScale(1.0f);
  Modules::Lifecycle().UpdateIndexRunTerrain();
  Modules::KeepBestScore();
  wallet::Add(Modules::totalCoin, Modules::coinPlayer);
  Modules::SaveCoin();
  gameObject()->SetActive(false);
}

void MessageTimeCount::StartCount() {
  localisation::ShowMessage(textStartIn, localisation::AllLanguages::Get().playStartIn);
  GameObject* number = GameObject::Instantiate(*effectTimeShow, gameObject());
  number->transform().localPosition = pointShow;
  auto* count = number->GetComponent<UpdateCountTime>();
  if (count == nullptr) throw platform::ContentError("the countdown number carries no UpdateCountTime");
  // The new number needs both values from its creator: it hides parentMe when it finishes and
  // counts down from timeBegin.
  count->parentMe = gameObject();
  count->timeBegin = numberBegin;
}

void UpdateCountTime::RegisterMethods(platform::MethodTable& table) {
  table.Add("UpdateValueCount", &UpdateCountTime::UpdateValueCount);
}

void UpdateCountTime::Start() { Show(); }

void UpdateCountTime::UpdateValueCount() {
  // With timeBegin at 3 the number shows 3 from Start, then 2, 1 and 0; the third step shows 0 and
  // goes on to resume the run.
  --timeBegin;
  Show();
  if (timeBegin > 0) return;
  platform::Time::SetTimeScale(1.0f);
  if (GameObject* dialog = parentMe.Get()) dialog->SetActive(false);
  GameObject::Destroy(gameObject());
}

void UpdateCountTime::Show() {
  if (platform::Text* text = myText.Get()) text->SetText(std::to_string(timeBegin));
}
