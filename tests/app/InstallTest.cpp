// `cmake --install` into a temporary prefix: the game, its content, the launcher and its icons in
// the usual layout, and the installed game runs from there, moved or not, reading its own content.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/Screenshot.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadFileBytes;

int RunCommand(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// The installed game with nothing to lead it elsewhere: no content override, empty XDG data.
std::string InstalledGame(const fs::path& prefix, const fs::path& scratch) {
  return "env -u TRUNDELO_CONTENT_DIR XDG_DATA_HOME=" + Quoted(scratch / "data") + " XDG_DATA_DIRS=" +
         Quoted(scratch / "data") + " ALSOFT_DRIVERS=null " + Quoted(prefix / "bin" / "trundelo");
}

TEST(Install, TheInstalledGameRunsFromItsPrefixWhereverItMoves) {
  testing_support::TempFolder folder;
  const fs::path prefix = folder / "prefix";
  ASSERT_EQ(RunCommand(std::string(TRUNDELO_CMAKE_COMMAND) + " --install " + Quoted(TRUNDELO_BUILD_DIR) + " --prefix " +
                Quoted(prefix) + " >" + Quoted(folder / "install.log") + " 2>&1"),
            0)
      << ReadFileBytes(folder / "install.log");
  for (const char* file : {"bin/trundelo", "share/trundelo/content/track/scenes.json", "share/trundelo/content/ui/atlas.png",
                           "share/trundelo/content/icons/trundelo-128.png", "share/applications/trundelo.desktop",
                           "share/icons/hicolor/16x16/apps/trundelo.png", "share/icons/hicolor/256x256/apps/trundelo.png"})
    EXPECT_TRUE(fs::is_regular_file(prefix / file)) << file;
  EXPECT_EQ(platform::LoadPicture(prefix / "share/icons/hicolor/64x64/apps/trundelo.png").width, 64);
  EXPECT_EQ(RunCommand("desktop-file-validate " + Quoted(prefix / "share/applications/trundelo.desktop")), 0);

  // Moved elsewhere, the prefix still holds everything the game needs.
  const fs::path moved = folder / "moved";
  fs::rename(prefix, moved);
  EXPECT_EQ(RunCommand(InstalledGame(moved, folder.Path()) + " --check-content >" + Quoted(folder / "check.txt") + " 2>&1"), 0)
      << ReadFileBytes(folder / "check.txt");
  EXPECT_NE(ReadFileBytes(folder / "check.txt").find((moved / "share/trundelo/content").string()), std::string::npos)
      << ReadFileBytes(folder / "check.txt");
  EXPECT_EQ(RunCommand(InstalledGame(moved, folder.Path()) + " --headless --seconds 3 --profile " + Quoted(folder / "profile") +
                " >" + Quoted(folder / "run.txt") + " 2>&1"),
            0)
      << ReadFileBytes(folder / "run.txt");
  EXPECT_NE(ReadFileBytes(folder / "run.txt").find("scene 'Loading' ready"), std::string::npos);

  // Without its content beside it, the game finds a copy in an XDG data folder.
  fs::create_directories(folder / "data" / "trundelo");
  fs::rename(moved / "share/trundelo/content", folder / "data/trundelo/content");
  EXPECT_EQ(RunCommand(InstalledGame(moved, folder.Path()) + " --check-content >" + Quoted(folder / "xdg.txt") + " 2>&1"), 0)
      << ReadFileBytes(folder / "xdg.txt");
  EXPECT_NE(ReadFileBytes(folder / "xdg.txt").find((folder / "data/trundelo/content").string()), std::string::npos);
}

}  // namespace
