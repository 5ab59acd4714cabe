// The play head of a clip: time, wrapping, the end of once clips, and which events a step passes.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/AnimationClip.h"

namespace platform {

// The stretch of unwrapped clip time one step covered.
struct PlayheadSpan {
  double from = 0.0;
  double to = 0.0;
  bool includeFrom = false;  // the first step after a (re)start: events at the start time fire
};

class AnimationPlayhead {
 public:
  // A step covering more passes of a looping clip than this fires only the events of its last
  // passes (a very long frame must not call thousands of methods).
  static constexpr int kMaxEventPasses = 8;

  // Unwrapped seconds: grows past the length for loop and ping-pong clips (passes counted from
  // the start), stays within [0, length] for once and clamp-forever clips.
  double time = 0.0;
  bool fresh = true;  // not stepped since the last restart

  void Restart(double start) {
    time = start;
    fresh = true;
  }

  // Moves the play head by `delta` seconds (negative: backwards). `finished` is set when a once
  // clip reaches its end (the start when playing backwards); a zero-length once clip ends at once.
  PlayheadSpan Advance(double delta, float length, WrapMode wrap, bool& finished) {
    PlayheadSpan span{time, time, fresh};
    finished = false;
    double to = time + delta;
    if (Clamped(length, wrap)) {
      to = std::clamp(to, 0.0, static_cast<double>(length));
      finished = wrap == WrapMode::once &&
                 (length <= 0.0f || (delta > 0.0 && to >= length) || (delta < 0.0 && to <= 0.0));
    }
    span.to = to;
    time = to;
    fresh = false;
    return span;
  }

  // The clip time to sample.
  float SampleTime(float length, WrapMode wrap) const {
    if (length <= 0.0f) return 0.0f;
    const double l = length;
    switch (wrap) {
      case WrapMode::loop: return static_cast<float>(Positive(std::fmod(time, l), l));
      case WrapMode::pingPong: {
        double m = Positive(std::fmod(time, 2.0 * l), 2.0 * l);
        return static_cast<float>(m <= l ? m : 2.0 * l - m);
      }
      case WrapMode::once:
      case WrapMode::clampForever: break;
    }
    return static_cast<float>(std::clamp(time, 0.0, l));
  }

  // Time over length: 1 at the end of the first pass, 2 after two passes of a loop.
  float NormalizedTime(float length) const {
    return length > 0.0f ? static_cast<float>(time / length) : 1.0f;
  }

  static bool Clamped(float length, WrapMode wrap) {
    return length <= 0.0f || wrap == WrapMode::once || wrap == WrapMode::clampForever;
  }

 private:
  static double Positive(double m, double period) { return m < 0.0 ? m + period : m; }
};

// Calls `onEvent(const AnimationEvent&)` for every event of `clip` that `span` passes, in play
// order, once per pass. `onEvent` returns false to stop (its player changed or went away); the
// function then returns false at once without touching anything else.
template <class OnEvent>
bool DispatchEvents(const AnimationClip& clip, WrapMode wrap, const PlayheadSpan& span, OnEvent&& onEvent) {
  const auto& events = clip.events();
  if (events.empty()) return true;
  const bool forward = span.to >= span.from;
  if (span.to == span.from && !span.includeFrom) return true;
  auto passes = [&](double at) {
    if (forward) return (at > span.from || (span.includeFrom && at == span.from)) && at <= span.to;
    return (at < span.from || (span.includeFrom && at == span.from)) && at >= span.to;
  };
  const std::size_t count = events.size();
  const double length = clip.length();

  if (AnimationPlayhead::Clamped(clip.length(), wrap)) {
    for (std::size_t n = 0; n < count; ++n) {
      const AnimationEvent& event = events[forward ? n : count - 1 - n];
      if (passes(std::min(static_cast<double>(event.time), length)) && !onEvent(event)) return false;
    }
    return true;
  }

  // Pass k covers [k * length, (k + 1) * length]; odd passes of a ping-pong clip run backwards.
  const double lo = std::min(span.from, span.to);
  const double hi = std::max(span.from, span.to);
  auto first = static_cast<std::int64_t>(std::ceil(lo / length)) - 1;  // the passes touching [lo, hi]
  auto last = static_cast<std::int64_t>(std::floor(hi / length));
  if (last - first + 1 > AnimationPlayhead::kMaxEventPasses) {
    if (forward) first = last - AnimationPlayhead::kMaxEventPasses + 1;
    else last = first + AnimationPlayhead::kMaxEventPasses - 1;
  }
  const bool pingPong = wrap == WrapMode::pingPong;
  for (std::int64_t step = 0; step <= last - first; ++step) {
    const std::int64_t k = forward ? first + step : last - step;
    const bool mirrored = pingPong && (k & 1) != 0;
    const double start = static_cast<double>(k) * length;
    const double end = start + length;
    // Ascending clip time inside the pass when moving forward through an unmirrored pass.
    const bool ascending = forward != mirrored;
    for (std::size_t n = 0; n < count; ++n) {
      const AnimationEvent& event = events[ascending ? n : count - 1 - n];
      const double at = start + (mirrored ? length - static_cast<double>(event.time) : event.time);
      // Where passes meet, an event at the boundary belongs to the pass the head moves into:
      // a ping-pong turn shows the same event twice, and a restart must not fire the pass behind.
      const bool leavingCopy = forward ? at == end : at == start;
      if (leavingCopy && (pingPong || at == span.from)) continue;
      if (passes(at) && !onEvent(event)) return false;
    }
  }
  return true;
}

}  // namespace platform
