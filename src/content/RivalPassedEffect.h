// The effect shown when the runner passes a rival's best: the rival's picture and name pop up
// below the next-target display and shrink away within the second they live.
#pragma once

#include "platform/GameObject.h"

class TerrainController;

namespace content {

inline constexpr const char* kRivalPassedEffectName = "EffectAvatar";
inline constexpr const char* kRivalPassedContainerName = "ContainEffectAvatar";

// Builds the effect's container in the in-run layer `play` and the effect's template, and
// hands both to the scheduler that spawns the effect.
void BuildRivalPassedEffect(platform::GameObject& play, TerrainController& terrain);

}  // namespace content
