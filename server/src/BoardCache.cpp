/*
 * Keeps ranked boards in memory and lets concurrent requests for one board share a single store
 * read. Get either hands out a fresh snapshot or queues the waiter; the first one queued starts
 * the loader, whose answer comes back through Loaded and goes to the whole queue. OnPosted runs
 * beside this, dropping snapshots a post may have changed and noting the post for reads still
 * under way. mutex_ guards the entries, and neither the loader nor a waiter is called while it is
 * held.
 */
#include "BoardCache.h"

#include <algorithm>

#include "Form.h"

namespace trundelo::server {

std::string BoardSnapshot::Reply(int limit) const {
  if (rows.empty() || limit <= 0) return "null";
  const std::size_t count = std::min(rows.size(), static_cast<std::size_t>(limit));
  // A row's end excludes the line feed after it: the rows "Ann;Null;50" and "Bo;Null;7" end at 11
  // and 21, so a limit of 1 gives the first 11 bytes.
  return text.substr(0, rowEnds[count - 1]);
}

std::shared_ptr<const BoardSnapshot> MakeSnapshot(std::vector<BoardRow> rows) {
  auto snapshot = std::make_shared<BoardSnapshot>();
  for (const BoardRow& row : rows) {
    if (!snapshot->text.empty()) snapshot->text += '\n';
    snapshot->text.append(row.name).append(";").append(row.avatar).append(";").append(std::to_string(row.value));
    snapshot->rowEnds.push_back(snapshot->text.size());
  }
  snapshot->rows = std::move(rows);
  return snapshot;
}

void BoardCache::Get(const std::string& game, Board board, const std::string& country, Waiter waiter) {
  // The country counts only for the country board; dropping it otherwise lets requests with
  // different countries share one entry.
  Key key{game, board, board == Board::country ? country : std::string()};
  BoardQuery query{game, board, std::get<2>(key), kMaxListLimit};
  std::shared_ptr<const BoardSnapshot> fresh;
  {
    std::lock_guard lock(mutex_);
    Entry& entry = entries_[key];
    if (entry.snapshot && !entry.loading && Clock::now() - entry.readAt < lifetime_) {
      fresh = entry.snapshot;
    } else {
      entry.waiters.push_back(std::move(waiter));
      if (entry.loading) return;
      entry.loading = true;
      // Posts noted from here on belong to this read; the lock makes the reset and the loading
      // mark one step for OnPosted.
      entry.missed.clear();
      entry.missedTooMany = false;
    }
  }
  if (fresh) {
    waiter(std::move(fresh), std::string());
    return;
  }
  // The callback holds a bare this, so the cache must outlive the reads it started.
  loader_(query, [this, key](std::vector<BoardRow> rows, std::string failure) { Loaded(key, std::move(rows), failure); });
}

void BoardCache::Loaded(const Key& key, std::vector<BoardRow> rows, const std::string& failure) {
  std::shared_ptr<const BoardSnapshot> snapshot;
  if (failure.empty()) snapshot = MakeSnapshot(std::move(rows));
  std::vector<Waiter> waiters;
  {
    std::lock_guard lock(mutex_);
    // Still there, since OnPosted does not erase an entry that is loading.
    Entry& entry = entries_[key];
    waiters.swap(entry.waiters);
    entry.loading = false;
    // A post that committed while this read ran may be missing from it: answer the waiters, but
    // keep the rows only when none of those posts could have changed them.
    const bool complete = snapshot && !entry.missedTooMany &&
                          std::none_of(entry.missed.begin(), entry.missed.end(),
                                       [&](const PlayerPost& post) { return MayChange(key, *snapshot, post); });
    entry.missed.clear();
    if (complete) {
      entry.snapshot = snapshot;
      entry.readAt = Clock::now();
    } else {
      entry.snapshot.reset();
    }
  }
  for (Waiter& waiter : waiters) waiter(snapshot, failure);
}

bool BoardCache::MayChange(const Key& key, const BoardSnapshot& snapshot, const PlayerPost& post) {
  const auto& [game, board, country] = key;
  if (game != post.game) return false;
  const auto own = std::find_if(snapshot.rows.begin(), snapshot.rows.end(),
                                [&](const BoardRow& row) { return row.idUser == post.idUser; });
  const bool racePoints = post.wins > 0 || post.losses > 0;
  if (own != snapshot.rows.end()) {
    // The player's own row changes when anything shown or ranked differs.
    return post.score > own->score || post.name != own->name || post.avatar != own->avatar ||
           post.country != own->country || (board == Board::race && racePoints);
  }
  if (board == Board::country && country != post.country) return false;
  // A board with fewer than 100 rows has room for a newcomer with any score.
  if (snapshot.rows.size() < static_cast<std::size_t>(kMaxListLimit)) return true;
  if (board == Board::race && racePoints) return true;
  // A full board may change once the score reaches its last row; a tie counts too, since the order
  // among equals is not known here.
  return post.score >= snapshot.rows.back().score;
}

void BoardCache::OnPosted(const PlayerPost& post) {
  constexpr std::size_t kMaxMissed = 1024;
  std::lock_guard lock(mutex_);
  for (auto it = entries_.begin(); it != entries_.end();) {
    Entry& entry = it->second;
    if (entry.loading && std::get<0>(it->first) == post.game) {
      if (entry.missed.size() < kMaxMissed) entry.missed.push_back(post);
      else entry.missedTooMany = true;
    }
    if (entry.snapshot && MayChange(it->first, *entry.snapshot, post)) entry.snapshot.reset();
    if (!entry.snapshot && !entry.loading) it = entries_.erase(it);
    else ++it;
  }
}

std::size_t BoardCache::KeptCount() {
  std::lock_guard lock(mutex_);
  std::size_t kept = 0;
  for (const auto& [key, entry] : entries_) kept += entry.snapshot ? 1 : 0;
  return kept;
}

}  // namespace trundelo::server
