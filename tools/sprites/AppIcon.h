// The game's application icon: the launcher's and the window's picture, drawn at each size from
// one design (no scaled bitmaps), so small sizes stay crisp.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace sprites {

// The sizes a desktop wants (hicolor theme folders); the window uses the 128 px one.
inline constexpr std::array<int, 5> kAppIconSizes = {256, 128, 64, 32, 16};

// A `size` x `size` picture, straight RGBA8, rows top-down: a rounded tile of night sky over
// three lanes running to the horizon, and a gold coin marked "T".
std::vector<std::uint8_t> DrawAppIcon(int size);

}  // namespace sprites
