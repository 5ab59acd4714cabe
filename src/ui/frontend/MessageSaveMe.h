// The save-me offer after a crash: the price of the next revive in keys, the keys owned, and a
// radial countdown; reviving, the buy-keys dialog when the keys do not suffice, or declining.
// The runner finds it on the dialog object (Modules::mesSaveMeBox).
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
