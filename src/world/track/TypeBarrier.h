// How a contact with a barrier counts for the runner.
#pragma once

// Stored as its int value.
enum class TypeBarrier : int {
  normal = 0,      // by the contact's geometry: top, side or front
  alwaysFall = 1,  // always a frontal hit, except that a wall gives a side contact
  neverFall = 2,   // the runner may run onto it: a contact at the feet counts as ground
  slowSpeed = 3,   // always a slowing contact instead of a crash
};
