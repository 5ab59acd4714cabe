// Critically damped spring smoothing: moves a value toward a target so that it arrives after
// about `smoothTime` seconds without overshooting, carrying its velocity from call to call.
#pragma once

#include "platform/Math.h"

namespace camera_smoothing {

// One step of `deltaTime` seconds from `current` toward `target`; `velocity` is the smoothing
// state and is updated. With ω = 2 / smoothTime and x = ω·deltaTime the decay is
// e = 1 / (1 + x + 0.48x² + 0.235x³); a result that would pass the target stops on it with
// zero velocity. There is no speed limit. Smoothing times below 0.0001 s count as 0.0001 s.
platform::Vec3 SmoothDamp(platform::Vec3 current, platform::Vec3 target, platform::Vec3& velocity, float smoothTime,
                          float deltaTime);

// `angle` moved by whole turns to lie within half a turn of `reference`: the same direction,
// so smoothing from 359.9 toward 0 takes the short way.
float NearestEquivalentAngle(float angle, float reference);

}  // namespace camera_smoothing
