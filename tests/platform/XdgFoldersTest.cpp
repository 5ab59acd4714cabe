// The XDG base directories as the freedesktop rules give them, and the program's own path.
#include "platform/XdgFolders.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/ScopedEnvironment.h"

namespace {

using Paths = std::vector<std::filesystem::path>;
using testing_support::ScopedEnvironment;

// Sets HOME and the XDG variables from a table of cases, then compares the config folder and the
// ordered list of data folders with the expected paths. A second test checks the path of the
// running program.
struct Case {
  const char* what;
  std::optional<std::string> home, configHome, dataHome, dataDirs;
  std::filesystem::path config;
  Paths data;
};

TEST(XdgFolders, FollowTheBaseDirectoryRules) {
  // An unset variable and an empty one are separate cases with the same result. In "x:/y::z" the
  // parts are x, /y, an empty one and z; only /y is absolute, so it alone follows the data home.
  const Case cases[] = {
      {"defaults", "/h", std::nullopt, std::nullopt, std::nullopt, "/h/.config",
       {"/h/.local/share", "/usr/local/share", "/usr/share"}},
      {"set", "/h", "/c", "/d", "/x:/y", "/c", {"/d", "/x", "/y"}},
      {"relative values are ignored", "/h", "c", "d", "x:/y::z", "/h/.config", {"/h/.local/share", "/y"}},
      {"an empty list is the default", "/h", "", "", "", "/h/.config",
       {"/h/.local/share", "/usr/local/share", "/usr/share"}},
  };
  for (const Case& c : cases) {
    ScopedEnvironment environment;
    environment.Set("HOME", c.home);
    environment.Set("XDG_CONFIG_HOME", c.configHome);
    environment.Set("XDG_DATA_HOME", c.dataHome);
    environment.Set("XDG_DATA_DIRS", c.dataDirs);
    EXPECT_EQ(platform::XdgConfigHome(), c.config) << c.what;
    EXPECT_EQ(platform::XdgDataFolders(), c.data) << c.what;
  }
}

TEST(XdgFolders, TheExecutablePathIsThisTestProgram) {
  const std::filesystem::path self = platform::ExecutablePath();
  EXPECT_TRUE(self.is_absolute());
  // Tied to the name of the test binary, so renaming that target breaks this line.
  EXPECT_EQ(self.filename(), "trundelo_tests");
}

}  // namespace
