// The mapping from the engine's 64-bit words to ranges, written out so it never depends on the
// standard library's distributions (whose output differs between implementations).
#include "platform/Random.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace platform {
namespace {

constexpr std::uint64_t kDefaultSeed = std::mt19937_64::default_seed;

std::mt19937_64& Engine() {
  static std::mt19937_64 engine(kDefaultSeed);
  return engine;
}

// Uniform in [0, span) for span >= 1 without modulo bias: draws below 2^64 mod span are redrawn,
// so the accepted draws cover every residue equally often.
std::uint64_t Below(std::uint64_t span) {
  const std::uint64_t threshold = (0 - span) % span;
  for (;;) {
    const std::uint64_t draw = Engine()();
    if (draw >= threshold) return draw % span;
  }
}

}  // namespace

void Random::Seed(std::uint64_t seed) { Engine().seed(seed); }

std::uint64_t Random::Next() { return Engine()(); }

int Random::Range(int low, int high) {
  if (high <= low) return low;
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low);
  return static_cast<int>(static_cast<std::int64_t>(low) + static_cast<std::int64_t>(Below(span)));
}

float Random::Range(float low, float high) {
  if (low == high || std::isnan(low) || std::isnan(high)) return low;
  // 53 random bits as a fraction in [0, 1]; the sum is done in double so that even
  // -FLT_MAX..FLT_MAX cannot overflow. Separate statements keep compilers from fusing the
  // multiply and add (which would change results between platforms).
  const double t = static_cast<double>(Next() >> 11) / 9007199254740991.0;  // 2^53 - 1
  const double span = static_cast<double>(high) - static_cast<double>(low);
  const double offset = span * t;
  const double value = static_cast<double>(low) + offset;
  const auto [lowest, highest] = std::minmax(low, high);
  return std::clamp(static_cast<float>(value), lowest, highest);
}

float Random::Value() {
  // 24 random bits over 2^24 - 1: exact in float, and both 0 and 1 can come out.
  return static_cast<float>(Next() >> 40) / 16777215.0f;
}

}  // namespace platform
