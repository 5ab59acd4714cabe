// Clip building, validation and curve sampling.
#include "platform/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/ContentError.h"

namespace platform {

// Checks keys as they enter a clip and turns them back into values for any time within a curve. A
// key list is either its own float keys or a slice of a shared pool of packed keys; Time, Value
// and FirstAfter hide that difference from Evaluate. Copies of a list share one store until Own
// separates the one being changed. AddCurve and AddEvent throw ContentError before they touch the
// clip, and the time order they enforce is what the binary search in FirstAfter relies on.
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

// These names are also the spelling in clip files: the loader compares its text with them, so
// changing one changes which files load.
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

// The quaternion constructor takes w first while a key stores it last; these two keep that
// reordering in one place.
Quat ToQuat(Vec4 v) { return Quat(v.w, v.x, v.y, v.z); }
Vec4 FromQuat(Quat q) { return Vec4(q.x, q.y, q.z, q.w); }

// Tangent at key `k` for smooth curves: flat at the ends, else the slope between the neighbours.
Vec4 AutoTangent(const KeyList& keys, std::size_t k) {
  // This also keeps k - 1 from wrapping at key 0 and covers a list of one key.
  if (k == 0 || k + 1 >= keys.size()) return Vec4(0.0f);
  float span = keys.Time(k + 1) - keys.Time(k - 1);
  // Values 0, 2, 6 at 0, 1, 3 s give the middle key (6 - 0) / 3 = 2 per second. Keys may share a
  // time, so a span of 0 has to be caught before the division.
  return span > 0.0f ? (keys.Value(k + 1) - keys.Value(k - 1)) / span : Vec4(0.0f);
}

// Smallest three: q and -q are the same turn, so the largest component is made positive and left
// out (it follows from the others), and the other three lie within +-1/sqrt(2).
constexpr int kComponentBits = 20;
constexpr std::uint64_t kComponentMax = (std::uint64_t{1} << kComponentBits) - 1;
constexpr float kComponentRange = 0.70710678f;

}  // namespace

// An empty path allocates nothing and leaves the pointer null, which is what empty() tests.
CurvePath::CurvePath(std::string path) {
  if (!path.empty()) text_ = std::make_shared<const std::string>(std::move(path));
}

const std::string& CurvePath::str() const {
  static const std::string kNone;
  return text_ ? *text_ : kNone;
}

// Expects a unit quaternion. Bits 0-1 hold the place of the largest component; the others follow
// in x, y, z, w order at bits 2, 22 and 42, so 62 bits are used.
void KeyStore::AppendRotation(Vec4 rotation) {
  int largest = 0;
  // On a tie the first component wins: (0.5, 0.5, 0.5, 0.5) leaves out x.
  for (int c = 1; c < 4; ++c)
    if (std::abs(rotation[c]) > std::abs(rotation[largest])) largest = c;
  if (rotation[largest] < 0.0f) rotation = -rotation;
  std::uint64_t packed = static_cast<std::uint64_t>(largest);
  for (int c = 0, shift = 2; c < 4; ++c) {
    if (c == largest) continue;
    // Maps the range to 0..1. The clamp catches rounding just past the ends, which would otherwise
    // spill into the neighbouring field. A component of 0 becomes 0.5 and is stored as 524288,
    // which reads back as about 0.0000007.
    const float unit = (std::clamp(rotation[c] / kComponentRange, -1.0f, 1.0f) + 1.0f) * 0.5f;
    packed |= static_cast<std::uint64_t>(std::llround(static_cast<double>(unit) * kComponentMax)) << shift;
    shift += kComponentBits;
  }
  rotations.push_back(packed);
}

Vec4 KeyStore::UnpackRotation(std::uint64_t packed) {
  // Read every frame for two keys a curve: no loop, no 64-bit conversions, no division.
  constexpr float kStep = 2.0f * kComponentRange / static_cast<float>(kComponentMax);
  auto component = [&](int shift) {
    // Twenty bits fit both an int32 and a float's mantissa, so neither cast loses anything.
    return static_cast<float>(static_cast<std::int32_t>((packed >> shift) & kComponentMax)) * kStep - kComponentRange;
  };
  const float a = component(2), b = component(2 + kComponentBits), c = component(2 + 2 * kComponentBits);
  // The root is taken as positive because packing flipped the sign to make it so. The max keeps
  // rounding from giving the root of a negative number.
  const float largest = std::sqrt(std::max(1.0f - a * a - b * b - c * c, 0.0f));
  switch (packed & 3u) {
    case 0: return Vec4(largest, a, b, c);
    case 1: return Vec4(a, largest, b, c);
    case 2: return Vec4(a, b, largest, c);
    default: return Vec4(a, b, c, largest);
  }
}

KeyList::KeyList(std::vector<Keyframe> keys) : store_(std::make_shared<KeyStore>()) { store_->keys = std::move(keys); }

// The list holds offsets rather than pointers, so they stay valid when the pool's vectors grow,
// and its share of the pool keeps the keys alive.
KeyList::KeyList(std::shared_ptr<KeyStore> pool, std::uint32_t timesAt, std::uint32_t valuesAt, std::uint32_t count,
                 std::uint8_t width)
    : store_(std::move(pool)), timesAt_(timesAt), valuesAt_(valuesAt), count_(count), width_(width), packed_(true) {}

Vec4 KeyList::Value(std::size_t k) const {
  if (!packed_) return store_->keys[k].value;
  // For rotations valuesAt_ counts whole packed keys, not floats.
  if (width_ == 0) {
    return KeyStore::UnpackRotation(store_->rotations[valuesAt_ + k]);
  }
  Vec4 value(0.0f);
  // With width 3 and valuesAt_ 12, key 2 is read from floats 18 to 20. Components beyond the width
  // stay 0.
  const float* v = &store_->values[valuesAt_ + k * width_];
  for (int c = 0; c < width_; ++c) value[c] = v[c];
  return value;
}

std::size_t KeyList::FirstAfter(float time) const {
  if (packed_) {
    const auto first = store_->times.begin() + timesAt_;
    // The result counts from this list's first key, not from the pool's. For times 0, 1, 1, 2 and
    // time 1 it is 3, past both equal keys.
    return static_cast<std::size_t>(std::upper_bound(first, first + count_, time) - first);
  }
  if (!store_) return 0;
  const std::vector<Keyframe>& keys = store_->keys;
  auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
  return static_cast<std::size_t>(next - keys.begin());
}

bool KeyList::SharesWith(const KeyList& other) const {
  return store_ && store_ == other.store_ && packed_ == other.packed_ && timesAt_ == other.timesAt_ &&
         valuesAt_ == other.valuesAt_ && count_ == other.count_;
}

const void* KeyList::Identity() const {
  if (!store_) return nullptr;
  if (!packed_) return store_->keys.data();
  return width_ == 0 ? static_cast<const void*>(&store_->rotations[valuesAt_]) : &store_->values[valuesAt_];
}

// Copy on write: a packed list is unpacked, an empty one gets a store, a shared one is copied, and
// a sole owner is changed in place. Don't keep the reference across a copy of the list, as writes
// through it would then reach the copy too.
std::vector<Keyframe>& KeyList::Own() {
  if (packed_) {
    // The keys are read out before the list is reset, because reading them still needs the pool
    // and the offsets.
    auto own = std::make_shared<KeyStore>();
    own->keys.reserve(size());
    for (std::size_t k = 0; k < size(); ++k) own->keys.push_back((*this)[k]);
    *this = KeyList();
    store_ = std::move(own);
  } else if (!store_) {
    store_ = std::make_shared<KeyStore>();
  } else if (store_.use_count() > 1) {
    store_ = std::make_shared<KeyStore>(*store_);
  }
  return store_->keys;
}

Vec4 AnimationCurve::Evaluate(float time) const {
  const std::size_t count = keys.size();
  if (count == 0) return Vec4(0.0f);
  if (time <= keys.Time(0) || count == 1) return keys.Value(0);
  if (time >= keys.Time(count - 1)) return keys.Value(count - 1);
  // The tests above leave a time strictly between the first and last key, so k1 is at least 1 and
  // in range. Key k1 is later than `time` and k0 is not, so the span is positive even where keys
  // share a time.
  const std::size_t k1 = keys.FirstAfter(time);
  const std::size_t k0 = k1 - 1;
  const Vec4 a = keys.Value(k0), b = keys.Value(k1);
  if (interpolation == Interpolation::step || property == CurveProperty::active) return a;
  float span = keys.Time(k1) - keys.Time(k0);
  float u = (time - keys.Time(k0)) / span;
  if (property == CurveProperty::localRotation) {
    // A held pose (the same key twice, common in a model's clips) needs no slerp: unpacked keys are
    // of unit length only within rounding, which would take slerp's trigonometric path.
    if (a == b) return FromQuat(glm::normalize(ToQuat(a)));
    // Slerp takes the shorter way round, which matters because packing may have flipped the sign
    // of one key. Smooth rotation curves come through here as well.
    return FromQuat(glm::normalize(glm::slerp(ToQuat(a), ToQuat(b), u)));
  }
  if (interpolation == Interpolation::linear) return a + (b - a) * u;
  float u2 = u * u;
  float u3 = u2 * u;
  float h00 = 2.0f * u3 - 3.0f * u2 + 1.0f;
  float h10 = u3 - 2.0f * u2 + u;
  float h01 = -2.0f * u3 + 3.0f * u2;
  float h11 = u3 - u2;
  // Tangents are per second, so the span scales them to u. With two keys 0 and 10 both tangents
  // are flat, and u = 0.25 gives 1.5625 where linear gives 2.5.
  return h00 * a + h10 * span * AutoTangent(keys, k0) + h01 * b + h11 * span * AutoTangent(keys, k1);
}

AnimationClip::AnimationClip(std::string name, float length, WrapMode wrapMode)
    : name_(std::move(name)), length_(length), wrapMode_(wrapMode) {
  // A length of 0 is accepted. The message reads name_ because the parameter has already been
  // moved from.
  if (!std::isfinite(length) || length < 0.0f)
    throw ContentError(fmt::format("clip '{}': length {} must be a finite number >= 0", name_, length));
}

AnimationClip& AnimationClip::AddCurve(AnimationCurve curve) {
  const std::string where = fmt::format("clip '{}', {} curve at '{}'", name_,
                                        PropertyName(curve.property), curve.path.str());
  if (curve.keys.empty()) throw ContentError(where + ": has no keys");
  for (std::size_t k = 0; k < curve.keys.size(); ++k) {
    const Keyframe& key = curve.keys[k];
    if (!std::isfinite(key.time) || key.time < 0.0f)
      throw ContentError(fmt::format("{}: key {} has time {} (must be finite and >= 0)", where, k, key.time));
    // Equal times pass and make a jump: with 0 and then 5 both at 1 s inside a curve, Evaluate
    // gives 5 at exactly 1 s.
    if (k > 0 && key.time < curve.keys[k - 1].time)
      throw ContentError(fmt::format("{}: key {} at {} s comes before the previous key", where, k, key.time));
    for (int i = 0; i < 4; ++i)
      if (!std::isfinite(key.value[i])) throw ContentError(fmt::format("{}: key {} has a non-finite value", where, k));
  }
  // Packed rotations are of unit length as they are read.
  if (curve.property == CurveProperty::localRotation && !curve.keys.IsPacked()) {
    // Keys already of unit length are left as they are, so keys shared with another curve stay shared.
    for (std::size_t k = 0; k < curve.keys.size(); ++k) {
      const float norm = glm::length(curve.keys[k].value);
      if (norm < 1e-6f) throw ContentError(where + ": a rotation key is not a quaternion (all zero)");
      // Own is called only for a key that needs the change, and the first call separates a shared
      // list. A key (0, 0, 0, 2) becomes (0, 0, 0, 1).
      if (std::abs(norm - 1.0f) > 1e-6f) curve.keys.Own()[k].value /= norm;
    }
  }
  // Overrides whatever the caller asked for, since on and off have nothing in between.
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
  // In a clip of 2 s, an event at 2.00005 s is moved to 2 s, where the play head can still reach
  // it; one at 2.0002 s has thrown above.
  time = std::min(time, length_);
  AnimationEvent event{time, std::move(method), std::move(arg)};
  // Inserting after events of the same time keeps them in the order they were added.
  auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  events_.insert(at, std::move(event));
  return *this;
}

}  // namespace platform
