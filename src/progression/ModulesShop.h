// The shop's operations of Modules used during a run: whether the in-run head-start button may
// be used.
#pragma once

namespace Modules {

// Allows or forbids the use of head starts during the run (allowUseHoverbike). Setting the value
// it already has changes nothing.
void SetAllowHoverbike(bool valueSet);

}  // namespace Modules
