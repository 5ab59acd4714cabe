// The game binary's content check: a broken content folder stops the game before its first
// scene, and --check-content, with every fault on one "content error:" line in the checkers'
// order (track, characters, atlas) and exit status 1; a sound folder passes the check.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/CharacterContentValidator.h"
#include "content/SpriteAtlas.h"
#include "content/TrackContentValidator.h"
#include "support/ContentCopy.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadFileBytes;
using testing_support::WriteFileBytes;

const fs::path kContent = fs::path(TRUNDELO_CONTENT_DIR);

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

struct RunResult {
  int status = -1;
  std::string errors;  // stderr
  std::string output;  // stdout
};

// The game on `content` with `arguments`.
RunResult RunOn(const fs::path& content, const std::string& arguments, const testing_support::TempFolder& scratch) {
  const std::string command = "TRUNDELO_CONTENT_DIR=" + Quoted(content) + " ALSOFT_DRIVERS=null " +
                              Quoted(TRUNDELO_BINARY) + " " + arguments + " --profile " +
                              Quoted(scratch / "profile") + " >" + Quoted(scratch / "out.txt") + " 2>" +
                              Quoted(scratch / "err.txt");
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFileBytes(scratch / "err.txt"),
          ReadFileBytes(scratch / "out.txt")};
}

std::vector<std::string> ContentErrorLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("content error: ", 0) == 0) lines.push_back(line);
  return lines;
}

// A copy of the shipped track, characters and atlas with one fault in each.
struct BrokenContent : testing_support::ContentCopy {
  BrokenContent() {
    Replace("track/scenes.json", "\"maxShowTerrainFront\": 4", "\"maxShowTerrainFront\": 2147483647");
    WriteFileBytes(folder / "characters" / "Skis006.glb", "not a model");
    Replace("ui/atlas.json", "\"IconKey\": { \"rect\": [908,", "\"IconKey\": { \"rect\": [1008,");
  }
  // The lines the check prints: each checker's problems, in the checkers' order.
  std::vector<std::string> Expected() const {
    std::vector<std::string> lines;
    for (const auto& problem : content::ValidateTrackContent(folder / "track"))
      lines.push_back("content error: track/" + problem.ToString());
    for (const auto& problem : content::ValidateCharacterContent(folder / "characters"))
      lines.push_back("content error: characters/" + problem.ToString());
    for (const auto& problem : content::SpriteAtlas::Validate(folder.Path()))
      lines.push_back("content error: " + problem.ToString());
    return lines;
  }
};

TEST(ContentCheck, BrokenContentStopsTheGameBeforeItsFirstSceneWithEveryFault) {
  BrokenContent broken;
  const std::vector<std::string> expected = broken.Expected();
  ASSERT_EQ(expected.size(), 3u);
  EXPECT_NE(expected[0].find("track/scenes.json:/scheduler/maxShowTerrainFront: must be 1 to 64"), std::string::npos);
  EXPECT_NE(expected[1].find("characters/Skis006.glb:/: not a glTF 2.0 file"), std::string::npos);
  EXPECT_NE(expected[2].find("ui/atlas.json:/sprites/IconKey/rect:"), std::string::npos);
  for (const char* arguments : {"--check-content", "--headless --seconds 2"}) {
    SCOPED_TRACE(arguments);
    testing_support::TempFolder scratch;
    const RunResult run = RunOn(broken.folder.Path(), arguments, scratch);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(ContentErrorLines(run.errors), expected) << run.errors;
    EXPECT_EQ(run.errors.find("scene 'Loading'"), std::string::npos) << run.errors;
    EXPECT_EQ(run.output, "");
  }
}

TEST(ContentCheck, TheShippedContentPassesTheCheck) {
  testing_support::TempFolder scratch;
  const RunResult run = RunOn(kContent, "--check-content", scratch);
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.output, "content: no faults in " + kContent.string() + "\n");
  EXPECT_TRUE(ContentErrorLines(run.errors).empty()) << run.errors;
}

}  // namespace
