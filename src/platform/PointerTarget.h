// The pointer events the UI event system sends to the elements under a press, and the interface
// of the components that handle them (Button, Slider, ScrollView).
#pragma once

#include "platform/Math.h"

namespace platform {

struct PointerEvent {
  int pointerId = 0;
  Vec2 position{0.0f};       // canvas pixels
  Vec2 pressPosition{0.0f};  // where the press began
  Vec2 delta{0.0f};          // movement since the previous event of this pointer
};

// Implemented by components next to Component. A press goes to the nearest handler of presses
// at or above the element hit; a drag to the nearest handler of drags.
class PointerTarget {
 public:
  virtual ~PointerTarget() = default;

  virtual bool HandlesPress() const { return false; }
  virtual bool HandlesDrag() const { return false; }
  // A drag that begins with the first movement, without waiting for the drag threshold.
  virtual bool DragsAtOnce() const { return false; }

  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerMove(const PointerEvent&) {}  // to the press handler while pressed
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  // To the drag handler at the press, before any drag begins (a scroll view stops gliding).
  virtual void OnPotentialDrag(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

}  // namespace platform
