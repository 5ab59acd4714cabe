// Lanes, jumps, rolls, falls, the command queue, the tutorial steps and the per-frame step of the
// runner. x moves by lane changes, y by the rise of a jump, by ramps and by the physics engine in
// falls.
#include <algorithm>
#include <cmath>

#include "state/RunSpeed.h"
#include "state/RunServices.h"
#include "state/Modules.h"
#include "state/RunState.h"
#include "state/ModulesEffects.h"
#include "state/ModulesSave.h"
#include "world/cosmetic/ShadowFixed.h"
#include "platform/Animator.h"
#include "platform/ContentError.h"
#include "platform/Image.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/PhysicsWorld.h"
#include "platform/SolidScenery.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "state/ModulesHelpers.h"
#include "world/runner/HeroController.h"
#include "world/track/BarrierInformation.h"
#include "world/track/BonusRoadDown.h"
#include "world/track/CameraController.h"

using platform::GameObject;
using platform::Vec3;

namespace {

using Follow = CameraController::FollowRequest;

constexpr float kForceAfterAction = 7.0f;  // the downward push after most actions
constexpr float kForceRoll = 20.0f;        // a roll sends the runner down at once
constexpr float kNearGroundReach = 5.5f;   // a floor closer than this below does not start a fall
constexpr float kPowerJumpHeadroom = 3.6f; // room a sneaker jump needs above its top
constexpr float kPlayAreaHalfWidth = 10.0f;
constexpr float kPlayAreaFloor = -50.0f;
constexpr float kBonusRoadFloor = -5.0f;
constexpr float kCeilingProbeSeconds = 0.5f;
constexpr float kRideHeadroom = 3.6f;   // feet to the top of a rider's gadget (the cable ride's mast)
constexpr float kRideHalfWidth = 1.0f;  // half the rider's width, the gadget's handlebar included
constexpr float kRideLookAhead = 60.0f; // a rider sees roofs this far ahead (1.7 s at the top speed)
constexpr float kRideDuckSpeed = 6.0f;  // units a second a rider sinks to get under a roof ahead
constexpr float kRoofsStartAbove = 1.0f; // scenery that starts lower is the floor's (rails, kerbs)
constexpr float kWallRideTopBack = 0.5f;   // push-back speed factor when a wall ride tops out
constexpr float kWallRideRollBack = 1.0f;  // ... and when the runner rolls off the wall
// A ramp's surface at most this far above the feet is stepped onto (a ramp's step rises 1.375);
// one less than this above them is where the runner already stands.
constexpr float kRampStepReach = 1.6f;
constexpr float kRampStepMin = 0.1f;

bool InPlay() { return Modules::statusGame == StatusGame::play; }


}  // namespace

// ---------------------------------------------------------------- engine callbacks

void HeroController::Awake() {
  // The roll squashes the collider relative to its configured shape.
  if (const GameObject* collider = myCollider.Get()) {
    originScaleY = collider->transform().localScale.y;
    originPointY = collider->transform().localPosition.y;
  }
}

// A menu-only copy does nothing; in `stop` nothing moves.
void HeroController::Update() {
  if (onlyShowMenu >= 1 || Modules::statusGame == StatusGame::stop) return;
  ReturnRunBasic();
  StepLaneChange();
  StepRise();
  StepBackHero();
  if (mesFlyBalloon) RunFlyBalloon();
  WakeBody();
  if (InPlay()) {
    ClimbRamp();
    CheckPlayArea();
  }
}

// ---------------------------------------------------------------- commands

void HeroController::MoveLeft(bool checkMoreMove) { MoveSideways(true, checkMoreMove); }
void HeroController::MoveRight(bool checkMoreMove) { MoveSideways(false, checkMoreMove); }

void HeroController::MoveSideways(bool moveLeft, bool checkMoreMove) {
  if (!InPlay()) return;
  if (!doneBackHero || !doneMoveLeftRight) {
    if (checkMoreMove) Queue(moveLeft ? kQueueLeft : kQueueRight);
    return;
  }
  // Outward from an edge lane the track content, or else the play area's edge, stops the runner;
  // the tutorial, the bonus road and the rides keep it on the track.
  const bool outward = moveLeft ? numberLaneOld < 0 : numberLaneOld > 0;
  if (outward && (Modules::InTutorial() || Modules::useBonus || RideActive())) return;
  Modules::Events().GuideActionDone(moveLeft ? Modules::GuideAction::swipeLeft : Modules::GuideAction::swipeRight);
  Modules::PlayAudioClipFree(Modules::audioSwipeMove, false);
  if (!MoveHero(moveLeft)) return;
  const bool inOrdinaryJump = !doneJumpHero && !RideActive();
  if (!inOrdinaryJump && !checkFalling) CallAniMove(moveLeft);
}

// Starts the lane change; false when a wall ride refuses a move toward its wall.
bool HeroController::MoveHero(bool moveLeft) {
  if (handleJumpSkisWall != 0) {
    numberLaneNew = numberLaneOld;
    if ((moveLeft && handleJumpSkisWall == 1) || (!moveLeft && handleJumpSkisWall == 2)) return false;
  }
  ResetDown(false, false);
  RequestFollow(Follow::Runner());
  BeginLaneChange(moveLeft, numSpeedAct * speedMoveLeftRight, transform().position().y);
  return true;
}

void HeroController::MoveUp(bool checkMoreMove) {
  if (!InPlay()) return;
  if (!doneBackHero || !doneJumpHero || !CheckAniAllowJump()) {
    if (checkMoreMove) Queue(kQueueUp);
    return;
  }
  Modules::Events().GuideActionDone(Modules::GuideAction::swipeUp);
  Modules::PlayAudioClipFree(Modules::audioSwipeUp, false);
  JumpHero();
  CallAniJump();
  statusHero = StatusHero::jump;
}

// A roll: allowed in the air (it cuts the jump short) and during a lane change.
void HeroController::MoveDown(bool checkMoreMove) {
  if (!InPlay()) return;
  if (!doneBackHero || isDown || !CheckAniAllowDown()) {
    if (checkMoreMove) Queue(kQueueDown);
    return;
  }
  Modules::Events().GuideActionDone(Modules::GuideAction::swipeDown);
  Modules::PlayAudioClipFree(Modules::audioSwipeDown, false);
  SetRigibodyNormal();
  AddForceHero(kForceRoll);
  CallAniDown();
  SquashCollider(true);
  isDown = true;
  mesStartJump = false;
  doneJumpHero = true;
  addMoreMove = kQueueNone;
  if (handleJumpSkisWall != 0) PushBackFromWall(kWallRideRollBack);
}

// The queue runs after a completed lane change and a return to the run clip. A queued sideways
// move off an edge lane is dropped, unlike a live swipe.
void HeroController::AutoControlLast() {
  const int command = TakeQueued();  // a command refused again queues itself again
  if (!InPlay()) return;
  switch (command) {
    case kQueueLeft:
      if (numberLaneOld != -1) MoveLeft(true);
      break;
    case kQueueRight:
      if (numberLaneOld != 1) MoveRight(true);
      break;
    case kQueueUp: MoveUp(true); break;
    case kQueueDown: MoveDown(true); break;
    default: break;
  }
}

// ---------------------------------------------------------------- restart and menu copies

void HeroController::ReStart() {
  if (onlyShowMenu > 0) return;
  platform::Log().debug("HeroController.ReStart: back on the centre lane, running");
  RequestFollow(Follow::Runner());
  ResetStatus();
  ResetDown(false, false);
  BackToCentre();
  handleJumpSkisWall = 0;
  transform().SetPosition(Vec3(0.0f, transform().position().y, 0.0f));
  oldPointBefore = transform().position();
  overBonusRoad = false;
  checkFalling = false;
  AddForceHero(kForceAfterAction);
  statusHero = StatusHero::run;
  typeAniRun = TypeAniRun::runNormal;
  CallAniRun(aniRunNormal, TypeAniRun::runNormal);
  CancelInvoke();
  Invoke("UpdateFarEnemy", static_cast<float>(Modules::timeFarEnemy));
  InvokeRepeating("CheckCeintBlock", kCeilingProbeSeconds, kCeilingProbeSeconds);
}

void HeroController::ResetStatus() {
  mesStartMove = false;
  doneMoveLeftRight = true;
  mesStartJump = false;
  doneJumpHero = true;
  mesStartBack = false;
  doneBackHero = true;
}

// A copy shown on a menu page: no per-frame work; from 1 on no body, from 2 on no shadow.
void HeroController::SetupShowMenu(int indexValue) {
  onlyShowMenu = indexValue;
  if (indexValue < 1) return;
  if (auto* body = gameObject()->GetComponent<platform::Rigidbody>()) GameObject::Destroy(body);
  if (GameObject* collider = myCollider.Get()) GameObject::Destroy(collider);
  if (indexValue < 2) return;
  if (auto* shadow = gameObject()->GetComponent<ShadowFixed>()) GameObject::Destroy(shadow);
}

// ---------------------------------------------------------------- lane change

void HeroController::StepLaneChange() {
  if (Modules::statusGame == StatusGame::flyScene || Modules::statusGame == StatusGame::bonusEffect) {
    mesStartMove = false;
    return;
  }
  if (!mesStartMove || stopMoveLeftRight) return;
  Vec3 position = transform().position();
  const bool arrived = StepToward(position.x, platform::Time::DeltaTime());
  position.z = 0.0f;
  transform().SetPosition(position);
  if (arrived) SetDoneMoveLeftRight();
}

void HeroController::SetDoneMoveLeftRight() {
  handleJumpSkisWall = 0;
  RemoveSpeedSlow();
  Vec3 position = transform().position();
  FinishLaneChange(position);
  transform().SetPosition(position);
  SetFallingAfterAction(true, true);
  AutoControlLast();
}

// ---------------------------------------------------------------- jump

void HeroController::JumpHero() {
  RemoveForceHero(true);
  ResetDown(false, false);
  checkFalling = false;
  const float y = transform().position().y;
  if (doneMoveLeftRight && doneJumpHero && doneBackHero)
    oldPointBefore = LanePoint(y);
  const Rise kind = RiseKindNow(y);
  const bool kinematic = BeginRise(kind, y, numSpeedAct);
  switch (kind) {
    case Rise::bonusRoad: StartBonusRoadJump(); break;
    case Rise::trampoline: Modules::PlayAudioClipFree(Modules::audioTrapoline, false); break;
    case Rise::jetpack: Modules::PlayAudioClipFree(Modules::audioRocket, false); break;
    case Rise::cable: Modules::PlayAudioClipFree(Modules::audioCable, false); break;
    default: break;
  }
  SetRiseBody(kinematic);
  addMoreMove = kQueueNone;
  RequestFollow(rideRise ? Follow::RideRise(timeLerpJump, y, false) : Follow::Jump(timeLerpJump));
}

// The rise the state selects: the jump onto the bonus road, a ride's, the sneakers' (an ordinary
// jump under a low ceiling), or an ordinary one.
HeroJumps::Rise HeroController::RiseKindNow(float y) const {
  if (Modules::statusGame == StatusGame::bonusEffect && !overBonusRoad) return Rise::bonusRoad;
  if (Modules::useJumper) return Rise::trampoline;
  if (Modules::useRocket) return Rise::jetpack;
  if (Modules::useCable) return Rise::cable;
  if (Modules::usePower) return PowerJumpHasRoom(y) ? Rise::sneakers : Rise::sneakersUnderCeiling;
  return Rise::ordinary;
}

// The bonus-road jump throws the runner into the full-screen effect.
void HeroController::StartBonusRoadJump() {
  Modules::RunState::TakeBonusRoad();
  GameObject& effect = *Modules::panelBGEffectBonus;
  effect.SetActive(true);
  if (auto* animator = effect.GetComponent<platform::Animator>()) animator->SetTrigger("TriOpen");
}

bool HeroController::PowerJumpHasRoom(float takeOffY) const {
  platform::RaycastHit hit;
  if (!CastFromProbe(Vec3(0.0f, 1.0f, 0.0f), hit)) return true;
  return hit.point.y > takeOffY + jumpPowerHeight + kPowerJumpHeadroom;
}

// Rises have no gravity; the rides and the bonus-road jump are driven kinematically.
void HeroController::SetRiseBody(bool kinematic) {
  platform::Rigidbody* body = Body();
  if (body == nullptr) return;
  body->isKinematic = kinematic;
  body->useGravity = false;
  body->interpolate = false;
}

void HeroController::StepRise() {
  if (Modules::statusGame == StatusGame::flyScene) {
    mesStartJump = false;
    return;
  }
  if (!mesStartJump) return;
  Vec3 position = transform().position();
  const float rise = RiseBy(platform::Time::DeltaTime());
  position.y = rideRise ? RideHeightUnderRoofs(position, rise)
                            : platform::MoveTowards(position.y, maxHeightJump, rise);
  position.z = 0.0f;
  transform().SetPosition(position);
  if (ReachedTop(position.y)) SetFallJumpHero();
  if (RideActive() && position.y < RideTargetHeight()) {
    RequestFollow(Follow::RideRise(timeLerpJump, position.y, true));
  }
}

// A ride that would meet a roof (a tunnel, a gantry) overhead or ahead, rather than pass over it,
// flies on under it, sinking to get there in time, and climbs on after it.
float HeroController::RideHeightUnderRoofs(Vec3 position, float rise) const {
  const Vec3 low(position.x - kRideHalfWidth, 0.0f, -kRideHalfWidth);
  const Vec3 high(position.x + kRideHalfWidth, 0.0f, kRideLookAhead);
  const float roof = platform::LowestUnderside(low, high, position.y, kRoofsStartAbove);
  const float top = std::min(maxHeightJump, roof - kRideHeadroom);
  if (position.y > top) return std::max(top, position.y - kRideDuckSpeed * platform::Time::DeltaTime());
  return platform::MoveTowards(position.y, top, rise);
}

// A ride over a roof holds on until it can come down on open track: the fall would pass through
// the roof (its scenery has no collider) and the camera after it.
bool HeroController::RoofUnderRide() const {
  const Vec3 position = transform().position();
  const Vec3 low(position.x - kRideHalfWidth, 0.0f, -kRideHalfWidth);
  const Vec3 high(position.x + kRideHalfWidth, 0.0f, kRideLookAhead);
  return std::isfinite(platform::LowestUnderside(low, high, kRoofsStartAbove, kRoofsStartAbove));
}

float HeroController::RideTargetHeight() const {
  if (Modules::useJumper) return jumpJumperHeight;
  if (Modules::useRocket) return jumpRocketHeight;
  return jumpCableHeight;
}

// At the top, every frame while the rise lasts: hold, then fall.
void HeroController::SetFallJumpHero() {
  if (handleJumpSkisWall != 0) {
    handleJumpSkisWall = 0;
    PushBackFromWall(kWallRideTopBack);
    StopWhereItIs();
    return;
  }
  RemoveSpeedSlow();
  if (RidePanelRunning()) return;  // the jetpack and the hoverbike stay up while their panel lasts
  if (Modules::statusGame == StatusGame::bonusEffect && !overBonusRoad && !HoldBonusRoadTop()) return;
  if (HoldAtTop()) return;
  if (rideRise && RoofUnderRide()) return;
  mesStartJump = false;
  checkFalling = true;
  SetRigibodyNormal();
  oldPointBefore = LanePoint(transform().position().y);
  AddForceHero(kForceAfterAction);
  EndRideAtFall();
}

// True while the runner still holds at the top; each counter grows on the frames it holds.
bool HeroController::HoldAtTop() {
  return HeroJumps::HoldAtTop(Modules::useJumper, Modules::usePower, platform::Time::DeltaTime());
}

// A ride ends as its fall starts (at most one is active).
void HeroController::EndRideAtFall() {
  if (Modules::useJumper) {
    RemoveJumperItem(true);
  } else if (Modules::useRocket) {
    RemoveRocketItem(true);
  } else if (Modules::useCable) {
    RemoveCableItem(true);
  } else {
    return;
  }
  RequestFollow(Follow::Runner());
}

bool HeroController::RidePanelRunning() const {
  return Modules::Panels().IsRunning(TypeItems::jetpack) || Modules::Panels().IsRunning(TypeItems::hoverbike);
}

// A wall ride ends with a push-back to the lane the runner came from.
void HeroController::PushBackFromWall(float timeMore) {
  GetCollWhenBack();
  if (!doneBackHero) return;
  BackHero(timeMore);
  StopWhereItIs();
}

// ---------------------------------------------------------------- roll

bool HeroController::ResetDown(bool addFore, bool checkDown) {
  if (!isDown) return false;
  handleJumpSkisWall = 0;
  RemoveSpeedSlow();
  isDown = false;
  SquashCollider(false);
  return SetFallingAfterAction(addFore, checkDown);
}

void HeroController::SquashCollider(bool squashed) {
  GameObject* collider = myCollider.Get();
  if (collider == nullptr) return;  // a menu copy has none
  const ColliderShape shape = RollShape(squashed);
  collider->transform().localScale.y = shape.scaleY;
  collider->transform().localPosition.y = shape.pointY;
}

// ---------------------------------------------------------------- ground

bool HeroController::SetFallingAfterAction(bool addFore, bool checkDown) {
  if (Modules::statusGame == StatusGame::flyScene || Modules::statusGame == StatusGame::bonusEffect) return false;
  if (RideActive() || !doneJumpHero) return false;
  SetRigibodyNormal();
  if (addFore) AddForceHero(kForceAfterAction);
  if (checkDown && !CheckNearGround(kNearGroundReach) && !isDown) {
    checkFalling = true;
    SetAniFalling();
    return true;
  }
  return false;
}

// A falling road piece counts as floor until its trap drop starts; nothing below is no fall.
bool HeroController::CheckNearGround(float heightCheck) {
  platform::RaycastHit hit;
  if (!CastFromProbe(Vec3(0.0f, -1.0f, 0.0f), hit)) return true;
  if (const GameObject* object = hit.gameObject())
    if (const auto* road = object->GetComponent<BonusRoadDown>()) return !road->startRunTrap;
  return std::fabs(hit.point.y - pointCheckRay->transform().position().y) <= heightCheck;
}

bool HeroController::CastFromProbe(Vec3 direction, platform::RaycastHit& hit) const {
  platform::PhysicsWorld* physics = platform::PhysicsWorld::Find();
  if (physics == nullptr) return false;
  const Vec3 origin = pointCheckRay->transform().position();
  return physics->Raycast(origin, direction, platform::PhysicsWorld::kMaxRayDistance,
                          platform::Layers::kDefaultRaycastLayers, &hit);
}

// A ramp (a barrier the runner may run onto) is ground: where its surface under the runner has
// risen above the feet while the track slid it closer, the runner stands on it. The physics
// engine alone pushes the runner out of the moving surface too late to get up the ramp in time
// for the roof it leads onto.
void HeroController::ClimbRamp() {
  if (mesStartJump || mesStartBack || RideActive() || mesFlyBalloon) return;
  platform::PhysicsWorld* physics = platform::PhysicsWorld::Find();
  const int barrierLayer = platform::Layers::NameToLayer("VOD-Barrier");
  if (physics == nullptr || barrierLayer < 0) return;
  Vec3 position = transform().position();
  platform::RaycastHit hit;
  const Vec3 origin(position.x, position.y + kRampStepReach, 0.0f);
  if (!physics->Raycast(origin, Vec3(0.0f, -1.0f, 0.0f), kRampStepReach, platform::Layers::MaskOf(barrierLayer), &hit))
    return;
  const GameObject* object = hit.gameObject();
  const auto* barrier = object != nullptr ? object->GetComponent<BarrierInformation>() : nullptr;
  if (barrier == nullptr || barrier->typeBarrier != TypeBarrier::neverFall || hit.point.y < position.y + kRampStepMin) return;
  position.y = hit.point.y;
  transform().SetPosition(position);
}

void HeroController::LeaveFloor(int objectIdentity) {
  if (!InPlay() || objectIdentity != checkEnterExitCol) return;
  if (mesStartMove || mesStartJump || mesStartBack) return;
  SetRigibodyNormal();
  AddForceHero(kForceAfterAction);
  if (isDown || CheckNearGround(kNearGroundReach)) return;
  checkFalling = true;
  SetAniFalling();
  RequestFollow(Follow::Runner());
}

void HeroController::HandleOnTerrain() {
  oldPointBefore = LanePoint(transform().position().y);
  mesStartJump = false;
  doneJumpHero = true;
  checkFalling = false;
  RequestFollow(Follow::Runner());
  statusHero = StatusHero::run;
}

// ---------------------------------------------------------------- body and velocity

platform::Rigidbody* HeroController::Body() const { return gameObject()->GetComponent<platform::Rigidbody>(); }

void HeroController::AddForceHero(float value) {
  RemoveForceHero(false);
  platform::Rigidbody* body = Body();
  if (body == nullptr) return;
  body->AddForce(Vec3(0.0f, -value * Modules::speedGame * numSpeedAct, 0.0f), platform::ForceMode::velocityChange);
  body->WakeUp();
}

void HeroController::RemoveForceHero(bool sleep) {
  platform::Rigidbody* body = Body();
  if (body == nullptr) return;
  body->SetVelocity(Vec3(0.0f));
  body->SetAngularVelocity(Vec3(0.0f));
  if (sleep) body->Sleep();
}

void HeroController::SetRigibodyNormal() {
  platform::Rigidbody* body = Body();
  if (body == nullptr) return;
  body->isKinematic = false;
  body->useGravity = true;
  body->interpolate = true;
}

void HeroController::RemoveSpeedSlow() {
  Modules::RunSpeed::RecoverFromStumble();
}

void HeroController::WakeBody() {
  if (platform::Rigidbody* body = Body(); body != nullptr && body->IsSleeping()) body->WakeUp();
}

bool HeroController::RideActive() const { return Modules::useJumper || Modules::useRocket || Modules::useCable; }

// ---------------------------------------------------------------- the play area and the probes

// Leaving the play area is the one way the runner ends a run without a crash; the bonus road
// has its own floor, whose fall only ends the bonus road.
void HeroController::CheckPlayArea() {
  const Vec3 position = transform().position();
  if (Modules::useBonus && position.y < kBonusRoadFloor) {
    SetDownBonusRoad(0);
    return;
  }
  if (position.y >= kPlayAreaFloor && position.x <= kPlayAreaHalfWidth && position.x >= -kPlayAreaHalfWidth) return;
  Modules::RunState::ClearRaceView();
  Modules::RunState::EnterOver();
  Modules::Lifecycle().HandleGameOver();
}

// The head-start button is locked while something other than scenery is overhead.
void HeroController::CheckCeintBlock() {
  if (!InPlay() || Modules::InTutorial() || Modules::useBonus) return;
  platform::RaycastHit hit;
  if (!CastFromProbe(Vec3(0.0f, 1.0f, 0.0f), hit)) {
    Modules::SetAllowHoverbike(true);
    return;
  }
  const GameObject* object = hit.gameObject();
  if (object != nullptr && object->layer() == platform::Layers::kDefault) return;
  Modules::SetAllowHoverbike(false);
}

// Each stumble brings the pursuer a step closer; this brings it a step back, up to far.
void HeroController::UpdateFarEnemy() { Modules::RunState::PursuerDropsBack(); }

// ---------------------------------------------------------------- camera

CameraController* HeroController::MainCamera() {
  if (GameObject* camera = mainCamera_.Get()) return camera->GetComponent<CameraController>();
  CameraController* camera = CameraController::OfMainPage();
  if (camera != nullptr) mainCamera_ = camera->gameObject();
  return camera;
}

void HeroController::RequestFollow(const CameraController::FollowRequest& request) {
  if (CameraController* camera = MainCamera()) camera->Request(request);
}

