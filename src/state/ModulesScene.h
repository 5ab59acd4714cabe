// References to scene objects, published at creation by the main page unless noted otherwise.
// Each starts as an empty reference labelled with its field's name.
#pragma once

#include "state/ModulesFields.h"

// X(type, name, program-start value, meaning)
#define TRUNDELO_MODULES_SCENE(X)                                                                 \
  X(ObjectRef, containMainGame, detail::labelled, "page container: the main page")               \
  X(ObjectRef, containHeroConstruct, detail::labelled, "page container: the character page")     \
  X(ObjectRef, containAchievement, detail::labelled, "page container: the results page")         \
  X(ObjectRef, containShopItem, detail::labelled, "page container: the shop")                    \
  X(ObjectRef, containHighScore, detail::labelled, "page container: the new-best page")          \
  X(ObjectRef, containOpenBox, detail::labelled, "page container: the mystery-box page")         \
  X(ObjectRef, mainCharacter, detail::labelled, "the running character; carries HeroController") \
  X(ObjectRefList, listHeroUse, {}, "character templates, published by the character list")      \
  X(ObjectRefList, listSkisUse, {}, "board templates, published by the character list")          \
  X(ObjectRef, itemShoeLeft, detail::labelled, "left sneaker model template")                    \
  X(ObjectRef, itemShoeRight, detail::labelled, "right sneaker model template")                  \
  X(ObjectRef, itemMagnet, detail::labelled, "magnet model template")                            \
  X(ObjectRef, itemRocket, detail::labelled, "jetpack model template")                           \
  X(ObjectRef, itemCable, detail::labelled, "cable ride model template")                         \
  X(TextRef, textCoinPlay, detail::labelled, "heads-up display: coins of the run")               \
  X(TextRef, textScorePlay, detail::labelled, "heads-up display: score of the run")              \
  X(TextRef, textXPointPlay, detail::labelled, "heads-up display: multiplier (\"x\" and the number)") \
  X(TextRef, textHighScore, detail::labelled, "heads-up display: points to the next target")     \
  X(ObjectRef, panelShowEatItemsLeft, detail::labelled, "template of the left power-up time panel")   \
  X(ObjectRef, panelShowEatItemsRight, detail::labelled, "template of the right power-up time panel") \
  X(ObjectRef, panelEffectAddPoint, detail::labelled, "template of the added-points effect")     \
  X(ObjectRef, containEffectAddPoint, detail::labelled, "usual parent of the added-points effect") \
  X(ObjectRef, panelHighScoreNow, detail::labelled, "the next-target display")                   \
  X(ObjectRef, panelViewEnemy, detail::labelled, "race view; never shown, hidden by the run reset") \
  X(ObjectRef, panelTextEffectWinLose, detail::labelled, "race win/lose banner; never shown")    \
  X(ObjectRef, parentResultOnline, detail::labelled, "parent of the race result box; never shown") \
  X(ObjectRef, resultOnlineBox, detail::labelled, "race result box; never shown")                \
  X(ObjectRef, panelGameGuide, detail::labelled, "tutorial overlay: TextGuide, ArrowGuide, IconItemBuy") \
  X(ObjectRef, panelMissions, detail::labelled, "mission progress panel of the run")             \
  X(ObjectRef, panelChallenge, detail::labelled, "challenge panel of the run")                   \
  X(ObjectRef, panelBonus, detail::labelled, "reward panel")                                     \
  X(ObjectRef, panelCrackGlass, detail::labelled, "cracked-glass overlay of a crash")            \
  X(ObjectRef, panelBGEffectBonus, detail::labelled, "bonus-road background effect")             \
  X(ObjectRef, panelTextEffectBonus, detail::labelled, "two-line bonus-road banner")             \
  X(ObjectRef, panelFakeCity, detail::labelled, "backdrop shown on normal track scenes")         \
  X(ObjectRef, containMesItems, detail::labelled, "parent of the power-up time panels")          \
  X(ObjectRef, containButtonBuy, detail::labelled, "parent of the in-run head-start and booster buttons") \
  X(ObjectRef, mesSaveMeBox, detail::labelled, "save-me dialog")                                 \
  X(ObjectRef, mesNotEnoughKey, detail::labelled, "buy-keys dialog")                             \
  X(ObjectRef, bonusFirstBox, detail::labelled, "first-game-over gift dialog")                   \
  X(ObjectRef, parReborn, detail::labelled, "revive particles")                                  \
  X(ObjectRef, parSkisCollider, detail::labelled, "board-break particles")                       \
  X(ObjectRef, parSpeedFly, detail::labelled, "speed streaks")                                   \
  X(ObjectRef, poolTerrains, detail::labelled, "the track segment pool; published by the loader") \
  X(ObjectRef, poolOthers, detail::labelled, "generator of raised pickups; published by the loader") \
  X(ObjectRef, listResources, detail::labelled, "resource object carrying the rival list; published at start-up") \
  X(TextRef, textDebug, detail::labelled, "frame-rate display; published by the debug component")

namespace Modules {
TRUNDELO_MODULES_SCENE(TRUNDELO_MODULES_DECLARE)
}  // namespace Modules
