// Hostile edits of the shipped content: numbers beyond their type, names that
// leave the content folder, files that are not files. Every one is a reported
// problem (file, JSON path, reason), never an abort, a wrapped value or a read
// outside the content folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "content/CharacterContentValidator.h"
#include "content/SpriteAtlas.h"
#include "content/TrackContentValidator.h"
#include "support/ContentCopy.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using content::ContentProblem;
using testing_support::ReadFileBytes;
using testing_support::ContentCopy;
using testing_support::WriteFileBytes;

// Edits a copy of the shipped content, runs a validator over it and looks for the one problem the
// edit must cause. The table tests take a fresh copy for each row, so edits never add up. Has
// compares file and path exactly but the reason only in part, which leaves the wording around it
// free. Listed puts one problem on a line for the failure messages; its empty result for an empty
// list also serves as the check that the unedited atlas has no problems.
std::string Listed(const std::vector<ContentProblem> &problems) {
  std::string text;
  for (const auto &problem : problems) text += problem.ToString() + "\n";
  return text;
}

// Whether one problem has that file and path and a reason holding `reason`.
bool Has(const std::vector<ContentProblem> &problems, const std::string &file, const std::string &path,
         const std::string &reason) {
  // An empty reason is found in every string, so it accepts any problem with that file and path.
  for (const auto &problem : problems)
    if (problem.file == file && problem.path == path && problem.reason.find(reason) != std::string::npos) return true;
  return false;
}

// One text replacement in a track file and the problem it must lead to.
struct TrackEdit {
  const char *name;
  const char *file;  // under track/
  const char *from;
  const char *to;
  // The file the problem is reported under, which may differ from the edited one: a bad segment
  // name written into scenes.json is reported under that name.
  const char *problemFile;
  // Empty when the problem may be at any path of the file.
  const char *path;
  const char *reason;  // a part of the reason
};

TEST(HostileContent, TrackNumbersAndNamesBeyondTheirRangeAreProblems) {
  // The integers are chosen to look harmless once cut to 32 bits: 4294967346 is 2^32 + 50 and
  // would become 50, and 4294967297 would become 1. 1e400 is beyond a double, while 1e39 fits a
  // double but not a float. Rows that add an "x" key put the new value first and leave the old one
  // to "x", so the text stays valid JSON.
  const TrackEdit edits[] = {
      {"a number too large for a double", "scenes.json", "\"maxShowTerrainFront\": 4", "\"maxShowTerrainFront\": 1e400",
       "scenes.json", "/", "out of range"},
      {"a shown count that overflows later", "scenes.json", "\"maxShowTerrainFront\": 4",
       "\"maxShowTerrainFront\": 2147483647", "scenes.json", "/scheduler/maxShowTerrainFront", "must be 1 to 64"},
      {"an integer beyond int", "scenes.json", "\"maxShowTerrainBack\": 4", "\"maxShowTerrainBack\": 4294967297",
       "scenes.json", "/scheduler/maxShowTerrainBack", "out of the int range"},
      {"an infinite float tunable", "scenes.json", "\"numEditSpeed\": 24", "\"numEditSpeed\": 1e39", "scenes.json",
       "/scheduler/numEditSpeed", "not finite or lies beyond"},
      {"a percent that wraps to 50", "segments/city.json",
       "\"percentShow\": ", "\"percentShow\": 4294967346, \"x\": ", "segments/city.json", "", "out of the int range"},
      {"a lane of 2^32", "segments/city.json", "\"lane\": 0", "\"lane\": 4294967296", "segments/city.json", "",
       "out of the int range"},
      {"a coin row of two billion coins", "segments/city.json",
       "\"count\": ", "\"count\": 2000000000, \"x\": ", "segments/city.json", "", "1 to 200 coins"},
      {"an absolute segment file", "scenes.json", "\"segments/city.json\"", "\"/etc/passwd\"", "/etc/passwd", "/",
       "an absolute path"},
      {"a segment file climbing out", "scenes.json", "\"segments/city.json\"", "\"../../../../etc/passwd\"",
       "../../../../etc/passwd", "/", "\"..\""},
      {"a segment file that is a folder", "scenes.json", "\"segments/city.json\"", "\"segments\"", "segments", "/",
       "not a regular file"},
  };
  for (const auto &edit : edits) {
    SCOPED_TRACE(edit.name);
    // Made inside the loop, so that each row sees its own edit alone.
    ContentCopy fresh;
    fresh.Replace(fs::path("track") / edit.file, edit.from, edit.to);
    const auto problems = content::ValidateTrackContent(fresh.folder / "track");
    ASSERT_FALSE(problems.empty());
    // These rows edit a segment file without saying which element is hit, so only the file and the
    // reason are compared.
    if (std::string(edit.path).empty()) {
      bool found = false;
      for (const auto &problem : problems)
        found = found || (problem.file == edit.problemFile && problem.reason.find(edit.reason) != std::string::npos);
      EXPECT_TRUE(found) << Listed(problems);
    } else {
      EXPECT_TRUE(Has(problems, edit.problemFile, edit.path, edit.reason)) << Listed(problems);
    }
  }
}

TEST(HostileContent, DeepNestingIsRefusedBeforeItIsWalked) {
  ContentCopy copy;
  // The brackets balance, so the document is well formed and only its depth of 100000 is wrong. A
  // walk that calls itself for each level could run out of stack on it.
  copy.Replace("track/scenes.json",
               "\"comment\": ", "\"deep\": " + std::string(100000, '[') + std::string(100000, ']') + ", \"comment\": ");
  const auto problems = content::ValidateTrackContent(copy.folder / "track");
  EXPECT_TRUE(Has(problems, "scenes.json", "/", "nested deeper than")) << Listed(problems);
}

TEST(HostileContent, SpecialFilesAreRefusedWithoutWaiting) {
  ContentCopy copy;
  // Opening a FIFO for reading normally blocks until something opens it for writing, and nothing
  // here does, so a validator that simply opened it would hang the test.
  ASSERT_EQ(::mkfifo((copy.folder / "track/segments/fifo.json").c_str(), 0600), 0);
  // Reading /dev/zero never reaches an end. The name is a symbolic link, so the kind of file has
  // to be judged by the link's target.
  fs::create_symlink("/dev/zero", copy.folder / "track/segments/zero.json");
  // One entry of the segment list becomes two, so both special files are met in the same
  // validation.
  copy.Replace("track/scenes.json", "\"segments/city.json\"", "\"segments/fifo.json\", \"segments/zero.json\"");
  const auto problems = content::ValidateTrackContent(copy.folder / "track");
  EXPECT_TRUE(Has(problems, "segments/fifo.json", "/", "a FIFO")) << Listed(problems);
  EXPECT_TRUE(Has(problems, "segments/zero.json", "/", "a device")) << Listed(problems);
}

// The characters' numbers beyond their range are cases of CharacterContentProblemsTest, which
// edits the glTF documents.

TEST(HostileContent, AModelFileThatIsAFolderIsAProblem) {
  ContentCopy copy;
  // No other file is edited to mention this folder, so the validator has to come upon it by
  // itself.
  fs::create_directory(copy.folder / "characters/Folder.glb");
  const auto problems = content::ValidateCharacterContent(copy.folder / "characters");
  EXPECT_TRUE(Has(problems, "Folder.glb", "/", "is a folder, not a regular file")) << Listed(problems);
}

TEST(HostileContent, TheAtlasIsChecked) {
  ContentCopy copy;
  // The unedited copy must have no problems, or the rows below could pass on one that was there
  // before their edit.
  EXPECT_EQ(Listed(content::SpriteAtlas::Validate(copy.folder.Path())), "");
  // The edit is a function because some rows remove or overwrite a file instead of replacing text.
  struct Edit {
    const char *name;
    std::function<void(ContentCopy &)> apply;
    const char *path;
    const char *reason;
  };
  // In the last row the path ends in 2 because positions count from 0: the width is the third of
  // the four numbers. The row with 1e400 gives no reason, so any problem at the document's root
  // will do.
  const Edit edits[] = {
      {"a missing manifest", [](ContentCopy &c) { fs::remove(c.folder / "ui/atlas.json"); }, "/", "cannot be opened"},
      {"a missing texture", [](ContentCopy &c) { fs::remove(c.folder / "ui/atlas.png"); }, "/texture",
       "cannot be read"},
      {"a texture that is not a picture", [](ContentCopy &c) { WriteFileBytes(c.folder / "ui/atlas.png", "text"); },
       "/texture", "not a picture"},
      {"a texture of another size",
       [](ContentCopy &c) { c.Replace("ui/atlas.json", "\"width\": 1024", "\"width\": 2048"); }, "/texture",
       "the manifest says 2048 x 1024"},
      {"an absolute texture", [](ContentCopy &c) { c.Replace("ui/atlas.json", "\"ui/atlas.png\"", "\"/etc/passwd\""); },
       "/texture", "an absolute path"},
      {"a width too large for a double",
       [](ContentCopy &c) { c.Replace("ui/atlas.json", "\"width\": 1024", "\"width\": 1e400"); }, "/", ""},
      {"a rect too large for a float",
       [](ContentCopy &c) { c.Replace("ui/atlas.json", "[908, 2, 96, 96]", "[908, 2, 1e39, 96]"); },
       "/sprites/IconCoin/rect/2", "must be a number"},
  };
  for (const auto &edit : edits) {
    SCOPED_TRACE(edit.name);
    ContentCopy fresh;
    edit.apply(fresh);
    // Takes the content root rather than the ui folder, since the manifest names its texture from
    // that root.
    const auto problems = content::SpriteAtlas::Validate(fresh.folder.Path());
    // Texture problems are expected under the manifest's name as well, with the path telling them
    // apart.
    EXPECT_TRUE(Has(problems, "ui/atlas.json", edit.path, edit.reason)) << Listed(problems);
  }
}

}  // namespace
