// The game's random generator: fixed engine, fixed mapping, ranges kept, no overflow.
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <map>
#include <vector>

namespace {

using platform::Random;

// The loop starts at 1 and throws away 9999 outputs, so the call after it gives the 10000th.
TEST(RandomTest, EngineIsTheStandardMersenneTwister64) {
  // The C++ standard fixes the 10000th output of a default-seeded mt19937_64.
  Random::Seed(5489);
  for (int i = 1; i < 10000; ++i) Random::Next();
  EXPECT_EQ(Random::Next(), 9981545732273789042ull);
}

// All calls draw from one shared engine, so the order matters: one more draw anywhere shifts every
// value after it. The floats are compared exactly on purpose, since even a change in rounding
// would alter seeded runs.
TEST(RandomTest, MappingToRangesIsFixed) {
  // Recorded draws (checked against an independent implementation): a change here would make
  // seeded runs differ between builds.
  Random::Seed(12345);
  EXPECT_EQ(Random::Range(-50, 100), 46);
  EXPECT_EQ(Random::Range(-50, 100), 21);
  EXPECT_EQ(Random::Range(-50, 100), 85);
  EXPECT_EQ(Random::Range(-50, 100), 4);
  EXPECT_EQ(Random::Range(-2.5f, 7.25f), 3.100900173187256f);
  EXPECT_EQ(Random::Range(-2.5f, 7.25f), -0.47501736879348755f);
  EXPECT_EQ(Random::Range(-2.5f, 7.25f), -2.22053861618042f);
  EXPECT_EQ(Random::Value(), 0.6889244914054871f);
  EXPECT_EQ(Random::Value(), 0.4693433344364166f);
  EXPECT_EQ(Random::Value(), 0.2071525603532791f);
}

// Reseeds, then interleaves the four kinds of draw, 2000 values in all, so that a state kept by
// one kind would show in the others.
std::vector<double> MixedDraws(std::uint64_t seed) {
  Random::Seed(seed);
  std::vector<double> draws;
  for (int i = 0; i < 500; ++i) {
    // Dropping 12 bits leaves 52, which a double holds exactly, so no difference is lost to
    // rounding.
    draws.push_back(static_cast<double>(Random::Next() >> 12));
    draws.push_back(Random::Range(-1000, 1000));
    draws.push_back(Random::Range(-3.0f, 9.0f));
    draws.push_back(Random::Value());
  }
  return draws;
}

TEST(RandomTest, SameSeedGivesTheSameSequence) {
  const auto first = MixedDraws(77);
  MixedDraws(78);  // state in between must not matter
  EXPECT_EQ(MixedDraws(77), first);
  EXPECT_NE(MixedDraws(78), first);
}

// Seven values are possible, -3 to 3, and the upper bound 4 must never appear. Each is expected
// 14000 / 7 = 2000 times.
TEST(RandomTest, IntRangeIsHalfOpenAndEven) {
  constexpr int kDraws = 14000;
  std::map<int, int> counts;
  for (int i = 0; i < kDraws; ++i) ++counts[Random::Range(-3, 4)];
  ASSERT_EQ(counts.size(), 7u);
  EXPECT_EQ(counts.begin()->first, -3);
  EXPECT_EQ(counts.rbegin()->first, 3);
  for (const auto& [value, count] : counts) {
    EXPECT_NEAR(count, kDraws / 7, 200) << "value " << value;  // about 6 standard deviations
  }
}

// The distance from INT_MIN to INT_MAX is 2^32 - 1, too large for an int, so a plain signed
// subtraction would overflow. Seeing both signs shows that the range has not collapsed to one
// side.
TEST(RandomTest, IntRangeHandlesExtremeBounds) {
  bool negative = false;
  bool positive = false;
  for (int i = 0; i < 2000; ++i) {
    const int value = Random::Range(INT_MIN, INT_MAX);
    EXPECT_LT(value, INT_MAX);
    negative = negative || value < 0;
    positive = positive || value > 0;
  }
  EXPECT_TRUE(negative);
  EXPECT_TRUE(positive);
  for (int i = 0; i < 100; ++i) {
    // Ranges that hold a single value, at either end of the type.
    EXPECT_EQ(Random::Range(INT_MIN, INT_MIN + 1), INT_MIN);
    EXPECT_EQ(Random::Range(INT_MAX - 1, INT_MAX), INT_MAX - 1);
    EXPECT_LT(Random::Range(INT_MIN, 0), 0);
    EXPECT_GE(Random::Range(0, INT_MAX), 0);
  }
}

// With high at or below low there is nothing to choose from, and low comes back: (5, 4) gives 5.
TEST(RandomTest, EmptyOrReversedIntRangeGivesLow) {
  const std::pair<int, int> cases[] = {{5, 5}, {5, 4}, {0, -1}, {INT_MAX, INT_MIN}, {INT_MIN, INT_MIN}, {-7, -7}};
  for (const auto& [low, high] : cases) EXPECT_EQ(Random::Range(low, high), low) << low << ", " << high;
}

// The bounds are given in both orders and must behave alike.
TEST(RandomTest, FloatRangeIsClosedOrderInsensitiveAndSpread) {
  for (const auto& [low, high] : {std::pair{2.0f, 5.0f}, std::pair{5.0f, 2.0f}}) {
    double sum = 0;
    // Both start outside 2 to 5, so the first draw replaces them.
    float smallest = 10;
    float largest = -10;
    constexpr int kDraws = 10000;
    for (int i = 0; i < kDraws; ++i) {
      const float value = Random::Range(low, high);
      ASSERT_GE(value, 2.0f);
      ASSERT_LE(value, 5.0f);
      sum += value;
      smallest = std::min(smallest, value);
      largest = std::max(largest, value);
    }
    EXPECT_NEAR(sum / kDraws, 3.5, 0.05);
    // About 33 of the 10000 draws should fall within 0.01 of each bound, so missing one by chance
    // is next to impossible.
    EXPECT_LT(smallest, 2.01f);
    EXPECT_GT(largest, 4.99f);
  }
}

TEST(RandomTest, FloatRangeStaysInsideAwkwardBounds) {
  for (int i = 0; i < 2000; ++i) {
    // The width of this range, twice FLT_MAX, is infinite as a float.
    const float wide = Random::Range(-FLT_MAX, FLT_MAX);
    EXPECT_TRUE(std::isfinite(wide));
    // Floats near 1e8 are 8 apart, so only three values fit, and rounding could easily step past a
    // bound.
    const float coarse = Random::Range(1e8f, 1e8f + 16.0f);  // few representable values between
    EXPECT_GE(coarse, 1e8f);
    EXPECT_LE(coarse, 1e8f + 16.0f);
    const float tiny = Random::Range(-FLT_MIN, FLT_MIN);
    EXPECT_GE(tiny, -FLT_MIN);
    EXPECT_LE(tiny, FLT_MIN);
  }
  EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
  // A NaN bound gives low, as an empty range does.
  EXPECT_EQ(Random::Range(-0.25f, NAN), -0.25f);
}

TEST(RandomTest, ValueCoversTheUnitIntervalEvenly) {
  constexpr int kDraws = 20000;
  int buckets[10] = {};
  for (int i = 0; i < kDraws; ++i) {
    const float value = Random::Value();
    ASSERT_GE(value, 0.0f);
    ASSERT_LE(value, 1.0f);
    // Value may return exactly 1, which would index bucket 10; it is counted in the last bucket
    // instead.
    ++buckets[std::min(9, static_cast<int>(value * 10))];
  }
  for (int bucket : buckets) EXPECT_NEAR(bucket, kDraws / 10, 260);  // about 6 standard deviations
}

}  // namespace
