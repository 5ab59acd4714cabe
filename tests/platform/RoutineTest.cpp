// Waiting routines: waits of every kind, ownership, stopping and errors.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/EngineTestSupport.h"

namespace enginetest {
namespace {

// Counts live routine frames: a stopped routine must release its locals.
struct Alive {
  // The counter is held by reference, so it must outlive the routine's frame, whose destruction
  // runs the destructor.
  explicit Alive(int& counter) : count(counter) { ++count; }
  ~Alive() { --count; }
  int& count;
};

// A component whose routines record their progress in steps and their live frames in alive, so
// tests can see both how far a routine got and whether it was released.
class Waiter : public ComponentT<Waiter> {
 public:
  const char* TypeName() const override { return "Waiter"; }
  std::vector<std::string> steps;
  int alive = 0;
  bool flag = false;

  Routine Sequence() {
    Alive guard(alive);
    steps.push_back("begin");
    co_await NextFrame{};
    steps.push_back("frame");
    co_await WaitSeconds{0.5f};
    steps.push_back("scaled");
    co_await WaitRealtime{0.5f};
    steps.push_back("realtime");
    // The condition reads the member at each check, so a test can set flag between frames.
    co_await WaitUntil{[this] { return flag; }};
    steps.push_back("condition");
  }
  // Has no end of its own: alive drops only when the frame is destroyed from outside.
  Routine Forever() {
    Alive guard(alive);
    for (;;) co_await NextFrame{};
  }
  // Waits first, so the error arises while the engine runs a frame and not inside StartRoutine().
  Routine Failing() {
    co_await NextFrame{};
    throw std::runtime_error("routine failed");
  }
  Routine StopsItself() {
    Alive guard(alive);
    co_await NextFrame{};
    // Stopping takes effect at the next wait. The frame must survive until then, because the line
    // below still runs in it.
    StopAllRoutines();
    steps.push_back("after stop");
    co_await NextFrame{};
    steps.push_back("never");
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  // Members are built in order of declaration, so the engine exists before the object is created.
  Engine engine;
  Waiter* waiter = GameObject::Create("Waiter")->AddComponent<Waiter>();
};

TEST_F(RoutineTest, RunsToTheFirstWaitAtOnceThenAdvancesByWaitKind) {
  waiter->StartRoutine(waiter->Sequence());
  EXPECT_EQ(waiter->steps, (std::vector<std::string>{"begin"}));
  engine.Frame(kFrame);
  EXPECT_EQ(waiter->steps.back(), "frame");
  // 29 frames stay just short of the half second and two more pass it, which avoids testing the
  // exact boundary.
  RunFrames(engine, 29);
  EXPECT_EQ(waiter->steps.back(), "frame");
  RunFrames(engine, 2);
  EXPECT_EQ(waiter->steps.back(), "scaled");
  // Unscaled waits run at time scale 0.
  engine.SetTimeScale(0.0f);
  RunFrames(engine, 32);
  EXPECT_EQ(waiter->steps.back(), "realtime");
  // Ten more frames with flag still false: this wait has no time limit.
  RunFrames(engine, 10);
  EXPECT_EQ(waiter->steps.back(), "realtime");
  waiter->flag = true;
  engine.Frame(kFrame);
  EXPECT_EQ(waiter->steps.back(), "condition");
  EXPECT_EQ(waiter->alive, 0);
}

TEST_F(RoutineTest, ScaledWaitsHoldAtTimeScaleZero) {
  waiter->StartRoutine(waiter->Sequence());
  engine.Frame(kFrame);
  engine.SetTimeScale(0.0f);
  // Far more frames than the half second needs, yet at scale 0 the wait makes no progress.
  RunFrames(engine, 120);
  EXPECT_EQ(waiter->steps.back(), "frame");
}

TEST_F(RoutineTest, DeactivationAndDestructionStopRoutines) {
  waiter->StartRoutine(waiter->Forever());
  EXPECT_EQ(waiter->alive, 1);
  waiter->gameObject()->SetActive(false);
  // Released at once, without a frame in between.
  EXPECT_EQ(waiter->alive, 0);
  waiter->gameObject()->SetActive(true);
  waiter->StartRoutine(waiter->Forever());
  waiter->StartRoutine(waiter->Forever());
  // Two and not three: activating the object again does not revive the stopped routine.
  EXPECT_EQ(waiter->alive, 2);
  // Disabling the component alone does not stop them.
  waiter->SetEnabled(false);
  RunFrames(engine, 2);
  EXPECT_EQ(waiter->alive, 2);
  Waiter* other = GameObject::Create("Other")->AddComponent<Waiter>();
  other->StartRoutine(other->Forever());
  // Read only before Destroy(), as the component may be gone afterwards. The last check is on the
  // first waiter, whose routines must be unaffected.
  int* otherAlive = &other->alive;
  EXPECT_EQ(*otherAlive, 1);
  GameObject::Destroy(other->gameObject());
  engine.Frame(kFrame);
  RunFrames(engine, 2);
  EXPECT_EQ(waiter->alive, 2);
}

TEST_F(RoutineTest, StopRoutineById) {
  RoutineId first = waiter->StartRoutine(waiter->Forever());
  waiter->StartRoutine(waiter->Forever());
  waiter->StopRoutine(first);
  // Only the routine with that id is released.
  EXPECT_EQ(waiter->alive, 1);
}

TEST_F(RoutineTest, ARoutineMayStopItselfAndAnErrorEndsOnlyIt) {
  waiter->StartRoutine(waiter->StopsItself());
  // Due in the same frame as the stop, but started second, so the stop has to reach it before it
  // resumes in that frame.
  waiter->StartRoutine(waiter->Failing());
  RunFrames(engine, 3);
  EXPECT_EQ(waiter->steps, (std::vector<std::string>{"after stop"}));
  EXPECT_EQ(waiter->alive, 0);
  EXPECT_EQ(engine.callbackErrorCount(), 0u);  // stopped before it could fail
  waiter->StartRoutine(waiter->Failing());
  // The first frame raises the error. The second shows that the failed routine is not run again,
  // as the count stays at one.
  RunFrames(engine, 2);
  EXPECT_EQ(engine.callbackErrorCount(), 1u);
}

}  // namespace
}  // namespace enginetest
