// The state of the current run and working data that must survive page switches. The fourth
// column says what the return to the main page does with the field.
#pragma once

#include "state/ModulesFields.h"
#include "state/StatusGame.h"

// X(type, name, program-start value, run reset (restored, kept, byOwner), meaning)
#define TRUNDELO_MODULES_RUN(X)                                                                                  \
  X(StatusGame, statusGame, StatusGame::menu, restored, "the game state")                                       \
  X(float, speedGame, 0.78f, restored, "game speed; the world moves numEditSpeed x speedGame x speedAddMoreUse units/s") \
  X(float, speedAddMoreUse, 1.0f, restored, "extra forward-speed factor of power-ups and slow-downs")            \
  X(int, coinPlayer, 0, restored, "coins collected in this run")                                                \
  X(float, scorePlayer, 0.0f, restored, "score of this run")                                                    \
  X(int, xPointPlayer, 1, restored, "score multiplier in force")                                                \
  X(int, numberXpoint, 1, restored, "multiplier step of the running score multiplier power-up")                 \
  X(bool, useSkis, false, restored, "the hoverboard is in force")                                               \
  X(bool, usePower, false, restored, "the jump sneakers are in force")                                          \
  X(bool, useMagnet, false, restored, "the coin magnet is in force")                                            \
  X(bool, useRocket, false, restored, "the jetpack is in force")                                                \
  X(bool, useJumper, false, restored, "the trampoline is in force")                                             \
  X(bool, useXPoint, false, restored, "the score multiplier power-up is in force")                              \
  X(bool, useCable, false, restored, "the cable ride is in force")                                              \
  X(bool, useBonus, false, restored, "the bonus road is in force")                                              \
  X(bool, allowUseHoverbike, true, restored, "whether the in-run head-start button may still be used")          \
  X(int, timeSaveMe, 0, restored, "revives bought in this run; the next one costs 2 to this power keys")        \
  X(int, totalMysteryBox, 0, restored, "mystery boxes collected in this run, opened after the run")             \
  X(int, distanceEnemy, 1, restored, "distance of the pursuer: 2 far, 1 near, 0 caught")                        \
  X(bool, startBonusRoad, false, restored, "the track has turned the bonus flight into the bonus road")         \
  X(bool, showScorePlay, false, restored, "set at game over; the results page shows this run's score")          \
  X(bool, autoTapPlay, false, kept, "a result page's Play button asks the main page to start a run by itself")  \
  X(bool, runGameOverEffect, false, restored, "the game-over knock-back of the track is running")               \
  X(bool, getPointFirst, false, restored, "progress of the game-over knock-back of the track")                  \
  X(bool, runAffterDownBonus, false, kept, "the runner is coming down from the bonus road")                     \
  X(bool, startViewOnline, false, restored, "race-view flag; nothing sets it, the run reset and a fall clear it") \
  X(float, totalScoreNow, 0.0f, kept, "target of the next-target display: own best or the rival's score")      \
  X(int, stepGuide, 0, byOwner, "tutorial step; back to 0 when the tutorial restarts")                          \
  X(std::string, nextPageOpenBox, "ShowAchievement", kept, "page shown after the mystery boxes")                \
  X(float, pitchCoin, 0.95f, restored, "pitch of the next coin sound")                                          \
  X(float, oldTime, 0.0f, restored, "time of the last coin sound, for the pitch rise")                          \
  X(float, oldTimePlayCoin, 0.0f, kept, "time a coin sound last played")                                        \
  X(int, winNow, 0, kept, "race counter sent to the score server and cleared there")                            \
  X(int, loseNow, 0, kept, "race counter sent to the score server and cleared there")                           \
  X(int, failNow, 0, kept, "race counter sent to the score server and cleared there")                           \
  X(int, indexItemMissions, 0, byOwner, "running mission: item kind, an index into listMissions")               \
  X(int, totalItemMissions, 0, byOwner, "running mission: number of items to collect")                          \
  X(int, runItemMissions, 0, byOwner, "running mission: items picked up in this run")                           \
  X(int, indexBonusMissions, 0, byOwner, "running mission: reward kind")                                        \
  X(int, totalBonusMissions, 0, byOwner, "running mission: reward amount")                                      \
  X(StringList, listTextRequire, {}, byOwner, "letters of the running challenge word, in order")                \
  X(StringList, listTextColect, {}, byOwner, "challenge letters collected in this run")                         \
  X(int, indexBonusChallenge, 0, byOwner, "running challenge: reward kind")                                     \
  X(int, totalBonusChallenge, 0, byOwner, "running challenge: reward amount for this run")                      \
  X(bool, newMissions, false, kept, "a new day has begun, so a new mission is offered")                         \
  X(bool, newChallenge, false, kept, "a new day has begun, so a new challenge is offered")                      \
  X(std::string, dataMissionsNew, "", kept, "offered mission record not yet accepted")                          \
  X(std::string, dataChallengeNew, "", kept, "offered challenge record not yet accepted")                       \
  X(bool, autoGetMissions, true, kept, "fetch a mission automatically when the dialog opens")                   \
  X(bool, autoGetChallenge, true, kept, "fetch a challenge automatically when the dialog opens")                \
  X(int, runTimeShowInterstitial, 0, kept, "advertising moments since the last full-screen advert")             \
  X(std::string, itemBonusViewAds, "Skis", kept, "what the next rewarded video pays")

namespace Modules {
TRUNDELO_MODULES_RUN(TRUNDELO_MODULES_DECLARE_RUN)

// Puts every run field marked `restored` back to its program-start value: the field part of the
// return to the main page (the rest of that reset, scene work included, is the lifecycle's).
void RestoreRunResetFields();
}  // namespace Modules
