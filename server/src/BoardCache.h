// The ranked lists kept ready: for each board, its first 100 rows and their reply text, so that a
// list request costs a lookup and a copy. A post that could change a kept board removes it; an
// entry also expires after a while, so that posts through other server processes sharing the
// database show up.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include "Store.h"

namespace trundelo::server {

// A board as read from the store, with its reply text ("name;avatar;value" rows, best first,
// separated by line feeds) and where each row ends, so that any limit is a prefix.
struct BoardSnapshot {
  std::vector<BoardRow> rows;
  std::string text;
  std::vector<std::size_t> rowEnds;

  // The reply for the first `limit` rows: "null" when there are none.
  std::string Reply(int limit) const;
};

std::shared_ptr<const BoardSnapshot> MakeSnapshot(std::vector<BoardRow> rows);

class BoardCache {
 public:
  using Clock = std::chrono::steady_clock;
  using Waiter = std::function<void(std::shared_ptr<const BoardSnapshot> snapshot, const std::string& failure)>;
  // Reads the board from the store and calls back with the rows or the failure (on any thread).
  using Loader = std::function<void(const BoardQuery& query, std::function<void(std::vector<BoardRow>, std::string)>)>;

  BoardCache(std::chrono::milliseconds lifetime, Loader loader) : lifetime_(lifetime), loader_(std::move(loader)) {}

  // Calls `waiter` with the board's snapshot: at once when it is kept and fresh, otherwise once the
  // store answers. Requests for a board already being read wait for that one read.
  void Get(const std::string& game, Board board, const std::string& country, Waiter waiter);

  // After a post committed: forgets every kept board the post may have changed.
  void OnPosted(const PlayerPost& post);

  std::size_t KeptCount();

 private:
  using Key = std::tuple<std::string, Board, std::string>;
  struct Entry {
    std::shared_ptr<const BoardSnapshot> snapshot;
    Clock::time_point readAt;
    bool loading = false;
    // Posts that committed while the read ran: the read may or may not show them.
    std::vector<PlayerPost> missed;
    bool missedTooMany = false;
    std::vector<Waiter> waiters;
  };

  void Loaded(const Key& key, std::vector<BoardRow> rows, const std::string& failure);
  static bool MayChange(const Key& key, const BoardSnapshot& snapshot, const PlayerPost& post);

  std::chrono::milliseconds lifetime_;
  Loader loader_;
  std::mutex mutex_;
  std::map<Key, Entry> entries_;
};

}  // namespace trundelo::server
