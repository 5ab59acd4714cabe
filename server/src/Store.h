// The storage of the score server: one row per player and game, ranked lists read from indexes.
// Two back ends share this interface, the schema and the behaviour: SQLite (one file) and
// PostgreSQL (any number of server processes on one database).
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace trundelo::server {

// One validated post: the player's row as the game sends it.
struct PlayerPost {
  std::string game;  // the request's "table"
  std::string idUser;
  std::string name;
  std::string avatar;   // an http(s) address or "Null"
  std::string country;  // two capital letters or "Null"
  std::int64_t score = 0;
  std::int64_t wins = 0;
  std::int64_t losses = 0;
  std::int64_t fails = 0;
};

enum class Board { world, country, race };

struct BoardQuery {
  std::string game;
  Board board = Board::world;
  std::string country;  // the country board only
  int limit = 30;
};

// One ranked row. `value` is the best score, or the race score on the race board.
struct BoardRow {
  std::string idUser;
  std::string name;
  std::string avatar;
  std::string country;
  std::int64_t value = 0;
  std::int64_t score = 0;
};

struct CountryCount {
  std::string country;
  std::int64_t players = 0;
};

// The store cannot serve now (locked, unreachable, out of space); the request gets a 503 and a
// later one may succeed.
class StoreUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The schema version this build reads and writes; a store created by a newer build is refused.
inline constexpr int kSchemaVersion = 1;

// Race counters saturate here, far below the 64-bit range, so that the race score (three points
// a win, one a loss) can never overflow.
inline constexpr std::int64_t kRaceCounterCap = 1'000'000'000'000'000;

// Epoch milliseconds; ties in score rank the player who reached it first higher.
std::int64_t NowMilliseconds();

// One connection to the store, used by one thread at a time. Every method throws
// StoreUnavailable when the store cannot serve.
class StoreSession {
 public:
  virtual ~StoreSession() = default;
  // Stores every post in one transaction: all or none.
  virtual void PostBatch(std::span<const PlayerPost> posts, std::int64_t nowMs) = 0;
  virtual std::vector<BoardRow> Top(const BoardQuery& query) = 0;
  virtual std::vector<CountryCount> Countries(const std::string& game) = 0;
  // A cheap round trip that proves the store answers.
  virtual void Ping() = 0;
  virtual int SchemaVersion() = 0;
  // A session whose connection is lost is dropped by the pool and opened anew.
  virtual bool Broken() const { return false; }
};

class Store {
 public:
  virtual ~Store() = default;
  virtual std::unique_ptr<StoreSession> OpenSession() = 0;
  // "sqlite" or "postgresql".
  virtual const char* Kind() const = 0;
  // SQLite takes one writer at a time: posts then go through a single writer thread.
  virtual bool SingleWriter() const = 0;
};

// Opens the store named by `database` (a postgresql:// or postgres:// URL, or a key=value
// connection string starting with "host="), or the SQLite file `sqlitePath` when `database` is
// empty. Creates and migrates the schema. Throws std::runtime_error with a clear reason.
std::unique_ptr<Store> OpenStore(const std::string& database, const std::string& sqlitePath, int busyTimeoutMs);

}  // namespace trundelo::server
