// The game's two scenes: the loading scene, which builds the segment pool behind a progress bar,
// and "MainGame".
#pragma once

namespace platform {
class Engine;
}

namespace content {

inline constexpr const char* kLoadingScene = "Loading";
inline constexpr const char* kMainGameScene = "MainGame";

// Names of the scene objects other code and tests look up.
inline constexpr const char* kPoolTerrainsName = "PoolTerrains";        // persists into "MainGame"
inline constexpr const char* kPoolOthersName = "PoolOthers";            // persists into "MainGame"
inline constexpr const char* kProgressBarName = "ImgProgress";
inline constexpr const char* kListResourcesName = "ListResources";      // resources and the rival list
inline constexpr const char* kContainMainGameName = "ContainMainGame";  // the main page's container

// Registers the builders of both scenes with the engine.
//
// The game scene's set-up runs in this order: the start-up data component loads the stored
// values at its creation; the resource list publishes fonts, icons and sounds at its start; only
// then is the main page container switched on, so the main page is created (publishing its
// references and translating its labels) and then starts (its reset plays the published music).
void RegisterGameScenes(platform::Engine& engine);

}  // namespace content
