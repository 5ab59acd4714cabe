// One event loop per network thread: a connection lives on one loop for its whole life, so its
// handlers never cross threads and the loops share no lock.
#pragma once

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

#include <pthread.h>

#include <atomic>
#include <string>
#include <memory>
#include <thread>
#include <vector>

namespace trundelo::server {

class IoPool {
 public:
  explicit IoPool(int threads) {
    for (int i = 0; i < (threads < 1 ? 1 : threads); ++i) {
      loops_.push_back(std::make_unique<boost::asio::io_context>(1));
      guards_.emplace_back(loops_.back()->get_executor());
    }
  }
  // The loop of the acceptor, the signals and the timers.
  boost::asio::io_context& First() { return *loops_.front(); }
  // Loops in turn, for new connections.
  boost::asio::io_context& Next() { return *loops_[next_++ % loops_.size()]; }
  // Runs every loop (the first on the calling thread) until Stop.
  void Run() {
    std::vector<std::thread> threads;
    for (std::size_t i = 1; i < loops_.size(); ++i)
      threads.emplace_back([this, i] {
        pthread_setname_np(pthread_self(), ("loop-" + std::to_string(i)).c_str());
        loops_[i]->run();
      });
    pthread_setname_np(pthread_self(), "loop-0");
    loops_.front()->run();
    for (std::thread& thread : threads) thread.join();
  }
  void Stop() {
    for (auto& loop : loops_) loop->stop();
  }

 private:
  std::vector<std::unique_ptr<boost::asio::io_context>> loops_;
  std::vector<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> guards_;
  std::atomic<std::size_t> next_{0};
};

}  // namespace trundelo::server
