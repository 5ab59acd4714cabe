// The save-me dialog offered after a crash. This slice holds only the start the runner calls;
// the countdown, the price, the keys owned and the buttons join it with the dialog itself.
// The runner finds it on the dialog object (Modules::mesSaveMeBox).
#pragma once

#include "platform/Component.h"

class MessageSaveMe : public platform::ComponentT<MessageSaveMe> {
 public:
  const char* TypeName() const override { return "MessageSaveMe"; }

  // Starts the dialog's countdown and shows the price of the next revive.
  void StartShowMessage();
};
