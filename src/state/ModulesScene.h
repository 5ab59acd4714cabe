// References to scene objects, published at creation by the main page unless noted otherwise.
// Each starts as an empty reference labelled with its field's name.
#pragma once

#include "state/ModulesFields.h"

// X(type, name, program-start value, meaning) /* owner: the one file that writes it */
#define TRUNDELO_MODULES_SCENE(X)                                                                 \
  X(ObjectRef, containMainGame, detail::labelled, "page container: the main page") /* content/MainPageScene.cpp */ \
  X(ObjectRef, containHeroConstruct, detail::labelled, "page container: the character page") /* content/MainPageScene.cpp */ \
  X(ObjectRef, containAchievement, detail::labelled, "page container: the results page") /* content/MainPageScene.cpp */ \
  X(ObjectRef, containShopItem, detail::labelled, "page container: the shop") /* content/MainPageScene.cpp */ \
  X(ObjectRef, containHighScore, detail::labelled, "page container: the new-best page") /* content/MainPageScene.cpp */ \
  X(ObjectRef, containOpenBox, detail::labelled, "page container: the mystery-box page") /* content/MainPageScene.cpp */ \
  X(ObjectRef, mainCharacter, detail::labelled, "the running character; carries HeroController") /* ui/frontend/PageMainGame.cpp */ \
  X(ObjectRefList, listHeroUse, {}, "character templates, published by the character list") /* ui/progression/ListCharacterUse.cpp */ \
  X(ObjectRefList, listSkisUse, {}, "board templates, published by the character list") /* ui/progression/ListCharacterUse.cpp */ \
  X(ObjectRef, itemShoeLeft, detail::labelled, "left sneaker model template") /* content/GameScenes.cpp */ \
  X(ObjectRef, itemShoeRight, detail::labelled, "right sneaker model template") /* content/GameScenes.cpp */ \
  X(ObjectRef, itemMagnet, detail::labelled, "magnet model template") /* content/GameScenes.cpp */ \
  X(ObjectRef, itemRocket, detail::labelled, "jetpack model template") /* content/GameScenes.cpp */ \
  X(ObjectRef, itemCable, detail::labelled, "cable ride model template") /* content/GameScenes.cpp */ \
  X(TextRef, textCoinPlay, detail::labelled, "heads-up display: coins of the run") /* content/MainPageScene.cpp */ \
  X(TextRef, textScorePlay, detail::labelled, "heads-up display: score of the run") /* content/MainPageScene.cpp */ \
  X(TextRef, textXPointPlay, detail::labelled, "heads-up display: multiplier (\"x\" and the number)") /* content/MainPageScene.cpp */ \
  X(TextRef, textHighScore, detail::labelled, "heads-up display: points to the next target") /* content/MainPageScene.cpp */ \
  X(ObjectRef, panelShowEatItemsLeft, detail::labelled, "template of the left power-up time panel") /* content/MainPageScene.cpp */ \
  X(ObjectRef, panelShowEatItemsRight, detail::labelled, "template of the right power-up time panel") /* content/MainPageScene.cpp */ \
  X(ObjectRef, panelEffectAddPoint, detail::labelled, "template of the added-points effect") /* content/MainPageScene.cpp */ \
  X(ObjectRef, containEffectAddPoint, detail::labelled, "usual parent of the added-points effect") /* content/MainPageScene.cpp */ \
  X(ObjectRef, panelHighScoreNow, detail::labelled, "the next-target display") /* content/MainPageScene.cpp */ \
  X(ObjectRef, panelViewEnemy, detail::labelled, "race view; never shown, hidden by the run reset") /* content/MainPageScene.cpp */ \
  X(ObjectRef, panelTextEffectWinLose, detail::labelled, "race win/lose banner; never shown") /* content/MainPageScene.cpp */ \
  X(ObjectRef, parentResultOnline, detail::labelled, "parent of the race result box; never shown") /* content/MainPageScene.cpp */ \
  X(ObjectRef, resultOnlineBox, detail::labelled, "race result box; never shown") /* content/MainPageDialogs.cpp */ \
  X(ObjectRef, panelGameGuide, detail::labelled, "tutorial overlay: TextGuide, ArrowGuide, IconItemBuy") /* content/MainPageScene.cpp */ \
  X(ObjectRef, panelMissions, detail::labelled, "mission progress panel of the run") /* content/MainPageScene.cpp */ \
  X(ObjectRef, panelChallenge, detail::labelled, "challenge panel of the run") /* content/MainPageScene.cpp */ \
  X(ObjectRef, panelBonus, detail::labelled, "reward panel") /* content/MainPageScene.cpp */     \
  X(ObjectRef, panelCrackGlass, detail::labelled, "cracked-glass overlay of a crash") /* content/MainPageScene.cpp */ \
  X(ObjectRef, panelBGEffectBonus, detail::labelled, "bonus-road background effect") /* content/MainPageScene.cpp */ \
  X(ObjectRef, panelTextEffectBonus, detail::labelled, "two-line bonus-road banner") /* content/MainPageScene.cpp */ \
  X(ObjectRef, panelFakeCity, detail::labelled, "backdrop shown on normal track scenes") /* content/MainPageScene.cpp */ \
  X(ObjectRef, containMesItems, detail::labelled, "parent of the power-up time panels") /* content/MainPageScene.cpp */ \
  X(ObjectRef, containButtonBuy, detail::labelled, "parent of the in-run head-start and booster buttons") /* content/MainPageScene.cpp */ \
  X(ObjectRef, mesSaveMeBox, detail::labelled, "save-me dialog") /* content/MainPageDialogs.cpp */ \
  X(ObjectRef, mesNotEnoughKey, detail::labelled, "buy-keys dialog") /* content/MainPageDialogs.cpp */ \
  X(ObjectRef, bonusFirstBox, detail::labelled, "first-game-over gift dialog") /* content/MainPageDialogs.cpp */ \
  X(ObjectRef, parReborn, detail::labelled, "revive particles") /* content/MainPageScene.cpp */  \
  X(ObjectRef, parSkisCollider, detail::labelled, "board-break particles") /* content/MainPageScene.cpp */ \
  X(ObjectRef, parSpeedFly, detail::labelled, "speed streaks") /* content/MainPageScene.cpp */   \
  X(ObjectRef, poolTerrains, detail::labelled, "the track segment pool; published by the loader") /* session/LoadController.cpp */ \
  X(ObjectRef, poolOthers, detail::labelled, "generator of raised pickups; published by the loader") /* session/LoadController.cpp */ \
  X(ObjectRef, listResources, detail::labelled, "resource object carrying the rival list; published at start-up") /* session/LoadDataGame.cpp */ \
  X(TextRef, textDebug, detail::labelled, "frame-rate display; published by the debug component") /* ui/frontend/DebugController.cpp */

namespace Modules {
// Hands each row of the table to TRUNDELO_MODULES_DECLARE inside this namespace, so a field is
// added or removed in the table alone. No semicolon follows, here or between rows, so the macro
// passed in has to supply what its expansion needs. A row passes exactly four arguments in the
// order type, name, start value, meaning. Owner notes must stay block comments: after a "//" the
// trailing backslash would draw the following rows into the comment. The backslash must also be
// the last character of its line, and the final row has none.
TRUNDELO_MODULES_SCENE(TRUNDELO_MODULES_DECLARE)
}  // namespace Modules
