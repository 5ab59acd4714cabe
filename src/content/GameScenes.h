// The game's two scenes: the loading scene, which builds the segment pool behind a progress bar,
// and "MainGame".
#pragma once

#include <filesystem>
#include <vector>

#include "content/ContentFolder.h"
#include "platform/Sprite.h"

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
inline constexpr const char* kBackdropMaterial = "BGFakeCity";  // the distant city, faded in flights
inline constexpr const char* kMainCameraName = "MainCamera";  // child of the main page's container

// The game's layers: the ground, barrier colliders, the runner, night-only scenery.
inline constexpr int kLayerTerrain = 8;
inline constexpr int kLayerBarrier = 9;
inline constexpr int kLayerHero = 10;
inline constexpr int kLayerNight = 11;

// The icon of every kind of item in TypeItems order (the game scene's item icons): the atlas's
// drawn icon, or a flat stand-in of the same name when the atlas lacks it.
std::vector<platform::SpriteRef> ItemIcons();
// The power-up panels' icons (Modules::listIconItem): the icon of each kPanelIconItems entry.
std::vector<platform::SpriteRef> PanelIcons();

// Names the game's layers, then registers the builders of both scenes with the engine.
//
// The game scene's set-up runs in this order: the start-up data component loads the stored
// values at its creation; the resource list publishes fonts, icons and sounds at its start; only
// then is the main page container switched on, so the main page is created (publishing its
// references and translating its labels) and then starts (its reset plays the published music).
// The main camera carries the track scheduler, configured from the track content read while
// loading; the main page's reset lays the track.
void RegisterGameScenes(platform::Engine& engine);

// The game scene's player-country and reminder objects ("GetCountryPlayer", "CallNotifications"
// with its seven weekday rules), built into the current scene.
void BuildCountryAndReminder();

}  // namespace content
