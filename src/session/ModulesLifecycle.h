// The run's life from the return to the main page to the result pages: the run reset, the paid
// revive, the first-game-over gift, the end of a run and the track's resume point.
//
// Transitions of Modules::statusGame and who makes them:
//   any -> menu                  ResetGame (here), at start-up and at every return to the main page
//   over -> play                 RebornGame (here), when a revive is paid
//   menu -> start                PageMainGame.StartMainGame, end of the page's play animation
//   start -> play                PageMainGame per frame, when the start animation's time has passed
//   play -> flyScene/bonusEffect HeroController.RunFunctionItem (balloon, bonus road)
//   flyScene/bonusEffect -> play HeroController (ReturnRunBasic, SetFallJumpHero, CheckEffectBonusDone)
//   play -> bonusEffect          HeroController.SetDownBonusRoad (falling off the bonus road)
//   play/flyScene -> over        HeroController.ColliderWithBarrier (crash), or leaving the play area
//   menu -> over                 PageConstructHero, when a character or board is bought or selected
//   any -> stop                  HeroController.SetStopGame
// HandleGameOver leaves the state at `over`; the next ResetGame brings it back to `menu`.
//
// Faults: every caller is an engine callback (a button, an animation event, a component's start
// or frame), so a missing scene reference (a page container, its "MainCamera" child, the hero,
// the pursuer, a panel) throws platform::ContentError out of these operations: the operation
// stops at that point (earlier steps stay done) and the engine logs it at the callback boundary.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Math.h"

namespace Modules {

// The run reset: the run's fields back to their start, missions and challenge progress reset,
// the in-run panels hidden, the rival list gathered again, the tutorial prompt's first step, the
// last run's in-run buttons and power-up panels destroyed, the ride stream cleared.
void ResetGame();

// A paid revive: false, with nothing changed, when the player has fewer keys than the price.
// Otherwise takes and saves the keys, restarts the hero and the pursuer, clears the barriers and
// pickups within rangeReborn x speedGame of the hero (gates and tunnel markers stay) and returns
// true. The pursuer is the active EnemyController under the main page's container, where the main
// page creates it for each run.
bool HandleReborn();

// The run's field part of a revive: back to play, power-ups off, the pursuer far, the price
// doubled. Score, coins, speed and multiplier stay.
void RebornGame();

// The first game over of an installation: 5000 coins, the reward board once, the gift recorded
// and its dialog opened. The dialog's close button then ends the run (HandleGameOver).
void ShowBonusFirst();

// The end of a run: advert count, resume point, the run's coins added once, and the next page:
// the new-best page on a strictly greater score, else the mystery-box page when boxes were
// collected, else the results page.
void HandleGameOver();

// Asks the track scheduler on the main camera for the resume point and keeps it (ApplyResumePoint).
// The main camera is the child "MainCamera" of the main page's container, like every page's camera.
void UpdateIndexRunTerrain();

// The second half of UpdateIndexRunTerrain: `point` is (scene, code index, z offset, hero height)
// and `codes` the shown segments' codes. Scene and index are rounded (halves to even); a negative
// index keeps the previous resume point, and so does (logged) a scene or index outside the int
// range or a number that is not finite. Otherwise the five resume fields are set and saved.
// Returns whether they were stored.
bool ApplyResumePoint(platform::Vec4 point, const std::string& codes);

}  // namespace Modules
