// The results page's shop button, pressed where it is drawn after a run: the shop opens with the
// coins just banked, its ranking button comes back to the results page, and the back key leaves
// the shop for the menu, ready for a run.
#include <gtest/gtest.h>

#include <string>

#include "platform/Text.h"
#include "ui/frontend/PageMainGame.h"
#include "ui/progression/PageShopItems.h"
#include "GameRun.h"

namespace {

using platform::GameObject;

bool Shown(const Modules::ObjectRef& object) { return object.Get() != nullptr && object->activeInHierarchy(); }

GameObject& Descendant(const Modules::ObjectRef& container, const char* name) {
  GameObject* object = container->FindDescendant(name);
  EXPECT_NE(object, nullptr) << name;
  return *object;
}

TEST(ResultsShopTest, TheShopOpensFromTheResultsAndTheWayBackLeadsToTheMenu) {
  GameRun game(R"({"modules": {"gameGuide": "NO", "bonusFirst": 1},
                   "inputs": [{"at": 6.0, "do": "tap"}]})");
  ASSERT_TRUE(game.RunUntil(12.0, [] { return Modules::statusGame == StatusGame::play; }));
  ASSERT_TRUE(game.RunUntil(game.Clock() + 120.0, [] { return Modules::statusGame == StatusGame::over; }))
      << "the unsteered runner never crashed";
  // The save-me offer runs out; a tap moves on from the new-best page.
  ASSERT_TRUE(game.RunUntil(game.Clock() + 30.0, [] { return Shown(Modules::containHighScore); }));
  game.RunUntil(game.Clock() + 1.2);
  game.simulator->Tap(platform::Vec2(240.0f, 400.0f));
  ASSERT_TRUE(game.RunUntil(game.Clock() + 2.0, [] { return Shown(Modules::containAchievement); }));
  game.RunUntil(game.Clock() + 0.5);

  ASSERT_TRUE(game.simulator->TapOn(Descendant(Modules::containAchievement, "ButtonShop")));
  ASSERT_TRUE(game.RunUntil(game.Clock() + 1.0, [] { return Shown(Modules::containShopItem); }));
  EXPECT_FALSE(Shown(Modules::containAchievement));
  auto& shop = *Descendant(Modules::containShopItem, "MainCamera").GetComponent<PageShopItems>();
  EXPECT_EQ(shop.textCoin->text(), std::to_string(Modules::totalCoin)) << "the shop shows the coins just banked";
  EXPECT_EQ(shop.textKey->text(), std::to_string(Modules::totalKey));

  ASSERT_TRUE(game.simulator->TapOn(Descendant(Modules::containShopItem, "ButtonRank")));
  ASSERT_TRUE(game.RunUntil(game.Clock() + 1.0, [] { return Shown(Modules::containAchievement); }));
  EXPECT_FALSE(Shown(Modules::containShopItem));

  ASSERT_TRUE(game.simulator->TapOn(Descendant(Modules::containAchievement, "ButtonShop")));
  ASSERT_TRUE(game.RunUntil(game.Clock() + 1.0, [] { return Shown(Modules::containShopItem); }));
  game.simulator->Back();
  ASSERT_TRUE(game.RunUntil(game.Clock() + 2.0, [] {
    const PageMainGame* main = PageMainGame::OnMainCamera();
    return Modules::statusGame == StatusGame::menu && main != nullptr && Shown(main->containUIMenu);
  })) << "the back key left the shop for state " << static_cast<int>(Modules::statusGame);
  EXPECT_FALSE(Shown(Modules::containShopItem));
  EXPECT_FALSE(Shown(Modules::containAchievement));
}

}  // namespace
