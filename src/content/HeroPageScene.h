// The character page's scene: the preview stage with its own camera, the two tabs with their
// lists, descriptions and buy-or-select buttons, the counters and the way back.
#pragma once

#include "platform/GameObject.h"

namespace content {

// Builds the page into `container` (Modules::containHeroConstruct); its "MainCamera" child
// carries the page's camera and PageConstructHero.
void BuildHeroPage(platform::GameObject& container);

}  // namespace content
