/*
 * Callers queue work under one mutex, and two groups of threads take it off: readers run one job
 * at a time, writers drain a run of posts into a single transaction. Each thread owns its own
 * store session, opened at its first job, so sessions are not shared between threads. Callbacks
 * run outside the mutex: on a pool thread for queued work, or on the caller's thread when the
 * queue refuses it. Stopping lets the threads empty both queues before they are joined.
 */
#include "StoreExecutor.h"

#include <pthread.h>

#include <algorithm>
#include <tuple>

namespace trundelo::server {

StoreExecutor::StoreExecutor(Store& store, Settings settings, Committed committed)
    : store_(store), settings_(settings), committed_(std::move(committed)) {
  // Overrides the configured count: with such a store, ten requested writers become one.
  if (store_.SingleWriter()) settings_.writers = 1;
  // Zero or negative counts are raised to one, since a queue without a thread would never answer
  // its callers.
  settings_.readers = std::max(1, settings_.readers);
  settings_.writers = std::max(1, settings_.writers);
  // Named, so that top -H and a debugger tell the pools apart.
  for (int i = 0; i < settings_.readers; ++i)
    threads_.emplace_back([this] {
      pthread_setname_np(pthread_self(), "store-read");
      ReadLoop();
    });
  for (int i = 0; i < settings_.writers; ++i)
    threads_.emplace_back([this] {
      pthread_setname_np(pthread_self(), "store-write");
      WriteLoop();
    });
}

StoreExecutor::~StoreExecutor() { Stop(); }

void StoreExecutor::Stop() {
  {
    std::lock_guard lock(mutex_);
    // A repeated call, such as the destructor after an explicit stop, finds the threads joined and
    // returns.
    if (stopping_ && threads_.empty()) return;
    stopping_ = true;
  }
  // Every waiting thread must wake to see the flag; waking one would leave the others asleep and
  // the joins below stuck.
  readReady_.notify_all();
  writeReady_.notify_all();
  for (std::thread& thread : threads_)
    if (thread.joinable()) thread.join();
  threads_.clear();
}

void StoreExecutor::Post(PlayerPost post, PostDone done) {
  {
    std::unique_lock lock(mutex_);
    if (!stopping_ && posts_.size() < settings_.maxQueued) {
      posts_.push_back({std::move(post), std::move(done)});
      // Unlocked before the notify, so the woken thread does not run straight into a held mutex.
      lock.unlock();
      writeReady_.notify_one();
      return;
    }
  }
  done(std::string("store busy: too many posts waiting"));
}

void StoreExecutor::Read(ReadJob job) {
  const char* refusal = "the server is stopping";
  {
    std::unique_lock lock(mutex_);
    if (!stopping_ && reads_.size() < settings_.maxQueued) {
      reads_.push_back(std::move(job));
      lock.unlock();
      readReady_.notify_one();
      return;
    }
    if (!stopping_) refusal = "store busy: too many reads waiting";
  }
  // A refused job still runs once, here on the caller's thread, with a null session.
  job(nullptr, refusal);
}

// Opens the thread's session when it has none or lost its connection; a failure is retried at
// the next job, so the pool recovers once the store is back.
StoreSession* StoreExecutor::Session(std::unique_ptr<StoreSession>& session, std::string& failure) {
  if (session && session->Broken()) session.reset();
  if (!session) {
    try {
      session = store_.OpenSession();
    } catch (const std::exception& error) {
      failure = error.what();
      return nullptr;
    }
  }
  return session.get();
}

void StoreExecutor::ReadLoop() {
  std::unique_ptr<StoreSession> session;
  for (;;) {
    ReadJob job;
    {
      std::unique_lock lock(mutex_);
      readReady_.wait(lock, [&] { return stopping_ || !reads_.empty(); });
      // The wait ended with nothing queued, so the executor is stopping; jobs still queued at that
      // moment are run first.
      if (reads_.empty()) return;
      job = std::move(reads_.front());
      reads_.pop_front();
    }
    std::string failure;
    StoreSession* open = Session(session, failure);
    job(open, failure);
  }
}

void StoreExecutor::WriteLoop() {
  std::unique_ptr<StoreSession> session;
  std::vector<PendingPost> batch;
  std::vector<PlayerPost> posts;
  for (;;) {
    batch.clear();
    {
      std::unique_lock lock(mutex_);
      writeReady_.wait(lock, [&] { return stopping_ || !posts_.empty(); });
      if (posts_.empty()) return;
      while (!posts_.empty() && batch.size() < settings_.maxBatch) {
        batch.push_back(std::move(posts_.front()));
        posts_.pop_front();
      }
    }
    // One order for every writer, so that concurrent batches on PostgreSQL lock rows alike and
    // never deadlock; posts of one device keep their order (stable sort).
    std::stable_sort(batch.begin(), batch.end(), [](const PendingPost& a, const PendingPost& b) {
      return std::tie(a.post.game, a.post.idUser) < std::tie(b.post.game, b.post.idUser);
    });
    posts.clear();
    for (PendingPost& pending : batch) posts.push_back(pending.post);
    // Stays empty on success, which is what the callbacks take as stored.
    std::optional<std::string> failure;
    std::string openFailure;
    if (StoreSession* open = Session(session, openFailure)) {
      try {
        open->PostBatch(posts, NowMilliseconds());
        // Runs before the answers go out, so a client that reads after its answer does not meet a
        // list from before its post.
        if (committed_) committed_(posts);
      } catch (const std::exception& error) {
        failure = error.what();
      }
    } else {
      failure = openFailure;
    }
    // The batch is one transaction, so a single outcome answers every post in it.
    for (PendingPost& pending : batch) pending.done(failure);
  }
}

}  // namespace trundelo::server
