// What the runner carries, as a plain part: a pickup's lane, the power-ups' panel icons, the run
// sets of the rides and of the board, and the ride effect's widened collider.
#include <gtest/gtest.h>

#include "world/runner/HeroGear.h"

namespace {

using R = TypeAniRun;

// The results fit rounding x to a whole number and calling -1 to 1 the centre lane: 1.0 stays in
// lane 0, while 1.6 on either side rounds to 2 and leaves it. The outcome is limited to one lane
// each way, so x 5 is lane 1, not 5.
TEST(HeroGearTest, APickupsLaneIsItsSideOfTheCentreLane) {
  const struct {
    float x;
    int lane;
  } cases[] = {{-5.0f, -1}, {-1.6f, -1}, {-1.5f, -1} /* halves to even: -2 */, {-1.0f, 0}, {0.0f, 0}, {1.0f, 0},
               {1.5f, 1} /* halves to even: 2 */, {2.5f, 1}, {5.0f, 1}};
  for (const auto& c : cases) EXPECT_EQ(HeroGear::LaneOf(c.x), c.lane) << c.x;
}

TEST(HeroGearTest, EachTimedPowerUpHasItsPanelIconAndOtherKindsNone) {
  // The icon number is the item's index in kPanelIconItems, so reordering that array changes which
  // icon an item gets.
  for (std::size_t i = 0; i < kPanelIconItems.size(); ++i)
    EXPECT_EQ(HeroGear::PanelIcon(kPanelIconItems[i]), static_cast<int>(i));
  EXPECT_EQ(HeroGear::PanelIcon(TypeItems::coin), -1);
  EXPECT_EQ(HeroGear::PanelIcon(TypeItems::trampoline), -1) << "the trampoline has no time panel";
}

// The flag of RideSet picks the magnet variant. BoardSet instead derives its set from the current
// one, and passes a ride's set through unchanged.
TEST(HeroGearTest, TheRidesAndTheBoardSelectTheirRunSets) {
  EXPECT_EQ(HeroGear::RideSet(TypeItems::jetpack, false), R::runRocket);
  EXPECT_EQ(HeroGear::RideSet(TypeItems::jetpack, true), R::runRocketMagnet);
  EXPECT_EQ(HeroGear::RideSet(TypeItems::hoverbike, false), R::runCable);
  EXPECT_EQ(HeroGear::RideSet(TypeItems::hoverbike, true), R::runCableMagnet);
  EXPECT_EQ(HeroGear::BoardSet(R::runNormal), R::runSkis);
  EXPECT_EQ(HeroGear::BoardSet(R::runMagnet), R::runSkisMagnet);
  EXPECT_EQ(HeroGear::BoardSet(R::runRocket), R::runRocket) << "a ride keeps its set";
}

TEST(HeroGearTest, TheRideEffectDoublesTheWidthBeforeItOnceAndGivesItBack) {
  HeroGear gear;
  float width = 0.0f;
  EXPECT_FALSE(gear.NarrowAfterRide(width)) << "nothing to give back before an effect";
  EXPECT_FLOAT_EQ(gear.WidenForRide(0.8f), 1.6f);
  // Doubling the current width again would give 3.2. The width from before the first ride, 0.8,
  // has to be remembered until NarrowAfterRide hands it back.
  EXPECT_FLOAT_EQ(gear.WidenForRide(1.6f), 1.6f) << "a second ride widens from the width before the first";
  EXPECT_TRUE(gear.NarrowAfterRide(width));
  EXPECT_FLOAT_EQ(width, 0.8f);
  gear.EndRideEffect();
  EXPECT_FALSE(gear.RideEffectOn());
  // The effect can also be switched on without a collider width being passed in.
  gear.RideEffectWithoutCollider();
  EXPECT_TRUE(gear.RideEffectOn());
}

}  // namespace
