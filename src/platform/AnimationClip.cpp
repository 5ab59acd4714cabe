// Clip building, validation and curve sampling.
#include "platform/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/ContentError.h"

namespace platform {

int ValueCount(CurveProperty property) {
  switch (property) {
    case CurveProperty::localPosition:
    case CurveProperty::localEulerAngles:
    case CurveProperty::localScale: return 3;
    case CurveProperty::localRotation:
    case CurveProperty::color: return 4;
    case CurveProperty::alpha:
    case CurveProperty::active: return 1;
  }
  return 1;
}

const char* PropertyName(CurveProperty property) {
  switch (property) {
    case CurveProperty::localPosition: return "localPosition";
    case CurveProperty::localRotation: return "localRotation";
    case CurveProperty::localEulerAngles: return "localEulerAngles";
    case CurveProperty::localScale: return "localScale";
    case CurveProperty::color: return "color";
    case CurveProperty::alpha: return "alpha";
    case CurveProperty::active: return "active";
  }
  return "?";
}

namespace {

Quat ToQuat(Vec4 v) { return Quat(v.w, v.x, v.y, v.z); }
Vec4 FromQuat(Quat q) { return Vec4(q.x, q.y, q.z, q.w); }

// Tangent at key `k` for smooth curves: flat at the ends, else the slope between the neighbours.
Vec4 AutoTangent(const KeyList& keys, std::size_t k) {
  if (k == 0 || k + 1 >= keys.size()) return Vec4(0.0f);
  float span = keys[k + 1].time - keys[k - 1].time;
  return span > 0.0f ? (keys[k + 1].value - keys[k - 1].value) / span : Vec4(0.0f);
}

}  // namespace

std::vector<Keyframe>& KeyList::Own() {
  if (!keys_) {
    keys_ = std::make_shared<std::vector<Keyframe>>();
  } else if (keys_.use_count() > 1) {
    keys_ = std::make_shared<std::vector<Keyframe>>(*keys_);
  }
  return *keys_;
}

Vec4 AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return Vec4(0.0f);
  if (time <= keys.front().time || keys.size() == 1) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  auto next = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Keyframe& key) { return t < key.time; });
  std::size_t k1 = static_cast<std::size_t>(next - keys.begin());
  std::size_t k0 = k1 - 1;
  const Keyframe& a = keys[k0];
  const Keyframe& b = keys[k1];
  if (interpolation == Interpolation::step || property == CurveProperty::active) return a.value;
  float span = b.time - a.time;
  float u = (time - a.time) / span;
  if (property == CurveProperty::localRotation)
    return FromQuat(glm::normalize(glm::slerp(ToQuat(a.value), ToQuat(b.value), u)));
  if (interpolation == Interpolation::linear) return a.value + (b.value - a.value) * u;
  float u2 = u * u;
  float u3 = u2 * u;
  float h00 = 2.0f * u3 - 3.0f * u2 + 1.0f;
  float h10 = u3 - 2.0f * u2 + u;
  float h01 = -2.0f * u3 + 3.0f * u2;
  float h11 = u3 - u2;
  return h00 * a.value + h10 * span * AutoTangent(keys, k0) + h01 * b.value +
         h11 * span * AutoTangent(keys, k1);
}

AnimationClip::AnimationClip(std::string name, float length, WrapMode wrapMode)
    : name_(std::move(name)), length_(length), wrapMode_(wrapMode) {
  if (!std::isfinite(length) || length < 0.0f)
    throw ContentError(fmt::format("clip '{}': length {} must be a finite number >= 0", name_, length));
}

AnimationClip& AnimationClip::AddCurve(AnimationCurve curve) {
  const std::string where = fmt::format("clip '{}', {} curve at '{}'", name_,
                                        PropertyName(curve.property), curve.path);
  if (curve.keys.empty()) throw ContentError(where + ": has no keys");
  for (std::size_t k = 0; k < curve.keys.size(); ++k) {
    const Keyframe& key = curve.keys[k];
    if (!std::isfinite(key.time) || key.time < 0.0f)
      throw ContentError(fmt::format("{}: key {} has time {} (must be finite and >= 0)", where, k, key.time));
    if (k > 0 && key.time < curve.keys[k - 1].time)
      throw ContentError(fmt::format("{}: key {} at {} s comes before the previous key", where, k, key.time));
    for (int i = 0; i < 4; ++i)
      if (!std::isfinite(key.value[i])) throw ContentError(fmt::format("{}: key {} has a non-finite value", where, k));
  }
  if (curve.property == CurveProperty::localRotation) {
    // Keys already of unit length are left as they are, so keys shared with another curve stay shared.
    for (std::size_t k = 0; k < curve.keys.size(); ++k) {
      const float norm = glm::length(curve.keys[k].value);
      if (norm < 1e-6f) throw ContentError(where + ": a rotation key is not a quaternion (all zero)");
      if (std::abs(norm - 1.0f) > 1e-6f) curve.keys.Own()[k].value /= norm;
    }
  }
  if (curve.property == CurveProperty::active) curve.interpolation = Interpolation::step;
  curves_.push_back(std::move(curve));
  return *this;
}

AnimationClip& AnimationClip::AddCurve(std::string path, CurveProperty property,
                                       std::vector<Keyframe> keys, Interpolation interpolation) {
  return AddCurve(AnimationCurve{std::move(path), property, interpolation, std::move(keys)});
}

AnimationClip& AnimationClip::AddEvent(float time, std::string method, MessageArg arg) {
  if (!std::isfinite(time) || time < 0.0f)
    throw ContentError(fmt::format("clip '{}': event '{}' at {} s (must be finite and >= 0)", name_, method, time));
  if (method.empty()) throw ContentError(fmt::format("clip '{}': event at {} s has no method name", name_, time));
  constexpr float kTolerance = 1e-4f;  // rounding of content times at the very end
  if (time > length_ + kTolerance)
    throw ContentError(fmt::format("clip '{}': event '{}' at {} s is after the clip's end ({} s)", name_,
                                   method, time, length_));
  time = std::min(time, length_);
  AnimationEvent event{time, std::move(method), std::move(arg)};
  auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  events_.insert(at, std::move(event));
  return *this;
}

}  // namespace platform
