// The game's social-network features in the real game scene against the Graph API double: the
// login with its code screen and first-login bonus, the score exchange and the friends board,
// the share reward and the invitations' daily allowance, and an expired token.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/Button.h"
#include "platform/DeviceServices.h"
#include "platform/Image.h"
#include "platform/SocialNetwork.h"
#include "platform/Text.h"
#include "session/ModulesLoad.h"
#include "sim/GameRun.h"
#include "support/GraphDouble.h"
#include "ui/frontend/PageMainGame.h"
#include "ui/online/FacebookController.h"
#include "ui/online/SocialDialogs.h"
#include "ui/online/SocialRewards.h"
#include "world/rivals/SocialScores.h"

namespace {

using platform::GameObject;
using testing_support::GraphDouble;

std::string TextOf(GameObject& parent, const char* child) {
  GameObject* object = parent.FindDescendant(child);
  auto* text = object != nullptr ? object->GetComponent<platform::Text>() : nullptr;
  return text != nullptr ? text->text() : std::string();
}

class SocialGameTest : public testing::Test {
 protected:
  // The game with the double as its social network; `loggedIn` starts with a kept session.
  void StartGame(bool loggedIn, const std::string& modules = R"("gameGuide": "NO")") {
    std::string settings;
    if (loggedIn)
      settings = std::string(R"(, "settings": {"SocialAccessToken": ")") + GraphDouble::kToken +
                 R"(", "SocialUserId": "1001"})";
    game = std::make_unique<GameRun>(R"({"modules": {)" + modules + "}" + settings + "}");
    platform::GraphSettings graphSettings;
    graphSettings.graphBase = graph.Base();
    graphSettings.pictureBase = graph.Base();
    graphSettings.apiVersion = GraphDouble::kVersion;
    graphSettings.appId = "123456";
    graphSettings.clientToken = "client-token";
    auto& engine = game->engine;
    engine.AdoptSystem<platform::SocialNetwork>(std::make_unique<platform::GraphSocialNetwork>(
        graphSettings, *engine.FindSystem<platform::WebClient>(), device, engine.FindSystem<platform::SettingsStore>(),
        [this] { return now; }));
    ASSERT_TRUE(Until([] {
      PageMainGame* main = PageMainGame::OnMainCamera();
      return Modules::statusGame == StatusGame::menu && main != nullptr && Modules::facebookController.Get() != nullptr;
    }));
    controller = Modules::facebookController->GetComponent<FacebookController>();
    ASSERT_NE(controller, nullptr);
  }

  template <class Condition>
  bool Until(Condition done, double gameSeconds = 30.0) {
    const double limit = game->Clock() + gameSeconds;
    while (!done()) {
      if (game->Clock() >= limit) return false;
      game->engine.Frame(GameRun::kFrame);
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return true;
  }
  void Wait(double seconds) { Until([] { return false; }, seconds); }

  void LogInThroughTheCodeScreen() {
    {
      std::lock_guard lock(graph.mutex);
      graph.loginStatusReplies = {GraphDouble::Granted()};
    }
    Social().LogIn();
    GameObject* box = controller->loginBox.Get();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(Until([&] { return TextOf(*box, "TextCode") == "WXYZ-1234"; }));
    EXPECT_TRUE(box->activeSelf());
    EXPECT_EQ(TextOf(*box, "TextAddress"), "https://www.facebook.com/device");
    now += 6.0;
    ASSERT_TRUE(Until([] { return Social().IsLoggedIn() && Modules::fbName == "Ana" && Modules::fbMyAvatar; }));
    ASSERT_TRUE(Until([&] { return !box->activeSelf(); }));  // the screen closed by itself
  }

  // The score exchange as the results page runs it.
  void ExchangeScores() {
    SocialScores& social = Social();
    social.postDone = false;
    social.getDone = false;
    social.RequestOwnScore();
    ASSERT_TRUE(Until([&] { return social.postDone; }));
    social.postDone = false;
    social.RequestFriendScores();
    ASSERT_TRUE(Until([&] { return social.getDone; }));
  }

  const std::string& LastOpened() { return device.openedUrls.back(); }

  GraphDouble graph;
  platform::TestDeviceServices device;
  double now = 1000.0;
  std::unique_ptr<GameRun> game;
  FacebookController* controller = nullptr;
};

TEST_F(SocialGameTest, TheFirstLoginPaysItsBonusOnceAndBringsTheNameAndPicture) {
  StartGame(false);
  const int coins = Modules::totalCoin;
  LogInThroughTheCodeScreen();
  EXPECT_EQ(Modules::totalCoin, coins + Modules::kFirstLoginBonus);
  EXPECT_EQ(Modules::bonusFacebook, "Yes");
  EXPECT_NE(Modules::fbLinkAvatar.find("1001/picture?g&width=128&height=128"), std::string::npos);

  // A restart reads both the coins and the mark back, so nothing is paid again; nor by a later
  // login after a logout.
  Modules::LoadDataSave();
  EXPECT_EQ(Modules::totalCoin, coins + Modules::kFirstLoginBonus);
  EXPECT_EQ(Modules::bonusFacebook, "Yes");
  platform::FindSocialNetwork().LogOut();
  LogInThroughTheCodeScreen();
  EXPECT_EQ(Modules::totalCoin, coins + Modules::kFirstLoginBonus);
}

TEST_F(SocialGameTest, TheFriendsBoardShowsEveryPageInOrderAndFillsTheRivals) {
  {
    std::lock_guard lock(graph.mutex);
    graph.ownScores = {{"1001", "Ana Lee", 500}};
    graph.friendScores = {{"7", "Zoe Ann Smith", 4000}, {"8", "Bob", 2500}, {"1001", "Ana Lee", 1000},
                          {"9", "Cid Ray", 300}, {"10", "Dee", 20}};
  }
  // The rival gathering of the menu runs the whole exchange with friends as the rival source.
  StartGame(true, R"("gameGuide": "NO", "totalScore": 1000, "countryEnemy": 0)");
  ASSERT_TRUE(Until([] { return Social().getDone && !Social().fillRivals; }));
  {
    std::lock_guard lock(graph.mutex);
    ASSERT_EQ(graph.postedScores, std::vector<std::string>{"1000"});  // the best, above the stored 500
  }
  GameObject* board = Social().FriendsBoard();
  ASSERT_NE(board, nullptr);
  GameObject* content = board->FindDescendant("Content");
  ASSERT_EQ(content->children().size(), 5u);
  const char* names[] = {"Zoe", "Bob", "Ana", "Cid", "Dee"};
  for (std::size_t i = 0; i < 5; ++i) {
    GameObject& row = *content->children()[i].get();
    EXPECT_EQ(TextOf(row, "Name"), names[i]);
    EXPECT_EQ(TextOf(row, "Index"), std::to_string(i + 1));
  }
  EXPECT_EQ(TextOf(*content->children()[0].get(), "Score"), "4000");
  const auto colour = [&](std::size_t i) { return content->children()[i].get()->GetComponent<platform::Image>()->color(); };
  EXPECT_EQ(colour(0), colour(2));
  EXPECT_NE(colour(0), colour(1));
  // Rivals at or above the best, the player's own entry among them, in reply order.
  EXPECT_EQ(Modules::fbNameEnemy, (Modules::StringList{"Zoe", "Bob", "Ana"}));
  EXPECT_EQ(Modules::fbHighScore, (Modules::FloatList{4000.0f, 2500.0f, 1000.0f}));
  EXPECT_EQ(Modules::fbAvatarEnemy.front(), graph.Base() + "7/picture?g&width=128&height=128");
  EXPECT_FALSE(Social().fillRivals);
  // Every row's picture arrives.
  ASSERT_TRUE(Until([&] {
    std::lock_guard lock(graph.mutex);
    return graph.picturesServed >= 6;
  }));
}

TEST_F(SocialGameTest, AScoreStoredFromAnotherDeviceIsPostedBackUnchanged) {
  StartGame(true, R"("gameGuide": "NO", "totalScore": 1000)");
  {
    std::lock_guard lock(graph.mutex);
    graph.ownScores = {{"1001", "Ana", 5000}};
  }
  ExchangeScores();
  std::lock_guard lock(graph.mutex);
  EXPECT_EQ(graph.postedScores, std::vector<std::string>{"5000"});
}

TEST_F(SocialGameTest, AFirstExchangeWithNoStoredScorePostsTheBestRoundedHalfToEven) {
  StartGame(true, R"("gameGuide": "NO", "totalScore": 2.5)");
  ExchangeScores();
  std::lock_guard lock(graph.mutex);
  EXPECT_EQ(graph.postedScores, std::vector<std::string>{"2"});
}

TEST_F(SocialGameTest, SharingGrantsTheShareCharacterOnceEvenWhenCancelledButNotWhenTheDialogFailed) {
  StartGame(false);
  PageMainGame* main = PageMainGame::OnMainCamera();
  ASSERT_FALSE(Modules::CheckReceivedFB());

  // The dialog cannot open: no character.
  device.openUrlSucceeds = false;
  main->ButtonShareFacebook();
  GameObject& offer = *main->shareFBBox;
  EXPECT_TRUE(offer.activeSelf());
  offer.GetComponent<MessageShareFB>()->ButtonShareClick();
  Wait(0.2);
  EXPECT_FALSE(Modules::CheckReceivedFB());

  // Opened and cancelled by the player: granted all the same.
  device.openUrlSucceeds = true;
  Until([&] { return !offer.activeSelf(); });
  main->ButtonShareFacebook();
  offer.GetComponent<MessageShareFB>()->ButtonShareClick();
  EXPECT_NE(LastOpened().find("/dialog/share?"), std::string::npos);
  EXPECT_NE(LastOpened().find("quote=Pelloquin"), std::string::npos);
  EXPECT_EQ(testing_support::CompleteDialog(LastOpened(), "error_code=4201"), 200);
  ASSERT_TRUE(Until([] { return Modules::CheckReceivedFB(); }));

  // Owned: the button shares at once, without the offer, and grants nothing more.
  Until([&] { return !offer.activeSelf(); });
  const std::size_t opened = device.openedUrls.size();
  main->ButtonShareFacebook();
  EXPECT_FALSE(offer.activeSelf());
  ASSERT_EQ(device.openedUrls.size(), opened + 1);
  EXPECT_EQ(testing_support::CompleteDialog(LastOpened(), "post_id=5"), 200);
  Wait(0.2);
  EXPECT_EQ(std::count(Modules::listHeroUnlock.begin(), Modules::listHeroUnlock.end(), Modules::codeHeroReward), 1);
  Modules::LoadDataSave();
  EXPECT_TRUE(Modules::CheckReceivedFB());
}

TEST_F(SocialGameTest, InvitationsPayPerFriendWithinTheDailyAllowance) {
  StartGame(false);
  PageMainGame* main = PageMainGame::OnMainCamera();
  GameObject& offer = *main->inviteFBBox;
  const int coins = Modules::totalCoin;
  const auto invite = [&](const std::string& ids) {
    main->ButtonInviteFacebook();
    offer.GetComponent<MessageInviteFB>()->ButtonInviteClick();
    EXPECT_NE(LastOpened().find("/dialog/apprequests?"), std::string::npos);
    EXPECT_NE(LastOpened().find("max_recipients=100"), std::string::npos);
    std::string query = "request=1";
    std::size_t n = 0;
    for (std::size_t start = 0; start <= ids.size();) {
      const std::size_t end = std::min(ids.find(',', start), ids.size());
      query += "&to%5B" + std::to_string(n++) + "%5D=" + ids.substr(start, end - start);
      start = end + 1;
    }
    EXPECT_EQ(testing_support::CompleteDialog(LastOpened(), query), 200);
    Wait(0.3);
    Until([&] { return !offer.activeSelf(); });
  };
  invite("11,12,13");
  EXPECT_EQ(Modules::totalCoin, coins + 900);
  EXPECT_EQ(Modules::coinMaxInvite, 4100);
  std::string twenty;
  for (int i = 0; i < 20; ++i) twenty += (i ? "," : "") + std::to_string(100 + i);
  invite(twenty);
  EXPECT_EQ(Modules::totalCoin, coins + 5000);
  EXPECT_EQ(Modules::coinMaxInvite, 0);
  Modules::LoadDataSave();
  EXPECT_EQ(Modules::coinMaxInvite, 0);
  EXPECT_EQ(Modules::totalCoin, coins + 5000);

  // Spent: the button opens the request at once, without the offer, and pays nothing.
  const std::size_t opened = device.openedUrls.size();
  main->ButtonInviteFacebook();
  EXPECT_FALSE(offer.activeSelf());
  ASSERT_EQ(device.openedUrls.size(), opened + 1);
  EXPECT_EQ(testing_support::CompleteDialog(LastOpened(), "request=2&to%5B0%5D=5"), 200);
  Wait(0.3);
  EXPECT_EQ(Modules::totalCoin, coins + 5000);
}

TEST_F(SocialGameTest, AnExpiredTokenLogsThePlayerOutAndTheResultsPageAsksToLogInAgain) {
  StartGame(true);
  ASSERT_TRUE(Social().IsLoggedIn());
  {
    std::lock_guard lock(graph.mutex);
    graph.tokenExpired = true;
  }
  Social().RequestOwnScore();
  ASSERT_TRUE(Until([] { return !Social().IsLoggedIn(); }));
  EXPECT_FALSE(game->engine.FindSystem<platform::SettingsStore>()->HasKey(platform::kSocialTokenKey));
}

// The main page's share and invite buttons take presses only while a login is possible: with the
// configured network the share press opens its offer; a game without one (no application id, or
// headless) greys both and a press opens nothing.
TEST_F(SocialGameTest, TheMainPagesShareButtonOpensItsOfferWhileALoginIsPossible) {
  StartGame(false);
  PageMainGame* main = PageMainGame::OnMainCamera();
  main->ShowSocialButtons();  // the network above was adopted after the page's first reset
  EXPECT_TRUE(main->butShareFacebook->GetComponent<platform::Button>()->Click());
  EXPECT_TRUE(main->shareFBBox->activeSelf());
}

TEST(SocialButtons, WithoutANetworkToLogInToTheShareAndInviteButtonsTakeNoPress) {
  GameRun plain(R"({"modules": {"gameGuide": "NO"}})");
  ASSERT_TRUE(plain.RunUntil(10.0, [] {
    return Modules::statusGame == StatusGame::menu && PageMainGame::OnMainCamera() != nullptr;
  }));
  PageMainGame* page = PageMainGame::OnMainCamera();
  for (GameObject* button : {page->butShareFacebook.Get(), page->butInviteFacebook.Get()}) {
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->GetComponent<platform::Button>()->Click());
  }
  EXPECT_FALSE(page->shareFBBox->activeSelf());
  EXPECT_FALSE(page->inviteFBBox->activeSelf());
}

}  // namespace
