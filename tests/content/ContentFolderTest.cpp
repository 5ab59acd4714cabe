// Where the game finds its content: installed beside its binary, in its build's source tree, in
// the XDG data folders, or where TRUNDELO_CONTENT_DIR says.
#include "content/ContentFolder.h"

#include <gtest/gtest.h>

#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using content::ContentSearch;
using content::FindContentFolder;

class ContentFolderTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* folder : {"prefix/bin", "prefix/share/trundelo/content", "build/src/app", "source/content",
                               "data1", "data2/trundelo/content", "bare/bin"})
      fs::create_directories(root / folder);
  }
  // A search from a binary at `binary` (relative to the root).
  ContentSearch From(const char* binary) const {
    return {.executable = root / binary, .buildFolder = root / "build", .sourceContent = root / "source/content",
            .dataFolders = {root / "data1", root / "data2"}};
  }
  testing_support::TempFolder root;
};

TEST_F(ContentFolderTest, EachPlaceInItsTurn) {
  struct Case {
    const char* binary;
    const char* expected;
  } cases[] = {
      {"prefix/bin/trundelo", "prefix/share/trundelo/content"},  // installed: beside the binary
      {"build/src/app/trundelo", "source/content"},             // a build tree reads its sources
      {"bare/bin/trundelo", "data2/trundelo/content"},          // elsewhere: the XDG data folders
  };
  for (const Case& c : cases) EXPECT_EQ(FindContentFolder(From(c.binary)), root / c.expected) << c.binary;
}

TEST_F(ContentFolderTest, TheOverrideWinsAndAMissingInstallNamesItsPlace) {
  ContentSearch search = From("prefix/bin/trundelo");
  search.overridden = "/somewhere/else";
  EXPECT_EQ(FindContentFolder(search), "/somewhere/else");
  search = From("bare/bin/trundelo");
  search.dataFolders.clear();
  EXPECT_EQ(FindContentFolder(search), root / "bare/share/trundelo/content");
}

TEST(ContentFolder, TheEnvironmentOverrides) {
  testing_support::ScopedEnvironment environment;
  environment.Set("TRUNDELO_CONTENT_DIR", "/tmp/elsewhere");
  EXPECT_EQ(content::ContentFolder(), "/tmp/elsewhere");
  environment.Set("TRUNDELO_CONTENT_DIR", "");
  EXPECT_TRUE(fs::is_directory(content::ContentFolder() / "track")) << "the test binary reads the source tree's";
}

}  // namespace
