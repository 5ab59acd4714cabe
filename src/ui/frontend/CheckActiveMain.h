// Keeps the persistent segment pool active only while the page that shows the track is active.
#pragma once

#include "platform/Component.h"

class CheckActiveMain : public platform::ComponentT<CheckActiveMain> {
 public:
  // Switch Modules::poolTerrains on or off, when it exists.
  void OnEnable() override;
  void OnDisable() override;

  const char* TypeName() const override { return "CheckActiveMain"; }
};
