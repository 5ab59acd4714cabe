// Sending bound UI handlers by name.
#include "platform/MessageBinding.h"

#include "platform/Engine.h"
#include "platform/Log.h"

namespace platform {

void SendBinding(const Component& owner, const char* event, const MessageBinding& binding,
                 const MessageArg& arg) {
  GameObject* target = binding.target.Get();
  if (!target) {
    Log().error("{} on '{}': {} handler '{}' has no target", owner.TypeName(), owner.name(), event,
                binding.method);
    return;
  }
  if (!target->activeInHierarchy()) {
    Log().warn("{} on '{}': {} handler '{}' skipped, '{}' is inactive", owner.TypeName(),
               owner.name(), event, binding.method, target->name());
    return;
  }
  // SendMessage logs a method that no component of the target has.
  Engine::Get().Guarded(&owner, event, [&] { target->SendMessage(binding.method, arg); });
}

}  // namespace platform
