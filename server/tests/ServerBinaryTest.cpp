// The real trundelo-server on loopback, spoken to as the game and as strangers do, on both stores.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <thread>

#include "TestSupport.h"

namespace trundelo::server {
namespace {

using namespace std::chrono_literals;
using test::Exchange;
using test::Get;
using test::PostForm;
using test::RawReply;

// Joins the values as given, with no encoding, so callers pass text that is already
// percent-encoded. That is what lets a test send broken encoding such as "A%ZZ", or append
// "&score=9" to give a field twice.
std::string PostBody(const std::string& id, const std::string& name, const std::string& score,
                     const std::string& country = "VN", const std::string& avatar = "Null") {
  return "table=useTrundelo&idUser=" + id + "&name=" + name + "&avatar=" + avatar + "&score=" + score +
         "&country=" + country + "&win=0&lose=0&fail=0";
}

// Each test runs once per store, with its own directory, schema and server process. Members are
// destroyed in reverse order, so server_ goes before the schema and directory it was started on;
// keep that order when adding fields.
class ServerBinaryTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    // GetParam() is a const char*, so it is wrapped in a string to compare the text and not the
    // pointers.
    if (std::string(GetParam()) == "postgresql") {
      const std::string base = test::PostgresBaseUrl();
      TRUNDELO_REQUIRE_POSTGRES(base);
      // A filled schema_ is also the sign by which Start() knows that PostgreSQL is under test.
      schema_.emplace(base);
    }
  }

  // Starts the server with the store under test and `extra` flags.
  void Start(std::vector<std::string> extra = {}) {
    // Without a schema no --database flag is passed, and the health test then expects the server
    // to report "sqlite".
    if (schema_) {
      extra.push_back("--database");
      extra.push_back(schema_->Url());
    }
    // The data directory is the same at each call, so a second Start() within one test finds what
    // the first server stored. A failed ASSERT here returns from Start() only; the calling test
    // goes on.
    ASSERT_TRUE(server_.Start(dir_.path() / "data", extra)) << server_.Log();
  }

  int port() const { return server_.port(); }
  RawReply Post(const std::string& path, const std::string& body) { return PostForm(port(), path, body); }

  test::TempDir dir_;
  std::optional<test::PostgresSchema> schema_;
  test::ServerProcess server_;
};

TEST_P(ServerBinaryTest, SpeaksTheGamesProtocol) {
  // A rate of 0 lifts the limit on posts, which tests that post many times in a row depend on.
  Start({"--posts-per-minute", "0"});
  // No rows yet: every list reads "null".
  EXPECT_EQ(Post("/GetScoreCountryTrundelo.php", "table=useTrundelo&limit=30&country=VN").body, "null");
  EXPECT_EQ(Post("/GetDataMultiplayerTrundelo.php", "table=useTrundelo&limit=30").body, "null");
  RawReply done = Post("/PostScoreTrundelo.php", PostBody("dev1", "Ann", "120"));
  EXPECT_EQ(done.status, 200);
  EXPECT_EQ(done.body, "Done");
  EXPECT_NE(done.head.find("Content-Type: text/plain"), std::string::npos);
  // The avatar travels percent-encoded and must be listed decoded: %3A becomes ':' and %2F becomes
  // '/'.
  EXPECT_EQ(Post("/PostScoreTrundelo.php", PostBody("dev2", "Bob", "90", "VN", "https%3A%2F%2Fx.example%2Fb.png")).body,
            "Done");
  // A player from another country with the highest score: it must be missing from the VN list and
  // lead the list without a country.
  EXPECT_EQ(Post("/PostScoreTrundelo.php", PostBody("dev3", "Cy", "500", "US")).body, "Done");
  // Rows are name;avatar;score, highest score first, joined by a line feed with none after the
  // last row.
  EXPECT_EQ(Post("/GetScoreCountryTrundelo.php", "table=useTrundelo&limit=30&country=VN").body,
            "Ann;Null;120\nBob;https://x.example/b.png;90");
  EXPECT_EQ(Post("/GetScoreTrundelo.php", "table=useTrundelo&limit=30").body,
            "Cy;Null;500\nAnn;Null;120\nBob;https://x.example/b.png;90");
  // The race board's third field is the race score: no races counted yet, ranked by best score.
  EXPECT_EQ(Post("/GetDataMultiplayerTrundelo.php", "table=useTrundelo&limit=2").body, "Cy;Null;0\nAnn;Null;0");
  // A GET carries the same fields as its query.
  EXPECT_EQ(Get(port(), "/GetScoreCountryTrundelo.php?table=useTrundelo&limit=1&country=VN").body, "Ann;Null;120");
  // The same idUser posts again, this time through a GET: 700 beats the stored 120, so the row
  // must now read 700.
  EXPECT_EQ(Get(port(), "/PostScoreTrundelo.php?" + PostBody("dev1", "Ann", "700")).body, "Done");
  EXPECT_EQ(Post("/GetScoreCountryTrundelo.php", "table=useTrundelo&limit=1&country=VN").body, "Ann;Null;700");
  // A lower score keeps the best one.
  EXPECT_EQ(Post("/PostScoreTrundelo.php", PostBody("dev1", "Ann", "5")).body, "Done");
  EXPECT_EQ(Post("/GetScoreCountryTrundelo.php", "table=useTrundelo&limit=1&country=VN").body, "Ann;Null;700");
}

TEST_P(ServerBinaryTest, ListsHoldAtMostTheLimitAndNeverMoreThanAHundred) {
  Start({"--posts-per-minute", "0"});
  // Ids differ, so each post makes its own row: 110 rows with scores 0 to 109, ten more than the
  // largest list allowed.
  for (int i = 0; i < 110; ++i)
    ASSERT_EQ(Post("/PostScoreTrundelo.php", PostBody("d" + std::to_string(i), "P" + std::to_string(i), std::to_string(i))).body,
              "Done");
  // The last row has no line feed after it, hence the + 1. An empty list ("null") would also count
  // as 1, so the one-row case below compares the text instead.
  auto rows = [](const std::string& body) { return std::count(body.begin(), body.end(), '\n') + 1; };
  // Without a limit field the list falls back to 30 rows.
  EXPECT_EQ(rows(Post("/GetScoreTrundelo.php", "table=useTrundelo").body), 30);
  EXPECT_EQ(rows(Post("/GetScoreTrundelo.php", "table=useTrundelo&limit=5").body), 5);
  // A limit that is too large is lowered to 100 and not refused, unlike one that is not a number.
  EXPECT_EQ(rows(Post("/GetScoreTrundelo.php", "table=useTrundelo&limit=1000").body), 100);
  EXPECT_EQ(Post("/GetScoreTrundelo.php", "table=useTrundelo&limit=1").body, "P109;Null;109");
}

TEST_P(ServerBinaryTest, ServesTheDailyMissionAndChallenge) {
  Start();
  const RawReply mission = Post("/GetMissions.php", "table=MissionsBrimvo");
  EXPECT_EQ(mission.status, 200);
  // Five separators mean six fields. Only the separators are counted, so the check holds whatever
  // values are served.
  EXPECT_EQ(std::count(mission.body.begin(), mission.body.end(), ';'), 5) << mission.body;
  const RawReply challenge = Post("/GetChallenge.php", "table=ChallengeBrimvo");
  EXPECT_EQ(challenge.status, 200);
  EXPECT_EQ(std::count(challenge.body.begin(), challenge.body.end(), ';'), 4) << challenge.body;
  // Asking again must give the same text; the answer is not drawn anew for each request.
  EXPECT_EQ(Post("/GetMissions.php", "table=MissionsBrimvo").body, mission.body);
  // The table must be the one that belongs to the path: the challenge's table is refused here,
  // though /GetChallenge.php accepts it.
  EXPECT_EQ(Post("/GetMissions.php", "table=ChallengeBrimvo").status, 400);
  EXPECT_EQ(Post("/GetChallenge.php", "").status, 400);
}

// One request as raw bytes with the status it must get; what only labels a failure in the test
// output.
struct Refused {
  const char* what;
  std::string request;
  int status;
};

// Content-Length is taken from the real body, so a refusal comes from the content and not from bad
// framing. Cases that need bad framing write their head by hand.
std::string RawPost(const std::string& path, const std::string& body) {
  return "POST " + path + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\nContent-Type: application/x-www-form-urlencoded\r\n"
         "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

TEST_P(ServerBinaryTest, RefusesBadRequestsWithAClearAnswerAndStoresNothing) {
  // Both size limits are 2048 bytes, so a pad of 3000 characters passes either one. The post limit
  // is off because otherwise later cases could get 429 in place of the status they check.
  Start({"--posts-per-minute", "0", "--max-body-bytes", "2048", "--max-header-bytes", "2048"});
  const std::string post = "/PostScoreTrundelo.php";
  // The missing-field cases are written out because PostBody always sends every field.
  // 18446744073709551616 is 2^64, one more than an unsigned 64-bit number holds. %3B is ';' and
  // %0A a line feed, the very separators of the list format: inside a name they would forge an
  // extra field or row for every game that reads the list.
  std::vector<Refused> cases = {
      {"missing table", RawPost(post, "idUser=d&name=N&avatar=Null&score=1&country=VN&win=0&lose=0&fail=0"), 400},
      {"missing idUser", RawPost(post, "table=useTrundelo&name=N&avatar=Null&score=1&country=VN&win=0&lose=0&fail=0"), 400},
      {"missing score", RawPost(post, "table=useTrundelo&idUser=d&name=N&avatar=Null&country=VN&win=0&lose=0&fail=0"), 400},
      {"empty name", RawPost(post, PostBody("d", "", "1")), 400},
      {"name too long", RawPost(post, PostBody("d", std::string(200, 'n'), "1")), 400},
      {"id too long", RawPost(post, PostBody(std::string(200, 'i'), "N", "1")), 400},
      {"score not a number", RawPost(post, PostBody("d", "N", "12abc")), 400},
      {"negative score", RawPost(post, PostBody("d", "N", "-5")), 400},
      {"score beyond 64 bits", RawPost(post, PostBody("d", "N", "18446744073709551616")), 400},
      {"bad country", RawPost(post, PostBody("d", "N", "1", "Vietnam")), 400},
      {"avatar not an address", RawPost(post, PostBody("d", "N", "1", "VN", "javascript%3Aalert(1)")), 400},
      {"SQL in the id", RawPost(post, PostBody("x'%3B%20DROP%20TABLE%20players%3B--", "N", "1")), 400},
      {"row separator in the name", RawPost(post, PostBody("d", "A%3BB", "1")), 400},
      {"line feed in the name", RawPost(post, PostBody("d", "A%0AB", "1")), 400},
      {"bad percent-encoding", RawPost(post, PostBody("d", "A%ZZ", "1")), 400},
      {"truncated percent-encoding", RawPost(post, PostBody("d", "N", "1") + "%4"), 400},
      {"field given twice", RawPost(post, PostBody("d", "N", "1") + "&score=9"), 400},
      {"unknown game", RawPost(post, "table=otherGame&idUser=d&name=N&avatar=Null&score=1&country=VN&win=0&lose=0&fail=0"), 400},
      {"list of an unknown game", RawPost("/GetScoreTrundelo.php", "table=x"), 400},
      {"list limit not a number", RawPost("/GetScoreTrundelo.php", "table=useTrundelo&limit=x"), 400},
      {"country list without country", RawPost("/GetScoreCountryTrundelo.php", "table=useTrundelo&limit=30"), 400},
      {"body larger than the limit", RawPost(post, PostBody("d", "N", "1") + "&pad=" + std::string(3000, 'p')), 413},
      {"head larger than the limit",
       "GET /GetScoreTrundelo.php?table=useTrundelo HTTP/1.1\r\nHost: x\r\nX-Pad: " + std::string(3000, 'h') + "\r\n\r\n", 431},
      {"not HTTP", "HELLO THERE\r\n\r\n", 400},
      {"bad content length", "POST " + post + " HTTP/1.1\r\nHost: x\r\nContent-Length: zz\r\n\r\n", 400},
      {"unknown method", "DELETE " + post + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", 405},
      {"unknown path", "GET /etc/passwd HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", 404},
      {"path climbing", "GET /../../etc/passwd HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", 404},
  };
  for (const Refused& c : cases) {
    const RawReply reply = Exchange(port(), c.request);
    // EXPECT and not ASSERT, so one wrong case does not hide the ones after it.
    EXPECT_EQ(reply.status, c.status) << c.what << "\n" << reply.head;
    EXPECT_FALSE(reply.body.empty()) << c.what;
    // An answer under 200 bytes cannot repeat a 3000-character pad back to the sender.
    EXPECT_LT(reply.body.size(), 200u) << c.what;
  }
  // "null" is the empty list, so one look after the loop covers all refused posts together.
  EXPECT_EQ(Post("/GetScoreTrundelo.php", "table=useTrundelo").body, "null") << "a refused post stored a row";
  // HTML and SQL characters that are allowed are kept as text.
  EXPECT_EQ(Post(post, PostBody("d1", "O'Brien%20%3Cb%3E%22x%22", "3")).body, "Done");
  // The quote, the angle brackets and the double quotes come back exactly as sent, with no HTML
  // escaping in this plain-text list. Whoever shows a name in a page has to escape it there.
  EXPECT_EQ(Post("/GetScoreTrundelo.php", "table=useTrundelo").body, "O'Brien <b>\"x\";Null;3");
  // The log holds the refusals, escaped.
  const std::string log = server_.Log();
  EXPECT_NE(log.find("\"event\":\"refused\""), std::string::npos);
  // The case with the line feed sent A%0AB. Written to the log decoded and unescaped, it would
  // break one log entry into two lines.
  EXPECT_EQ(log.find("A\nB"), std::string::npos);
}

TEST_P(ServerBinaryTest, ASlowClientIsCutOffWithoutHoldingAnyoneElse) {
  // With a single network thread, a server that blocked on the slow client could not answer the
  // second one below.
  Start({"--read-timeout-ms", "600", "--threads", "1"});
  const int slow = test::Connect(port());
  ASSERT_GE(slow, 0);
  const std::string request = RawPost("/GetScoreTrundelo.php", "table=useTrundelo");
  const auto started = std::chrono::steady_clock::now();
  bool closed = false;
  // Sends about one byte per 100 ms. The request has over a hundred bytes and would need more than
  // ten seconds, yet the client is never silent for 600 ms. The cut-off therefore shows that the
  // read timeout covers the whole request and does not start again with each byte.
  for (std::size_t i = 0; i < request.size() && !closed; ++i) {
    // MSG_NOSIGNAL matters because the server may already have closed the connection: a plain send
    // would then raise SIGPIPE and end the test process.
    send(slow, &request[i], 1, MSG_NOSIGNAL);
    // Others are served at once meanwhile, on the server's single network thread.
    if (i == 3) {
      // At the fourth byte some 300 ms have passed, so the slow connection is still open and
      // within its 600 ms.
      EXPECT_EQ(Post("/GetScoreTrundelo.php", "table=useTrundelo").status, 200);
    }
    // Serves both as the pause between bytes and as the check that ends the loop.
    closed = test::ClosedWithin(slow, 100ms);
  }
  close(slow);
  EXPECT_TRUE(closed);
  EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
}

TEST_P(ServerBinaryTest, AnIdleConnectionIsClosedAfterTheIdleTimeout) {
  Start({"--idle-timeout-ms", "300"});
  const int idle = test::Connect(port());
  ASSERT_GE(idle, 0);
  // Nothing was sent at all, so here the idle timeout applies and not the one for reading a
  // request. The 3 s leave room for a busy machine.
  EXPECT_TRUE(test::ClosedWithin(idle, 3s));
  close(idle);
}

TEST_P(ServerBinaryTest, AClientLeavingMidRequestHarmsNothing) {
  Start({"--posts-per-minute", "0"});
  for (int i = 0; i < 20; ++i) {
    const int fd = test::Connect(port());
    const std::string request = RawPost("/PostScoreTrundelo.php", PostBody("half", "Half", "99"));
    // The cut moves on by one byte each round. The request has about 228 bytes, so the client
    // leaves after 114 to 133 of them, never after a whole request.
    send(fd, request.data(), request.size() / 2 + i, MSG_NOSIGNAL);
    close(fd);
  }
  EXPECT_EQ(Post("/PostScoreTrundelo.php", PostBody("whole", "Whole", "1")).body, "Done");
  // Had one of the broken posts been stored, Half with 99 would stand above Whole with 1.
  EXPECT_EQ(Post("/GetScoreTrundelo.php", "table=useTrundelo").body, "Whole;Null;1");
}

TEST_P(ServerBinaryTest, AClientThatAsksBeforeSendingTheBodyIsToldToGoOn) {
  Start({"--posts-per-minute", "0"});
  const std::string body = PostBody("asker", "Asker", "12");
  const int fd = test::Connect(port());
  const std::string head = "POST /PostScoreTrundelo.php HTTP/1.1\r\nHost: x\r\nConnection: close\r\nExpect: 100-continue\r\n"
                           "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n";
  // Only the head goes out. The recv below waits for the server's word, so a server that silently
  // waited for the body would stall the test here.
  send(fd, head.data(), head.size(), MSG_NOSIGNAL);
  std::string text(256, '\0');
  const ssize_t n = recv(fd, text.data(), text.size(), 0);
  ASSERT_GT(n, 0);
  // The interim answer must arrive alone: a final status sent before the body would show up as
  // extra text or a different line.
  EXPECT_EQ(text.substr(0, static_cast<std::size_t>(n)), "HTTP/1.1 100 Continue\r\n\r\n");
  send(fd, body.data(), body.size(), MSG_NOSIGNAL);
  std::string reply;
  // Reads until the server closes, which the Connection: close in the head asks for; without it
  // the loop would wait on an open connection.
  for (ssize_t got; (got = recv(fd, text.data(), text.size(), 0)) > 0;) reply.append(text.data(), static_cast<std::size_t>(got));
  close(fd);
  EXPECT_NE(reply.find("200 OK"), std::string::npos) << reply;
  EXPECT_EQ(reply.substr(reply.size() - 4), "Done");
}

TEST_P(ServerBinaryTest, ConnectionsBeyondTheCapAreTurnedAway) {
  Start({"--max-connections", "2"});
  // Two connections that send nothing fill both places of the cap.
  const int a = test::Connect(port()), b = test::Connect(port());
  // Once the server has taken both in (on a busy machine that may take a moment), a third is
  // turned away.
  int third = 0;
  // An early try may itself get a place before a or b is taken in, and then gets another status.
  // The loop tries again every 50 ms for at most 5 s.
  for (auto end = std::chrono::steady_clock::now() + 5s; third != 503 && std::chrono::steady_clock::now() < end;) {
    third = Get(port(), "/health").status;
    if (third != 503) std::this_thread::sleep_for(50ms);
  }
  EXPECT_EQ(third, 503);
  close(a);
  close(b);
  // Gives the server time to notice both closes; asking at once could still meet a full house.
  std::this_thread::sleep_for(200ms);
  EXPECT_EQ(Get(port(), "/health").status, 200);
}

TEST_P(ServerBinaryTest, PostsFromOneAddressAreRateLimited) {
  Start({"--posts-per-minute", "6", "--post-burst", "3"});
  // The burst allows three posts at once. At 6 a minute the next is due only after about ten
  // seconds, so the fourth, sent right away, gets 429. Repeating the same post still counts.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Post("/PostScoreTrundelo.php", PostBody("d", "N", "1")).status, 200);
  const RawReply limited = Post("/PostScoreTrundelo.php", PostBody("d", "N", "1"));
  EXPECT_EQ(limited.status, 429);
  // Lists are not limited.
  EXPECT_EQ(Post("/GetScoreTrundelo.php", "table=useTrundelo").status, 200);
}

// A post with a chosen X-Forwarded-For. Unlike RawPost it sends no Content-Type, and the server is
// still expected to read the body as form fields.
std::string PostFrom(const std::string& forwardedFor) {
  const std::string body = PostBody("d", "N", "1");
  return "POST /PostScoreTrundelo.php HTTP/1.1\r\nHost: x\r\nConnection: close\r\nX-Forwarded-For: " + forwardedFor +
         "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

TEST_P(ServerBinaryTest, TheForwardedAddressCountsOnlyWhenTrusted) {
  // With a burst of 1, the second post counted for an address gets 429, so the status shows which
  // address the server used.
  Start({"--posts-per-minute", "1", "--post-burst", "1", "--trust-forwarded-for"});
  EXPECT_EQ(Exchange(port(), PostFrom("10.0.0.1, 192.0.2.1")).status, 200);
  EXPECT_EQ(Exchange(port(), PostFrom("192.0.2.1")).status, 429) << "the last entry is the client";
  EXPECT_EQ(Exchange(port(), PostFrom("192.0.2.2")).status, 200);
  server_.Stop(SIGTERM);
  // Started again without the flag. The first post is accepted, so no counts carry over from the
  // stopped server; the second shares the loopback address and is refused despite its new header.
  Start({"--posts-per-minute", "1", "--post-burst", "1"});
  EXPECT_EQ(Exchange(port(), PostFrom("192.0.2.1")).status, 200);
  EXPECT_EQ(Exchange(port(), PostFrom("192.0.2.2")).status, 429) << "an untrusted header changes nothing";
}

TEST_P(ServerBinaryTest, SigtermFinishesTheRequestInFlight) {
  Start({"--posts-per-minute", "0"});
  const int fd = test::Connect(port());
  const std::string request = RawPost("/PostScoreTrundelo.php", PostBody("late", "Late", "42"));
  // Twenty bytes end inside the request line, so the server has begun a request that it cannot
  // answer yet.
  send(fd, request.data(), 20, MSG_NOSIGNAL);
  std::this_thread::sleep_for(100ms);
  // Stop() runs on its own thread because the server cannot finish until this thread has sent the
  // rest. The expected 0 stands for an orderly exit.
  std::thread stopper([&] { EXPECT_EQ(server_.Stop(SIGTERM), 0); });
  // Lets the signal arrive first, so the rest of the request reaches a server that is already
  // stopping.
  std::this_thread::sleep_for(200ms);
  send(fd, request.data() + 20, request.size() - 20, MSG_NOSIGNAL);
  std::string reply(4096, '\0');
  std::string text;
  for (;;) {
    const ssize_t n = recv(fd, reply.data(), reply.size(), 0);
    if (n <= 0) break;
    text.append(reply.data(), static_cast<std::size_t>(n));
  }
  close(fd);
  // Must come before the Start() below, since the other thread is using server_ until then.
  stopper.join();
  EXPECT_NE(text.find("200 OK"), std::string::npos) << text;
  EXPECT_NE(text.find("Done"), std::string::npos);
  // The stored post survives the restart.
  Start();
  EXPECT_EQ(Post("/GetScoreTrundelo.php", "table=useTrundelo").body, "Late;Null;42");
}

TEST_P(ServerBinaryTest, TheHealthCheckAndThePage) {
  Start();
  const RawReply health = Get(port(), "/health");
  EXPECT_EQ(health.status, 200);
  // The health answer names the store in use, which proves that the flags from Start() took
  // effect.
  EXPECT_NE(health.body.find(GetParam()), std::string::npos) << health.body;
  const RawReply page = Get(port(), "/");
  EXPECT_EQ(page.status, 200);
  EXPECT_NE(page.body.find("<title>Trundelo leaderboard</title>"), std::string::npos);
  EXPECT_NE(page.head.find("Content-Security-Policy"), std::string::npos);
  // An empty board is an empty JSON array here, where the game's lists answer "null".
  EXPECT_EQ(Get(port(), "/api/board?board=world").body, "{\"board\":\"world\",\"country\":\"\",\"rows\":[]}");
  EXPECT_EQ(Get(port(), "/api/board?board=nope").status, 400);
}

// The parameter becomes the end of the test name. GoogleTest accepts only letters, digits and
// underscores there, which a further store's name has to respect.
INSTANTIATE_TEST_SUITE_P(BothStores, ServerBinaryTest, ::testing::Values("sqlite", "postgresql"),
                         [](const auto& param) { return std::string(param.param); });

}  // namespace
}  // namespace trundelo::server
