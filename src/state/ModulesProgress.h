// The player's persistent progress: loaded once at start-up and written back by the small save
// operations. The values here hold before loading; a fresh install's stored defaults may differ.
#pragma once

#include "state/ModulesFields.h"

// X(type, name, program-start value, meaning)
#define TRUNDELO_MODULES_PROGRESS(X)                                                                  \
  X(int, versionCode, 2, "data version of this build; a stored resume point of another version is discarded") \
  X(int, totalKey, 10, "keys owned")                                                                  \
  X(int, totalCoin, 0, "coins owned")                                                                 \
  X(float, totalScore, 100.0f, "the player's best score")                                             \
  X(int, totalSkis, 5, "hoverboards owned (capped at maxHoverboard where granted)")                   \
  X(int, totalScoreBooster, 0, "score boosters owned (cap maxScorebooster)")                          \
  X(int, totalHeadStart, 0, "head starts owned (cap maxHeadstart)")                                   \
  X(int, levelUpgradePower, 0, "upgrade level of the sneakers, 0 to maxLevelItem")                    \
  X(int, levelUpgradeMagnet, 0, "upgrade level of the magnet")                                        \
  X(int, levelUpgradeRocket, 0, "upgrade level of the jetpack")                                       \
  X(int, levelUpgradeXPoint, 0, "upgrade level of the score multiplier")                              \
  X(int, levelUpgradeCable, 0, "upgrade level of the cable ride")                                     \
  X(int, levelUpgradeSkis, 0, "upgrade level of the hoverboard")                                      \
  X(std::string, codeHeroUse, "001", "code of the selected character")                                \
  X(std::string, codeSkisUse, "001", "code of the selected board")                                    \
  X(StringList, listHeroUnlock, StringList({"001"}), "codes of the characters owned")                 \
  X(StringList, listSkisUnlock, StringList({"001"}), "codes of the boards owned")                     \
  X(std::string, gameGuide, "YES", "\"YES\" while the tutorial has not been completed, then \"NO\"")  \
  X(int, clickRate, 0, "1 once the rate button was pressed; the rate prompt then never opens again")  \
  X(int, totalUseGame, 0, "number of launches, counted at start-up up to 1000")                       \
  X(int, bonusFirst, 0, "1 once the first-game-over gift has been given")                             \
  X(int, bonusWin, 0, "race counter kept for the stored format and the score server")                 \
  X(int, totalWin, 0, "race counter kept for the stored format and the score server")                 \
  X(std::string, bonusFacebook, "No", "whether the social-network first-login bonus was paid")        \
  X(int, coinMaxInvite, 5000, "coins still obtainable by invitations today; 5000 again each new day") \
  X(std::string, dataMissionsUse, "", "the accepted (running) mission record; \"\" when none")        \
  X(std::string, dataChallengeUse, "", "the accepted (running) challenge record; \"\" when none")     \
  X(std::string, dataMissionsOld, "", "the last completed mission record")                            \
  X(std::string, dataChallengeOld, "", "the last completed challenge record")                         \
  X(int, indexTypeTerrain, 0, "resume point of the track: scene index")                               \
  X(int, indexRunTerrain, 0, "resume point of the track: code index")                                 \
  X(float, pointRunTerrain, 0.0f, "resume point: z offset of the first segment")                      \
  X(float, pointHeroTerrain, 0.0f, "resume point: the runner's height")                               \
  X(std::string, listCodeTerrain, "", "resume point: the shown segments' codes joined with \";\"")

namespace Modules {
TRUNDELO_MODULES_PROGRESS(TRUNDELO_MODULES_DECLARE)
}  // namespace Modules
