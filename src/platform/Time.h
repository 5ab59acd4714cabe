// Game time: frame time, the fixed physics step, time scale and unscaled time.
#pragma once

#include <cstdint>

namespace platform {

// The engine's clock. Scaled time drives timed calls, delays, physics steps and animation;
// unscaled time keeps running at time scale 0 (the pause dialog's resume countdown uses it).
struct Clock {
  static constexpr float kFixedDeltaTime = 0.02f;  // 50 physics steps per second
  static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;  // a long frame runs at most this much

  float deltaTime = 0.0f;          // scaled; the fixed step while physics steps run
  float unscaledDeltaTime = 0.0f;
  float smoothDeltaTime = 0.0f;    // exponentially smoothed scaled frame time
  float timeScale = 1.0f;
  double time = 0.0;               // scaled seconds since start
  double unscaledTime = 0.0;
  double fixedTime = 0.0;          // scaled time of the last physics step
  std::uint64_t frameCount = 0;
  bool inFixedStep = false;
};

// Static view of the running engine's clock, for game code.
class Time {
 public:
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float SmoothDeltaTime();
  static float FixedDeltaTime() { return Clock::kFixedDeltaTime; }
  static float TimeSinceStart();  // scaled
  static double TimeSinceStartPrecise();
  static float UnscaledTime();
  static float TimeScale();
  static void SetTimeScale(float scale);  // negative values read as 0
  static std::uint64_t FrameCount();
};

}  // namespace platform
