// The player's persistent progress: loaded once at start-up and written back by the small save
// operations. The values here hold before loading; a fresh install's stored defaults may differ.
#pragma once

#include "state/ModulesFields.h"

// X(type, name, program-start value, meaning) /* owner: the one file that writes it */
#define TRUNDELO_MODULES_PROGRESS(X)                                                                  \
  X(int, versionCode, 2, "data version of this build; a stored resume point of another version is discarded") /* - */ \
  X(int, totalKey, 10, "keys owned") /* state/Wallet.cpp +load */                                     \
  X(int, totalCoin, 0, "coins owned") /* state/Wallet.cpp +load */                                    \
  X(float, totalScore, 100.0f, "the player's best score") /* state/ModulesSave.cpp +load */           \
  X(int, totalSkis, 5, "hoverboards owned (capped at maxHoverboard where granted)") /* state/Wallet.cpp +load */ \
  X(int, totalScoreBooster, 0, "score boosters owned (cap maxScorebooster)") /* state/Wallet.cpp +load */ \
  X(int, totalHeadStart, 0, "head starts owned (cap maxHeadstart)") /* state/Wallet.cpp +load */      \
  X(int, levelUpgradePower, 0, "upgrade level of the sneakers, 0 to maxLevelItem") /* ui/progression/UpgradeLevels.cpp +load */ \
  X(int, levelUpgradeMagnet, 0, "upgrade level of the magnet") /* ui/progression/UpgradeLevels.cpp +load */   \
  X(int, levelUpgradeRocket, 0, "upgrade level of the jetpack") /* ui/progression/UpgradeLevels.cpp +load */  \
  X(int, levelUpgradeXPoint, 0, "upgrade level of the score multiplier") /* ui/progression/UpgradeLevels.cpp +load */ \
  X(int, levelUpgradeCable, 0, "upgrade level of the cable ride") /* ui/progression/UpgradeLevels.cpp +load */ \
  X(int, levelUpgradeSkis, 0, "upgrade level of the hoverboard") /* ui/progression/UpgradeLevels.cpp +load */ \
  X(std::string, codeHeroUse, "001", "code of the selected character") /* ui/progression/PageConstructHero.cpp +load */ \
  X(std::string, codeSkisUse, "001", "code of the selected board") /* ui/progression/PageConstructHero.cpp +load */ \
  X(StringList, listHeroUnlock, StringList({"001"}), "codes of the characters owned") /* session/ModulesPersistence.cpp */ \
  X(StringList, listSkisUnlock, StringList({"001"}), "codes of the boards owned") /* session/ModulesLifecycle.cpp +load */ \
  X(std::string, gameGuide, "YES", "\"YES\" while the tutorial has not been completed, then \"NO\"") /* ui/frontend/TutorialGuide.cpp +load */ \
  X(int, clickRate, 0, "1 once the rate button was pressed; the rate prompt then never opens again") /* ui/frontend/RunDialogs.cpp +load */ \
  X(int, totalUseGame, 0, "number of launches, counted at start-up up to 1000") /* session/LoadDataGame.cpp */ \
  X(int, bonusFirst, 0, "1 once the first-game-over gift has been given") /* session/ModulesLifecycle.cpp +load */ \
  X(int, bonusWin, 0, "race counter kept for the stored format and the score server") /* session/ModulesPersistence.cpp */ \
  X(int, totalWin, 0, "race counter kept for the stored format and the score server") /* session/ModulesPersistence.cpp */ \
  X(std::string, bonusFacebook, "No", "whether the social-network first-login bonus was paid") /* session/ModulesPersistence.cpp */ \
  X(int, coinMaxInvite, 5000, "coins still obtainable by invitations today; 5000 again each new day") /* session/ModulesPersistence.cpp */ \
  X(std::string, dataMissionsUse, "", "the accepted (running) mission record; \"\" when none") /* ui/progression/ModulesMissions.cpp +load */ \
  X(std::string, dataChallengeUse, "", "the accepted (running) challenge record; \"\" when none") /* ui/progression/ModulesMissions.cpp +load */ \
  X(std::string, dataMissionsOld, "", "the last completed mission record") /* ui/progression/ModulesMissions.cpp +load */ \
  X(std::string, dataChallengeOld, "", "the last completed challenge record") /* ui/progression/ModulesMissions.cpp +load */ \
  X(int, indexTypeTerrain, 0, "resume point of the track: scene index") /* session/ModulesLifecycle.cpp +load */ \
  X(int, indexRunTerrain, 0, "resume point of the track: code index") /* session/ModulesLifecycle.cpp +load */ \
  X(float, pointRunTerrain, 0.0f, "resume point: z offset of the first segment") /* session/ModulesLifecycle.cpp +load */ \
  X(float, pointHeroTerrain, 0.0f, "resume point: the runner's height") /* session/ModulesLifecycle.cpp +load */ \
  X(std::string, listCodeTerrain, "", "resume point: the shown segments' codes joined with \";\"") /* session/ModulesLifecycle.cpp +load */

namespace Modules {
TRUNDELO_MODULES_PROGRESS(TRUNDELO_MODULES_DECLARE)
}  // namespace Modules
