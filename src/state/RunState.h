// The run's state machine and the run's flags that several layers change. Each field below is
// written only through these operations (fields are read anywhere):
// - `statusGame`: the transitions of the run, named by where they lead;
// - `distanceEnemy`: the pursuer's distance, 2 far, 1 near, 0 caught;
// - the power-up flags `useSkis` ... `useBonus`: a power-up comes into force or ends;
// - `startBonusRoad`: the track has turned the bonus flight into the bonus road, until the runner
//   takes it;
// - `startViewOnline`: the race-view flag (nothing sets it; the run reset and a fall clear it);
// - `autoTapPlay`: a result page's Play button asks the main page to start a run by itself;
// - `showScorePlay`: the game over asks the results page to show the run's score, once.
// The return to the main page puts them back to their start values (Modules::RestoreRunResetFields).
#pragma once

#include "state/TypeItems.h"

namespace Modules::RunState {

// ---- the game state
void EnterStart();        // the tap to play: the start animation runs
void EnterPlay();         // play: after the start, a balloon flight, the bonus road, a revive
void EnterOver();         // a crash, or a fall out of the play area
void EnterFlyScene();     // the balloon flight
void EnterBonusEffect();  // the bonus-road jump and flight
void EnterStop();         // the run is stopped

// ---- the pursuer's distance
void PursuerFar();  // 2: the run's start after a revive, the tutorial, the board's rescue, a flight
void PursuerCatches();  // 0: the catch
// A stumble brings the pursuer a step closer; returns the distance left.
int PursuerCloser();
// A step back, up to far.
void PursuerDropsBack();

// ---- the power-ups in force
// Whether `kind` (a power-up: hoverboard, sneaker, magnet, jetpack, trampoline, xpoint,
// hoverbike, roadBonus) is in force; another kind is ignored.
void SetInForce(TypeItems kind, bool inForce);
// Every power-up ends (a revive).
void EndAllPowerUps();

// ---- a run asked for by another page (autoTapPlay): its Play button asks, the main page takes it
void AskForAutoPlay();
bool TakeAutoPlay();  // true once after an ask

// ---- the run's score on the results page (showScorePlay): the game over asks, the page shows it
void ShowRunScore();
void RunScoreShown();

// ---- the bonus road and the race view
void OfferBonusRoad();
void TakeBonusRoad();
void ClearRaceView();

}  // namespace Modules::RunState
