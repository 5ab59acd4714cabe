// The language entry's press.
#include "ui/localisation/ButtonLanguage.h"

void ButtonLanguage::ClickButton() { listLanguageBox->SendMessage("ChangeLanguage", indexLang); }
