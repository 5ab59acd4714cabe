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

// X(type, name, program-start value, meaning)
#define TRUNDELO_MODULES_RESOURCES(X)                                                          \
  X(SpriteList, listIconItem, {}, "icons of the power-up panels, by panel icon index")        \
  X(SpriteList, listIconBonus, {}, "icons of the reward kinds (coins, keys, boards, head starts, boosters)") \
  X(MissionsList, listMissions, {}, "mission item kinds")                                     \
  X(ChallengeList, listChallenge, {}, "challenge letters")                                    \
  X(SpriteRef, iconHeadStart, nullptr, "icon of the in-run head-start button")                \
  X(SpriteRef, iconScoreBooster, nullptr, "icon of the in-run score-booster button")          \
  X(SpriteRef, iconAvatarNull, nullptr, "placeholder avatar")                                 \
  X(AudioSourceList, audioSource, {}, "the pool of sound players for free one-shot sounds")   \
  X(AudioClipRef, audioBackgrond, nullptr, "the music loop")                                  \
  X(AudioClipRef, audioRoadBonus, nullptr, "sound: bonus road")                               \
  X(AudioClipRef, audioButton, nullptr, "sound: button press")                                \
  X(AudioClipRef, audioTapPlay, nullptr, "sound: tap to play")                                \
  X(AudioClipRef, audioOpenBox, nullptr, "sound: box opening")                                \
  X(AudioClipRef, audioSwipeMove, nullptr, "sound: lane change")                              \
  X(AudioClipRef, audioSwipeUp, nullptr, "sound: jump")                                       \
  X(AudioClipRef, audioSwipeDown, nullptr, "sound: roll")                                     \
  X(AudioClipRef, audioUpSkis, nullptr, "sound: board start")                                 \
  X(AudioClipRef, audioCollider, nullptr, "sound: stumble")                                   \
  X(AudioClipRef, audioColliderDie, nullptr, "sound: crash")                                  \
  X(AudioClipRef, audioSurprise, nullptr, "sound: run-start surprise")                        \
  X(AudioClipRef, audioShowMessage, nullptr, "sound: message")                                \
  X(AudioClipRef, audioRocket, nullptr, "sound: jetpack")                                     \
  X(AudioClipRef, audioCable, nullptr, "sound: cable ride")                                   \
  X(AudioClipRef, audioTrapoline, nullptr, "sound: trampoline")                               \
  X(AudioClipRef, audioBrokenGlass, nullptr, "sound: glass crack")                            \
  X(AudioClipRef, audioParReborn, nullptr, "sound: revive particles")                         \
  X(AudioClipRef, audioParColSkis, nullptr, "sound: board break")                             \
  X(AudioClipRef, audioBonusText, nullptr, "sound: bonus text")                               \
  X(AudioClipRef, audioEatBonusBox, nullptr, "sound: bonus box")                              \
  X(AudioClipRef, audioPoStart, nullptr, "sound: pursuer start")                              \
  X(AudioClipRef, audioPoNear, nullptr, "sound: pursuer near")                                \
  X(AudioClipRef, audioPoFar, nullptr, "sound: pursuer far")

namespace Modules {
TRUNDELO_MODULES_RESOURCES(TRUNDELO_MODULES_DECLARE)
}  // namespace Modules
