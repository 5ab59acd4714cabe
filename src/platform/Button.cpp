// Button clicks: bound handlers by name, then code listeners.
#include "platform/Button.h"

#include "platform/Engine.h"

namespace platform {

void Button::AddOnClick(GameObject* target, std::string method, MessageArg arg) {
  MessageBinding binding;
  binding.target = target;
  binding.method = std::move(method);
  binding.arg = std::move(arg);
  onClick.push_back(std::move(binding));
}

bool Button::Click() {
  if (!IsInteractable()) return false;
  const Handle self = handle();
  auto alive = [self] { return ObjectTable::Instance().Resolve(self) != nullptr; };
  // Handlers may change the list or destroy the button: copy each binding and stop once gone.
  for (std::size_t i = 0; i < onClick.size(); ++i) {
    const MessageBinding binding = onClick[i];
    SendBinding(*this, "onClick", binding, binding.arg);
    if (!alive()) return true;
  }
  clickListeners.Invoke([&](auto&& call) {
    if (alive()) Engine::Get().Guarded(this, "onClick", call);
  });
  return true;
}

void Button::RegisterMethods(MethodTable& t) { t.Add("SetInteractable", &Button::SetInteractable); }

}  // namespace platform
