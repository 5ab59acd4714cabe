/*
 * Searches the owned list first, so a repeated code returns false without growing the list or
 * saving it again.
 */
#include "state/CharacterUnlocks.h"

#include <algorithm>

#include "state/ModulesProgress.h"
#include "state/ModulesSave.h"

namespace Modules {

bool GrantCharacter(const std::string& code) {
  if (std::find(listHeroUnlock.begin(), listHeroUnlock.end(), code) != listHeroUnlock.end()) return false;
  listHeroUnlock.push_back(code);
  SaveListHeroUnlock();
  return true;
}

}  // namespace Modules
