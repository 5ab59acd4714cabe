// The shop's upgrade tracks: each item code names its own level field, and raising a level
// changes that field alone.
#include <gtest/gtest.h>

#include "core/ModulesFixture.h"
#include "state/Modules.h"
#include "ui/progression/UpgradeLevels.h"

namespace {

using UpgradeLevelsTest = ModulesFixture;

// Lists the addresses of the six level fields in code order and checks that LevelOf(code) returns
// exactly that address, so the order of this array is the mapping the test fixes. All six levels
// are copied before each raise: for code 2 only entry 2 may be one higher, and the raises of
// earlier passes stay in the next copy.
TEST_F(UpgradeLevelsTest, EachCodeRaisesItsOwnLevelByOne) {
  const int* fields[] = {&Modules::levelUpgradeRocket, &Modules::levelUpgradePower,  &Modules::levelUpgradeMagnet,
                         &Modules::levelUpgradeXPoint, &Modules::levelUpgradeCable, &Modules::levelUpgradeSkis};
  for (int code = 0; code < upgrades::kTrackCount; ++code) {
    SCOPED_TRACE(code);
    int before[upgrades::kTrackCount];
    for (int i = 0; i < upgrades::kTrackCount; ++i) before[i] = *fields[i];
    EXPECT_EQ(upgrades::LevelOf(code), fields[code]);
    upgrades::RaiseLevel(code);
    for (int i = 0; i < upgrades::kTrackCount; ++i) EXPECT_EQ(*fields[i], before[i] + (i == code ? 1 : 0)) << i;
  }
}

TEST_F(UpgradeLevelsTest, ACodeOfNoTrackNamesNoLevelAndRaisesNothing) {
  // kTrackCount is the first code past the last track, so this tests both edges of the range.
  for (int code : {-1, upgrades::kTrackCount, 99}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(upgrades::LevelOf(code), nullptr);
    upgrades::RaiseLevel(code);
    EXPECT_EQ(Modules::levelUpgradeRocket + Modules::levelUpgradePower + Modules::levelUpgradeMagnet +
                  Modules::levelUpgradeXPoint + Modules::levelUpgradeCable + Modules::levelUpgradeSkis,
              0);
  }
}

}  // namespace
