// The one reset of the whole holder puts scalars, lists, references, sprites and clips back to
// their program-start values; the run fields' reset touches only the fields it restores.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "state/Modules.h"
#include "core/ModulesFixture.h"
#include "platform/AudioClip.h"
#include "platform/Engine.h"
#include "platform/Text.h"

namespace {

using platform::GameObject;

// Each test first moves the static Modules fields away from their start values, then calls one of
// two resets and compares the result with literals or with texts saved beforehand. The order
// matters: a field that was never changed would pass the comparison without the reset doing
// anything. ResetAllForTests has to bring everything back, while RestoreRunResetFields has to
// leave a second group of fields exactly as the test set them.
class ModulesResetTest : public ModulesFixture {
 protected:
  // Built after the fixture's base part and destroyed before it, so an engine exists for the whole
  // test body, in which game objects are created.
  platform::Engine engine_;
};

// Two tests share this helper. Each value must differ from the start value that
// ScalarsReturnToTheirStartValues expects, for example 999 against 10 for totalKey; an equal one
// would make that check pass without a reset.
void ChangeScalarsOfEveryRole() {
  Modules::totalKey = 999;
  Modules::totalScore = 12345.0f;
  Modules::gameGuide = "NO";
  Modules::valueSensitivity = 3;
  Modules::statusGame = StatusGame::over;
  Modules::speedGame = 1.4f;
  Modules::useMagnet = true;
  Modules::itemBonusViewAds = "Key";
  Modules::timeUseSkis = platform::Vec2(1.0f, 2.0f);
  Modules::colorListLine = platform::Vec4(0.0f);
  Modules::maxLevelItem = 3;
  Modules::scoreServerBase = "https://elsewhere.example/";
  Modules::linkPost = "https://elsewhere.example/post";
  Modules::linkStoreGame = "?index=9";
  Modules::fbName = "Ann";
}

TEST_F(ModulesResetTest, ScalarsReturnToTheirStartValues) {
  ChangeScalarsOfEveryRole();
  Modules::ResetAllForTests();
  EXPECT_EQ(Modules::totalKey, 10);
  EXPECT_EQ(Modules::totalScore, 100.0f);
  EXPECT_EQ(Modules::gameGuide, "YES");
  EXPECT_EQ(Modules::valueSensitivity, 60);
  EXPECT_EQ(Modules::statusGame, StatusGame::menu);
  // Exact float equality is intended: the reset has to assign the same 0.78f again, not arrive
  // near it by arithmetic.
  EXPECT_EQ(Modules::speedGame, 0.78f);
  EXPECT_FALSE(Modules::useMagnet);
  EXPECT_EQ(Modules::itemBonusViewAds, "Skis");
  EXPECT_EQ(Modules::timeUseSkis, platform::Vec2(10.0f, 12.0f));
  EXPECT_EQ(Modules::colorListLine, platform::Vec4(0.921569f, 0.921569f, 0.921569f, 1.0f));
  EXPECT_EQ(Modules::maxLevelItem, 10);
  EXPECT_EQ(Modules::scoreServerBase, Modules::DefaultScoreServerBase());
  // The expected link is joined from the default base, not from the current one. The helper
  // changed both fields, so a reset that rebuilt linkPost before restoring scoreServerBase would
  // fail here.
  EXPECT_EQ(Modules::linkPost, Modules::JoinAddress(Modules::DefaultScoreServerBase(), "PostScoreTrundelo.php"));
  EXPECT_EQ(Modules::linkStoreGame, "?index=0");
  EXPECT_EQ(Modules::fbName, "Null");
}

TEST_F(ModulesResetTest, EveryRegistryFieldReturnsToItsStartText) {
  std::vector<std::pair<std::string_view, std::string>> start;
  // The expected texts are copied before anything changes, so the fields must hold their start
  // values on entry. The names are kept as views, so the characters behind FieldNames() must stay
  // valid until the last loop.
  for (std::string_view name : Modules::FieldNames()) start.emplace_back(name, *Modules::GetFieldText(name));
  ChangeScalarsOfEveryRole();
  // One text goes to every field whatever its type, and the result is not checked; a field that
  // refuses "7" does not fail the test at this point.
  for (std::string_view name : Modules::FieldNames()) Modules::SetFieldText(name, "7");
  Modules::ResetAllForTests();
  for (const auto& [name, text] : start) EXPECT_EQ(Modules::GetFieldText(name), text) << name;
}

TEST_F(ModulesResetTest, ListsReturnToTheirStartContents) {
  // The start contents are not all empty: the two unlock lists begin with "001". One is made
  // longer and the other cleared, so the reset must replace the contents. Merely appending "001"
  // would leave four heroes, and merely clearing would leave none.
  Modules::listHeroUnlock = {"001", "002", "003"};
  Modules::listSkisUnlock.clear();
  Modules::listTextRequire = {"R", "U", "N"};
  Modules::listTextColect = {"R"};
  Modules::fbAvatarEnemy = {"http://pictures.example/1"};
  Modules::fbNameEnemy = {"Bo"};
  Modules::fbHighScore = {1500.0f};
  Modules::listMissions.push_back({});
  Modules::listChallenge.push_back({"A", {}});
  Modules::listIconBonus.push_back(std::make_shared<platform::Sprite>());
  Modules::ResetAllForTests();
  EXPECT_EQ(Modules::listHeroUnlock, std::vector<std::string>{"001"});
  EXPECT_EQ(Modules::listSkisUnlock, std::vector<std::string>{"001"});
  EXPECT_TRUE(Modules::listTextRequire.empty());
  EXPECT_TRUE(Modules::listTextColect.empty());
  EXPECT_TRUE(Modules::fbAvatarEnemy.empty());
  EXPECT_TRUE(Modules::fbNameEnemy.empty());
  EXPECT_TRUE(Modules::fbHighScore.empty());
  EXPECT_TRUE(Modules::listMissions.empty());
  EXPECT_TRUE(Modules::listChallenge.empty());
  EXPECT_TRUE(Modules::listIconBonus.empty());
}

TEST_F(ModulesResetTest, ReferencesSpritesAndClipsAreEmptiedAndKeepTheirLabels) {
  GameObject* hero = GameObject::Create("Hero");
  GameObject* hud = GameObject::Create("HUD");
  auto* text = hud->AddComponent<platform::Text>();
  Modules::mainCharacter = hero;
  Modules::poolTerrains = hud;
  Modules::textCoinPlay = text;
  Modules::listHeroUse.emplace_back(hero);
  Modules::audioSource.emplace_back();
  Modules::fbMyAvatar = std::make_shared<platform::Sprite>();
  Modules::iconHeadStart = std::make_shared<platform::Sprite>();
  Modules::audioBackgrond = platform::AudioClip::WithLength("music", 30.0f);
  Modules::audioButton = platform::AudioClip::WithLength("click", 0.1f);
  // Shows that the reference resolves before the reset; without this, the null found afterwards
  // would prove nothing.
  ASSERT_EQ(Modules::mainCharacter.Get(), hero);

  Modules::ResetAllForTests();
  EXPECT_EQ(Modules::mainCharacter.Get(), nullptr);
  EXPECT_EQ(Modules::poolTerrains.Get(), nullptr);
  EXPECT_EQ(Modules::textCoinPlay.Get(), nullptr);
  // Emptying a reference must not replace it with an unlabelled one. EXPECT_STREQ compares the
  // characters, not the pointers.
  EXPECT_STREQ(Modules::mainCharacter.label(), "mainCharacter");
  EXPECT_STREQ(Modules::textCoinPlay.label(), "textCoinPlay");
  EXPECT_TRUE(Modules::listHeroUse.empty());
  EXPECT_TRUE(Modules::audioSource.empty());
  EXPECT_EQ(Modules::fbMyAvatar, nullptr);
  EXPECT_EQ(Modules::iconHeadStart, nullptr);
  EXPECT_EQ(Modules::audioBackgrond, nullptr);
  EXPECT_EQ(Modules::audioButton, nullptr);
  // The objects themselves belong to the scene and live on.
  EXPECT_EQ(GameObject::Find("Hero"), hero);
}

// The second group of fields is as important as the first. stepGuide, runItemMissions and
// listTextColect stay here, although the complete ResetGame clears them when the tutorial is on or
// a mission or challenge has been accepted.
TEST_F(ModulesResetTest, RunResetRestoresOnlyTheFieldsItResets) {
  Modules::statusGame = StatusGame::over;
  Modules::speedGame = 1.2f;
  Modules::coinPlayer = 40;
  Modules::useSkis = true;
  Modules::useBonus = true;
  Modules::allowUseHoverbike = false;
  Modules::timeSaveMe = 3;
  Modules::distanceEnemy = 0;
  Modules::pitchCoin = 0.5f;
  Modules::startViewOnline = true;
  // Left alone by the run reset:
  Modules::autoTapPlay = true;
  Modules::totalScoreNow = 800.0f;
  Modules::oldTimePlayCoin = 4.0f;
  Modules::nextPageOpenBox = "ShowHighScore";
  Modules::stepGuide = 2;
  Modules::runItemMissions = 2;
  Modules::listTextColect = {"A"};
  Modules::winNow = 1;
  Modules::totalCoin = 77;
  Modules::maxLevelItem = 4;

  Modules::RestoreRunResetFields();
  EXPECT_EQ(Modules::statusGame, StatusGame::menu);
  EXPECT_EQ(Modules::speedGame, 0.78f);
  EXPECT_EQ(Modules::coinPlayer, 0);
  EXPECT_FALSE(Modules::useSkis);
  EXPECT_FALSE(Modules::useBonus);
  // This field, distanceEnemy and pitchCoin start at true, 1 and 0.95, so a reset that simply
  // zeroed the run's fields would fail.
  EXPECT_TRUE(Modules::allowUseHoverbike);
  EXPECT_EQ(Modules::timeSaveMe, 0);
  EXPECT_EQ(Modules::distanceEnemy, 1);
  EXPECT_EQ(Modules::pitchCoin, 0.95f);
  EXPECT_FALSE(Modules::startViewOnline);

  EXPECT_TRUE(Modules::autoTapPlay);
  EXPECT_EQ(Modules::totalScoreNow, 800.0f);
  EXPECT_EQ(Modules::oldTimePlayCoin, 4.0f);
  EXPECT_EQ(Modules::nextPageOpenBox, "ShowHighScore");
  EXPECT_EQ(Modules::stepGuide, 2);
  EXPECT_EQ(Modules::runItemMissions, 2);
  EXPECT_EQ(Modules::listTextColect, std::vector<std::string>{"A"});
  EXPECT_EQ(Modules::winNow, 1);
  EXPECT_EQ(Modules::totalCoin, 77);
  // The full reset would give 10 here; the 4 shows that the run reset is the narrower of the two.
  EXPECT_EQ(Modules::maxLevelItem, 4);
}

}  // namespace
