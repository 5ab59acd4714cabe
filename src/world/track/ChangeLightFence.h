// A fence light that cycles red, green, yellow, red (red, green, red without a yellow material),
// each colour held for a random time.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/MethodRegistry.h"

class ChangeLightFence : public platform::ComponentT<ChangeLightFence> {
 public:
  const char* TypeName() const override { return "ChangeLightFence"; }
  static void RegisterMethods(platform::MethodTable& t);

  // Materials by name; an empty yellow leaves yellow out of the cycle.
  std::string lightRed;
  std::string lightGreen;
  std::string lightYellow;
  platform::Vec2 timeChange{5.0f, 10.0f};  // range of the time each colour is held, s
  bool lightRedNow = true;
  bool lightYellowNow = false;
  // The material the light's mesh shows; empty until the first change, so the object keeps
  // the material it starts with.
  std::string shownMaterial;

  void Start() override;
  // Shows the next colour and schedules the change after it.
  void UpdateNewLight();

 private:
  void ScheduleChange();
};
