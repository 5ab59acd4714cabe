// Clip data: curve sampling (linear, slerp, step, smooth) and validation while building.
#include <cmath>

#include <gtest/gtest.h>

#include "platform/AnimationClip.h"
#include "platform/ContentError.h"

namespace platform {
namespace {

// Curve values hold a rotation as x, y, z, w, while this quaternion constructor takes w first.
// Passing them in storage order would compile and give a different rotation.
Quat ToQuat(Vec4 v) { return Quat(v.w, v.x, v.y, v.z); }

// Between keys the value is blended by time: 1.0 is halfway from 0.5 to 1.5 and gives (5, -2, 1),
// and 1.75 is halfway through the last span and gives (10, -2, 1). Before the first key and after
// the last one the nearest key's value holds.
TEST(AnimationCurveTest, LinearPositionInterpolatesAndHoldsOutsideTheKeys) {
  AnimationCurve curve{"", CurveProperty::localPosition, Interpolation::linear,
                       {{0.5f, Vec3(0, 0, 0)}, {1.5f, Vec3(10, -4, 2)}, {2.0f, Vec3(10, 0, 0)}}};
  struct Case { float time; Vec3 expected; };
  for (Case c : {Case{0.0f, {0, 0, 0}}, Case{0.5f, {0, 0, 0}}, Case{1.0f, {5, -2, 1}}, Case{1.5f, {10, -4, 2}},
                 Case{1.75f, {10, -2, 1}}, Case{9.0f, {10, 0, 0}}}) {
    Vec4 v = curve.Evaluate(c.time);
    EXPECT_NEAR(v.x, c.expected.x, 1e-5f) << c.time;
    EXPECT_NEAR(v.y, c.expected.y, 1e-5f) << c.time;
    EXPECT_NEAR(v.z, c.expected.z, 1e-5f) << c.time;
  }
}

TEST(AnimationCurveTest, CopiedKeysAreSharedUntilOneCopyChanges) {
  AnimationCurve first{"", CurveProperty::localPosition, Interpolation::linear, {{0.0f, Vec3(1, 2, 3)}, {1.0f, Vec3(4, 5, 6)}}};
  AnimationCurve second = first;
  EXPECT_TRUE(second.keys.SharesWith(first.keys));
  // Own gives write access and first separates this list from the others that share it. Without
  // that separation the change would show up in `first` too.
  second.keys.Own()[1].value.x = 7.0f;
  EXPECT_FALSE(second.keys.SharesWith(first.keys));
  EXPECT_EQ(first.keys[1].value.x, 4.0f) << "the other copy keeps its keys";
  EXPECT_EQ(second.Evaluate(1.0f).x, 7.0f);
  AnimationCurve empty;
  EXPECT_TRUE(empty.keys.empty());
  EXPECT_EQ(empty.keys.Identity(), nullptr);
  // Adding to a list that has no storage yet must work. The single key at 0.5 then answers for any
  // time, here 0.
  empty.keys.push_back({0.5f, 2.0f});
  EXPECT_EQ(empty.Evaluate(0.0f).x, 2.0f);
}

TEST(AnimationCurveTest, UnitRotationKeysAddedToAClipStayShared) {
  const AnimationCurve curve{"bone", CurveProperty::localRotation, Interpolation::linear,
                             {{0.0f, Quat(1, 0, 0, 0)}, {1.0f, glm::angleAxis(0.5f, Vec3(0, 1, 0))}}};
  AnimationClip clip("turn", 1.0f);
  // AddCurve brings rotation keys to unit length, so (0, 0, 0, 2) is stored as (0, 0, 0, 1). The
  // first curve's keys are already unit length and need no writing, which lets the clip go on
  // sharing them with `curve`.
  clip.AddCurve(curve).AddCurve("other", CurveProperty::localRotation, {{0.0f, Vec4(0, 0, 0, 2)}});
  EXPECT_TRUE(clip.curves()[0].keys.SharesWith(curve.keys));
  EXPECT_EQ(clip.curves()[1].keys[0].value, Vec4(0, 0, 0, 1)) << "a key not of unit length is normalised";
}

TEST(AnimationCurveTest, RotationSlerpsAtConstantAngularSpeed) {
  Quat from = glm::angleAxis(0.0f, Vec3(0, 1, 0));
  Quat to = glm::angleAxis(glm::radians(120.0f), Vec3(0, 1, 0));
  AnimationCurve curve{"", CurveProperty::localRotation, Interpolation::linear, {{0.0f, from}, {1.0f, to}}};
  // The expected angles are 30, 60 and 90 degrees. A normalised lerp would also reach 60 in the
  // middle but only about 27.8 at a quarter, so the outer samples tell the two apart. Time 0 is
  // left out because a zero turn has no axis to check.
  for (float t : {0.25f, 0.5f, 0.75f}) {
    Quat q = ToQuat(curve.Evaluate(t));
    EXPECT_NEAR(glm::length(glm::vec4(q.x, q.y, q.z, q.w)), 1.0f, 1e-5f);
    // A component-wise lerp would give a shorter angle in the middle; slerp gives exactly t * 120.
    EXPECT_NEAR(glm::degrees(glm::angle(q)), 120.0f * t, 1e-2f) << t;
    Vec3 axis = glm::axis(q);
    EXPECT_NEAR(axis.y, 1.0f, 1e-4f);
  }
}

TEST(AnimationCurveTest, RotationTakesTheShortWayBetweenOppositeSignQuaternions) {
  Quat a = glm::angleAxis(glm::radians(10.0f), Vec3(0, 0, 1));
  // The minus sign makes the dot product with `a` negative. The blend has to flip one end first:
  // halfway it then gives 20 degrees, while an unflipped slerp would land at -160.
  Quat b = -glm::angleAxis(glm::radians(30.0f), Vec3(0, 0, 1));  // same rotation as +30 degrees
  AnimationCurve curve{"", CurveProperty::localRotation, Interpolation::linear, {{0.0f, a}, {1.0f, b}}};
  Quat mid = ToQuat(curve.Evaluate(0.5f));
  Quat expected = glm::angleAxis(glm::radians(20.0f), Vec3(0, 0, 1));
  // The absolute value accepts either sign of the result, since q and -q are the same turn.
  EXPECT_NEAR(std::fabs(glm::dot(mid, expected)), 1.0f, 1e-5f);
}

TEST(AnimationCurveTest, ActiveFlagSteps) {
  AnimationClip clip("blink", 1.0f);
  // Linear is asked for, but the active flag never blends.
  clip.AddCurve("", CurveProperty::active, {{0.0f, 1.0f}, {0.5f, 0.0f}, {1.0f, 1.0f}}, Interpolation::linear);
  const AnimationCurve& curve = clip.curves()[0];
  // AddCurve replaces the requested mode for this property. A linear curve would give 0.02 at time
  // 0.49 where the flag must still read 1, and the new value must start exactly on its key's time.
  EXPECT_EQ(curve.interpolation, Interpolation::step);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.0f).x, 1.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.49f).x, 1.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f).x, 0.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.99f).x, 0.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(1.0f).x, 1.0f);
}

TEST(AnimationCurveTest, SmoothCurveEasesAtTheEndsAndPassesThroughKeys) {
  AnimationCurve smooth{"", CurveProperty::alpha, Interpolation::smooth, {{0.0f, 0.0f}, {1.0f, 1.0f}, {2.0f, 0.0f}}};
  EXPECT_FLOAT_EQ(smooth.Evaluate(1.0f).x, 1.0f);
  // Flat tangents at the first key: slower than linear early on; symmetric keys give symmetric values.
  EXPECT_LT(smooth.Evaluate(0.1f).x, 0.1f);
  // With flat tangents at both ends the span follows 3t² - 2t³: 0.5 at the middle and only 0.028
  // at 0.1, which is why the early sample lies below linear.
  EXPECT_NEAR(smooth.Evaluate(0.5f).x, 0.5f, 1e-5f);
  // 0.3 and 1.7 are equally far from the peak at 1.0.
  EXPECT_NEAR(smooth.Evaluate(0.3f).x, smooth.Evaluate(1.7f).x, 1e-5f);
  // Flat at the peak too (the neighbours are level), so no overshoot above the key.
  for (float t = 0.0f; t <= 2.0f; t += 0.05f) EXPECT_LE(smooth.Evaluate(t).x, 1.0f + 1e-5f);
}

TEST(AnimationCurveTest, KeysAtTheSameTimeMakeAJump) {
  // Two keys may share a time, and at that time the later one in the list wins. The span between
  // them has zero length, so sampling must not divide by it.
  AnimationCurve curve{"", CurveProperty::alpha, Interpolation::linear,
                       {{0.0f, 0.0f}, {0.5f, 0.0f}, {0.5f, 1.0f}, {1.0f, 1.0f}}};
  EXPECT_FLOAT_EQ(curve.Evaluate(0.49f).x, 0.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f).x, 1.0f);
}

TEST(AnimationClipTest, EventsAreKeptInTimeOrder) {
  AnimationClip clip("c", 1.0f);
  // Events are added out of order on purpose, and each is placed by its time. One exactly at the
  // clip's length of 1.0 is accepted; only a later one is an error.
  clip.AddEvent(0.75f, "B").AddEvent(0.25f, "A").AddEvent(1.0f, "C", 3);
  ASSERT_EQ(clip.events().size(), 3u);
  EXPECT_EQ(clip.events()[0].method, "A");
  EXPECT_EQ(clip.events()[1].method, "B");
  EXPECT_EQ(clip.events()[2].method, "C");
  // The argument is a variant, so std::get throws if the 3 was stored as another type.
  EXPECT_EQ(std::get<int>(clip.events()[2].arg), 3);
}

TEST(AnimationClipTest, MalformedContentIsRejectedWithTheReason) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*build)(AnimationClip&);
    const char* message;
  };
  const Case cases[] = {
      {"no keys", [](AnimationClip& c) { c.AddCurve("Box", CurveProperty::localScale, {}); }, "has no keys"},
      {"out of order",
       [](AnimationClip& c) { c.AddCurve("", CurveProperty::alpha, {{0.5f, 1.0f}, {0.2f, 0.0f}}); },
       "comes before the previous key"},
      {"negative time", [](AnimationClip& c) { c.AddCurve("", CurveProperty::alpha, {{-1.0f, 1.0f}}); },
       "must be finite and >= 0"},
      {"zero quaternion",
       [](AnimationClip& c) { c.AddCurve("", CurveProperty::localRotation, {{0.0f, Vec4(0.0f)}}); },
       "not a quaternion"},
      {"event after end", [](AnimationClip& c) { c.AddEvent(2.0f, "Late"); }, "after the clip's end"},
      {"event without method", [](AnimationClip& c) { c.AddEvent(0.5f, ""); }, "no method name"},
  };
  for (const Case& c : cases) {
    // Each case gets a new clip, so nothing left by a failed build can affect the next one. Its
    // name is looked for in the message.
    AnimationClip clip("broken", 1.0f);
    try {
      c.build(clip);
      // Reached only when the build threw nothing; without this line an accepted malformed clip
      // would pass unnoticed.
      ADD_FAILURE() << c.what << ": no error";
    } catch (const ContentError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << c.what << ": " << error.what();
      EXPECT_NE(std::string(error.what()).find("broken"), std::string::npos) << "names the clip";
    }
  }
  EXPECT_THROW(AnimationClip("negative", -1.0f), ContentError);
}

// A model's keys as they are kept: shared times, rotations in 64 bits. They sample within 0.0002
// degree of the float keys, are shared by copies and clips, and unpack when changed.
TEST(AnimationCurveTest, PackedKeysSampleLikeTheFloatKeysTheyWereMadeFrom) {
  const std::vector<Keyframe> floats{{0.0f, glm::angleAxis(0.3f, glm::normalize(Vec3(1, 2, 0)))},
                                     {0.4f, glm::angleAxis(-1.2f, Vec3(0, 1, 0))},
                                     {1.0f, glm::angleAxis(2.5f, glm::normalize(Vec3(0.2f, -1, 0.7f)))}};
  auto pool = std::make_shared<KeyStore>();
  // One store serves several key lists, each picking its own range. The extra 9.0 here and the
  // identity rotation appended below sit before the real data, so a list that ignored its start
  // offsets would sample wrong values.
  pool->times = {9.0f, 0.0f, 0.4f, 1.0f};  // another list's time first
  pool->values = {0, 0, 0, 2, 4, 6, 2, 4, 6};
  pool->AppendRotation(Vec4(0, 0, 0, 1));
  for (const Keyframe& key : floats) pool->AppendRotation(key.value);
  const AnimationCurve exact{"bone", CurveProperty::localRotation, Interpolation::linear, floats};
  // The numbers are the first time, the first rotation, the key count, and 0 float components per
  // key, which marks packed rotations. Times 1 to 3 are 0, 0.4 and 1.0, and rotations 1 to 3 are
  // the ones made from `floats`.
  const AnimationCurve compact{"bone", CurveProperty::localRotation, Interpolation::linear, KeyList(pool, 1, 1, 3, 0)};
  ASSERT_TRUE(compact.keys.IsPacked());
  ASSERT_EQ(compact.keys.size(), 3u);
  for (float t : {-1.0f, 0.0f, 0.1f, 0.4f, 0.55f, 0.99f, 1.0f, 3.0f}) {
    const Quat a = ToQuat(exact.Evaluate(t)), b = ToQuat(compact.Evaluate(t));
    // The angle between them by its sine: a cosine this close to 1 is lost in float rounding.
    const Quat between = glm::normalize(a * glm::inverse(b));
    // The sine of half the angle is the length of the vector part. Rounding can push that slightly
    // over 1, where asin would give NaN, hence the min.
    EXPECT_LT(glm::degrees(2.0f * std::asin(std::min(glm::length(Vec3(between.x, between.y, between.z)), 1.0f))), 0.0002f) << t;
    EXPECT_NEAR(glm::length(compact.Evaluate(t)), 1.0f, 1e-6f) << t;
  }
  // Every component can be the largest, of either sign.
  for (int i = 0; i < 200; ++i) {
    const float f = static_cast<float>(i);
    // Each component runs at its own frequency, so over the 200 steps the largest one and its sign
    // keep changing.
    const Vec4 q = glm::normalize(Vec4(std::sin(f * 1.3f), std::cos(f * 0.7f), std::sin(f * 2.9f + 1.0f), std::cos(f * 0.31f)));
    // A new store each time keeps the rotation just appended at index 0.
    KeyStore one;
    one.AppendRotation(q);
    const Vec4 back = KeyStore::UnpackRotation(one.rotations[0]);
    // q and -q are the same turn; each component within 2e-6 (about 0.0002 degree).
    EXPECT_LT(glm::length(back - q * (glm::dot(q, back) < 0.0f ? -1.0f : 1.0f)), 2e-6f) << i;
  }
  // Same times, but three floats per key starting at value 0: (0, 0, 0), (2, 4, 6), (2, 4, 6).
  // Time 0.2 is halfway from 0 to 0.4 and gives (1, 2, 3).
  const AnimationCurve position{"", CurveProperty::localPosition, Interpolation::linear, KeyList(pool, 1, 0, 3, 3)};
  EXPECT_EQ(position.Evaluate(0.2f), Vec4(1, 2, 3, 0));
  EXPECT_EQ(position.keys.back().time, 1.0f);

  AnimationClip clip("turn", 1.0f);
  clip.AddCurve(compact);
  EXPECT_TRUE(clip.curves()[0].keys.SharesWith(compact.keys)) << "packed rotations are kept as they are";
  AnimationCurve changed = compact;
  // Writing to a packed list turns it into ordinary float keys of its own. The count and the times
  // must survive that, while `compact` and the clip still share the packed data.
  changed.keys.Own()[0].value = Vec4(0, 0, 0, 1);
  EXPECT_FALSE(changed.keys.IsPacked());
  EXPECT_FALSE(changed.keys.SharesWith(compact.keys));
  EXPECT_EQ(changed.keys.size(), 3u);
  EXPECT_EQ(changed.keys[1].time, 0.4f);
  EXPECT_EQ(ToQuat(changed.Evaluate(0.0f)), Quat(1, 0, 0, 0));
  EXPECT_EQ(compact.keys[0].value, clip.curves()[0].keys[0].value) << "the other copy keeps its keys";
}

}  // namespace
}  // namespace platform
