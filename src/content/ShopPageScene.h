// The shop page's scene: the upgrade rows, the single-use items with the player's stocks, the
// counters and the way back, inside the shop's page container.
#pragma once

#include "platform/GameObject.h"

namespace content {

// Builds the page into `container` (Modules::containShopItem) and its "MainCamera" child, which
// carries PageShopItems.
void BuildShopPage(platform::GameObject& container);

}  // namespace content
