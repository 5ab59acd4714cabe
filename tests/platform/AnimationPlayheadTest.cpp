// The play head: wrapping, the end of once clips, and the events a step passes, once per pass.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/AnimationPlayhead.h"

namespace platform {
namespace {

// Drives the play head on its own, with no engine or components. Restart places the head, Advance
// moves it by a step and returns the span it covered together with a finished flag, and
// DispatchEvents turns that span into handler calls in the order the events are passed.
// StepThrough chains these calls on a single head, so the expected sequences depend on what the
// head remembers from one step to the next. SampleTime is checked separately, because it only maps
// a time onto the clip and moves nothing.
TEST(AnimationPlayheadTest, SampleTimeFollowsTheWrapMode) {
  struct Case { WrapMode wrap; double time; float expected; };
  // The clip is 2 s long in each row. Loop takes the remainder and keeps it positive, so -0.5
  // becomes 1.5. Ping-pong repeats every 4 s and mirrors the second half: 2.5 gives 4 - 2.5 = 1.5,
  // and 4.5 gives 0.5.
  const Case cases[] = {
      {WrapMode::once, 0.5, 0.5f},          {WrapMode::once, 3.0, 2.0f},
      {WrapMode::clampForever, 7.0, 2.0f},  {WrapMode::loop, 2.5, 0.5f},
      {WrapMode::loop, 4.0, 0.0f},          {WrapMode::loop, -0.5, 1.5f},
      {WrapMode::pingPong, 1.5, 1.5f},      {WrapMode::pingPong, 2.5, 1.5f},
      {WrapMode::pingPong, 4.5, 0.5f},      {WrapMode::pingPong, 3.0, 1.0f},
  };
  for (const Case& c : cases) {
    AnimationPlayhead head;
    head.time = c.time;
    EXPECT_NEAR(head.SampleTime(2.0f, c.wrap), c.expected, 1e-6f)
        << "wrap " << static_cast<int>(c.wrap) << " at " << c.time;
  }
}

TEST(AnimationPlayheadTest, OnceFinishesAtEitherEndAndClampForeverNever) {
  bool finished = false;
  AnimationPlayhead head;
  head.Advance(0.75, 1.0f, WrapMode::once, finished);
  EXPECT_FALSE(finished);
  // 0.75 + 0.5 would be 1.25, but the head is clamped to the clip length, so time reads exactly
  // 1.0.
  head.Advance(0.5, 1.0f, WrapMode::once, finished);
  EXPECT_TRUE(finished);
  EXPECT_DOUBLE_EQ(head.time, 1.0);

  head.Restart(1.0);
  head.Advance(-1.5, 1.0f, WrapMode::once, finished);
  EXPECT_TRUE(finished);
  EXPECT_DOUBLE_EQ(head.time, 0.0);

  head.Restart(0.0);
  // The flag is still true from the step before, so this also shows that Advance writes false and
  // does not only ever set it.
  head.Advance(5.0, 1.0f, WrapMode::clampForever, finished);
  EXPECT_FALSE(finished);
  EXPECT_DOUBLE_EQ(head.time, 1.0);

  head.Restart(0.0);
  head.Advance(0.0, 0.0f, WrapMode::once, finished);
  EXPECT_TRUE(finished) << "a zero-length once clip ends at its first step";
}

// Steps a play head through `steps` and returns the events passed, in order.
std::vector<std::string> StepThrough(const AnimationClip& clip, WrapMode wrap, double start, const std::vector<double>& steps) {
  std::vector<std::string> fired;
  // One head serves all steps. A new head per step would fire the start event again and again.
  AnimationPlayhead head;
  head.Restart(start);
  for (double step : steps) {
    // The flag is dropped on purpose of the loop: steps go on after a once clip has ended, which
    // shows that the end event does not repeat.
    bool finished = false;
    PlayheadSpan span = head.Advance(step, clip.length(), wrap, finished);
    DispatchEvents(clip, wrap, span, [&](const AnimationEvent& e) {
      fired.push_back(e.method);
      return true;
    });
  }
  return fired;
}

AnimationClip ClipWithEdges() {
  AnimationClip clip("edges", 1.0f, WrapMode::loop);
  clip.AddEvent(0.0f, "S").AddEvent(0.5f, "M").AddEvent(1.0f, "E");
  return clip;
}

using Seq = std::vector<std::string>;

TEST(AnimationPlayheadTest, LoopFiresEveryEventOncePerPassIncludingBothEdgesAtTheWrap) {
  AnimationClip clip = ClipWithEdges();
  // Eight steps reach 2.0 s. S fires in the first step and M at 0.5; landing on 1.0 fires E and
  // then S of the next pass, and landing on 2.0 does the same.
  EXPECT_EQ(StepThrough(clip, WrapMode::loop, 0.0, {0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25}),
            (Seq{"S", "M", "E", "S", "M", "E", "S"}));
  // Steps that straddle the wrap instead of landing on it.
  EXPECT_EQ(StepThrough(clip, WrapMode::loop, 0.0, {0.3, 0.3, 0.3, 0.3}), (Seq{"S", "M", "E", "S"}));
}

TEST(AnimationPlayheadTest, LargeStepsFireEachPassOnceAndAreBounded) {
  AnimationClip clip("big", 1.0f, WrapMode::loop);
  clip.AddEvent(0.5f, "M");
  // From 0 to 2.75 the event is passed at 0.5, 1.5 and 2.5.
  EXPECT_EQ(StepThrough(clip, WrapMode::loop, 0.0, {2.75}), (Seq{"M", "M", "M"}));
  // 999.75 s pass by in one step: only the events of the last passes fire.
  Seq many = StepThrough(clip, WrapMode::loop, 0.0, {999.75});
  EXPECT_EQ(many.size(), static_cast<std::size_t>(AnimationPlayhead::kMaxEventPasses));
  Seq backwards = StepThrough(clip, WrapMode::loop, 1000.0, {-999.75});
  EXPECT_EQ(backwards.size(), static_cast<std::size_t>(AnimationPlayhead::kMaxEventPasses));
}

TEST(AnimationPlayheadTest, OnceClipFiresItsEventsOnceEvenWhenOneStepCoversThemAll) {
  AnimationClip clip("once", 1.0f, WrapMode::once);
  clip.AddEvent(0.0f, "S").AddEvent(0.3f, "A").AddEvent(0.9f, "B").AddEvent(1.0f, "E");
  // The first step is cut at 1.0 and passes all four events. The two later steps start at the end
  // and cover nothing new.
  EXPECT_EQ(StepThrough(clip, WrapMode::once, 0.0, {5.0, 5.0, 5.0}), (Seq{"S", "A", "B", "E"}));
}

TEST(AnimationPlayheadTest, BackwardsPlayFiresInReverseOrder) {
  AnimationClip clip = ClipWithEdges();
  EXPECT_EQ(StepThrough(clip, WrapMode::once, 1.0, {-0.25, -0.25, -0.25, -0.25}), (Seq{"E", "M", "S"}));
  // Looping backwards from the end: the pass behind the start is not fired.
  EXPECT_EQ(StepThrough(clip, WrapMode::loop, 1.0, {-0.5, -0.5, -0.5}), (Seq{"E", "M", "S", "E", "M"}));
}

TEST(AnimationPlayheadTest, PingPongFiresTheTurnEventOnce) {
  AnimationClip clip = ClipWithEdges();
  // 0 -> 1 -> 0 -> 0.5: each turn point is passed once.
  EXPECT_EQ(StepThrough(clip, WrapMode::pingPong, 0.0, {0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25}),
            (Seq{"S", "M", "E", "M", "S", "M"}));
}

TEST(AnimationPlayheadTest, StartEventFiresOnTheFirstStepEvenWithoutMovement) {
  AnimationClip clip = ClipWithEdges();
  // The first step of zero length fires S. The next two steps leave 0.0 without firing it a second
  // time.
  EXPECT_EQ(StepThrough(clip, WrapMode::loop, 0.0, {0.0, 0.0, 0.25}), (Seq{"S"}));
}

TEST(AnimationPlayheadTest, DispatchStopsWhenTheHandlerSaysSo) {
  AnimationClip clip = ClipWithEdges();
  AnimationPlayhead head;
  bool finished = false;
  // The span runs from 0 to 1 and holds S, M and E. The handler returns true for S and false for
  // M, so E is never offered and DispatchEvents returns false.
  PlayheadSpan span = head.Advance(1.0, 1.0f, WrapMode::once, finished);
  int calls = 0;
  EXPECT_FALSE(DispatchEvents(clip, WrapMode::once, span, [&](const AnimationEvent&) { return ++calls < 2; }));
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace platform
