// The one reset of the whole holder, and the run fields' part of the return to the main page.
// Both expand the role lists, so no field can be forgotten.
#include "state/Modules.h"

#define TRUNDELO_MODULES_RESET(type, name, initial, meaning) \
  name = ::Modules::detail::Initial<type>(initial, #name);
#define TRUNDELO_MODULES_RESET_RUN(type, name, initial, reset, meaning) \
  TRUNDELO_MODULES_RESET(type, name, initial, meaning)
#define TRUNDELO_MODULES_RESTORE_RUN(type, name, initial, reset, meaning)       \
  if constexpr (::Modules::RunReset::reset == ::Modules::RunReset::restored) { \
    TRUNDELO_MODULES_RESET(type, name, initial, meaning)                       \
  }

namespace Modules {

void ResetAllForTests() {
  TRUNDELO_MODULES_PROGRESS(TRUNDELO_MODULES_RESET)
  TRUNDELO_MODULES_SETTINGS(TRUNDELO_MODULES_RESET)
  TRUNDELO_MODULES_RUN(TRUNDELO_MODULES_RESET_RUN)
  TRUNDELO_MODULES_TUNABLES(TRUNDELO_MODULES_RESET)
  TRUNDELO_MODULES_ADDRESSES(TRUNDELO_MODULES_RESET)  // bases before the links built on them
  TRUNDELO_MODULES_SOCIAL(TRUNDELO_MODULES_RESET)
  TRUNDELO_MODULES_RESOURCES(TRUNDELO_MODULES_RESET)
  TRUNDELO_MODULES_SCENE(TRUNDELO_MODULES_RESET)
}

void RestoreRunResetFields() { TRUNDELO_MODULES_RUN(TRUNDELO_MODULES_RESTORE_RUN) }

}  // namespace Modules
