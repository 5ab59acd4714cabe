// A full-screen effect panel that opens itself with its animator's "TriOpen" (and removes itself
// when done), or is closed from outside with "TriClose".
#pragma once

#include "platform/Component.h"

class RunEffectPanel : public platform::ComponentT<RunEffectPanel> {
 public:
  const char* TypeName() const override { return "RunEffectPanel"; }
  static void RegisterMethods(platform::MethodTable& t) { t.Add("DestroyPanel", &RunEffectPanel::DestroyPanel); }

  bool startOpen = true;
  float timeRun = 1.1f;  // seconds before an opened panel destroys itself

  void Awake() override;
  // Fires the closing animation of the panel.
  void CallClose();
  void DestroyPanel();
};
