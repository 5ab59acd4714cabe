// The SQLite store: one file in WAL mode, one connection per session, prepared statements only.
#include <pthread.h>
#include <sqlite3.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <filesystem>
#include <utility>

#include "PostgresStore.h"
#include "Schema.h"
#include "SqliteStore.h"

namespace trundelo::server {

// Wall-clock time since the Unix epoch, not a steady clock: the value is bound into stored rows
// and has to keep its meaning after a restart.
std::int64_t NowMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

namespace {

// The numbers are the indexes Upsert binds, from ?1 for the game to ?10 for the fails; a change in
// one needs the same change in the other. "max" and "min" are SQLite's functions, which compare
// their arguments when given more than one.
constexpr const char* kUpsert = TRUNDELO_UPSERT("?1", "?2", "?3", "?4", "?5", "?6", "?7", "?8", "?9", "?10",
                                                "max", "min", TRUNDELO_CAP_TEXT);
constexpr const char* kTopWorld = TRUNDELO_TOP_WORLD("?1", "?2");
constexpr const char* kTopCountry = TRUNDELO_TOP_COUNTRY("?1", "?2", "?3");
constexpr const char* kTopRace = TRUNDELO_TOP_RACE("?1", "?2");
constexpr const char* kCountries = TRUNDELO_COUNTRIES("?1");

// Owns one prepared statement. It cannot be copied, since two owners would finalise it twice.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql);
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  sqlite3_stmt* get() const { return statement_; }

 private:
  sqlite3_stmt* statement_ = nullptr;
};

// The message belongs to the connection's latest call, so this must be called right after the
// failure. The text is built before the throw unwinds, and so before Use resets the statement.
[[noreturn]] void Fail(sqlite3* db, const std::string& what) {
  throw StoreUnavailable("sqlite: " + what + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

Statement::Statement(sqlite3* db, const char* sql) {
  // PERSISTENT tells SQLite that the statement will be kept and used many times. If this fails,
  // the pointer stays null and nothing is left to finalise.
  if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement_, nullptr) != SQLITE_OK)
    Fail(db, "prepare");
}

void Execute(sqlite3* db, const char* sql) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(db, sql);
}

// Resets a statement on every way out, so that a failed step never keeps a read open.
class Use {
 public:
  explicit Use(sqlite3_stmt* statement) : statement_(statement) {}
  ~Use() {
    // The reset has to come before the next use, as SQLite refuses to bind to a statement that is
    // still running. A reset keeps the bindings, so they are cleared as well: they point into
    // strings of the caller.
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  Use(const Use&) = delete;
  Use& operator=(const Use&) = delete;

 private:
  sqlite3_stmt* statement_;
};

// SQLITE_STATIC makes no copy: the text must stay alive and unchanged until Use clears the
// bindings. The length is passed, so an empty string is bound as empty text, not as NULL.
void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
  sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// A NULL column becomes an empty string. The copy is needed because SQLite's pointer is good only
// until the next step or reset.
std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

sqlite3* Open(const std::string& path, int busyTimeoutMs) {
  sqlite3* db = nullptr;
  // NOMUTEX leaves out the lock around the connection: two threads must not use one at the same
  // time. CREATE makes a missing file but not a missing folder.
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
    // SQLite usually hands out a handle even when opening fails. The message is read from it
    // before it is closed, and closing a null handle does nothing.
    std::string reason = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close(db);
    throw StoreUnavailable("sqlite: cannot open " + path + ": " + reason);
  }
  sqlite3_busy_timeout(db, busyTimeoutMs);
  sqlite3_extended_result_codes(db, 1);
  return db;
}

struct CloseDatabase {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;

// WAL is a property of the file (set at creation); NORMAL syncs at checkpoints: a crashed
// process loses nothing committed, a power cut at most the last transactions.
// Checkpoints (copying the log back into the file, with its fsync) run on their own thread, so
// that no post waits for one.
Database OpenConfigured(const std::string& path, int busyTimeoutMs) {
  Database db(Open(path, busyTimeoutMs));
  // These settings belong to the connection, not to the file, so each session makes them again.
  // With five sessions the page caches can grow to 5 x 32 = 160 MiB.
  Execute(db.get(), "PRAGMA synchronous = NORMAL");
  Execute(db.get(), "PRAGMA wal_autocheckpoint = 0");
  Execute(db.get(), "PRAGMA cache_size = -32768");  // 32 MiB of pages per session
  return db;
}

// One connection with its statements prepared once and reused. The tables must exist by then, as
// preparing looks them up; SqliteStore migrates before it hands out sessions.
class SqliteSession final : public StoreSession {
 public:
  SqliteSession(const std::string& path, int busyTimeoutMs)
      : database_(OpenConfigured(path, busyTimeoutMs)),
        db_(database_.get()),
        upsert_(db_, kUpsert),
        topWorld_(db_, kTopWorld),
        topCountry_(db_, kTopCountry),
        topRace_(db_, kTopRace),
        countries_(db_, kCountries),
        begin_(db_, "BEGIN IMMEDIATE"),
        commit_(db_, "COMMIT") {}

  // The batch is stored whole or not at all: if the third of five posts fails, the first two are
  // rolled back too. A single commit for all of them is what makes batches cheaper than single
  // posts.
  void PostBatch(std::span<const PlayerPost> posts, std::int64_t nowMs) override {
    // Outside the try: if this fails there is no transaction to roll back.
    Step(begin_.get(), "begin");
    try {
      for (const PlayerPost& post : posts) Upsert(post, nowMs);
      Step(commit_.get(), "commit");
    } catch (...) {
      // Called directly and its result ignored, because SQLite may already have ended the
      // transaction after some errors. Execute would then throw and hide the first failure.
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  }

  std::vector<BoardRow> Top(const BoardQuery& query) override {
    sqlite3_stmt* statement = query.board == Board::world   ? topWorld_.get()
                              : query.board == Board::race ? topRace_.get()
                                                           : topCountry_.get();
    Use use(statement);
    // All three queries take the game as ?1 and the limit as ?2; only the country query has a ?3.
    BindText(statement, 1, query.game);
    sqlite3_bind_int(statement, 2, query.limit);
    if (query.board == Board::country) BindText(statement, 3, query.country);
    std::vector<BoardRow> rows;
    for (;;) {
      const int code = sqlite3_step(statement);
      if (code == SQLITE_DONE) break;
      // A failure partway, such as a lock timeout, throws away the rows read so far: a caller gets
      // the whole list or an exception.
      if (code != SQLITE_ROW) Fail(db_, "read a board");
      // The columns fill BoardRow by position, so the three queries must select the same six in
      // the same order.
      rows.push_back({ColumnText(statement, 0), ColumnText(statement, 1), ColumnText(statement, 2),
                      ColumnText(statement, 3), sqlite3_column_int64(statement, 4), sqlite3_column_int64(statement, 5)});
    }
    return rows;
  }

  std::vector<CountryCount> Countries(const std::string& game) override {
    sqlite3_stmt* statement = countries_.get();
    Use use(statement);
    BindText(statement, 1, game);
    std::vector<CountryCount> counts;
    for (;;) {
      const int code = sqlite3_step(statement);
      if (code == SQLITE_DONE) break;
      if (code != SQLITE_ROW) Fail(db_, "count countries");
      counts.push_back({ColumnText(statement, 0), sqlite3_column_int64(statement, 1)});
    }
    return counts;
  }

  // Reads a table, which shows that the database can be queried and not only that the handle is
  // open.
  void Ping() override { SchemaVersion(); }

  int SchemaVersion() override {
    // max() over an empty table still gives one row, holding NULL, which is read as 0.
    Statement statement(db_, "SELECT max(version) FROM schema_version");
    if (sqlite3_step(statement.get()) != SQLITE_ROW) Fail(db_, "read the schema version");
    return sqlite3_column_int(statement.get(), 0);
  }

 private:
  // For statements that return no rows: anything but DONE is a failure. Use resets the statement
  // on the way out, ready for the next batch.
  void Step(sqlite3_stmt* statement, const char* what) {
    Use use(statement);
    if (sqlite3_step(statement) != SQLITE_DONE) Fail(db_, what);
  }

  void Upsert(const PlayerPost& post, std::int64_t nowMs) {
    sqlite3_stmt* statement = upsert_.get();
    Use use(statement);
    BindText(statement, 1, post.game);
    BindText(statement, 2, post.idUser);
    BindText(statement, 3, post.name);
    BindText(statement, 4, post.avatar);
    BindText(statement, 5, post.country);
    sqlite3_bind_int64(statement, 6, post.score);
    sqlite3_bind_int64(statement, 7, nowMs);
    sqlite3_bind_int64(statement, 8, post.wins);
    sqlite3_bind_int64(statement, 9, post.losses);
    sqlite3_bind_int64(statement, 10, post.fails);
    if (sqlite3_step(statement) != SQLITE_DONE) Fail(db_, "store a post");
  }

  Database database_;  // closed after the statements below are finalised
  sqlite3* db_;
  // Members are built in the order they are declared, so database_ and db_ have to stand before
  // the statements prepared on them.
  Statement upsert_, topWorld_, topCountry_, topRace_, countries_, begin_, commit_;
};

// Creates the schema on first start and brings an older one up to this build's version, in one
// transaction, so that a crash leaves the old schema or the new one.
void Migrate(const std::string& path, int busyTimeoutMs) {
  Database database(Open(path, busyTimeoutMs));
  sqlite3* db = database.get();
  {
    Statement wal(db, "PRAGMA journal_mode = WAL");
    if (sqlite3_step(wal.get()) != SQLITE_ROW || ColumnText(wal.get(), 0) != "wal") Fail(db, "switch to WAL");
  }
  // Two servers starting on one file take turns: the second waits here, for the busy timeout at
  // most, and then reads the version the first has committed.
  Execute(db, "BEGIN IMMEDIATE");
  try {
    Execute(db, schema::kCreateVersionTable);
    int version = 0;
    {
      Statement read(db, "SELECT max(version) FROM schema_version");
      if (sqlite3_step(read.get()) == SQLITE_ROW) version = sqlite3_column_int(read.get(), 0);
    }
    // Refuses a file written by a newer server instead of working on tables it does not know. The
    // throw passes through the rollback below, so the file stays as it was.
    if (version > kSchemaVersion)
      throw std::runtime_error("sqlite: " + path + " holds schema version " + std::to_string(version) +
                               ", newer than this server's " + std::to_string(kSchemaVersion));
    // A new file reads as version 0 and runs this step; one at version 1 skips it. The version row
    // is written in the same transaction as the tables, so the two cannot disagree.
    if (version < 1) {
      for (const char* sql : schema::kCreateVersion1) Execute(db, sql);
      Execute(db, "INSERT INTO schema_version (version) VALUES (1)");
    }
    Execute(db, "COMMIT");
  } catch (...) {
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

// Copies the log into the database file a few times a second, without blocking readers or the
// writer (a passive checkpoint).
class Checkpointer {
 public:
  // Has a connection of its own, as the sessions' connections must not be shared between threads.
  // The thread starts in the body, when the members it uses are ready.
  Checkpointer(const std::string& path, int busyTimeoutMs) : db_(Open(path, busyTimeoutMs)) {
    thread_ = std::thread([this] {
      pthread_setname_np(pthread_self(), "checkpoint");
      Loop();
    });
  }
  ~Checkpointer() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    // The thread must have ended before the last checkpoint, which uses the same connection from
    // here. That pass copies what was committed since the thread's last one.
    thread_.join();
    sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  }
  Checkpointer(const Checkpointer&) = delete;
  Checkpointer& operator=(const Checkpointer&) = delete;

 private:
  void Loop() {
    std::unique_lock lock(mutex_);
    // False means that 250 ms went by without a stop, so a checkpoint is due; true ends the loop.
    // A stop set during a checkpoint is seen at once, because the condition is tested before
    // waiting.
    while (!wake_.wait_for(lock, std::chrono::milliseconds(250), [this] { return stopping_; })) {
      lock.unlock();
      // The result is not needed: what a passive pass cannot copy, for instance because a reader
      // still uses it, stays in the log for the next one.
      sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
      lock.lock();
    }
  }

  Database db_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::thread thread_;
};

class SqliteStore final : public Store {
 public:
  SqliteStore(std::string path, int busyTimeoutMs) : path_(std::move(path)), busyTimeoutMs_(busyTimeoutMs) {
    // Comes first: the file must be in WAL mode and hold its tables before the checkpointer or a
    // session opens it.
    Migrate(path_, busyTimeoutMs_);
    checkpointer_ = std::make_unique<Checkpointer>(path_, busyTimeoutMs_);
  }
  std::unique_ptr<StoreSession> OpenSession() override {
    return std::make_unique<SqliteSession>(path_, busyTimeoutMs_);
  }
  const char* Kind() const override { return "sqlite"; }
  // SQLite lets one transaction write at a time, so further writers would only wait for each
  // other's lock.
  bool SingleWriter() const override { return true; }

 private:
  std::string path_;
  int busyTimeoutMs_;
  std::unique_ptr<Checkpointer> checkpointer_;
};

}  // namespace

std::unique_ptr<Store> OpenSqliteStore(const std::string& path, int busyTimeoutMs) {
  return std::make_unique<SqliteStore>(path, busyTimeoutMs);
}

// An empty database string chooses SQLite; with PostgreSQL the path and the busy timeout are not
// used. Other strings are refused rather than taken for a file name, and the error does not repeat
// the value, which could hold a password.
std::unique_ptr<Store> OpenStore(const std::string& database, const std::string& sqlitePath, int busyTimeoutMs) {
  if (database.empty()) return OpenSqliteStore(sqlitePath, busyTimeoutMs);
  if (database.starts_with("postgresql://") || database.starts_with("postgres://") || database.starts_with("host="))
    return OpenPostgresStore(database);
  throw std::runtime_error("--database: not a PostgreSQL connection string (postgresql://...)");
}

}  // namespace trundelo::server
