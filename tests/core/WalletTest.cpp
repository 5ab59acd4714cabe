// The wallet's saturating operations, the one way money and stocks change.
#include "state/Wallet.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

namespace {

// The amount is 64 bits wide while the stock is an int. INT_MAX plus INT64_MAX does not even fit
// in 64 bits, so the limit has to be applied without first forming the plain sum.
TEST(Wallet, AddSaturatesAtBothEndsOfTheIntRange) {
  const struct {
    int stock;
    std::int64_t amount;
    int expected;
  } cases[] = {
      {10, 5, 15},
      {INT_MAX - 1, 1, INT_MAX},
      {INT_MAX, 1, INT_MAX},
      {INT_MAX, INT64_MAX, INT_MAX},
      {100, -40, 60},
      {INT_MIN + 1, -5, INT_MIN},
      {0, INT64_MIN, INT_MIN},
      {INT_MAX, INT64_MIN, INT_MIN},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stock << " + " << c.amount);
    int stock = c.stock;
    wallet::Add(stock, c.amount);
    EXPECT_EQ(stock, c.expected);
    // Add changes the stock it is given and SaturatingSum returns the result, and both must agree
    // on every row.
    EXPECT_EQ(wallet::SaturatingSum(c.stock, c.amount), c.expected);
  }
}

// A refused price leaves the stock as it was. Zero counts as paid and a negative price is refused,
// so spending can't add money. The price 1 << 40 would become 0 if cut to 32 bits and would then
// pass as free.
TEST(Wallet, SpendTakesOnlyWhatTheStockHolds) {
  const struct {
    int stock;
    std::int64_t price;
    bool paid;
    int after;
  } cases[] = {
      {5, 5, true, 0},     {5, 6, false, 5},         {5, 0, true, 5},
      {5, -1, false, 5},   {INT_MAX, std::int64_t{1} << 40, false, INT_MAX},
      {-3, 1, false, -3},  {INT_MAX, INT_MAX, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stock << " - " << c.price);
    int stock = c.stock;
    EXPECT_EQ(wallet::Spend(stock, c.price), c.paid);
    EXPECT_EQ(stock, c.after);
  }
}

// The cap limits only what is added: 8 + 5 stops at 10, but a stock of 12 already above the cap
// stays 12. A negative amount changes nothing, and kUnbounded still saturates at INT_MAX.
TEST(Wallet, AddCappedStopsAtTheCapAndNeverLowersAStock) {
  const struct {
    int stock;
    std::int64_t amount;
    int cap;
    int expected;
  } cases[] = {
      {2, 3, 10, 5},  {8, 5, 10, 10}, {12, 1, 10, 12}, {2, -5, 10, 2},
      {INT_MAX - 1, 5, wallet::kUnbounded, INT_MAX}, {4, 1, wallet::kUnbounded, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stock << " + " << c.amount << " cap " << c.cap);
    int stock = c.stock;
    wallet::AddCapped(stock, c.amount, c.cap);
    EXPECT_EQ(stock, c.expected);
  }
}

}  // namespace
