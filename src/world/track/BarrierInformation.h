// The description of one collider of a barrier, read by the runner's contacts and by the revive.
#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "world/runner/TypeFalling.h"
#include "world/track/TypeBarrier.h"

class BarrierInformation : public platform::ComponentT<BarrierInformation> {
 public:
  const char* TypeName() const override { return "BarrierInformation"; }

  bool supportSkis = false;   // on the hoverboard, a side contact makes the runner jump it
  TypeBarrier typeBarrier = TypeBarrier::normal;
  TypeFalling typeFalling = TypeFalling::back;  // the crash a head-on hit causes
  bool isWallLeft = false;    // a ground or frontal contact counts as one on the runner's left
  bool isWallRight = false;   // the same, on the runner's right
  bool neverDestroy = false;  // not cleared by a revive; ground for the runner's ground probe
  // The barrier object (the one with the BarrierController) this collider belongs to.
  platform::Ref<platform::GameObject> parentBarrier{"parentBarrier"};

  // A collider left without a parent is the barrier itself.
  void Start() override {
    if (!parentBarrier) parentBarrier = gameObject();
  }
};
