// The PostgreSQL store through libpq: one connection per session, every statement prepared once
// per connection, parameters sent apart from the statement text.
#include <libpq-fe.h>

#include <charconv>
#include <memory>
#include <string>

#include "PostgresStore.h"
#include "Schema.h"

namespace trundelo::server {
namespace {

// The casts give the server the parameter types, since every value is sent as text. GREATEST and
// LEAST compare two values within a row, where MAX and MIN would be aggregates. A new row with 2
// wins and 1 loss gets race_score 3 * 2 + 1 = 7.
constexpr const char* kUpsert = TRUNDELO_UPSERT("$1", "$2", "$3", "$4", "$5", "$6::bigint", "$7::bigint", "$8::bigint",
                                                "$9::bigint", "$10::bigint", "GREATEST", "LEAST", TRUNDELO_CAP_TEXT);
constexpr const char* kTopWorld = TRUNDELO_TOP_WORLD("$1", "$2");
constexpr const char* kTopCountry = TRUNDELO_TOP_COUNTRY("$1", "$2", "$3");
constexpr const char* kTopRace = TRUNDELO_TOP_RACE("$1", "$2");
constexpr const char* kCountries = TRUNDELO_COUNTRIES("$1");

// Serialises migrations of several server processes starting at once.
constexpr const char* kMigrationLock = "SELECT pg_advisory_xact_lock(7345016)";

struct ClearResult {
  void operator()(PGresult* result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ClearResult>;

struct FinishConnection {
  void operator()(PGconn* connection) const { PQfinish(connection); }
};
using Connection = std::unique_ptr<PGconn, FinishConnection>;

// libpq ends its messages with a newline, which is trimmed so that the reason fits inside a longer
// message.
std::string Reason(PGconn* connection) {
  std::string reason = PQerrorMessage(connection);
  while (!reason.empty() && (reason.back() == '\n' || reason.back() == ' ')) reason.pop_back();
  return reason;
}

[[noreturn]] void Fail(PGconn* connection, const std::string& what) {
  throw StoreUnavailable("postgresql: " + what + ": " + Reason(connection));
}

// Takes ownership of the raw result before looking at it, so it is cleared even when Fail throws.
// A null result, as when memory runs out, counts as a fatal error.
Result Check(PGconn* connection, PGresult* raw, const std::string& what) {
  Result result(raw);
  const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) Fail(connection, what);
  return result;
}

void Execute(PGconn* connection, const char* sql) { Check(connection, PQexec(connection, sql), sql); }

Connection Connect(const std::string& conninfo) {
  // After a failed attempt libpq still returns an object, which holds the reason and must be
  // finished; only a lack of memory gives null.
  Connection connection(PQconnectdb(conninfo.c_str()));
  if (!connection || PQstatus(connection.get()) != CONNECTION_OK)
    throw StoreUnavailable("postgresql: cannot connect: " + (connection ? Reason(connection.get()) : "out of memory"));
  // Keeps notices quiet, such as the one CREATE TABLE IF NOT EXISTS raises when the table is
  // already there.
  Execute(connection.get(), "SET client_min_messages = warning");
  return connection;
}

// Text that does not start with a number, the empty string included, gives 0.
std::int64_t ToInt64(const char* text) {
  std::int64_t value = 0;
  std::from_chars(text, text + std::char_traits<char>::length(text), value);
  return value;
}

// One connection with its prepared statements. A libpq connection must not be used by two threads
// at once, so a session serves one caller at a time.
class PostgresSession final : public StoreSession {
 public:
  explicit PostgresSession(const std::string& conninfo) : connection_(Connect(conninfo)), db_(connection_.get()) {
    Prepare("upsert", kUpsert, 10);
    Prepare("world", kTopWorld, 2);
    Prepare("country", kTopCountry, 3);
    Prepare("race", kTopRace, 2);
    Prepare("countries", kCountries, 1);
  }

  // The whole batch goes out in one pipeline (BEGIN, the upserts, COMMIT) and the results are read
  // after: one round trip for the batch instead of one per post.
  void PostBatch(std::span<const PlayerPost> posts, std::int64_t nowMs) override {
    if (PQenterPipelineMode(db_) != 1) Fail(db_, "enter pipeline mode");
    // One time for the whole batch: equal scores first reached in the same batch tie on score_at
    // too, and id_user then decides their order.
    const std::string now = std::to_string(nowMs);
    bool sent = PQsendQueryParams(db_, "BEGIN", 0, nullptr, nullptr, nullptr, nullptr, 0) == 1;
    for (std::size_t i = 0; sent && i < posts.size(); ++i) sent = SendUpsert(posts[i], now);
    sent = sent && PQsendQueryParams(db_, "COMMIT", 0, nullptr, nullptr, nullptr, nullptr, 0) == 1;
    sent = sent && PQpipelineSync(db_) == 1;
    // BEGIN and COMMIT have results as well, so 3 posts mean 5 results before the sync.
    std::string failure = sent ? ReadPipeline(posts.size() + 2) : Reason(db_);
    // Must come before the ROLLBACK below, because PQexec is refused in pipeline mode.
    PQexitPipelineMode(db_);
    if (!failure.empty()) {
      // An error leaves the transaction aborted (or never begun): end it before the next use.
      if (PQstatus(db_) == CONNECTION_OK && PQtransactionStatus(db_) != PQTRANS_IDLE) PQclear(PQexec(db_, "ROLLBACK"));
      throw StoreUnavailable("postgresql: store a batch of posts: " + failure);
    }
  }

  std::vector<BoardRow> Top(const BoardQuery& query) override {
    const std::string limit = std::to_string(query.limit);
    // In the order of $1, $2, $3. Country is last so that the boards without it can pass a count
    // of 2 and leave it unread.
    const char* values[3] = {query.game.c_str(), limit.c_str(), query.country.c_str()};
    const char* name = query.board == Board::world ? "world" : query.board == Board::race ? "race" : "country";
    const int count = query.board == Board::country ? 3 : 2;
    Result result = Check(db_, PQexecPrepared(db_, name, count, values, nullptr, nullptr, 0), "read a board");
    std::vector<BoardRow> rows;
    const int n = PQntuples(result.get());
    rows.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
      PGresult* r = result.get();
      // Column 4 is the value the board ranks by, race_score on the race board and score on the
      // others; column 5 is the best score on all of them.
      rows.push_back({PQgetvalue(r, i, 0), PQgetvalue(r, i, 1), PQgetvalue(r, i, 2), PQgetvalue(r, i, 3),
                      ToInt64(PQgetvalue(r, i, 4)), ToInt64(PQgetvalue(r, i, 5))});
    }
    return rows;
  }

  std::vector<CountryCount> Countries(const std::string& game) override {
    const char* values[1] = {game.c_str()};
    Result result = Check(db_, PQexecPrepared(db_, "countries", 1, values, nullptr, nullptr, 0), "count countries");
    std::vector<CountryCount> counts;
    for (int i = 0; i < PQntuples(result.get()); ++i)
      counts.push_back({PQgetvalue(result.get(), i, 0), ToInt64(PQgetvalue(result.get(), i, 1))});
    return counts;
  }

  void Ping() override { Execute(db_, "SELECT 1"); }

  int SchemaVersion() override {
    Result result = Check(db_, PQexec(db_, "SELECT max(version) FROM schema_version"), "read the schema version");
    // max() over an empty table still returns one row, holding null; libpq reads that as empty
    // text, which becomes 0.
    return PQntuples(result.get()) == 1 ? static_cast<int>(ToInt64(PQgetvalue(result.get(), 0, 0))) : 0;
  }

  // Reading what the server sent notices a connection it closed (a restart, a fail-over) before
  // the next statement would fail on it.
  bool Broken() const override {
    if (PQstatus(db_) != CONNECTION_OK) return true;
    // Called for its effect on the status, which is read again below; data that arrives is only
    // buffered.
    PQconsumeInput(db_);
    return PQstatus(db_) != CONNECTION_OK;
  }

 private:
  void Prepare(const char* name, const char* sql, int parameters) {
    Check(db_, PQprepare(db_, name, sql, parameters, nullptr), std::string("prepare ") + name);
  }

  // libpq copies the parameters into its output buffer, so they need not outlive the call.
  bool SendUpsert(const PlayerPost& post, const std::string& now) {
    const std::string score = std::to_string(post.score), wins = std::to_string(post.wins),
                      losses = std::to_string(post.losses), fails = std::to_string(post.fails);
    const char* values[10] = {post.game.c_str(), post.idUser.c_str(), post.name.c_str(), post.avatar.c_str(),
                              post.country.c_str(), score.c_str(), now.c_str(), wins.c_str(), losses.c_str(),
                              fails.c_str()};
    return PQsendQueryPrepared(db_, "upsert", 10, values, nullptr, nullptr, 0) == 1;
  }

  // Reads the results of `statements` pipelined statements and their sync; the first failure's
  // reason, or "" when all succeeded.
  std::string ReadPipeline(std::size_t statements) {
    std::string failure;
    for (std::size_t i = 0; i < statements; ++i) {
      Result result(PQgetResult(db_));
      // Null where a statement's result is due means that no more will come, so reading on is
      // pointless.
      if (!result) return failure.empty() ? Reason(db_) : failure;
      // After one statement fails, the server skips the rest up to the sync and reports each as
      // aborted. Keeping only the first failure preserves the real cause: if the second of 3
      // upserts fails, the third and COMMIT come back aborted and change nothing.
      const ExecStatusType status = PQresultStatus(result.get());
      if (failure.empty() && status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        failure = status == PGRES_PIPELINE_ABORTED ? "aborted" : Reason(db_);
      while (PGresult* end = PQgetResult(db_)) PQclear(end);  // the null that ends each statement
    }
    // The sync is a result of its own with no null after it, so it is read once, outside the loop.
    Result sync(PQgetResult(db_));
    if (!sync || PQresultStatus(sync.get()) != PGRES_PIPELINE_SYNC) return failure.empty() ? Reason(db_) : failure;
    return failure;
  }

  Connection connection_;
  // Borrowed from connection_, and declared after it because members are initialised in that
  // order.
  PGconn* db_;
};

// Runs in one transaction, so the tables, indexes and version row appear together or not at all.
// The advisory lock lasts until that transaction ends: a second process waits there, then reads
// version 1 and creates nothing.
void Migrate(const std::string& conninfo) {
  Connection connection = Connect(conninfo);
  PGconn* db = connection.get();
  Execute(db, "BEGIN");
  try {
    Execute(db, kMigrationLock);
    Execute(db, schema::kCreateVersionTable);
    Result read = Check(db, PQexec(db, "SELECT max(version) FROM schema_version"), "read the schema version");
    // A version table just created has no rows, so max() is null and counts as version 0.
    const char* text = PQgetisnull(read.get(), 0, 0) ? "0" : PQgetvalue(read.get(), 0, 0);
    const int version = static_cast<int>(ToInt64(text));
    if (version > kSchemaVersion)
      throw std::runtime_error("postgresql: the database holds schema version " + std::to_string(version) +
                               ", newer than this server's " + std::to_string(kSchemaVersion));
    if (version < 1) {
      for (const char* sql : schema::kCreateVersion1) Execute(db, sql);
      Execute(db, "INSERT INTO schema_version (version) VALUES (1)");
    }
    Execute(db, "COMMIT");
  } catch (...) {
    // The result goes unchecked so that a failing ROLLBACK, on a lost connection for example,
    // cannot replace the exception being rethrown.
    PQclear(PQexec(db, "ROLLBACK"));
    throw;
  }
}

class PostgresStore final : public Store {
 public:
  // Migrating in the constructor means that the tables exist before any session prepares
  // statements against them; a failure leaves no store.
  explicit PostgresStore(std::string conninfo) : conninfo_(std::move(conninfo)) { Migrate(conninfo_); }
  // Connects and prepares anew on each call, so it costs several round trips and throws when the
  // database cannot be reached.
  std::unique_ptr<StoreSession> OpenSession() override { return std::make_unique<PostgresSession>(conninfo_); }
  const char* Kind() const override { return "postgresql"; }
  bool SingleWriter() const override { return false; }

 private:
  std::string conninfo_;
};

}  // namespace

std::unique_ptr<Store> OpenPostgresStore(const std::string& connection) {
  return std::make_unique<PostgresStore>(connection);
}

}  // namespace trundelo::server
