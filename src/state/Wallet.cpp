/*
 * Forms sums in 64 bits and clamps them back to int: Add and AddCapped both go through
 * SaturatingSum, while Spend refuses any price that could take the stock out of range.
 */
#include "state/Wallet.h"

#include <algorithm>
#include <limits>

namespace wallet {
namespace {

constexpr std::int64_t kIntMax = std::numeric_limits<int>::max();
constexpr std::int64_t kIntMin = std::numeric_limits<int>::min();

}  // namespace

int SaturatingSum(int value, std::int64_t amount) {
  // Both fit 64 bits with room: an int plus an amount clamped to ±2^62 cannot overflow.
  const std::int64_t bounded = std::clamp<std::int64_t>(amount, -(std::int64_t{1} << 62), std::int64_t{1} << 62);
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{value} + bounded, kIntMin, kIntMax));
}

void Add(int& stock, std::int64_t amount) { stock = SaturatingSum(stock, amount); }

bool Spend(int& stock, std::int64_t price) {
  if (price < 0 || std::int64_t{stock} < price) return false;
  stock = static_cast<int>(std::int64_t{stock} - price);
  return true;
}

void AddCapped(int& stock, std::int64_t amount, int cap) {
  if (amount <= 0) return;
  const int limit = cap == kUnbounded ? std::numeric_limits<int>::max() : cap;
  // With stock 8, amount 5 and cap 10, the sum 13 becomes 10; without this return a stock of 12
  // would be lowered to 10.
  if (stock >= limit) return;
  stock = std::min(SaturatingSum(stock, amount), limit);
}

}  // namespace wallet
