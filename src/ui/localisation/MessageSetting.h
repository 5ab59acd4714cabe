// The settings dialog. This slice holds only the refill that a language change asks for; the
// controls, value labels and saving join it with the dialog itself.
#pragma once

#include "platform/Component.h"
#include "ui/localisation/LocalisedText.h"

class MessageSetting : public platform::ComponentT<MessageSetting> {
 public:
  // Fills every label and value of the dialog in the current language.
  void StartShowMessage();

  static void RegisterMethods(platform::MethodTable& t) {
    t.Add("StartShowMessage", &MessageSetting::StartShowMessage);
    t.Add(localisation::kLanguageChangedNotice, &MessageSetting::StartShowMessage);
  }
  const char* TypeName() const override { return "MessageSetting"; }
};
