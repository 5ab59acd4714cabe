// Reads and checks the track content under a folder (content/track): every error is reported with
// its file, the JSON path inside it and the reason, never only the first one.
#pragma once

#include <optional>
#include <string_view>

#include "state/TypeItems.h"

#include <filesystem>
#include <vector>

#include "content/TrackContent.h"

namespace content {

struct TrackContentReadResult {
  TrackContent content;                   // what could be read; usable only when problems is empty
  std::vector<ContentProblem> problems;   // every error found, in reading order
};

// Reads scenes.json and the segment files it names, checking types, required fields, lanes,
// lengths against the ground, codes and variants against the scenes, and objectOther links.
TrackContentReadResult ReadTrackContent(const std::filesystem::path& trackDir);

// The problems of the track content under trackDir; empty when it is valid.
std::vector<ContentProblem> ValidateTrackContent(const std::filesystem::path& trackDir);

// The pickup kind of a content name ("magnet", "scoreBooster" ...), as segment files name them.
std::optional<TypeItems> TypeItemFromName(std::string_view name);

}  // namespace content
