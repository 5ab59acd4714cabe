// Pointer events of a UI element sent by name: a press, every frame while held, and the release.
// The play area of the in-run screen turns touches into swipes this way.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/MessageBinding.h"
#include "platform/PointerTarget.h"

namespace platform {

class EventTrigger : public ComponentT<EventTrigger>, public PointerTarget {
 public:
  const char* TypeName() const override { return "EventTrigger"; }

  std::vector<MessageBinding> onPointerDown;
  std::vector<MessageBinding> onPointerHeld;  // every frame between the press and the release
  std::vector<MessageBinding> onPointerUp;

  bool HandlesPress() const override { return true; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void Update() override;
  void OnDisable() override { held_ = false; }

  bool held() const { return held_; }

 private:
  void Send(const char* event, const std::vector<MessageBinding>& bindings) const;
  bool held_ = false;
};

}  // namespace platform
