// The in-run head-start permission.
#include "progression/ModulesShop.h"

#include "core/ModulesRun.h"
#include "platform/Log.h"

namespace Modules {

void SetAllowHoverbike(bool valueSet) {
  if (allowUseHoverbike == valueSet) return;
  allowUseHoverbike = valueSet;
  // The head-start button's lock ("IconLock" shown exactly while use is forbidden) belongs to
  // the in-run item buttons, which do not exist yet.
  platform::Log().debug("ButtonItemBuy: the head-start button's lock look is not built yet");
}

}  // namespace Modules
