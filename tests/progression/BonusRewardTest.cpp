// Rewards granted and shown on the reward panel, the run's mission and challenge panels, and the
// head-start permission.
#include <gtest/gtest.h>

#include "state/Modules.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"
#include "ui/progression/ModulesMissions.h"
#include "state/ModulesHelpers.h"
#include "progression/RunPanelsScene.h"
#include "state/SaveLoadData.h"
#include "support/TempFolder.h"

namespace {

using namespace platform;

// Calls the static reward and panel functions of Modules and checks three places: the counter in
// memory, the value saved in the settings store and what the panel shows. Modules keeps its state
// in statics shared by the whole program, so the fixture resets it before and after each test. The
// store writes to a temporary folder, and the panels are built anew for each test.
class BonusRewardTest : public testing::Test {
 protected:
  BonusRewardTest() {
    Modules::ResetAllForTests();
    engine.AddSystem<SettingsStore>(folder.Path());
    panels = runpanels::BuildRunPanels();
  }
  // Runs while the engine and panels still exist, since members are destroyed after this body.
  ~BonusRewardTest() override { Modules::ResetAllForTests(); }
  static std::string Stored(const char* key) { return SaveLoadData::LoadData(key, true); }
  std::vector<Text*> Letters() const {
    std::vector<Text*> letters;
    // A replaced letter can still be among the children while its destruction is pending, so those
    // are left out.
    for (const auto& child : panels.challengeContent->children())
      if (!child->destroyPending()) letters.push_back(child->GetComponent<Text>());
    return letters;
  }

  // Declared before the engine, so the folder outlives the store that works in it.
  testing_support::TempFolder folder;
  Engine engine;
  runpanels::RunPanels panels;
};

TEST_F(BonusRewardTest, CoinRewardsAreAtLeastAHundredAndRoundedToHundredsHalvesToEven) {
  // Half cases go to the even hundred: 150 is 1.5 hundreds and gives 200, 250 is 2.5 and also
  // gives 200, 350 is 3.5 and gives 400. Amounts of 40, 0 and -20 are lifted to the minimum of
  // 100.
  const struct {
    int amount, granted;
  } cases[] = {{40, 100}, {0, 100}, {-20, 100}, {149, 100}, {150, 200}, {250, 200}, {350, 400}, {1234, 1200}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amount);
    Modules::totalCoin = 1000;
    Modules::BonusMissionsChallenge(0, "", c.amount, Vec3(0.0f));
    EXPECT_EQ(Modules::totalCoin, 1000 + c.granted);
    EXPECT_EQ(Stored("SaveCoin"), std::to_string(1000 + c.granted));
    EXPECT_EQ(panels.bonusAmount->text(), "x" + std::to_string(c.granted));
  }
}

TEST_F(BonusRewardTest, ACoinRewardAtTheTopOfTheIntRangeSaturates) {
  Modules::totalCoin = 2147483000;
  // The plain sum would be 2147488000, which is 4353 more than an int can hold.
  Modules::BonusMissionsChallenge(0, "", 5000, Vec3(0.0f));
  EXPECT_EQ(Modules::totalCoin, 2147483647);
  EXPECT_EQ(Stored("SaveCoin"), "2147483647");
}

TEST_F(BonusRewardTest, EveryKindGrantsToItsStockUpToItsCapAndSavesIt) {
  // Pointing at the static counters lets one loop cover all four stocks. For skis 9990 + 15 stops
  // at 9999; for head starts 2 + 10 stops at 10, while 2 + 3 gives the full 5.
  const struct {
    int kind;
    int* stock;
    const char* key;
    int before, amount, after;
  } cases[] = {
      {1, &Modules::totalKey, "SaveKey", 3, 15, 18},
      {1, &Modules::totalKey, "SaveKey", 100000, 15, 100015},  // keys have no cap
      {2, &Modules::totalSkis, "SaveSkis", 9990, 15, 9999},
      {3, &Modules::totalHeadStart, "SaveHeadStart", 2, 10, 10},
      {3, &Modules::totalHeadStart, "SaveHeadStart", 2, 3, 5},
      {4, &Modules::totalScoreBooster, "SaveScoreBooster", 5, 7, 7},
      {1, &Modules::totalKey, "SaveKey", 2147483000, 1000, 2147483647},  // saturates, never wraps
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    *c.stock = c.before;
    // Read just before the grant, so the check for kind 4 sees any change the reward makes to the
    // head starts.
    const int headStarts = Modules::totalHeadStart;
    Modules::BonusMissionsChallenge(c.kind, "", c.amount, Vec3(0.0f));
    EXPECT_EQ(*c.stock, c.after);
    EXPECT_EQ(Stored(c.key), std::to_string(c.after));
    // The kind doubles as the index into the icon list, so the list needs at least five entries
    // here.
    EXPECT_EQ(panels.bonusIcon->sprite, Modules::listIconBonus[static_cast<std::size_t>(c.kind)]);
    // With skis at 9990 the panel shows x15 although only 9 were added.
    EXPECT_EQ(panels.bonusAmount->text(), "x" + std::to_string(c.amount)) << "the amount, not what fitted";
    if (c.kind == 4) {
      EXPECT_EQ(Modules::totalHeadStart, headStarts) << "a booster reward leaves the head starts alone";
    }
  }
}

TEST_F(BonusRewardTest, AnUnknownKindGrantsNothingAndShowsNoIcon) {
  Modules::totalCoin = 5;
  Modules::totalKey = 5;
  Modules::BonusMissionsChallenge(9, "", 50, Vec3(0.0f));
  EXPECT_EQ(Modules::totalCoin, 5);
  EXPECT_EQ(Modules::totalKey, 5);
  EXPECT_EQ(panels.bonusIcon->sprite, nullptr);
  // The panel opens even though there is nothing to grant.
  EXPECT_TRUE(panels.bonus->activeSelf());
}

TEST_F(BonusRewardTest, TheTitleIsShownInTheLanguagesTitleFontOnlyWhenGiven) {
  Modules::indexLanguage = 3;
  Modules::BonusMissionsChallenge(1, "Well done", 1, Vec3(0.0f));
  EXPECT_TRUE(panels.bonusTitle->activeSelf());
  EXPECT_EQ(panels.bonusTitle->GetComponent<Text>()->text(), "Well done");
  // The font slot equals the language index set above.
  EXPECT_EQ(panels.bonusTitle->GetComponent<Text>()->fontSlot, 3);
  // The title was visible from the call before, so an empty title has to hide it, not just leave
  // it alone.
  Modules::BonusMissionsChallenge(1, "", 1, Vec3(0.0f));
  EXPECT_FALSE(panels.bonusTitle->activeSelf());
}

TEST_F(BonusRewardTest, TheChallengePanelShowsEveryLetterCollectedOnesYellow) {
  Modules::listTextRequire = {"R", "U", "N"};
  Modules::listTextColect = {"R"};
  Modules::UpdateValueChallenge();
  Modules::UpdateValueChallenge();  // again: the earlier copies go, none pile up
  engine.Frame(0.02f);
  const std::vector<Text*> letters = Letters();
  // Two updates of three letters must leave three, not six.
  ASSERT_EQ(letters.size(), 3u);
  EXPECT_EQ(letters[0]->gameObject()->name(), "Text");
  // The colour of letters not yet collected; here only "R" at index 0 is in the collected list.
  const Vec4 dark(0.0f, 40.0f / 255.0f, 70.0f / 255.0f, 1.0f);
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(letters[i]->text(), Modules::listTextRequire[i]);
    if (i == 0) {
      EXPECT_EQ(letters[i]->color(), Vec4(1.0f, 0.92f, 0.016f, 1.0f));
    } else {
      EXPECT_EQ(letters[i]->color(), dark);
    }
  }
}

TEST_F(BonusRewardTest, TheMissionPanelShowsTheItemAndTheCount) {
  Modules::listMissions.push_back({std::make_shared<Sprite>(), {}});
  Modules::indexItemMissions = 0;
  Modules::runItemMissions = 4;
  Modules::totalItemMissions = 9;
  Modules::UpdateValueMissions();
  EXPECT_EQ(panels.missions->FindChild("IconMissions")->GetComponent<Image>()->sprite, Modules::listMissions[0].icon);
  // The text sits in a child with the same name as its parent, hence the two lookups.
  EXPECT_EQ(panels.missions->FindChild("TextMissions")->FindChild("TextMissions")->GetComponent<Text>()->text(), "4/9");
  Modules::indexItemMissions = 5;  // outside the catalogue
  Modules::UpdateValueMissions();
  // The icon set by the first update must be cleared, not left showing the earlier item.
  EXPECT_EQ(panels.missions->FindChild("IconMissions")->GetComponent<Image>()->sprite, nullptr);
}

TEST_F(BonusRewardTest, TheHeadStartPermissionChangesOnlyWhenItDiffers) {
  Modules::allowUseHoverbike = true;
  Modules::SetAllowHoverbike(false);
  EXPECT_FALSE(Modules::allowUseHoverbike);
  // Repeating the current value leaves the permission as it is; it does not flip.
  Modules::SetAllowHoverbike(false);
  EXPECT_FALSE(Modules::allowUseHoverbike);
  Modules::SetAllowHoverbike(true);
  EXPECT_TRUE(Modules::allowUseHoverbike);
}

}  // namespace
