// Resources published at start-up by the resource list component: icons, catalogues, the pool of
// sound players and the sound clips.
#pragma once

#include <vector>

#include "state/ModulesFields.h"
#include "state/ListChallengeClass.h"
#include "state/ListMissionsClass.h"

namespace Modules {
using MissionsList = std::vector<ListMissionsClass>;
using ChallengeList = std::vector<ListChallengeClass>;
}  // namespace Modules

// X(type, name, program-start value, meaning) /* owner: the one file that writes it */
#define TRUNDELO_MODULES_RESOURCES(X)                                                          \
  X(SpriteList, listIconItem, {}, "icons of the power-up panels, by panel icon index") /* session/ListResourcesGame.cpp */ \
  X(SpriteList, listIconBonus, {}, "icons of the reward kinds (coins, keys, boards, head starts, boosters)") /* session/ListResourcesGame.cpp */ \
  X(MissionsList, listMissions, {}, "mission item kinds") /* session/ListResourcesGame.cpp */ \
  X(ChallengeList, listChallenge, {}, "challenge letters") /* session/ListResourcesGame.cpp */ \
  X(SpriteRef, iconHeadStart, nullptr, "icon of the in-run head-start button") /* session/ListResourcesGame.cpp */ \
  X(SpriteRef, iconScoreBooster, nullptr, "icon of the in-run score-booster button") /* session/ListResourcesGame.cpp */ \
  X(SpriteRef, iconAvatarNull, nullptr, "placeholder avatar") /* session/ListResourcesGame.cpp */ \
  X(AudioSourceList, audioSource, {}, "the pool of sound players for free one-shot sounds") /* state/ModulesEffects.cpp */ \
  X(AudioClipRef, audioBackgrond, nullptr, "the music loop") /* session/ListResourcesGame.cpp */ \
  X(AudioClipRef, audioRoadBonus, nullptr, "sound: bonus road") /* session/ListResourcesGame.cpp */ \
  X(AudioClipRef, audioButton, nullptr, "sound: button press") /* session/ListResourcesGame.cpp */ \
  X(AudioClipRef, audioTapPlay, nullptr, "sound: tap to play") /* session/ListResourcesGame.cpp */ \
  X(AudioClipRef, audioOpenBox, nullptr, "sound: box opening") /* session/ListResourcesGame.cpp */ \
  X(AudioClipRef, audioSwipeMove, nullptr, "sound: lane change") /* session/ListResourcesGame.cpp */ \
  X(AudioClipRef, audioSwipeUp, nullptr, "sound: jump") /* session/ListResourcesGame.cpp */   \
  X(AudioClipRef, audioSwipeDown, nullptr, "sound: roll") /* session/ListResourcesGame.cpp */ \
  X(AudioClipRef, audioUpSkis, nullptr, "sound: board start") /* session/ListResourcesGame.cpp */ \
  X(AudioClipRef, audioCollider, nullptr, "sound: stumble") /* session/ListResourcesGame.cpp */ \
  X(AudioClipRef, audioColliderDie, nullptr, "sound: crash") /* session/ListResourcesGame.cpp */ \
  X(AudioClipRef, audioSurprise, nullptr, "sound: run-start surprise") /* session/ListResourcesGame.cpp */ \
  X(AudioClipRef, audioShowMessage, nullptr, "sound: message") /* session/ListResourcesGame.cpp */ \
  X(AudioClipRef, audioRocket, nullptr, "sound: jetpack") /* session/ListResourcesGame.cpp */ \
  X(AudioClipRef, audioCable, nullptr, "sound: cable ride") /* session/ListResourcesGame.cpp */ \
  X(AudioClipRef, audioTrapoline, nullptr, "sound: trampoline") /* session/ListResourcesGame.cpp */ \
  X(AudioClipRef, audioBrokenGlass, nullptr, "sound: glass crack") /* session/ListResourcesGame.cpp */ \
  X(AudioClipRef, audioParReborn, nullptr, "sound: revive particles") /* session/ListResourcesGame.cpp */ \
  X(AudioClipRef, audioParColSkis, nullptr, "sound: board break") /* session/ListResourcesGame.cpp */ \
  X(AudioClipRef, audioBonusText, nullptr, "sound: bonus text") /* session/ListResourcesGame.cpp */ \
  X(AudioClipRef, audioEatBonusBox, nullptr, "sound: bonus box") /* session/ListResourcesGame.cpp */ \
  X(AudioClipRef, audioPoStart, nullptr, "sound: pursuer start") /* session/ListResourcesGame.cpp */ \
  X(AudioClipRef, audioPoNear, nullptr, "sound: pursuer near") /* session/ListResourcesGame.cpp */ \
  X(AudioClipRef, audioPoFar, nullptr, "sound: pursuer far") /* session/ListResourcesGame.cpp */

namespace Modules {
// The same list is expanded again by BuildEntries and ResetAllForTests, so a new row is declared,
// offered to the registry and reset without further edits. The registry skips rows whose type has
// no text codec. ResetAllForTests puts the rows back to null or empty, so the resources have to be
// published again afterwards. Owner notes inside the list must stay in block comment form: the
// backslash joins the rows into one line, and a line comment would swallow every row after it. An
// initial value containing a comma needs parentheses around it, because braces do not protect
// macro arguments.
TRUNDELO_MODULES_RESOURCES(TRUNDELO_MODULES_DECLARE)
}  // namespace Modules
