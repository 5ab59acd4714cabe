// The owned characters (Modules::listHeroUnlock) change here: a character granted is appended
// once and the list saved.
#pragma once

#include <string>

namespace Modules {

// Appends `code` to listHeroUnlock and saves the list ("SaveHeroUnlock"), unless it is owned
// already; true when it was granted now.
bool GrantCharacter(const std::string& code);

}  // namespace Modules
