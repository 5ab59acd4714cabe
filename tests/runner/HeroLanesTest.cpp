// The runner's lanes as a plain part: a change toward either side (past an edge lane too), its
// frame steps and arrival, the snap onto the lane reached, a stop where it is, and the queue.
#include <gtest/gtest.h>

#include "world/runner/HeroLanes.h"

namespace {

using platform::Vec3;

// The target is one lane beside numberLaneOld with no limit at the edges, so going left from -1
// heads for -2. The direction is stored separately as -1 or 1.
TEST(HeroLanesTest, AChangeHeadsForTheNextLaneOnItsSideFromTheLaneStoodIn) {
  const struct {
    int from;
    bool left;
    int to, sight;
  } cases[] = {{0, true, -1, -1}, {0, false, 1, 1}, {-1, true, -2, -1}, {1, false, 2, 1}, {1, true, 0, -1}};
  for (const auto& c : cases) {
    HeroLanes lanes;
    lanes.numberLaneOld = c.from;
    // Filled beforehand so that the empty queue checked below comes from BeginLaneChange.
    lanes.addMoreMove = HeroLanes::kQueueUp;
    lanes.BeginLaneChange(c.left, 4.0f, 1.5f);
    EXPECT_EQ(lanes.numberLaneNew, c.to) << c.from;
    EXPECT_EQ(lanes.sightCheckMove, c.sight) << c.from;
    // The starting point is computed from the lane number, with lanes 5 apart, and from the height
    // passed in.
    EXPECT_EQ(lanes.oldPointBefore, Vec3(5.0f * static_cast<float>(c.from), 1.5f, 0.0f));
    EXPECT_TRUE(lanes.mesStartMove);
    EXPECT_FALSE(lanes.doneMoveLeftRight);
    EXPECT_FALSE(lanes.stopMoveLeftRight);
    EXPECT_FLOAT_EQ(lanes.speedMove, 4.0f);
    EXPECT_EQ(lanes.addMoreMove, HeroLanes::kQueueNone) << "a started change empties the queue";
  }
}

TEST(HeroLanesTest, TheStepsMoveAtTheChangesSpeedAndArriveWithoutPassingTheLane) {
  HeroLanes lanes;
  lanes.BeginLaneChange(false, 10.0f, 0.0f);  // 0 -> 1: x 0 -> 5
  float x = 0.0f;
  // Each step is 10 * 0.2 = 2, so x goes 0, 2, 4. The third would reach 6 and is held at 5, the
  // lane's x.
  EXPECT_FALSE(lanes.StepToward(x, 0.2f));
  EXPECT_FLOAT_EQ(x, 2.0f);
  EXPECT_FALSE(lanes.StepToward(x, 0.2f));
  EXPECT_TRUE(lanes.StepToward(x, 0.2f));
  EXPECT_FLOAT_EQ(x, 5.0f);
  float past = 5.5f;  // pushed beyond it meanwhile: arrived
  // Arrival is judged by having reached or passed the lane on the side headed for, so even a step
  // of no time reports it.
  EXPECT_TRUE(lanes.StepToward(past, 0.0f));
}

TEST(HeroLanesTest, TheLaneReachedIsSnappedOntoAndBecomesTheLaneStoodIn) {
  HeroLanes lanes;
  lanes.moveLeftRight = 4.0f;
  lanes.numberLaneOld = 1;
  lanes.BeginLaneChange(true, 3.0f, 0.0f);
  // The small offsets in x and z stand for an inexact arrival. The snap clears both and keeps the
  // height of 2.
  Vec3 position(0.02f, 2.0f, 0.3f);
  lanes.FinishLaneChange(position);
  EXPECT_EQ(position, Vec3(0.0f, 2.0f, 0.0f));
  EXPECT_EQ(lanes.numberLaneOld, 0);
  EXPECT_EQ(lanes.oldPointBefore, position);
  EXPECT_FALSE(lanes.mesStartMove);
  EXPECT_TRUE(lanes.doneMoveLeftRight);
  EXPECT_EQ(lanes.LanePoint(7.0f), Vec3(0.0f, 7.0f, 0.0f));
}

TEST(HeroLanesTest, AStopLeavesTheChangeWhereItIsAndTheCentreClearsEverything) {
  HeroLanes lanes;
  lanes.BeginLaneChange(true, 3.0f, 0.0f);
  // A stop also counts as done, so stopMoveLeftRight is what marks it as a stop. The next
  // BeginLaneChange clears that flag.
  lanes.StopWhereItIs();
  EXPECT_TRUE(lanes.doneMoveLeftRight);
  EXPECT_TRUE(lanes.stopMoveLeftRight);
  EXPECT_EQ(lanes.numberLaneNew, -1) << "the lane headed for stays";
  lanes.Queue(HeroLanes::kQueueDown);
  lanes.BackToCentre();
  EXPECT_EQ(lanes.numberLaneOld, 0);
  EXPECT_EQ(lanes.numberLaneNew, 0);
  EXPECT_EQ(lanes.addMoreMove, HeroLanes::kQueueNone);
}

// The queue is a single slot: the later up replaces the left, and taking it empties the slot.
TEST(HeroLanesTest, TheQueueHoldsTheLastCommandUntilTaken) {
  HeroLanes lanes;
  EXPECT_EQ(lanes.TakeQueued(), HeroLanes::kQueueNone);
  lanes.Queue(HeroLanes::kQueueLeft);
  lanes.Queue(HeroLanes::kQueueUp);
  EXPECT_EQ(lanes.TakeQueued(), HeroLanes::kQueueUp);
  EXPECT_EQ(lanes.TakeQueued(), HeroLanes::kQueueNone);
}

}  // namespace
