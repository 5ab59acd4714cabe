// The store threads: posts gathered into batches and answered after the commit, failures handed
// to every waiting post, sessions opened again once the store is back.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>

#include "StoreExecutor.h"

namespace trundelo::server {
namespace {

// A store double: counts batches, can refuse to open sessions or to commit.
struct FakeStore : Store {
  // The flags and counters are atomic because the test thread and the store threads use them at
  // the same time.
  std::atomic<bool> down{false};
  std::atomic<int> opened{0};
  std::atomic<int> batches{0};
  std::atomic<int> stored{0};
  std::atomic<int> entered{0};
  std::mutex gate;  // held by a test to keep the writer inside a batch

  struct Session : StoreSession {
    FakeStore& store;
    explicit Session(FakeStore& s) : store(s) {}
    void PostBatch(std::span<const PlayerPost> posts, std::int64_t) override {
      // Counted before the gate is taken, so a test can see that the writer is inside a batch
      // while it is still held there.
      ++store.entered;
      std::lock_guard hold(store.gate);
      // Checked before the counters change: a failing batch counts as neither a batch nor stored
      // posts.
      if (store.down) throw StoreUnavailable("fake: down");
      ++store.batches;
      store.stored += static_cast<int>(posts.size());
    }
    std::vector<BoardRow> Top(const BoardQuery&) override {
      if (store.down) throw StoreUnavailable("fake: down");
      return {};
    }
    std::vector<CountryCount> Countries(const std::string&) override { return {}; }
    void Ping() override {}
    int SchemaVersion() override { return kSchemaVersion; }
  };

  std::unique_ptr<StoreSession> OpenSession() override {
    if (down) throw StoreUnavailable("fake: cannot connect");
    ++opened;
    return std::make_unique<Session>(*this);
  }
  const char* Kind() const override { return "fake"; }
  // The exact batch count below needs one writer; a second could take some of the 50 posts while
  // the first is held.
  bool SingleWriter() const override { return true; }
};

PlayerPost Post(int i) {
  PlayerPost post;
  post.game = "g";
  post.idUser = "d" + std::to_string(i);
  return post;
}

TEST(StoreExecutor, PostsWaitingTogetherShareOneCommitAndAreAnsweredAfterIt) {
  FakeStore store;
  std::atomic<int> committedPosts{0};
  StoreExecutor executor(store, {}, [&](const std::vector<PlayerPost>& posts) { committedPosts += posts.size(); });
  std::promise<void> first;
  // Taken before the first post is queued, otherwise its batch could finish before the others
  // wait.
  std::unique_lock hold(store.gate);  // the first batch waits inside the store
  executor.Post(Post(0), [&](const auto& failure) {
    EXPECT_FALSE(failure);
    first.set_value();
  });
  while (store.entered == 0) std::this_thread::yield();
  std::atomic<int> answered{0};
  for (int i = 1; i <= 50; ++i)
    executor.Post(Post(i), [&](const auto& failure) {
      EXPECT_FALSE(failure);
      // 51 is the held post plus the 50 queued behind it: the commit callback must have seen them
      // all before any of the 50 is answered.
      EXPECT_GE(committedPosts.load(), 51) << "answered before its commit";
      ++answered;
    });
  hold.unlock();
  first.get_future().wait();
  // The future covers only the first post; Stop() waits for the remaining answers, so the counts
  // below are final.
  executor.Stop();
  EXPECT_EQ(answered, 50);
  EXPECT_EQ(store.stored, 51);
  EXPECT_EQ(store.batches, 2) << "the 50 posts that waited went in one batch";
}

TEST(StoreExecutor, AFailedCommitFailsEveryPostOfItsBatchAndTheStoreRecovers) {
  FakeStore store;
  StoreExecutor executor(store, {}, nullptr);
  store.down = true;
  std::promise<std::optional<std::string>> failed;
  executor.Post(Post(1), [&](const auto& failure) { failed.set_value(failure); });
  const auto failure = failed.get_future().get();
  ASSERT_TRUE(failure);
  // The text may come from opening the session or from the batch, depending on when the store went
  // down, so only their common part is checked.
  EXPECT_NE(failure->find("fake"), std::string::npos);
  std::promise<std::string> readFailure;
  // A reader gets no session and a reason if none could be opened; with an older session, Top()
  // throws instead. Either way a reason must result.
  executor.Read([&](StoreSession* session, const std::string& why) {
    std::string reason = why;
    if (session) {
      try {
        session->Top({});
      } catch (const std::exception& e) {
        reason = e.what();
      }
    }
    readFailure.set_value(reason);
  });
  EXPECT_FALSE(readFailure.get_future().get().empty());
  store.down = false;
  std::promise<std::optional<std::string>> stored;
  executor.Post(Post(2), [&](const auto& result) { stored.set_value(result); });
  EXPECT_FALSE(stored.get_future().get());
  executor.Stop();
  // Only the second post counts: the failed one was answered with its error and not tried again
  // later.
  EXPECT_EQ(store.stored, 1);
}

TEST(StoreExecutor, StopFinishesQueuedWorkAndRefusesLaterWork) {
  FakeStore store;
  StoreExecutor executor(store, {}, nullptr);
  std::atomic<int> done{0};
  for (int i = 0; i < 100; ++i) executor.Post(Post(i), [&](const auto& failure) { done += failure ? 0 : 1; });
  executor.Stop();
  EXPECT_EQ(done, 100);
  std::optional<std::string> late;
  // The callback runs before Post() returns, as late is read on the next line without waiting.
  executor.Post(Post(0), [&](const auto& failure) { late = failure; });
  EXPECT_TRUE(late);
}

}  // namespace
}  // namespace trundelo::server
