// The runner's contacts as a plain part: the class of a contact by where it lies on the body and
// by the barrier's rules, and the push-back's start, frame steps and end.
#include <gtest/gtest.h>

#include "world/runner/HeroContacts.h"

namespace {

using platform::Vec3;
using Barrier = HeroContacts::Barrier;
using Touch = HeroContacts::Touch;
using C = TypeCollider;

// A touch on an object at x 5 (a lane away from the lane the runner came from, x 0), 2 high.
Touch At(Vec3 local, float pointY = 0.0f) {
  // An object centred on its position spans y -1 to 1 here, so a pointY of 1 marks its upper edge
  // and -1 its lower edge, which is how the cases below tell standing on it from running into it
  // low down.
  Touch touch;
  touch.local = local;
  touch.point = Vec3(0.0f, pointY, 0.0f);
  // The x of 5 lets touches on the body's sides count as sides, and the z of 1 puts the object
  // ahead. Cases that need another lane or an object behind change just that coordinate.
  touch.objectPosition = Vec3(5.0f, 0.0f, 1.0f);
  touch.objectScaleY = 2.0f;
  return touch;
}

// The rows work largely in pairs that differ in one input, so a failing row points at the
// exception that broke. ByGeometry needs no HeroContacts instance, and a null barrier means the
// touch is classed by position alone.
TEST(HeroContactsTest, TheGeometryGivesFloorSideOrHeadOnWithTheirExceptions) {
  const Barrier tall{TypeBarrier::normal};
  const Barrier neverFall{TypeBarrier::neverFall};
  struct Case {
    const char* name;
    Touch touch;
    const Barrier* barrier;
    C expected;
  };
  // This is the same touch as the right side case. Moving the object from x 5 to x 1 is enough to
  // turn a side contact into a head-on one.
  Touch sameLane = At(Vec3(0.3f, 0.0f, 0.0f));
  sameLane.objectPosition.x = 1.0f;
  // The same middle touch gives front with the object at z 1, so the sign of z alone makes this
  // one floor.
  Touch behind = At(Vec3(0.0f, 0.0f, 0.0f));
  behind.objectPosition.z = -1.0f;
  // A touch 0.2 below the middle counts as floor during a roll, while the standing twin in the
  // table gives front.
  Touch rolling = At(Vec3(0.0f, -0.2f, 0.0f));
  rolling.rolling = true;
  Touch neverFallInLane = At(Vec3(0.0f, 0.0f, 0.0f));
  neverFallInLane.objectPosition.x = 0.5f;
  const Case cases[] = {
      {"at the feet", At(Vec3(0.0f, -0.45f, 0.0f), 1.0f), nullptr, C::bottom},
      {"low on a tall barrier", At(Vec3(0.0f, -0.45f, 0.0f), -1.0f), &tall, C::front},
      {"low on a never-fall barrier", At(Vec3(0.0f, -0.45f, 0.0f), -1.0f), &neverFall, C::bottom},
      {"at the left side", At(Vec3(-0.3f, 0.0f, 0.0f)), nullptr, C::left},
      {"at the right side", At(Vec3(0.3f, 0.0f, 0.0f)), nullptr, C::right},
      {"a side of an object in the lane come from", sameLane, nullptr, C::front},
      {"the body's middle", At(Vec3(0.0f, 0.0f, 0.0f)), nullptr, C::front},
      {"an object behind", behind, nullptr, C::bottom},
      {"at the squashed feet of a roll", rolling, nullptr, C::bottom},
      {"as high above standing feet", At(Vec3(0.0f, -0.2f, 0.0f)), nullptr, C::front},
      {"a never-fall barrier in the lane", neverFallInLane, &neverFall, C::bottom},
  };
  for (const Case& c : cases) EXPECT_EQ(HeroContacts::ByGeometry(c.touch, c.barrier), c.expected) << c.name;
}

// ApplyBarrierRules takes the class that the geometry gave and may replace it. The rows show the
// first flag turning bottom into left and the second turning bottom or front into right, the
// latter winning even over alwaysFall, whose own result is front. A contact already classed right
// stays right with the first flag set.
TEST(HeroContactsTest, TheBarrierRulesComeAfterTheGeometry) {
  const struct {
    Barrier barrier;
    C from, expected;
  } cases[] = {
      {{TypeBarrier::slowSpeed}, C::left, C::slower},
      {{TypeBarrier::alwaysFall}, C::bottom, C::front},
      {{TypeBarrier::alwaysFall, false, true}, C::bottom, C::right},
      {{TypeBarrier::normal, true}, C::bottom, C::left},
      {{TypeBarrier::neverFall, false, true}, C::front, C::right},
      {{TypeBarrier::normal, true}, C::right, C::right},
      {{TypeBarrier::normal}, C::front, C::front},
  };
  for (const auto& c : cases)
    EXPECT_EQ(HeroContacts::ApplyBarrierRules(c.from, &c.barrier), c.expected) << static_cast<int>(c.barrier.type);
  EXPECT_EQ(HeroContacts::ApplyBarrierRules(C::left, nullptr), C::left) << "no description: the geometry's class";
}

// BeginPushBack takes the speed, the x started from and the x to reach. Going from 3 to 0 gives
// the direction -1.
TEST(HeroContactsTest, APushBackStepsToItsPointAndEndsTheWallRide) {
  HeroContacts contacts;
  contacts.BeginPushBack(10.0f, 3.0f, 0.0f);
  EXPECT_EQ(contacts.sightCheckBack, -1);
  EXPECT_FALSE(contacts.doneBackHero);
  EXPECT_TRUE(contacts.mesStartBack);
  float x = 3.0f;
  // A step covers speed times frame time, 10 * 0.2 = 2, so x goes from 3 to 1. The next step would
  // reach -1 but is held at 0 and reports the arrival.
  EXPECT_FALSE(contacts.StepPushBack(x, 0.0f, 0.2f));
  EXPECT_FLOAT_EQ(x, 1.0f);
  EXPECT_TRUE(contacts.StepPushBack(x, 0.0f, 0.2f));
  EXPECT_FLOAT_EQ(x, 0.0f) << "the last step lands on the point";
  // A nonzero value first, so that the zero after EndPushBack shows a real reset.
  contacts.handleJumpSkisWall = 2;
  contacts.EndPushBack();
  EXPECT_TRUE(contacts.doneBackHero);
  EXPECT_FALSE(contacts.mesStartBack);
  EXPECT_EQ(contacts.handleJumpSkisWall, 0);
  // Starting again after an end, from -5 up to 0, gives the opposite direction.
  contacts.BeginPushBack(1.0f, -5.0f, 0.0f);
  EXPECT_EQ(contacts.sightCheckBack, 1);
}

}  // namespace
