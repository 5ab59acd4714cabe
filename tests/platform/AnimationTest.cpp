// The Animation component: playing, wrap modes, speed, cross-fades, events on the object's
// components, binding per instance, and running in the animate phase.
#include <gtest/gtest.h>

#include "platform/Animation.h"
#include "platform/ContentError.h"
#include "AnimationTestSupport.h"

namespace platform {
namespace {

using testing::AnimationFixture;
using testing::EventRecorder;

// Moves child "Arm" along x from 0 to 10 over one second.
ClipPtr Slide(const char* name, WrapMode wrap, float from = 0.0f, float to = 10.0f) {
  auto clip = std::make_shared<AnimationClip>(name, 1.0f, wrap);
  // With the default range x is ten times the sampled time, so one 0.25 s frame is worth 2.5
  // units. The position checks below read the clip time back from x in this way.
  clip->AddCurve("Arm", CurveProperty::localPosition, {{0.0f, Vec3(from, 0, 0)}, {1.0f, Vec3(to, 0, 0)}});
  return clip;
}

// The objects are created in the constructor body, after the base class has built the engine. The
// child must be named "Arm", since curves find their target by path, and the recorder sits beside
// the Animation because events are delivered to components of that same object.
class AnimationTest : public AnimationFixture {
 protected:
  AnimationTest() {
    model = GameObject::Create("Model");
    arm = GameObject::Create("Arm", model);
    recorder = model->AddComponent<EventRecorder>();
    animation = model->AddComponent<Animation>();
  }
  float ArmX() const { return arm->transform().localPosition.x; }

  GameObject* model;
  GameObject* arm;
  EventRecorder* recorder;
  Animation* animation;
};

TEST_F(AnimationTest, OnceClipStopsAtItsEndAndLeavesTheEndPose) {
  animation->AddClip(Slide("wave", WrapMode::once));
  ASSERT_TRUE(animation->Play("wave"));
  // Three frames reach 0.75 s, so x is 7.5. The fourth lands on 1.0, writes the end pose and only
  // then stops the state; stopping first would leave the arm at 7.5.
  Frames(3, 0.25f);
  EXPECT_TRUE(animation->IsPlaying("wave"));
  EXPECT_NEAR(ArmX(), 7.5f, 1e-4f);
  engine.Frame(0.25f);
  EXPECT_FALSE(animation->IsPlaying());
  EXPECT_FALSE(animation->IsPlaying("wave"));
  EXPECT_NEAR(ArmX(), 10.0f, 1e-4f);
  EXPECT_FLOAT_EQ((*animation)["wave"].time(), 0.0f) << "a stopped state is rewound";
  // Puts the arm where the clip never would, so that a write by the stopped state would show.
  arm->transform().localPosition.x = -3.0f;
  Frames(2, 0.25f);
  EXPECT_FLOAT_EQ(ArmX(), -3.0f) << "a stopped clip writes nothing";
}

TEST_F(AnimationTest, LoopClipPlaysOnAndWraps) {
  animation->AddClip(Slide("run", WrapMode::loop));
  animation->Play("run");
  Frames(10, 0.25f);
  EXPECT_TRUE(animation->IsPlaying("run"));
  // time() counts on across passes and is not wrapped. Only sampling wraps it: 2.5 s samples 0.5
  // s, which gives x = 5.
  EXPECT_NEAR((*animation)["run"].time(), 2.5f, 1e-5f);
  EXPECT_NEAR(ArmX(), 5.0f, 1e-4f);
}

TEST_F(AnimationTest, StateWrapModeOverridesTheClips) {
  animation->AddClip(Slide("run", WrapMode::loop));
  (*animation)["run"].wrapMode = WrapMode::clampForever;
  animation->Play("run");
  // Three seconds on a one-second clip. The state's own mode holds the end pose, where the clip's
  // loop mode would have started over.
  Frames(12, 0.25f);
  EXPECT_TRUE(animation->IsPlaying("run")) << "clamp-forever keeps playing";
  EXPECT_NEAR(ArmX(), 10.0f, 1e-4f);
  (*animation)["run"].wrapMode = WrapMode::pingPong;
  (*animation)["run"].SetTime(1.25f);
  // 1.25 + 0.25 = 1.5 s, which ping-pong mirrors to 2 - 1.5 = 0.5 s.
  engine.Frame(0.25f);
  EXPECT_NEAR(ArmX(), 5.0f, 1e-4f) << "ping-pong at 1.5 s samples 0.5 s";
}

TEST_F(AnimationTest, SpeedScalesPlayAndSignAndZeroHaveTheirMeaning) {
  struct Case {
    float speed;
    int frames;
    float expectedX;
    bool playing;
  };
  const Case cases[] = {
      {2.0f, 1, 5.0f, true},    {2.0f, 2, 10.0f, false},  // ends twice as fast
      {0.5f, 4, 5.0f, true},                              // half as fast
      {-1.0f, 1, 7.5f, true},   {-1.0f, 4, 0.0f, false},  // backwards from the end, ends at the start
      {0.0f, 20, 0.0f, true},                             // holds at the start, never ends
  };
  animation->AddClip(Slide("wave", WrapMode::once));
  for (const Case& c : cases) {
    (*animation)["wave"].speed = c.speed;
    // Play comes after the speed is set, because the sign decides where play starts. At speed -1
    // it starts at 1.0 s, so one frame gives 0.75 s and x = 7.5, and the fourth frame reaches 0
    // and ends the clip. Each row reuses the same state, so Play must also clear what the previous
    // row left behind.
    animation->Play("wave");
    Frames(c.frames, 0.25f);
    EXPECT_NEAR(ArmX(), c.expectedX, 1e-4f) << "speed " << c.speed << " after " << c.frames;
    EXPECT_EQ(animation->IsPlaying("wave"), c.playing) << "speed " << c.speed << " after " << c.frames;
  }
}

TEST_F(AnimationTest, PlayStopsOtherStatesAndRestarts) {
  animation->AddClip(Slide("a", WrapMode::loop));
  animation->AddClip(Slide("b", WrapMode::loop, 20.0f, 30.0f));
  animation->Play("a");
  Frames(2, 0.25f);
  animation->Play("b");
  EXPECT_FALSE(animation->IsPlaying("a"));
  // x = 20 + 0.25 * 10 = 22.5 comes from "b" alone. Any share left to "a" would pull the value
  // down.
  engine.Frame(0.25f);
  EXPECT_NEAR(ArmX(), 22.5f, 1e-4f);
  // Playing a state that is already running rewinds it instead of letting it carry on.
  animation->Play("b");
  EXPECT_FLOAT_EQ((*animation)["b"].time(), 0.0f);
  animation->Stop();
  EXPECT_FALSE(animation->IsPlaying());
  // An unknown name is handled in three ways: Play returns false, State returns null, and the
  // index operator throws because it has no state to refer to.
  EXPECT_FALSE(animation->Play("missing"));
  EXPECT_EQ(animation->State("missing"), nullptr);
  EXPECT_THROW((*animation)["missing"], ContentError);
}

TEST_F(AnimationTest, CrossFadeBlendsWithLinearWeightsAndStopsTheOldState) {
  // Both clips hold a constant pose, x = 0 and x = 10, so the blended x is simply ten times the
  // weight of "jump".
  animation->AddClip(Slide("idle", WrapMode::loop, 0.0f, 0.0f));
  animation->AddClip(Slide("jump", WrapMode::loop, 10.0f, 10.0f));
  animation->Play("idle");
  engine.Frame(0.25f);
  ASSERT_TRUE(animation->CrossFade("jump", 1.0f));
  Frames(2, 0.25f);  // halfway through the fade
  EXPECT_NEAR((*animation)["idle"].weight(), 0.5f, 1e-5f);
  EXPECT_NEAR((*animation)["jump"].weight(), 0.5f, 1e-5f);
  EXPECT_NEAR(ArmX(), 5.0f, 1e-4f);
  // The fade is 0.75 s old here, so "jump" weighs 0.75 and x is 7.5. The next frame completes the
  // fade, which stops "idle" and leaves "jump" at full weight.
  engine.Frame(0.25f);
  EXPECT_NEAR(ArmX(), 7.5f, 1e-4f);
  engine.Frame(0.25f);
  EXPECT_FALSE(animation->IsPlaying("idle"));
  EXPECT_TRUE(animation->IsPlaying("jump"));
  EXPECT_FLOAT_EQ((*animation)["jump"].weight(), 1.0f);
  EXPECT_NEAR(ArmX(), 10.0f, 1e-4f);
}

TEST_F(AnimationTest, CrossFadeBlendsRotationsOnTheShortPath) {
  // Makes a clip with a single key, which holds one rotation about y for the whole clip. The name
  // "flipped" selects the negated quaternion, which stands for the same rotation.
  auto turn = [](const char* name, float degrees) {
    auto clip = std::make_shared<AnimationClip>(name, 1.0f, WrapMode::loop);
    Quat q = glm::angleAxis(glm::radians(degrees), Vec3(0, 1, 0));
    clip->AddCurve("Arm", CurveProperty::localRotation, {{0.0f, std::string(name) == "flipped" ? -q : q}});
    return clip;
  };
  animation->AddClip(turn("left", 0.0f));
  animation->AddClip(turn("right", 90.0f));
  animation->AddClip(turn("flipped", 90.0f));  // the same rotation, stored with the opposite sign
  animation->Play("left");
  engine.Frame(0.25f);
  animation->CrossFade("right", 0.5f);
  // 0.25 s into a 0.5 s fade both weights are one half, so 0 and 90 degrees blend to 45.
  engine.Frame(0.25f);
  Quat q = arm->transform().localRotation;
  EXPECT_NEAR(glm::degrees(glm::angle(q)), 45.0f, 0.1f);
  // A weighted sum of two different unit quaternions is shorter than one, so the blend has to be
  // normalised before it is written.
  EXPECT_NEAR(glm::length(glm::vec4(q.x, q.y, q.z, q.w)), 1.0f, 1e-5f);

  // Play drops the earlier fade and gives "left" full weight again, so the second blend starts
  // from 0 degrees like the first.
  animation->Play("left");
  engine.Frame(0.25f);
  animation->CrossFade("flipped", 0.5f);
  engine.Frame(0.25f);
  q = arm->transform().localRotation;
  // The signs must be aligned before the sum. Adding the identity and the negated 90-degree
  // quaternion as they stand, then normalising, would turn by 135 degrees the long way round
  // instead of 45.
  EXPECT_NEAR(glm::degrees(glm::angle(q)), 45.0f, 0.1f) << "q and -q blend as one rotation";
}

TEST_F(AnimationTest, EventsCallMethodsOncePerPassIncludingAtTheLoopWrap) {
  auto clip = std::make_shared<AnimationClip>("run", 1.0f, WrapMode::loop);
  // The 7 is passed to Count as its int argument, and the recorder appends it to the name, hence
  // "Count7" below.
  clip->AddEvent(0.0f, "Start").AddEvent(0.5f, "Count", 7).AddEvent(1.0f, "End");
  animation->AddClip(clip);
  animation->Play("run");
  // Eight frames cover exactly two passes. At 1.0 s and again at 2.0 s the end event comes first
  // and the start event of the next pass follows in the same frame.
  Frames(8, 0.25f);
  EXPECT_EQ(recorder->calls,
            (std::vector<std::string>{"Start", "Count7", "End", "Start", "Count7", "End", "Start"}));
}

TEST_F(AnimationTest, LargeFrameStepsStillFireEveryPassedEventOnce) {
  auto clip = std::make_shared<AnimationClip>("wave", 1.0f, WrapMode::once);
  clip->AddEvent(0.3f, "Hit").AddEvent(0.9f, "End");
  animation->AddClip(clip);
  (*animation)["wave"].speed = 3.0f;
  animation->Play("wave");
  engine.Frame(1.0f / 3.0f);  // the whole clip in one frame
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"Hit", "End"}));
  EXPECT_FALSE(animation->IsPlaying());
  // More frames after the end must add nothing to the two calls already recorded.
  Frames(3, 0.25f);
  EXPECT_EQ(recorder->calls.size(), 2u);

  auto loop = std::make_shared<AnimationClip>("spin", 1.0f, WrapMode::loop);
  loop->AddEvent(0.5f, "Hit");
  animation->AddClip(loop);
  (*animation)["spin"].speed = 9.0f;  // three passes per frame
  recorder->calls.clear();
  animation->Play("spin");
  // 9 * 1/3 s advances the state by about 3 s in one frame, past the event at 0.5, 1.5 and 2.5.
  engine.Frame(1.0f / 3.0f);
  EXPECT_EQ(recorder->CountOf("Hit"), 3);
}

TEST_F(AnimationTest, EventsAtTheEndOfAOnceClipFireOnceAndSeeItStopped) {
  auto clip = std::make_shared<AnimationClip>("close", 0.5f, WrapMode::once);
  clip->AddEvent(0.5f, "End");
  animation->AddClip(clip);
  animation->Play("close");
  // The second frame reaches 0.5 s and fires the event. The other four would show a repeat.
  Frames(6, 0.25f);
  EXPECT_EQ(recorder->CountOf("End"), 1);
}

TEST_F(AnimationTest, AnEventThatDestroysTheObjectEndsTheFrameSafely) {
  auto clip = std::make_shared<AnimationClip>("die", 1.0f, WrapMode::loop);
  clip->AddEvent(0.1f, "DestroyNow").AddEvent(0.2f, "Hit");
  animation->AddClip(clip);
  animation->Play("die");
  // A handle is taken first, since the event deletes the object and leaves model, recorder and
  // animation dangling. After the frame only the handle and the static player count may be used.
  Handle modelHandle = model->handle();
  engine.Frame(0.25f);  // passes both events in one frame; the first deletes the player
  EXPECT_EQ(ObjectTable::Instance().Resolve(modelHandle), nullptr);
  // Later frames must not step the deleted player, so it has to be gone from the player list as
  // well.
  Frames(3, 0.25f);
  EXPECT_EQ(AnimationPlayer::PlayerCount(), 0u);
}

TEST_F(AnimationTest, AnEventHandlerErrorIsReportedAndTheOtherEventsStillFire) {
  auto clip = std::make_shared<AnimationClip>("bad", 1.0f, WrapMode::once);
  clip->AddEvent(0.1f, "Throw").AddEvent(0.2f, "Hit");
  animation->AddClip(clip);
  animation->Play("bad");
  // Compared as a difference, so the check does not depend on errors counted earlier.
  const auto errorsBefore = engine.callbackErrorCount();
  // The step passes 0.1 and 0.2. The exception from the first handler is caught and counted for
  // that event alone, so the second is still delivered.
  engine.Frame(0.25f);
  EXPECT_EQ(engine.callbackErrorCount(), errorsBefore + 1);
  EXPECT_EQ(recorder->calls, std::vector<std::string>{"Hit"});
}

TEST_F(AnimationTest, EventsWithoutAReceiverOrWithTheWrongArgumentAreSkipped) {
  auto clip = std::make_shared<AnimationClip>("odd", 1.0f, WrapMode::once);
  // "Nobody" matches no registered method. Count takes an int and is given 2.5f, which is skipped
  // and not truncated to 2. Say gets the string it expects, so it is the one call recorded.
  clip->AddEvent(0.1f, "Nobody").AddEvent(0.15f, "Count", 2.5f).AddEvent(0.2f, "Say", std::string("hi"));
  animation->AddClip(clip);
  animation->Play("odd");
  engine.Frame(0.25f);
  EXPECT_EQ(recorder->calls, std::vector<std::string>{"Say:hi"});
}

TEST_F(AnimationTest, AnEventThatPlaysAnotherClipTakesEffectAndStopsTheRest) {
  // Plays another clip from inside an event, that is, while the Animation is still handing out the
  // events of the current step. The method is reachable by name because RegisterMethods enters it
  // in the table.
  class Switcher : public ComponentT<Switcher> {
   public:
    const char* TypeName() const override { return "Switcher"; }
    static void RegisterMethods(MethodTable& t) { t.Add("Switch", &Switcher::Switch); }
    void Switch() { gameObject()->GetComponent<Animation>()->Play("b"); }
  };
  model->AddComponent<Switcher>();
  auto a = std::make_shared<AnimationClip>("a", 1.0f, WrapMode::loop);
  a->AddEvent(0.1f, "Switch").AddEvent(0.2f, "Hit");
  animation->AddClip(a);
  animation->AddClip(Slide("b", WrapMode::loop, 20.0f, 30.0f));
  animation->Play("a");
  engine.Frame(0.25f);
  EXPECT_TRUE(animation->IsPlaying("b"));
  EXPECT_FALSE(animation->IsPlaying("a"));
  EXPECT_EQ(recorder->CountOf("Hit"), 0) << "events after the switch belong to a stopped state";
  engine.Frame(0.25f);
  // "b" takes its first step in the frame after the switch, so x is 20 + 2.5. Had it also been
  // stepped in the frame that started it, x would be 25.
  EXPECT_NEAR(ArmX(), 22.5f, 1e-4f);
}

TEST_F(AnimationTest, AStateStoppedByAnEventFiresNoMoreEventsThatFrame) {
  // Its Play stops both states that are running in this frame, not only the one whose event called
  // it.
  class Switcher : public ComponentT<Switcher> {
   public:
    const char* TypeName() const override { return "Switcher"; }
    static void RegisterMethods(MethodTable& t) { t.Add("Switch", &Switcher::Switch); }
    void Switch() { gameObject()->GetComponent<Animation>()->Play("c"); }
  };
  model->AddComponent<Switcher>();
  auto a = std::make_shared<AnimationClip>("a", 1.0f, WrapMode::loop);
  a->AddEvent(0.1f, "Switch");
  auto b = std::make_shared<AnimationClip>("b", 1.0f, WrapMode::loop);
  // 0.05 lies before the 0.1 of "Switch", but events are not merged by time across states. The
  // events of "a" are handed out first, and by then "b" has already been stepped past its own
  // event.
  b->AddEvent(0.05f, "Hit");
  animation->AddClip(a);
  animation->AddClip(b);
  animation->AddClip(Slide("c", WrapMode::loop));
  animation->Play("a");
  animation->CrossFade("b", 1.0f);  // both step in the first frame
  engine.Frame(0.25f);
  EXPECT_TRUE(animation->IsPlaying("c"));
  EXPECT_FALSE(animation->IsPlaying("b"));
  EXPECT_EQ(recorder->CountOf("Hit"), 0) << "b was stopped before its events came up";
}

TEST_F(AnimationTest, ClipsAnimateNestedPathsAndMissingPathsAreSkipped) {
  GameObject* hand = GameObject::Create("Hand", arm);
  auto clip = std::make_shared<AnimationClip>("reach", 1.0f, WrapMode::once);
  // A slash walks down from the animated object to a grandchild, and the empty path further down
  // means the object itself. "Arm/Nope" resolves to nothing, and only that curve is left out.
  clip->AddCurve("Arm/Hand", CurveProperty::localScale, {{0.0f, Vec3(1.0f)}, {1.0f, Vec3(3.0f)}});
  clip->AddCurve("Arm/Nope", CurveProperty::localScale, {{0.0f, Vec3(9.0f)}});
  clip->AddCurve("", CurveProperty::localEulerAngles, {{0.0f, Vec3(0, 0, 0)}, {1.0f, Vec3(0, 90, 0)}});
  animation->AddClip(clip);
  animation->Play("reach");
  // At 0.5 s each curve is halfway: scale 1 + 0.5 * 2 = 2, and 45 of 90 degrees.
  Frames(2, 0.25f);
  EXPECT_NEAR(hand->transform().localScale.x, 2.0f, 1e-4f);
  EXPECT_NEAR(model->transform().localEulerAngles().y, 45.0f, 1e-3f);
}

TEST_F(AnimationTest, RebindFindsChildrenAddedAfterTheFirstPlay) {
  auto clip = std::make_shared<AnimationClip>("grow", 1.0f, WrapMode::loop);
  clip->AddCurve("Late", CurveProperty::localScale, {{0.0f, Vec3(2.0f)}});
  animation->AddClip(clip);
  animation->Play("grow");
  engine.Frame(0.25f);
  // The child is added only after a frame has run, when the path "Late" has already been looked up
  // without success. That result is kept until Rebind discards it.
  GameObject* late = GameObject::Create("Late", model);
  engine.Frame(0.25f);
  EXPECT_FLOAT_EQ(late->transform().localScale.x, 1.0f) << "paths are resolved once, not every frame";
  animation->Rebind();
  engine.Frame(0.25f);
  EXPECT_FLOAT_EQ(late->transform().localScale.x, 2.0f);
}

TEST_F(AnimationTest, InstancesOfATemplateAnimateTheirOwnHierarchy) {
  GameObject* prefab = GameObject::CreateTemplate("Runner");
  GameObject::Create("Arm", prefab);
  auto* prefabAnimation = prefab->AddComponent<Animation>();
  // Clips, state settings and the default clip are set on the template, and each instance must
  // receive them while binding the curves to its own "Arm".
  prefabAnimation->AddClip(Slide("run", WrapMode::loop));
  (*prefabAnimation)["run"].speed = 2.0f;
  prefabAnimation->defaultClip = "run";

  GameObject* a = GameObject::Instantiate(*prefab);
  GameObject* b = GameObject::Instantiate(*prefab);
  auto* animA = a->GetComponent<Animation>();
  ASSERT_NE(animA, nullptr);
  EXPECT_FLOAT_EQ((*animA)["run"].speed, 2.0f);
  EXPECT_FALSE(animA->IsPlaying()) << "the default clip starts at Start";
  // Speed 2 turns 0.125 s into 0.25 s of clip time, so both arms stand at x = 2.5 after this
  // frame.
  engine.Frame(0.125f);  // Start plays "run"; the same frame's animate phase steps it
  EXPECT_TRUE(animA->IsPlaying("run"));
  // Stopping one instance must not touch the other: "a" goes on to 0.5 s and x = 5, "b" keeps 2.5,
  // and the arm of the template has not moved at all.
  b->GetComponent<Animation>()->Stop();
  engine.Frame(0.125f);
  EXPECT_NEAR(a->FindChild("Arm")->transform().localPosition.x, 5.0f, 1e-4f);
  EXPECT_FLOAT_EQ(b->FindChild("Arm")->transform().localPosition.x, 2.5f);
  EXPECT_FLOAT_EQ(prefab->FindChild("Arm")->transform().localPosition.x, 0.0f);
}

TEST_F(AnimationTest, AdvancesOnScaledTimeAfterUpdate) {
  // Writes a competing position in every Update. The clip's value survives only because the
  // animate phase runs after Update.
  class Mover : public ComponentT<Mover> {
   public:
    const char* TypeName() const override { return "Mover"; }
    void Update() override { transform().localPosition.x = 100.0f; }  // the clip wins
  };
  arm->AddComponent<Mover>();
  animation->AddClip(Slide("wave", WrapMode::loop));
  animation->Play("wave");
  engine.Frame(0.25f);
  EXPECT_NEAR(ArmX(), 2.5f, 1e-4f);
  engine.SetTimeScale(0.0f);
  // At time scale 0 the clip time stands still but the pose is still written each frame. Without
  // that write, x would show the 100 set by Mover.
  Frames(4, 0.25f);
  EXPECT_NEAR((*animation)["wave"].time(), 0.25f, 1e-6f);
  EXPECT_NEAR(ArmX(), 2.5f, 1e-4f);
  engine.SetTimeScale(0.5f);
  // Half of 0.25 s is added: 0.25 + 0.125 = 0.375.
  engine.Frame(0.25f);
  EXPECT_NEAR((*animation)["wave"].time(), 0.375f, 1e-6f);
}

TEST_F(AnimationTest, DisabledPlayersDoNotAdvance) {
  animation->AddClip(Slide("wave", WrapMode::loop));
  animation->Play("wave");
  engine.Frame(0.25f);
  animation->SetEnabled(false);
  Frames(2, 0.25f);
  EXPECT_NEAR((*animation)["wave"].time(), 0.25f, 1e-6f);
  // The object is switched off before the component is switched on again, so the next frames show
  // that an enabled component on an inactive object does not advance either.
  model->SetActive(false);
  animation->SetEnabled(true);
  Frames(2, 0.25f);
  EXPECT_NEAR((*animation)["wave"].time(), 0.25f, 1e-6f);
  model->SetActive(true);
  // Play resumes from the 0.25 s it had kept, without a restart.
  engine.Frame(0.25f);
  EXPECT_NEAR((*animation)["wave"].time(), 0.5f, 1e-6f);
}

TEST(AnimationWithoutSystemTest, NothingAdvancesAndNothingBreaks) {
  {
    // Uses a bare engine, since the shared fixture would add the animation system. The inner scope
    // ends the engine's life before the last check, which looks at the player list afterwards.
    Engine engine;
    GameObject* model = GameObject::Create("Model");
    GameObject* arm = GameObject::Create("Arm", model);
    auto* animation = model->AddComponent<Animation>();
    animation->AddClip(Slide("wave", WrapMode::once));
    animation->Play("wave");
    for (int i = 0; i < 4; ++i) engine.Frame(0.25f);
    // Four frames would have finished this one-second once clip. It still counts as playing
    // because nothing stepped it.
    EXPECT_TRUE(animation->IsPlaying());
    EXPECT_FLOAT_EQ(arm->transform().localPosition.x, 0.0f);
    EXPECT_EQ(AnimationPlayer::PlayerCount(), 1u);
  }
  EXPECT_EQ(AnimationPlayer::PlayerCount(), 0u) << "players leave the list with their engine";
}

}  // namespace
}  // namespace platform
