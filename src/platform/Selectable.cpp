// Pressable controls: state and the tint of the target graphic.
#include "platform/Selectable.h"

#include "platform/GameObject.h"
#include "platform/RectTransform.h"

namespace platform {

// Tracks a press on a control and tints a graphic to match. Pointer events update pointerDown_ and
// pointerInside_, then ApplyState picks the colour from state(). Moves and releases are ignored
// unless a press was accepted first, so a press refused while not interactable has no later
// effect.
void Selectable::SetInteractable(bool interactable) {
  if (interactable_ == interactable) return;
  interactable_ = interactable;
  // Forgetting the press means that turning the control back on while the pointer is still held
  // does not resume it.
  if (!interactable) pointerDown_ = false;
  ApplyState();
}

SelectionState Selectable::state() const {
  if (!interactable_) return SelectionState::disabled;
  return isPressed() ? SelectionState::pressed : SelectionState::normal;
}

Graphic* Selectable::tintedGraphic() const {
  if (Graphic* target = targetGraphic.Get()) return target;
  // Without an assigned target, a Graphic on the same object is tinted.
  return gameObject() ? gameObject()->GetComponent<Graphic>() : nullptr;
}

void Selectable::ApplyState() {
  Graphic* graphic = tintedGraphic();
  if (!graphic) return;
  switch (state()) {
    case SelectionState::normal: graphic->SetTint(colors.normal); break;
    case SelectionState::pressed: graphic->SetTint(colors.pressed); break;
    case SelectionState::disabled: graphic->SetTint(colors.disabled); break;
  }
}

void Selectable::OnPointerDown(const PointerEvent&) {
  if (!IsInteractable()) return;
  pointerDown_ = true;
  pointerInside_ = true;
  ApplyState();
}

void Selectable::OnPointerMove(const PointerEvent& event) {
  if (!pointerDown_) return;
  auto* rt = gameObject()->GetComponent<RectTransform>();
  const bool inside = rt && rt->ContainsPoint(event.position);
  // The tint is reapplied only when the pointer crosses the edge, not on every move.
  if (inside == pointerInside_) return;
  pointerInside_ = inside;
  ApplyState();
}

void Selectable::OnPointerUp(const PointerEvent&) {
  if (!pointerDown_) return;
  pointerDown_ = false;
  ApplyState();
}

void Selectable::OnDisable() {
  pointerDown_ = false;
  pointerInside_ = false;
  if (Graphic* graphic = tintedGraphic()) graphic->SetTint(interactable_ ? colors.normal : colors.disabled);
}

}  // namespace platform
