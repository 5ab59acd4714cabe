// The set of back ends and services the game runs with, added to an engine in one call.
#pragma once

#include <filesystem>

#include "platform/Engine.h"
#include "platform/OpenAlAudioBackend.h"
#include "platform/SettingsStore.h"

namespace platform {

struct StandardEngineOptions {
  std::filesystem::path profileDir;  // settings store and log file; empty: the XDG data folder
  // Sound output: the default device (windowed runs), or none (headless runs and tests). Without
  // a device that opens, sounds keep time silently.
  AudioOutput audio = AudioOutput::none;
  // The game hands its saves to the store's writer thread, so that no frame waits on the disk;
  // tests keep them immediate, to read the file right after a change.
  SaveMode saves = SaveMode::immediate;
  // The player's position and local reminders: GeoClue2 and systemd user timers in a desktop
  // session (the game in a window), the null twins headless and in tests, which must never touch
  // the machine's reminders.
  bool desktopSession = false;
};

// The settings-store entry that caps the physics steps a frame may run to catch up.
inline constexpr const char* kMaxCatchUpStepsKey = "MaxCatchUpSteps";

// Adds input, web requests, physics, 2-D panel physics, animation, audio on the chosen output,
// UI input, the named materials, the settings store, the desktop device services, location and
// reminders (see desktopSession). Rendering is
// added by the window layer when there is a window.
void AddStandardSystems(Engine& engine, const StandardEngineOptions& options);

}  // namespace platform
