// The shop page in the real game: opened from the menu's SHOP button, its upgrade rows price the
// next level from the stored level (doubling, capped), a buy spends through the wallet and saves
// coins and level with their check copies, refusals show their message for one second and change
// nothing, the stock labels show the totals, and Home, Play and the back key lead away.
#include <gtest/gtest.h>

#include <string>

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "state/SaveLoadData.h"
#include "sim/GameRun.h"
#include "support/SceneClicks.h"

namespace {

using platform::GameObject;
using testing_support::Click;
using testing_support::TextOf;

constexpr double kMenuReady = 6.5;

bool Shown(const std::string& name) { return GameObject::Find(name) != nullptr; }

float BarFill(int row) {
  GameObject* bar = GameObject::Find("ProgressBox" + std::to_string(row));
  if (bar == nullptr) return -1.0f;
  return bar->FindChild("Fill")->GetComponent<platform::Image>()->fillAmount();
}

// A run that opens the shop once the menu is up, with these Modules values.
class ShopRun {
 public:
  explicit ShopRun(const std::string& modules, const std::string& inputs = "")
      : run(R"({"modules": {"gameGuide": "NO", )" + modules + R"(}, "inputs": [)" + inputs + "]}") {
    run.RunUntil(kMenuReady);
    Click("ButtonShop");
    run.RunUntil(kMenuReady + 0.1);
  }
  GameRun run;
};

TEST(ShopPage, TheShopButtonOpensThePageWithCountersAndTotals) {
  ShopRun shop(R"("totalCoin": 1200, "totalKey": 7, "totalSkis": 9, "totalHeadStart": 4, "totalScoreBooster": 2)");
  EXPECT_FALSE(Modules::containMainGame->activeInHierarchy());
  EXPECT_TRUE(Modules::containShopItem->activeInHierarchy());
  EXPECT_EQ(TextOf("TextCoinShop"), "1200");
  EXPECT_EQ(TextOf("TextKeyShop"), "7");
  Click("ButtonBuyItem");
  shop.run.RunUntil(kMenuReady + 0.2);
  EXPECT_EQ(TextOf("Total0"), "Total: 1200");
  EXPECT_EQ(TextOf("Total1"), "Total: 7");
  EXPECT_EQ(TextOf("Total2"), "Total: 9");
  EXPECT_EQ(TextOf("Total3"), "Use right after purchase");
  EXPECT_EQ(TextOf("Total4"), "Total: 4");
  EXPECT_EQ(TextOf("Total5"), "Total: 2");
  EXPECT_EQ(TextOf("TextItem3"), "CHEST BOX");
  Click("ButtonUpgrades");
  shop.run.RunUntil(kMenuReady + 0.3);
  EXPECT_FALSE(Shown("Total2"));
}

TEST(ShopPage, ThePriceDoublesWithTheLevelAndStopsAtTheCap) {
  // jetpack 0, sneaker 4, magnet 8, multiplier 9, hoverbike 10 (the highest), hoverboard 3.
  ShopRun shop(R"("levelUpgradeRocket": 0, "levelUpgradePower": 4, "levelUpgradeMagnet": 8,
                  "levelUpgradeXPoint": 9, "levelUpgradeCable": 10, "levelUpgradeSkis": 3)");
  const struct {
    int row;
    const char* price;
    float fill;
  } rows[] = {{0, "500", 0.0f}, {1, "8000", 0.4f}, {2, "128000", 0.8f},
              {3, "256000", 0.9f}, {4, "256000", 1.0f}, {5, "4000", 0.3f}};
  for (const auto& row : rows) {
    EXPECT_EQ(TextOf("TextCost" + std::to_string(row.row)), row.price) << "row " << row.row;
    EXPECT_FLOAT_EQ(BarFill(row.row), row.fill) << "row " << row.row;
  }
  EXPECT_EQ(TextOf("TextUpgrade0"), "JETPACK");
  EXPECT_EQ(TextOf("TextUpgradeNote0"), "Increase time to use JETPACK");
}

TEST(ShopPage, ABuySpendsThePriceRaisesTheLevelAndSavesBoth) {
  ShopRun shop(R"("totalCoin": 256500, "levelUpgradeMagnet": 9, "levelUpgradeRocket": 0)");
  Click("ButtonUpgrade2");
  EXPECT_EQ(Modules::levelUpgradeMagnet, 10);
  EXPECT_EQ(Modules::totalCoin, 500);
  EXPECT_EQ(TextOf("TextCost2"), "256000") << "the highest level still shows the last price";
  EXPECT_FLOAT_EQ(BarFill(2), 1.0f);
  EXPECT_EQ(TextOf("TextCoinShop"), "500");
  Click("ButtonUpgrade0");
  EXPECT_EQ(Modules::levelUpgradeRocket, 1);
  EXPECT_EQ(Modules::totalCoin, 0);
  EXPECT_EQ(TextOf("TextCost0"), "1000");
  // Each value is stored with a check copy that reads back.
  EXPECT_EQ(SaveLoadData::LoadData("SaveLevelMagnet", true), "10");
  EXPECT_EQ(SaveLoadData::LoadData("SaveLevelRocket", true), "1");
  EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "0");
}

TEST(ShopPage, TooFewCoinsOrTheHighestLevelShowTheirMessageForOneSecondAndChangeNothing) {
  const struct {
    const char* modules;
    int row;
    const char* message;
  } cases[] = {
      {R"("totalCoin": 499, "levelUpgradePower": 0)", 1, "Not enough coin"},
      {R"("totalCoin": 300000, "levelUpgradeCable": 10)", 4, "Maximum level"},
      // The coin test comes first: at the highest level with too few coins, it is the coins.
      {R"("totalCoin": 255999, "levelUpgradeCable": 10)", 4, "Not enough coin"},
  };
  for (const auto& c : cases) {
    ShopRun shop(c.modules);
    const int coins = Modules::totalCoin;
    const int level = Modules::levelUpgradePower + Modules::levelUpgradeCable;
    const std::string row = std::to_string(c.row);
    Click("ButtonUpgrade" + row);
    EXPECT_EQ(TextOf("TextError" + row), c.message) << c.modules;
    EXPECT_FALSE(Shown("ProgressBox" + row)) << "the bar makes room for the message";
    EXPECT_EQ(Modules::totalCoin, coins);
    EXPECT_EQ(Modules::levelUpgradePower + Modules::levelUpgradeCable, level);
    shop.run.RunUntil(kMenuReady + 0.9);
    EXPECT_EQ(TextOf("TextError" + row), c.message) << "still within the second";
    shop.run.RunUntil(kMenuReady + 1.25);
    EXPECT_FALSE(Shown("TextError" + row)) << c.modules;
    EXPECT_TRUE(Shown("ProgressBox" + row));
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "") << "nothing was saved";
  }
}

TEST(ShopPage, HomeAndTheBackKeyReturnToTheMenuAndPlayStartsARun) {
  {
    ShopRun shop("\"totalCoin\": 0");
    Click("ButtonHome");
    shop.run.RunUntil(kMenuReady + 0.3);
    EXPECT_TRUE(Modules::containMainGame->activeInHierarchy());
    EXPECT_FALSE(Modules::containShopItem->activeInHierarchy());
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
  }
  {
    ShopRun shop("\"totalCoin\": 0", R"({"at": 6.8, "do": "back"})");
    EXPECT_TRUE(Modules::containShopItem->activeInHierarchy());
    shop.run.RunUntil(kMenuReady + 0.5);
    EXPECT_TRUE(Modules::containMainGame->activeInHierarchy());
    EXPECT_FALSE(Modules::containShopItem->activeInHierarchy());
  }
  {
    ShopRun shop("\"totalCoin\": 0");
    Click("ButtonPlay");
    EXPECT_TRUE(Modules::containMainGame->activeInHierarchy());
    EXPECT_TRUE(shop.run.RunUntil(12.0, [] { return Modules::statusGame == StatusGame::play; }));
  }
}

}  // namespace
