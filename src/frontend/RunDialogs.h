// The dialogs that interrupt or follow a run: the save-me offer with its countdown, the buy-keys
// dialog, the first-game-over gift, the rate prompt, and the animation events of every dialog.
// Every dialog starts hidden and opens and closes through its animator ("TriOpen", "TriClose").
#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Ref.h"
#include "platform/Text.h"

class MessageSaveMe : public platform::ComponentT<MessageSaveMe> {
 public:
  const char* TypeName() const override { return "MessageSaveMe"; }
  static void RegisterMethods(platform::MethodTable& table);

  platform::Ref<platform::Image> iconCooldown{"iconCooldown"};  // radial countdown, fill 1 to 0
  platform::Ref<platform::Text> textKey{"textKey"};              // price in keys
  platform::Ref<platform::Text> totalTextKey{"totalTextKey"};    // keys owned
  int timeCooldown = 3;  // seconds the offer stands
  bool mesShow = false;
  int totalTime = 0;  // physics steps
  int tunTime = 0;
  platform::Ref<platform::GameObject> butShareVideo{"butShareVideo"};
  platform::Ref<platform::Text> textSaveMe{"textSaveMe"};
  platform::Ref<platform::Text> textButUpVideo{"textButUpVideo"};

  // Prepares the offer (price, keys owned, captions) and starts its countdown.
  void StartShowMessage();
  void FixedUpdate() override;
  void ButtonSaveMeClick();
  void PanelOutsideClick();

 private:
  void Decline();
};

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

namespace Modules {
// The share-video button is always shown disabled: not interactable, in its disabled colours.
void SetStatusButShareVideo(platform::GameObject* button);
}  // namespace Modules
