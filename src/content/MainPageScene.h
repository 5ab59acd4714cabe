// The main page as scene content: the menu layer, the in-run layer, the page containers, the
// dialogs of a run, the templates the page instantiates and the camera's menu-to-run animation.
#pragma once

#include "platform/GameObject.h"

class PageMainGame;

namespace content {

// Builds the page under `canvas` and puts PageMainGame (and the camera's animator) on `camera`,
// which must still be switched off: the page is created when the camera is switched on.
PageMainGame& BuildMainPage(platform::GameObject& camera, platform::GameObject& canvas);

// The camera's animator states: the menu view, the move behind the runner (which starts the run
// at its end) and the run view, in which the camera follow takes over.
inline constexpr const char* kCameraMenuState = "CameraMenuIdle";
inline constexpr const char* kCameraPlayState = "CameraMenuPlay";
inline constexpr const char* kCameraRunState = "CameraMenuRun";

}  // namespace content
