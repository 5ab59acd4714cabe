// The atlas writer's command line: the atlas and manifest it writes, its preview sheets, and
// its refusal of a wrong command line.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Screenshot.h"
#include "sprites/PreviewSheet.h"
#include "sprites/SpriteAtlas.h"
#include "support/TempFolder.h"

namespace sprites {
namespace {

// Runs the built atlas writer as a child process and judges it by its exit code and the files it
// leaves. Expected content comes from calling the same library functions in the test, so no
// reference files are needed. The last test skips the program and checks the preview drawing on a
// tiny hand-made atlas.
int RunWriter(const std::string& arguments) {
  // The shell splits this string, so callers put quotes around each path they pass.
  const std::string command = std::string("'") + TRUNDELO_SPRITES_BINARY + "' " + arguments + " >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  // A child that did not exit normally gives -1, which matches neither of the expected codes 0 and
  // 2.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(WriteSpritesTest, WritesTheAtlasManifestAndPreviews) {
  testing_support::TempFolder folder;
  // Neither folder is made here, so the writer has to create both levels.
  const std::filesystem::path out = folder / "nested" / "ui";
  ASSERT_EQ(RunWriter("'" + out.string() + "' --preview '" + (folder / "preview").string() + "'"), 0);
  const auto layout = PlanAtlas(SpriteCatalog());
  ASSERT_TRUE(layout.has_value());
  EXPECT_EQ(ReadAll(out / "atlas.json"), ManifestJson(*layout, "ui/atlas.png"));
  const platform::Picture atlas = platform::LoadPicture(out / "atlas.png");
  EXPECT_EQ(atlas.width, layout->width);
  EXPECT_EQ(atlas.height, layout->height);
  EXPECT_EQ(atlas.rgba, DrawAtlas(SpriteCatalog(), *layout));
  for (const char* sheet : {"atlas-checkered.png", "sprites-40px.png", "sprites-96px.png", "sprites-160px.png"})
    EXPECT_GT(platform::LoadPicture(folder / "preview" / sheet).width, 0) << sheet;
}

TEST(WriteSpritesTest, AWrongCommandLineWritesNothing) {
  testing_support::TempFolder folder;
  EXPECT_EQ(RunWriter(""), 2);
  EXPECT_EQ(RunWriter("'" + (folder / "a").string() + "' '" + (folder / "b").string() + "'"), 2);
  // The option comes last with no folder after it; this counts as a wrong command line too.
  EXPECT_EQ(RunWriter("'" + (folder / "a").string() + "' --preview"), 2);
  EXPECT_FALSE(std::filesystem::exists(folder / "a"));
}

TEST(WriteSpritesTest, SmallSheetsShowEachSpriteScaledOverEachBackground) {
  // A 32 x 16 atlas holding one opaque red sprite of 20 x 10 pixels.
  AtlasLayout layout{32, 16, {{"Red", {2, 2, 20, 10}, {}}}};
  std::vector<std::uint8_t> atlas(32 * 16 * 4, 0);
  for (int y = 2; y < 12; ++y)
    for (int x = 2; x < 22; ++x) {
      // Four bytes per pixel: the sprite's first pixel (2, 2) starts at byte (2 * 32 + 2) * 4 =
      // 264.
      const std::size_t i = static_cast<std::size_t>(y * 32 + x) * 4;
      atlas[i] = 255;
      atlas[i + 3] = 255;
    }
  const Image sheet = SmallSheet(layout, atlas, 10, 4, 3);
  // Each cell is the 10 pixel sprite box plus 4 pixels on either side, so the sheet is 72 x 54.
  const int cell = 10 + 8;
  ASSERT_EQ(sheet.width, 4 * cell);
  ASSERT_EQ(sheet.height, 3 * cell);
  const auto pixel = [&sheet](int x, int y) {
    const std::size_t i = static_cast<std::size_t>(y * sheet.width + x) * 4;
    return std::array<int, 4>{sheet.rgba[i], sheet.rgba[i + 1], sheet.rgba[i + 2], sheet.rgba[i + 3]};
  };
  for (int band = 0; band < 3; ++band) {
    // Scaled to 10 x 5, centred in the cell: red inside, the background around it.
    EXPECT_EQ(pixel(4 + 5, band * cell + 4 + 2 + 2), (std::array<int, 4>{255, 0, 0, 255})) << band;
    // Row 5 of the cell lies above the scaled sprite, which starts at least 2 rows into its box.
    EXPECT_NE(pixel(4 + 5, band * cell + 4 + 1)[0], 255) << band;
    EXPECT_EQ(pixel(cell * 3 + 5, band * cell + 5), pixel(1, band * cell + 1)) << "empty cells show the background";
  }
  EXPECT_NE(pixel(1, 1), pixel(1, cell + 1)) << "the backgrounds differ";
}

}  // namespace
}  // namespace sprites
