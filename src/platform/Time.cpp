/*
 * Forwards every static call to the running engine's clock and keeps no state of its own.
 */
#include "platform/Time.h"

#include "platform/Engine.h"

namespace platform {

float Time::DeltaTime() { return Engine::Get().clock().deltaTime; }
float Time::UnscaledDeltaTime() { return Engine::Get().clock().unscaledDeltaTime; }
float Time::SmoothDeltaTime() { return Engine::Get().clock().smoothDeltaTime; }
// The narrowing costs precision as time grows: past 131072 seconds neighbouring floats are 1/64 s
// apart, so use TimeSinceStartPrecise for long spans.
float Time::TimeSinceStart() { return static_cast<float>(Engine::Get().clock().time); }
double Time::TimeSinceStartPrecise() { return Engine::Get().clock().time; }
float Time::UnscaledTime() { return static_cast<float>(Engine::Get().clock().unscaledTime); }
float Time::TimeScale() { return Engine::Get().clock().timeScale; }
void Time::SetTimeScale(float scale) { Engine::Get().SetTimeScale(scale); }
std::uint64_t Time::FrameCount() { return Engine::Get().clock().frameCount; }

}  // namespace platform
