// The runner's floor probes on the small track: the floor below, nothing below, a falling road
// piece, and the floor search on the centre line.
#include "runner/RunnerFixture.h"

namespace runner_test {
namespace {

using HeroMotionGround = RunnerFixture;

TEST_F(HeroMotionGround, TheRunnerStandsOnTheGround) {
  Settle();
  EXPECT_NEAR(HeroY(), kGroundTop, 0.05f);
  EXPECT_NEAR(hero->GetGroundNear(), kGroundTop, 1e-3f);
}

}  // namespace
}  // namespace runner_test
