// The Animator: states, triggers, exit-time transitions, unscaled states, colour and active
// curves, and dialog-style events that deactivate the animated object.
#include <gtest/gtest.h>

#include "platform/Animator.h"
#include "platform/AnimationSystem.h"
#include "platform/Image.h"
#include "platform/ContentError.h"
#include "AnimationTestSupport.h"

namespace platform {
namespace {

using testing::AnimationFixture;
using testing::EventRecorder;
using testing::TestGraphic;

// Builds small state machines in code and steps an engine by fixed frames, then reads the state,
// its time and the animated values. A frame advances the current state's clip, writes the pose and
// fires the events passed, and a trigger or exit time may then move the machine to another state.
// The clips made here scale "Box" linearly, so the box scale shows how far a state has played.
// DialogTest and AnimatorPropertiesTest set up the shared objects, and the remaining tests create
// their own engine.
ClipPtr ScaleBox(const char* name, float from, float to, float length, WrapMode wrap = WrapMode::once) {
  auto clip = std::make_shared<AnimationClip>(name, length, wrap);
  clip->AddCurve("Box", CurveProperty::localScale, {{0.0f, Vec3(from)}, {length, Vec3(to)}});
  return clip;
}

// A dialog: "Open" (the default) grows the box, then "Shown" idles; "TriClose" shrinks it and
// its last event deactivates the dialog; "TriOpen" opens it again from any state.
class DialogTest : public AnimationFixture {
 protected:
  DialogTest() {
    dialog = GameObject::Create("Dialog");
    box = GameObject::Create("Box", dialog);
    recorder = dialog->AddComponent<EventRecorder>();
    animator = dialog->AddComponent<Animator>();
    auto close = std::make_shared<AnimationClip>("Close", 0.5f);
    close->AddCurve("Box", CurveProperty::localScale, {{0.0f, Vec3(1.0f)}, {0.5f, Vec3(0.0f)}});
    close->AddEvent(0.5f, "DeactiveBox");
    // The first state added becomes the default and is entered at once, so "Open" has to come
    // first. States must also exist before a transition names them, because AddTransition throws
    // on unknown names.
    animator->AddState("Open", ScaleBox("Open", 0.0f, 1.0f, 0.5f));
    animator->AddState("Shown", ScaleBox("Shown", 1.0f, 1.0f, 1.0f, WrapMode::loop));
    animator->AddState("Close", close);
    // The empty trigger with the exit-time flag means that the move happens by itself once
    // normalised time reaches 1.0, here after 0.5 s. The two transitions below wait for a trigger
    // instead.
    animator->AddTransition({"Open", "Shown", "", true, 1.0f});
    animator->AddTransition({"Shown", "Close", "TriClose"});
    animator->AddTransition({Animator::kAnyState, "Open", "TriOpen"});
  }
  float BoxScale() const { return box->transform().localScale.x; }

  GameObject* dialog;
  GameObject* box;
  EventRecorder* recorder;
  Animator* animator;
};

TEST_F(DialogTest, DefaultStateThenExitTimeTransition) {
  EXPECT_EQ(animator->currentStateName(), "Open");
  engine.Frame(0.25f);
  EXPECT_TRUE(animator->IsInState("Open"));
  EXPECT_NEAR(BoxScale(), 0.5f, 1e-5f);
  engine.Frame(0.25f);  // reaches the end of "Open": moves on
  EXPECT_TRUE(animator->IsInState("Shown"));
  EXPECT_FLOAT_EQ(animator->stateTime(), 0.0f);
  EXPECT_NEAR(BoxScale(), 1.0f, 1e-5f);
  // 2.5 s runs through the looping clip twice without an exit, since its only ways out need a
  // trigger.
  Frames(10, 0.25f);
  EXPECT_TRUE(animator->IsInState("Shown")) << "a looping state without triggers stays";
}

TEST_F(DialogTest, TriggerMovesOnAndIsUsedUp) {
  Frames(2, 0.25f);
  ASSERT_TRUE(animator->IsInState("Shown"));
  animator->SetTrigger("TriClose");
  EXPECT_TRUE(animator->IsTriggerSet("TriClose"));
  // The trigger is used in this frame and "Close" is entered at time 0, with no part of the frame
  // spent on it. The box therefore still has scale 1, and the next 0.25 s of the 0.5 s clip brings
  // it to 0.5.
  engine.Frame(0.25f);
  EXPECT_TRUE(animator->IsInState("Close"));
  EXPECT_FALSE(animator->IsTriggerSet("TriClose"));
  EXPECT_NEAR(BoxScale(), 1.0f, 1e-5f) << "the new state shows its start pose at once";
  engine.Frame(0.25f);
  EXPECT_NEAR(BoxScale(), 0.5f, 1e-5f);
}

TEST_F(DialogTest, TriggerSetEarlyWaitsForAStateThatUsesIt) {
  animator->SetTrigger("TriClose");  // "Open" has no transition on it
  engine.Frame(0.25f);
  EXPECT_TRUE(animator->IsInState("Open"));
  EXPECT_TRUE(animator->IsTriggerSet("TriClose"));
  // This frame ends "Open" by exit time and does not go on to use the waiting trigger. One frame
  // makes one move, so "Close" follows a frame later.
  engine.Frame(0.25f);
  EXPECT_TRUE(animator->IsInState("Shown"));
  engine.Frame(0.25f);
  EXPECT_TRUE(animator->IsInState("Close"));
}

TEST_F(DialogTest, ResetTriggerCancelsAPendingTrigger) {
  animator->SetTrigger("TriClose");
  engine.Frame(0.25f);
  animator->ResetTrigger("TriClose");
  // Long enough to reach "Shown" and stay there for several frames, where a trigger still pending
  // would have closed the dialog.
  Frames(4, 0.25f);
  EXPECT_TRUE(animator->IsInState("Shown"));
  EXPECT_FALSE(animator->IsTriggerSet("TriClose"));
}

TEST_F(DialogTest, CloseEventDeactivatesTheDialogSafelyAndReopeningStartsOver) {
  Frames(2, 0.25f);
  animator->SetTrigger("TriClose");
  // The event deactivates the object that is being stepped, so the animator leaves the player list
  // in the middle of its own update. The event sits at the very end of the clip and is reached in
  // the third frame.
  Frames(3, 0.25f);  // enter Close, then 0.5 s of it
  EXPECT_EQ(recorder->CountOf("DeactiveBox"), 1);
  EXPECT_FALSE(dialog->activeSelf());
  EXPECT_EQ(AnimationPlayer::PlayerCount(), 0u) << "the inactive animator left the players";
  Frames(4, 0.25f);
  EXPECT_EQ(recorder->CountOf("DeactiveBox"), 1);

  // Activation starts the machine afresh. It does not resume "Close", whose end event would
  // otherwise deactivate the dialog again.
  dialog->SetActive(true);
  EXPECT_TRUE(animator->IsInState("Open")) << "activation enters the default state";
  engine.Frame(0.25f);
  EXPECT_NEAR(BoxScale(), 0.5f, 1e-5f);
  EXPECT_EQ(recorder->CountOf("DeactiveBox"), 1);
}

TEST_F(DialogTest, AnyStateTransitionWorksFromEveryStateButNotIntoItself) {
  Frames(3, 0.25f);
  ASSERT_TRUE(animator->IsInState("Shown"));
  animator->SetTrigger("TriOpen");
  engine.Frame(0.25f);
  EXPECT_TRUE(animator->IsInState("Open"));
  engine.Frame(0.125f);
  EXPECT_NEAR(animator->stateTime(), 0.125f, 1e-6f);
  // A transition from any state is passed over when its target is the current state. Time runs on
  // from 0.125 to 0.25, and the trigger stays set because no transition used it.
  animator->SetTrigger("TriOpen");
  engine.Frame(0.125f);
  EXPECT_NEAR(animator->stateTime(), 0.25f, 1e-6f) << "no restart into the current state";
  EXPECT_TRUE(animator->IsTriggerSet("TriOpen"));
}

TEST_F(DialogTest, PlayEntersAStateDirectly) {
  // Takes effect within the call, without waiting for a frame or needing a transition.
  animator->Play("Close");
  EXPECT_TRUE(animator->IsInState("Close"));
  engine.Frame(0.25f);
  EXPECT_NEAR(BoxScale(), 0.5f, 1e-5f);
  // An unknown state name changes nothing at run time, in contrast to the building calls, which
  // throw.
  animator->Play("Nowhere");  // logged
  EXPECT_TRUE(animator->IsInState("Close"));
}

TEST_F(DialogTest, BuildingErrorsNameTheProblem) {
  EXPECT_THROW(animator->AddTransition({"Open", "Nowhere", "T"}), ContentError);
  EXPECT_THROW(animator->AddTransition({"Nowhere", "Open", "T"}), ContentError);
  EXPECT_THROW(animator->AddTransition({"Open", "Shown"}), ContentError) << "neither trigger nor exit time";
  // State names must be unique, since transitions and Play refer to states by name.
  EXPECT_THROW(animator->AddState("Open", ScaleBox("x", 0, 1, 1)), ContentError);
  EXPECT_THROW(animator->AddState("Empty", nullptr), ContentError);
  EXPECT_THROW(animator->SetDefaultState("Nowhere"), ContentError);
}

TEST_F(DialogTest, InstancesCopyTheMachineButNotItsState) {
  Frames(2, 0.25f);
  animator->SetTrigger("TriClose");
  // Copied while the original is in "Shown" with a trigger pending. The copy gets states and
  // transitions but begins in "Open" with no trigger set.
  GameObject* copy = GameObject::Instantiate(*dialog);
  auto* copied = copy->GetComponent<Animator>();
  EXPECT_TRUE(copied->IsInState("Open"));
  EXPECT_FALSE(copied->IsTriggerSet("TriClose"));
  engine.Frame(0.25f);
  EXPECT_NEAR(copy->FindChild("Box")->transform().localScale.x, 0.5f, 1e-5f);
  // The same frame drives both machines: the original uses its own trigger, while the copy is
  // halfway through opening.
  EXPECT_TRUE(animator->IsInState("Close"));
}

TEST(AnimatorTimeTest, UnscaledStateRunsAtTimeScaleZeroAndScaledStateFreezes) {
  Engine engine;
  engine.AddSystem<AnimationSystem>();
  auto countdownClip = std::make_shared<AnimationClip>("Countdown", 3.0f);
  countdownClip->AddEvent(3.0f, "End");
  GameObject* pause = GameObject::Create("PauseDialog");
  auto* recorder = pause->AddComponent<EventRecorder>();
  auto* countdown = pause->AddComponent<Animator>();
  // The flag belongs to the state, so this one counts real frame time even while the game is
  // paused.
  countdown->AddState("Countdown", countdownClip, 1.0f, /*unscaledTime=*/true);
  GameObject* world = GameObject::Create("World");
  auto* scaled = world->AddComponent<Animator>();
  scaled->AddState("Spin", std::make_shared<AnimationClip>("Spin", 1.0f, WrapMode::loop));

  engine.SetTimeScale(0.0f);
  // 4 * 0.5 = 2 s pass for the unscaled state, and 4 * 0.5 * 0 = 0 for the scaled one.
  for (int i = 0; i < 4; ++i) engine.Frame(0.5f);
  EXPECT_NEAR(countdown->stateTime(), 2.0f, 1e-5f);
  EXPECT_FLOAT_EQ(scaled->stateTime(), 0.0f);
  // Two more frames bring the countdown to 3 s, where its end event lies, with the time scale
  // still at 0.
  for (int i = 0; i < 2; ++i) engine.Frame(0.5f);
  EXPECT_EQ(recorder->CountOf("End"), 1) << "the countdown ends during the pause";
  engine.SetTimeScale(1.0f);
  engine.Frame(0.25f);
  EXPECT_NEAR(scaled->stateTime(), 0.25f, 1e-5f);
}

TEST(AnimatorTimeTest, StateSpeedScalesItsTime) {
  Engine engine;
  engine.AddSystem<AnimationSystem>();
  GameObject* object = GameObject::Create("Button");
  auto* animator = object->AddComponent<Animator>();
  animator->AddState("Pulse", std::make_shared<AnimationClip>("Pulse", 1.0f, WrapMode::loop), 2.0f);
  engine.Frame(0.25f);
  EXPECT_NEAR(animator->stateTime(), 0.5f, 1e-6f);
  // Changes the speed of the state that is running. The new factor applies to the next step and
  // leaves the 0.5 s already played as it is.
  animator->SetStateSpeed("Pulse", 0.0f);
  engine.Frame(0.25f);
  EXPECT_NEAR(animator->stateTime(), 0.5f, 1e-6f);
}

// The graphic sits on the child and the animator on the root, so curves must reach it through the
// path "Label", while events go to the recorder on the root.
class AnimatorPropertiesTest : public AnimationFixture {
 protected:
  AnimatorPropertiesTest() {
    root = GameObject::Create("Panel");
    label = GameObject::Create("Label", root);
    graphic = label->AddComponent<TestGraphic>();
    recorder = root->AddComponent<EventRecorder>();
    animator = root->AddComponent<Animator>();
  }
  GameObject* root;
  GameObject* label;
  TestGraphic* graphic;
  EventRecorder* recorder;
  Animator* animator;
};

TEST_F(AnimatorPropertiesTest, ColourAndAlphaCurvesDriveTheColorTarget) {
  auto clip = std::make_shared<AnimationClip>("Flash", 1.0f);
  clip->AddCurve("Label", CurveProperty::color, {{0.0f, Vec4(1, 0, 0, 1)}, {1.0f, Vec4(0, 0, 1, 1)}});
  // Both curves drive alpha. At 0.5 s the colour curve says 1 and this one says 0.5, so the result
  // tells which is applied last.
  clip->AddCurve("Label", CurveProperty::alpha, {{0.0f, 1.0f}, {1.0f, 0.0f}});
  animator->AddState("Flash", clip);
  Frames(2, 0.25f);
  EXPECT_NEAR(graphic->color.r, 0.5f, 1e-5f);
  EXPECT_NEAR(graphic->color.g, 0.0f, 1e-5f);
  EXPECT_NEAR(graphic->color.b, 0.5f, 1e-5f);
  EXPECT_NEAR(graphic->color.a, 0.5f, 1e-5f) << "the alpha curve wins over the colour's alpha";
}

TEST_F(AnimatorPropertiesTest, AlphaAloneKeepsTheColour) {
  // The three channels differ from each other and from the default white, so a reset or a mix-up
  // would show. Only alpha moves, to 1 - 0.75 = 0.25.
  graphic->color = Vec4(0.2f, 0.4f, 0.6f, 1.0f);
  auto clip = std::make_shared<AnimationClip>("Fade", 1.0f);
  clip->AddCurve("Label", CurveProperty::alpha, {{0.0f, 1.0f}, {1.0f, 0.0f}});
  animator->AddState("Fade", clip);
  Frames(3, 0.25f);
  EXPECT_NEAR(graphic->color.a, 0.25f, 1e-5f);
  EXPECT_NEAR(graphic->color.r, 0.2f, 1e-6f);
  EXPECT_NEAR(graphic->color.g, 0.4f, 1e-6f);
  EXPECT_NEAR(graphic->color.b, 0.6f, 1e-6f);
}

TEST_F(AnimatorPropertiesTest, ActiveCurveSwitchesAChildInSteps) {
  auto clip = std::make_shared<AnimationClip>("Blink", 1.0f, WrapMode::loop);
  // An active curve is not interpolated: the value of a key holds until the next one. The label is
  // on for 0 to 0.5 s and off from exactly 0.5 s to the wrap.
  clip->AddCurve("Label", CurveProperty::active, {{0.0f, 1.0f}, {0.5f, 0.0f}});
  clip->AddCurve("", CurveProperty::localPosition, {{0.0f, Vec3(0.0f)}, {1.0f, Vec3(0, 4, 0)}});
  animator->AddState("Blink", clip);
  engine.Frame(0.25f);
  EXPECT_TRUE(label->activeSelf());
  engine.Frame(0.25f);
  EXPECT_FALSE(label->activeSelf());
  engine.Frame(0.25f);
  EXPECT_FALSE(label->activeSelf());
  // The curve on the root keeps running while the label is off: 0.75 * 4 = 3.
  EXPECT_NEAR(root->transform().localPosition.y, 3.0f, 1e-5f);
  engine.Frame(0.25f);  // wraps to 0: on again
  EXPECT_TRUE(label->activeSelf());
}

TEST_F(AnimatorPropertiesTest, StartAnimationEndEventFiresOnceWhileTheStateHolds) {
  auto start = std::make_shared<AnimationClip>("Start", 1.0f);
  start->AddCurve("Label", CurveProperty::localPosition, {{0.0f, Vec3(0, -5, 0)}, {1.0f, Vec3(0.0f)}});
  start->AddEvent(1.0f, "StartMainGame");
  animator->AddState("Start", start);
  // Three seconds on a one-second clip. The state has no way out, so it holds the end pose, and
  // its normalised time stays at 1.0 while the end event is not repeated.
  Frames(12, 0.25f);
  EXPECT_EQ(recorder->CountOf("StartMainGame"), 1);
  EXPECT_TRUE(animator->IsInState("Start"));
  EXPECT_NEAR(label->transform().localPosition.y, 0.0f, 1e-5f);
  EXPECT_FLOAT_EQ(animator->normalizedTime(), 1.0f);
}

TEST_F(AnimatorPropertiesTest, MissingColourComponentIsSkippedAndTheRestAnimates) {
  GameObject* plain = GameObject::Create("Plain", root);
  auto clip = std::make_shared<AnimationClip>("Mixed", 1.0f);
  // "Plain" has no component that takes a colour, so this curve has no target. The scale curve on
  // the same object must still be applied.
  clip->AddCurve("Plain", CurveProperty::alpha, {{0.0f, 0.0f}});
  clip->AddCurve("Plain", CurveProperty::localScale, {{0.0f, Vec3(3.0f)}});
  animator->AddState("Mixed", clip);
  engine.Frame(0.25f);
  EXPECT_FLOAT_EQ(plain->transform().localScale.x, 3.0f);
}

TEST_F(AnimatorPropertiesTest, DisablingTheAnimatorFreezesItAndEnablingRestartsTheDefault) {
  animator->AddState("Pulse", std::make_shared<AnimationClip>("Pulse", 1.0f, WrapMode::loop));
  animator->AddState("Other", std::make_shared<AnimationClip>("Other", 1.0f, WrapMode::loop));
  // Moves away from the default "Pulse", so that resuming "Other" and restarting the default can
  // be told apart below.
  animator->Play("Other");
  engine.Frame(0.25f);
  animator->SetEnabled(false);
  engine.Frame(0.25f);
  // The time can still be read while disabled. It is kept until enabling enters the default state
  // at time 0.
  EXPECT_NEAR(animator->stateTime(), 0.25f, 1e-6f);
  animator->SetEnabled(true);
  EXPECT_TRUE(animator->IsInState("Pulse"));
  engine.Frame(0.25f);
  EXPECT_NEAR(animator->stateTime(), 0.25f, 1e-6f);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST(AnimatorOnUi, ColourCurvesDriveAnImage) {
  Engine engine;
  engine.AddSystem<AnimationSystem>();
  GameObject* box = GameObject::Create("Dialog");
  Image* image = box->AddComponent<Image>();
  auto clip = std::make_shared<AnimationClip>("FadeIn", 0.5f, WrapMode::once);
  // The empty path targets the animator's own object, which carries the Image. The alpha curve
  // reaches it through the same colour interface as the test graphic.
  clip->AddCurve("", CurveProperty::alpha, {{0.0f, 0.0f}, {0.5f, 1.0f}});
  Animator* animator = box->AddComponent<Animator>();
  animator->AddState("Open", clip);
  animator->SetDefaultState("Open");
  // 15 frames of 1/60 s are 0.25 s, half of the fade, so alpha is close to 0.5.
  for (int i = 0; i < 15; ++i) engine.Frame(1.0f / 60.0f);
  EXPECT_NEAR(image->color().a, 0.5f, 0.05f);
  // 45 frames in all make 0.75 s, past the 0.5 s clip. The end pose is held, so alpha is exactly 1
  // and not merely near it.
  for (int i = 0; i < 30; ++i) engine.Frame(1.0f / 60.0f);
  EXPECT_FLOAT_EQ(image->color().a, 1.0f);
}

}  // namespace
}  // namespace platform
