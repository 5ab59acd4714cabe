// Gathers the rivals of the next run (the country board or the social-network friends) into the
// three parallel rival lists of Modules. This slice starts a fresh list; the requests come later.
#pragma once

#include "platform/Component.h"

class LoadListEnemy : public platform::ComponentT<LoadListEnemy> {
 public:
  const char* TypeName() const override { return "LoadListEnemy"; }

  bool statusPost = false;  // this device's row was stored on the score server

  // Starts gathering a fresh list: the three lists are emptied at once.
  void CallStart();
  // The current target (the last entry of each list) has been passed.
  static void DropCurrentRival();
};
