/*
 * Replaces both catalogue lists whole, dropping any entries they held before.
 */
#include "ui/progression/ListCharacterUse.h"

#include "state/ModulesScene.h"

void ListCharacterUse::Start() {
  Modules::listHeroUse.assign(listHero.begin(), listHero.end());
  Modules::listSkisUse.assign(listSkis.begin(), listSkis.end());
}
