// The results and ranking page: the run's score and coins and the four boards.
// This slice holds the page's opening, called when the page is switched on.
#pragma once

#include "platform/Component.h"

class PageAchievement : public platform::ComponentT<PageAchievement> {
 public:
  const char* TypeName() const override { return "PageAchievement"; }

  // Prepares the page each time it is shown.
  void CallStart();
};
