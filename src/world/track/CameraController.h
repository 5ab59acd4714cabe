// The main camera: after the menu's camera animation it follows the runner with an offset and an
// extra rotation, both smoothed, and damps the runner's vertical motion so jumps do not shake the
// view. The runner steers it by naming its moment (a jump, a ride, a gate, the balloon, the bonus
// flight): the camera turns that into smoothing, offset, tilt, another object to look at.
#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class CameraController : public platform::ComponentT<CameraController> {
 public:
  // What the runner asks of the follow: how quickly it catches up, what it follows, and how the
  // view moves. The runner names its moment (the factories below); the camera keeps the numbers.
  struct FollowRequest {
    float smoothing = -1.0f;                 // seconds; negative: the configured smoothing
    platform::GameObject* target = nullptr;  // the object to follow; nullptr: the one followed now
    bool keepSmoothing = false;              // the smoothing stays as it is
    bool tiltTowardLevel = false;            // the view tilts down toward level (rideTiltPerSecond)
    float offsetRise = 0.0f;                 // the follow offset rises by this much
    bool resetOffset = false;                // the follow offset goes back to its start

    // Back on the configured smoothing; `again` is followed again when given.
    static FollowRequest Runner(platform::GameObject* again = nullptr) { return {-1.0f, again}; }
    // An ordinary or sneaker jump: the jump's own smoothing.
    static FollowRequest Jump(float smoothing) { return {smoothing}; }
    // A ride's rise at `height`: eased more the higher the runner is (below y = 0, where the
    // ground is at -1, the product would be negative, which no smoothing can be); on the climb
    // the view also tilts toward level.
    static FollowRequest RideRise(float smoothingPerHeight, float height, bool climbing);
    // Knocked back into the scenery: the camera snaps along.
    static FollowRequest CrashBehind() { return {kCrashBehindSmoothing}; }
    // A gate holds the camera on its camera point.
    static FollowRequest Gate(platform::GameObject& cameraPoint) { return {kGateSmoothing, &cameraPoint}; }
    // The balloon: the offset rises at the take-off, the view tilts on the climb, the offset
    // comes back at the descent.
    static FollowRequest BalloonTakeOff() { return {-1.0f, nullptr, true, false, kBalloonOffsetRise}; }
    static FollowRequest BalloonClimb() { return {-1.0f, nullptr, true, true}; }
    static FollowRequest BalloonDescent() { return {-1.0f, nullptr, true, false, 0.0f, true}; }

    static constexpr float kCrashBehindSmoothing = 0.01f;
    static constexpr float kGateSmoothing = 0.5f;
    static constexpr float kBalloonOffsetRise = 3.0f;
  };

  // The camera of the main page (child "MainCamera" of its container), nullptr when absent.
  static CameraController* OfMainPage();

  const char* TypeName() const override { return "CameraController"; }
  static void RegisterMethods(platform::MethodTable& table);

  float timeFollow = 0.25f;
  float originTimeFollow = 0.25f;
  platform::Vec3 originPoint{0.0f};
  platform::Vec3 originAngle{0.0f};
  platform::Vec3 originDeltaPoint{0.0f};
  platform::Vec3 deltaPoint{0.0f};
  platform::Vec3 deltaAngle{0.0f};
  bool mesStartFollow = false;
  platform::Vec3 velocityPoint{0.0f};
  platform::Vec3 velocityRotate{0.0f};
  platform::Ref<platform::GameObject> objectFollow{"objectFollow"};
  float heightBasic = -1.0f;
  float heightUnder = -20.7f;
  float numConver = 2.5f;
  float heightMaxAllow = 15.0f;
  bool allowFollow = true;
  // Solid scenery (platform::SolidScenery) is kept out of the view: the camera keeps at least
  // sceneryRadius (more than its near plane's reach) from every piece, on the side of the point
  // sceneryLookHeight over the followed object's origin (the runner's head).
  float sceneryRadius = 0.5f;
  float sceneryLookHeight = 2.0f;

  void CallStart();
  void ResetPointAngle();
  void ResetTimeFollow() { timeFollow = originTimeFollow; }
  void ResetDeltaPoint() { deltaPoint = originDeltaPoint; }
  void UpdateDeltaPoint(platform::Vec3 addMore) { deltaPoint += addMore; }
  void SetObjectFollow(platform::GameObject* newObject) { objectFollow = newObject; }
  void SetPointAngle(platform::Vec3 newPoint, platform::Vec3 newAngle, float timeStay, float newTimeFollow);
  void StartAllowFollow() { allowFollow = true; }
  // The runner's way to steer the follow (a jump's slower smoothing, a gate's vantage point).
  void Request(const FollowRequest& request);
  // On a high ride the view tilts down toward level at `degreesPerSecond`, never past it.
  void TiltTowardLevel(float degreesPerSecond);
  // The bonus flight parks the camera on its vantage for `seconds`, then follows again.
  void ParkAtBonusVantage(float seconds);
  float rideTiltPerSecond = 70.0f;  // how fast high rides and the balloon's climb tilt the view
  // Starts following once the camera's own animation has reached "CameraMenuRun"; until then
  // asks again every 0.1 s.
  void CheckDoneAnimation();

  // The follow offset's height for a followed object at height `followedY`: the camera rises
  // only 1 - 1 / numConver of the object's height above the ground, up to heightMaxAllow.
  float DampedOffsetY(float followedY) const;

  void Start() override { originTimeFollow = timeFollow; }  // the smoothing time as configured
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  platform::Component* MenuRunPlayer() const;
  bool AllowVerticalDamping(const platform::GameObject& followed) const;
  void Follow(const platform::GameObject& followed);
  float CeilingOver(platform::Vec3 eye, platform::Vec3 camera) const;
  platform::Vec3 KeptOutOfScenery(platform::Vec3 eye, platform::Vec3 placed) const;
};
