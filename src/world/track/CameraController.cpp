// The camera's steering operations, the wait for the menu's camera animation, and the follow
// with vertical damping and spring smoothing in the late update.
#include "world/track/CameraController.h"

#include <algorithm>
#include <limits>

#include "state/Modules.h"
#include "platform/Animation.h"
#include "platform/Animator.h"
#include "platform/Log.h"
#include "platform/MethodRegistry.h"
#include "platform/SolidScenery.h"
#include "platform/Time.h"
#include "world/runner/HeroController.h"
#include "world/track/CameraSmoothing.h"

namespace {

constexpr const char* kMenuRunState = "CameraMenuRun";
constexpr float kPollSeconds = 0.1f;
constexpr float kCeilingSearch = 40.0f;  // higher than any follow offset over the followed object

}  // namespace

void CameraController::RegisterMethods(platform::MethodTable& table) {
  table.Add("StartAllowFollow", &CameraController::StartAllowFollow);
  table.Add("CheckDoneAnimation", &CameraController::CheckDoneAnimation);
}

// Following stops until the animation is there again, so the camera stays at its base position
// meanwhile; the smoothing starts afresh.
void CameraController::CallStart() {
  CancelInvoke();
  deltaPoint = platform::Vec3(0.0f);
  deltaAngle = platform::Vec3(0.0f);
  allowFollow = true;
  mesStartFollow = false;
  velocityPoint = platform::Vec3(0.0f);
  velocityRotate = platform::Vec3(0.0f);
  ResetPointAngle();
  timeFollow = originTimeFollow;
  Invoke("CheckDoneAnimation", kPollSeconds);
}

void CameraController::ResetPointAngle() {
  transform().SetPosition(originPoint);
  transform().SetEulerAngles(originAngle);
}

void CameraController::SetPointAngle(platform::Vec3 newPoint, platform::Vec3 newAngle, float timeStay,
                                     float newTimeFollow) {
  timeFollow = newTimeFollow;
  allowFollow = false;
  transform().SetPosition(newPoint);
  transform().SetEulerAngles(newAngle);
  Invoke("StartAllowFollow", timeStay);
}

// The menu's camera animation is a clip of the camera's clip player or a state of its animator
// (the camera may carry both: the main page's animator sits there too).
platform::Component* CameraController::MenuRunPlayer() const {
  auto* animation = gameObject()->GetComponent<platform::Animation>();
  if (animation && animation->IsPlaying(kMenuRunState)) return animation;
  auto* animator = gameObject()->GetComponent<platform::Animator>();
  if (animator && animator->IsInState(kMenuRunState)) return animator;
  return nullptr;
}

void CameraController::CheckDoneAnimation() {
  platform::Component* player = MenuRunPlayer();
  if (!player) {
    if (!gameObject()->GetComponent<platform::Animation>() && !gameObject()->GetComponent<platform::Animator>()) {
      platform::Log().warn("camera '{}' has no animation to wait for; it does not follow the runner", name());
      return;
    }
    Invoke("CheckDoneAnimation", kPollSeconds);
    return;
  }
  objectFollow = Modules::mainCharacter.Get();
  player->SetEnabled(false);
  deltaPoint = originPoint;
  originDeltaPoint = originPoint;
  deltaAngle = originAngle;
  mesStartFollow = true;
}

void CameraController::OnEnable() { Invoke("CheckDoneAnimation", kPollSeconds); }

void CameraController::OnDisable() { CancelInvoke(); }

void CameraController::LateUpdate() {
  const platform::GameObject* followed = objectFollow.Get();
  if (mesStartFollow && followed && allowFollow) Follow(*followed);
}

float CameraController::DampedOffsetY(float followedY) const {
  const float ground = followedY < heightBasic ? heightUnder : heightBasic;
  if (followedY < ground + heightMaxAllow) return deltaPoint.y - (followedY - ground) / numConver;
  return deltaPoint.y;
}

// The rides and flights move the runner high on purpose: the camera goes along in full.
bool CameraController::AllowVerticalDamping(const platform::GameObject& followed) const {
  if (Modules::useJumper || Modules::useRocket || Modules::useCable) return false;
  if (Modules::statusGame == StatusGame::flyScene || Modules::allowUseHoverbike) return false;
  if (&followed != Modules::mainCharacter.Get()) return false;
  const auto* hero = followed.GetComponent<HeroController>();
  return hero && !hero->hideMeshBonus;
}

void CameraController::Follow(const platform::GameObject& followed) {
  const platform::Transform& target = followed.transform();
  const platform::Vec3 followedPosition = target.position();
  platform::Vec3 offset = deltaPoint;
  if (AllowVerticalDamping(followed)) offset.y = DampedOffsetY(followedPosition.y);
  const platform::Vec3 eye = followedPosition + platform::Vec3(0.0f, sceneryLookHeight, 0.0f);
  platform::Vec3 targetPoint = followedPosition + offset;
  targetPoint.y = std::min(targetPoint.y, CeilingOver(eye, transform().position()));
  const platform::Vec3 targetAngle = target.eulerAngles() + deltaAngle;

  const float dt = platform::Time::DeltaTime();
  platform::Vec3 angle = transform().eulerAngles();
  for (int i = 0; i < 3; ++i) angle[i] = camera_smoothing::NearestEquivalentAngle(angle[i], targetAngle[i]);
  const platform::Vec3 placed =
      camera_smoothing::SmoothDamp(transform().position(), targetPoint, velocityPoint, timeFollow, dt);
  transform().SetPosition(KeptOutOfScenery(eye, placed));
  transform().SetEulerAngles(camera_smoothing::SmoothDamp(angle, targetAngle, velocityRotate, timeFollow, dt));
}

CameraController::FollowRequest CameraController::FollowRequest::RideRise(float smoothingPerHeight, float height,
                                                                          bool climbing) {
  FollowRequest request{std::max(smoothingPerHeight * height, 0.0f)};
  request.tiltTowardLevel = climbing;
  return request;
}

CameraController* CameraController::OfMainPage() {
  platform::GameObject* page = Modules::containMainGame.Get();
  platform::GameObject* camera = page != nullptr ? page->FindChild("MainCamera") : nullptr;
  return camera != nullptr ? camera->GetComponent<CameraController>() : nullptr;
}

void CameraController::Request(const FollowRequest& request) {
  if (!request.keepSmoothing) timeFollow = request.smoothing < 0.0f ? originTimeFollow : request.smoothing;
  if (request.target != nullptr) objectFollow = request.target;
  if (request.offsetRise != 0.0f) UpdateDeltaPoint(platform::Vec3(0.0f, request.offsetRise, 0.0f));
  if (request.resetOffset) ResetDeltaPoint();
  if (request.tiltTowardLevel) TiltTowardLevel(rideTiltPerSecond);
}

void CameraController::ParkAtBonusVantage(float seconds) {
  constexpr platform::Vec3 kBonusVantagePoint{0.0f, 19.5f, -5.5f};
  constexpr platform::Vec3 kBonusVantageAngle{25.0f, 0.0f, 0.0f};
  constexpr float kBonusVantageSmoothing = 1.0f;
  SetPointAngle(kBonusVantagePoint, kBonusVantageAngle, seconds, kBonusVantageSmoothing);
}

void CameraController::TiltTowardLevel(float degreesPerSecond) {
  platform::Vec3 angles = transform().eulerAngles();
  const float pitch = angles.x > 180.0f ? angles.x - 360.0f : angles.x;
  if (pitch <= 0.0f) return;
  angles.x = std::max(pitch - degreesPerSecond * platform::Time::DeltaTime(), 0.0f);
  transform().SetEulerAngles(angles);
}

// Under a roof (a tunnel, a gantry) the camera stays below it: below what is over the followed
// object, so it does not rise into the roof ahead, and below what is over itself, so it does not
// rise into the roof behind while the followed object has already left the tunnel.
float CameraController::CeilingOver(platform::Vec3 eye, platform::Vec3 camera) const {
  float ceiling = std::numeric_limits<float>::infinity();
  for (const platform::Vec3 point : {eye, camera}) {
    const float room = platform::RoomAbove(point, sceneryRadius, kCeilingSearch);
    if (room < kCeilingSearch) ceiling = std::min(ceiling, point.y + room);
  }
  return ceiling;
}

// Whatever the smoothing did, the camera ends on the followed object's side of every solid piece
// in between: pulled in along the line of sight, like a boom that meets a wall.
platform::Vec3 CameraController::KeptOutOfScenery(platform::Vec3 eye, platform::Vec3 placed) const {
  return eye + (placed - eye) * platform::SweepSolidScenery(eye, placed, sceneryRadius);
}
