// The barrier's operations called from outside the track.
#include "track/BarrierController.h"

void BarrierController::ResetBarrier() { startNow = false; }
