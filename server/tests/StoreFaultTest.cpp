// The server when its store fails: a locked SQLite file, a PostgreSQL that goes away, a kill -9
// in the middle of posts. Each answers 503 while it lasts and recovers on its own.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <boost/asio.hpp>

#include <array>
#include <atomic>
#include <future>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "PostgresStore.h"
#include "SqliteStore.h"
#include "TestSupport.h"

namespace trundelo::server {
namespace {

using namespace std::chrono_literals;
using test::PostForm;

// All players are named P, so the tests tell rows apart by their scores.
std::string PostBody(const std::string& id, int score) {
  return "table=useTrundelo&idUser=" + id + "&name=P&avatar=Null&score=" + std::to_string(score) +
         "&country=VN&win=0&lose=0&fail=0";
}

TEST(StoreFault, ALockedSqliteFileAnswers503AndRecovers) {
  test::TempDir dir;
  test::ServerProcess server;
  // The busy timeout limits how long the server waits for a locked file to 200 ms, so the 503
  // comes quickly.
  ASSERT_TRUE(server.Start(dir.path(), {"--busy-timeout-ms", "200", "--posts-per-minute", "0"})) << server.Log();
  ASSERT_EQ(PostForm(server.port(), "/PostScoreTrundelo.php", PostBody("before", 1)).body, "Done");
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((dir.path() / "scores.sqlite").c_str(), &other), SQLITE_OK);
  // The exclusive transaction keeps the server's connection from writing until the ROLLBACK below.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  const auto locked = PostForm(server.port(), "/PostScoreTrundelo.php", PostBody("during", 2));
  EXPECT_EQ(locked.status, 503);
  EXPECT_EQ(locked.body, "store unavailable, try again later");
  ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  EXPECT_EQ(PostForm(server.port(), "/PostScoreTrundelo.php", PostBody("after", 3)).body, "Done");
  // The refused post with score 2 is missing: a 503 means it was not kept for later.
  EXPECT_EQ(PostForm(server.port(), "/GetScoreTrundelo.php", "table=useTrundelo").body, "P;Null;3\nP;Null;1");
  EXPECT_NE(server.Log().find("store_unavailable"), std::string::npos);
}

// A TCP relay between the server and PostgreSQL that can drop every connection and refuse new
// ones, as a database that crashed or fails over looks from the server.
class Relay {
 public:
  // Port 0 lets the system pick a free port, which port() reports. Accept() comes before the
  // thread starts because run() returns at once when there is no work.
  explicit Relay(int targetPort) : target_(targetPort), acceptor_(io_, {boost::asio::ip::address_v4::loopback(), 0}) {
    Accept();
    thread_ = std::thread([this] { io_.run(); });
  }
  // The thread is joined before any member goes, since its handlers use io_, open_ and the
  // acceptor.
  ~Relay() {
    boost::asio::post(io_, [this] { io_.stop(); });
    thread_.join();
  }
  int port() const { return acceptor_.local_endpoint().port(); }
  // The change is made on the relay's own thread, the one that uses up_ and open_, so no lock is
  // needed. The caller waits until it is done: connections are already closed when SetUp(false)
  // returns.
  void SetUp(bool up) {
    std::promise<void> done;
    boost::asio::post(io_, [this, up, &done] {
      up_ = up;
      if (!up)
        for (auto& socket : open_) {
          boost::system::error_code ignored;
          // The form with an error code does not throw, as a socket in the list may have been
          // closed by its pipe before.
          socket->close(ignored);
        }
      open_.clear();
      done.set_value();
    });
    done.get_future().wait();
  }

 private:
  using Socket = boost::asio::ip::tcp::socket;
  void Accept() {
    acceptor_.async_accept([this](boost::system::error_code ec, Socket socket) {
      // An accept error ends the chain, and no further connection is taken. Every other path calls
      // Accept() again.
      if (ec) return;
      // While down, a connection is accepted and dropped at once, so the port stays taken and the
      // relay can come back on it.
      if (!up_) {
        socket.close();
        return Accept();
      }
      auto client = std::make_shared<Socket>(std::move(socket));
      auto server = std::make_shared<Socket>(io_);
      boost::system::error_code connectError;
      server->connect({boost::asio::ip::address_v4::loopback(), static_cast<unsigned short>(target_)}, connectError);
      // Both sockets close as their last owners go out of scope, and the relay waits for the next
      // connection.
      if (connectError) return Accept();
      open_.push_back(client);
      open_.push_back(server);
      // One pipe for each direction; they run independently of each other.
      Pipe(client, server);
      Pipe(server, client);
      Accept();
    });
  }
  // Copies one way: read a piece, write it whole, then start over. The handlers hold the sockets
  // and the buffer, which keeps them alive between steps, even after open_ is cleared.
  void Pipe(std::shared_ptr<Socket> from, std::shared_ptr<Socket> to) {
    auto buffer = std::make_shared<std::array<char, 16384>>();
    from->async_read_some(boost::asio::buffer(*buffer), [this, from, to, buffer](boost::system::error_code ec, std::size_t n) {
      if (ec) {
        boost::system::error_code ignored;
        // When one side ends, the other is closed too, which also ends the pipe in the opposite
        // direction.
        to->close(ignored);
        return;
      }
      boost::asio::async_write(*to, boost::asio::buffer(*buffer, n), [this, from, to, buffer](boost::system::error_code wec, std::size_t) {
        // The next read starts only after the write is done, because both use the same buffer.
        if (!wec) Pipe(from, to);
      });
    });
  }

  int target_;
  boost::asio::io_context io_;
  boost::asio::ip::tcp::acceptor acceptor_;
  std::thread thread_;
  bool up_ = true;
  std::vector<std::shared_ptr<Socket>> open_;
};

int PortOf(const std::string& url) {
  const std::size_t at = url.find('@');
  const std::size_t colon = url.find(':', at == std::string::npos ? 14 : at);
  return std::atoi(url.c_str() + colon + 1);
}

TEST(StoreFault, APostgresqlThatGoesAwayAnswers503AndRecovers) {
  const std::string base = test::PostgresBaseUrl();
  TRUNDELO_REQUIRE_POSTGRES(base);
  test::PostgresSchema schema(base);
  Relay relay(PortOf(base));
  std::string url = schema.Url();
  const std::string from = ":" + std::to_string(PortOf(base)) + "/";
  // The colon and slash are part of the search text, so the same digits elsewhere in the address
  // are not replaced by mistake.
  url.replace(url.find(from), from.size(), ":" + std::to_string(relay.port()) + "/");
  test::TempDir dir;
  test::ServerProcess server;
  // The list cache is off because a remembered list could otherwise be answered while the database
  // is away, where a 503 is expected.
  ASSERT_TRUE(server.Start(dir.path(), {"--database", url, "--posts-per-minute", "0", "--list-cache-ms", "0"}))
      << server.Log();
  ASSERT_EQ(PostForm(server.port(), "/PostScoreTrundelo.php", PostBody("before", 1)).body, "Done");
  relay.SetUp(false);
  EXPECT_EQ(PostForm(server.port(), "/PostScoreTrundelo.php", PostBody("during", 2)).status, 503);
  EXPECT_EQ(PostForm(server.port(), "/GetScoreTrundelo.php", "table=useTrundelo").status, 503);
  EXPECT_EQ(test::Get(server.port(), "/health").status, 503);
  relay.SetUp(true);
  // Every session of the pool finds its connection gone and opens a new one.
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(PostForm(server.port(), "/PostScoreTrundelo.php", PostBody("after" + std::to_string(i), 10 + i)).body, "Done");
  for (int i = 0; i < 6; ++i) EXPECT_EQ(test::Get(server.port(), "/health").status, 200);
  const auto list = PostForm(server.port(), "/GetScoreTrundelo.php", "table=useTrundelo&limit=1");
  // The posts after the recovery score 10 to 15, so 15 leads.
  EXPECT_EQ(list.body, "P;Null;15");
}

// Posts race a kill -9: after a restart the store opens clean and every post answered "Done" is
// there; at most the posts in flight are lost. On both stores.
class KillTest : public ::testing::TestWithParam<const char*> {};

TEST_P(KillTest, AKillInTheMiddleOfPostsLosesNothingAnswered) {
  std::optional<test::PostgresSchema> schema;
  std::vector<std::string> flags{"--posts-per-minute", "0"};
  if (std::string(GetParam()) == "postgresql") {
    const std::string base = test::PostgresBaseUrl();
    TRUNDELO_REQUIRE_POSTGRES(base);
    schema.emplace(base);
    flags.insert(flags.end(), {"--database", schema->Url()});
  }
  test::TempDir dir;
  test::ServerProcess server;
  // The port is fixed beforehand because the client threads go on using it while the server dies,
  // and the second start uses it again.
  const int port = test::FreePort();
  ASSERT_TRUE(server.Start(dir.path(), flags, port)) << server.Log();
  std::atomic<bool> stop{false};
  std::mutex mutex;
  std::set<std::int64_t> answered;
  std::vector<std::thread> clients;
  for (int c = 0; c < 4; ++c)
    clients.emplace_back([&, c] {
      for (int i = 0; !stop; ++i) {
        // Ids of different clients cannot meet below a million posts each: client 2's fifth post
        // is 2000004. The id is also the score, so a stored row can be matched to its answer.
        const int id = c * 1000000 + i;
        if (PostForm(port, "/PostScoreTrundelo.php", PostBody("d" + std::to_string(id), id)).body == "Done") {
          std::lock_guard lock(mutex);
          answered.insert(id);
        }
      }
    });
  std::this_thread::sleep_for(400ms);
  // SIGKILL leaves the server no chance to clean up. stop is set only afterwards, so clients are
  // still posting when it dies.
  server.Stop(SIGKILL);
  stop = true;
  // After the joins nobody else touches answered, and it can be read without the mutex.
  for (std::thread& client : clients) client.join();
  // With hardly any answered posts the comparison below would prove little.
  ASSERT_GT(answered.size(), 10u);

  const std::string sqlitePath = (dir.path() / "scores.sqlite").string();
  if (!schema) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(sqlitePath.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* check = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
    // On a sound file the check gives a single row with the text "ok".
    ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
    sqlite3_finalize(check);
    sqlite3_close(db);
  }
  {
    // Reads the store directly, without the server. The block ends its use before the server is
    // started on it again.
    auto store = schema ? OpenPostgresStore(schema->Url()) : OpenSqliteStore(sqlitePath, 1000);
    std::set<std::int64_t> stored;
    // The limit is far above the number of posts, so the list is not cut short and a missing row
    // is a lost one.
    for (const BoardRow& row : store->OpenSession()->Top({"useTrundelo", Board::world, "", 10000000}))
      stored.insert(row.score);
    for (std::int64_t id : answered) EXPECT_TRUE(stored.count(id)) << "post " << id << " was answered Done but is lost";
    // There may be more rows than answers, since a post can be committed just before the kill and
    // never answered. The allowance is 1024 rows.
    EXPECT_LE(stored.size(), answered.size() + 4 * 256);
  }
  ASSERT_TRUE(server.Start(dir.path(), flags, port)) << server.Log();
  EXPECT_EQ(PostForm(port, "/PostScoreTrundelo.php", PostBody("again", 1)).body, "Done");
}

INSTANTIATE_TEST_SUITE_P(BothStores, KillTest, ::testing::Values("sqlite", "postgresql"),
                         [](const auto& param) { return std::string(param.param); });

}  // namespace
}  // namespace trundelo::server
