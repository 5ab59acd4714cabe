// The language entry's press.
#include "localisation/ButtonLanguage.h"

void ButtonLanguage::ClickButton() { listLanguageBox->SendMessage("ChangeLanguage", indexLang); }
