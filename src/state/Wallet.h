// The one place money and stocks change: coins, keys, hoverboards, head starts, score boosters,
// mystery boxes and the run's coins. Every operation saturates in the stock's int (a stock never
// wraps, whatever amount a reply, a stored value or a long run brings) and works on the field
// passed in, so that the same rules hold for every Modules field.
#pragma once

#include <cstdint>

namespace wallet {

// A cap meaning "no cap".
inline constexpr int kUnbounded = -1;

// stock + amount, held within the int range (a negative amount takes away, never below INT_MIN).
void Add(int& stock, std::int64_t amount);

// Takes `price` (>= 0) when the stock holds it; false, and nothing changes, otherwise.
bool Spend(int& stock, std::int64_t price);

// Raises the stock by `amount` (>= 0) up to `cap` (kUnbounded: up to INT_MAX); a stock already
// above the cap is never lowered.
void AddCapped(int& stock, std::int64_t amount, int cap);

// The sum held within the int range (also for counters that are not money, such as revives).
int SaturatingSum(int value, std::int64_t amount);

}  // namespace wallet
