// The run's speed owner: the ramp and its ceiling, the bonus flight's hold, and the factor that a
// stumble and a ride share.
#include <gtest/gtest.h>

#include "core/ModulesFixture.h"
#include "state/RunSpeed.h"

namespace {

using RunSpeedTest = ModulesFixture;
namespace speed = Modules::RunSpeed;

TEST_F(RunSpeedTest, TheRampClimbsByItsStepAndStopsAtTheCeiling) {
  Modules::maxSpeedGame = 1.0f;
  Modules::speedGame = 0.9985f;
  EXPECT_TRUE(speed::RampStep(0.001f));
  EXPECT_FLOAT_EQ(Modules::speedGame, 0.9995f);
  EXPECT_TRUE(speed::RampStep(0.001f));  // one step may pass the ceiling
  EXPECT_FALSE(speed::RampStep(0.001f));
  EXPECT_FLOAT_EQ(Modules::speedGame, 1.0f) << "a speed above the ceiling is brought back to it";
}

TEST_F(RunSpeedTest, TheBonusFlightHoldsTheWorldStillAndGivesTheSpeedBack) {
  Modules::speedGame = 1.2f;
  const float kept = speed::HoldStill();
  EXPECT_FLOAT_EQ(kept, 1.2f);
  EXPECT_FLOAT_EQ(Modules::speedGame, 0.0f);
  EXPECT_FLOAT_EQ(speed::RampAdd(0.75f), 0.75f);
  speed::Restore(kept);
  EXPECT_FLOAT_EQ(Modules::speedGame, 1.2f);
}

TEST_F(RunSpeedTest, AStumbleAndARideShareTheFactor) {
  Modules::speedSlowCollider = 0.5f;
  Modules::speedAddUseRocket = 2.0f;
  struct Step {
    void (*operation)();
    float factor;
  };
  const Step steps[] = {
      {[] { speed::Stumble(); }, 0.5f},
      {[] { speed::StartRide(1.5f); }, 3.0f},      // a ride replaces the slow-down
      {[] { speed::RecoverFromStumble(); }, 3.0f},  // recovering leaves a ride's boost alone
      {[] { speed::ResetFactor(); }, 1.0f},
      {[] { speed::Stumble(); }, 0.5f},
      {[] { speed::RecoverFromStumble(); }, 1.0f},
  };
  for (const Step& step : steps) {
    step.operation();
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, step.factor);
  }
}

}  // namespace
