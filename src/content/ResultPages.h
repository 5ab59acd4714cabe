// The pages that end a run as scene content: the new-best page, the mystery-box page and the
// results page, each inside its container with its own camera ("MainCamera", which carries the
// page component) looking at the page's stage below the world, where the character and the box
// stand.
#pragma once

#include "platform/GameObject.h"
#include "platform/Math.h"

namespace content {

// Where the result pages' 3-D stage stands: far below the track, out of every other camera's
// reach (and the track out of theirs).
inline constexpr platform::Vec3 kPageStage{0.0f, -1000.0f, 0.0f};

// Fills the three containers (Modules::containHighScore, containOpenBox, containAchievement).
void BuildResultPages();

}  // namespace content
