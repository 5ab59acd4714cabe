// The second advertising network's back-key component, placed in the game scene: it has the
// network load its back-key advert when it starts, so that leaving the game (the settings
// dialog's quit button, Modules::QuitThroughBackKeyAdvert) can show it. The device back key keeps
// the game's own roles (pause, close a dialog, open the settings, go home): quitting the game
// from every back press would throw away the run under way.
#pragma once

#include "platform/Component.h"

class BackKeyAdvert : public platform::ComponentT<BackKeyAdvert> {
 public:
  const char* TypeName() const override { return "BackKeyAdvert"; }
  static void RegisterMethods(platform::MethodTable& table);

  void Start() override;
  // Quits the game at once, without an advert (nothing in the game calls it).
  void Quit();
};
