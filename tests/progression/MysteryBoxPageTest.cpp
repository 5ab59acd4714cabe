// The mystery-box page as it ships: the odds and amounts of a reward, the caps, one box a tap with
// taps refused while a box opens, the next box, and the page that follows.
#include <gtest/gtest.h>

#include "session/ModulesLifecycle.h"
#include "sim/GameRun.h"
#include "platform/Text.h"
#include "ui/frontend/PageMainGame.h"
#include "ui/progression/PageOpenMysteryBox.h"

namespace {

TEST(MysteryBoxOddsTest, EachDrawFallsInItsKindsBand) {
  const std::pair<int, int> cases[] = {{0, 0}, {39, 0}, {40, 1}, {59, 1}, {60, 2}, {74, 2},
                                       {75, 3}, {89, 3}, {90, 4}, {99, 4}};
  for (auto [draw, kind] : cases) EXPECT_EQ(PageOpenMysteryBox::KindOfDraw(draw), kind) << draw;
}

TEST(MysteryBoxOddsTest, CoinsComeInHundredsAndAtLeastOne) {
  const std::pair<int, int> cases[] = {{40, 100}, {250, 200}, {350, 400}, {150, 200}, {149, 100}, {1000, 1000}};
  for (auto [drawn, granted] : cases) EXPECT_EQ(PageOpenMysteryBox::CoinAmount(drawn), granted) << drawn;
}

class MysteryBoxPageTest : public testing::Test {
 protected:
  MysteryBoxPageTest() : game(R"({"modules": {"gameGuide": "NO"}})") {
    game.RunUntil(20.0, [] {
      const PageMainGame* main = PageMainGame::OnMainCamera();
      return Modules::statusGame == StatusGame::menu && main != nullptr && main->containUIMenu->activeInHierarchy();
    });
    page = Modules::containOpenBox->FindChild("MainCamera")->GetComponent<PageOpenMysteryBox>();
  }
  std::string Shown(const PageOpenMysteryBox::TextRef& label) const { return label->text(); }
  void Tap() {
    game.simulator->Tap(platform::Vec2(240.0f, 400.0f));
    game.RunUntil(game.Clock() + 0.1);
  }

  GameRun game;
  PageOpenMysteryBox* page = nullptr;
};

TEST_F(MysteryBoxPageTest, GrantsStopAtTheirCapsAndAreSavedAtOnce) {
  Modules::totalHeadStart = 9;
  EXPECT_EQ(PageOpenMysteryBox::Grant(3, 3), 1);
  EXPECT_EQ(Modules::totalHeadStart, 10);
  Modules::totalScoreBooster = 7;
  EXPECT_EQ(PageOpenMysteryBox::Grant(4, 2), 0);
  EXPECT_EQ(Modules::totalScoreBooster, 7);
  const int coins = Modules::totalCoin;
  EXPECT_EQ(PageOpenMysteryBox::Grant(0, 300), 300);
  EXPECT_EQ(Modules::totalCoin, coins + 300);
  EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), std::to_string(coins + 300));
  EXPECT_EQ(SaveLoadData::LoadData("SaveHeadStart", true), "10");
}

TEST_F(MysteryBoxPageTest, TwoBoxesOpenOneATapAndThenTheResultsFollow) {
  Modules::statusGame = StatusGame::over;
  Modules::scorePlayer = 0.0f;  // no new best: the boxes come first
  Modules::totalMysteryBox = 2;
  Modules::HandleGameOver();
  ASSERT_TRUE(Modules::containOpenBox->activeSelf());
  EXPECT_EQ(Shown(page->textBox), "2");
  EXPECT_EQ(Shown(page->textStatus), "Tap to open!");
  EXPECT_FALSE(page->textTitleItem->gameObject()->activeSelf());

  Tap();  // opens the first box
  EXPECT_FALSE(page->allowTap);
  Tap();  // refused while it opens
  EXPECT_EQ(Modules::totalMysteryBox, 2);
  game.RunUntil(game.Clock() + 1.0);
  EXPECT_EQ(Modules::totalMysteryBox, 1);
  EXPECT_TRUE(page->openDone);
  EXPECT_GE(page->lastKind, 0);
  EXPECT_GT(page->lastAmount, 0);
  EXPECT_EQ(Shown(page->textStatus), "Tap to continue");
  EXPECT_TRUE(page->textTitleItem->gameObject()->activeSelf());
  EXPECT_NE(Shown(page->textTitleItem).find(std::to_string(page->lastAmount)), std::string::npos);
  EXPECT_EQ(Shown(page->textBox), "2");  // the count shown is the one the box was opened with

  Tap();  // the next box
  EXPECT_EQ(Shown(page->textBox), "1");
  EXPECT_EQ(Shown(page->textStatus), "Tap to open!");
  Tap();
  game.RunUntil(game.Clock() + 1.1);
  EXPECT_EQ(Modules::totalMysteryBox, 0);
  Tap();  // none left: the results page
  EXPECT_FALSE(Modules::containOpenBox->activeSelf());
  EXPECT_TRUE(Modules::containAchievement->activeSelf());
}

TEST_F(MysteryBoxPageTest, TheSameSeedDrawsTheSameRewards) {
  // The draw takes the game's one generator: seeded alike, the reward is the same.
  Modules::containOpenBox->SetActive(true);
  const auto draw = [this](std::uint64_t seed) {
    Modules::totalMysteryBox = 1;
    page->CallStart();
    platform::Random::Seed(seed);
    page->CreateItemBonus();
    return std::pair{page->lastKind, page->lastAmount};
  };
  const auto first = draw(7);
  EXPECT_EQ(draw(7), first);
  bool another = false;
  for (std::uint64_t seed = 8; seed < 40 && !another; ++seed) another = draw(seed) != first;
  EXPECT_TRUE(another);
}

}  // namespace
