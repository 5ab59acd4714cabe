// The dialogs that interrupt or follow a run (the save-me offer is in MessageSaveMe.h): the buy-keys
// dialog, the first-game-over gift, the rate prompt, and the animation events of every dialog.
// Every dialog starts hidden and opens and closes through its animator ("TriOpen", "TriClose").
#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Ref.h"
#include "platform/Text.h"

class MessageBuyKeys : public platform::ComponentT<MessageBuyKeys> {
 public:
  const char* TypeName() const override { return "MessageBuyKeys"; }
  static void RegisterMethods(platform::MethodTable& table);

  void StartShowMessage();
  void ButtonApply();
  void ButtonCancel();
};

class MessageBonusFirst : public platform::ComponentT<MessageBonusFirst> {
 public:
  const char* TypeName() const override { return "MessageBonusFirst"; }
  static void RegisterMethods(platform::MethodTable& table);

  void ButtonCloseBox();
};

class MessageRate : public platform::ComponentT<MessageRate> {
 public:
  const char* TypeName() const override { return "MessageRate"; }
  static void RegisterMethods(platform::MethodTable& table);

  platform::Ref<platform::Text> textTitle{"textTitle"};
  platform::Ref<platform::Text> textNote{"textNote"};
  platform::Ref<platform::Text> textButton{"textButton"};

  void StartShowMessage();
  void ButtonRateClick();
  void ButtonCloseClick();
};

// Events placed in the dialogs' animations.
class DeactiveMessageBox : public platform::ComponentT<DeactiveMessageBox> {
 public:
  const char* TypeName() const override { return "DeactiveMessageBox"; }
  static void RegisterMethods(platform::MethodTable& table);

  void DeactiveBox();
  void PlayAudioShow();
};

// A declined revive: the first-game-over gift once per installation, else the end of the run.
void DeclineRevive();

namespace Modules {
// The share-video button is always shown disabled: not interactable, in its disabled colours.
void SetStatusButShareVideo(platform::GameObject* button);
}  // namespace Modules
