// The class of a solid contact on the runner's body.
#pragma once

enum class TypeCollider : int {
  top = 0,     // declared, never assigned
  bottom = 1,  // the runner stands or lands on the object
  right = 2,   // the object touches the runner's right side
  left = 3,    // the object touches the runner's left side
  front = 4,   // head-on hit
  slower = 5,  // hit on an obstacle that only slows the runner
};
