// The content read once at start-up: the track and the characters, each parsed and checked in one
// pass (the characters' glTF files are the costly part), and the sprite atlas's faults. The
// content check reports their problems; the loading scene builds from the same read instead of
// parsing the files again.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/CharacterContentValidator.h"
#include "content/TrackContentValidator.h"

namespace content {

struct StartUpContent {
  TrackContentReadResult track;
  CharacterContentReadResult characters;
  std::vector<ContentProblem> atlas;  // the atlas's faults (its manifest and texture)
};

// Reads and checks the content folder's track, characters and atlas.
StartUpContent ReadStartUpContent(const std::filesystem::path& contentFolder);

// Every fault of the read, one line each, in the check's order: "track/..." lines, then
// "characters/..." lines, then the atlas's (which name their own file). Empty when all is sound.
std::vector<std::string> StartUpFaults(const StartUpContent& read);

// Hands a read of the content folder to the next loading scene built, which builds from it and
// reads nothing again; a loading scene without one reads the folder itself.
void HandOverStartUpContent(std::shared_ptr<StartUpContent> read);
// The read handed over, taken away (null when there is none).
std::shared_ptr<StartUpContent> TakeStartUpContent();

}  // namespace content
