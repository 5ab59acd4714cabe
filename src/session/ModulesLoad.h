// The start-up load of the player's progress and settings.
#pragma once

namespace Modules {

// Binds the check copies to this device, then reads every stored value into its field (defaults
// for missing or failed values), chooses the language, discards a resume point of another data
// version and starts a new day's missions and invitation allowance.
void LoadDataSave();

}  // namespace Modules
