#include "ui/progression/CooldownReward.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/Animator.h"
#include "platform/Log.h"
#include "state/Modules.h"
#include "state/ModulesEffects.h"
#include "state/ModulesHelpers.h"
#include "state/ModulesSave.h"
#include "ui/online/ModulesAds.h"
#include "ui/localisation/LanguageResources.h"
#include "ui/progression/ButtonStatus.h"

using localisation::AllLanguages;
using localisation::FontList;

namespace {

// The stock the dialog pays, as the main page's counter shows it.
int StockOf(const FreeReward& kind) {
  return std::string_view(kind.reward) == "Key" ? Modules::totalKey : Modules::totalSkis;
}

}  // namespace

const FreeReward& CooldownKey::Kind() {
  static const FreeReward kind{"GetKey", "Key", &AllLanguages::menuGetKeys, &AllLanguages::menuNoteKeys};
  return kind;
}

const FreeReward& CooldownSkis::Kind() {
  static const FreeReward kind{"GetSkis", "Skis", &AllLanguages::menuGetHoverboard, &AllLanguages::menuNoteHoverboard};
  return kind;
}

void CooldownReward::Open(platform::Component& self, const FreeReward& kind) {
  const AllLanguages& t = AllLanguages::Get();
  const int language = Modules::indexLanguage;
  if (platform::Text* title = textTitle.Get()) localisation::ShowMessage(*title, t.*kind.title, language, FontList::titles);
  if (platform::Text* info = textInfo.Get()) localisation::ShowMessage(*info, t.*kind.info, language, FontList::running);
  const bool full = runProgress && runProgress->fillAmount() >= 1.0f;
  if (platform::Text* status = textStatus.Get())
    localisation::ShowMessage(*status, full ? t.menuClickView : t.menuPleaseWait, language, FontList::titles);
  allowClick = false;  // until the first update has read the stored time
  ShowWatchButton();
  self.CancelInvoke("UpdateTime");
  self.InvokeRepeating("UpdateTime", 0.0f, 1.0f);
}

void CooldownReward::Refresh(platform::Component& self, const FreeReward& kind) {
  const auto last = Modules::LoadOldDateTime(kind.timeKey).ToUnixSeconds();
  const auto now = Modules::DateTime::Now().ToUnixSeconds();
  const double elapsed = last && now ? static_cast<double>(*now - *last) : 0.0;
  const AllLanguages& t = AllLanguages::Get();
  if (elapsed < 0.0) {
    // The clock was set back past the last press: the stock the dialog pays goes, and the wait
    // starts again from now.
    Modules::ForfeitFreeRewardStock(kind.reward);
    if (platform::Text* counter = textNumMenu.Get()) counter->SetText(std::to_string(StockOf(kind)));
    Modules::SaveNewDateTime(kind.timeKey);
    Close(self);
    return;
  }
  const double ratio = elapsed / std::max(secondsCooldown, 1);
  allowClick = ratio >= 1.0;
  ShowWatchButton();
  if (platform::Text* status = textStatus.Get())
    localisation::ShowMessage(*status, allowClick ? t.menuClickView : t.menuPleaseWait, Modules::indexLanguage,
                              FontList::titles);
  if (platform::Image* bar = runProgress.Get()) bar->SetFillAmount(static_cast<float>(std::min(ratio, 1.0)));
}

void CooldownReward::ViewAds(const FreeReward& kind) {
  Modules::PlayButtonSound();
  if (!allowClick) return;
  // The wait restarts at the press, whether or not a video then shows: it is saved first, so
  // that a restart in the middle of the video does not open the offer again.
  Modules::SaveNewDateTime(kind.timeKey);
  Modules::RequestRewardVideoFor(kind.reward, true, [](bool watched) { Reward(watched); });
}

// The watch button takes presses only while the bar is full.
void CooldownReward::ShowWatchButton() {
  if (platform::GameObject* button = buttonView.Get())
    if (auto* look = button->GetComponent<ButtonStatus>()) allowClick ? look->Enable() : look->Disable();
}

void CooldownReward::Close(platform::Component& self) {
  Modules::PlayButtonSound();
  self.CancelInvoke("UpdateTime");
  if (platform::GameObject* box = messageBox.Get())
    if (auto* animator = box->GetComponent<platform::Animator>()) animator->SetTrigger("TriClose");
}

void CooldownReward::Reward(bool watched) {
  if (watched) Modules::RewardKeysSkis();
}
