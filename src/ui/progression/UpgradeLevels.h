// The six upgrade tracks of the shop: which level field and save each item code names, and the
// price of a track's next level.
#pragma once

#include <string>

namespace upgrades {

inline constexpr int kTrackCount = 6;    // item codes 0 to 5
inline constexpr float kMaxCost = 256000.0f;

// The level field of an item code (0 jetpack, 1 sneaker, 2 magnet, 3 multiplier, 4 hoverbike,
// 5 hoverboard); nullptr for any other code.
const int* LevelOf(int codeItem);
// The level of that code one up (the shop checks the maximum first); other codes change nothing.
void RaiseLevel(int codeItem);
// Saves the level of that code under its own key; other codes save nothing.
void SaveLevel(int codeItem);

// The price of the level after `level`: 250 x 2^(level + 1) coins, at most `maxCost`.
float NextLevelPrice(int level, float maxCost = kMaxCost);
// A price as its plain decimal text ("500", "256000"); a fraction keeps its digits.
std::string PriceText(float price);

}  // namespace upgrades
