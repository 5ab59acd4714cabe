// The way back from a page shown instead of the main page (the shop, the character page): Play,
// Home and the leaderboard, shared so that every such page leaves the same way.
#pragma once

#include "platform/GameObject.h"

namespace page_navigation {

// Shows the main page instead of `page`: a finished run is reset first, otherwise the main page
// starts a run by itself.
void Play(platform::GameObject& page);
// Shows the main page instead of `page` and resets it.
void Home(platform::GameObject& page);
// Shows the leaderboard page instead of `page` and refreshes it.
void Rank(platform::GameObject& page);

}  // namespace page_navigation
