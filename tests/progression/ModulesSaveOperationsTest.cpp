// Every small save operation of Modules writes its field's text form under its own key, with
// the check copy, and nothing else; the settings save writes all eight settings.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "state/Modules.h"
#include "state/ModulesSave.h"
#include "progression/PersistenceFixture.h"
#include "state/SaveLoadData.h"

namespace {

// Runs the save functions of Modules against a settings store in a temp folder, one table row at a
// time: a row sets its field, calls one save function and names the key and text that must then be
// stored. The parameterized test compares the plain entry and its copy, kept under the key plus
// "mh" and scrambled with khoaBiMat, so that key is set before saving. The settings save is
// checked as a group through the checked load, and KeepBestScore is checked for when it writes and
// what it keeps.
struct SaveCase {
  const char* name;
  // A callable instead of a value, because the rows assign fields of different types: floats,
  // integers, strings and string lists.
  std::function<void()> setField;
  void (*save)();
  const char* key;
  const char* expected;
};

class SaveOperationTest : public PersistenceFixture, public testing::WithParamInterface<SaveCase> {
 protected:
  // Runs after the base constructor, which has set the initial key and the device identifier;
  // DeviceKey() takes the identifier's first five characters, "3f9a2". The base destructor puts
  // the initial key back, so the static key does not leak into the next test.
  SaveOperationTest() { SaveLoadData::khoaBiMat = DeviceKey(); }
};

TEST_P(SaveOperationTest, WritesItsKeyWithTheCheckCopy) {
  const SaveCase& c = GetParam();
  c.setField();
  c.save();
  EXPECT_EQ(Plain(c.key), c.expected);
  // The copy depends on the key as well as the text: under "3f9a2" the value "2" moves from
  // position 2 by 3 and is stored as "5".
  EXPECT_EQ(Copy(c.key), SaveLoadData::MaHoaVigenere(c.expected, DeviceKey()));
  // The store starts empty in a fresh folder, so a save that touched a second field would show up
  // here. The empty-list row also counts two, since an empty value still creates both entries.
  EXPECT_EQ(store.Size(), 2u) << "only the key and its copy are written";
}

using namespace Modules;

// The rows pin down the text forms. Scores round to a whole number with halves going to the even
// one: 1234.5 gives "1234" but 1235.5 gives "1236". Terrain points are stored in thousandths, so
// 12.345 becomes "12345", and 0.0625 becomes 62.5 and then "62". Lists join with ';' and keep
// empty items, so "001", "", "005" gives "001;;005". The two list saves use keys that differ from
// their function names. Row names become test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Operations, SaveOperationTest,
    testing::Values(
        SaveCase{"SaveScoreRoundsHalfDown", [] { totalScore = 1234.5f; }, &SaveScore, "SaveScore", "1234"},
        SaveCase{"SaveScoreRoundsHalfUp", [] { totalScore = 1235.5f; }, &SaveScore, "SaveScore", "1236"},
        SaveCase{"SaveScoreRoundsToNearest", [] { totalScore = 99.7f; }, &SaveScore, "SaveScore", "100"},
        SaveCase{"SaveCoin", [] { totalCoin = 25300; }, &SaveCoin, "SaveCoin", "25300"},
        SaveCase{"SaveCoinNegative", [] { totalCoin = -5; }, &SaveCoin, "SaveCoin", "-5"},
        SaveCase{"SaveKey", [] { totalKey = 17; }, &SaveKey, "SaveKey", "17"},
        SaveCase{"SaveSkis", [] { totalSkis = 2; }, &SaveSkis, "SaveSkis", "2"},
        SaveCase{"SaveHeadStart", [] { totalHeadStart = 4; }, &SaveHeadStart, "SaveHeadStart", "4"},
        SaveCase{"SaveScoreBooster", [] { totalScoreBooster = 6; }, &SaveScoreBooster, "SaveScoreBooster", "6"},
        SaveCase{"SaveBodyHero", [] { codeHeroUse = "004"; }, &SaveBodyHero, "SaveBodyHero", "004"},
        SaveCase{"SaveSkisHero", [] { codeSkisUse = "007"; }, &SaveSkisHero, "SaveSkisHero", "007"},
        SaveCase{"SaveLevelRocket", [] { levelUpgradeRocket = 1; }, &SaveLevelRocket, "SaveLevelRocket", "1"},
        SaveCase{"SaveLevelPower", [] { levelUpgradePower = 2; }, &SaveLevelPower, "SaveLevelPower", "2"},
        SaveCase{"SaveLevelMagnet", [] { levelUpgradeMagnet = 3; }, &SaveLevelMagnet, "SaveLevelMagnet", "3"},
        SaveCase{"SaveLevelXPoint", [] { levelUpgradeXPoint = 4; }, &SaveLevelXPoint, "SaveLevelXPoint", "4"},
        SaveCase{"SaveLevelCable", [] { levelUpgradeCable = 5; }, &SaveLevelCable, "SaveLevelCable", "5"},
        SaveCase{"SaveLevelSkis", [] { levelUpgradeSkis = 6; }, &SaveLevelSkis, "SaveLevelSkis", "6"},
        SaveCase{"SaveListHeroUnlock", [] { listHeroUnlock = {"001", "002"}; }, &SaveListHeroUnlock,
                 "SaveHeroUnlock", "001;002"},
        SaveCase{"SaveListSkisUnlock", [] { listSkisUnlock = {"001", "", "005"}; }, &SaveListSkisUnlock,
                 "SaveSkisUnlock", "001;;005"},
        SaveCase{"SaveListSkisUnlockEmpty", [] { listSkisUnlock.clear(); }, &SaveListSkisUnlock,
                 "SaveSkisUnlock", ""},
        SaveCase{"SaveBonusFacebook", [] { bonusFacebook = "Yes"; }, &SaveBonusFacebook, "SaveBonusFacebook", "Yes"},
        SaveCase{"SaveCheckLanguage", [] { autoCheckLang = 0; }, &SaveCheckLanguage, "SaveCheckLanguage", "0"},
        SaveCase{"SaveCheckInviteFB", [] { coinMaxInvite = 4100; }, &SaveCheckInviteFB, "SaveCheckInviteFB", "4100"},
        SaveCase{"SaveRateGame", [] { clickRate = 1; }, &SaveRateGame, "SaveRateGame", "1"},
        SaveCase{"SaveGameGuide", [] { gameGuide = "NO"; }, &SaveGameGuide, "SaveGameGuide", "NO"},
        SaveCase{"SaveBonusWinFirst", [] { bonusFirst = 1; bonusWin = 12; totalWin = 30; }, &SaveBonusWinFirst,
                 "SaveBonusWinFirst", "1;12;30"},
        SaveCase{"SaveDataMissions", [] { dataMissionsUse = "7;m;2;25;0;500"; }, &SaveDataMissions,
                 "SaveDataMissions", "7;m;2;25;0;500"},
        SaveCase{"SaveDataChallenge", [] { dataChallengeUse = "3;c;RUN;1;2,5"; }, &SaveDataChallenge,
                 "SaveDataChallenge", "3;c;RUN;1;2,5"},
        SaveCase{"SaveDataMissionsOld", [] { dataMissionsOld = "6;m;1;10;2;1"; }, &SaveDataMissionsOld,
                 "SaveDataMissionsOld", "6;m;1;10;2;1"},
        SaveCase{"SaveDataChallengeOld", [] { dataChallengeOld = "2;c;GO;4;1,3"; }, &SaveDataChallengeOld,
                 "SaveDataChallengeOld", "2;c;GO;4;1,3"},
        SaveCase{"SaveIndexTypeTerrain", [] { indexTypeTerrain = 2; }, &SaveIndexTypeTerrain,
                 "SaveIndexTypeTerrain", "2"},
        SaveCase{"SaveIndexRunTerrain", [] { indexRunTerrain = 14; }, &SaveIndexRunTerrain,
                 "SaveIndexRunTerrain", "14"},
        SaveCase{"SavePointRunTerrain", [] { pointRunTerrain = 12.345f; }, &SavePointRunTerrain,
                 "SavePointRunTerrain", "12345"},
        SaveCase{"SavePointRunTerrainNegative", [] { pointRunTerrain = -12.345f; }, &SavePointRunTerrain,
                 "SavePointRunTerrain", "-12345"},
        SaveCase{"SavePointRunTerrainRoundsHalfToEven", [] { pointRunTerrain = 0.0625f; }, &SavePointRunTerrain,
                 "SavePointRunTerrain", "62"},
        SaveCase{"SavePointHeroTerrain", [] { pointHeroTerrain = 1.5f; }, &SavePointHeroTerrain,
                 "SavePointHeroTerrain", "1500"},
        SaveCase{"SaveCodeRunTerrain", [] { listCodeTerrain = "A00;B03;C11"; }, &SaveCodeRunTerrain,
                 "SaveCodeRunTerrain", "A00;B03;C11"}),
    [](const testing::TestParamInfo<SaveCase>& param) { return param.param.name; });

class SaveSettingValueTest : public PersistenceFixture {
 protected:
  SaveSettingValueTest() { SaveLoadData::khoaBiMat = DeviceKey(); }

  // Reads the value both ways. The checked load returns an empty string when the copy is absent or
  // does not match, so getting a non-empty value back also proves that its copy was written with
  // the current key.
  void ExpectChecked(const char* key, const std::string& value) {
    EXPECT_EQ(Plain(key), value) << key;
    EXPECT_EQ(SaveLoadData::LoadData(key, true), value) << key;
  }
};

// Several settings are zero on purpose: a zero has to be written as "0" and not skipped as if
// unset. The language is the exception to the number form, as index 3 is stored as the code "DE".
TEST_F(SaveSettingValueTest, WritesTheEightSettingsWithCopies) {
  indexLanguage = 3;
  volumeBackground = 0;
  volumeAction = 0;
  reducedEffect = 2;
  skyEffect = 1;
  valueSensitivity = 62;
  countryEnemy = 0;
  curvedWorld = 0;
  SaveSettingValue();
  ExpectChecked("SaveSetLanguage", "DE");
  ExpectChecked("SaveSetVolumeBG", "0");
  ExpectChecked("SaveSetVolumeAT", "0");
  ExpectChecked("SaveReducedEffect", "2");
  ExpectChecked("SaveSkyEffect", "1");
  ExpectChecked("SaveSensitivity", "62");
  ExpectChecked("SaveCountryEnemy", "0");
  ExpectChecked("SaveCurvedWorld", "0");
  // Eight settings with one copy each make 16 entries, so an extra or missing key fails even if
  // the values above are right.
  EXPECT_EQ(store.Size(), 16u);
}

// The index is turned into a language code through a table, so 42 must fall back to "EN" instead
// of reading past the end.
TEST_F(SaveSettingValueTest, ALanguageIndexOutsideTheTableIsStoredAsEnglish) {
  indexLanguage = 42;
  SaveSettingValue();
  ExpectChecked("SaveSetLanguage", "EN");
}

}  // namespace

namespace {

using BestScoreTest = PersistenceFixture;

TEST_F(BestScoreTest, OnlyAScoreAboveTheBestIsKeptAndSaved) {
  SaveLoadData::khoaBiMat = DeviceKey();
  Modules::totalScore = 500.0f;
  Modules::scorePlayer = 500.0f;
  // The comparison is strict: 500 against 500 returns false, and the empty store shows that
  // nothing was written.
  EXPECT_FALSE(Modules::KeepBestScore()) << "equal is no new best";
  EXPECT_EQ(store.Size(), 0u);
  Modules::scorePlayer = 640.5f;
  EXPECT_TRUE(Modules::KeepBestScore());
  EXPECT_FLOAT_EQ(Modules::totalScore, 640.5f);
  // Memory and store differ here: totalScore keeps 640.5, while the saved text is rounded to the
  // even neighbour, 640.
  EXPECT_EQ(Plain("SaveScore"), "640");
  Modules::scorePlayer = 10.0f;
  EXPECT_FALSE(Modules::KeepBestScore());
  // A lower score must leave the best from the previous step in place.
  EXPECT_FLOAT_EQ(Modules::totalScore, 640.5f);
}

}  // namespace
