// The main page and in-run screen. This slice holds only what a language change asks of it; the
// page's publishing, reset, start of a run, swipes and buttons join it with the page itself.
// Other components find it inside the main page container (Modules::containMainGame).
#pragma once

#include "platform/Component.h"

class PageMainGame : public platform::ComponentT<PageMainGame> {
 public:
  // Shows every text of the page in the current language.
  void ChangeAllLanguage();

  const char* TypeName() const override { return "PageMainGame"; }
};
