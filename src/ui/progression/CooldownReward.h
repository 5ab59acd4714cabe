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

class CooldownKey : public platform::ComponentT<CooldownKey>, public CooldownReward {
 public:
  const char* TypeName() const override { return "CooldownKey"; }
  static void RegisterMethods(platform::MethodTable& table);
  static const FreeReward& Kind();

  void ShowMessageBox() { Open(*this, Kind()); }
  void UpdateTime() { Refresh(*this, Kind()); }
  void ButtonViewAdsClick() { ViewAds(Kind()); }
  void ButtonCloseClick() { Close(*this); }
  void CallReward(bool watched) { Reward(watched); }
};

class CooldownSkis : public platform::ComponentT<CooldownSkis>, public CooldownReward {
 public:
  const char* TypeName() const override { return "CooldownSkis"; }
  static void RegisterMethods(platform::MethodTable& table);
  static const FreeReward& Kind();

  void ShowMessageBox() { Open(*this, Kind()); }
  void UpdateTime() { Refresh(*this, Kind()); }
  void ButtonViewAdsClick() { ViewAds(Kind()); }
  void ButtonCloseClick() { Close(*this); }
  void CallReward(bool watched) { Reward(watched); }
};
