// The main page as scene content: the menu layer, the in-run layer, the page containers, the
// dialogs of a run and the templates the page instantiates.
#pragma once

#include "platform/GameObject.h"

class PageMainGame;

namespace content {

// Builds the page under `canvas` and puts PageMainGame on `camera`,
// which must still be switched off: the page is created when the camera is switched on.
PageMainGame& BuildMainPage(platform::GameObject& camera, platform::GameObject& canvas);

}  // namespace content
