/*
 * Changes the run's shared state through small named operations: the phase of the game, the
 * pursuer's distance, the flags of power-ups in force and a few requests that one part raises and
 * another clears. Each operation writes its fields directly and triggers nothing else, so panels,
 * speed and scene objects have to be updated by the caller. The phase changes do not look at the
 * phase being left, so calling them in a sensible order is also up to the caller.
 */
#include "state/RunState.h"

#include <algorithm>

#include "platform/Log.h"
#include "state/ModulesRun.h"

namespace Modules::RunState {

void EnterStart() { statusGame = StatusGame::start; }
void EnterPlay() { statusGame = StatusGame::play; }
void EnterOver() { statusGame = StatusGame::over; }
void EnterFlyScene() { statusGame = StatusGame::flyScene; }
void EnterBonusEffect() { statusGame = StatusGame::bonusEffect; }
void EnterStop() { statusGame = StatusGame::stop; }

namespace {
// Serves both as the distance set by PursuerFar and as the upper limit in PursuerDropsBack, so the
// two agree on what "far" is.
constexpr int kPursuerFar = 2;
}  // namespace

void PursuerFar() { distanceEnemy = kPursuerFar; }
void PursuerCatches() { distanceEnemy = 0; }

// There is no lower limit: from 2, successive calls return 1, 0 and then -1. The caller has to act
// on the returned value.
int PursuerCloser() {
  distanceEnemy -= 1;
  return distanceEnemy;
}

// The distance grows by one step a call and stops at far, so a pursuer at 0 needs two calls to
// reach 2 and further calls change nothing.
void PursuerDropsBack() { distanceEnemy = std::min(distanceEnemy + 1, kPursuerFar); }

namespace {

// Gives the address of the flag itself, so the caller can write through it. Several kinds and
// flags have different names: sneaker is usePower, jetpack is useRocket, trampoline is useJumper
// and hoverbike is useCable. A kind without a flag gives nullptr, which the caller must test.
bool* FlagOf(TypeItems kind) {
  switch (kind) {
    case TypeItems::hoverboard: return &useSkis;
    case TypeItems::sneaker: return &usePower;
    case TypeItems::magnet: return &useMagnet;
    case TypeItems::jetpack: return &useRocket;
    case TypeItems::trampoline: return &useJumper;
    case TypeItems::xpoint: return &useXPoint;
    case TypeItems::hoverbike: return &useCable;
    case TypeItems::roadBonus: return &useBonus;
    default: return nullptr;
  }
}

}  // namespace

void SetInForce(TypeItems kind, bool inForce) {
  // A kind without a flag changes nothing and is only logged, so a wrong kind does not stop the
  // run.
  if (bool* flag = FlagOf(kind)) {
    *flag = inForce;
  } else {
    platform::Log().warn("RunState: item kind {} is no power-up that comes into force", static_cast<int>(kind));
  }
}

// Clears the same eight flags that FlagOf knows. The two lists are separate, so a new power-up
// kind has to be added to both. Only the flags change: open panels and the speed factor stay as
// they are.
void EndAllPowerUps() { useSkis = usePower = useMagnet = useRocket = useJumper = useXPoint = useCable = useBonus = false; }

void AskForAutoPlay() { autoTapPlay = true; }

// Reads and clears in one step, so one request starts play once: after AskForAutoPlay the first
// call returns true and the next returns false.
bool TakeAutoPlay() {
  const bool asked = autoTapPlay;
  autoTapPlay = false;
  return asked;
}

void ShowRunScore() { showScorePlay = true; }
void RunScoreShown() { showScorePlay = false; }

void OfferBonusRoad() { startBonusRoad = true; }
// Unlike TakeAutoPlay this returns nothing, so whoever acts on the offer has to read
// startBonusRoad before calling it.
void TakeBonusRoad() { startBonusRoad = false; }
void ClearRaceView() { startViewOnline = false; }

}  // namespace Modules::RunState
