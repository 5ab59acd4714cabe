// The check copy of stored values: what is saved, what reads back, and every way a value reads
// as missing (no copy, edited value or copy, another device's key, characters outside the table).
#include <gtest/gtest.h>

#include <string>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "progression/PersistenceFixture.h"
#include "state/SaveLoadData.h"
#include "support/TempFolder.h"

namespace {

// Saves values through SaveLoadData and reads them back with the check on, changing the value, the
// copy or the key in between. A checked load returns the value only when the stored copy fits it
// under the current khoaBiMat; otherwise it returns an empty string and leaves the store alone.
// The fixture sets the device key first, since saving and loading must use the same one. The last
// test runs without a store, where saving and deleting do nothing.
class SaveLoadDataCheckTest : public PersistenceFixture {
 protected:
  SaveLoadDataCheckTest() { SaveLoadData::khoaBiMat = DeviceKey(); }
};

TEST_F(SaveLoadDataCheckTest, SavesThePlainValueAndItsCopyAndReadsItBack) {
  SaveLoadData::SaveData("SaveCoin", "1234", true);
  EXPECT_EQ(Plain("SaveCoin"), "1234");
  EXPECT_EQ(Copy("SaveCoin"), SaveLoadData::MaHoaVigenere("1234", DeviceKey()));
  EXPECT_NE(Copy("SaveCoin"), "1234");
  EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "1234");
  EXPECT_EQ(store.Size(), 2u);
}

TEST_F(SaveLoadDataCheckTest, EverySaveReachesTheDiskAtOnce) {
  SaveLoadData::SaveData("SaveDataMissions", "12;ab;3;25;0;500", true);
  // A second store opened on the same folder sees only what is on disk, while the first is still
  // open. It would miss the value if saving waited for shutdown.
  const platform::SettingsStore reopened(folder.Path());
  EXPECT_EQ(reopened.GetString("SaveDataMissions"), "12;ab;3;25;0;500");
  EXPECT_EQ(reopened.GetString("SaveDataMissionsmh"), Copy("SaveDataMissions"));
}

TEST_F(SaveLoadDataCheckTest, WithoutTheCheckOnlyThePlainValueIsKeptAndRead) {
  SaveLoadData::SaveData("Plain", "abc", false);
  EXPECT_FALSE(store.HasKey("Plainmh"));
  EXPECT_EQ(SaveLoadData::LoadData("Plain", false), "abc");
  // The same entry reads differently by mode: the unchecked load returns "abc", the checked one
  // finds no "Plainmh" and reports the value as missing.
  EXPECT_EQ(SaveLoadData::LoadData("Plain", true), "");  // no copy
}

struct TamperCase {
  const char* name;
  // Changes the store directly, so the copy is not brought up to date as SaveData would do.
  void (*tamper)(platform::SettingsStore&);
};

class TamperedValueTest : public SaveLoadDataCheckTest, public testing::WithParamInterface<TamperCase> {};

TEST_P(TamperedValueTest, ReadsAsMissingAndStaysStoredAsItIs) {
  SaveLoadData::SaveData("SaveCoin", "1234", true);
  GetParam().tamper(store);
  // Taken after the change and before the load, so the comparisons below show what the load itself
  // did.
  const std::string plainBefore = Plain("SaveCoin");
  const std::string copyBefore = Copy("SaveCoin");
  const std::size_t sizeBefore = store.Size();

  EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "");

  EXPECT_EQ(Plain("SaveCoin"), plainBefore);  // reading repairs or deletes nothing
  EXPECT_EQ(Copy("SaveCoin"), copyBefore);
  EXPECT_EQ(store.Size(), sizeBefore);
}

// Each row breaks the pair in one way. An edit of the same length, "1234" to "9234", shows that
// the characters count and not just the length. The plain text is no valid copy either: under
// "3f9a2" the copy of "1234" must start with "4", as position 1 moves by 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, TamperedValueTest,
    testing::Values(
        TamperCase{"valueEditedByHand", [](platform::SettingsStore& s) { s.SetString("SaveCoin", "999999"); }},
        TamperCase{"valueEditedToTheSameLength", [](platform::SettingsStore& s) { s.SetString("SaveCoin", "9234"); }},
        TamperCase{"copyEdited", [](platform::SettingsStore& s) { s.SetString("SaveCoinmh", "abcd"); }},
        TamperCase{"copyDeleted", [](platform::SettingsStore& s) { s.DeleteKey("SaveCoinmh"); }},
        TamperCase{"valueDeleted", [](platform::SettingsStore& s) { s.DeleteKey("SaveCoin"); }},
        TamperCase{"valueEmptied", [](platform::SettingsStore& s) { s.SetString("SaveCoin", ""); }},
        TamperCase{"copyEmptied", [](platform::SettingsStore& s) { s.SetString("SaveCoinmh", ""); }},
        TamperCase{"valueReplacedByAnInteger", [](platform::SettingsStore& s) { s.SetInt("SaveCoin", 1234); }},
        TamperCase{"copyReplacedByItsPlainText", [](platform::SettingsStore& s) { s.SetString("SaveCoinmh", "1234"); }}),
    [](const testing::TestParamInfo<TamperCase>& param) { return param.param.name; });

TEST_F(SaveLoadDataCheckTest, AValueCopiedFromAnotherDeviceReadsAsMissing) {
  SaveLoadData::khoaBiMat = "7c2e1";  // the other device's identifier prefix
  // Under "7c2e1" the copy of "1234" starts with "8" (1 + 7), while this device's key "3f9a2"
  // calls for "4" (1 + 3).
  SaveLoadData::SaveData("SaveCoin", "1234", true);
  SaveLoadData::SaveData("SaveBodyHero", "003", true);
  SaveLoadData::khoaBiMat = DeviceKey();
  EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "");
  EXPECT_EQ(SaveLoadData::LoadData("SaveBodyHero", true), "");
  // Back on the device that wrote them they read again.
  SaveLoadData::khoaBiMat = "7c2e1";
  // Works because the failed loads above deleted nothing.
  EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "1234");
}

// Scrambling drops characters that are not in the table, so the copy of "12:30" has four
// characters and can never match the five of the value. The plain entry still keeps the full text,
// which is why only the checked load loses it.
TEST_F(SaveLoadDataCheckTest, AValueWithCharactersOutsideTheTableReadsAsMissing) {
  for (const std::string value : {"12:30", "a|b", "seg_01", "caf\xc3\xa9", "tab\there", "line\n"}) {
    SaveLoadData::SaveData("SaveDataMissions", value, true);
    EXPECT_EQ(Plain("SaveDataMissions"), value);
    EXPECT_EQ(SaveLoadData::LoadData("SaveDataMissions", true), "") << value;
  }
}

TEST_F(SaveLoadDataCheckTest, RecordsOfEveryStoredShapeReadBack) {
  // These cover the separators and letters that records use, including an empty item between two
  // ';', a leading minus, spaces, dots and commas. Each pass overwrites the same key, so value and
  // copy must be replaced together.
  for (const std::string value : {"-12345", "001;002;;007", "7;3;2024", "id 7;Mon. 3;2;25;0;500",
                                   "a;b;RUN;2;100,300", "Null", "YES", "No", "A00;B12;C03"}) {
    SaveLoadData::SaveData("SaveDataChallenge", value, true);
    EXPECT_EQ(SaveLoadData::LoadData("SaveDataChallenge", true), value);
  }
}

// The key exists, yet the result equals that of a missing one, so a caller of the checked load
// cannot tell the two apart.
TEST_F(SaveLoadDataCheckTest, AnEmptyValueReadsAsMissing) {
  SaveLoadData::SaveData("SaveCodeRunTerrain", "", true);
  EXPECT_TRUE(store.HasKey("SaveCodeRunTerrain"));
  EXPECT_EQ(SaveLoadData::LoadData("SaveCodeRunTerrain", true), "");
}

TEST_F(SaveLoadDataCheckTest, DeleteVarRemovesTheValueAndItsCopyOnly) {
  SaveLoadData::SaveData("SaveIndexRunTerrain", "4", true);
  SaveLoadData::SaveData("SavePointHeroTerrain", "250", true);
  SaveLoadData::DeleteVar("SaveIndexRunTerrain");
  EXPECT_FALSE(store.HasKey("SaveIndexRunTerrain"));
  EXPECT_FALSE(store.HasKey("SaveIndexRunTerrainmh"));
  EXPECT_EQ(SaveLoadData::LoadData("SavePointHeroTerrain", true), "250");
  // What remains is the other value and its copy.
  EXPECT_EQ(store.Size(), 2u);
}

// Uses no fixture, because the fixture would add a settings store to the engine. The final delete
// has no result to compare; it only has to return.
TEST(SaveLoadDataWithoutStoreTest, SavesNothingAndReadsMissing) {
  platform::Engine engine;
  SaveLoadData::SaveData("SaveCoin", "12", true);
  EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "");
  EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", false), "");
  SaveLoadData::DeleteVar("SaveCoin");
}

}  // namespace
