// The camera waits for the menu's camera animation, then follows the runner with an offset and
// an extra rotation, both spring-smoothed, and damps the runner's jumps.
#include <gtest/gtest.h>

#include <cmath>

#include "CameraScene.h"
#include "platform/Animation.h"
#include "world/track/CameraSmoothing.h"

namespace {

using platform::Vec3;

// The smoothing step written out for one coordinate, as a reference for the vector version.
float ReferenceSmooth(float current, float target, float& velocity, float time, float dt) {
  // Spring constant of a critically damped spring, the kind that settles without swinging. A time
  // of 0.25 gives 8, and with dt 0.02 x becomes 0.16.
  const float omega = 2.0f / time;
  const float x = omega * dt;
  // A polynomial approximation of exp(-x) that stays stable for large steps. For x = 0.16 it gives
  // about 0.852.
  const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float c = current - target;
  // From rest, 0 toward 10 with time 0.25 and dt 0.02: c is -10 and t is -1.6, so the result is 10
  // - 11.6 * 0.852, about 0.11, and the velocity about 10.9.
  const float t = (velocity + omega * c) * dt;
  velocity = (velocity - omega * t) * e;
  float result = target + (c + t) * e;
  // The two comparisons agree when the result has passed the target on the side it was heading
  // for, or landed on it from above. Going up from 0 to 10, that is a result over 10. The value
  // then stops on the target, and the velocity is cleared so the next step does not carry it
  // further.
  if ((target - current > 0.0f) == (result > target)) {
    result = target;
    velocity = 0.0f;
  }
  return result;
}

TEST(CameraSmoothingTest, OneAxisFollowsTheFormula) {
  struct Case {
    float current, target, velocity, time, dt;
  };
  const Case cases[] = {
      {0.0f, 10.0f, 0.0f, 0.25f, 0.02f},   // from rest
      {10.0f, 0.0f, 0.0f, 0.25f, 0.016f},  // the other way
      {3.0f, 5.0f, 4.0f, 0.5f, 0.02f},     // already moving toward it
      {3.0f, 5.0f, -6.0f, 1.0f, 0.05f},    // moving away
      {0.0f, 1.0f, 0.0f, 100.0f, 0.02f},   // the long follow time of a jump
  };
  for (const Case& c : cases) {
    // One axis moves at a time while the other two rest at 0, so a mix-up between axes would show.
    for (int axis = 0; axis < 3; ++axis) {
      Vec3 current(0.0f), target(0.0f), velocity(0.0f);
      current[axis] = c.current;
      target[axis] = c.target;
      velocity[axis] = c.velocity;
      // Both versions update the velocity in place, so each needs its own copy of the starting
      // value.
      float refVelocity = c.velocity;
      const float expected = ReferenceSmooth(c.current, c.target, refVelocity, c.time, c.dt);
      const Vec3 result = camera_smoothing::SmoothDamp(current, target, velocity, c.time, c.dt);
      EXPECT_FLOAT_EQ(result[axis], expected) << c.current << " -> " << c.target << " axis " << axis;
      EXPECT_FLOAT_EQ(velocity[axis], refVelocity);
      // The next axis, wrapping from z to x, must not pick up any of the movement.
      EXPECT_FLOAT_EQ(result[(axis + 1) % 3], 0.0f);
    }
  }
}

TEST(CameraSmoothingTest, AStepThatWouldPassTheTargetStopsOnItWithoutVelocity) {
  // At 200 a second the step would carry the value to about 3.4, well past the target of 1.
  Vec3 velocity(0.0f, 200.0f, 0.0f);
  const Vec3 result = camera_smoothing::SmoothDamp({0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, velocity, 0.25f, 0.02f);
  EXPECT_EQ(result, Vec3(0.0f, 1.0f, 0.0f));
  EXPECT_EQ(velocity, Vec3(0.0f));
}

TEST(CameraSmoothingTest, RepeatedStepsConvergeWithoutOvershootAndNoTimeMeansNoMove) {
  Vec3 velocity(0.0f);
  Vec3 value(0.0f);
  for (int i = 0; i < 200; ++i) {
    value = camera_smoothing::SmoothDamp(value, {4.0f, -2.0f, 1.0f}, velocity, 0.25f, 0.02f);
    // Checked on each step, because an overshoot that later came back would be missed by the final
    // check.
    EXPECT_LE(value.x, 4.0f);
    EXPECT_GE(value.y, -2.0f);
  }
  // 200 steps are 4 s, sixteen times the smoothing time.
  EXPECT_NEAR(value.x, 4.0f, 1e-3f);
  // A velocity that is not zero, to show that with dt 0 it has no effect: e is 1 and t is 0, so
  // the formula returns the current value.
  Vec3 still(0.0f, 1.0f, 0.0f);
  EXPECT_EQ(camera_smoothing::SmoothDamp({1.0f, 2.0f, 3.0f}, {9.0f, 9.0f, 9.0f}, still, 0.25f, 0.0f),
            Vec3(1.0f, 2.0f, 3.0f));
}

TEST(CameraSmoothingTest, AnglesAreTakenWithinHalfATurnOfTheirTarget) {
  // The angle is shifted by whole turns until it lies within 180 degrees of the target, so results
  // can leave the 0 to 360 range: 359.5 becomes -0.5 near 0, 10 becomes 370 near 350, and -700
  // gains two turns to reach 20.
  EXPECT_FLOAT_EQ(camera_smoothing::NearestEquivalentAngle(359.5f, 0.0f), -0.5f);
  EXPECT_FLOAT_EQ(camera_smoothing::NearestEquivalentAngle(10.0f, 350.0f), 370.0f);
  EXPECT_FLOAT_EQ(camera_smoothing::NearestEquivalentAngle(25.0f, 20.0f), 25.0f);
  EXPECT_FLOAT_EQ(camera_smoothing::NearestEquivalentAngle(-700.0f, 15.0f), 20.0f);
}

// Runs on the camera, animator and runner that CameraScene provides. Most tests call
// StartFollowing first, then move the runner and compare the camera's pose, using SnapFollow when
// the end position matters and not the way there.
class CameraFollowTest : public CameraScene {
 protected:
  // Damping applies only with the head-start button spent.
  CameraFollowTest() { Modules::allowUseHoverbike = false; }
  // The camera jumps onto its target: the shortest follow time snaps it there in one frame.
  void SnapFollow() {
    // With so short a time a frame leaves only about 0.00003 of the distance, below the tolerances
    // used here. The value stays set afterwards, so a test that needs normal smoothing must put
    // timeFollow back.
    camera->timeFollow = 0.0001f;
    engine.Frame(0.02f);
  }
};

TEST_F(CameraFollowTest, CallStartPutsTheCameraAtItsBasePoseAndWaitsForTheAnimation) {
  // The offset, smoothing and follow flag are spoiled first, so that the checks prove CallStart
  // resets them.
  camera->deltaPoint = {1.0f, 1.0f, 1.0f};
  camera->timeFollow = 3.0f;
  camera->allowFollow = false;
  camera->CallStart();
  EXPECT_EQ(CameraPosition(), camera->originPoint);
  EXPECT_NEAR(cameraObject->transform().eulerAngles().x, 20.0f, 1e-3f);
  EXPECT_EQ(camera->deltaPoint, Vec3(0.0f));
  EXPECT_EQ(camera->deltaAngle, Vec3(0.0f));
  EXPECT_TRUE(camera->allowFollow);
  EXPECT_FLOAT_EQ(camera->timeFollow, 0.25f);
  Run(1.0f);
  EXPECT_FALSE(camera->mesStartFollow) << "the animation is still in its menu state";
  EXPECT_EQ(CameraPosition(), camera->originPoint);
  EXPECT_TRUE(animator->enabled());
}

TEST_F(CameraFollowTest, ReachingTheRunStateStartsTheFollowWithinATenthOfASecond) {
  camera->CallStart();
  Run(0.5f);
  animator->Play("CameraMenuRun");
  // The state is polled about every 0.1 s; the extra 0.02 s leaves room for one more frame.
  Run(0.12f);
  EXPECT_TRUE(camera->mesStartFollow);
  EXPECT_FALSE(animator->enabled()) << "the animation no longer moves the camera";
  EXPECT_EQ(camera->objectFollow.Get(), hero);
  // CallStart had set the offset to zero. Once the follow begins, the base pose becomes the offset
  // from the runner.
  EXPECT_EQ(camera->deltaPoint, camera->originPoint);
  EXPECT_EQ(camera->originDeltaPoint, camera->originPoint);
  EXPECT_EQ(camera->deltaAngle, camera->originAngle);
}

TEST_F(CameraFollowTest, AClipPlayerCanCarryTheMenuAnimationInstead) {
  platform::GameObject* other = platform::GameObject::Create("OtherCamera");
  auto* clips = other->AddComponent<platform::Animation>();
  clips->AddClip(std::make_shared<platform::AnimationClip>("CameraMenuRun", 5.0f));
  auto* controller = other->AddComponent<CameraController>();
  controller->CallStart();
  // The clip is present but not playing, which must not count as the run animation.
  Run(0.3f);
  EXPECT_FALSE(controller->mesStartFollow);
  clips->Play("CameraMenuRun");
  Run(0.12f);
  EXPECT_TRUE(controller->mesStartFollow);
  EXPECT_FALSE(clips->enabled());
}

TEST_F(CameraFollowTest, BesideThePagesAnimatorTheClipPlayerIsTheOneWaitedFor) {
  platform::GameObject* other = platform::GameObject::Create("PageCamera");
  auto* page = other->AddComponent<platform::Animator>();
  // This animator has no run state, so waiting for it would never end; the controller has to watch
  // the clip player.
  page->AddState("MenuIdle", std::make_shared<platform::AnimationClip>("MenuIdle", 1.0f));
  auto* clips = other->AddComponent<platform::Animation>();
  clips->AddClip(std::make_shared<platform::AnimationClip>("CameraMenuRun", 5.0f));
  auto* controller = other->AddComponent<CameraController>();
  controller->CallStart();
  Run(0.3f);
  clips->Play("CameraMenuRun");
  Run(0.12f);
  EXPECT_TRUE(controller->mesStartFollow);
  EXPECT_FALSE(clips->enabled());
  EXPECT_TRUE(page->enabled()) << "the page's own animator is left alone";
}

TEST_F(CameraFollowTest, ANewGameShowsTheBasePoseThenFollowsAgain) {
  StartFollowing();
  hero->transform().localPosition = {5.0f, -1.0f, 0.0f};
  Run(1.0f);
  // Confirms the camera has really left its base pose, otherwise the return to it would prove
  // nothing.
  ASSERT_GT(CameraPosition().x, 4.0f);
  camera->CallStart();
  // A single frame, shorter than the poll interval, so the follow cannot have begun again yet.
  engine.Frame(0.02f);
  EXPECT_EQ(CameraPosition(), camera->originPoint) << "no follow before the animation is seen again";
  // Nothing plays the animation again here: the run state reached earlier is enough for the next
  // poll.
  Run(0.12f);
  EXPECT_TRUE(camera->mesStartFollow);
  EXPECT_GT(CameraPosition().x, 0.0f);
}

TEST_F(CameraFollowTest, ACameraWithoutAnyAnimationStopsAskingAndStaysAtItsBasePose) {
  platform::GameObject* bare = platform::GameObject::Create("BareCamera");
  auto* controller = bare->AddComponent<CameraController>();
  controller->originPoint = {1.0f, 2.0f, 3.0f};
  controller->CallStart();
  Run(0.5f);
  EXPECT_FALSE(controller->mesStartFollow);
  // The repeating check ends itself when there is neither an animator nor a clip player, instead
  // of polling for good.
  EXPECT_FALSE(controller->IsInvoking("CheckDoneAnimation"));
  EXPECT_EQ(bare->transform().position(), Vec3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(engine.callbackErrorCount(), 0u);
}

TEST_F(CameraFollowTest, SwitchingTheCameraOffCancelsThePoll) {
  camera->CallStart();
  cameraObject->SetActive(false);
  animator->Play("CameraMenuRun");
  // Long enough for several polls, so one that was still scheduled would have found the run state.
  Run(0.5f);
  EXPECT_FALSE(camera->mesStartFollow);
  cameraObject->SetActive(true);  // switched on: it polls again
  animator->Play("CameraMenuRun");
  Run(0.12f);
  EXPECT_TRUE(camera->mesStartFollow);
}

TEST_F(CameraFollowTest, VerticalDampingByTheRunnersHeight) {
  StartFollowing();
  struct Case {
    float runnerY;
    // Expected height is the runner's plus the offset of 6, less the height above the ground
    // divided by 2.5. With the ground at -1, a runner at 4 is 5 up, so 4 + 6 - 2 = 8. Above 15 the
    // subtraction is dropped, which makes the camera jump from 13.94 to 20.5 between the third and
    // fourth rows.
    float cameraY;  // deltaPoint.y is 6
  };
  const Case cases[] = {
      {-1.0f, 5.0f},               // on the ground: the plain offset
      {4.0f, 8.0f},                // 5 up: the offset drops by 2, the camera rises 3
      {13.9f, 6.0f + 13.9f - 5.96f},  // just under the limit: still damped
      {14.5f, 20.5f},              // more than 15 above the ground: the full height
      {-10.0f, -10.0f + 6.0f - 10.7f / 2.5f},  // under the normal ground, measured from -20.7
      {-5.0f, 1.0f},                           // over 15 above that lower ground: undamped
  };
  for (const Case& c : cases) {
    hero->transform().localPosition = {0.0f, c.runnerY, 0.0f};
    SnapFollow();
    EXPECT_NEAR(CameraPosition().y, c.cameraY, 1e-3f) << "runner at " << c.runnerY;
    // Damping touches the height alone; the distance behind the runner keeps its offset of -8.
    EXPECT_NEAR(CameraPosition().z, -8.0f, 1e-3f);
  }
}

TEST_F(CameraFollowTest, NoDampingDuringRidesFlightsTheBonusRoadOrAnotherTarget) {
  StartFollowing();
  // At this height the damped camera stands at 8 and the undamped one at 10, so the two cannot be
  // confused.
  hero->transform().localPosition = {0.0f, 4.0f, 0.0f};
  // Each condition below is set alone and undone before the next one, so each is shown to switch
  // the damping off by itself.
  const auto expectFullHeight = [&](const char* why) {
    SnapFollow();
    EXPECT_NEAR(CameraPosition().y, 10.0f, 1e-3f) << why;
  };
  Modules::useJumper = true;
  expectFullHeight("trampoline");
  Modules::useJumper = false;
  Modules::useRocket = true;
  expectFullHeight("jetpack");
  Modules::useRocket = false;
  Modules::useCable = true;
  expectFullHeight("cable");
  Modules::useCable = false;
  Modules::statusGame = StatusGame::flyScene;
  expectFullHeight("balloon flight");
  Modules::statusGame = StatusGame::play;
  Modules::allowUseHoverbike = true;
  expectFullHeight("head start still possible");
  Modules::allowUseHoverbike = false;
  heroController->hideMeshBonus = true;
  expectFullHeight("bonus road");
  heroController->hideMeshBonus = false;
  platform::GameObject* gate = platform::GameObject::Create("GatePoint");
  // Same height as the runner, so the target being another object is the only difference.
  gate->transform().localPosition = {0.0f, 4.0f, 0.0f};
  camera->SetObjectFollow(gate);
  expectFullHeight("a gate is followed");
  // Back to the runner with all conditions cleared. The damped height returns, which shows the
  // full heights above came from the conditions.
  camera->SetObjectFollow(hero);
  SnapFollow();
  EXPECT_NEAR(CameraPosition().y, 8.0f, 1e-3f) << "damped again";
}

TEST_F(CameraFollowTest, EachFrameIsOneSmoothingStepOfPositionAndAngles) {
  StartFollowing();
  SnapFollow();
  // SnapFollow left a tiny smoothing time behind; the reference below is computed with 0.25.
  camera->timeFollow = 0.25f;
  hero->transform().localPosition = {5.0f, -1.0f, 0.0f};
  hero->transform().SetEulerAngles({0.0f, 10.0f, 0.0f});
  // The reference starts from rest, so whatever velocity the snap left must be cleared.
  camera->velocityPoint = Vec3(0.0f);
  camera->velocityRotate = Vec3(0.0f);
  float x = CameraPosition().x, vx = 0.0f;
  float yaw = 0.0f, vyaw = 0.0f;
  for (int frame = 0; frame < 10; ++frame) {
    engine.Frame(0.02f);
    // The reference keeps its own position and velocity from frame to frame, so an error in either
    // would grow over the ten frames.
    x = ReferenceSmooth(x, 5.0f, vx, 0.25f, 0.02f);
    yaw = ReferenceSmooth(yaw, 10.0f, vyaw, 0.25f, 0.02f);
    EXPECT_NEAR(CameraPosition().x, x, 1e-4f) << "frame " << frame;
    EXPECT_NEAR(camera->velocityPoint.x, vx, 1e-3f);
    EXPECT_NEAR(cameraObject->transform().eulerAngles().y, yaw, 1e-3f);
    EXPECT_NEAR(cameraObject->transform().eulerAngles().x, 20.0f, 1e-3f);
  }
}

TEST_F(CameraFollowTest, AnAngleJustUnderAFullTurnSmoothsTheShortWay) {
  StartFollowing();
  SnapFollow();
  cameraObject->transform().SetEulerAngles({20.0f, -0.5f, 0.0f});  // reads back as 359.5
  camera->timeFollow = 0.25f;
  engine.Frame(0.02f);
  const float yaw = cameraObject->transform().eulerAngles().y;
  // The short way moves from -0.5 toward 0 and reads as just over 359.5, or as 0 on arrival.
  // Smoothing 359.5 down to 0 instead would take off about 4 degrees in this one frame and read
  // near 355.
  EXPECT_TRUE(yaw > 359.0f || yaw < 0.01f) << yaw;
}

TEST_F(CameraFollowTest, ParkingHoldsTheVantagePointForItsTimeThenFollowsAgain) {
  StartFollowing();
  SnapFollow();
  camera->SetPointAngle({0.0f, 19.5f, -5.5f}, {25.0f, 0.0f, 0.0f}, 1.0f, 1.0f);
  EXPECT_FALSE(camera->allowFollow);
  EXPECT_FLOAT_EQ(camera->timeFollow, 1.0f);
  // The runner moves aside while the camera is parked, so any following would show in the camera's
  // x.
  hero->transform().localPosition = {5.0f, -1.0f, 0.0f};
  Run(0.9f);
  EXPECT_EQ(CameraPosition(), Vec3(0.0f, 19.5f, -5.5f));
  EXPECT_NEAR(cameraObject->transform().eulerAngles().x, 25.0f, 1e-3f);
  // Brings the total to 1.1 s, past the hold of 1 s.
  Run(0.2f);
  EXPECT_TRUE(camera->allowFollow);
  EXPECT_GT(CameraPosition().x, 0.0f) << "following again";
  EXPECT_LT(CameraPosition().y, 19.5f);
}

TEST_F(CameraFollowTest, CallStartEndsParkingAndForgetsThePendingReturn) {
  StartFollowing();
  camera->SetPointAngle({0.0f, 19.5f, -5.5f}, {25.0f, 0.0f, 0.0f}, 1.0f, 1.0f);
  camera->CallStart();
  EXPECT_TRUE(camera->allowFollow);
  EXPECT_FALSE(camera->mesStartFollow);
  EXPECT_EQ(CameraPosition(), camera->originPoint);
  // Turned off by hand so that a leftover return from the parking, due after 1 s, would be seen
  // turning it on again.
  camera->allowFollow = false;
  Run(1.5f);
  EXPECT_FALSE(camera->allowFollow) << "the parked return was cancelled";
}

TEST_F(CameraFollowTest, TheConfiguredSmoothingTimeIsTheOneRestored) {
  platform::GameObject* other = platform::GameObject::Create("OtherCamera");
  auto* controller = other->AddComponent<CameraController>();
  controller->timeFollow = 0.4f;
  // The first frame records the configured time as originTimeFollow, so it has to be set before
  // this. Changes made later leave the record alone.
  engine.Frame(0.02f);
  EXPECT_FLOAT_EQ(controller->originTimeFollow, 0.4f);
  controller->timeFollow = 0.01f;  // after a hit, say
  controller->ResetTimeFollow();
  EXPECT_FLOAT_EQ(controller->timeFollow, 0.4f);
  // CallStart must restore the recorded time too, not just ResetTimeFollow.
  controller->timeFollow = 2.0f;
  controller->CallStart();
  EXPECT_FLOAT_EQ(controller->timeFollow, 0.4f);
}

TEST_F(CameraFollowTest, TheSteeringOperationsMoveTheOffset) {
  StartFollowing();
  camera->UpdateDeltaPoint({0.0f, 3.0f, 0.0f});
  // The argument is added to the offset, not put in its place: (0, 6, -8) plus 3 in height.
  EXPECT_EQ(camera->deltaPoint, Vec3(0.0f, 9.0f, -8.0f));
  camera->ResetDeltaPoint();
  EXPECT_EQ(camera->deltaPoint, camera->originPoint);
  camera->timeFollow = 0.5f;
  camera->ResetTimeFollow();
  EXPECT_FLOAT_EQ(camera->timeFollow, camera->originTimeFollow);
}

TEST_F(CameraFollowTest, AGoneTargetStopsTheFollowWithoutErrors) {
  StartFollowing();
  platform::GameObject* gate = platform::GameObject::Create("GatePoint");
  camera->SetObjectFollow(gate);
  SnapFollow();
  // The camera still refers to the destroyed gate, and must notice that it is gone and stay put
  // instead of reading it.
  platform::GameObject::DestroyImmediate(gate);
  const Vec3 before = CameraPosition();
  Run(0.2f);
  EXPECT_EQ(CameraPosition(), before);
  EXPECT_EQ(engine.callbackErrorCount(), 0u);
}

}  // namespace

namespace {

// Uses the scene as it stands, without starting the follow: a request changes the settings at
// once, so no frames are needed to see its effect.
class CameraRequestTest : public CameraScene {};

TEST_F(CameraRequestTest, ARequestSetsTheSmoothingAndTheTargetAndAnEmptyOneGoesBack) {
  camera->timeFollow = 0.25f;
  engine.Frame(0.0f);  // Start keeps the configured smoothing
  platform::GameObject* gate = platform::GameObject::Create("GatePoint");
  camera->Request({0.8f, gate});
  EXPECT_FLOAT_EQ(camera->timeFollow, 0.8f);
  EXPECT_EQ(camera->objectFollow.Get(), gate);
  // A time without a target changes the smoothing alone.
  camera->Request({2.0f});
  EXPECT_EQ(camera->objectFollow.Get(), gate) << "no target: the one followed stays";
  camera->Request({});
  EXPECT_FLOAT_EQ(camera->timeFollow, 0.25f);
}

TEST_F(CameraRequestTest, TheTiltTowardLevelStopsAtLevel) {
  cameraObject->transform().SetEulerAngles({10.0f, 0.0f, 0.0f});
  // The tilt uses the duration of the last frame. No further frame runs in this test, so all three
  // calls work with 0.1 s.
  engine.Frame(0.1f);
  camera->TiltTowardLevel(70.0f);  // 7 degrees in this frame's 0.1 s
  EXPECT_NEAR(cameraObject->transform().eulerAngles().x, 3.0f, 1e-3f);
  // Another 7 degrees would go from 3 to -4, so the tilt has to stop at 0.
  camera->TiltTowardLevel(70.0f);
  EXPECT_NEAR(cameraObject->transform().eulerAngles().x, 0.0f, 1e-3f);
  // Reads back as 355, which must be understood as 5 below level and not as a steep angle to
  // reduce.
  cameraObject->transform().SetEulerAngles({-5.0f, 0.0f, 0.0f});
  camera->TiltTowardLevel(70.0f);
  EXPECT_NEAR(cameraObject->transform().eulerAngles().x, 355.0f, 1e-3f) << "a view at or below level stays";
}

}  // namespace

namespace {

using Follow = CameraController::FollowRequest;

class CameraMomentTest : public CameraScene {};

// Each moment of the runner, as the camera turns it into smoothing, offset and tilt.
TEST_F(CameraMomentTest, EachMomentSetsItsSmoothing) {
  camera->timeFollow = 0.25f;
  engine.Frame(0.0f);
  // The rise multiplies its factor by the height: 0.05 * 8 = 0.4. At height -1 the product would
  // be negative, so the smoothing is held at 0.
  struct Case {
    const char* moment;
    Follow request;
    float smoothing;
  } cases[] = {
      {"runner", Follow::Runner(), 0.25f},
      {"jump", Follow::Jump(1.0f), 1.0f},
      {"ride rise at height 8", Follow::RideRise(0.05f, 8.0f, false), 0.4f},
      {"ride rise below the ground's top", Follow::RideRise(0.05f, -1.0f, false), 0.0f},
      {"crash into the scenery behind", Follow::CrashBehind(), 0.01f},
  };
  for (const Case& c : cases) {
    // Differs from every expected value, so a request that left the smoothing untouched would
    // fail.
    camera->timeFollow = 3.0f;
    camera->Request(c.request);
    EXPECT_FLOAT_EQ(camera->timeFollow, c.smoothing) << c.moment;
  }
}

TEST_F(CameraMomentTest, TheGateHoldsItsPointAndTheRunnerComesBack) {
  camera->timeFollow = 0.25f;
  // A frame of no duration is enough to record 0.25 as the configured smoothing, which the
  // runner's request restores at the end.
  engine.Frame(0.0f);
  platform::GameObject* point = platform::GameObject::Create("GatePoint");
  platform::GameObject* runner = platform::GameObject::Create("Runner");
  camera->Request(Follow::Gate(*point));
  EXPECT_EQ(camera->objectFollow.Get(), point);
  EXPECT_FLOAT_EQ(camera->timeFollow, 0.5f);
  camera->Request(Follow::Runner(runner));
  EXPECT_EQ(camera->objectFollow.Get(), runner);
  EXPECT_FLOAT_EQ(camera->timeFollow, 0.25f);
}

TEST_F(CameraMomentTest, TheBalloonRaisesTheOffsetAndBringsItBackKeepingTheSmoothing) {
  // The follow has not started, so the current offset and the one to return to are set by hand.
  camera->originDeltaPoint = camera->deltaPoint = Vec3(0.0f, 6.0f, -8.0f);
  // Differs from the configured time, so a request that reset the smoothing would be noticed.
  camera->timeFollow = 0.7f;
  camera->Request(Follow::BalloonTakeOff());
  EXPECT_EQ(camera->deltaPoint, Vec3(0.0f, 9.0f, -8.0f));
  EXPECT_FLOAT_EQ(camera->timeFollow, 0.7f);
  camera->Request(Follow::BalloonDescent());
  EXPECT_EQ(camera->deltaPoint, Vec3(0.0f, 6.0f, -8.0f));
  EXPECT_FLOAT_EQ(camera->timeFollow, 0.7f);
}

TEST_F(CameraMomentTest, TheClimbsTiltTheViewAtTheRideRate) {
  cameraObject->transform().SetEulerAngles({10.0f, 0.0f, 0.0f});
  engine.Frame(0.1f);
  camera->timeFollow = 0.7f;
  camera->Request(Follow::BalloonClimb());  // 7 degrees in this frame's 0.1 s
  EXPECT_NEAR(cameraObject->transform().eulerAngles().x, 3.0f, 1e-3f);
  EXPECT_FLOAT_EQ(camera->timeFollow, 0.7f);
  // At 10 degrees a second the same 0.1 s frame takes off 1 degree, from 3 to 2, which shows that
  // the tilt follows this field.
  camera->rideTiltPerSecond = 10.0f;
  // The last argument asks for the tilt; the smoothing is still 0.05 * 8 = 0.4.
  camera->Request(Follow::RideRise(0.05f, 8.0f, true));
  EXPECT_NEAR(cameraObject->transform().eulerAngles().x, 2.0f, 1e-3f);
  EXPECT_FLOAT_EQ(camera->timeFollow, 0.4f);
}

TEST_F(CameraMomentTest, TheBonusVantageParksTheCameraThenFollowsAgain) {
  camera->ParkAtBonusVantage(1.0f);
  EXPECT_FALSE(camera->allowFollow);
  EXPECT_EQ(cameraObject->transform().position(), Vec3(0.0f, 19.5f, -5.5f));
  EXPECT_FLOAT_EQ(camera->timeFollow, 1.0f);
  // 60 frames are 1.2 s, past the 1 s the camera is parked for.
  for (int i = 0; i < 60; ++i) engine.Frame(0.02f);
  EXPECT_TRUE(camera->allowFollow);
}

}  // namespace
