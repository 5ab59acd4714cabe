// Social-network data: filled by the social-network features, read by the rival list, the main
// page and the track's next-target display.
#pragma once

#include "state/ModulesFields.h"

// X(type, name, program-start value, meaning) /* owner: the one file that writes it */
#define TRUNDELO_MODULES_SOCIAL(X)                                                                 \
  X(ObjectRef, facebookController, detail::labelled, "the social-network controller object") /* ui/online/FacebookController.cpp */ \
  X(std::string, fbID, "Null", "the logged-in player's id; \"Null\" when not logged in") /* ui/online/FacebookController.cpp */  \
  X(std::string, fbName, "Null", "the logged-in player's name; \"Null\" when not logged in") /* ui/online/FacebookController.cpp +load */ \
  X(std::string, fbLinkAvatar, "Null", "the logged-in player's picture address, or \"Null\"") /* ui/online/FacebookController.cpp */ \
  X(SpriteRef, fbMyAvatar, nullptr, "the player's downloaded picture") /* ui/online/FacebookController.cpp */                    \
  X(StringList, fbAvatarEnemy, {}, "rival list: picture addresses; the last entry is the current target") /* world/rivals/LoadListEnemy.cpp */ \
  X(StringList, fbNameEnemy, {}, "rival list: names, parallel to fbAvatarEnemy") /* world/rivals/LoadListEnemy.cpp */ \
  X(FloatList, fbHighScore, {}, "rival list: scores, parallel to fbAvatarEnemy") /* world/rivals/LoadListEnemy.cpp */

namespace Modules {
TRUNDELO_MODULES_SOCIAL(TRUNDELO_MODULES_DECLARE)
}  // namespace Modules
