// The base of pressable UI controls (Button, Slider): interactable or not, and a pressed look
// given by tinting a target graphic with the colour of the current state.
#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/Graphic.h"
#include "platform/PointerTarget.h"
#include "platform/Ref.h"

namespace platform {

struct ColorBlock {
  Vec4 normal{1.0f};
  Vec4 pressed{0.78f, 0.78f, 0.78f, 1.0f};
  Vec4 disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

enum class SelectionState : std::uint8_t { normal, pressed, disabled };

class Selectable : public Component, public PointerTarget {
 public:
  // The graphic tinted for the state; empty: the Graphic on this object.
  Ref<Graphic> targetGraphic{"targetGraphic"};
  ColorBlock colors;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Interactable, enabled and in an active object.
  bool IsInteractable() const { return interactable_ && isActiveAndEnabled(); }
  SelectionState state() const;
  // Pressed by a pointer that is still over the control.
  bool isPressed() const { return pointerDown_ && pointerInside_; }

  bool HandlesPress() const override { return true; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerMove(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnEnable() override { ApplyState(); }
  void OnDisable() override;

 protected:
  Selectable() = default;
  // Settings are copied; a press is not.
  Selectable(const Selectable& original)
      : Component(original),
        PointerTarget(original),
        targetGraphic(original.targetGraphic),
        colors(original.colors),
        interactable_(original.interactable_) {}
  Selectable& operator=(const Selectable&) = delete;  // not reset in place

  Graphic* tintedGraphic() const;
  void ApplyState();

 private:
  bool interactable_ = true;
  bool pointerDown_ = false;
  bool pointerInside_ = false;
};

}  // namespace platform
