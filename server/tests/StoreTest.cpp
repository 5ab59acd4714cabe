// The two stores behave alike: the same posts give the same rows and the same ranking.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <optional>

#include "SqliteStore.h"
#include "PostgresStore.h"
#include "Store.h"
#include "TestSupport.h"

namespace trundelo::server {
namespace {

using test::PostgresSchema;
using test::TempDir;

class StoreTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    // The schema has to exist before Open() runs, since Open() picks the kind of store by whether
    // schema_ is set. The macro returns from SetUp when it skips or fails, so nothing below it
    // then runs and store_ stays null.
    if (std::string(GetParam()) == "postgresql") {
      const std::string base = test::PostgresBaseUrl();
      TRUNDELO_REQUIRE_POSTGRES(base);
      schema_.emplace(base);
    }
    store_ = Open();
    session_ = store_->OpenSession();
  }

  // Builds its target from dir_ or schema_, which live as long as the test, so a second call
  // reaches the same database as the first. The reopening test relies on that.
  std::unique_ptr<Store> Open() {
    if (schema_) return OpenPostgresStore(schema_->Url());
    return OpenSqliteStore((dir_.path() / "scores.sqlite").string(), 1000);
  }

  // Takes the post by value, so filling in a missing game leaves the caller's object alone. Posts
  // that give no `now` share the time 1000, so a test about ties has to pass its own times.
  void Post(PlayerPost post, std::int64_t now = 1000) {
    post.game = post.game.empty() ? "useTrundelo" : post.game;
    session_->PostBatch(std::span<const PlayerPost>(&post, 1), now);
  }

  std::vector<BoardRow> Top(Board board, const std::string& country = "", int limit = 100) {
    return session_->Top({"useTrundelo", board, country, limit});
  }

  static std::vector<std::string> Names(const std::vector<BoardRow>& rows) {
    std::vector<std::string> names;
    for (const BoardRow& row : rows) names.push_back(row.name);
    return names;
  }

  // Members are destroyed in reverse order: the session, the store, then the schema and the folder
  // beneath them. Moving dir_ or schema_ below store_ would remove the database while the store
  // still has it open.
  TempDir dir_;
  std::optional<PostgresSchema> schema_;
  std::unique_ptr<Store> store_;
  std::unique_ptr<StoreSession> session_;
};

PlayerPost Player(const std::string& id, const std::string& name, std::int64_t score, const std::string& country = "VN") {
  PlayerPost post;
  post.idUser = id;
  post.name = name;
  post.avatar = "Null";
  post.country = country;
  post.score = score;
  return post;
}

// Score and profile follow different rules. The second post brings 200 against a stored 500, so
// the value stays 500 while name, avatar and country change; the third brings 900 and raises it.
TEST_P(StoreTest, APostKeepsTheHigherScoreAndTakesTheNewProfile) {
  Post(Player("d1", "Ann", 500));
  PlayerPost lower = Player("d1", "Ann B", 200, "DE");
  lower.avatar = "https://x.example/ann.png";
  Post(lower);
  auto rows = Top(Board::world);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].name, "Ann B");
  EXPECT_EQ(rows[0].avatar, "https://x.example/ann.png");
  EXPECT_EQ(rows[0].country, "DE");
  EXPECT_EQ(rows[0].value, 500);
  Post(Player("d1", "Ann B", 900, "DE"));
  EXPECT_EQ(Top(Board::world)[0].value, 900);
}

TEST_P(StoreTest, RanksByScoreThenByWhoReachedItFirst) {
  // Late is posted before Early but carries the later time, 2000 against 1000. The expected order
  // therefore proves that ties go by the time given, not by the order of insertion.
  Post(Player("late", "Late", 300), 2000);
  Post(Player("early", "Early", 300), 1000);
  Post(Player("top", "Top", 400), 3000);
  Post(Player("low", "Low", 10), 500);
  EXPECT_EQ(Names(Top(Board::world)), (std::vector<std::string>{"Top", "Early", "Late", "Low"}));
  // Posting the same score again later does not move a player back.
  Post(Player("early", "Early", 300), 5000);
  // Had the repeat at 5000 replaced Early's time of 1000, Late with 2000 would now come second.
  // The limit of 3 also cuts off Low.
  EXPECT_EQ(Names(Top(Board::world, "", 3)), (std::vector<std::string>{"Top", "Early", "Late"}));
}

TEST_P(StoreTest, TheCountryBoardHoldsThatCountryOnly) {
  Post(Player("a", "A", 10, "VN"));
  Post(Player("b", "B", 20, "US"));
  Post(Player("c", "C", 30, "VN"));
  Post(Player("n", "N", 40, "Null"));
  EXPECT_EQ(Names(Top(Board::country, "VN")), (std::vector<std::string>{"C", "A"}));
  EXPECT_EQ(Names(Top(Board::country, "Null")), (std::vector<std::string>{"N"}));
  // The score is unchanged, so this also shows that a post which does not beat the old score still
  // moves the player to another board.
  Post(Player("a", "A", 10, "US"));  // moved
  EXPECT_EQ(Names(Top(Board::country, "VN")), (std::vector<std::string>{"C"}));
  EXPECT_EQ(Names(Top(Board::country, "US")), (std::vector<std::string>{"B", "A"}));
  // Four players have posted, yet two countries are expected: US with B and A, and VN with C.
  // "Null" can be asked for as a board but is left out of this list.
  const auto countries = session_->Countries("useTrundelo");
  ASSERT_EQ(countries.size(), 2u);
  EXPECT_EQ(countries[0].country, "US");
  EXPECT_EQ(countries[0].players, 2);
}

// A win is worth 3 points, a loss 1 and a fail 0. Winner leads with 6 points despite the lowest
// score, and Quiet and Failer, both at 0, are ordered by their scores of 850 and 800.
TEST_P(StoreTest, TheRaceBoardRanksByRacePointsThenScore) {
  PlayerPost winner = Player("w", "Winner", 100);
  winner.wins = 2;  // 6 points
  PlayerPost loser = Player("l", "Loser", 900);
  loser.losses = 5;  // 5 points
  PlayerPost failer = Player("f", "Failer", 800);
  failer.fails = 9;  // 0 points
  Post(winner);
  Post(loser);
  Post(failer);
  Post(Player("q", "Quiet", 850));
  auto rows = Top(Board::race);
  EXPECT_EQ(Names(rows), (std::vector<std::string>{"Winner", "Loser", "Quiet", "Failer"}));
  EXPECT_EQ(rows[0].value, 6);
  EXPECT_EQ(rows[0].score, 100);
  // Counters add up over posts: the game sends what happened since its last stored post.
  PlayerPost again = Player("l", "Loser", 900);
  // One more win takes Loser from 5 to 5 + 3 = 8 points, past Winner's 6. If the post replaced the
  // counters instead of adding to them, Loser would have 3.
  again.wins = 1;
  Post(again);
  rows = Top(Board::race);
  EXPECT_EQ(rows[0].name, "Loser");
  EXPECT_EQ(rows[0].value, 8);
}

// Both posts use the id "d1", so a store that told players apart by id alone would merge them into
// one row with the score 999.
TEST_P(StoreTest, GamesKeepTheirOwnRows) {
  PlayerPost other = Player("d1", "Other", 999);
  other.game = "otherGame";
  Post(Player("d1", "Mine", 5));
  Post(other);
  auto rows = Top(Board::world);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].name, "Mine");
}

TEST_P(StoreTest, TextIsStoredAsSentNeverAsSql) {
  const std::string name = "Robert'); DROP TABLE players;-- <b>\"x\"</b> 日本";
  // The id holds quotes as well, so the text that identifies the row is tested along with the
  // profile text.
  Post(Player("d'1\"", name, 7));
  Post(Player("d2", "Plain", 6));
  auto rows = Top(Board::world);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].name, name);
  EXPECT_EQ(rows[0].idUser, "d'1\"");
}

TEST_P(StoreTest, ABatchIsStoredWhole) {
  std::vector<PlayerPost> posts;
  for (int i = 0; i < 50; ++i) {
    posts.push_back(Player("d" + std::to_string(i), "P" + std::to_string(i), i));
    // This batch goes straight to the session, past Post(), so the game has to be set here.
    posts.back().game = "useTrundelo";
  }
  // Player d3 now appears twice in one batch, with 3 and then 1000. The 51 posts must give 50
  // rows, with P3 on top through the second one.
  posts.push_back(posts[3]);
  posts.back().score = 1000;
  session_->PostBatch(posts, 1);
  auto rows = Top(Board::world, "", 100);
  EXPECT_EQ(rows.size(), 50u);
  EXPECT_EQ(rows[0].name, "P3");
  EXPECT_EQ(Top(Board::world, "", 7).size(), 7u);
}

TEST_P(StoreTest, TheSchemaIsVersionedAndReopeningKeepsTheRows) {
  Post(Player("d1", "Ann", 5));
  EXPECT_EQ(session_->SchemaVersion(), kSchemaVersion);
  // The session goes before the store that opened it, and both are gone before Open() runs again,
  // so the rows counted below come from the database and not from a live object.
  session_.reset();
  store_.reset();
  store_ = Open();
  session_ = store_->OpenSession();
  EXPECT_EQ(session_->SchemaVersion(), kSchemaVersion);
  EXPECT_EQ(Top(Board::world).size(), 1u);
}

TEST_P(StoreTest, ScoresSpanTheSigned64BitRange) {
  // The largest value shows up any narrowing on the way: a trip through a double, for instance,
  // would round it up to 2^63, which no longer fits.
  Post(Player("max", "Max", INT64_MAX));
  Post(Player("zero", "Zero", 0));
  auto rows = Top(Board::world);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].value, INT64_MAX);
  EXPECT_EQ(rows[1].value, 0);
}

// The generator puts the parameter into the test's name. GoogleTest wants such names unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(BothStores, StoreTest, ::testing::Values("sqlite", "postgresql"),
                         [](const auto& param) { return std::string(param.param); });

TEST(SqliteStore, RefusesAStoreOfANewerSchema) {
  TempDir dir;
  const std::string path = (dir.path() / "scores.sqlite").string();
  // The returned store is a temporary, destroyed at the end of this statement. It leaves a file
  // with the current schema, which the test then alters through its own connection.
  OpenSqliteStore(path, 100);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "INSERT INTO schema_version VALUES (99)", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  try {
    OpenSqliteStore(path, 100);
    FAIL() << "a newer schema was opened";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("newer"), std::string::npos) << error.what();
  }
}

TEST(SqliteStore, UsesWriteAheadLogging) {
  TempDir dir;
  const std::string path = (dir.path() / "scores.sqlite").string();
  // The journal mode is asked for over a second connection. Write-ahead logging is recorded in the
  // database file, so that connection sees it too, whereas other journal modes belong to one
  // connection.
  auto store = OpenSqliteStore(path, 100);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr);
  ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
  // The text belongs to the statement, so it has to be compared before the statement is finalized.
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal");
  sqlite3_finalize(statement);
  sqlite3_close(db);
}

}  // namespace
}  // namespace trundelo::server
