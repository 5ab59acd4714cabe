// Modules: the game's static holder of shared state, never instantiated. Every page, controller
// and dialog reads and writes its fields directly; the fields live as long as the process.
#pragma once

#include "state/ModulesAddresses.h"
#include "state/ModulesHelpers.h"
#include "state/ModulesProgress.h"
#include "state/ModulesRegistry.h"
#include "state/ModulesResources.h"
#include "state/ModulesRun.h"
#include "state/ModulesScene.h"
#include "state/ModulesSettings.h"
#include "state/ModulesSocial.h"
#include "state/ModulesTunables.h"
#include "state/StatusGame.h"
#include "state/TypeItems.h"


namespace Modules {

// Puts EVERY field (scalars, lists, references, sprites, clips) back to its program-start value.
// Tests call it in their fixture; the game never does.
void ResetAllForTests();

}  // namespace Modules
