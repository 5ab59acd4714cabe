// Texts of the social-network login screen, in the eleven languages in language order. They live
// apart from AllLanguages' tables and are read the same way: Text(SocialTexts().loginTitle, index).
#pragma once

#include "ui/localisation/AllLanguages.h"

namespace localisation {

struct SocialLanguages {
  Message loginTitle;    // the screen's title
  Message loginVisit;    // before the address
  Message loginEnter;    // between the address and the code
  Message loginWaiting;  // while the code is asked for, and while the player confirms
  Message loginCancel;   // the cancel button
};

const SocialLanguages& SocialTexts();

}  // namespace localisation
