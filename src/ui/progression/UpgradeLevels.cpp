/*
 * Maps an item code to its level field and save routine through one table, and prices the next
 * level. A row reads its level with LevelOf, passes it to NextLevelPrice and shows the result as
 * PriceText. RaiseLevel changes only the field, and SaveLevel is a separate call, so raise before
 * saving.
 */
#include "ui/progression/UpgradeLevels.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "state/ModulesProgress.h"
#include "state/ModulesSave.h"

namespace upgrades {

namespace {

struct Track {
  int* level;
  void (*save)();
};

// A row's position is its item code, so reordering the rows would give a code another track's
// level and save.
const std::array<Track, kTrackCount>& Tracks() {
  static const std::array<Track, kTrackCount> tracks{{
      {&Modules::levelUpgradeRocket, &Modules::SaveLevelRocket},
      {&Modules::levelUpgradePower, &Modules::SaveLevelPower},
      {&Modules::levelUpgradeMagnet, &Modules::SaveLevelMagnet},
      {&Modules::levelUpgradeXPoint, &Modules::SaveLevelXPoint},
      {&Modules::levelUpgradeCable, &Modules::SaveLevelCable},
      {&Modules::levelUpgradeSkis, &Modules::SaveLevelSkis},
  }};
  return tracks;
}

}  // namespace

const int* LevelOf(int codeItem) {
  if (codeItem < 0 || codeItem >= kTrackCount) return nullptr;
  return Tracks()[static_cast<std::size_t>(codeItem)].level;
}

void RaiseLevel(int codeItem) {
  if (codeItem < 0 || codeItem >= kTrackCount) return;
  *Tracks()[static_cast<std::size_t>(codeItem)].level += 1;
}

void SaveLevel(int codeItem) {
  if (codeItem < 0 || codeItem >= kTrackCount) return;
  Tracks()[static_cast<std::size_t>(codeItem)].save();
}

// Level 0 costs 250 x 2 = 500, level 9 costs 250 x 1024 = 256000, and level 10 is held at the
// default cap. The clamp comes before the + 1, so the largest int cannot overflow.
float NextLevelPrice(int level, float maxCost) {
  // ldexp stays finite for any int level (it saturates to infinity, which the cap takes).
  const float price = std::ldexp(250.0f, std::clamp(level, -200, 200) + 1);
  return std::min(price, maxCost);
}

std::string PriceText(float price) {
  std::array<char, 32> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), price, std::chars_format::fixed).ptr;
  return std::string(digits.data(), end);
}

}  // namespace upgrades
