// One entry of the language list: pressing it asks the list dialog to switch to its language.
#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

class ButtonLanguage : public platform::ComponentT<ButtonLanguage> {
 public:
  int indexLang = 0;  // the language this entry selects; set when the list is built
  platform::Ref<platform::GameObject> listLanguageBox{"listLanguageBox"};  // the list dialog

  // Bound to the entry's button: sends "ChangeLanguage" with indexLang to the list dialog.
  void ClickButton();

  static void RegisterMethods(platform::MethodTable& t) { t.Add("ClickButton", &ButtonLanguage::ClickButton); }
  const char* TypeName() const override { return "ButtonLanguage"; }
};
