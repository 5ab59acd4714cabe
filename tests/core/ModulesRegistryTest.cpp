// The by-name registry: text round trips for each field type, refusals that leave the field as it
// was, and server bases that rebuild the links built on them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "state/Modules.h"
#include "core/ModulesFixture.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "support/TempFolder.h"

namespace {

// Drives the fields of Modules by name and text: SetFieldText parses into a field, GetFieldText
// writes it out, and FindField looks a name up. Accepted texts are checked both in the form they
// read back in and in the typed field, and refused ones must leave the field as it was. The
// remaining tests follow the server bases, set by name or taken from the settings store, into the
// links joined from them. All this state is static, so the tests that change it rely on the
// fixture's reset.
class ModulesRegistryTest : public ModulesFixture {};

struct RoundTrip {
  const char* name;
  const char* text;
  const char* readBack;
};

TEST_F(ModulesRegistryTest, SetThenGetForEachFieldType) {
  // Reading back gives the registry's own form, not the text put in: 2e3 becomes 2000, 1 becomes
  // true and over becomes 5. Blanks around numbers and vector components are dropped, but a string
  // field keeps them, as the padded row shows.
  const std::vector<RoundTrip> cases = {
      {"totalKey", "42", "42"},
      {"totalKey", "-7", "-7"},
      {"totalKey", " 12 ", "12"},
      {"totalKey", "2147483647", "2147483647"},
      {"indexLanguage", "3", "3"},
      {"speedGame", "1.25", "1.25"},
      {"speedGame", "0.1", "0.1"},
      {"speedGame", "-3", "-3"},
      {"speedGame", "2e3", "2000"},
      {"totalScore", "123456.5", "123456.5"},
      {"useMagnet", "true", "true"},
      {"useMagnet", "1", "true"},
      {"allowUseHoverbike", "false", "false"},
      {"allowUseHoverbike", "0", "false"},
      {"fbName", "Ann Smith;x,y", "Ann Smith;x,y"},
      {"fbName", "", ""},
      {"fbName", " padded ", " padded "},
      {"dataMissionsUse", "a;b;2;3;0;100", "a;b;2;3;0;100"},
      {"statusGame", "2", "2"},
      {"statusGame", "over", "5"},
      {"statusGame", "stop", "7"},
      {"timeUseSkis", "3.5,7", "3.5,7"},
      {"timeUseSkis", " 1 , 2 ", "1,2"},
      {"KTCScenes", "-480,0.5", "-480,0.5"},
      {"colorListLine", "0.1,0.2,0.3,1", "0.1,0.2,0.3,1"},
      {"linkStoreGame", "?index=3", "?index=3"},
  };
  // The fields are not reset between rows, so each row has to stand on its own whatever the row
  // before it left behind.
  for (const RoundTrip& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " <- '" + c.text + "'");
    EXPECT_TRUE(Modules::SetFieldText(c.name, c.text));
    EXPECT_EQ(Modules::GetFieldText(c.name), c.readBack);
  }
}

TEST_F(ModulesRegistryTest, SetReachesTheTypedField) {
  ASSERT_TRUE(Modules::SetFieldText("totalKey", "42"));
  EXPECT_EQ(Modules::totalKey, 42);
  ASSERT_TRUE(Modules::SetFieldText("speedGame", "1.25"));
  // 1.25 has an exact binary form, so plain equality is safe to ask for.
  EXPECT_EQ(Modules::speedGame, 1.25f);
  ASSERT_TRUE(Modules::SetFieldText("useRocket", "true"));
  EXPECT_TRUE(Modules::useRocket);
  ASSERT_TRUE(Modules::SetFieldText("codeHeroUse", "007"));
  // String fields are not read as numbers, so the leading zeros of a code survive.
  EXPECT_EQ(Modules::codeHeroUse, "007");
  ASSERT_TRUE(Modules::SetFieldText("statusGame", "bonusEffect"));
  EXPECT_EQ(Modules::statusGame, StatusGame::bonusEffect);
  ASSERT_TRUE(Modules::SetFieldText("timeUseMagnet", "6,11"));
  EXPECT_EQ(Modules::timeUseMagnet, platform::Vec2(6.0f, 11.0f));
  ASSERT_TRUE(Modules::SetFieldText("colorListLine", "1,0.5,0.25,0"));
  EXPECT_EQ(Modules::colorListLine, platform::Vec4(1.0f, 0.5f, 0.25f, 0.0f));
  // Only the named field changed.
  EXPECT_EQ(Modules::totalCoin, 0);
  // This range starts equal to the magnet's, 5 to 10, so it shows whether the 6,11 above went to
  // the magnet alone.
  EXPECT_EQ(Modules::timeUsePower, platform::Vec2(5.0f, 10.0f));
}

TEST_F(ModulesRegistryTest, FloatTextReadsBackToTheSameFloat) {
  // The values cover a repeating binary fraction, a small exponent, a size close to the float
  // limit and negative zero. 16777217 is 2^24 + 1, which a float cannot hold, so it is already
  // 16777216 before it is written.
  const std::vector<float> values = {0.78f, 0.1f, 1e-7f, 123456.789f, 3.4e38f, -0.0f, 1.0f / 3.0f, 16777217.0f};
  for (float value : values) {
    Modules::scorePlayer = value;
    const std::string text = *Modules::GetFieldText("scorePlayer");
    // Overwriting the field makes sure that a set which does nothing cannot pass.
    Modules::scorePlayer = 99.0f;
    ASSERT_TRUE(Modules::SetFieldText("scorePlayer", text)) << text;
    // The bytes are compared because -0.0f == 0.0f is true, so a lost sign would go unnoticed with
    // ==.
    EXPECT_EQ(std::memcmp(&Modules::scorePlayer, &value, sizeof value), 0) << text;
  }
  Modules::timeUseCable = platform::Vec2(0.3f, 1.0f / 7.0f);
  const platform::Vec2 before = Modules::timeUseCable;
  ASSERT_TRUE(Modules::SetFieldText("timeUseCable", *Modules::GetFieldText("timeUseCable")));
  EXPECT_EQ(Modules::timeUseCable, before);
}

struct Refusal {
  const char* name;
  const char* text;
};

TEST_F(ModulesRegistryTest, BadTextIsRefusedAndTheFieldKept) {
  // Text must be used up whole and fit the type: 99999999999 is refused here, where IntParseFast
  // would wrap it. State 8 is one past stop, names are case-sensitive, and a vector with one bad
  // component is refused as a whole, so its good half is not stored.
  const std::vector<Refusal> cases = {
      {"totalKey", ""},           {"totalKey", "12a"},          {"totalKey", "1.5"},
      {"totalKey", "+3"},         {"totalKey", "99999999999"},  {"totalKey", "ten"},
      {"speedGame", "fast"},      {"speedGame", "nan"},         {"speedGame", "inf"},
      {"speedGame", "1e999"},     {"speedGame", "1.5x"},        {"speedGame", ""},
      {"useMagnet", "yes"},       {"useMagnet", "TRUE"},        {"useMagnet", ""},
      {"statusGame", "8"},        {"statusGame", "-1"},         {"statusGame", "running"},
      {"statusGame", "Play"},     {"timeUseSkis", "1"},         {"timeUseSkis", "1,2,3"},
      {"timeUseSkis", "1,"},      {"timeUseSkis", ",2"},        {"timeUseSkis", "1;2"},
      {"timeUseSkis", "1,nan"},   {"colorListLine", "1,2,3"},   {"colorListLine", "1,2,3,4,5"},
      {"colorListLine", "a,b,c,d"},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " <- '" + c.text + "'");
    const auto before = Modules::GetFieldText(c.name);
    // Without this check a misspelt name in the table would pass: the set would be refused and
    // both reads would be empty and equal.
    ASSERT_TRUE(before.has_value());
    EXPECT_FALSE(Modules::SetFieldText(c.name, c.text));
    EXPECT_EQ(Modules::GetFieldText(c.name), before);
  }
  EXPECT_EQ(Modules::totalKey, 10);
  EXPECT_EQ(Modules::timeUseSkis, platform::Vec2(10.0f, 12.0f));
}

TEST_F(ModulesRegistryTest, UnknownNamesAreRefusedAndLogged) {
  platform::LogCapture log;
  // Names must match exactly, in case and in blanks, although blanks around a number are accepted.
  // listHeroUnlock and mainCharacter are real fields that the registry does not reach.
  for (const char* name : {"noSuchField", "", "TotalKey", "totalKey ", "listHeroUnlock", "mainCharacter",
                           "audioButton"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(Modules::GetFieldText(name).has_value());
    EXPECT_FALSE(Modules::FindField(name).has_value());
    EXPECT_FALSE(Modules::SetFieldText(name, "1"));
  }
  EXPECT_TRUE(log.Contains(spdlog::level::warn, "noSuchField"));
  // The loop tried to set this list to 1, so it must still hold only its start code.
  EXPECT_EQ(Modules::listHeroUnlock, std::vector<std::string>{"001"});
}

TEST_F(ModulesRegistryTest, SettingAServerBaseRebuildsTheLinksOnIt) {
  // These are copies, since the fields themselves may be rebuilt by the sets below.
  const std::string missions = Modules::linkGetMissions;
  const std::string change = Modules::linkChange;
  ASSERT_TRUE(Modules::SetFieldText("scoreServerBase", "https://scores.example.org/trundelo"));
  EXPECT_EQ(Modules::linkPost, "https://scores.example.org/trundelo/PostScoreTrundelo.php");
  EXPECT_EQ(Modules::linkGet, "https://scores.example.org/trundelo/GetScoreTrundelo.php");
  EXPECT_EQ(Modules::linkGetCountry, "https://scores.example.org/trundelo/GetScoreCountryTrundelo.php");
  EXPECT_EQ(Modules::linkGetDataMultiplayer, "https://scores.example.org/trundelo/GetDataMultiplayerTrundelo.php");
  EXPECT_EQ(Modules::linkGetMissions, missions);

  ASSERT_TRUE(Modules::SetFieldText("missionServerBase", "https://missions.example.org/"));
  EXPECT_EQ(Modules::linkGetMissions, "https://missions.example.org/GetMissions.php");
  EXPECT_EQ(Modules::linkGetChallenge, "https://missions.example.org/GetChallenge.php");
  EXPECT_EQ(Modules::linkChange, change);

  ASSERT_TRUE(Modules::SetFieldText("promotionServerBase", "https://promo.example.org"));
  EXPECT_EQ(Modules::linkChange, "https://promo.example.org/Others/ChangeLink.php");
  EXPECT_EQ(Modules::linkIconGame, "https://promo.example.org/Others/Icons/IconPelloquin.png");
  // The store link is not joined from the promotion base, so changing that base leaves it alone.
  EXPECT_EQ(Modules::linkStoreGame, "?index=0");
}

TEST(ModulesJoinAddressTest, ExactlyOneSlashBetweenBaseAndPath) {
  struct Case {
    const char* base;
    const char* path;
    const char* joined;
  };
  // Slashes are trimmed on both sides of the joint only, so the pair after http: stays. An empty
  // base adds no slash and gives the path unchanged.
  for (const Case& c : std::vector<Case>{
           {"http://a.example/", "x.php", "http://a.example/x.php"},
           {"http://a.example", "x.php", "http://a.example/x.php"},
           {"http://a.example//", "/x.php", "http://a.example/x.php"},
           {"http://a.example/game/", "Others/Icons/I.png", "http://a.example/game/Others/Icons/I.png"},
           {"", "x.php", "x.php"},
       })
    EXPECT_EQ(Modules::JoinAddress(c.base, c.path), c.joined) << c.base << " + " << c.path;
}

// The folder belongs to the fixture and the engine to the test body, so the store is destroyed
// before the folder it writes to.
class ModulesServerBasesTest : public ModulesFixture {
 protected:
  testing_support::TempFolder folder_;
};

TEST_F(ModulesServerBasesTest, StoredBasesOverrideTheBuiltOnes) {
  platform::Engine engine;
  auto& store = engine.AddSystem<platform::SettingsStore>(folder_.Path());
  store.SetString(Modules::kScoreServerBaseKey, "https://scores.example.net/");
  store.SetString(Modules::kMissionServerBaseKey, "");  // empty: keeps the built base
  store.SetString(Modules::kPromotionServerBaseKey, "https://promo.example.net");
  // Writing to the store changes no field by itself; the links move only when the bases are
  // applied below.
  const std::string missions = Modules::linkGetMissions;

  Modules::ApplyServerBasesFromSettings();
  // The base keeps its trailing slash as stored, and the joint is tidied only in the links.
  EXPECT_EQ(Modules::scoreServerBase, "https://scores.example.net/");
  EXPECT_EQ(Modules::linkPost, "https://scores.example.net/PostScoreTrundelo.php");
  EXPECT_EQ(Modules::missionServerBase, Modules::DefaultMissionServerBase());
  EXPECT_EQ(Modules::linkGetMissions, missions);
  EXPECT_EQ(Modules::linkIconGame, "https://promo.example.net/Others/Icons/IconPelloquin.png");
}

TEST_F(ModulesServerBasesTest, WithoutAStoreTheBasesStayAsBuilt) {
  platform::LogCapture log;
  Modules::ApplyServerBasesFromSettings();  // no engine at all
  {
    platform::Engine engine;  // an engine without a store
    Modules::ApplyServerBasesFromSettings();
  }
  // Both calls must return normally and leave bases and links alone, whether the engine or only
  // the store is absent.
  EXPECT_EQ(Modules::scoreServerBase, Modules::DefaultScoreServerBase());
  EXPECT_EQ(Modules::linkPost, Modules::JoinAddress(Modules::DefaultScoreServerBase(), "PostScoreTrundelo.php"));
  EXPECT_TRUE(log.Contains(spdlog::level::warn, "no settings store"));
}

}  // namespace
