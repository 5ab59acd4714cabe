// The scheduler's resume point.
#include "track/TerrainController.h"

#include <algorithm>

#include "platform/Log.h"

platform::Vec4 TerrainController::GetPointRunTerrain() {
  // The lookup is by value, so the list's order does not matter; while the list is empty no scene
  // counts as normal and the zero vector is returned.
  const bool normalScene = std::find(listIndexScenesNormal.begin(), listIndexScenesNormal.end(),
                                     indexScenesNow) != listIndexScenesNormal.end();
  if (!normalScene) return platform::Vec4(0.0f);
  platform::Log().debug("TerrainController.GetPointRunTerrain: the resume point of a normal scene is not built yet");
  return platform::Vec4(static_cast<float>(indexScenesNow), -1.0f, 0.0f, 0.0f);
}
