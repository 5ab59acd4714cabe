// Destroys its object a number of seconds of game time after it is armed: short-lived effects
// (the added-points copies) remove themselves this way. With a pool the object goes back into it
// (switched off) instead (state/EffectPool.h). The timed call survives deactivation.
#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

class DestroyAfterTime : public platform::ComponentT<DestroyAfterTime> {
 public:
  const char* TypeName() const override { return "DestroyAfterTime"; }
  static void RegisterMethods(platform::MethodTable& t) { t.Add("DestroyOwner", &DestroyAfterTime::DestroyOwner); }

  platform::Ref<platform::GameObject> pool{"pool"};  // where the object waits to be shown again

  // Destroys the object `seconds` from now on scaled time (0 or less: at the next timed calls).
  void Arm(float seconds);
  void DestroyOwner();
};
