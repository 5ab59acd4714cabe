// The game's one random generator. Seeded, it gives the same draws on every compiler and standard
// library: the engine is std::mt19937_64 (its output is fixed by the C++ standard) and the mapping
// to ranges is our own integer and IEEE arithmetic. Main thread only.
#pragma once

#include <cstdint>

namespace platform {

class Random {
 public:
  static void Seed(std::uint64_t seed);

  // The next raw 64 bits of the engine.
  static std::uint64_t Next();

  // An integer in [low, high), every value equally likely; `low` when high <= low.
  static int Range(int low, int high);

  // A float between `low` and `high`, both included, in either order (like a lerp). Finite
  // arguments; a NaN argument gives `low`.
  static float Range(float low, float high);

  // A float in [0, 1], both included.
  static float Value();
};

}  // namespace platform
