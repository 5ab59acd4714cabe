// The whole loop of the game played as a player, against the real score server: the menu, a run,
// the crash, the save-me offer running out, the gift, the new-best page, the mystery-box page, the
// results page with its boards filled from the server, Play again, a second run whose next target
// is a real rival from the server, and Home.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "sim/GameRun.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "support/ScoreServer.h"
#include "ui/frontend/PageMainGame.h"
#include "ui/online/PageAchievement.h"

namespace {

using platform::GameObject;

bool Shown(const Modules::ObjectRef& object) { return object.Get() != nullptr && object->activeInHierarchy(); }

std::string TextOf(GameObject& parent, const char* child) {
  GameObject* object = parent.FindDescendant(child);
  auto* text = object != nullptr ? object->GetComponent<platform::Text>() : nullptr;
  return text != nullptr ? text->text() : std::string();
}

class EndOfRunLoopTest : public testing::Test {
 protected:
  // Frames until `done`, leaving the network a moment each frame; false after `gameSeconds`.
  template <class Condition>
  bool Until(GameRun& game, double gameSeconds, Condition done) {
    const double limit = game.Clock() + gameSeconds;
    while (!done()) {
      if (game.Clock() >= limit) return false;
      game.engine.Frame(GameRun::kFrame);
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return true;
  }
  void Wait(GameRun& game, double seconds) { Until(game, seconds, [] { return false; }); }
};

TEST_F(EndOfRunLoopTest, APlayerGoesThroughEveryPageAndRacesARealRivalNext) {
  testing_support::ScoreServer server;
  TRUNDELO_START_SCORE_SERVER(server);
  ASSERT_TRUE(server.Post("rival-ann", "Ann", "Null", 100000));
  ASSERT_TRUE(server.Post("rival-bob", "Bob", "http://127.0.0.1:" + std::to_string(server.Port()) + "/no.png", 50000));
  GameRun game(R"({"modules": {"gameGuide": "NO", "totalScore": 0},
                   "settings": {"ScoreServerBase": ")" + server.Base() + R"("}})");
  PageMainGame* main = nullptr;
  const auto inMenu = [&] {
    main = PageMainGame::OnMainCamera();
    return Modules::statusGame == StatusGame::menu && main != nullptr && Shown(main->containUIMenu);
  };
  ASSERT_TRUE(Until(game, 20.0, inMenu));

  // The first run: a tap, then nobody steers; a box was picked up on the way.
  game.simulator->Tap(platform::Vec2(240.0f, 400.0f));
  ASSERT_TRUE(Until(game, 10.0, [] { return Modules::statusGame == StatusGame::play; }));
  Modules::totalMysteryBox = 1;
  ASSERT_TRUE(Until(game, 120.0, [] { return Modules::statusGame == StatusGame::over; }));
  // The save-me offer runs out by itself; the first decline ever brings the gift.
  ASSERT_TRUE(Until(game, 20.0, [] { return Shown(Modules::bonusFirstBox); }));
  Wait(game, 0.5);
  ASSERT_TRUE(game.simulator->TapOn(*Modules::bonusFirstBox->FindDescendant("ButtonClose")));
  ASSERT_TRUE(Until(game, 3.0, [] { return Shown(Modules::containHighScore); }));
  EXPECT_FALSE(Shown(Modules::containMainGame));
  const float firstBest = Modules::totalScore;
  EXPECT_GT(firstBest, 0.0f);
  Wait(game, 1.5);
  EXPECT_EQ(TextOf(*Modules::containHighScore, "TextHighScore"), std::to_string(static_cast<int>(std::nearbyint(firstBest))));

  game.simulator->Tap(platform::Vec2(240.0f, 400.0f));
  ASSERT_TRUE(Until(game, 2.0, [] { return Shown(Modules::containOpenBox); }));
  const int coins = Modules::totalCoin, keys = Modules::totalKey;
  game.simulator->Tap(platform::Vec2(240.0f, 400.0f));  // opens the box
  Wait(game, 1.2);
  EXPECT_EQ(Modules::totalMysteryBox, 0);
  EXPECT_TRUE(Modules::totalCoin > coins || Modules::totalKey > keys || Modules::totalSkis > 0 ||
              Modules::totalHeadStart > 0 || Modules::totalScoreBooster > 0);
  game.simulator->Tap(platform::Vec2(240.0f, 400.0f));  // no box left: on to the results
  ASSERT_TRUE(Until(game, 2.0, [] { return Shown(Modules::containAchievement); }));

  auto& page = *Modules::containAchievement->FindDescendant("MainCamera")->GetComponent<PageAchievement>();
  ASSERT_TRUE(Until(game, 30.0, [&] { return page.panelTopCountry && page.panelTopMultiplayer && page.panelTopWorld; }));
  GameObject& country = *page.panelTopCountry;
  EXPECT_EQ(TextOf(country, "Name"), "Ann");  // the first row, rank 1
  EXPECT_EQ(TextOf(country, "Index"), "1");
  EXPECT_FALSE(Shown(page.panelLoadingC));
  EXPECT_EQ(page.listAvatarCountry.size(), 3u);  // Ann, Bob and this player
  // Bob's picture address answers 404: his row keeps the placeholder, and its slot stays empty.
  Wait(game, 0.5);
  GameObject* bob = page.panelTopCountry->FindDescendant("Content")->children()[1].get();
  EXPECT_EQ(TextOf(*bob, "Name"), "Bob");
  EXPECT_EQ(TextOf(*bob, "Index"), "2");
  const GameObject* ann = page.panelTopCountry->FindDescendant("Content")->children()[0].get();
  EXPECT_EQ(bob->GetComponent<platform::Image>()->color(),
            ann->GetComponent<platform::Image>()->color() * Modules::colorListLine);  // the second row is tinted
  EXPECT_EQ(page.listAvatarCountry[1], nullptr);
  EXPECT_EQ(bob->FindDescendant("Avatar")->GetComponent<platform::Image>()->sprite->name, "IconAvatarNull");
  EXPECT_TRUE(page.panelFBLogin->activeSelf());  // nobody logged in: the friends tab offers the login

  // Play again: the second run races the lowest rival at or above the new best.
  ASSERT_TRUE(game.simulator->TapOn(*Modules::containAchievement->FindDescendant("ButtonPlay")));
  ASSERT_TRUE(Until(game, 15.0, [] { return Modules::statusGame == StatusGame::play; }));
  ASSERT_TRUE(Until(game, 10.0, [] { return Shown(Modules::panelHighScoreNow) && !Modules::fbNameEnemy.empty(); }));
  Wait(game, 0.1);
  EXPECT_EQ(TextOf(*Modules::panelHighScoreNow, "TextHighScore"), "BOB");
  EXPECT_FLOAT_EQ(Modules::totalScoreNow, 50000.0f);

  // The end of the second run, then Home.
  ASSERT_TRUE(Until(game, 120.0, [] { return Modules::statusGame == StatusGame::over; }));
  ASSERT_TRUE(Until(game, 30.0, [&] {
    if (Shown(Modules::containHighScore)) game.simulator->Tap(platform::Vec2(240.0f, 400.0f));
    return Shown(Modules::containAchievement);
  }));
  Wait(game, 0.5);
  ASSERT_TRUE(game.simulator->TapOn(*Modules::containAchievement->FindDescendant("ButtonGoHome")));
  ASSERT_TRUE(Until(game, 5.0, inMenu));
  EXPECT_FALSE(Shown(Modules::containAchievement));
  // Back on the menu the music plays again (its camera came back before it was asked to), and the
  // share-video button shows in its disabled look.
  const auto* music = main->gameObject()->GetComponent<platform::AudioSource>();
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(music->clip(), Modules::audioBackgrond);
  ASSERT_TRUE(Shown(main->butShareVideo));
  EXPECT_FALSE(main->butShareVideo->GetComponent<platform::Button>()->interactable());
}

}  // namespace
