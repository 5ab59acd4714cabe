// The application icon: the committed pictures are what the drawing code draws now, at every
// size, a rounded tile (clear corners, an opaque middle).
#include "sprites/AppIcon.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Screenshot.h"

namespace sprites {
namespace {

const std::filesystem::path kIcons = std::filesystem::path(TRUNDELO_CONTENT_DIR) / "icons";

TEST(AppIcon, TheCommittedIconsAreTheDrawnOnes) {
  for (const int size : kAppIconSizes) {
    const std::string name = "trundelo-" + std::to_string(size) + ".png";
    const platform::Picture committed = platform::LoadPicture(kIcons / name);
    ASSERT_EQ(committed.width, size) << name;
    ASSERT_EQ(committed.height, size) << name;
    const std::vector<std::uint8_t> drawn = DrawAppIcon(size);
    ASSERT_EQ(committed.rgba.size(), drawn.size());
    // Within a step of rounding, should floating point differ between builds.
    std::size_t different = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i)
      different += std::abs(static_cast<int>(drawn[i]) - static_cast<int>(committed.rgba[i])) > 1;
    EXPECT_EQ(different, 0u) << name << ": regenerate with trundelo_sprites --icons content/icons";
  }
}

TEST(AppIcon, ARoundedTileWithClearCorners) {
  for (const int size : kAppIconSizes) {
    const std::vector<std::uint8_t> rgba = DrawAppIcon(size);
    const auto alpha = [&](int x, int y) { return rgba[(static_cast<std::size_t>(y) * size + x) * 4 + 3]; };
    EXPECT_EQ(alpha(0, 0), 0) << size;
    EXPECT_EQ(alpha(size - 1, size - 1), 0) << size;
    EXPECT_EQ(alpha(size / 2, size / 2), 255) << size;
    EXPECT_EQ(alpha(size / 2, size / 10), 255) << size << ": the tile reaches near the top";
  }
}

}  // namespace
}  // namespace sprites
