// Turns checked track content into pooled segment templates carrying the track components, and
// hands the scenes and tunables to the segment pool and the scheduler.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "content/TrackContent.h"
#include "platform/AudioClip.h"
#include "platform/GameObject.h"

class CreatePoolTerrains;
class TerrainController;

namespace content {

struct TrackLoadOptions {
  // Finds a sound by its content name (a barrier's horn); unset or returning null leaves it out.
  std::function<platform::AudioClipPtr(const std::string&)> findSound;
};

// One inert template (GameObject::CreateTemplate) for a segment: "Ground" boxes with colliders on
// "VOD-Terrain", "Scenery", "TwoSide", and the containers "Displays", "Insteads", "DisplayGroups",
// "CoinDisplays", "CoinInsteads" wired into its TerrainInformation. Barrier colliders sit on
// "VOD-Barrier" with a BarrierInformation pointing at their barrier; pickups are triggers.
platform::GameObject* BuildSegmentTemplate(const TrackSegment& segment,
                                           const TrackLoadOptions& options = {});

// Templates for every design, in content order.
std::vector<platform::GameObject*> BuildSegmentTemplates(const TrackContent& content,
                                                         const TrackLoadOptions& options = {});

// The pool's designs and scene code lists.
void ApplyToPool(const TrackContent& content, const std::vector<platform::GameObject*>& templates,
                 CreatePoolTerrains& pool);

// The scheduler's scene lists and public tunables (also its captured origins of the shown counts).
void ApplyToScheduler(const TrackSchedulerTunables& tunables, TerrainController& scheduler);

// Reads and checks the track content under trackDir; when it is valid, builds the templates into
// the pool and configures the scheduler (when given). Returns the problems (nothing is built then).
std::vector<ContentProblem> LoadTrackContent(const std::filesystem::path& trackDir,
                                             CreatePoolTerrains& pool, TerrainController* scheduler,
                                             const TrackLoadOptions& options = {});

}  // namespace content
