// Modules' program-start values, role by role, the enumerations' stored values and the fields
// the registry reaches.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "state/Modules.h"
#include "core/ModulesFixture.h"

namespace {

// Pins what Modules holds at program start and what its by-name access reaches. One table of
// names, texts and roles drives both the start-value check and the check that those names are
// listed. Lists, pointers and references are read through their typed fields, because the registry
// does not reach them. Tests on the fixture see the fields only after a reset, so a separate
// process checks the values that static initialisation leaves. The numbers behind the two
// enumerations are pinned as well.
struct StartValue {
  const char* name;
  std::string text;  // as the registry writes it
  Modules::FieldRole role;
};

using Modules::FieldRole;

// The table is a selection: useMagnet, for one, can be reached by name but has no row. Links are
// computed from the default bases with JoinAddress instead of being spelled out, so the rows hold
// whatever bases the program is built with.
std::vector<StartValue> StartValues() {
  using Modules::DefaultMissionServerBase;
  using Modules::DefaultPromotionServerBase;
  using Modules::DefaultScoreServerBase;
  using Modules::JoinAddress;
  // The texts must match the registry's output to the character: booleans as true or false,
  // enumerations as their number, vectors as components joined by a comma without a space, floats
  // in short form such as 0.78. A field that shows 1 here, such as autoCheckLang, is therefore not
  // a boolean.
  return {
      {"versionCode", "2", FieldRole::progress},
      {"totalKey", "10", FieldRole::progress},
      {"totalCoin", "0", FieldRole::progress},
      {"totalScore", "100", FieldRole::progress},
      {"totalSkis", "5", FieldRole::progress},
      {"levelUpgradeMagnet", "0", FieldRole::progress},
      {"codeHeroUse", "001", FieldRole::progress},
      {"codeSkisUse", "001", FieldRole::progress},
      {"gameGuide", "YES", FieldRole::progress},
      {"bonusFacebook", "No", FieldRole::progress},
      {"coinMaxInvite", "5000", FieldRole::progress},
      {"dataChallengeOld", "", FieldRole::progress},
      {"pointHeroTerrain", "0", FieldRole::progress},
      {"listCodeTerrain", "", FieldRole::progress},
      {"indexLanguage", "0", FieldRole::settings},
      {"autoCheckLang", "1", FieldRole::settings},
      {"volumeBackground", "1", FieldRole::settings},
      {"volumeAction", "1", FieldRole::settings},
      {"skyEffect", "0", FieldRole::settings},
      {"valueSensitivity", "60", FieldRole::settings},
      {"countryEnemy", "1", FieldRole::settings},
      {"curvedWorld", "1", FieldRole::settings},
      {"statusGame", "0", FieldRole::run},
      {"speedGame", "0.78", FieldRole::run},
      {"speedAddMoreUse", "1", FieldRole::run},
      {"xPointPlayer", "1", FieldRole::run},
      {"numberXpoint", "1", FieldRole::run},
      {"useBonus", "false", FieldRole::run},
      {"allowUseHoverbike", "true", FieldRole::run},
      {"distanceEnemy", "1", FieldRole::run},
      {"startViewOnline", "false", FieldRole::run},
      {"nextPageOpenBox", "ShowAchievement", FieldRole::run},
      {"pitchCoin", "0.95", FieldRole::run},
      {"oldTimePlayCoin", "0", FieldRole::run},
      {"totalBonusChallenge", "0", FieldRole::run},
      {"autoGetMissions", "true", FieldRole::run},
      {"autoGetChallenge", "true", FieldRole::run},
      {"newChallenge", "false", FieldRole::run},
      {"itemBonusViewAds", "Skis", FieldRole::run},
      {"maxSpeedGame", "1.5", FieldRole::tunables},
      {"moreSpeedAni", "0", FieldRole::tunables},
      {"maxSpeedAni", "1.75", FieldRole::tunables},
      {"speedAddUseRocket", "2", FieldRole::tunables},
      {"timeFarEnemy", "5", FieldRole::tunables},
      {"timeUseSkis", "10,12", FieldRole::tunables},
      {"timeUsePower", "5,10", FieldRole::tunables},
      {"timeUseCable", "5,10", FieldRole::tunables},
      {"timeAddPerLevel", "3", FieldRole::tunables},
      {"maxLevelItem", "10", FieldRole::tunables},
      {"maxHoverboard", "9999", FieldRole::tunables},
      {"maxHeadstart", "10", FieldRole::tunables},
      {"maxScorebooster", "7", FieldRole::tunables},
      {"rangeReborn", "100", FieldRole::tunables},
      {"rangeShowCoin", "50", FieldRole::tunables},
      {"rangeTakeOff", "30", FieldRole::tunables},
      {"rangeHireBack", "10", FieldRole::tunables},
      {"timeShowChest", "1.5", FieldRole::tunables},
      {"KTCScenes", "480,800", FieldRole::tunables},
      {"maxPitchCoin", "0.95", FieldRole::tunables},
      {"minPitchCoin", "0.75", FieldRole::tunables},
      {"numChangePith", "0.04", FieldRole::tunables},
      {"coinBonusInvite", "300", FieldRole::tunables},
      {"requestTime", "0.1", FieldRole::tunables},
      {"maxTime", "10", FieldRole::tunables},
      {"numberSkisBonus", "1,3", FieldRole::tunables},
      {"numberKeyBonus", "1,2", FieldRole::tunables},
      {"timeShowInterstitial", "1", FieldRole::tunables},
      {"codeSkisReward", "002", FieldRole::tunables},
      {"codeHeroReward", "002", FieldRole::tunables},
      {"colorListLine", "0.921569,0.921569,0.921569,1", FieldRole::tunables},
      {"scoreServerBase", std::string(DefaultScoreServerBase()), FieldRole::addresses},
      {"linkPost", JoinAddress(DefaultScoreServerBase(), "PostScoreTrundelo.php"), FieldRole::addresses},
      {"linkGet", JoinAddress(DefaultScoreServerBase(), "GetScoreTrundelo.php"), FieldRole::addresses},
      {"linkGetCountry", JoinAddress(DefaultScoreServerBase(), "GetScoreCountryTrundelo.php"), FieldRole::addresses},
      {"linkGetDataMultiplayer", JoinAddress(DefaultScoreServerBase(), "GetDataMultiplayerTrundelo.php"),
       FieldRole::addresses},
      {"linkGetMissions", JoinAddress(DefaultMissionServerBase(), "GetMissions.php"), FieldRole::addresses},
      {"linkGetChallenge", JoinAddress(DefaultMissionServerBase(), "GetChallenge.php"), FieldRole::addresses},
      {"linkChange", JoinAddress(DefaultPromotionServerBase(), "Others/ChangeLink.php"), FieldRole::addresses},
      {"linkStoreGame", "?index=0", FieldRole::addresses},
      {"linkIconGame", JoinAddress(DefaultPromotionServerBase(), "Others/Icons/IconPelloquin.png"),
       FieldRole::addresses},
      {"fbID", "Null", FieldRole::social},
      {"fbName", "Null", FieldRole::social},
      {"fbLinkAvatar", "Null", FieldRole::social},
  };
}

class ModulesProgramStartTest : public ModulesFixture {};

TEST_F(ModulesProgramStartTest, ScalarFieldsHoldTheirStartValueInTheirRole) {
  // The table is returned by value, and the range-for keeps that temporary alive until the loop
  // ends.
  for (const StartValue& expected : StartValues()) {
    SCOPED_TRACE(expected.name);
    // An unknown name gives an empty optional, which compares unequal to the text and fails here
    // without being dereferenced.
    EXPECT_EQ(Modules::GetFieldText(expected.name), expected.text);
    const auto info = Modules::FindField(expected.name);
    // This must be an ASSERT because info is dereferenced just below. When it fails the test ends,
    // so later rows are not checked.
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->role, expected.role);
    EXPECT_FALSE(info->meaning.empty());
  }
}

TEST_F(ModulesProgramStartTest, TypedScalarsMatchTheirTextForm) {
  EXPECT_EQ(Modules::statusGame, StatusGame::menu);
  EXPECT_FLOAT_EQ(Modules::speedGame, 0.78f);
  EXPECT_EQ(Modules::timeUseMagnet, platform::Vec2(5.0f, 10.0f));
  EXPECT_EQ(Modules::colorListLine, platform::Vec4(0.921569f, 0.921569f, 0.921569f, 1.0f));
  EXPECT_TRUE(Modules::autoGetChallenge);
  // This flag has no row in the table, so its start value is checked only here.
  EXPECT_FALSE(Modules::usePower);
}

TEST_F(ModulesProgramStartTest, ListsAndReferencesStartEmptyExceptTheOwnedCodes) {
  // The owned codes have to include the ones in use at start: codeHeroUse and codeSkisUse are both
  // 001 in the table.
  EXPECT_EQ(Modules::listHeroUnlock, std::vector<std::string>{"001"});
  EXPECT_EQ(Modules::listSkisUnlock, std::vector<std::string>{"001"});
  EXPECT_TRUE(Modules::listTextRequire.empty());
  EXPECT_TRUE(Modules::listTextColect.empty());
  EXPECT_TRUE(Modules::fbAvatarEnemy.empty());
  EXPECT_TRUE(Modules::fbNameEnemy.empty());
  EXPECT_TRUE(Modules::fbHighScore.empty());
  EXPECT_TRUE(Modules::listIconItem.empty());
  EXPECT_TRUE(Modules::listIconBonus.empty());
  EXPECT_TRUE(Modules::listMissions.empty());
  EXPECT_TRUE(Modules::listChallenge.empty());
  EXPECT_TRUE(Modules::audioSource.empty());
  EXPECT_TRUE(Modules::listHeroUse.empty());
  EXPECT_TRUE(Modules::listSkisUse.empty());
  EXPECT_EQ(Modules::fbMyAvatar, nullptr);
  EXPECT_EQ(Modules::iconAvatarNull, nullptr);
  EXPECT_EQ(Modules::audioBackgrond, nullptr);
  EXPECT_EQ(Modules::audioPoFar, nullptr);
  // Get() returns null for an empty reference, so it can be used to test for one; operator->
  // throws instead, as the next test shows.
  EXPECT_EQ(Modules::facebookController.Get(), nullptr);
  EXPECT_EQ(Modules::mainCharacter.Get(), nullptr);
  EXPECT_EQ(Modules::textDebug.Get(), nullptr);
}

TEST_F(ModulesProgramStartTest, EmptyReferencesNameTheirFieldInContentErrors) {
  // The parameter is auto& because the references have different types. operator-> is called by
  // name so that nothing is done with the target. When nothing is thrown the lambda returns a text
  // that matches no expected message, so the failure is easy to read.
  const auto message = [](auto& ref) -> std::string {
    try {
      (void)ref.operator->();
    } catch (const platform::ContentError& error) {
      return error.what();
    }
    return "no error";
  };
  // The fixture has already reset Modules at this point, so the labels must survive a reset as
  // well as the first construction.
  EXPECT_EQ(message(Modules::mainCharacter), "missing reference 'mainCharacter'");
  EXPECT_EQ(message(Modules::facebookController), "missing reference 'facebookController'");
  EXPECT_EQ(message(Modules::textCoinPlay), "missing reference 'textCoinPlay'");
  EXPECT_EQ(message(Modules::poolTerrains), "missing reference 'poolTerrains'");
}

// The values a fresh process starts with, before any reset: checked in a process of its own (the
// test binary run again for this test alone), which exits with 0 only when all match.
void ExitWithFreshValuesCheck() {
  // The results are gathered in one flag because the exit code is all that the parent process
  // looks at. Comparing floats with == is right here, since the same literal always gives the same
  // float.
  bool ok = Modules::totalKey == 10 && Modules::totalScore == 100.0f && Modules::speedGame == 0.78f &&
            Modules::statusGame == StatusGame::menu && Modules::gameGuide == "YES" &&
            Modules::listHeroUnlock == std::vector<std::string>{"001"} &&
            Modules::timeUseSkis == platform::Vec2(10.0f, 12.0f) && Modules::fbName == "Null" &&
            std::string(Modules::mainCharacter.label()) == "mainCharacter" &&
            Modules::linkStoreGame == "?index=0";
  // The links are built from the bases declared before them.
  ok = ok && Modules::linkPost == Modules::JoinAddress(Modules::scoreServerBase, "PostScoreTrundelo.php") &&
       Modules::linkGetChallenge == Modules::JoinAddress(Modules::missionServerBase, "GetChallenge.php") &&
       Modules::linkIconGame ==
           Modules::JoinAddress(Modules::promotionServerBase, "Others/Icons/IconPelloquin.png") &&
       !Modules::scoreServerBase.empty();
  // The function must end the process itself: EXPECT_EXIT counts a plain return as a failure.
  std::exit(ok ? 0 : 1);
}

TEST(ModulesFreshProcessTest, FieldsStartWithTheirValuesBeforeAnyReset) {
  // The threadsafe style starts the test binary again for the child. The fast style only forks, so
  // the child would inherit fields that earlier tests had already changed or reset. For the same
  // reason this is a plain TEST: ModulesFixture would reset the fields before the check.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(ExitWithFreshValuesCheck(), testing::ExitedWithCode(0), "");
}

TEST(ModulesEnumerationsTest, StoredValues) {
  // The numbers matter because the registry writes a state as its number, so over becomes 5. A new
  // state placed between play and pause would move pause to 4 and shift those after it, and old
  // texts would then name other states.
  const std::vector<std::pair<StatusGame, int>> states = {
      {StatusGame::menu, 0}, {StatusGame::start, 1}, {StatusGame::play, 2},        {StatusGame::pause, 3},
      {StatusGame::flyScene, 4}, {StatusGame::over, 5}, {StatusGame::bonusEffect, 6}, {StatusGame::stop, 7},
  };
  for (const auto& [state, value] : states) EXPECT_EQ(static_cast<int>(state), value);

  // The kinds run from 0 to 19 without a gap. A kind added at the end leaves these values alone
  // and needs a row of its own to be covered.
  const std::vector<std::pair<TypeItems, int>> kinds = {
      {TypeItems::coin, 0},        {TypeItems::key, 1},          {TypeItems::sneaker, 2},
      {TypeItems::magnet, 3},      {TypeItems::jetpack, 4},      {TypeItems::trampoline, 5},
      {TypeItems::xpoint, 6},      {TypeItems::hoverboard, 7},   {TypeItems::scoreBooster, 8},
      {TypeItems::headStart, 9},   {TypeItems::mysteryBox, 10},  {TypeItems::hoverbike, 11},
      {TypeItems::balloon, 12},    {TypeItems::missions, 13},    {TypeItems::challenge, 14},
      {TypeItems::nextGate, 15},   {TypeItems::roadBonus, 16},   {TypeItems::boxBonus, 17},
      {TypeItems::startTunner, 18}, {TypeItems::endTunner, 19},
  };
  for (const auto& [kind, value] : kinds) EXPECT_EQ(static_cast<int>(kind), value);
}

TEST(ModulesFieldNamesTest, EveryScalarFieldOnceAndNoListOrReference) {
  const auto& names = Modules::FieldNames();
  // The set drops duplicates, so a name listed twice makes it smaller than the list. It holds
  // views and not copies, so the names must outlive it.
  const std::set<std::string_view> unique(names.begin(), names.end());
  EXPECT_EQ(unique.size(), names.size());
  for (const StartValue& expected : StartValues()) EXPECT_TRUE(unique.count(expected.name)) << expected.name;
  // These stand for the kinds of field that have no text form: containers, plain pointers and
  // labelled references.
  for (const char* notReached : {"listHeroUnlock", "listTextRequire", "fbHighScore", "listMissions", "mainCharacter",
                                 "textDebug", "fbMyAvatar", "audioBackgrond", "audioSource"})
    EXPECT_FALSE(unique.count(notReached)) << notReached;
  // This is the opposite direction to the table check: each listed name must also be readable, so
  // the list and the lookup cannot drift apart.
  for (std::string_view name : names) EXPECT_TRUE(Modules::GetFieldText(name).has_value()) << name;
}

}  // namespace
