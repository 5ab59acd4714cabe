// The end of a run: the first-game-over gift, the run's coins added once, the new best, the page
// that follows, and the advert count and resume point taken on the way.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "core/LifecycleScene.h"
#include "session/ModulesLifecycle.h"

namespace lifecycle_test {
namespace {

// Each test drives static Modules state through the gift and end-of-run calls, then checks that
// state, the stored text and which page is active. The LifecycleScene base builds a new scene and
// a temporary settings store per test and resets the statics before and after. A value set in one
// test therefore can't leak into the next, and each test sets only what it depends on.
class GameOverTest : public LifecycleScene {};

TEST_F(GameOverTest, FirstGameOverGiftPaysCoinsAndTheBoardAndRecordsIt) {
  Modules::totalCoin = 120;
  Modules::coinPlayer = 33;
  Modules::ShowBonusFirst();
  // 120 plus the gift's 5000; paying the run's 33 here as well would give 5153.
  EXPECT_EQ(Modules::totalCoin, 5120);  // the run's own coins come at the end, not here
  EXPECT_EQ(Stored("SaveCoin"), "5120");
  EXPECT_EQ(Modules::listSkisUnlock, (Modules::StringList{"001", "002"}));
  EXPECT_EQ(Stored("SaveSkisUnlock"), "001;002");
  EXPECT_EQ(Modules::bonusFirst, 1);
  EXPECT_EQ(Stored("SaveBonusWinFirst"), "1;0;0");
  EXPECT_TRUE(Modules::bonusFirstBox->activeSelf());
  EXPECT_TRUE(Modules::bonusFirstBox->GetComponent<platform::Animator>()->IsTriggerSet("TriOpen"));
}

TEST_F(GameOverTest, GiftBoardAlreadyOwnedIsNotAddedTwice) {
  Modules::listSkisUnlock = {"001", "002", "005"};
  Modules::ShowBonusFirst();
  EXPECT_EQ(Modules::listSkisUnlock, (Modules::StringList{"001", "002", "005"}));
  // The missing key shows that an unchanged list isn't written at all. Stored() couldn't prove
  // that, since it also returns "" for a value that fails its check.
  EXPECT_FALSE(store->HasKey("SaveSkisUnlock"));
  EXPECT_EQ(Modules::bonusFirst, 1);
}

TEST_F(GameOverTest, GiftThenEndAddsTheRunsCoinsExactlyOnce) {
  Modules::totalCoin = 100;
  Modules::coinPlayer = 37;
  Modules::statusGame = StatusGame::over;
  Modules::ShowBonusFirst();
  Modules::HandleGameOver();  // the gift dialog's close button
  // 100 + 5000 from the gift + 37 from the run. If the gift or the later reset also added the
  // run's coins, the total would be 5174.
  EXPECT_EQ(Modules::totalCoin, 5137);
  EXPECT_EQ(Stored("SaveCoin"), "5137");
  Modules::ResetGame();
  EXPECT_EQ(Modules::totalCoin, 5137);
  EXPECT_EQ(Modules::coinPlayer, 0);
}

TEST_F(GameOverTest, CoinsAddUpWithoutOverflow) {
  // Only 10 below the limit, so adding 50 has to stop at INT_MAX instead of wrapping to a negative
  // total. The gift then meets a total that is already full.
  Modules::totalCoin = INT_MAX - 10;
  Modules::coinPlayer = 50;
  Modules::HandleGameOver();
  EXPECT_EQ(Modules::totalCoin, INT_MAX);
  Modules::ShowBonusFirst();
  EXPECT_EQ(Modules::totalCoin, INT_MAX);
}

TEST_F(GameOverTest, NextPageFollowsTheScoreAndTheBoxes) {
  struct Case {
    float score;
    float best;
    int boxes;
    const char* page;
    float bestAfter;
  };
  const Case cases[] = {
      {150.0f, 100.0f, 0, "PageHighScore", 150.0f},    // strictly greater: a new best
      {100.0f, 100.0f, 0, "PageAchievement", 100.0f},  // equal is not a new best
      {100.0f, 100.0f, 2, "PageOpenMysteryBox", 100.0f},
      {150.0f, 100.0f, 2, "PageHighScore", 150.0f},     // best first, the boxes follow from there
      {40.0f, 100.0f, 1, "PageOpenMysteryBox", 100.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page + std::string(" score ") + std::to_string(c.score) + " boxes " + std::to_string(c.boxes));
    // A new capture for each case keeps the CallStart counts below from including earlier cases.
    DebugLog log;
    // All cases share one scene, so pages and store are put back by hand. Without DeleteAll, the
    // "150" saved by the first case would still be there when the second expects no stored score.
    mainPage->SetActive(true);
    for (GameObject* page : {highScorePage, openBoxPage, achievementPage}) page->SetActive(false);
    store->DeleteAll();
    Modules::statusGame = StatusGame::over;
    Modules::scorePlayer = c.score;
    Modules::totalScore = c.best;
    Modules::totalMysteryBox = c.boxes;
    // A marker value: it must survive unless the run goes straight to the box page, which replaces
    // it with "ShowAchievement".
    Modules::nextPageOpenBox = "ShopItems";

    Modules::HandleGameOver();
    const std::string page = c.page;
    EXPECT_FALSE(mainPage->activeSelf());
    EXPECT_EQ(highScorePage->activeSelf(), page == "PageHighScore");
    EXPECT_EQ(openBoxPage->activeSelf(), page == "PageOpenMysteryBox");
    EXPECT_EQ(achievementPage->activeSelf(), page == "PageAchievement");
    EXPECT_EQ(log.Count(page + ".CallStart"), 1);
    // Together with the check above, this proves that no page other than the expected one was
    // started.
    EXPECT_EQ(log.Count(".CallStart"), 1);
    EXPECT_EQ(Modules::totalScore, c.bestAfter);
    EXPECT_EQ(Stored("SaveScore"), page == "PageHighScore" ? std::to_string(static_cast<int>(c.score)) : "");
    EXPECT_EQ(Modules::nextPageOpenBox, page == "PageOpenMysteryBox" ? "ShowAchievement" : "ShopItems");
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    // The results page shows the run's values and clears the mark; the others leave it to it.
    EXPECT_EQ(Modules::showScorePlay, page != "PageAchievement");
  }
}

TEST_F(GameOverTest, NewBestIsStoredRounded) {
  // 2500.5 is exact in a float, so this is a true tie: rounding half up would store 2501. The best
  // in memory keeps its fraction.
  Modules::scorePlayer = 2500.5f;
  Modules::HandleGameOver();
  EXPECT_EQ(Modules::totalScore, 2500.5f);
  EXPECT_EQ(Stored("SaveScore"), "2500");  // halves to the even neighbour
}

TEST_F(GameOverTest, EndCountsTheAdvertMomentAndTakesTheResumePoint) {
  Modules::timeShowInterstitial = 3;
  Modules::runTimeShowInterstitial = 0;
  // Non-zero starting values, so the zeros expected below prove that the resume point was
  // overwritten.
  Modules::indexTypeTerrain = 2;
  Modules::indexRunTerrain = 7;
  Modules::pointRunTerrain = 4.5f;
  Modules::pointHeroTerrain = 1.5f;
  terrain->listCodeTerrain = "A00;B03";  // outside a normal scene the scheduler reports (0, 0, 0, 0)
  Modules::HandleGameOver();
  EXPECT_EQ(Modules::runTimeShowInterstitial, 1);
  EXPECT_EQ(Modules::indexTypeTerrain, 0);
  EXPECT_EQ(Modules::indexRunTerrain, 0);
  EXPECT_EQ(Modules::pointRunTerrain, 0.0f);
  EXPECT_EQ(Modules::pointHeroTerrain, 0.0f);
  EXPECT_EQ(Modules::listCodeTerrain, "A00;B03");
  EXPECT_EQ(Stored("SaveCodeRunTerrain"), "A00;B03");
}

TEST_F(GameOverTest, PageWithoutItsCameraIsAContentErrorAfterTheSwitch) {
  GameObject::DestroyImmediate(achievementPage->FindChild("MainCamera"));
  Modules::coinPlayer = 5;
  // Caught by hand instead of with EXPECT_THROW so that the message can be checked for the missing
  // object's name.
  try {
    Modules::HandleGameOver();
    FAIL() << "no content error";
  } catch (const platform::ContentError& error) {
    EXPECT_NE(std::string(error.what()).find("MainCamera"), std::string::npos) << error.what();
  }
  EXPECT_EQ(Modules::totalCoin, 5);  // the steps before the page are done
  EXPECT_TRUE(achievementPage->activeSelf());
  EXPECT_FALSE(mainPage->activeSelf());
}

TEST_F(GameOverTest, CameraWithoutThePageIsAContentError) {
  GameObject::DestroyImmediate(highScorePage->FindChild("MainCamera"));
  // The replacement has the right name but no PageHighScore component, so finding the camera by
  // name isn't enough. The score of 500 is a new best, which leads to this page.
  Child(highScorePage, "MainCamera");
  Modules::scorePlayer = 500.0f;
  EXPECT_THROW(Modules::HandleGameOver(), platform::ContentError);
}

}  // namespace
}  // namespace lifecycle_test
