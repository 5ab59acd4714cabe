// Accepting and dropping the running mission and challenge: the record is stored at once, and an
// accepted one is read into the run counters straight away.
#include <gtest/gtest.h>

#include <string>

#include "platform/Engine.h"
#include "platform/SettingsStore.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "support/TempFolder.h"
#include "ui/progression/ModulesMissions.h"

namespace {

// Drives the accept and drop functions of Modules against a real settings store in a temp folder.
// Accepting must do three things in one call: keep the record text, store it, and split it into
// the counters a run uses. Dropping must clear both the field and what the store returns. Modules
// holds static state, so it is reset before and after each test.
class OfferAcceptTest : public testing::Test {
 protected:
  OfferAcceptTest() {
    Modules::ResetAllForTests();
    engine.AddSystem<platform::SettingsStore>(folder.Path());
  }
  ~OfferAcceptTest() override { Modules::ResetAllForTests(); }
  static std::string Stored(const char* key) { return SaveLoadData::LoadData(key, true); }

  // Declared before the engine so that it is destroyed after it: the folder outlives the store
  // that writes into it.
  testing_support::TempFolder folder;
  platform::Engine engine;
};

TEST_F(OfferAcceptTest, AnAcceptedMissionIsStoredAndCountsFromNothing) {
  // Left over from an earlier mission; accepting must set it back to 0.
  Modules::runItemMissions = 9;
  Modules::AcceptMission("12;server;4;30;2;3");
  EXPECT_EQ(Modules::dataMissionsUse, "12;server;4;30;2;3");
  EXPECT_EQ(Stored("SaveDataMissions"), "12;server;4;30;2;3");
  // The counters come from the third field onward: 4, 30, 2 and 3 in "12;server;4;30;2;3".
  EXPECT_EQ(Modules::indexItemMissions, 4);
  EXPECT_EQ(Modules::totalItemMissions, 30);
  EXPECT_EQ(Modules::indexBonusMissions, 2);
  EXPECT_EQ(Modules::totalBonusMissions, 3);
  EXPECT_EQ(Modules::runItemMissions, 0) << "no progress carried over from the mission before";
}

TEST_F(OfferAcceptTest, AnAcceptedChallengeIsStoredAndAsksForItsLettersFromTheFirst) {
  Modules::listTextColect = {"J"};
  Modules::AcceptChallenge("3;server;JUMP;1;5,5");
  EXPECT_EQ(Modules::dataChallengeUse, "3;server;JUMP;1;5,5");
  EXPECT_EQ(Stored("SaveDataChallenge"), "3;server;JUMP;1;5,5");
  // The third field is split into single letters, and the "J" collected earlier is discarded.
  EXPECT_EQ(Modules::listTextRequire, (Modules::StringList{"J", "U", "M", "P"}));
  EXPECT_TRUE(Modules::listTextColect.empty());
  EXPECT_EQ(Modules::indexBonusChallenge, 1);
  EXPECT_EQ(Modules::totalBonusChallenge, 5);
}

TEST_F(OfferAcceptTest, ADroppedRecordIsGoneFromTheStoreToo) {
  Modules::AcceptMission("12;server;4;30;2;3");
  Modules::AcceptChallenge("3;server;JUMP;1;5,5");
  Modules::DropMission();
  Modules::DropChallenge();
  EXPECT_TRUE(Modules::dataMissionsUse.empty());
  EXPECT_TRUE(Modules::dataChallengeUse.empty());
  // The checked load gives an empty string for an absent key and for an empty value alike.
  EXPECT_EQ(Stored("SaveDataMissions"), "");
  EXPECT_EQ(Stored("SaveDataChallenge"), "");
}

}  // namespace
