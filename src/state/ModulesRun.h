// The state of the current run and working data that must survive page switches. The fourth
// column says what the return to the main page does with the field.
#pragma once

#include "state/ModulesFields.h"
#include "state/StatusGame.h"

// X(type, name, program-start value, run reset (restored, kept, byOwner), meaning) /* owner: the one file that writes it */
#define TRUNDELO_MODULES_RUN(X)                                                                                  \
  X(StatusGame, statusGame, StatusGame::menu, restored, "the game state") /* state/RunState.cpp */              \
  X(float, speedGame, 0.78f, restored, "game speed; the world moves numEditSpeed x speedGame x speedAddMoreUse units/s") /* state/RunSpeed.cpp */ \
  X(float, speedAddMoreUse, 1.0f, restored, "extra forward-speed factor of power-ups and slow-downs") /* state/RunSpeed.cpp */ \
  X(int, coinPlayer, 0, restored, "coins collected in this run") /* state/Wallet.cpp */                         \
  X(float, scorePlayer, 0.0f, restored, "score of this run") /* world/track/TerrainController.cpp */            \
  X(int, xPointPlayer, 1, restored, "score multiplier in force") /* world/runner/HeroPowerUps.cpp */            \
  X(int, numberXpoint, 1, restored, "multiplier step of the running score multiplier power-up") /* world/runner/HeroPowerUps.cpp */ \
  X(bool, useSkis, false, restored, "the hoverboard is in force") /* state/RunState.cpp */                      \
  X(bool, usePower, false, restored, "the jump sneakers are in force") /* state/RunState.cpp */                 \
  X(bool, useMagnet, false, restored, "the coin magnet is in force") /* state/RunState.cpp */                   \
  X(bool, useRocket, false, restored, "the jetpack is in force") /* state/RunState.cpp */                       \
  X(bool, useJumper, false, restored, "the trampoline is in force") /* state/RunState.cpp */                    \
  X(bool, useXPoint, false, restored, "the score multiplier power-up is in force") /* state/RunState.cpp */     \
  X(bool, useCable, false, restored, "the cable ride is in force") /* state/RunState.cpp */                     \
  X(bool, useBonus, false, restored, "the bonus road is in force") /* state/RunState.cpp */                     \
  X(bool, allowUseHoverbike, true, restored, "whether the in-run head-start button may still be used") /* state/ModulesHelpers.cpp */ \
  X(int, timeSaveMe, 0, restored, "revives bought in this run; the next one costs 2 to this power keys") /* session/ModulesLifecycle.cpp */ \
  X(int, totalMysteryBox, 0, restored, "mystery boxes collected in this run, opened after the run") /* state/Wallet.cpp */                    \
  X(int, distanceEnemy, 1, restored, "distance of the pursuer: 2 far, 1 near, 0 caught") /* state/RunState.cpp */ \
  X(bool, startBonusRoad, false, restored, "the track has turned the bonus flight into the bonus road") /* state/RunState.cpp */ \
  X(bool, showScorePlay, false, restored, "set at game over; the results page shows this run's score") /* state/RunState.cpp */ \
  X(bool, autoTapPlay, false, kept, "a result page's Play button asks the main page to start a run by itself") /* state/RunState.cpp */ \
  X(bool, runGameOverEffect, false, restored, "the game-over knock-back of the track is running") /* world/track/TerrainController.cpp */ \
  X(bool, getPointFirst, false, restored, "progress of the game-over knock-back of the track") /* world/track/TerrainController.cpp */ \
  X(bool, runAffterDownBonus, false, kept, "the runner is coming down from the bonus road") /* world/runner/HeroBalloon.cpp */ \
  X(bool, startViewOnline, false, restored, "race-view flag; nothing sets it, the run reset and a fall clear it") /* state/RunState.cpp */ \
  X(float, totalScoreNow, 0.0f, kept, "target of the next-target display: own best or the rival's score") /* world/track/TerrainTarget.cpp */ \
  X(int, stepGuide, 0, byOwner, "tutorial step; back to 0 when the tutorial restarts") /* ui/frontend/TutorialGuide.cpp */ \
  X(std::string, nextPageOpenBox, "ShowAchievement", kept, "page shown after the mystery boxes") /* ui/progression/PageOpenMysteryBox.cpp */ \
  X(float, pitchCoin, 0.95f, restored, "pitch of the next coin sound") /* state/ModulesEffects.cpp */           \
  X(float, oldTime, 0.0f, restored, "time of the last coin sound, for the pitch rise") /* state/ModulesEffects.cpp */ \
  X(float, oldTimePlayCoin, 0.0f, kept, "time a coin sound last played") /* state/ModulesEffects.cpp */         \
  X(int, winNow, 0, kept, "race counter sent to the score server and cleared there") /* world/rivals/ScoreClient.cpp */                    \
  X(int, loseNow, 0, kept, "race counter sent to the score server and cleared there") /* world/rivals/ScoreClient.cpp */                   \
  X(int, failNow, 0, kept, "race counter sent to the score server and cleared there") /* world/rivals/ScoreClient.cpp */                   \
  X(int, indexItemMissions, 0, byOwner, "running mission: item kind, an index into listMissions") /* ui/progression/ModulesMissions.cpp */ \
  X(int, totalItemMissions, 0, byOwner, "running mission: number of items to collect") /* ui/progression/ModulesMissions.cpp */ \
  X(int, runItemMissions, 0, byOwner, "running mission: items picked up in this run") /* ui/progression/ModulesMissions.cpp */ \
  X(int, indexBonusMissions, 0, byOwner, "running mission: reward kind") /* ui/progression/ModulesMissions.cpp */ \
  X(int, totalBonusMissions, 0, byOwner, "running mission: reward amount") /* ui/progression/ModulesMissions.cpp */ \
  X(StringList, listTextRequire, {}, byOwner, "letters of the running challenge word, in order") /* ui/progression/ModulesMissions.cpp */ \
  X(StringList, listTextColect, {}, byOwner, "challenge letters collected in this run") /* ui/progression/ModulesMissions.cpp */ \
  X(int, indexBonusChallenge, 0, byOwner, "running challenge: reward kind") /* ui/progression/ModulesMissions.cpp */ \
  X(int, totalBonusChallenge, 0, byOwner, "running challenge: reward amount for this run") /* ui/progression/ModulesMissions.cpp */ \
  X(bool, newMissions, false, kept, "a new day has begun, so a new mission is offered") /* ui/progression/ModulesMissions.cpp +load */ \
  X(bool, newChallenge, false, kept, "a new day has begun, so a new challenge is offered") /* ui/progression/ModulesMissions.cpp +load */ \
  X(std::string, dataMissionsNew, "", kept, "offered mission record not yet accepted") /* ui/progression/MissionsController.cpp */                  \
  X(std::string, dataChallengeNew, "", kept, "offered challenge record not yet accepted") /* ui/progression/ChallengeController.cpp */               \
  X(bool, autoGetMissions, true, kept, "fetch a mission automatically when the dialog opens") /* - */           \
  X(bool, autoGetChallenge, true, kept, "fetch a challenge automatically when the dialog opens") /* - */        \
  X(int, runTimeShowInterstitial, 0, kept, "advertising moments since the last full-screen advert") /* ui/online/ModulesAds.cpp */ \
  X(std::string, itemBonusViewAds, "Skis", kept, "what the next rewarded video pays") /* ui/online/ModulesAds.cpp */

namespace Modules {
TRUNDELO_MODULES_RUN(TRUNDELO_MODULES_DECLARE_RUN)

// Puts every run field marked `restored` back to its program-start value: the field part of the
// return to the main page (the rest of that reset, scene work included, is the lifecycle's).
void RestoreRunResetFields();
}  // namespace Modules
