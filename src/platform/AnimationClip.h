// Animation clips as data: keyframed curves on the properties of an object and its descendants,
// and events that call methods by name. Clips are shared and immutable once built.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/MethodRegistry.h"

namespace platform {

// What a clip does when the play head reaches its end.
enum class WrapMode : std::uint8_t {
  once,          // stops at the end (the end pose stays)
  loop,          // starts over
  clampForever,  // holds the end pose and keeps playing
  pingPong,      // plays back and forth
};

// The property a curve drives on its target object.
enum class CurveProperty : std::uint8_t {
  localPosition,     // 3 values
  localRotation,     // quaternion x, y, z, w; interpolated by slerp
  localEulerAngles,  // 3 values in degrees, interpolated per angle, applied z, then x, then y
  localScale,        // 3 values
  color,             // RGBA of the object's ColorTarget component
  alpha,             // 1 value: the alpha of the object's ColorTarget component
  active,            // 1 value: active when >= 0.5; always stepped
};

enum class Interpolation : std::uint8_t {
  linear,
  smooth,  // cubic Hermite with automatic tangents (flat at the first and last key)
  step,    // holds each key's value until the next key
};

// The number of values a key of that property carries (1, 3 or 4).
int ValueCount(CurveProperty property);
const char* PropertyName(CurveProperty property);

// One key. Vectors use x, y, z; rotations x, y, z, w; colours r, g, b, a; scalars x.
struct Keyframe {
  float time = 0.0f;
  Vec4 value{0.0f};

  Keyframe() = default;
  Keyframe(float t, float v) : time(t), value(v, 0.0f, 0.0f, 0.0f) {}
  Keyframe(float t, Vec3 v) : time(t), value(v, 0.0f) {}
  Keyframe(float t, Vec4 v) : time(t), value(v) {}
  Keyframe(float t, Quat q) : time(t), value(q.x, q.y, q.z, q.w) {}
};

// What key lists point into: a list's own float keys, or the pool of packed keys a model's clips
// are kept in: every list's times (lists with the same times share them) and values, rotations
// in 64 bits each (the three smaller components in 20 bits, the largest's place in 2: within
// 0.0002 degree, so a camera's clips still show the picture they did), anything else as floats.
// One pool a model instead of allocations a list.
struct KeyStore {
  std::vector<Keyframe> keys;           // the float form
  std::vector<float> times;             // the packed form
  std::vector<std::uint64_t> rotations;  // one per key
  std::vector<float> values;

  // A unit quaternion (x, y, z, w) packed at the end of `rotations`, and one unpacked (of unit
  // length within float rounding).
  void AppendRotation(Vec4 rotation);
  static Vec4 UnpackRotation(std::uint64_t packed);
};

// A curve's keys, which curves with the same keys share (a model's clips repeat many poses):
// read by index; a change while shared gives the changed list its own copy (in the float form).
class KeyList {
 public:
  KeyList() = default;
  KeyList(std::vector<Keyframe> keys);  // NOLINT: a list of keys is a key list
  KeyList(std::initializer_list<Keyframe> keys) : KeyList(std::vector<Keyframe>(keys)) {}
  // `count` packed keys of `pool`: their times from `timesAt`, their values from `valuesAt`
  // (`width` floats a key, or with width 0 a rotation's four components a key). The pool must hold them.
  KeyList(std::shared_ptr<KeyStore> pool, std::uint32_t timesAt, std::uint32_t valuesAt, std::uint32_t count,
          std::uint8_t width);

  std::size_t size() const { return packed_ ? count_ : (store_ ? store_->keys.size() : 0); }
  bool empty() const { return size() == 0; }
  float Time(std::size_t k) const { return packed_ ? store_->times[timesAt_ + k] : store_->keys[k].time; }
  // A rotation key's value is of unit length.
  Vec4 Value(std::size_t k) const;
  Keyframe operator[](std::size_t k) const { return Keyframe(Time(k), Value(k)); }
  Keyframe front() const { return (*this)[0]; }
  Keyframe back() const { return (*this)[size() - 1]; }
  // The first key later than `time` (size() when there is none).
  std::size_t FirstAfter(float time) const;
  bool SharesWith(const KeyList& other) const;
  bool IsPacked() const { return packed_; }
  // Which list this is, for counting the lists curves share (null for none).
  const void* Identity() const;

  void push_back(const Keyframe& key) { Own().push_back(key); }
  void reserve(std::size_t count) { Own().reserve(count); }
  // The keys to change, this list's own.
  std::vector<Keyframe>& Own();

 private:
  std::shared_ptr<KeyStore> store_;
  std::uint32_t timesAt_ = 0, valuesAt_ = 0, count_ = 0;  // the packed form's place in the pool
  std::uint8_t width_ = 0;
  bool packed_ = false;
};

// The object a curve drives, as a path from the animated object: "" for the object itself, else
// child names separated by '/'. Copies share the text: a model's clips name every bone in every
// clip, so the curves on one bone share one path.
class CurvePath {
 public:
  CurvePath() = default;
  CurvePath(std::string path);  // NOLINT: a path is given as its text
  CurvePath(const char* path) : CurvePath(std::string(path)) {}  // NOLINT

  const std::string& str() const;
  operator const std::string&() const { return str(); }  // NOLINT: reads as the text it is
  bool empty() const { return !text_; }
  friend bool operator==(const CurvePath& path, std::string_view text) { return path.str() == text; }

 private:
  std::shared_ptr<const std::string> text_;  // null for ""
};

struct AnimationCurve {
  CurvePath path;
  CurveProperty property = CurveProperty::localPosition;
  Interpolation interpolation = Interpolation::linear;
  KeyList keys;  // in time order

  // The value at `time` (before the first key: the first value; after the last: the last).
  // Rotation curves give a unit quaternion as x, y, z, w.
  Vec4 Evaluate(float time) const;
};

// A method called by name on the animated object's components when the play head passes `time`.
struct AnimationEvent {
  float time = 0.0f;
  std::string method;
  MessageArg arg;
};

class AnimationClip {
 public:
  AnimationClip(std::string name, float length, WrapMode wrapMode = WrapMode::once);

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  WrapMode wrapMode() const { return wrapMode_; }
  const std::vector<AnimationCurve>& curves() const { return curves_; }
  // In time order.
  const std::vector<AnimationEvent>& events() const { return events_; }

  // Building (before the clip is shared as `std::shared_ptr<const AnimationClip>`).
  // Both throw ContentError on malformed input (no keys, keys out of order, negative or
  // non-finite times, an event after the end or without a method name).
  AnimationClip& AddCurve(AnimationCurve curve);
  AnimationClip& AddCurve(std::string path, CurveProperty property, std::vector<Keyframe> keys,
                          Interpolation interpolation = Interpolation::linear);
  AnimationClip& AddEvent(float time, std::string method, MessageArg arg = {});
  // Room for this many curves in all, so a kept clip holds no slack.
  void ReserveCurves(std::size_t count) { curves_.reserve(count); }

 private:
  std::string name_;
  float length_;
  WrapMode wrapMode_;
  std::vector<AnimationCurve> curves_;
  std::vector<AnimationEvent> events_;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace platform
