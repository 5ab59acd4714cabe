// The desktop social network against the Graph API double: the device login (pending, slow down,
// expired), the session kept as a secret, queries with pages, an expired token, the dialogs'
// return, and a service that never answers.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "platform/DeviceServices.h"
#include "platform/GraphReplies.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "platform/SocialNetwork.h"
#include "platform/WebClient.h"
#include "support/GraphDouble.h"
#include "support/TempFolder.h"

namespace {

using namespace platform;
using testing_support::GraphDouble;

// Runs the Graph social network against a local double of the service, with a real web client and
// settings store and a clock the tests move by hand. A request leaves through the web client, the
// double answers on its own thread, and the reply is taken in while frames run, so tests start an
// action and then call Frames until its callback has filled a result. Timing rules depend on the
// hand-moved clock, while Frames spends real time waiting for replies. State shared with the
// double's thread is touched under its mutex.
class GraphSocialNetworkTest : public testing::Test {
 protected:
  // The web client and the store must exist before Start, which hands both to the network.
  GraphSocialNetworkTest() {
    web = &engine.AddSystem<WebClient>();
    store = &engine.AddSystem<SettingsStore>(folder.Path());
    Start();
  }

  // A second call stands for a restart: a new network object over the same store, so what was
  // saved there is all it can know of an earlier session. An empty base means the double.
  void Start(std::string graphBase = {}) {
    GraphSettings settings;
    settings.graphBase = graphBase.empty() ? graph.Base() : graphBase;
    settings.dialogBase = "https://www.facebook.com/";
    settings.pictureBase = graph.Base();
    settings.apiVersion = GraphDouble::kVersion;
    settings.appId = "123456";
    settings.clientToken = "client-token";
    // The clock is passed as a function that reads the fixture's field, so raising that field
    // moves time for a network already running. The raw pointer has to be set before Frames runs,
    // because Frames drives the network through it.
    owned = std::make_unique<GraphSocialNetwork>(settings, *web, device, store, [this] { return now; });
    network = owned.get();
    bool ready = false;
    network->Initialise([&] { ready = true; });
    Frames([&] { return ready; });
  }

  // Frames (the double answers in its own thread) until `done`; false after about five seconds.
  template <class Condition>
  bool Frames(Condition done) {
    for (int i = 0; i < 2500; ++i) {
      if (done()) return true;
      engine.Frame(1.0f / 60.0f);
      // The network is not one of the engine's systems here, so its phase has to be called by hand
      // after each frame; without this line its per-frame work would not run.
      network->OnPhase(EnginePhase::beforeUpdate, 0.0f);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // One more check, since the last turn of the loop may have met the condition after it was
    // tested.
    return done();
  }

  // Logs in through the double: the code, one pending poll, then the grant.
  void LogIn() {
    {
      std::lock_guard lock(graph.mutex);
      graph.loginStatusReplies = {GraphDouble::Pending(), GraphDouble::Granted()};
    }
    std::optional<LoginResult> result;
    network->LogIn({"public_profile"}, [&](const LoginResult& r) { result = r; });
    ASSERT_TRUE(Frames([&] { return network->LoginPrompt() != nullptr; }));
    // The code's reply asks for 5 s between polls, so a step of 6 s makes the next one due.
    now += 6.0;
    ASSERT_TRUE(Frames([&] { return PollsSeen() == 1; }));
    // The poll count rises in the double, which says nothing about whether the network has handled
    // the reply. Waiting for that keeps the next clock step from overtaking it.
    Settle();
    now += 6.0;
    ASSERT_TRUE(Frames([&] { return result.has_value(); }));
    ASSERT_EQ(result->outcome, LoginOutcome::loggedIn) << result->error;
  }
  // A few frames, for what must not happen.
  void Idle() {
    // The condition turns true on its 61st check, so 60 frames run, about 120 ms of real time,
    // enough for an unwanted request to reach the double.
    int frames = 0;
    Frames([&] { return ++frames > 60; });
  }
  // Frames until every request out has been answered and handled.
  void Settle() { Frames([&] { return web->PendingCount() == 0; }); }
  // Takes the lock because the double counts polls on its own thread. Callers must not already
  // hold it.
  int PollsSeen() {
    std::lock_guard lock(graph.mutex);
    return graph.loginPolls;
  }

  GraphDouble graph;
  testing_support::TempFolder folder;
  Engine engine;
  WebClient* web = nullptr;
  SettingsStore* store = nullptr;
  TestDeviceServices device;
  double now = 1000.0;
  // Declared after the engine, device, clock and double, so it is destroyed before them and the
  // network never outlives what it was given.
  std::unique_ptr<GraphSocialNetwork> owned;
  GraphSocialNetwork* network = nullptr;
};

TEST_F(GraphSocialNetworkTest, TheDeviceLoginShowsTheCodeWaitsThroughPendingAndSlowDownAndKeepsTheSession) {
  // Starts before the login so that messages from every step of it are captured for the token
  // check at the end.
  LogCapture log;
  {
    std::lock_guard lock(graph.mutex);
    graph.loginStatusReplies = {GraphDouble::Pending(), GraphDouble::SlowDown(), GraphDouble::Granted()};
  }
  std::optional<LoginResult> result;
  network->LogIn({"user_friends", "public_profile", "email"}, [&](const LoginResult& r) { result = r; });
  ASSERT_TRUE(Frames([&] { return network->LoginPrompt() != nullptr; }));
  EXPECT_EQ(network->LoginPrompt()->userCode, "WXYZ-1234");
  EXPECT_EQ(network->LoginPrompt()->verificationUri, "https://www.facebook.com/device");

  // The reply asks for 5 s between polls: none before that.
  now += 4.0;
  Idle();
  EXPECT_EQ(PollsSeen(), 0);
  now += 1.5;
  ASSERT_TRUE(Frames([&] { return PollsSeen() == 1; }));  // pending
  Settle();
  now += 5.5;
  ASSERT_TRUE(Frames([&] { return PollsSeen() == 2; }));  // slow down: 5 s more from now on
  Settle();
  // Measured from the start of the login, the polls came at 5.5 s and 11 s. This step reaches 17
  // s, 6 s after the slow-down: enough for the old interval of 5 s but not for the new one of 10
  // s. The next step reaches 22 s, 11 s after it, and the third poll goes out.
  now += 6.0;
  Idle();
  EXPECT_EQ(PollsSeen(), 2);
  now += 5.0;
  ASSERT_TRUE(Frames([&] { return result.has_value(); }));
  EXPECT_EQ(result->outcome, LoginOutcome::loggedIn) << result->error;
  EXPECT_TRUE(network->IsLoggedIn());
  EXPECT_EQ(network->UserId(), "1001");
  EXPECT_EQ(network->LoginPrompt(), nullptr);

  // The session survives a restart; the token is never written to the log.
  EXPECT_EQ(store->GetString(kSocialTokenKey), GraphDouble::kToken);
  // Nobody logs in again after this, so being logged in can only come from the stored token.
  Start();
  EXPECT_TRUE(network->IsLoggedIn());
  for (const auto& message : log.Messages()) EXPECT_EQ(message.text.find(GraphDouble::kToken), std::string::npos) << message.text;
}

TEST_F(GraphSocialNetworkTest, AnExpiredOrRefusedCodeEndsTheLoginWithoutASession) {
  struct Case {
    const char* name;
    std::string reply;
    double wait;
  } cases[] = {{"the service says expired", GraphDouble::Expired(), 6.0},
               {"the player refused", GraphDouble::Error(190, "The user denied"), 6.0},
               {"the code ran out of time with nobody answering", GraphDouble::Pending(), 500.0}};
  // The cases run one after another on the same network, so each failed login must also leave it
  // able to start a new one. A wait of 6 s makes one poll due; 500 s is there to outlast the code
  // itself, so the login fails although the scripted reply still says pending.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      std::lock_guard lock(graph.mutex);
      graph.loginStatusReplies = {c.reply};
    }
    std::optional<LoginResult> result;
    network->LogIn({"public_profile"}, [&](const LoginResult& r) { result = r; });
    ASSERT_TRUE(Frames([&] { return network->LoginPrompt() != nullptr; }));
    now += c.wait;
    ASSERT_TRUE(Frames([&] { return result.has_value(); }));
    EXPECT_EQ(result->outcome, LoginOutcome::failed);
    EXPECT_FALSE(network->IsLoggedIn());
    EXPECT_FALSE(store->HasKey(kSocialTokenKey));
  }
}

TEST_F(GraphSocialNetworkTest, CancellingAWaitingLoginTellsTheCallerAndStopsPolling) {
  std::optional<LoginResult> result;
  network->LogIn({"public_profile"}, [&](const LoginResult& r) { result = r; });
  ASSERT_TRUE(Frames([&] { return network->LoginPrompt() != nullptr; }));
  network->CancelLogIn();
  // No frame runs between the cancel and this check: the callback has to come from inside
  // CancelLogIn.
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->outcome, LoginOutcome::cancelled);
  // Far past the poll interval, so a login that was still waiting would poll now.
  now += 60.0;
  Idle();
  EXPECT_EQ(PollsSeen(), 0);
}

TEST_F(GraphSocialNetworkTest, AQueryOfAllPagesJoinsThemAndFollowsNoLinkOutsideTheGraph) {
  LogIn();
  {
    std::lock_guard lock(graph.mutex);
    graph.friendScores = {{"1", "Ann", 50}, {"2", "Bob", 40}, {"3", "Cid", 30}, {"4", "Dee", 20}, {"5", "Eve", 10}};
    graph.foreignNextLink = "http://127.0.0.2:9/steal";  // a page that would carry the token away
  }
  std::optional<GraphReply> reply;
  // The last argument asks for all pages. The joined reply has the form of a single page, which is
  // why ReadGraphPage can read it below, with the entries in order and no next link left over.
  network->Get("app/scores?fields=score,user.limit(30)", [&](const GraphReply& r) { reply = r; }, true);
  ASSERT_TRUE(Frames([&] { return reply.has_value(); }));
  ASSERT_TRUE(reply->Ok()) << reply->error;
  const GraphPage page = ReadGraphPage(reply->text);
  ASSERT_EQ(page.entries.size(), 5u);
  EXPECT_NE(page.entries[4].find("Eve"), std::string::npos);
  EXPECT_TRUE(page.next.empty());
}

TEST_F(GraphSocialNetworkTest, TheAppRequestsQueryGathersEveryPageAndAPageThatFailsEndsTheList) {
  LogIn();
  {
    std::lock_guard lock(graph.mutex);
    graph.appRequests = {{"1", "Ann", 0}, {"2", "Bob", 0}, {"3", "Cid", 0}};
  }
  std::optional<GraphReply> reply;
  network->Get("me/apprequests", [&](const GraphReply& r) { reply = r; }, true);
  ASSERT_TRUE(Frames([&] { return reply.has_value(); }));
  EXPECT_EQ(ReadGraphPage(reply->text).entries.size(), 3u);

  // The token expires between two pages: the list holds the first page and the session ends.
  {
    std::lock_guard lock(graph.mutex);
    // With one entry to a page, two calls succeed and bring two of the three requests; the third
    // is refused. The reply still counts as good and keeps what was gathered, while the refusal
    // ends the session.
    graph.pageSize = 1;
    graph.callsBeforeExpiry = 2;
  }
  // Without the reset the old reply would satisfy the wait at once, and the checks would read the
  // first query's result.
  reply.reset();
  network->Get("me/apprequests", [&](const GraphReply& r) { reply = r; }, true);
  ASSERT_TRUE(Frames([&] { return reply.has_value(); }));
  EXPECT_TRUE(reply->Ok());
  EXPECT_EQ(ReadGraphPage(reply->text).entries.size(), 2u);
  EXPECT_FALSE(network->IsLoggedIn());
}

TEST_F(GraphSocialNetworkTest, AnExpiredTokenLogsThePlayerOutCleanly) {
  LogIn();
  {
    std::lock_guard lock(graph.mutex);
    graph.tokenExpired = true;
  }
  std::optional<GraphReply> reply;
  network->Get("me?fields=first_name", [&](const GraphReply& r) { reply = r; });
  ASSERT_TRUE(Frames([&] { return reply.has_value(); }));
  EXPECT_FALSE(reply->Ok());
  EXPECT_EQ(reply->errorCode, kGraphTokenInvalid);
  EXPECT_FALSE(network->IsLoggedIn());
  EXPECT_TRUE(network->UserId().empty());
  // The stored token has to go as well, or the next start would take up a session the service has
  // already refused.
  EXPECT_FALSE(store->HasKey(kSocialTokenKey));
  // Later queries answer "not logged in" without a request.
  std::optional<GraphReply> later;
  network->Get("me", [&](const GraphReply& r) { later = r; });
  ASSERT_TRUE(Frames([&] { return later.has_value(); }));
  EXPECT_EQ(later->error, "not logged in");
}

TEST_F(GraphSocialNetworkTest, AnInvitationDialogOpensInTheBrowserAndItsReturnNamesTheFriends) {
  std::optional<DialogResult> result;
  network->AppRequest({"Come play", "INVITE FRIENDS", 100, {}}, [&](const DialogResult& r) { result = r; });
  // The browser is opened inside the AppRequest call, so no frames are needed before this check.
  ASSERT_EQ(device.openedUrls.size(), 1u);
  const std::string& url = device.openedUrls.front();
  // A search from the back limited to position 0 is a test for a prefix.
  EXPECT_EQ(url.rfind("https://www.facebook.com/dialog/apprequests?app_id=123456", 0), 0u) << url;
  EXPECT_NE(url.find("max_recipients=100"), std::string::npos);
  EXPECT_NE(url.find("message=Come%20play"), std::string::npos);

  // Another program on the machine cannot complete the dialog without its nonce.
  httplib::Client intruder("127.0.0.1", std::stoi(network->DialogReturnAddress().substr(17)));
  // The 17 characters cut from the return address are its scheme, loopback host and colon, leaving
  // the port. This request has the right path and fields but no nonce.
  auto forged = intruder.Get("/return?request=1&to%5B0%5D=9");
  ASSERT_TRUE(forged);
  EXPECT_EQ(forged->status, 403);

  // The refused request must not have used up the dialog: the genuine return, built from the
  // opened URL, still gets through.
  EXPECT_EQ(testing_support::CompleteDialog(url, "request=77&to%5B0%5D=11&to%5B1%5D=12"), 200);
  ASSERT_TRUE(Frames([&] { return result.has_value(); }));
  EXPECT_TRUE(result->error.empty());
  EXPECT_FALSE(result->cancelled);
  EXPECT_EQ(*ReadTopLevelText(result->raw, "to"), "11,12");
  // One return per dialog.
  EXPECT_EQ(testing_support::CompleteDialog(url, "to%5B0%5D=13"), 403);
}

TEST_F(GraphSocialNetworkTest, ADialogTheBrowserCannotShowAnswersWithAnError) {
  device.openUrlSucceeds = false;
  std::optional<DialogResult> result;
  network->ShareLink({"https://example.org/game", "Pelloquin", "I scored 10", {}}, [&](const DialogResult& r) { result = r; });
  ASSERT_TRUE(Frames([&] { return result.has_value(); }));
  EXPECT_FALSE(result->error.empty());
}

TEST_F(GraphSocialNetworkTest, AServiceThatNeverAnswersLeavesTheLoginWaitingAndTheFramesRunning) {
  httplib::Server silent;
  // Holds each request for 2 s, far longer than the roughly 0.2 s that the 100 frames below take,
  // so the login is still unanswered when it is checked.
  silent.Post(R"(.*)", [](const httplib::Request&, httplib::Response&) {
    std::this_thread::sleep_for(std::chrono::seconds(2));
  });
  const int port = silent.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { silent.listen_after_bind(); });
  while (!silent.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  Start("http://127.0.0.1:" + std::to_string(port) + "/");
  std::optional<LoginResult> result;
  network->LogIn({"public_profile"}, [&](const LoginResult& r) { result = r; });
  int frames = 0;
  Frames([&] { return ++frames > 100; });  // frames go on while nothing comes back
  EXPECT_FALSE(result.has_value());
  EXPECT_EQ(network->LoginPrompt(), nullptr);
  network->CancelLogIn();
  EXPECT_EQ(result->outcome, LoginOutcome::cancelled);
  // Stopping comes before joining: the thread sits in the listen call until the server is stopped,
  // so a join placed first would never return.
  silent.stop();
  serving.join();
}

TEST(NullSocialNetworkTest, NeverLogsInAndAnswersEveryRequestWithAnErrorOnTheNextFrame) {
  NullSocialNetwork network;
  int answers = 0;
  network.LogIn({"public_profile"}, [&](const LoginResult& r) { answers += r.outcome == LoginOutcome::failed; });
  network.Get("me", [&](const GraphReply& r) { answers += !r.Ok(); });
  network.AppRequest({}, [&](const DialogResult& r) { answers += !r.error.empty(); });
  // No callback may run inside the call that asked for it; all three answers arrive in the next
  // beforeUpdate phase.
  EXPECT_EQ(answers, 0);
  network.OnPhase(EnginePhase::beforeUpdate, 0.0f);
  EXPECT_EQ(answers, 3);
  EXPECT_FALSE(network.IsLoggedIn());
  EXPECT_FALSE(network.CanLogIn());
}

}  // namespace
