// The game's two scenes: the loading scene and "MainGame".
#pragma once

namespace platform {
class Engine;
}

namespace content {

inline constexpr const char* kLoadingScene = "Loading";
inline constexpr const char* kMainGameScene = "MainGame";

// Registers the builders of both scenes with the engine.
void RegisterGameScenes(platform::Engine& engine);

}  // namespace content
