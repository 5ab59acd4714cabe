// The run counters read from the accepted mission and challenge records at every run reset.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "state/Modules.h"
#include "core/ModulesFixture.h"
#include "platform/Log.h"
#include "ui/progression/ModulesMissions.h"

namespace {

// Each test writes a record string or seeds counters directly in the Modules statics, calls the
// reset, and reads the same statics back. A record is text split at semicolons: ResetMissions
// turns it into the four mission counters, while ResetChallenge turns it into the wanted letters,
// the reward kind and a drawn amount.
class MissionsResetTest : public ModulesFixture {};

// No record is assigned here, so both resets must leave the seeded values alone.
TEST_F(MissionsResetTest, NoAcceptedRecordChangesNothing) {
  Modules::runItemMissions = 4;
  Modules::indexItemMissions = 2;
  Modules::listTextRequire = {"A"};
  Modules::listTextColect = {"A"};
  Modules::totalBonusChallenge = 9;
  Modules::ResetMissions();
  Modules::ResetChallenge();
  EXPECT_EQ(Modules::runItemMissions, 4);
  EXPECT_EQ(Modules::indexItemMissions, 2);
  EXPECT_EQ(Modules::listTextRequire, (Modules::StringList{"A"}));
  EXPECT_EQ(Modules::listTextColect, (Modules::StringList{"A"}));
  EXPECT_EQ(Modules::totalBonusChallenge, 9);
}

// The first two parts are skipped; the third to sixth give 4, 30, 2 and 3 in that order.
TEST_F(MissionsResetTest, MissionRecordGivesItsFourCountersAndNoItemsYet) {
  Modules::dataMissionsUse = "12;server;4;30;2;3";
  Modules::runItemMissions = 17;
  Modules::ResetMissions();
  EXPECT_EQ(Modules::indexItemMissions, 4);
  EXPECT_EQ(Modules::totalItemMissions, 30);
  EXPECT_EQ(Modules::indexBonusMissions, 2);
  EXPECT_EQ(Modules::totalBonusMissions, 3);
  EXPECT_EQ(Modules::runItemMissions, 0);
}

// With three parts instead of six nothing is taken over, not even the 4 that is present: the old 1
// and 8 stay. Only the progress drops from 17 to 0.
TEST_F(MissionsResetTest, ShortMissionRecordOnlyClearsTheProgress) {
  platform::LogCapture log;
  Modules::dataMissionsUse = "12;server;4";
  Modules::runItemMissions = 17;
  Modules::indexItemMissions = 1;
  Modules::totalItemMissions = 8;
  Modules::ResetMissions();
  EXPECT_EQ(Modules::runItemMissions, 0);
  EXPECT_EQ(Modules::indexItemMissions, 1);
  EXPECT_EQ(Modules::totalItemMissions, 8);
  EXPECT_TRUE(log.Contains(spdlog::level::warn, "mission record"));
}

// The range "5,5" leaves a single possible amount, so the drawn value can be compared exactly.
TEST_F(MissionsResetTest, ChallengeRecordGivesTheLettersAndTheRewardKind) {
  Modules::dataChallengeUse = "3;server;JUMP;1;5,5";
  Modules::listTextColect = {"J", "U"};
  Modules::ResetChallenge();
  EXPECT_EQ(Modules::listTextRequire, (Modules::StringList{"J", "U", "M", "P"}));
  EXPECT_TRUE(Modules::listTextColect.empty());
  EXPECT_EQ(Modules::indexBonusChallenge, 1);
  EXPECT_EQ(Modules::totalBonusChallenge, 5);
}

// The upper bound is exclusive, so "3,7" gives 3 to 6. With 200 draws, missing one of the four
// values is practically impossible, which allows an exact set comparison.
TEST_F(MissionsResetTest, ChallengeAmountIsDrawnAgainAtEveryResetFromMinToBelowMax) {
  Modules::dataChallengeUse = "3;server;AB;0;3,7";
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    Modules::ResetChallenge();
    seen.insert(Modules::totalBonusChallenge);
  }
  EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
}

// The expected value is the first character of the range, so a case added here needs a minimum of
// one digit.
TEST_F(MissionsResetTest, ChallengeAmountWithoutAnUpperBoundAboveItsMinimumIsTheMinimum) {
  for (const char* range : {"9,2", "4", "6,6"}) {
    Modules::dataChallengeUse = std::string("3;server;AB;0;") + range;
    Modules::ResetChallenge();
    EXPECT_EQ(Modules::totalBonusChallenge, Modules::IntParseFast(std::string(range).substr(0, 1))) << range;
  }
}

// Unlike a short mission record, this one empties both letter lists; only the reward kind keeps
// its old value, 4.
TEST_F(MissionsResetTest, ShortChallengeRecordAsksForNoLetters) {
  platform::LogCapture log;
  Modules::dataChallengeUse = "3;server;AB";
  Modules::listTextRequire = {"A", "B"};
  Modules::listTextColect = {"A"};
  Modules::indexBonusChallenge = 4;
  Modules::ResetChallenge();
  EXPECT_TRUE(Modules::listTextRequire.empty());
  EXPECT_TRUE(Modules::listTextColect.empty());
  EXPECT_EQ(Modules::indexBonusChallenge, 4);
  EXPECT_TRUE(log.Contains(spdlog::level::warn, "challenge record"));
}

// The literals are split before "B" and "A" because a hex escape would otherwise take those
// letters as further digits.
TEST_F(MissionsResetTest, LettersKeepCharactersOfSeveralBytesWhole) {
  EXPECT_EQ(Modules::SplitLetters("GO"), (Modules::StringList{"G", "O"}));
  EXPECT_EQ(Modules::SplitLetters("\xC3\x84" "B\xE2\x82\xAC"), (Modules::StringList{"\xC3\x84", "B", "\xE2\x82\xAC"}));
  EXPECT_EQ(Modules::SplitLetters("\x80" "A"), (Modules::StringList{"\x80", "A"}));  // a stray continuation byte
  EXPECT_TRUE(Modules::SplitLetters("").empty());
}

}  // namespace
