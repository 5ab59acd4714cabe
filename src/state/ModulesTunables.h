// Tunables: numbers set at program start and never changed by the game (tests and scenarios may
// change them through the registry).
#pragma once

#include "state/ModulesFields.h"

// X(type, name, program-start value, meaning) /* owner: the one file that writes it */
#define TRUNDELO_MODULES_TUNABLES(X)                                                                      \
  X(float, maxSpeedGame, 1.5f, "ceiling of the slow speed ramp") /* - */                                  \
  X(float, moreSpeedAni, 0.0f, "extra speed of the run animations") /* - */                               \
  X(float, maxSpeedAni, 1.75f, "maximum speed of the run animations") /* - */                             \
  X(float, speedSlowCollider, 0.0f, "forward-speed factor after a slowing obstacle") /* - */              \
  X(float, speedAddUseRocket, 2.0f, "speed factor of the fly-in effect of the jetpack and the like") /* - */ \
  X(int, timeFarEnemy, 5, "seconds before the pursuer drops back one step") /* - */                       \
  X(Vec2, timeUseSkis, Vec2(10.0f, 12.0f), "hoverboard duration range at level 0 (x shortest, y longest)") /* - */ \
  X(Vec2, timeUsePower, Vec2(5.0f, 10.0f), "sneakers duration range at level 0, seconds") /* - */         \
  X(Vec2, timeUseMagnet, Vec2(5.0f, 10.0f), "magnet duration range at level 0, seconds") /* - */          \
  X(Vec2, timeUseRocket, Vec2(5.0f, 10.0f), "jetpack duration range at level 0, seconds") /* - */         \
  X(Vec2, timeUseXPoint, Vec2(5.0f, 10.0f), "score multiplier duration range at level 0, seconds") /* - */ \
  X(Vec2, timeUseCable, Vec2(5.0f, 10.0f), "cable ride duration range at level 0, seconds") /* - */       \
  X(float, timeAddPerLevel, 3.0f, "seconds added to both ends of a duration range per upgrade level") /* - */ \
  X(int, maxLevelItem, 10, "highest upgrade level") /* - */                                               \
  X(int, maxHoverboard, 9999, "cap on totalSkis") /* - */                                                 \
  X(int, maxHeadstart, 10, "cap on totalHeadStart") /* - */                                               \
  X(int, maxScorebooster, 7, "cap on totalScoreBooster") /* - */                                          \
  X(float, rangeReborn, 100.0f, "a revive clears obstacles and pickups within rangeReborn x speedGame") /* - */ \
  X(float, rangeRunObj, 100.0f, "distance ahead at which barriers start their own motion") /* - */        \
  X(float, rangeShowCoin, 50.0f, "distance ahead at which coins are revealed") /* - */                    \
  X(float, rangeTakeOff, 30.0f, "distance at which barriers and pickups set themselves up") /* - */       \
  X(float, rangeHireBack, 10.0f, "distance behind the runner after which barriers and pickups hide") /* - */ \
  X(float, timeShowChest, 1.5f, "seconds before the bonus flight starts to speed up") /* - */             \
  X(Vec2, KTCScenes, Vec2(480.0f, 800.0f), "reference screen size in pixels for swipe distances") /* - */ \
  X(float, maxPitchCoin, 0.95f, "highest coin-sound pitch") /* - */                                       \
  X(float, minPitchCoin, 0.75f, "lowest coin-sound pitch") /* - */                                        \
  X(float, numChangePith, 0.04f, "coin-sound pitch step") /* - */                                         \
  X(int, coinBonusInvite, 300, "coins per invited friend") /* - */                                        \
  X(float, requestTime, 0.1f, "polling interval of the score-server requests, seconds") /* - */           \
  X(float, maxTime, 10.0f, "time-out of the score-server requests, seconds") /* - */                      \
  X(Vec2, numberSkisBonus, Vec2(1.0f, 3.0f), "hoverboard reward range of a watched video") /* - */        \
  X(Vec2, numberKeyBonus, Vec2(1.0f, 2.0f), "key reward range of a watched video") /* - */                \
  X(int, timeShowInterstitial, 1, "a full-screen advert shows at every this-many-th advertising moment") /* - */ \
  X(std::string, codeSkisReward, "002", "board given by the first-game-over gift") /* - */                \
  X(std::string, codeHeroReward, "002", "character granted by sharing") /* - */                           \
  X(Vec4, colorListLine, Vec4(0.921569f, 0.921569f, 0.921569f, 1.0f),                                     \
    "light grey background of every second row of the leaderboard and friend lists") /* - */

namespace Modules {
// Commas in a start value such as Vec2(5.0f, 10.0f) do not split the macro arguments because they
// stand inside parentheses; in bare braces they would. Several rows work together. By their
// descriptions, timeAddPerLevel is added to both ends of a duration range for each level, so a
// magnet lasts 5 to 10 seconds at level 0, 17 to 22 at level 4 and 35 to 40 at maxLevelItem. The
// coin pitch spans 0.75 to 0.95, which is five steps of 0.04. With speedGame at its ceiling of
// 1.5, a revive clears a range of 150.
TRUNDELO_MODULES_TUNABLES(TRUNDELO_MODULES_DECLARE)
}  // namespace Modules
