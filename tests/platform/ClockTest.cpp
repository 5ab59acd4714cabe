// The clock: physics steps, time scale, unscaled time and frame counting.
#include <gtest/gtest.h>

#include <limits>

#include "platform/EngineTestSupport.h"

namespace enginetest {
namespace {

// Checks the engine's time keeping by feeding it frames of chosen length and reading the static
// Time values afterwards. The counting component records how many physics steps ran and how long
// the last one was, and a table of cases compares that with the scaled time that passed. The other
// tests look at unscaled time, smoothing and unusable frame lengths.
class StepCounter : public ComponentT<StepCounter> {
 public:
  const char* TypeName() const override { return "StepCounter"; }
  int steps = 0;
  float stepDelta = 0.0f;
  void FixedUpdate() override {
    ++steps;
    // During a physics step DeltaTime gives the step length, 0.02, not the length of the frame.
    stepDelta = Time::DeltaTime();
  }
};

struct StepCase {
  float frameSeconds;
  int frames;
  float timeScale;
  int expectedSteps;
};

class ClockTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(ClockTest, PhysicsStepsFollowScaledTime) {
  const StepCase c = GetParam();
  Engine engine;
  StepCounter* counter = GameObject::Create("C")->AddComponent<StepCounter>();
  // A frame of length 0 starts the component without adding time, so it causes no step that would
  // upset the count.
  engine.Frame(0.0f);  // start
  engine.SetTimeScale(c.timeScale);
  RunFrames(engine, c.frames, c.frameSeconds);
  EXPECT_EQ(counter->steps, c.expectedSteps);
  if (c.expectedSteps > 0) {
    EXPECT_FLOAT_EQ(counter->stepDelta, 0.02f);
  }
}

// Steps are frames * seconds * scale / 0.02: 60 frames of 1/60 s are 1 s, so 50 steps, and at half
// speed 25. The 2 s frame would give 100, but its capped length has room for only 16, or 0.32 s.
INSTANTIATE_TEST_SUITE_P(Steps, ClockTest,
                         ::testing::Values(StepCase{1.0f / 60.0f, 60, 1.0f, 50},   // 60 Hz display
                                           StepCase{0.1f, 10, 1.0f, 50},          // slow frames catch up
                                           StepCase{1.0f / 60.0f, 60, 0.5f, 25},  // slow motion
                                           StepCase{1.0f / 60.0f, 60, 0.0f, 0},   // paused
                                           StepCase{2.0f, 1, 1.0f, 16}));          // a long frame is capped

TEST(ClockBasics, UnscaledTimeRunsWhilePaused) {
  Engine engine;
  engine.SetTimeScale(0.0f);
  RunFrames(engine, 30, 0.02f);
  EXPECT_NEAR(Time::UnscaledTime(), 0.6f, 1e-4f);
  EXPECT_FLOAT_EQ(Time::TimeSinceStart(), 0.0f);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.0f);
  EXPECT_NEAR(Time::UnscaledDeltaTime(), 0.02f, 1e-6f);
  EXPECT_EQ(Time::FrameCount(), 30u);
  // A negative scale does not take hold, so time cannot run backwards.
  engine.SetTimeScale(-3.0f);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0.0f);
}

TEST(ClockBasics, SmoothedFrameTimeSettlesOnSteadyFrames) {
  Engine engine;
  // One long frame gives the average something to forget; sixty steady ones must bring it within
  // 0.001 of 0.02.
  engine.Frame(0.1f);
  RunFrames(engine, 60, 0.02f);
  EXPECT_NEAR(Time::SmoothDeltaTime(), 0.02f, 1e-3f);
}

TEST(ClockBasics, BadFrameTimesCountAsZero) {
  Engine engine;
  engine.Frame(-1.0f);
  // NaN makes every ordered comparison false, so a test for negative values alone would not catch
  // it. Both frames add no time but are still counted.
  engine.Frame(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(Time::TimeSinceStart(), 0.0f);
  EXPECT_EQ(Time::FrameCount(), 2u);
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

// A frame behind by more steps than the cap runs the cap and drops the rest (the world slows
// down instead of a slow device spending every frame catching up); the default never binds.
TEST(CatchUpCap, AFrameRunsAtMostTheCapAndDropsTheRest) {
  struct Case {
    int cap;
    float frameSeconds;
    int frames;
    int expectedSteps;
  };
  const Case cases[] = {
      {Engine::kDefaultMaxCatchUpSteps, 0.3f, 3, 45},  // 0.9 s: no frame reaches the default cap
      {5, 0.3f, 3, 15},                                // 15 steps due each frame, 5 run
      {5, 0.1f, 10, 50},                               // below the cap nothing changes
      {1, 0.05f, 4, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cap);
    Engine engine;
    engine.SetMaxCatchUpSteps(c.cap);
    StepCounter* counter = GameObject::Create("C")->AddComponent<StepCounter>();
    engine.Frame(0.0f);
    RunFrames(engine, c.frames, c.frameSeconds);
    EXPECT_EQ(counter->steps, c.expectedSteps);
  }
}

TEST(CatchUpCap, TheCapIsAtLeastOneStep) {
  Engine engine;
  engine.SetMaxCatchUpSteps(0);
  EXPECT_EQ(engine.maxCatchUpSteps(), 1);
}

}  // namespace
}  // namespace enginetest
