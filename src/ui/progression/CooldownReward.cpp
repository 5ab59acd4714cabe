#include "ui/progression/CooldownReward.h"

#include <algorithm>
#include <cmath>

#include "platform/Animator.h"
#include "platform/Log.h"
#include "platform/MethodRegistry.h"
#include "platform/Random.h"
#include "state/Modules.h"
#include "state/ModulesEffects.h"
#include "state/ModulesHelpers.h"
#include "state/ModulesSave.h"
#include "state/Wallet.h"
#include "ui/localisation/LanguageResources.h"
#include "ui/progression/ButtonStatus.h"

using localisation::AllLanguages;
using localisation::FontList;

namespace {

template <class Dialog>
void RegisterDialog(platform::MethodTable& table) {
  table.Add("ShowMessageBox", &Dialog::ShowMessageBox);
  table.Add("UpdateTime", &Dialog::UpdateTime);
  table.Add("ButtonViewAdsClick", &Dialog::ButtonViewAdsClick);
  table.Add("ButtonCloseClick", &Dialog::ButtonCloseClick);
  table.Add("CallReward", &Dialog::CallReward);
}

// A reward range's whole amount: from round(x) inclusive to round(y) exclusive; never negative.
int DrawAmount(platform::Vec2 range) {
  const float x = std::clamp(range.x, 0.0f, 1.0e6f), y = std::clamp(range.y, 0.0f, 1.0e6f);
  const int low = static_cast<int>(std::nearbyint(x));
  const int high = static_cast<int>(std::nearbyint(y));
  return high > low ? platform::Random::Range(low, high) : low;
}

}  // namespace

void CooldownKey::RegisterMethods(platform::MethodTable& table) { RegisterDialog<CooldownKey>(table); }
void CooldownSkis::RegisterMethods(platform::MethodTable& table) { RegisterDialog<CooldownSkis>(table); }

const FreeReward& CooldownKey::Kind() {
  static const FreeReward kind{"GetKey", "Key", &Modules::totalKey, &Modules::SaveKey, &AllLanguages::menuGetKeys,
                               &AllLanguages::menuNoteKeys};
  return kind;
}

const FreeReward& CooldownSkis::Kind() {
  static const FreeReward kind{"GetSkis", "Skis", &Modules::totalSkis, &Modules::SaveSkis,
                               &AllLanguages::menuGetHoverboard, &AllLanguages::menuNoteHoverboard};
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
  // No advertising network here: the watch button stays disabled whatever the bar says.
  if (platform::GameObject* button = buttonView.Get())
    if (auto* look = button->GetComponent<ButtonStatus>()) look->Disable();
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
    *kind.stock = 0;
    kind.save();
    if (platform::Text* counter = textNumMenu.Get()) counter->SetText("0");
    Modules::SaveNewDateTime(kind.timeKey);
    Close(self);
    return;
  }
  const double ratio = elapsed / std::max(secondsCooldown, 1);
  allowClick = ratio >= 1.0;
  if (platform::Text* status = textStatus.Get())
    localisation::ShowMessage(*status, allowClick ? t.menuClickView : t.menuPleaseWait, Modules::indexLanguage,
                              FontList::titles);
  if (platform::Image* bar = runProgress.Get()) bar->SetFillAmount(static_cast<float>(std::min(ratio, 1.0)));
}

void CooldownReward::ViewAds(const FreeReward& kind) {
  Modules::PlayButtonSound();
  if (!allowClick) return;
  Modules::SaveNewDateTime(kind.timeKey);
  Modules::itemBonusViewAds = kind.reward;
  platform::Log().info("free reward: no advertising network on this platform; no video is shown");
}

void CooldownReward::Close(platform::Component& self) {
  Modules::PlayButtonSound();
  self.CancelInvoke("UpdateTime");
  if (platform::GameObject* box = messageBox.Get())
    if (auto* animator = box->GetComponent<platform::Animator>()) animator->SetTrigger("TriClose");
}

void CooldownReward::Reward(const FreeReward& kind, bool watched) {
  if (!watched) return;
  if (kind.stock == &Modules::totalSkis)
    wallet::AddCapped(Modules::totalSkis, DrawAmount(Modules::numberSkisBonus), Modules::maxHoverboard);
  else
    wallet::AddCapped(Modules::totalKey, DrawAmount(Modules::numberKeyBonus), wallet::kUnbounded);
  kind.save();
}
