// The free-reward dialogs of the menu's "+" buttons: one key (CooldownKey) or one or two
// hoverboards (CooldownSkis) for a rewarded video, at most once every `secondsCooldown` seconds,
// counted from the stored time of the last press. The dialog shows the waiting bar filling and
// "Please wait!" or "Click view"; the watch button takes presses once the bar is full. A press
// restarts the wait and asks for a rewarded video; only a video watched to the end pays
// (Modules::RewardKeysSkis, saved at once).
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/MethodRegistry.h"
#include "platform/Ref.h"
#include "platform/Text.h"
#include "ui/localisation/AllLanguages.h"

// What tells the two dialogs apart.
struct FreeReward {
  const char* timeKey;     // the stored time of the last press: "GetKey" or "GetSkis"
  const char* reward;      // what the video pays, into Modules::itemBonusViewAds: "Key" or "Skis"
  const localisation::Message localisation::AllLanguages::*title;
  const localisation::Message localisation::AllLanguages::*info;
};

// The dialog's fields and behaviour, shared by both.
class CooldownReward {
 public:
  int secondsCooldown = 15;
  platform::Ref<platform::Image> runProgress{"runProgress"};   // the waiting bar's fill
  platform::Ref<platform::Text> textNumMenu{"textNumMenu"};    // the main page's counter of the stock
  platform::Ref<platform::GameObject> messageBox{"messageBox"};  // the dialog, with its animator
  platform::Ref<platform::GameObject> buttonView{"buttonView"};  // the watch button (ButtonStatus)
  bool allowClick = false;
  platform::Ref<platform::Text> textTitle{"textTitle"}, textInfo{"textInfo"}, textStatus{"textStatus"};

 protected:
  void Open(platform::Component& self, const FreeReward& kind);
  void Refresh(platform::Component& self, const FreeReward& kind);
  void ViewAds(const FreeReward& kind);
  void Close(platform::Component& self);
  static void Reward(bool watched);
  void ShowWatchButton();
};

// The component both dialogs are: the operations their buttons and timers call by name, each
// with the dialog's own kind.
template <class Dialog>
class CooldownDialog : public platform::ComponentT<Dialog>, public CooldownReward {
 public:
  static void RegisterMethods(platform::MethodTable& table) {
    table.Add("ShowMessageBox", &CooldownDialog::ShowMessageBox);
    table.Add("UpdateTime", &CooldownDialog::UpdateTime);
    table.Add("ButtonViewAdsClick", &CooldownDialog::ButtonViewAdsClick);
    table.Add("ButtonCloseClick", &CooldownDialog::ButtonCloseClick);
    table.Add("CallReward", &CooldownDialog::CallReward);
  }

  void ShowMessageBox() { Open(*this, Dialog::Kind()); }
  void UpdateTime() { Refresh(*this, Dialog::Kind()); }
  void ButtonViewAdsClick() { ViewAds(Dialog::Kind()); }
  void ButtonCloseClick() { Close(*this); }
  void CallReward(bool watched) { Reward(watched); }
};

class CooldownKey : public CooldownDialog<CooldownKey> {
 public:
  const char* TypeName() const override { return "CooldownKey"; }
  static const FreeReward& Kind();
};

class CooldownSkis : public CooldownDialog<CooldownSkis> {
 public:
  const char* TypeName() const override { return "CooldownSkis"; }
  static const FreeReward& Kind();
};
