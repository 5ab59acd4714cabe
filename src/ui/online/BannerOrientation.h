// The second advertising network's banner-orientation component, placed in the game scene: it
// remembers the screen's orientation ("Portrait" or "Landscape"; "Unknown" before it starts) and,
// when the screen turns from one to the other (a resized window), has the network's banner
// reloaded in its place (Modules::ReloadNetworkBanner).
#pragma once

#include "platform/Component.h"

class BannerOrientation : public platform::ComponentT<BannerOrientation> {
 public:
  const char* TypeName() const override { return "BannerOrientation"; }

  const char* orientation = "Unknown";

  void Start() override;
  void Update() override;

 private:
  static const char* Current();
};
