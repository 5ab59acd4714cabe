// The new-best page: the best score counts up while the character runs into view.
// This slice holds the page's opening, called when the page is switched on.
#pragma once

#include "platform/Component.h"

class PageHighScore : public platform::ComponentT<PageHighScore> {
 public:
  const char* TypeName() const override { return "PageHighScore"; }

  // Prepares the page each time it is shown.
  void CallStart();
};
