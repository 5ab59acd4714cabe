// The pause dialog. This slice holds only what a language change asks of it; the pause, the
// resume countdown and the buttons join it with the dialog itself.
#pragma once

#include "platform/Component.h"

class MessagePauseGame : public platform::ComponentT<MessagePauseGame> {
 public:
  // Shows the dialog's texts in the current language.
  void UpdateLanguages();

  const char* TypeName() const override { return "MessagePauseGame"; }
};
