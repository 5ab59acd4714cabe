// The mystery-box page: opens the boxes collected in the run one by one.
// This slice holds the page's opening, called when the page is switched on.
#pragma once

#include "platform/Component.h"

class PageOpenMysteryBox : public platform::ComponentT<PageOpenMysteryBox> {
 public:
  const char* TypeName() const override { return "PageOpenMysteryBox"; }

  // Prepares the page each time it is shown.
  void CallStart();
};
