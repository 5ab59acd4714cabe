// The social network's readers and rewards on their own: the score list, the picture path and the
// invitation reward's count and allowance.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/SettingsStore.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "support/TempFolder.h"
#include "ui/online/FacebookController.h"
#include "ui/online/SocialRewards.h"

namespace {

// Checks how replies from the social network become scores, picture paths and coins. The parser
// and path builder are static calls that need no setup. The reward tests share the static state in
// Modules and SaveLoadData, so their fixture resets it around each test and backs it with a store
// in a temporary folder. Score entries are judged one by one: a bad row is dropped and its
// neighbours stay, so 3 of these 11 rows survive. Scores may be numbers or digit strings, and zero
// and an empty name are valid.
TEST(FacebookScoresTest, AScoreListKeepsTheWholeEntriesInReplyOrder) {
  const auto entries = FacebookController::DeserializeScores(
      R"({"data":[{"score":4200,"user":{"id":"7","name":"Zoe Ann Smith"}},
                  {"score":"15","user":{"id":"8","name":"Bob"}},
                  {"score":-5,"user":{"id":"9","name":"Neg"}},
                  {"score":1.5,"user":{"id":"9","name":"Half"}},
                  {"score":12345678901,"user":{"id":"9","name":"Huge"}},
                  {"score":3,"user":{"id":"../me","name":"Path"}},
                  {"score":3,"user":{"name":"NoId"}},
                  {"score":3,"user":{"id":"9","name":7}},
                  {"score":3},
                  "row",
                  {"score":0,"user":{"id":10,"name":""}}]})");
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].score, "4200");
  EXPECT_EQ(entries[0].userName, "Zoe Ann Smith");
  EXPECT_EQ(entries[1].score, "15");
  // The id was the number 10 in the reply and comes out as text.
  EXPECT_EQ(entries[2].userId, "10");
  for (const char* reply : {"", "not json", R"({"data":{}})", R"({"error":{"code":190}})", "[]", R"({"data":[{"sco)"})
    EXPECT_TRUE(FacebookController::DeserializeScores(reply).empty()) << reply;
}

// The "?g" appears once a parameter is present and each parameter then adds its own "&name=value".
// With none, the path has no query at all.
TEST(FacebookScoresTest, APicturePathTakesTheGivenPartsInOrder) {
  EXPECT_EQ(FacebookController::GetPictureURL("42", 128, 128, std::nullopt), "/42/picture?g&width=128&height=128");
  EXPECT_EQ(FacebookController::GetPictureURL("42", std::nullopt, std::nullopt, std::nullopt), "/42/picture");
  EXPECT_EQ(FacebookController::GetPictureURL("42", std::nullopt, 50, "square"), "/42/picture?g&height=50&type=square");
}

class InviteRewardTest : public testing::Test {
 protected:
  InviteRewardTest() {
    // Coins and allowance are static, so they're reset before each test and again in the
    // destructor; otherwise one test's balance would leak into the next.
    Modules::ResetAllForTests();
    SaveLoadData::khoaBiMat = std::string(SaveLoadData::InitialKey());
    store = &engine.AddSystem<platform::SettingsStore>(folder.Path());
  }
  ~InviteRewardTest() override { Modules::ResetAllForTests(); }
  // Declared before the engine so that it is destroyed after it, and the store's folder exists for
  // as long as the store does.
  testing_support::TempFolder folder;
  platform::Engine engine;
  platform::SettingsStore* store = nullptr;
};

// Each part pays 300 coins, counted by commas and not by checking the ids. An empty string pays
// nothing, although "11,12," counts its empty last part. A `to` that isn't a string pays nothing.
TEST_F(InviteRewardTest, EachCommaSeparatedPartCountsUpToTheAllowanceAndIsSavedWithIt) {
  struct Case {
    const char* reply;
    int paid;
  } cases[] = {{R"({"to":"11,12,13"})", 900},
               {R"({"to":"11,12,"})", 900},  // the trailing empty part counts
               {R"({"to":"11"})", 300},
               {R"({"to":""})", 0},
               {R"({"request":"5"})", 0},
               {R"({"to":["11","12"]})", 0},
               {"garbage", 0}};
  for (const Case& c : cases) {
    Modules::totalCoin = 100;
    Modules::coinMaxInvite = 5000;
    EXPECT_EQ(Modules::RewardInviteFB(c.reply), c.paid) << c.reply;
    EXPECT_EQ(Modules::totalCoin, 100 + c.paid) << c.reply;
    EXPECT_EQ(Modules::coinMaxInvite, 5000 - c.paid) << c.reply;
  }
  Modules::coinMaxInvite = 500;
  // Three parts would earn 900, but the payment is cut to the 500 left in the allowance, and later
  // invitations pay 0.
  EXPECT_EQ(Modules::RewardInviteFB(R"({"to":"1,2,3"})"), 500);
  EXPECT_EQ(Modules::coinMaxInvite, 0);
  EXPECT_EQ(SaveLoadData::LoadData("SaveCheckInviteFB", true), "0");
  EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), std::to_string(Modules::totalCoin));
  EXPECT_EQ(Modules::RewardInviteFB(R"({"to":"1"})"), 0);
}

TEST_F(InviteRewardTest, TheFirstLoginBonusIsPaidOnceWithItsMarkInTheSameSave) {
  Modules::totalCoin = 7;
  EXPECT_TRUE(Modules::PayFirstLoginBonus());
  EXPECT_FALSE(Modules::PayFirstLoginBonus());
  EXPECT_EQ(Modules::totalCoin, 7 + Modules::kFirstLoginBonus);
  // What a restart reads: both values, each with its check copy.
  platform::SettingsStore reread(folder.Path());
  EXPECT_EQ(reread.GetString("SaveBonusFacebook"), "Yes");
  // A second store on the same folder sees what was written out, not what the first one holds in
  // memory.
  EXPECT_EQ(reread.GetString("SaveCoin"), std::to_string(7 + Modules::kFirstLoginBonus));
  EXPECT_EQ(SaveLoadData::LoadData("SaveBonusFacebook", true), "Yes");
}

}  // namespace
