// Posts per client address: a token bucket per address, refilled at a steady rate. Buckets of
// addresses that went quiet are dropped, so memory stays bounded by the active addresses.
#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace trundelo::server {

class RateLimiter {
 public:
  using Clock = std::chrono::steady_clock;
  // `perMinute` 0 turns the limit off.
  RateLimiter(double perMinute, double burst) : perSecond_(perMinute / 60.0), burst_(burst < 1 ? 1 : burst) {}
  // Takes one token of `address`; false when it has none left.
  bool Allow(const std::string& address, Clock::time_point now = Clock::now());

 private:
  struct Bucket {
    double tokens;
    Clock::time_point at;
  };
  void Prune(Clock::time_point now);

  double perSecond_;
  double burst_;
  std::mutex mutex_;
  std::unordered_map<std::string, Bucket> buckets_;
  Clock::time_point lastPrune_{};
};

}  // namespace trundelo::server
