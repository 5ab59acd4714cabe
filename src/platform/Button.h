// A button: when clicked (by a pointer released over it, or by Click()) it sends its handlers
// bound by name and calls the listeners added by code. A non-interactable button ignores clicks.
#pragma once

#include <string>
#include <vector>

#include "platform/MessageBinding.h"
#include "platform/Selectable.h"

namespace platform {

class Button : public ComponentT<Button, Selectable> {
 public:
  // Sent in order on each click, each with its own argument.
  std::vector<MessageBinding> onClick;
  UiListeners<> clickListeners;

  void AddOnClick(GameObject* target, std::string method, MessageArg arg = {});
  // Returns false when the button is not interactable (nothing is sent then).
  bool Click();

  void OnPointerClick(const PointerEvent&) override { Click(); }

  static void RegisterMethods(MethodTable& t);
  const char* TypeName() const override { return "Button"; }
};

}  // namespace platform
