// The pools of the pickups' controller (HighItemsController on Modules::poolOthers) as content:
// the ride stream's coins and power-ups, copied from the track's own pickups so that they look
// and collect the same, and the pickup effects (a coin's sparkle, a collected coin's burst with
// its rising "ding", a collected power-up's burst).
#pragma once

#include <vector>

#include "platform/GameObject.h"

class HighItemsController;

namespace content {

// Fills `controller`'s pools under its own object from the track's segment templates.
void FillPickupPools(HighItemsController& controller, const std::vector<platform::GameObject*>& segmentTemplates);

}  // namespace content
