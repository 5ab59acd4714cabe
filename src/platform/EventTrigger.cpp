/*
 * Turns pointer callbacks into bound messages: a press raises held_, and Update then sends the
 * held bindings each time it runs until a release or disabling lowers the flag.
 */
#include "platform/EventTrigger.h"

namespace platform {

void EventTrigger::Send(const char* event, const std::vector<MessageBinding>& bindings) const {
  for (const MessageBinding& binding : bindings) SendBinding(*this, event, binding, binding.arg);
}

void EventTrigger::OnPointerDown(const PointerEvent&) {
  held_ = true;
  Send("pointer down", onPointerDown);
}

void EventTrigger::OnPointerUp(const PointerEvent&) {
  held_ = false;
  Send("pointer up", onPointerUp);
}

void EventTrigger::Update() {
  if (held_) Send("pointer held", onPointerHeld);
}

}  // namespace platform
