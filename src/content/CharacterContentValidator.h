// Reads and checks the character content under a folder (content/characters): every error is
// reported with its file, the JSON path inside it and the reason, never only the first one.
#pragma once

#include <filesystem>
#include <vector>

#include "content/CharacterContent.h"

namespace content {

struct CharacterContentReadResult {
  CharacterContent content;               // what could be read; usable only when problems is empty
  std::vector<ContentProblem> problems;   // every error found, in reading order
};

// Reads every model file (*.json directly in the folder) and the clips of its clip folders,
// checking types, required fields, bones and parents, primitives, clip paths against the model's
// objects, role tables against the clips, animator states, and attachment rules against the
// bodies they name.
CharacterContentReadResult ReadCharacterContent(const std::filesystem::path& charactersDir);

// The problems of the character content under charactersDir; empty when it is valid.
std::vector<ContentProblem> ValidateCharacterContent(const std::filesystem::path& charactersDir);

}  // namespace content
