/*
 * Runs the two ways out of the pause dialog: closing it counts down to the resumed run, and going
 * home banks the run's score and coins. ButtonCloseClick activates the countdown panel and hands
 * its MessageTimeCount a number template. StartCount creates the number from it, and the number's
 * UpdateCountTime restores the time scale, hides the panel and destroys itself at zero. The button
 * handlers and the countdown step are also registered in the method table, so they can be called
 * by name.
 */
#include "frontend/MessagePauseGame.h"

#include <string>

#include "core/Modules.h"
#include "core/ModulesFeedback.h"
#include "core/ModulesLifecycle.h"
#include "core/ModulesSave.h"
#include "core/Wallet.h"
#include "frontend/RunDialogs.h"
#include "localisation/AllLanguages.h"
#include "localisation/LanguageResources.h"
#include "online/ModulesAds.h"
#include "platform/Animator.h"
#include "platform/ContentError.h"
#include "platform/Input.h"
#include "platform/MethodRegistry.h"
#include "platform/Time.h"

using platform::GameObject;

namespace {

// A label that isn't set is skipped, so a dialog may leave out some of its texts.
void Fill(const platform::Ref<platform::Text>& label, const localisation::Message& message) {
  if (platform::Text* text = label.Get()) localisation::ShowMessage(*text, message, Modules::indexLanguage);
}

}  // namespace

void MessagePauseGame::RegisterMethods(platform::MethodTable& table) {
  table.Add("ButtonCloseClick", &MessagePauseGame::ButtonCloseClick);
  table.Add("ButtonHomeClick", &MessagePauseGame::ButtonHomeClick);
}

void MessagePauseGame::ShowMessageBox() {
  Modules::SetStatusButShareVideo(butShareVideo.Get());
  UpdateLanguages();
}

void MessagePauseGame::UpdateLanguages() {
  const auto& texts = localisation::AllLanguages::Get();
  Fill(textSetting, texts.playSetting);
  Fill(textGoHome, texts.playGoHome);
  Fill(textButUpVideo, texts.menuUpVideo);
}

void MessagePauseGame::Update() {
  if (platform::Input::GetKeyDown(platform::Key::escape)) ButtonCloseClick();
}

void MessagePauseGame::ButtonCloseClick() {
  if (auto* animator = gameObject()->GetComponent<platform::Animator>()) animator->SetTrigger("TriClose");
  GameObject& countdown = *countTimeResume;
  countdown.SetActive(true);
  auto* count = countdown.GetComponent<MessageTimeCount>();
  if (count == nullptr) throw platform::ContentError("the resume countdown carries no MessageTimeCount");
  // The template has to be handed over first, because StartCount dereferences it to create the
  // number.
  count->effectTimeShow = effectCount.Get();
  count->StartCount();
  Modules::PlayButtonSound();
}

void MessagePauseGame::ButtonHomeClick() {
  Modules::CheckShowAds();
  platform::Time::SetTimeScale(1.0f);
  Modules::UpdateIndexRunTerrain();
  // Only a strictly higher score replaces the stored best; an equal one writes nothing.
  if (Modules::scorePlayer > Modules::totalScore) {
    Modules::totalScore = Modules::scorePlayer;
    Modules::SaveScore();
  }
  // SaveCoin writes totalCoin, so the run's coins have to be added before it.
  wallet::Add(Modules::totalCoin, Modules::coinPlayer);
  Modules::SaveCoin();
  gameObject()->SetActive(false);
}

void MessageTimeCount::StartCount() {
  Fill(textStartIn, localisation::AllLanguages::Get().playStartIn);
  GameObject* number = GameObject::Instantiate(*effectTimeShow, gameObject());
  number->transform().localPosition = pointShow;
  auto* count = number->GetComponent<UpdateCountTime>();
  if (count == nullptr) throw platform::ContentError("the countdown number carries no UpdateCountTime");
  // The number gets the panel as parentMe, so that its last step can hide the whole countdown.
  count->parentMe = gameObject();
  count->timeBegin = numberBegin;
}

void UpdateCountTime::RegisterMethods(platform::MethodTable& table) {
  table.Add("UpdateValueCount", &UpdateCountTime::UpdateValueCount);
}

void UpdateCountTime::Start() { Show(); }

// Lowers the number before showing it. Starting at 3, successive calls show 2, 1 and 0, and the
// call that shows 0 also resumes the game.
void UpdateCountTime::UpdateValueCount() {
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
