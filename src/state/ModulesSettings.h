// The player's settings: loaded with the progress, changed by the settings dialog and saved one by
// one.
#pragma once

#include "state/ModulesFields.h"

// X(type, name, program-start value, meaning) /* owner: the one file that writes it */
#define TRUNDELO_MODULES_SETTINGS(X)                                                                 \
  X(int, indexLanguage, 0, "index of the current language in the language tables") /* ui/localisation/MessageListLanguage.cpp +load */ \
  X(int, autoCheckLang, 1, "1 until a language has been chosen, automatically or by hand") /* session/ModulesPersistence.cpp */ \
  X(int, volumeBackground, 1, "music on (1) or off (0); used directly as the music volume") /* ui/localisation/MessageSetting.cpp +load */ \
  X(int, volumeAction, 1, "sound effects on (1 or more) or off (0)") /* ui/localisation/MessageSetting.cpp +load */ \
  X(int, reducedEffect, 0, "lower visual-effect level") /* ui/localisation/MessageSetting.cpp +load */         \
  X(int, skyEffect, 0, "sky-effect setting; saved but not restored at start-up") /* - */             \
  X(int, valueSensitivity, 60, "swipe sensitivity; maps to the swipe thresholds") /* ui/localisation/MessageSetting.cpp +load */ \
  X(int, countryEnemy, 1, "rival source: 1 players of the same country, otherwise social friends") /* ui/localisation/MessageSetting.cpp +load */ \
  X(int, curvedWorld, 1, "world bending on (1) or off (0)") /* ui/localisation/MessageSetting.cpp +load */

namespace Modules {
TRUNDELO_MODULES_SETTINGS(TRUNDELO_MODULES_DECLARE)
}  // namespace Modules
