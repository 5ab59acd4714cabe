// The kind of crash the runner suffers; a barrier names the one its head-on hits cause.
#pragma once

// Stored as its int value.
enum class TypeFalling : int {
  front = 0,        // head-on hit on a barrier of this kind
  back = 1,         // head-on hit on a barrier of this kind
  backScene = 2,    // second side hit during a push-back, or pushed back into a barrier
  policeCatch = 3,  // caught by the pursuer after repeated stumbles
};
