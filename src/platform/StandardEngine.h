// The set of back ends and services the game runs with, added to an engine in one call.
#pragma once

#include <filesystem>

#include "platform/Engine.h"

namespace platform {

struct StandardEngineOptions {
  std::filesystem::path profileDir;  // settings store and log file; empty: the XDG data folder
};

// Adds input, web requests, physics, 2-D panel physics, animation, audio (silent when there is no
// device), UI input, the named materials, the settings store and the desktop device services. Rendering and sound
// output are added by the window layer when there is a window.
void AddStandardSystems(Engine& engine, const StandardEngineOptions& options);

}  // namespace platform
