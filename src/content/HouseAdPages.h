// The house adverts' screen: the full-screen promotions of the game's own features (a character,
// a board, the shop) with their countdown and close button, and the banner strip, drawn over
// every page of the game scene.
#pragma once

#include "platform/GameObject.h"

namespace content {

// Builds the screen (HouseAdScreen) as the last child of `canvas`, so that it covers the pages.
platform::GameObject* BuildHouseAdScreen(platform::GameObject& canvas);

}  // namespace content
