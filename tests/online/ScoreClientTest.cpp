// The score client against the real score server on loopback, a server that is down and one that
// answers late: the post's exact "Done", the forms, the list rules, and the rival list built from
// the country board.
#include <gtest/gtest.h>

#include <httplib.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "core/ModulesFixture.h"
#include "state/Modules.h"
#include "platform/DeviceServices.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"
#include "platform/WebClient.h"
#include "state/SaveLoadData.h"
#include "support/ScoreServer.h"
#include "support/TempFolder.h"
#include "world/rivals/LoadListEnemy.h"
#include "world/rivals/ScoreClient.h"

namespace {

using score::ScoreRow;

// A component that owns the routines under test.
class Caller : public platform::ComponentT<Caller> {
 public:
  const char* TypeName() const override { return "Caller"; }
};

// Builds a small engine with settings, device services and a web client for each test. Tests that
// reach a server call PointAt first, then start a request on `caller` and run frames until its
// handler has been called.
class ScoreClientTest : public ModulesFixture {
 protected:
  ScoreClientTest() {
    engine.AddSystem<platform::SettingsStore>(folder.Path());
    // Registered under the base type, so a test that needs the double's own fields finds
    // DeviceServices and casts it down. That cast is valid only while this exact type is adopted
    // here.
    engine.AdoptSystem<platform::DeviceServices>(std::make_unique<platform::TestDeviceServices>());
    engine.AddSystem<platform::WebClient>();
    SaveLoadData::khoaBiMat = std::string(SaveLoadData::InitialKey());
    caller = platform::GameObject::Create("Caller")->AddComponent<Caller>();
    Modules::fbName = "Zed";
  }

  void PointAt(const std::string& base) {
    Modules::linkPost = base + "PostScoreTrundelo.php";
    Modules::linkGetCountry = base + "GetScoreCountryTrundelo.php";
    Modules::linkGetDataMultiplayer = base + "GetDataMultiplayerTrundelo.php";
    Modules::linkGet = base + "GetScoreTrundelo.php";
  }

  // Frames (and a little wall time for the network) until `done` or 15 s of wall time.
  template <class Condition>
  bool FramesUntil(Condition done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    // The condition is tested before the first frame, so a handler that was already called costs
    // no frame.
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      // Game time moves a fixed 1/60 s while the wall clock may move little more than the 1 ms
      // sleep. A game second can therefore pass in well under a real one, which matters to any
      // test that compares a game-time limit with a network delay.
      engine.Frame(1.0f / 60.0f);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  // Runs one list request to its end and returns the reply text. The handler writes into locals by
  // reference, so the function has to stay in the frame loop until the reply is in. A time-out is
  // reported as a test failure, which tells it apart from a request that really answered with
  // nothing.
  std::string Fetch(platform::Routine (*request)(score::ReplyHandler)) {
    bool replied = false;
    std::string body;
    caller->StartRoutine(request([&](const std::string& text) {
      body = text;
      replied = true;
    }));
    EXPECT_TRUE(FramesUntil([&] { return replied; }));
    return body;
  }

  // Declared before the engine because members are destroyed in reverse order: the folder has to
  // outlive the settings store that was given its path.
  testing_support::TempFolder folder;
  platform::Engine engine;
  Caller* caller = nullptr;
};

// A rank is the line's position in the reply, and blank lines count: with an empty line between
// them Ann is 1 and Bob is 3. A row needs three fields and further ones are ignored. The first
// shorter row stops the reading, so Cy after "Broken;row" is not returned.
TEST(ScoreListTest, RowsKeepTheirRanksAndAShortRowEndsTheReply) {
  struct Case {
    const char* body;
    std::vector<std::string> names;
    std::vector<int> ranks;
  };
  const Case cases[] = {
      {"null", {}, {}},
      {"", {}, {}},
      {"Ann;Null;120\n\nBob;http://x/b.png;90", {"Ann", "Bob"}, {1, 3}},
      {"Ann;Null;120;7;extra\nBob;Null;90\n", {"Ann", "Bob"}, {1, 2}},
      {"Ann;Null;120\nBroken;row\nCy;Null;80", {"Ann"}, {1}},
      {"Ann;Null\nBob;Null;90", {}, {}},
      {"Ann;Null;many\nBob;Null;90", {"Ann", "Bob"}, {1, 2}},  // the board shows the field as text
      {"Null", {}, {}},                                        // not the empty marker: a short row
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    const std::vector<ScoreRow> rows = score::ParseScoreList(c.body);
    // Stops the test on a wrong count, because the loop below indexes the expected names and ranks
    // by the number of parsed rows.
    ASSERT_EQ(rows.size(), c.names.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i].name, c.names[i]);
      EXPECT_EQ(rows[i].rank, c.ranks[i]);
    }
  }
  // The word Null is passed on as the avatar text; the parser does not turn it into something
  // else.
  EXPECT_EQ(score::ParseScoreList("Ann;Null;120")[0].avatar, "Null");
  EXPECT_EQ(score::ParseScoreList("Ann;Null;120")[0].score, "120");
}

// Checks the cap on the number of rows. It proves something only while kMaxRows is well below the
// 100000 rows built here.
TEST(ScoreListTest, AnEnormousReplyIsReadOnlyAsFarAsTheBoardGoes) {
  std::string body;
  for (int i = 0; i < 100000; ++i) body += "P" + std::to_string(i) + ";Null;" + std::to_string(100000 - i) + "\n";
  EXPECT_EQ(score::ParseScoreList(body).size(), score::kMaxRows);
}

TEST(ScoreListTest, OnlyWholeDecimalScoresCount) {
  int value = -1;
  EXPECT_TRUE(score::ParseScore("0", value));
  EXPECT_EQ(value, 0);
  // 2147483647 is the largest 32-bit int. One more has to be refused, not wrapped to a negative
  // score, and the twenty-digit case would overflow 64 bits as well.
  EXPECT_TRUE(score::ParseScore("2147483647", value));
  EXPECT_EQ(value, 2147483647);
  for (const char* bad : {"", "-5", "+5", "12a", "1.5", " 7", "2147483648", "99999999999999999999"})
    EXPECT_FALSE(score::ParseScore(bad, value)) << bad;
}

// The comparison is exact in case and length, so even a trailing line break after the word makes
// the post count as failed.
TEST(ScoreListTest, ThePostIsDoneOnlyOnExactlyDone) {
  EXPECT_TRUE(score::IsPostDone("Done"));
  for (const char* other : {"done", "Done\n", " Done", "", "DONE", "refused: bad name"})
    EXPECT_FALSE(score::IsPostDone(other)) << other;
}

TEST_F(ScoreClientTest, FormsSendTheirFieldsInOrderWithTheNoNameAndNullFallbacks) {
  Modules::fbLinkAvatar = "";
  Modules::totalScore = 2500.5f;
  const platform::WebForm post = score::PostForm("device-1");
  // Compared as an ordered list of pairs, so a field that moves fails the test just as a wrong
  // value does. The score goes out as a whole number: 2500.5 becomes "2500".
  const std::vector<std::pair<std::string, std::string>> expected{
      {"table", "useTrundelo"}, {"idUser", "device-1"}, {"name", "Zed"}, {"avatar", "Null"}, {"score", "2500"},
      {"country", "Null"},      {"win", "0"},           {"lose", "0"},   {"fail", "0"}};
  EXPECT_EQ(post.Fields(), expected);
  EXPECT_EQ(score::CountryForm().Fields(),
            (std::vector<std::pair<std::string, std::string>>{{"table", "useTrundelo"}, {"limit", "30"}, {"country", "Null"}}));
  EXPECT_EQ(score::BoardForm().Fields(),
            (std::vector<std::pair<std::string, std::string>>{{"table", "useTrundelo"}, {"limit", "30"}}));
  // The form is built anew on each call, so the stored country shows up in the very next one.
  SaveLoadData::SaveData("CodeCountry", "DE", true);
  EXPECT_EQ(score::CountryForm().Fields().back().second, "DE");
  Modules::totalScore = -3.0f;  // a damaged store never posts a negative best
  // Index 4 is the score, after table, idUser, name and avatar.
  EXPECT_EQ(score::PostForm("d").Fields()[4].second, "0");
}

TEST_F(ScoreClientTest, ThePostStoresTheRowAndTheListsBringItBack) {
  testing_support::ScoreServer server;
  TRUNDELO_START_SCORE_SERVER(server);
  PointAt(server.Base());
  ASSERT_TRUE(server.Post("other-1", "Ann", "Null", 900));
  Modules::totalScore = 640.0f;
  Modules::winNow = 2;
  // -1 means the handler has not been called yet, 0 a failed post and 1 a stored one, so waiting
  // for a value of 0 or more ends on either outcome.
  int result = -1;
  caller->StartRoutine(score::PostScore([&](bool done) { result = done ? 1 : 0; }));
  ASSERT_TRUE(FramesUntil([&] { return result >= 0; }));
  EXPECT_EQ(result, 1);
  EXPECT_EQ(Modules::winNow, 0);  // the counters went out and start again
  // Asked for only after the post has finished, so that Zed's row is already stored. It comes
  // second because 640 is below Ann's 900.
  const std::vector<ScoreRow> country = score::ParseScoreList(Fetch(&score::GetScoreCountry));
  ASSERT_EQ(country.size(), 2u);
  EXPECT_EQ(country[0].name, "Ann");
  EXPECT_EQ(country[1].name, "Zed");
  EXPECT_EQ(country[1].score, "640");
  EXPECT_EQ(score::ParseScoreList(Fetch(&score::GetScoreWorld)).size(), 2u);
  EXPECT_EQ(score::ParseScoreList(Fetch(&score::GetDataMultiplayer)).size(), 2u);
}

TEST_F(ScoreClientTest, ARefusedPostFailsAndADeviceWithoutIdentifierSendsNothing) {
  testing_support::ScoreServer server;
  TRUNDELO_START_SCORE_SERVER(server);
  PointAt(server.Base());
  Modules::fbName = "semi;colon";  // the server refuses names that would break its rows
  int result = -1;
  caller->StartRoutine(score::PostScore([&](bool done) { result = done ? 1 : 0; }));
  ASSERT_TRUE(FramesUntil([&] { return result >= 0; }));
  EXPECT_EQ(result, 0);

  static_cast<platform::TestDeviceServices*>(engine.FindSystem<platform::DeviceServices>())->uniqueIdentifier = "Null";
  result = -1;
  caller->StartRoutine(score::PostScore([&](bool done) { result = done ? 1 : 0; }));
  // No frame runs between the start and this check, so the handler has to be called inside
  // StartRoutine. It receives true even though no row was stored.
  EXPECT_EQ(result, 1);  // at once, with nothing sent
}

TEST_F(ScoreClientTest, AServerThatIsDownGivesAFailedPostAndEmptyLists) {
  // The port is only asked for and nothing listens on it, so the connection fails.
  PointAt("http://127.0.0.1:" + std::to_string(testing_support::ScoreServer::FreePort()) + "/");
  int result = -1;
  caller->StartRoutine(score::PostScore([&](bool done) { result = done ? 1 : 0; }));
  ASSERT_TRUE(FramesUntil([&] { return result >= 0; }));
  EXPECT_EQ(result, 0);
  // A failed request still has to call its handler, with empty text; otherwise Fetch would run
  // into its time limit and fail.
  EXPECT_EQ(Fetch(&score::GetScoreCountry), "");
}

TEST_F(ScoreClientTest, ASlowServerIsWaitedForPastTheTimeOut) {
  httplib::Server slow;
  slow.Post("/GetScoreCountryTrundelo.php", [](const httplib::Request&, httplib::Response& res) {
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    res.set_content("Late;Null;42", "text/plain");
  });
  slow.set_keep_alive_max_count(1);  // one request a connection: stop() returns at once
  // Binding before the thread starts makes the port number known here, so the links can be set
  // without waiting for the thread.
  const int port = slow.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { slow.listen_after_bind(); });
  PointAt("http://127.0.0.1:" + std::to_string(port) + "/");
  // 0.1 s of game time is about six frames, over long before the server's 700 ms of wall time. The
  // reply must still be delivered.
  Modules::maxTime = 0.1f;  // the polling gives up counting long before the reply
  Modules::requestTime = 0.05f;
  const auto rows = score::ParseScoreList(Fetch(&score::GetScoreCountry));
  // listen_after_bind returns only after stop, so joining first would hang. Both come before the
  // ASSERT below, because leaving the test with a joinable thread would end the whole program.
  slow.stop();
  serving.join();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].name, "Late");
}

TEST_F(ScoreClientTest, TheRivalListHoldsTheCountryPlayersAtOrAboveTheBest) {
  testing_support::ScoreServer server;
  TRUNDELO_START_SCORE_SERVER(server);
  PointAt(server.Base());
  ASSERT_TRUE(server.Post("d900", "Ann", "Null", 900));
  ASSERT_TRUE(server.Post("d700", "Bob", "http://127.0.0.1:1/bob.png", 700));
  ASSERT_TRUE(server.Post("d300", "Dee", "Null", 300));
  Modules::totalScore = 500.0f;
  auto* rivals = platform::GameObject::Create("ListResources")->AddComponent<LoadListEnemy>();
  rivals->CallStart();
  // Zed's own row (500) is stored first; the list is fetched only then.
  ASSERT_TRUE(FramesUntil([] { return Modules::fbNameEnemy.size() >= 3; }));
  // The three lists are parallel: one index is one rival. With a best of 500, Ann (900) and Bob
  // (700) are kept, Zed's own 500 is kept as equal, and Dee's 300 is dropped.
  EXPECT_EQ(Modules::fbNameEnemy, (Modules::StringList{"Ann", "Bob", "Zed"}));
  EXPECT_EQ(Modules::fbHighScore, (Modules::FloatList{900.0f, 700.0f, 500.0f}));
  EXPECT_EQ(Modules::fbAvatarEnemy, (Modules::StringList{"Null", "http://127.0.0.1:1/bob.png", "Null"}));
}

TEST_F(ScoreClientTest, WithoutAStoredRowNoRivalsAreFetchedAndTheCheckGoesOn) {
  PointAt("http://127.0.0.1:" + std::to_string(testing_support::ScoreServer::FreePort()) + "/");
  auto* rivals = platform::GameObject::Create("ListResources")->AddComponent<LoadListEnemy>();
  rivals->CallStart();
  // Something that must not happen cannot be waited for, so a fixed 180 frames are run: three
  // seconds of game time.
  for (int frame = 0; frame < 180; ++frame) {
    engine.Frame(1.0f / 60.0f);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_FALSE(rivals->statusPost);
  EXPECT_TRUE(Modules::fbNameEnemy.empty());
  EXPECT_TRUE(rivals->IsInvoking("PostScoreWorld"));
}

TEST_F(ScoreClientTest, FriendsAsTheSourceWaitForALoginThatNeverCame) {
  Modules::countryEnemy = 2;
  auto* rivals = platform::GameObject::Create("ListResources")->AddComponent<LoadListEnemy>();
  rivals->CallStart();
  // About 3.3 s of game time, enough for a check that repeats each second to have run several
  // times.
  for (int frame = 0; frame < 200; ++frame) engine.Frame(1.0f / 60.0f);
  EXPECT_TRUE(Modules::fbNameEnemy.empty());
  EXPECT_TRUE(rivals->IsInvoking("PostScoreFBNew"));  // the login check repeats every second
  EXPECT_TRUE(rivals->IsInvoking("GetScoreFBNew"));
  EXPECT_EQ(engine.FindSystem<platform::WebClient>()->PendingCount(), 0u);  // nothing went to the server
}

TEST(RivalRowsTest, AScoreThatIsNotAWholeNumberEndsTheRivalList) {
  // This test has no fixture and Modules is static, so the state is reset before it and again at
  // the end to keep these rivals out of later tests.
  Modules::ResetAllForTests();
  Modules::totalScore = 100.0f;
  // "8x0" is not a whole number, so reading stops at Bob and Cy is never reached, though 700 is
  // above the best of 100.
  LoadListEnemy::AddCountryRivals("Ann;Null;900\nBob;Null;8x0\nCy;Null;700");
  EXPECT_EQ(Modules::fbNameEnemy, (Modules::StringList{"Ann"}));
  // The second call adds to the list and does not replace it, so Ann is still there.
  LoadListEnemy::AddCountryRivals("Dee;Null;50\nEve;Null;100");  // below the best skipped, equal kept
  EXPECT_EQ(Modules::fbNameEnemy, (Modules::StringList{"Ann", "Eve"}));
  Modules::ResetAllForTests();
}

}  // namespace
