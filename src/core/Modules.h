// Modules: the game's static holder of shared state, never instantiated. Every page, controller
// and dialog reads and writes its fields directly; the fields live as long as the process.
#pragma once

#include "core/ModulesAddresses.h"
#include "core/ModulesHelpers.h"
#include "core/ModulesProgress.h"
#include "core/ModulesRegistry.h"
#include "core/ModulesResources.h"
#include "core/ModulesRun.h"
#include "core/ModulesScene.h"
#include "core/ModulesSettings.h"
#include "core/ModulesSocial.h"
#include "core/ModulesTunables.h"
#include "core/StatusGame.h"
#include "core/TypeItems.h"


namespace Modules {

// Puts EVERY field (scalars, lists, references, sprites, clips) back to its program-start value.
// Tests call it in their fixture; the game never does.
void ResetAllForTests();

}  // namespace Modules
