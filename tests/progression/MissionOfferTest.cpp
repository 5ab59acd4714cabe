// The mission and challenge offers: the record checks, then the whole game fetching its offers
// from the real mission server on loopback and from servers that answer badly or never.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "content/MissionContent.h"

#include "sim/GameRun.h"
#include "state/SaveLoadData.h"
#include "ui/frontend/PageMainGame.h"
#include "ui/progression/ChallengeController.h"
#include "ui/progression/MissionsController.h"
#include "ui/progression/OfferRecords.h"
#include "platform/Button.h"
#include "platform/GameObject.h"

// Passed to posix_spawn so that the server inherits the environment of the test process.
extern char** environ;

#ifndef TRUNDELO_SERVER_BINARY
#define TRUNDELO_SERVER_BINARY ""  // a build without the server skips the tests that need it
#endif

namespace {

using platform::GameObject;

PageMainGame& Page() { return *PageMainGame::OnMainCamera(); }

// Stands in for the game's own check of which letters have models; ParseChallenge takes it as an
// argument, so the record tests need no loaded models.
bool IsLetter(std::string_view letter) { return letter.size() == 1 && letter[0] >= 'A' && letter[0] <= 'Z'; }

TEST(OfferRecords, AMissionIsTakenOnlyWhenEveryFieldIsInRange) {
  struct Case {
    const char* record;
    bool valid;
  };
  // A record has six fields split by semicolons: the third is the item kind, the fourth the count,
  // the fifth the reward kind and the sixth the amount. With five item kinds passed in, the valid
  // indices are 0 to 4.
  const Case cases[] = {
      {"M01;20270101;0;5;0;500", true},
      {"M05;20270101;4;12;4;2147483647", true},  // the largest amount an int holds
      {"M01;20270101;5;5;0;500", false},         // item kind past the five of the catalogue
      {"M01;20270101;0;5;5;500", false},         // reward kind past score boosters
      {"M01;20270101;0;0;0;500", false},         // nothing to collect would never complete
      {"M01;20270101;0;5;0;2147483648", false},  // past the int range
      {"M01;20270101;0;5;0;99999999999", false},
      {"M01;20270101;0;5;0;-500", false},
      {"M01;20270101;0;+5;0;500", false},
      {"M01;20270101; 0;5;0;500", false},
      {"M01;20270101;0;5;0;", false},
      {"M01;20270101;0;5;0", false},             // five fields
      {"M01;20270101;0;5;0;500;1", false},       // seven
      {"null", false},
      {"", false},
      {"<html>Bad gateway</html>", false},
      {"M01;2027_0101;0;5;0;500", false},        // a character the store cannot check
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_EQ(offers::ParseMission(c.record, 5, &why).has_value(), c.valid) << c.record << ": " << why;
    // A refusal must also give a reason, which is printed with the record when an expectation
    // fails.
    if (!c.valid) {
      EXPECT_FALSE(why.empty()) << c.record;
    }
  }
  // An overlong text without separators, parsed without the reason argument, which callers may
  // leave out.
  EXPECT_FALSE(offers::ParseMission(std::string(300, '1'), 5).has_value());
  // Neighbouring fields hold different numbers, so a parser that was off by one field would be
  // noticed.
  const auto mission = offers::ParseMission("M03;20270101;2;10;1;2", 5);
  ASSERT_TRUE(mission);
  EXPECT_EQ(mission->itemKind, 2);
  EXPECT_EQ(mission->count, 10);
  EXPECT_EQ(mission->rewardKind, 1);
  EXPECT_EQ(mission->amount, 2);
}

TEST(OfferRecords, AChallengeNeedsKnownLettersAndARange) {
  struct Case {
    const char* record;
    bool valid;
  };
  // Here the third field is the word and the last is a range of exactly two numbers. Equal ends
  // such as 5,5 are allowed; a single number, three numbers or a negative one are not.
  const Case cases[] = {
      {"C01;20270101;RUN;0;300,600", true},
      {"C01;20270101;RUN;0;5,5", true},
      {"C01;20270101;run;0;300,600", false},  // no models for small letters
      {"C01;20270101;;0;300,600", false},
      {"C01;20270101;ABCDEFGHIJKLMNOPQ;0;1,2", false},  // 17 letters
      {"C01;20270101;RUN;5;300,600", false},
      {"C01;20270101;RUN;0;300", false},
      {"C01;20270101;RUN;0;300,600,900", false},
      {"C01;20270101;RUN;0;-3,600", false},
      {"C01;20270101;RUN;0;300,99999999999", false},
      {"C01;20270101;RUN;0", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(offers::ParseChallenge(c.record, IsLetter).has_value(), c.valid) << c.record;
}

// The server's default catalogue names the game's mission item kinds by index: as many as the game has.
TEST(OfferRecords, TheServersCatalogueCountsTheGamesMissionItemKinds) {
  std::ifstream file(std::string(TRUNDELO_CONTENT_DIR) + "/../server/catalogue.json");
  ASSERT_TRUE(file.good());
  const auto catalogue = nlohmann::json::parse(file);
  EXPECT_EQ(catalogue.at("missionItemKinds").get<std::size_t>(), std::size(content::kMissionItemNames));
  // Only the item and reward indices come from the catalogue; the other fields are filled with
  // valid constants, so a failure points at one of those two.
  for (const auto& mission : catalogue.at("missions"))
    EXPECT_TRUE(offers::ParseMission("M;1;" + std::to_string(mission.at("item").get<int>()) + ";1;" +
                                         std::to_string(mission.at("reward").get<int>()) + ";1",
                                     std::size(content::kMissionItemNames)));
  // Only the word varies here, so this checks that each one is within the length limit and uses
  // capital letters the parser accepts.
  for (const auto& challenge : catalogue.at("challenges"))
    EXPECT_TRUE(offers::ParseChallenge("C;1;" + challenge.at("word").get<std::string>() + ";0;1,2", IsLetter));
}

// ---- The whole game against servers ----

constexpr double kGiveUp = 40.0;  // simulated seconds

// Needs the menu's main camera and its component to exist; RunUntilFetched tests for both before
// it calls this.
MissionsController& Missions() { return *PageMainGame::OnMainCamera()->gameObject()->GetComponent<MissionsController>(); }
ChallengeController& Challenge() {
  return *PageMainGame::OnMainCamera()->gameObject()->GetComponent<ChallengeController>();
}

// Runs until both dialogs have fetched once (or the limit); true when they did.
bool RunUntilFetched(GameRun& run) {
  // Before the first request goes out neither dialog is fetching, which looks the same as being
  // finished. This flag remembers that a fetch was seen, so the wait cannot end too early.
  bool started = false;
  return run.RunUntil(kGiveUp, [&] {
    PageMainGame* page = PageMainGame::OnMainCamera();
    if (page == nullptr || page->gameObject()->GetComponent<MissionsController>() == nullptr) return false;
    if (Missions().Fetching() || Challenge().Fetching()) started = true;
    // Replies come over real sockets while frames run far faster than real time.
    if (started) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return started && !Missions().Fetching() && !Challenge().Fetching();
  });
}

// An ASSERT returns from this helper alone, so the calling test carries on after a failed click,
// though it is still marked as failed.
void Click(const char* name) {
  GameObject* object = GameObject::Find(name);
  ASSERT_NE(object, nullptr) << name;
  ASSERT_TRUE(object->GetComponent<platform::Button>()->Click()) << name;
}

// The extra text lands inside the modules object right after the server address, so it must begin
// with a comma, as in , "newMissions": true.
std::string Scenario(int port, const std::string& extraModules = "") {
  return R"({"modules": {"gameGuide": "NO", "missionServerBase": "http://127.0.0.1:)" + std::to_string(port) + R"(/")" +
         extraModules + "}}";
}

// Both halves must hold: the message is switched on and the offer's content is switched off.
bool NoContentShown(DailyOfferDialog& dialog) {
  return dialog.textNoContent->gameObject()->activeSelf() && !dialog.parentContent->activeSelf();
}

// The real trundelo-server on a free loopback port with a fresh store.
class RealServer {
 public:
  // Tries up to ten ports derived from the process id, so that test processes running side by side
  // tend to pick different ones. For process 1000 the first try is 30000 + 7919000 % 20000 = 49000
  // and the second 30000 + 8023729 % 20000 = 33729.
  RealServer() {
    for (int attempt = 0; attempt < 10 && pid_ <= 0; ++attempt) {
      port_ = 30000 + static_cast<int>((::getpid() * 7919 + attempt * 104729) % 20000);
      const std::string listen = "127.0.0.1:" + std::to_string(port_);
      const std::string data = folder_.Path().string();
      // The list must end with a null pointer, and the listen and data strings have to stay alive
      // until the spawn call returns.
      const char* argv[] = {TRUNDELO_SERVER_BINARY, "--listen", listen.c_str(), "--data", data.c_str(), "--threads", "1",
                            "--log-level", "warn", nullptr};
      pid_t pid = 0;
      // A nonzero result means that no child was started, so there is nothing to stop before the
      // next attempt.
      if (posix_spawn(&pid, TRUNDELO_SERVER_BINARY, nullptr, nullptr, const_cast<char**>(argv), environ) != 0) continue;
      if (Healthy(pid)) {
        // Recorded only after the health check has passed, so Running and the destructor deal with
        // a server that has answered.
        pid_ = pid;
      } else {
        Stop(pid);
      }
    }
  }
  // Runs before the members are destroyed, so the server has exited by the time its data folder
  // goes away.
  ~RealServer() {
    if (pid_ > 0) Stop(pid_);
  }
  bool Running() const { return pid_ > 0; }
  int Port() const { return port_; }

 private:
  bool Healthy(pid_t pid) const {
    httplib::Client client("127.0.0.1", port_);
    // The arguments are seconds and microseconds, so each attempt to connect may take up to 0.2
    // seconds.
    client.set_connection_timeout(0, 200000);
    // A hundred rounds with a pause of 50 ms allow the server about five seconds to start, plus
    // the time spent on the requests.
    for (int i = 0; i < 100; ++i) {
      if (auto reply = client.Get("/health"); reply && reply->status == 200) return true;
      // If the child has already exited, for example because its port was taken, waiting longer is
      // pointless and the next port can be tried.
      if (::waitpid(pid, nullptr, WNOHANG) == pid) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  // Asks the server to end and then blocks until it has, so its port is released and no zombie
  // process remains.
  static void Stop(pid_t pid) {
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
  }
  testing_support::TempFolder folder_;
  int port_ = 0;
  pid_t pid_ = -1;
};

TEST(MissionOffer, TheDaysOffersFromTheRealServerAreShownAcceptedAndCancelled) {
  if (std::string_view(TRUNDELO_SERVER_BINARY).empty()) GTEST_SKIP() << "built without the server";
  RealServer server;
  ASSERT_TRUE(server.Running()) << "trundelo-server did not start";
  GameRun run(Scenario(server.Port()));
  ASSERT_TRUE(RunUntilFetched(run));
  // A copy, because accepting and cancelling change the fields in Modules, and the offer fetched
  // later is compared with this one.
  const std::string offer = Modules::dataMissionsNew;
  ASSERT_TRUE(offers::ParseMission(offer, Modules::listMissions.size())) << offer;
  ASSERT_TRUE(offers::ParseChallenge(Modules::dataChallengeNew, IsLetter)) << Modules::dataChallengeNew;
  EXPECT_FALSE(NoContentShown(Missions()));
  // Index 3 is the count, so a mission for 5 items is shown as x5.
  EXPECT_EQ(Missions().numRequire->text(), "x" + std::string(offers::SplitFields(offer, ';')[3]));
  EXPECT_NE(Missions().iconRequire->sprite, nullptr);
  EXPECT_EQ(Missions().textApplyCancel->text(), "Apply");

  Page().ButtonMissionsClick();
  Click("ButtonApplyCancelMissions");
  EXPECT_EQ(Modules::dataMissionsUse, offer);
  EXPECT_EQ(SaveLoadData::LoadData("SaveDataMissions", true), offer);
  EXPECT_EQ(Missions().textApplyCancel->text(), "Cancel");
  EXPECT_EQ(Modules::totalItemMissions, offers::ParseMission(offer, 5)->count);
  EXPECT_EQ(Modules::runItemMissions, 0);

  Click("ButtonApplyCancelMissions");  // cancel: dropped, also in the store, and fetched again
  EXPECT_EQ(Modules::dataMissionsUse, "");
  EXPECT_EQ(SaveLoadData::LoadData("SaveDataMissions", true), "");
  // Checked before another frame runs: the cancel press itself must start the new fetch, and
  // RunUntilFetched below then sees it in progress.
  EXPECT_TRUE(Missions().Fetching());
  EXPECT_EQ(Missions().textApplyCancel->text(), "Apply");
  ASSERT_TRUE(RunUntilFetched(run));
  EXPECT_EQ(Modules::dataMissionsNew, offer);
  EXPECT_FALSE(NoContentShown(Missions()));

  // The challenge: its word shown, accepted, its letters read at once.
  Page().ButtonChallengeClick();
  EXPECT_EQ(Challenge().textValueText->text(), std::string(offers::SplitFields(Modules::dataChallengeNew, ';')[2]));
  Click("ButtonApplyCancelChallenge");
  EXPECT_EQ(Modules::dataChallengeUse, Modules::dataChallengeNew);
  // Accepting splits the word into one list entry per letter, so RUN gives three.
  EXPECT_EQ(Modules::listTextRequire.size(), offers::SplitFields(Modules::dataChallengeUse, ';')[2].size());
  Click("ButtonCloseChallenge");
  // The box is given a second to finish closing before it must be inactive.
  run.RunUntil(run.Clock() + 1.0);
  EXPECT_FALSE(Page().challengeBox->activeSelf());
}

TEST(MissionOffer, TheMissionCompletedTodayIsRefusedUntilTheNextDay) {
  if (std::string_view(TRUNDELO_SERVER_BINARY).empty()) GTEST_SKIP() << "built without the server";
  RealServer server;
  ASSERT_TRUE(server.Running());
  std::string today;
  {
    // The inner block ends this game before the next one starts, since both work on the same
    // Modules fields; the offer is copied out first.
    GameRun first(Scenario(server.Port()));
    ASSERT_TRUE(RunUntilFetched(first));
    today = Modules::dataMissionsNew;
  }
  ASSERT_FALSE(today.empty());
  // The same server and the same completed record are used in both rounds, so the newMissions flag
  // alone decides whether the offer is refused or shown again.
  for (const bool newDay : {false, true}) {
    GameRun run(Scenario(server.Port(), R"(, "newMissions": )" + std::string(newDay ? "true" : "false") +
                                            R"(, "dataMissionsOld": ")" + today + R"(")"));
    ASSERT_TRUE(RunUntilFetched(run));
    EXPECT_EQ(NoContentShown(Missions()), !newDay) << "new day " << newDay;
    EXPECT_EQ(Modules::dataMissionsNew, newDay ? today : "") << "new day " << newDay;
  }
}

// A loopback server whose every reply is `reply`.
class CannedServer {
 public:
  // The reply and the handler are in place before the thread starts, and the port is bound first
  // so that Port is final on return. The wait for is_running ensures that clients, and the stop in
  // the destructor, meet a server that is already listening.
  explicit CannedServer(std::string reply) : reply_(std::move(reply)) {
    server_.Post(R"(/.*)", [this](const httplib::Request&, httplib::Response& response) {
      response.set_content(reply_, "text/plain");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Stopping makes the listen call return so that the join can finish; destroying a thread that is
  // still joinable would terminate the program.
  ~CannedServer() {
    server_.stop();
    thread_.join();
  }
  int Port() const { return port_; }

 private:
  std::string reply_;
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

// Presses both apply buttons with nothing on offer, then checks that no offer was accepted or
// stored and that no balance moved.
void ExpectNothingTakenOrStored() {
  EXPECT_TRUE(NoContentShown(Missions()));
  EXPECT_EQ(Modules::dataMissionsNew, "");
  EXPECT_EQ(Modules::dataChallengeNew, "");
  // Read before the presses, so the comparison at the end catches a reward paid by either dialog.
  const int coins = Modules::totalCoin, keys = Modules::totalKey, boards = Modules::totalSkis;
  Page().ButtonMissionsClick();
  Click("ButtonApplyCancelMissions");  // only closes
  Page().ButtonChallengeClick();
  Click("ButtonApplyCancelChallenge");
  EXPECT_EQ(Modules::dataMissionsUse, "");
  EXPECT_EQ(Modules::dataChallengeUse, "");
  EXPECT_EQ(SaveLoadData::LoadData("SaveDataMissions", true), "");
  EXPECT_EQ(SaveLoadData::LoadData("SaveDataChallenge", true), "");
  EXPECT_EQ(Modules::totalCoin, coins);
  EXPECT_EQ(Modules::totalKey, keys);
  EXPECT_EQ(Modules::totalSkis, boards);
}

TEST(MissionOffer, BadRepliesLeaveTheNoContentStateAndGrantNothing) {
  // Both dialogs receive the same text. The replies shaped like missions fail as challenges too,
  // because their third field is a digit where a word of letters is needed.
  const char* replies[] = {
      "null",
      "",
      "garbage that is no record at all",
      "M01;20270101;0;5;0",                 // five fields
      "M01;20270101;9;5;0;500",             // item kind outside the catalogue
      "M01;20270101;0;5;7;500",             // reward kind outside 0-4
      "M01;20270101;0;5;0;99999999999",     // a reward past any int
      "M01;20270101;0;5;1;-3",
  };
  for (const char* reply : replies) {
    SCOPED_TRACE(reply);
    // Declared before the game so that it is destroyed after it, and the game never outlives the
    // server it talks to.
    CannedServer server(reply);
    GameRun run(Scenario(server.Port()));
    ASSERT_TRUE(RunUntilFetched(run));
    ExpectNothingTakenOrStored();
  }
  // About a million digits (1 << 20 = 1048576), a reply far longer than any record.
  CannedServer longReply(std::string(1 << 20, '7'));
  GameRun run(Scenario(longReply.Port()));
  ASSERT_TRUE(RunUntilFetched(run));
  ExpectNothingTakenOrStored();
}

TEST(MissionOffer, AServerThatNeverAnswersKeepsTheNoContentStateWhileFramesGoOn) {
  // A socket that listens and never accepts: connections open, requests go out, no reply comes.
  const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  // Zeroed, so the port is 0 and bind picks a free one; getsockname then reads back which port
  // that was.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // The system completes connections for a listening socket by itself, up to the backlog, so the
  // game can connect although accept is never called.
  ASSERT_EQ(::listen(listener, 4), 0);
  socklen_t length = sizeof address;
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  {
    // Lives in an inner block so that the game is gone before the listener closes; closing it
    // earlier would end the pending request. The port is converted from network byte order.
    GameRun run(Scenario(ntohs(address.sin_port)));
    run.RunUntil(30.0);  // well past the dialog's ten seconds of looking
    // Thirty seconds of frames went by while the request is still out: no frame waited for it.
    EXPECT_TRUE(Missions().Fetching());
    ExpectNothingTakenOrStored();
  }
  ::close(listener);
}

}  // namespace
