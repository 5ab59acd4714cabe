// Ranked lists kept ready: served without the store while nothing changed them, read again once a
// post may have, and never kept from a read that a post overtook.
#include <gtest/gtest.h>

#include <functional>

#include "BoardCache.h"
#include "Form.h"
#include "RateLimiter.h"

namespace trundelo::server {
namespace {

// The name is the id with "N" in front, so Row("a", 30) shows up in a reply as "Na;Null;30".
BoardRow Row(const std::string& id, std::int64_t score, const std::string& country = "VN") {
  return {id, "N" + id, "Null", country, score, score};
}

// Uses game "g", the same one the Read helper asks for; wins, losses and fails stay 0, so only
// score and country vary.
PlayerPost Post(const std::string& id, std::int64_t score, const std::string& country = "VN") {
  PlayerPost post;
  post.game = "g";
  post.idUser = id;
  post.name = "N" + id;
  post.avatar = "Null";
  post.country = country;
  post.score = score;
  return post;
}

// A store double whose reads complete when the test says so.
struct FakeReads {
  int reads = 0;
  std::vector<BoardRow> rows;
  std::vector<std::function<void()>> pending;
  // When set, answers are parked in pending until the test runs them, which imitates a slow store.
  bool deferred = false;

  BoardCache::Loader Loader() {
    // The loader captures this object by pointer, so the tests declare the store before the cache
    // and it outlives the cache.
    return [this](const BoardQuery&, std::function<void(std::vector<BoardRow>, std::string)> done) {
      ++reads;
      // The rows are copied when the answer runs, not when the read was asked for.
      auto answer = [this, done] { done(rows, ""); };
      if (deferred) pending.push_back(answer);
      else answer();
    };
  }
};

std::string Read(BoardCache& cache, Board board = Board::world, int limit = 30, const std::string& country = "") {
  std::string reply;
  // The callback writes to a local by reference, so this helper needs a store that answers at
  // once; deferred must be false here.
  cache.Get("g", board, country, [&](std::shared_ptr<const BoardSnapshot> snapshot, const std::string& failure) {
    reply = snapshot ? snapshot->Reply(limit) : "failed: " + failure;
  });
  return reply;
}

TEST(BoardCache, ServesKeptListsWithoutTheStore) {
  FakeReads store;
  store.rows = {Row("a", 30), Row("b", 20)};
  // An hour's lifetime keeps expiry out of the test, so any second read would come from something
  // else.
  BoardCache cache(std::chrono::hours(1), store.Loader());
  EXPECT_EQ(Read(cache), "Na;Null;30\nNb;Null;20");
  // The shorter limit is cut from the same kept snapshot, so it costs no further read.
  EXPECT_EQ(Read(cache, Board::world, 1), "Na;Null;30");
  EXPECT_EQ(store.reads, 1);
}

TEST(BoardCache, APostThatMayChangeAListDropsIt) {
  FakeReads store;
  store.rows = {Row("a", 30), Row("b", 20)};
  BoardCache cache(std::chrono::hours(1), store.Loader());
  Read(cache);
  Read(cache, Board::country, 30, "VN");
  // Two reads were made so far, one per board; a US player can touch the world list but not
  // Vietnam's, hence three in total.
  cache.OnPosted(Post("c", 5, "US"));  // the lists are not full: any new player belongs in the world list
  Read(cache);
  Read(cache, Board::country, 30, "VN");
  EXPECT_EQ(store.reads, 3) << "the world list is read again, Vietnam's is kept";
  cache.OnPosted(Post("a", 10));  // a lower score, same name: nothing changes
  Read(cache);
  EXPECT_EQ(store.reads, 3);
  cache.OnPosted(Post("a", 31));  // a better score of a listed player
  Read(cache);
  EXPECT_EQ(store.reads, 4);
}

TEST(BoardCache, AFullListIgnoresPostsBelowItsLastRow) {
  FakeReads store;
  // Scores fall by one from 1000, so the last row holds 1001 - kMaxListLimit. The two posts below
  // need that to lie above 100 and not above 950.
  for (int i = 0; i < kMaxListLimit; ++i) store.rows.push_back(Row("p" + std::to_string(i), 1000 - i));
  BoardCache cache(std::chrono::hours(1), store.Loader());
  Read(cache);
  cache.OnPosted(Post("newcomer", 100));
  Read(cache);
  EXPECT_EQ(store.reads, 1);
  cache.OnPosted(Post("newcomer", 950));
  Read(cache);
  EXPECT_EQ(store.reads, 2);
}

TEST(BoardCache, AReadOvertakenByAPostIsNotKept) {
  FakeReads store;
  store.deferred = true;
  store.rows = {Row("a", 30)};
  BoardCache cache(std::chrono::hours(1), store.Loader());
  std::string first, second;
  cache.Get("g", Board::world, "", [&](auto snapshot, const std::string&) { first = snapshot->Reply(30); });
  // The first request is still unanswered, so this one joins it instead of starting another.
  cache.Get("g", Board::world, "", [&](auto snapshot, const std::string&) { second = snapshot->Reply(30); });
  EXPECT_EQ(store.reads, 1) << "concurrent requests share one read";
  cache.OnPosted(Post("b", 50));  // committed while the read ran
  // Runs the one shared load, which answers both waiting callers with the rows as they stood,
  // without "b".
  store.pending.front()();
  store.pending.clear();
  EXPECT_EQ(first, "Na;Null;30");
  EXPECT_EQ(second, "Na;Null;30");
  store.deferred = false;
  store.rows = {Row("b", 50), Row("a", 30)};
  // Had the overtaken result been kept, this would still show only "a".
  EXPECT_EQ(Read(cache), "Nb;Null;50\nNa;Null;30");
  EXPECT_EQ(store.reads, 2);
}

TEST(BoardCache, ListsExpire) {
  FakeReads store;
  store.rows = {Row("a", 1)};
  // With a lifetime of zero a list is already too old at the next request, so both calls read.
  BoardCache cache(std::chrono::milliseconds(0), store.Loader());
  Read(cache);
  Read(cache);
  EXPECT_EQ(store.reads, 2);
}

TEST(BoardCache, NoRowsReadNull) {
  FakeReads store;
  BoardCache cache(std::chrono::hours(1), store.Loader());
  // An empty list is a valid reply, told apart from a failed read, which the helper would show as
  // "failed: ".
  EXPECT_EQ(Read(cache), "null");
}

TEST(RateLimiter, AllowsTheBurstThenTheRate) {
  RateLimiter limiter(60, 3);  // one a second
  // Every call gets an explicit time based on this one, so the test needs no sleeping and cannot
  // depend on the machine's speed.
  const auto t = RateLimiter::Clock::now();
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(limiter.Allow("1.2.3.4", t));
  EXPECT_FALSE(limiter.Allow("1.2.3.4", t));
  EXPECT_TRUE(limiter.Allow("5.6.7.8", t)) << "addresses have their own buckets";
  // Half a second at one a second refills only half a request; by 1600 ms more than one whole
  // request is back.
  EXPECT_FALSE(limiter.Allow("1.2.3.4", t + std::chrono::milliseconds(500)));
  EXPECT_TRUE(limiter.Allow("1.2.3.4", t + std::chrono::milliseconds(1600)));
  // A rate of 0 switches the limit off: with a burst of 1, a hundred calls at the same instant all
  // pass.
  RateLimiter off(0, 1);
  for (int i = 0; i < 100; ++i) EXPECT_TRUE(off.Allow("x", t));
}

}  // namespace
}  // namespace trundelo::server
