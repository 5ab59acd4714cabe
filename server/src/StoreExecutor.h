// Runs store work off the network threads: reads on a pool of sessions (the connection pool),
// posts gathered into batches that a writer commits in one transaction (one writer for SQLite,
// which takes one at a time; several for PostgreSQL).
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Store.h"

namespace trundelo::server {

class StoreExecutor {
 public:
  // Called with nothing on success, or the reason the store could not serve.
  using PostDone = std::function<void(const std::optional<std::string>& failure)>;
  // Called on a pool thread with a session, or with null and the reason none could be opened.
  using ReadJob = std::function<void(StoreSession* session, const std::string& failure)>;
  // Runs after a batch committed, before its posts are answered (the list cache's invalidation).
  using Committed = std::function<void(const std::vector<PlayerPost>& posts)>;

  struct Settings {
    int readers = 4;
    int writers = 1;
    std::size_t maxBatch = 256;
    std::size_t maxQueued = 20000;  // posts (and reads) waiting beyond this are refused as unavailable
  };

  StoreExecutor(Store& store, Settings settings, Committed committed);
  ~StoreExecutor();
  StoreExecutor(const StoreExecutor&) = delete;
  StoreExecutor& operator=(const StoreExecutor&) = delete;

  void Post(PlayerPost post, PostDone done);
  void Read(ReadJob job);
  // Finishes every queued job, then joins the threads.
  void Stop();

 private:
  struct PendingPost {
    PlayerPost post;
    PostDone done;
  };

  void ReadLoop();
  void WriteLoop();
  StoreSession* Session(std::unique_ptr<StoreSession>& session, std::string& failure);

  Store& store_;
  Settings settings_;
  Committed committed_;

  std::mutex mutex_;
  std::condition_variable readReady_, writeReady_;
  std::deque<ReadJob> reads_;
  std::deque<PendingPost> posts_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace trundelo::server
