#include "RateLimiter.h"

#include <algorithm>

namespace trundelo::server {

namespace {
constexpr std::size_t kPruneAbove = 100000;
constexpr std::size_t kForgetAbove = 1000000;
}  // namespace

bool RateLimiter::Allow(const std::string& address, Clock::time_point now) {
  if (perSecond_ <= 0) return true;
  std::lock_guard lock(mutex_);
  if (buckets_.size() > kPruneAbove || now - lastPrune_ > std::chrono::minutes(1)) Prune(now);
  // A flood from more addresses than a server ever sees at once (spoofed or a huge IPv6 range):
  // forget them all rather than grow without bound.
  if (buckets_.size() > kForgetAbove) buckets_.clear();
  auto [it, added] = buckets_.try_emplace(address, Bucket{burst_, now});
  Bucket& bucket = it->second;
  const double elapsed = std::chrono::duration<double>(now - bucket.at).count();
  bucket.tokens = std::min(burst_, bucket.tokens + std::max(0.0, elapsed) * perSecond_);
  bucket.at = now;
  if (bucket.tokens < 1.0) return false;
  bucket.tokens -= 1.0;
  return true;
}

// A bucket that has refilled completely is the same as no bucket.
void RateLimiter::Prune(Clock::time_point now) {
  lastPrune_ = now;
  const double refill = burst_ / perSecond_;
  for (auto it = buckets_.begin(); it != buckets_.end();) {
    if (std::chrono::duration<double>(now - it->second.at).count() >= refill) it = buckets_.erase(it);
    else ++it;
  }
}

}  // namespace trundelo::server
