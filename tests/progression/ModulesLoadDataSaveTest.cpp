// The start-up load: a fresh install's defaults, a stored profile restored whole, values that
// fail their check, the data-version change, the new day, and the numbers read from text.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <variant>

#include "state/Modules.h"
#include "core/ModulesFixture.h"
#include "session/ModulesLoad.h"
#include "state/ModulesSave.h"
#include "ui/localisation/AllLanguages.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "progression/PersistenceFixture.h"
#include "state/SaveLoadData.h"
#include "support/TempFolder.h"

namespace {

using namespace Modules;

// Builds the day;month;year form in which the last day is stored, without leading zeros. The parts
// are printed as they stand, so a shifted day such as 32 still gives a usable, different text.
std::string DateText(const DateTime& date) {
  return std::to_string(date.day) + ";" + std::to_string(date.month) + ";" + std::to_string(date.year);
}

// Every loaded field set to a value no default and no stored profile below uses, so that a
// field the load forgets shows.
void ScrambleLoadedFields() {
  // totalScore is left out on purpose: when nothing is stored, the load keeps the score already in
  // memory, so a junk value would survive and fail the default check.
  totalCoin = totalKey = totalSkis = totalHeadStart = totalScoreBooster = -77;
  codeHeroUse = codeSkisUse = "junk";
  levelUpgradeRocket = levelUpgradePower = levelUpgradeMagnet = -77;
  levelUpgradeXPoint = levelUpgradeCable = levelUpgradeSkis = -77;
  listHeroUnlock = listSkisUnlock = {"junk"};
  bonusFacebook = "junk";
  volumeBackground = volumeAction = reducedEffect = valueSensitivity = countryEnemy = curvedWorld = -77;
  clickRate = coinMaxInvite = -77;
  indexTypeTerrain = indexRunTerrain = -77;
  pointRunTerrain = pointHeroTerrain = -77.0f;
  listCodeTerrain = gameGuide = "junk";
  dataMissionsUse = dataChallengeUse = dataMissionsOld = dataChallengeOld = "junk";
  bonusFirst = bonusWin = totalWin = -77;
}

// The common path of these tests is to write entries to the store, wipe or scramble the fields in
// memory, run LoadDataSave and compare the fields with what was stored or with the defaults. The
// store, the device and the helpers for checked entries come from PersistenceFixture.
class LoadDataSaveTest : public PersistenceFixture {
 protected:
  // A profile as a previous start on this device left it: every value away from its default.
  void StoreProfile() {
    // The check copies depend on the key in force while saving. It has to be the device's key
    // before the first save, or the load would reject the whole profile.
    SaveLoadData::khoaBiMat = DeviceKey();
    totalScore = 4567.0f;
    totalCoin = 25300;
    totalKey = 17;
    totalSkis = 2;
    totalHeadStart = 4;
    totalScoreBooster = 6;
    codeHeroUse = "004";
    codeSkisUse = "007";
    levelUpgradeRocket = 1;
    levelUpgradePower = 2;
    levelUpgradeMagnet = 3;
    levelUpgradeXPoint = 4;
    levelUpgradeCable = 5;
    levelUpgradeSkis = 6;
    listHeroUnlock = {"001", "004"};
    listSkisUnlock = {"001", "002", "007"};
    bonusFacebook = "Yes";
    autoCheckLang = 0;
    indexLanguage = 4;
    volumeBackground = 0;
    volumeAction = 0;
    reducedEffect = 2;
    skyEffect = 1;
    valueSensitivity = 35;
    countryEnemy = 0;
    curvedWorld = 0;
    clickRate = 1;
    coinMaxInvite = 1200;
    indexTypeTerrain = 2;
    indexRunTerrain = 14;
    pointRunTerrain = -12.345f;
    pointHeroTerrain = 1.5f;
    listCodeTerrain = "A00;B03";
    gameGuide = "NO";
    dataMissionsUse = "7;m;2;25;0;500";
    dataChallengeUse = "3;c;RUN;1;2,5";
    dataMissionsOld = "6;m;1;10;2;1";
    dataChallengeOld = "2;c;GO;4;1,3";
    bonusFirst = 1;
    bonusWin = 12;
    totalWin = 30;
    SaveEverything();
    // Today's date keeps the load out of its new-day branch, which would put coinMaxInvite back to
    // 5000 and offer new missions.
    StoreChecked("SaveOldDay", DateText(DateTime::Now()));
    // A version other than the current one would make the load delete the stored resume point.
    store.SetInt("SaveVersionCode", versionCode);
    // After this the values exist only in the store, so a later match can come only from the load.
    ResetAllForTests();
    // The key goes back to the built-in one as well, so the load has to take the device's key by
    // itself before it reads a checked value.
    SaveLoadData::khoaBiMat = std::string(SaveLoadData::InitialKey());
  }

  // Calls the single save functions one after the other. The last day and the data version are not
  // among them, so StoreProfile adds those two itself.
  static void SaveEverything() {
    SaveScore(); SaveCoin(); SaveKey(); SaveSkis(); SaveHeadStart(); SaveScoreBooster();
    SaveBodyHero(); SaveSkisHero();
    SaveLevelRocket(); SaveLevelPower(); SaveLevelMagnet(); SaveLevelXPoint(); SaveLevelCable(); SaveLevelSkis();
    SaveListHeroUnlock(); SaveListSkisUnlock(); SaveBonusFacebook(); SaveCheckLanguage(); SaveCheckInviteFB();
    SaveRateGame(); SaveGameGuide(); SaveBonusWinFirst();
    SaveDataMissions(); SaveDataChallenge(); SaveDataMissionsOld(); SaveDataChallengeOld();
    SaveIndexTypeTerrain(); SaveIndexRunTerrain(); SavePointRunTerrain(); SavePointHeroTerrain();
    SaveCodeRunTerrain(); SaveSettingValue();
  }

  // Leaves out the language, the player name and the new-mission flags, which depend on the device
  // or the day. The 100 for totalScore is the score in memory before the load, not a default set
  // by it.
  void ExpectFreshDefaults() {
    EXPECT_EQ(totalScore, 100.0f);
    EXPECT_EQ(totalCoin, 0);
    EXPECT_EQ(totalKey, 0);
    EXPECT_EQ(totalSkis, 5);
    EXPECT_EQ(totalHeadStart, 3);
    EXPECT_EQ(totalScoreBooster, 0);
    EXPECT_EQ(codeHeroUse, "001");
    EXPECT_EQ(codeSkisUse, "001");
    EXPECT_EQ(levelUpgradeRocket, 0);
    EXPECT_EQ(levelUpgradePower, 0);
    EXPECT_EQ(levelUpgradeMagnet, 0);
    EXPECT_EQ(levelUpgradeXPoint, 0);
    EXPECT_EQ(levelUpgradeCable, 0);
    EXPECT_EQ(levelUpgradeSkis, 0);
    EXPECT_EQ(listHeroUnlock, StringList{"001"});
    EXPECT_EQ(listSkisUnlock, StringList{"001"});
    EXPECT_EQ(bonusFacebook, "No");
    EXPECT_EQ(volumeBackground, 1);
    EXPECT_EQ(volumeAction, 1);
    EXPECT_EQ(reducedEffect, 0);
    EXPECT_EQ(valueSensitivity, 60);
    EXPECT_EQ(countryEnemy, 1);
    EXPECT_EQ(curvedWorld, 1);
    EXPECT_EQ(clickRate, 0);
    EXPECT_EQ(coinMaxInvite, 5000);
    EXPECT_EQ(indexTypeTerrain, 0);
    EXPECT_EQ(indexRunTerrain, 0);
    EXPECT_EQ(pointRunTerrain, 0.0f);
    EXPECT_EQ(pointHeroTerrain, 0.0f);
    EXPECT_EQ(listCodeTerrain, "");
    EXPECT_EQ(gameGuide, "YES");
    EXPECT_EQ(dataMissionsUse, "");
    EXPECT_EQ(dataChallengeUse, "");
    EXPECT_EQ(dataMissionsOld, "");
    EXPECT_EQ(dataChallengeOld, "");
    EXPECT_EQ(bonusFirst, 0);
    EXPECT_EQ(bonusWin, 0);
    EXPECT_EQ(totalWin, 0);
  }
};

// Scrambling first proves that the load assigns each default itself instead of relying on the
// initial values of the fields.
TEST_F(LoadDataSaveTest, FreshInstallGetsTheFreshInstallDefaults) {
  ScrambleLoadedFields();
  LoadDataSave();
  ExpectFreshDefaults();
  // The key is the first five characters of the device identifier.
  EXPECT_EQ(SaveLoadData::khoaBiMat, "3f9a2");
  EXPECT_EQ(indexLanguage, 0);  // the test device speaks English
  EXPECT_EQ(fbName, "No name");
  EXPECT_TRUE(newMissions);
  EXPECT_TRUE(newChallenge);
  EXPECT_EQ(store.GetInt("SaveVersionCode", -1), 2);
  // The version is stored as a plain integer, so it gets no "mh" check copy.
  EXPECT_FALSE(store.HasKey("SaveVersionCodemh"));
}

// With no score stored, the value in memory is kept: 250 stays 250 and is not replaced by a
// constant.
TEST_F(LoadDataSaveTest, TheBestScoreDefaultsToTheCurrentScore) {
  totalScore = 250.0f;
  LoadDataSave();
  EXPECT_EQ(totalScore, 250.0f);
}

TEST_F(LoadDataSaveTest, AStoredProfileIsRestoredWhole) {
  StoreProfile();
  ScrambleLoadedFields();
  // Both flags start true so that the load has to clear them for a profile stored the same day.
  newMissions = newChallenge = true;
  LoadDataSave();
  EXPECT_EQ(totalScore, 4567.0f);
  EXPECT_EQ(totalCoin, 25300);
  EXPECT_EQ(totalKey, 17);
  EXPECT_EQ(totalSkis, 2);
  EXPECT_EQ(totalHeadStart, 4);
  EXPECT_EQ(totalScoreBooster, 6);
  EXPECT_EQ(codeHeroUse, "004");
  EXPECT_EQ(codeSkisUse, "007");
  EXPECT_EQ(levelUpgradeRocket, 1);
  EXPECT_EQ(levelUpgradePower, 2);
  EXPECT_EQ(levelUpgradeMagnet, 3);
  EXPECT_EQ(levelUpgradeXPoint, 4);
  EXPECT_EQ(levelUpgradeCable, 5);
  EXPECT_EQ(levelUpgradeSkis, 6);
  EXPECT_EQ(listHeroUnlock, (StringList{"001", "004"}));
  EXPECT_EQ(listSkisUnlock, (StringList{"001", "002", "007"}));
  EXPECT_EQ(bonusFacebook, "Yes");
  EXPECT_EQ(autoCheckLang, 0);
  EXPECT_EQ(indexLanguage, 4);
  EXPECT_EQ(volumeBackground, 0);
  EXPECT_EQ(volumeAction, 0);
  EXPECT_EQ(reducedEffect, 2);
  EXPECT_EQ(skyEffect, 0);  // stored but never read back
  EXPECT_EQ(valueSensitivity, 35);
  EXPECT_EQ(countryEnemy, 0);
  EXPECT_EQ(curvedWorld, 0);
  EXPECT_EQ(clickRate, 1);
  EXPECT_EQ(coinMaxInvite, 1200);  // same day: the allowance is not restored
  EXPECT_EQ(indexTypeTerrain, 2);
  EXPECT_EQ(indexRunTerrain, 14);
  // Stored as thousandths in text: -12.345 is written as "-12345" and divided again when read.
  EXPECT_FLOAT_EQ(pointRunTerrain, -12.345f);
  EXPECT_FLOAT_EQ(pointHeroTerrain, 1.5f);
  EXPECT_EQ(listCodeTerrain, "A00;B03");
  EXPECT_EQ(gameGuide, "NO");
  EXPECT_EQ(dataMissionsUse, "7;m;2;25;0;500");
  EXPECT_EQ(dataChallengeUse, "3;c;RUN;1;2,5");
  EXPECT_EQ(dataMissionsOld, "6;m;1;10;2;1");
  EXPECT_EQ(dataChallengeOld, "2;c;GO;4;1,3");
  EXPECT_EQ(bonusFirst, 1);
  EXPECT_EQ(bonusWin, 12);
  EXPECT_EQ(totalWin, 30);
  EXPECT_FALSE(newMissions);
  EXPECT_FALSE(newChallenge);
}

// Compares the whole store file byte for byte, so even rewriting a single entry with another value
// would show.
TEST_F(LoadDataSaveTest, AStartWithNothingToUpdateWritesNothing) {
  StoreProfile();
  const std::string before = testing_support::ReadFileBytes(store.FilePath());
  LoadDataSave();
  // If the date changed after the profile was stored, the load rightly writes the new day, and the
  // comparison would fail for no fault of the load.
  if (DateText(DateTime::Now()) != Plain("SaveOldDay")) GTEST_SKIP() << "midnight passed during the test";
  EXPECT_EQ(testing_support::ReadFileBytes(store.FilePath()), before);
}

TEST_F(LoadDataSaveTest, AHandEditedValueFallsBackAloneAndStaysStored) {
  StoreProfile();
  // Changes the plain value only. The copy under "SaveCoinmh" still belongs to "25300", so the
  // check fails for this one entry.
  store.SetString("SaveCoin", "999999");
  LoadDataSave();
  EXPECT_EQ(totalCoin, 0);
  EXPECT_EQ(totalKey, 17);
  // The load neither repairs nor removes the rejected entry; value and copy both stay until the
  // next save of the coins.
  EXPECT_EQ(Plain("SaveCoin"), "999999");
  EXPECT_TRUE(store.HasKey("SaveCoinmh"));
}

// The first character of the identifier already differs, so even values of one character fail
// their check and the complete set of defaults is expected.
TEST_F(LoadDataSaveTest, AProfileCopiedFromAnotherDeviceFallsBackToDefaults) {
  StoreProfile();
  device.uniqueIdentifier = "7f9a27c1d04b4e8f9a6b5c3d2e1f0a9b";  // starts differently
  ScrambleLoadedFields();
  LoadDataSave();
  EXPECT_EQ(SaveLoadData::khoaBiMat, "7f9a2");
  ExpectFreshDefaults();
}

TEST_F(LoadDataSaveTest, AKeyCharacterMattersOnlyToValuesReachingItsPosition) {
  // The key is cut to the length of each value: an identifier differing only in its fifth
  // character still passes the values shorter than five characters.
  StoreProfile();
  // The key becomes "3f9a3" instead of "3f9a2".
  device.uniqueIdentifier = "3f9a3c1d04b4e8f9a6b5c3d2e1f0a9b0";
  LoadDataSave();
  EXPECT_EQ(totalCoin, 0);                       // "25300": five characters
  EXPECT_EQ(listSkisUnlock, StringList{"001"});  // "001;002;007"
  EXPECT_EQ(totalKey, 17);                       // "17"
  EXPECT_EQ(codeHeroUse, "004");                 // "004"
}

// Both identifiers start with "3f9a2", so they give the same key, and the coins, whose five
// characters use all of it, still pass.
TEST_F(LoadDataSaveTest, OnlyTheIdentifierPrefixBindsTheCopies) {
  StoreProfile();
  device.uniqueIdentifier = "3f9a2ffffffffffffffffffffffffff";
  LoadDataSave();
  EXPECT_EQ(totalCoin, 25300);
}

// The load switches to the device's key before it reads the coins, so a copy made with the
// built-in key no longer matches. The value "500" has three characters, so the two keys have to
// differ within their first three.
TEST_F(LoadDataSaveTest, ValuesWrittenWithTheBuiltInKeyFailAfterTheDeviceKeyIsSet) {
  SaveLoadData::khoaBiMat = std::string(SaveLoadData::InitialKey());
  totalCoin = 500;
  SaveCoin();
  LoadDataSave();
  EXPECT_EQ(totalCoin, 0);
}

// One stored text and the coordinate it must give; the text counts thousandths, so "12345" stands
// for 12.345.
struct ThousandthsCase {
  const char* name;
  const char* stored;
  float expected;
};

// Inherits the store and device set-up and adds the table of texts as parameter.
class ResumePointTextTest : public LoadDataSaveTest, public testing::WithParamInterface<ThousandthsCase> {};

TEST_P(ResumePointTextTest, ReadsThousandths) {
  const ThousandthsCase& c = GetParam();
  // Without the current version the load would discard SavePointRunTerrain before reading it, and
  // the first expectation would see 0 in most cases.
  store.SetInt("SaveVersionCode", versionCode);
  StoreChecked("SavePointRunTerrain", c.stored);
  StoreChecked("SavePointHeroTerrain", c.stored);
  LoadDataSave();
  EXPECT_FLOAT_EQ(pointRunTerrain, c.expected);
  EXPECT_FLOAT_EQ(pointHeroTerrain, c.expected);
}

// A minus anywhere makes the result negative, and the digits are read with all minuses removed:
// "-12-3-45" becomes 12345 and then -12.345. In "1a" the letter counts by its distance from '0',
// 49, so the reader gets 1 * 10 + 49 = 59, or 0.059.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResumePointTextTest,
    testing::Values(ThousandthsCase{"positive", "12345", 12.345f},
                    ThousandthsCase{"negative", "-12345", -12.345f},
                    ThousandthsCase{"everyMinusIsDropped", "-12-3-45", -12.345f},
                    ThousandthsCase{"onlyMinuses", "---", 0.0f},
                    ThousandthsCase{"zero", "0", 0.0f},
                    // Not a number: the fast reader's meaningless but harmless value.
                    ThousandthsCase{"notANumber", "1a", 0.059f},
                    // "2147483648" wraps to the lowest int; its negation is taken without overflow.
                    ThousandthsCase{"wrappedNumberNegatesSafely", "-2147483648", 2147483.648f}),
    [](const testing::TestParamInfo<ThousandthsCase>& param) { return param.param.name; });

// A stored value that is not a number the game writes, or lies outside what the game supports,
// never reaches the game as it is: it is brought into its range, or to its default when it is no
// number at all, with one log line naming the key.
TEST_F(LoadDataSaveTest, StoredValuesAreBroughtIntoTheirRangeWithOneLogLineNamingTheKey) {
  // The result is fetched through a function because it must be read after the load, and it is
  // compared as text so that numbers and strings fit in one table.
  struct Case {
    const char* key;
    const char* stored;
    std::function<std::string()> read;
    std::string expected;
  };
  // Holds a reference to the field, not a copy, so each call sees the value left by the latest
  // load.
  const auto number = [](const int& field) { return [&field] { return std::to_string(field); }; };
  // Two outcomes are told apart. Text that is no int, or too large for one, gives the default:
  // fourteen nines for the sensitivity give 60. A readable number outside the range goes to the
  // nearest bound: 1000 gives 100, and 20000 skis give 9999.
  const Case cases[] = {
      {"SaveCoin", "abc", number(totalCoin), "0"},
      {"SaveKey", "-5", number(totalKey), "0"},
      {"SaveKey", "4294967296", number(totalKey), "0"},  // would wrap to 0 or worse
      {"SaveCoin", "2147483648", number(totalCoin), "0"},
      {"SaveSensitivity", "99999999999999", number(valueSensitivity), "60"},
      {"SaveSensitivity", "1000", number(valueSensitivity), "100"},
      {"SaveIndexRunTerrain", " 7", number(indexRunTerrain), "0"},
      {"SaveSkis", "20000", number(totalSkis), "9999"},
      {"SaveHeadStart", "11", number(totalHeadStart), "10"},
      {"SaveLevelMagnet", "99", number(levelUpgradeMagnet), "10"},
      {"SaveSetVolumeBG", "7", number(volumeBackground), "1"},
      {"SaveReducedEffect", "3", number(reducedEffect), "2"},
      {"SaveCheckInviteFB", "900000", number(coinMaxInvite), "5000"},
      {"SaveBodyHero", "0 1;x", [] { return codeHeroUse; }, "001"},
      {"SaveGameGuide", "maybe", [] { return gameGuide; }, "YES"},
      {"SaveBonusWinFirst", "5;1;1", number(bonusFirst), "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.stored);
    // Clears the previous case, whose bad entry would otherwise be loaded and logged again.
    store.DeleteAll();
    // Needed for SaveIndexRunTerrain: under another version the entry would be deleted before its
    // text is looked at, and no line would be logged.
    store.SetInt("SaveVersionCode", versionCode);
    StoreChecked(c.key, c.stored);
    platform::LogCapture capture;
    LoadDataSave();
    EXPECT_EQ(c.read(), c.expected);
    int lines = 0;
    for (const auto& message : capture.Messages())
      lines += message.text.find(std::string("stored value ") + c.key) != std::string::npos;
    // Exactly one line: none would hide the correction from the log, and two would mean the same
    // entry was reported twice.
    EXPECT_EQ(lines, 1);
  }
}

// The counterpart of the range test: values within their range must not be reported. Only lines
// containing "stored value" count, so the load may still log other things.
TEST_F(LoadDataSaveTest, SoundStoredValuesLogNothing) {
  StoreProfile();
  platform::LogCapture capture;
  LoadDataSave();
  for (const auto& message : capture.Messages()) EXPECT_EQ(message.text.find("stored value"), std::string::npos) << message.text;
}

// A store checked with another key (another machine identifier, a lost identifier file) still
// reads as defaults, but is kept as it was before anything overwrites it, and the log says once
// which entries fell back.
TEST_F(LoadDataSaveTest, AProfileOfAnotherDeviceIsKeptBeforeTheFirstOverwrite) {
  StoreProfile();
  device.uniqueIdentifier = "7f9a27c1d04b4e8f9a6b5c3d2e1f0a9b";
  platform::LogCapture capture;
  LoadDataSave();
  ExpectFreshDefaults();
  // The kept copy lies next to the store file, under the same name with ".unbound" appended.
  const std::filesystem::path kept = store.FilePath().string() + ".unbound";
  platform::SettingsStore::Entries entries;
  // Decoding the bytes proves that the copy is a complete store and not just an existing file. The
  // assertion stops the test here, since the lookup below needs the decoded entries.
  ASSERT_TRUE(platform::SettingsStore::Decode(testing_support::ReadFileBytes(kept), entries));
  EXPECT_EQ(std::get<std::string>(entries.at("SaveCoin")), "25300");
  int lines = 0;
  for (const auto& message : capture.Messages())
    if (message.text.find("fall back to their defaults") != std::string::npos) {
      ++lines;
      EXPECT_NE(message.text.find("SaveCoin (its check copy does not match)"), std::string::npos) << message.text;
      EXPECT_NE(message.text.find(kept.string()), std::string::npos) << message.text;
    }
  EXPECT_EQ(lines, 1);

  // Writes the defaulted 0 coins with a copy made by the new key, so this entry matches again
  // while the others still do not.
  SaveCoin();  // the first overwrite
  LoadDataSave();  // a later start with the other values still unmatched keeps no second copy
  EXPECT_FALSE(std::filesystem::exists(kept.string() + ".1"));
  // The first copy must also not be replaced: one taken now would hold "0" for the coins instead
  // of the player's 25300.
  ASSERT_TRUE(platform::SettingsStore::Decode(testing_support::ReadFileBytes(kept), entries));
  EXPECT_EQ(std::get<std::string>(entries.at("SaveCoin")), "25300");
}

// Splitting keeps empty parts, so "001;;003" gives three entries with an empty one in the middle.
// A text without a semicolon gives a list of one.
TEST_F(LoadDataSaveTest, ListsAndRecordsSplitAtSemicolons) {
  StoreChecked("SaveHeroUnlock", "001;;003");
  StoreChecked("SaveSkisUnlock", "005");
  StoreChecked("SaveBonusWinFirst", "1;7");  // a short record: the missing part reads 0
  LoadDataSave();
  EXPECT_EQ(listHeroUnlock, (StringList{"001", "", "003"}));
  EXPECT_EQ(listSkisUnlock, StringList{"005"});
  EXPECT_EQ(bonusFirst, 1);
  EXPECT_EQ(bonusWin, 7);
  EXPECT_EQ(totalWin, 0);
}

// ---- Data version -------------------------------------------------------------------------------

TEST_F(LoadDataSaveTest, AnotherDataVersionDiscardsTheResumePointButNotTheHeroHeight) {
  // The current version is 2, so a stored 1 triggers the discard.
  store.SetInt("SaveVersionCode", 1);
  StoreChecked("SaveIndexTypeTerrain", "2");
  StoreChecked("SaveIndexRunTerrain", "14");
  StoreChecked("SavePointRunTerrain", "-12345");
  StoreChecked("SaveCodeRunTerrain", "A00;B03");
  StoreChecked("SavePointHeroTerrain", "1500");
  StoreChecked("SaveCoin", "40");
  LoadDataSave();
  // Value and check copy have to go together, so both keys are tested for each entry.
  for (const char* key : {"SaveIndexTypeTerrain", "SaveIndexRunTerrain", "SavePointRunTerrain", "SaveCodeRunTerrain"}) {
    EXPECT_FALSE(store.HasKey(key)) << key;
    EXPECT_FALSE(store.HasKey(std::string(key) + "mh")) << key;
  }
  EXPECT_EQ(indexTypeTerrain, 0);
  EXPECT_EQ(indexRunTerrain, 0);
  EXPECT_EQ(pointRunTerrain, 0.0f);
  EXPECT_EQ(listCodeTerrain, "");
  // The hero height is not among the deleted entries: 1500 thousandths are still read as 1.5.
  EXPECT_FLOAT_EQ(pointHeroTerrain, 1.5f);
  EXPECT_EQ(totalCoin, 40);
  EXPECT_EQ(store.GetInt("SaveVersionCode", -1), 2);
}

// Separates the cause from the effect: the same kind of entries as in the test above survive when
// the stored version is 2.
TEST_F(LoadDataSaveTest, TheSameDataVersionKeepsTheResumePoint) {
  store.SetInt("SaveVersionCode", 2);
  StoreChecked("SaveIndexRunTerrain", "14");
  StoreChecked("SaveCodeRunTerrain", "A00;B03");
  LoadDataSave();
  EXPECT_EQ(indexRunTerrain, 14);
  EXPECT_EQ(listCodeTerrain, "A00;B03");
}

// Plain integers need neither a copy nor the device's key. Two entries that the load has no part
// in are stored as well, to show that it leaves them unchanged.
TEST_F(LoadDataSaveTest, IntegerEntriesAreUncheckedPlainIntegers) {
  store.SetInt("SaveVersionCode", 2);  // no copy, yet accepted as the same version
  store.SetInt("SaveTotalUseGame", 41);
  store.SetInt("GetKeyYear", 2001);
  StoreChecked("SaveIndexRunTerrain", "14");
  LoadDataSave();
  EXPECT_EQ(indexRunTerrain, 14);
  EXPECT_FALSE(store.HasKey("SaveVersionCodemh"));
  EXPECT_EQ(store.GetInt("SaveTotalUseGame", -1), 41);  // the start-up component's entry, untouched
  EXPECT_EQ(store.GetInt("GetKeyYear", -1), 2001);
}

// The entry's type matters, not just its digits: the text "2" does not count as the integer 2. The
// resume point is dropped and the entry is replaced by an integer.
TEST_F(LoadDataSaveTest, AVersionStoredAsTextCountsAsAnotherVersion) {
  store.SetString("SaveVersionCode", "2");
  StoreChecked("SaveIndexRunTerrain", "14");
  LoadDataSave();
  EXPECT_EQ(indexRunTerrain, 0);
  EXPECT_EQ(store.GetInt("SaveVersionCode", -1), 2);
}

// ---- New day ------------------------------------------------------------------------------------

struct DayCase {
  const char* name;
  int dayShift;
  int monthShift;
  int yearShift;
};

// Runs the new-day check once for each part of the date.
class NewDayTest : public LoadDataSaveTest, public testing::WithParamInterface<DayCase> {};

TEST_P(NewDayTest, AnotherDateOffersNewMissionsAndRestoresTheInvitationAllowance) {
  const DayCase& c = GetParam();
  // The fields are changed directly, with no calendar correction. On the 31st the stored day
  // becomes 32, which is no real date but still differs from today.
  DateTime last = DateTime::Now();
  last.day += c.dayShift;
  last.month += c.monthShift;
  last.year += c.yearShift;
  StoreChecked("SaveOldDay", DateText(last));
  StoreChecked("SaveCheckInviteFB", "1200");
  // Taken before the load so that the check after it can notice a change of date in between.
  const std::string today = DateText(DateTime::Now());
  LoadDataSave();
  if (DateText(DateTime::Now()) != today) GTEST_SKIP() << "midnight passed during the test";
  EXPECT_TRUE(newMissions);
  EXPECT_TRUE(newChallenge);
  EXPECT_EQ(coinMaxInvite, 5000);
  // Read back from the store, because resetting the allowance in memory alone would bring the 1200
  // back at the next start.
  EXPECT_EQ(SaveLoadData::LoadData("SaveCheckInviteFB", true), "5000");
  EXPECT_EQ(SaveLoadData::LoadData("SaveOldDay", true), today);
}

// Each case changes exactly one part, so a comparison that ignored the day, the month or the year
// would fail in its own case.
INSTANTIATE_TEST_SUITE_P(Cases, NewDayTest,
                         testing::Values(DayCase{"otherDay", 1, 0, 0}, DayCase{"otherMonth", 0, 1, 0},
                                         DayCase{"otherYear", 0, 0, -1}),
                         [](const testing::TestParamInfo<DayCase>& param) { return param.param.name; });

TEST_F(LoadDataSaveTest, ASecondStartOnTheSameDayOffersNothingNew) {
  const std::string today = DateText(DateTime::Now());
  // No last day is stored yet, which counts as a new day; this load stores today's date for the
  // second one.
  LoadDataSave();  // the first start of the day
  EXPECT_TRUE(newMissions);
  coinMaxInvite = 1200;
  SaveCheckInviteFB();
  ResetAllForTests();
  // Set to true so that the second load has to switch them off, whatever the reset leaves in them.
  newMissions = newChallenge = true;
  LoadDataSave();
  if (DateText(DateTime::Now()) != today) GTEST_SKIP() << "midnight passed during the test";
  EXPECT_FALSE(newMissions);
  EXPECT_FALSE(newChallenge);
  EXPECT_EQ(coinMaxInvite, 1200);
}

// The stored "5" has no month or year. It must be treated as another day and replaced by the full
// date, even when today is the 5th.
TEST_F(LoadDataSaveTest, AShortOrGarbledLastDayCountsAsANewDay) {
  StoreChecked("SaveOldDay", "5");
  const std::string today = DateText(DateTime::Now());
  LoadDataSave();
  if (DateText(DateTime::Now()) != today) GTEST_SKIP() << "midnight passed during the test";
  EXPECT_TRUE(newMissions);
  EXPECT_EQ(SaveLoadData::LoadData("SaveOldDay", true), today);
}

// ---- Language at start-up -----------------------------------------------------------------------

TEST_F(LoadDataSaveTest, ASupportedSystemLanguageIsChosenAndKept) {
  device.systemLanguage = "German";
  LoadDataSave();
  EXPECT_EQ(indexLanguage, 3);
  // A successful choice switches the automatic choice off, and the stored "0" carries that over to
  // the next start.
  EXPECT_EQ(autoCheckLang, 0);
  EXPECT_EQ(SaveLoadData::LoadData("SaveCheckLanguage", true), "0");
  EXPECT_EQ(SaveLoadData::LoadData("SaveSetLanguage", true), "DE");
  // The placeholder name is taken in the chosen language, so the language has to be settled before
  // the name is filled in.
  EXPECT_EQ(fbName, localisation::Text(localisation::AllLanguages::Get().topNoName, 3));

  // The next start keeps the choice whatever the system language has become.
  ResetAllForTests();
  device.systemLanguage = "French";
  LoadDataSave();
  EXPECT_EQ(indexLanguage, 3);
  EXPECT_EQ(autoCheckLang, 0);
}

// The automatic choice happens before the other settings are loaded: it must not overwrite what
// the player chose while the device's language was not one of the game's.
TEST_F(LoadDataSaveTest, TheAutomaticLanguageChoiceKeepsTheStoredSettings) {
  device.systemLanguage = "Italian";  // not one of the game's: the language stays unchosen
  LoadDataSave();
  volumeBackground = 0;
  valueSensitivity = 90;
  curvedWorld = 0;
  // Only the settings are saved, not SaveCheckLanguage, so the automatic choice is still on at the
  // second start and Korean can be picked.
  SaveSettingValue();  // chosen by hand in the settings dialog
  ResetAllForTests();
  device.systemLanguage = "Korean";
  LoadDataSave();
  EXPECT_EQ(indexLanguage, 8);
  EXPECT_EQ(SaveLoadData::LoadData("SaveSetLanguage", true), "KR");
  // These would read 1, 60 and 1 if the automatic choice had saved the settings while the fields
  // still held their defaults.
  EXPECT_EQ(volumeBackground, 0);
  EXPECT_EQ(valueSensitivity, 90);
  EXPECT_EQ(curvedWorld, 0);
}

// English is used for this run but not stored. Storing it would end the automatic choice, and the
// Japanese set later would be ignored.
TEST_F(LoadDataSaveTest, AnUnsupportedSystemLanguageOpensInEnglishAndIsRetriedNextStart) {
  device.systemLanguage = "Italian";
  LoadDataSave();
  EXPECT_EQ(indexLanguage, 0);
  EXPECT_EQ(autoCheckLang, 1);
  EXPECT_FALSE(store.HasKey("SaveCheckLanguage"));
  EXPECT_FALSE(store.HasKey("SaveSetLanguage"));

  ResetAllForTests();
  device.systemLanguage = "Japanese";
  LoadDataSave();
  EXPECT_EQ(indexLanguage, 7);
  EXPECT_EQ(autoCheckLang, 0);
}

// A stored choice is used before English is: "FR" selects index 2. The automatic choice stays on,
// so a later start tries the system language again.
TEST_F(LoadDataSaveTest, AFailedAutomaticChoiceUsesTheStoredChoice) {
  device.systemLanguage = "Czech";  // its code "HK" is no language of the game
  StoreChecked("SaveSetLanguage", "FR");
  LoadDataSave();
  EXPECT_EQ(indexLanguage, 2);
  EXPECT_EQ(autoCheckLang, 1);
}

// The system reports the variety in the name, yet the game has a single Chinese entry, index 9.
TEST_F(LoadDataSaveTest, TheChineseVarietiesChooseChinese) {
  device.systemLanguage = "Chinese (Traditional)";
  LoadDataSave();
  EXPECT_EQ(indexLanguage, 9);
}

// A stored short code and the language index it must select.
struct StoredLanguageCase {
  const char* name;
  const char* stored;  // nullptr: nothing stored
  int expected;
};

// Runs with the automatic choice switched off, so that only the stored code decides.
class StoredLanguageTest : public LoadDataSaveTest, public testing::WithParamInterface<StoredLanguageCase> {};

TEST_P(StoredLanguageTest, TheStoredShortCodeSelectsTheLanguage) {
  const StoredLanguageCase& c = GetParam();
  StoreChecked("SaveCheckLanguage", "0");
  if (c.stored) StoreChecked("SaveSetLanguage", c.stored);
  device.systemLanguage = "Korean";  // ignored: the automatic choice is off
  // No case expects 5, so a load that left the index untouched would fail in every case.
  indexLanguage = 5;
  LoadDataSave();
  EXPECT_EQ(indexLanguage, c.expected);
  EXPECT_EQ(autoCheckLang, 0);
}

// Codes are compared with their case, so "de" does not select German. Unknown and absent codes
// give English, index 0, not the index held before the load.
INSTANTIATE_TEST_SUITE_P(Cases, StoredLanguageTest,
                         testing::Values(StoredLanguageCase{"vietnamese", "VN", 10},
                                         StoredLanguageCase{"unknownCodeSelectsEnglish", "XX", 0},
                                         StoredLanguageCase{"lowercaseIsUnknown", "de", 0},
                                         StoredLanguageCase{"nothingStoredSelectsEnglish", nullptr, 0}),
                         [](const testing::TestParamInfo<StoredLanguageCase>& param) { return param.param.name; });

// The placeholder name is only for a player without a name; a name already in memory when the load
// runs must survive it.
TEST_F(LoadDataSaveTest, ALoggedInNameIsKept) {
  fbName = "Alice";
  LoadDataSave();
  EXPECT_EQ(fbName, "Alice");
}

// An empty identifier offers no characters for a key, so the load keeps the one in force instead
// of taking an empty key.
TEST_F(LoadDataSaveTest, AnEmptyDeviceIdentifierKeepsTheBuiltInKey) {
  device.uniqueIdentifier.clear();
  LoadDataSave();
  EXPECT_EQ(SaveLoadData::khoaBiMat, SaveLoadData::InitialKey());
  ExpectFreshDefaults();
}

// An engine with a settings store but no device system. The order of the members matters: the
// store is created in the engine from the folder's path, and the folder, declared first, is
// destroyed last.
class LoadDataSaveWithoutDeviceTest : public ModulesFixture {
 protected:
  testing_support::TempFolder folder;
  platform::Engine engine;
  platform::SettingsStore& store = engine.AddSystem<platform::SettingsStore>(folder.Path());
};

TEST_F(LoadDataSaveWithoutDeviceTest, KeepsTheBuiltInKeyAndFallsBackToTheStoredLanguage) {
  SaveLoadData::khoaBiMat = std::string(SaveLoadData::InitialKey());
  // Saved under the built-in key. With no device to supply another, the load reads with the same
  // key and the check passes.
  SaveLoadData::SaveData("SaveSetLanguage", "RU", true);
  LoadDataSave();
  EXPECT_EQ(SaveLoadData::khoaBiMat, SaveLoadData::InitialKey());
  EXPECT_EQ(indexLanguage, 1);
  // No system language could be read, so the automatic choice stays on although the stored "RU"
  // was used.
  EXPECT_EQ(autoCheckLang, 1);
  EXPECT_EQ(totalSkis, 5);
}

// Uses no fixture and an engine without any system, so every read has to fall back. The test
// therefore resets the shared state itself, before and after.
TEST(LoadDataSaveWithoutStoreTest, EverythingTakesItsDefault) {
  platform::Engine engine;
  ResetAllForTests();
  LoadDataSave();
  EXPECT_EQ(totalKey, 0);
  EXPECT_EQ(totalHeadStart, 3);
  EXPECT_EQ(indexLanguage, 0);
  ResetAllForTests();
  // The key is shared by all tests in the process, so it is put back for whichever test runs next.
  SaveLoadData::khoaBiMat = std::string(SaveLoadData::InitialKey());
}

// ---- Settings round trip ------------------------------------------------------------------------

TEST_F(LoadDataSaveTest, SavedSettingsReadBackAtTheNextStart) {
  SaveLoadData::khoaBiMat = DeviceKey();
  // The switched-off automatic choice has to be stored too. Otherwise the next start would pick
  // the device's English over the saved index 8.
  autoCheckLang = 0;
  SaveCheckLanguage();
  indexLanguage = 8;
  volumeBackground = 0;
  volumeAction = 0;
  reducedEffect = 1;
  skyEffect = 1;
  // Close to the default of 60 but not equal to it, so a value that was not restored still shows.
  valueSensitivity = 62;
  countryEnemy = 0;
  curvedWorld = 0;
  SaveSettingValue();
  ResetAllForTests();
  LoadDataSave();
  EXPECT_EQ(indexLanguage, 8);
  EXPECT_EQ(volumeBackground, 0);
  EXPECT_EQ(volumeAction, 0);
  EXPECT_EQ(reducedEffect, 1);
  // The setting is written as 1 but not read back, so after the reset it stays 0.
  EXPECT_EQ(skyEffect, 0);
  EXPECT_EQ(valueSensitivity, 62);
  EXPECT_EQ(countryEnemy, 0);
  EXPECT_EQ(curvedWorld, 0);
}

}  // namespace
