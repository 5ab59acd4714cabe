// The balloon flight (climb, top, descent, the balloon left behind at the landing) and the bonus
// road (the covering effect, the backward flight with the runner hidden and the camera parked,
// the road itself, and its three endings: the bonus box, a fall, a crash).
#include <algorithm>
#include <array>

#include "state/RunServices.h"
#include "state/Modules.h"
#include "state/RunState.h"
#include "state/ModulesEffects.h"
#include "world/cosmetic/ChangeHeightFog.h"
#include "world/cosmetic/ShadowFixed.h"
#include "platform/Animator.h"
#include "platform/ContentError.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "state/ModulesHelpers.h"
#include "world/rivals/EnemyController.h"
#include "world/runner/HeroController.h"
#include "world/track/CameraController.h"
#include "world/track/HighItemsController.h"
#include "world/track/TerrainController.h"

namespace {

using Follow = CameraController::FollowRequest;

// Delay before the first check of the covering effect when the road ends, and between the checks
// that follow.
constexpr float kEffectPollSeconds = 0.1f;
constexpr const char* kEffectCovers = "BGEffectBonusRoadShow";
// The bonus box: reward kinds 1 to 4 (keys, hoverboards, head starts, score boosters) and amounts.
constexpr std::array<int, 4> kBoxAmounts{15, 15, 10, 7};

// The panel must be set before this is called, since it is dereferenced at once. A panel without
// an animator throws, so callers use the result without a null test.
platform::Animator& EffectAnimator() {
  platform::GameObject& effect = *Modules::panelBGEffectBonus;
  if (auto* animator = effect.GetComponent<platform::Animator>()) return *animator;
  throw platform::ContentError("'" + effect.name() + "' (the bonus-road effect) has no Animator");
}

void ShowBonusEffect() {
  Modules::panelBGEffectBonus->SetActive(true);
  EffectAnimator().SetTrigger("TriOpen");
}

// Null when the main page is gone or holds no pursuer, so each caller tests the result.
EnemyController* Pursuer() {
  platform::GameObject* page = Modules::containMainGame.Get();
  return page != nullptr ? page->GetComponentInChildren<EnemyController>() : nullptr;
}

}  // namespace

// ------------------------------------------------------------------------------ balloon flight

void HeroController::StartBalloonFlight(float pointX) {
  SetLaneFollowItem(pointX);
  RemoveEffectItemFly();
  // The start and done flags are put at rest in pairs, so that a lane change, jump or push-back
  // under way when the balloon is taken does not carry on into the flight.
  mesStartMove = false;
  doneMoveLeftRight = true;
  mesStartJump = false;
  doneJumpHero = true;
  mesStartBack = false;
  doneBackHero = true;
  Modules::RunState::PursuerFar();
  Modules::RunState::EnterFlyScene();
  SetAniAddBalloon();
  RequestFollow(Follow::BalloonTakeOff());
  if (HighItemsController* stream = HighItemsController::Find()) stream->ResetAllItems();
}

void HeroController::SetAniAddBalloon() {
  RemoveProgress(TypeItems::jetpack);
  RemoveProgress(TypeItems::hoverbike);
  HideBoardForRide();
  Modules::RunState::SetInForce(TypeItems::hoverbike, false);
  worn.TakeOff(WornModels::Kind::cable);
  Modules::RunState::SetInForce(TypeItems::jetpack, false);
  worn.TakeOff(WornModels::Kind::rocket);
  Modules::RunState::SetInForce(TypeItems::trampoline, false);
  SetAniAfterFall();
  CallAniNew(aniMoveUp, TypeAniRun::balloonUp, false, 1.0f, 0.0f, -1.0f);
}

// Hands the runner's height over to RunFlyBalloon. The body turns kinematic without gravity
// because the position is now written every frame and physics must not pull against it. With
// checkFalling off, ReactToFloor ignores floor contacts during the climb. The speed is worked out
// once here, so a later change of numSpeedAct does not alter this flight.
void HeroController::FlyBalloon() {
  checkFalling = false;
  RequestFollow(Follow::Runner());
  speedFlying = numSpeedAct * speedBalloonFly;
  if (auto* body = gameObject()->GetComponent<platform::Rigidbody>()) {
    body->isKinematic = true;
    body->useGravity = false;
    body->interpolate = false;
  }
  mesFlyBalloon = true;
  if (auto* fog = OnMainCamera<ChangeHeightFog>()) fog->SetEnabled(true);
  runTimeFlying = 0.0f;
}

void HeroController::RunFlyBalloon() {
  if (!mesFlyBalloon) return;
  const float deltaTime = platform::Time::DeltaTime();
  platform::Transform& self = transform();
  platform::Vec3 place = self.position();
  const float step = speedFlying * deltaTime;
  // The step is clamped so that the height ends exactly on balloonHeight, which the comparisons
  // below rely on. With a top of 20 and a step of 0.5, 19.8 becomes min(20, 20.3) = 20, and 20.3
  // becomes max(20, 19.8) = 20.
  place.y = place.y < balloonHeight ? std::min(balloonHeight, place.y + step) : std::max(balloonHeight, place.y - step);
  place.z = 0.0f;
  self.SetPosition(place);
  if (place.y < balloonHeight) {
    RequestFollow(Follow::BalloonClimb());
    return;
  }
  if (place.y > balloonHeight) return;  // still coming down to the top height
  // isFlying makes this a single step: the scene changes on the first frame at the top and not on
  // the later ones.
  if (!isFlying) {
    if (auto* terrain = OnMainCamera<TerrainController>()) terrain->SetNewScene(-1);
    isFlying = true;
  }
  // Only time spent at the top counts towards timeFlying; the climb has returned above.
  runTimeFlying += deltaTime;
  if (runTimeFlying >= timeFlying) SetFallBalloon();
}

// Clearing mesFlyBalloon stops RunFlyBalloon from writing the height, and checkFalling lets the
// next floor contact through to LandBalloon. Without the second, the contact would be ignored and
// the balloon never left behind.
void HeroController::SetFallBalloon() {
  RemoveSpeedSlow();
  checkFalling = true;
  isFlying = false;
  mesFlyBalloon = false;
  SetRigibodyNormal();
  RequestFollow(Follow::BalloonDescent());
}

// The balloon left behind at the landing (the contacts re-parent it to the floor landed on and
// call this 3 s later). A balloon the runner carries again by then is a newer one (taking it
// destroyed the old), so it stays.
void HeroController::DestroyBalloon() {
  platform::GameObject* balloon = myHotAirBalloon.Get();
  if (balloon == nullptr || balloon->transform().parent() == &transform()) return;
  platform::GameObject::Destroy(balloon);
  myHotAirBalloon.Reset();
}

// ------------------------------------------------------------------------------ bonus road

void HeroController::StartBonusRoad(float pointX) {
  SetLaneFollowItem(pointX);
  Modules::RunState::PursuerFar();
  Modules::RunState::SetInForce(TypeItems::roadBonus, true);
  Modules::SetAllowHoverbike(false);
  Modules::RunState::EnterBonusEffect();
  Modules::runAffterDownBonus = false;
  SetAniAddBonus();
  JumpHero();
}

// Clears the time panels of all six kinds first, then takes off what is really in force, each
// through its own remover.
void HeroController::SetAniAddBonus() {
  for (TypeItems kind : {TypeItems::hoverboard, TypeItems::sneaker, TypeItems::magnet, TypeItems::xpoint,
                         TypeItems::jetpack, TypeItems::hoverbike})
    RemoveProgress(kind);
  if (Modules::useSkis) RemoveSkisItem(false);
  if (Modules::usePower) RemovePowerItem();
  if (Modules::useMagnet) RemoveMagnetItem(false);
  if (Modules::useXPoint) RemoveXPointItem();
  if (Modules::useCable) RemoveCableItem(false);
  if (Modules::useRocket) RemoveRocketItem(false);
  // The run set goes back to normal although the bonus clip plays, so side steps, jumps, rolls and
  // falls on the road are chosen from the normal clips.
  typeAniRun = TypeAniRun::runNormal;
  CallAniNew(aniRunBonus, TypeAniRun::runBonus, false, 1.0f, 0.0f, -1.0f);
}

// Every frame at the top of the bonus-road jump while in bonusEffect and not leaving the road.
// True once the bonus road has begun: the ordinary top hold and fall follow. False: the runner is
// held at the top (waiting for the effect, or hidden during the bonus flight).
bool HeroController::HoldBonusRoadTop() {
  if (Modules::startBonusRoad) {
    Modules::RunState::EnterPlay();
    Modules::RunState::TakeBonusRoad();
    // The lane change and push-back are settled, but the jump flags stay as they are: the runner
    // is still at the top of its jump and has yet to fall from it.
    mesStartMove = false;
    doneMoveLeftRight = true;
    mesStartBack = false;
    doneBackHero = true;
    hideMeshBonus = false;
    if (auto* shadow = gameObject()->GetComponent<ShadowFixed>()) shadow->SetActiveShadow(true);
    SetRunnerChildrenActive(true);
    SetAniFalling();
    RequestFollow(Follow::Runner());
    return true;
  }
  // Runs once per flight, on the first frame in which the effect covers the screen; hideMeshBonus
  // bars a repeat. The runner, pursuer, scene and camera are all switched behind the cover, and
  // the effect is told to close only after that.
  if (!hideMeshBonus && EffectAnimator().IsInState(kEffectCovers)) {
    hideMeshBonus = true;
    if (auto* shadow = gameObject()->GetComponent<ShadowFixed>()) shadow->SetActiveShadow(false);
    SetRunnerChildrenActive(false);
    // Lane number and x are reset together, because a lane of 0 with the runner still off centre
    // would not agree.
    numberLaneOld = numberLaneNew = 0;
    platform::Vec3 centre = transform().position();
    centre.x = 0.0f;
    transform().SetPosition(centre);
    if (EnemyController* pursuer = Pursuer()) pursuer->HideMesh();
    if (auto* terrain = OnMainCamera<TerrainController>()) terrain->SetBonusScene();
    if (platform::GameObject* camera = FindMainCameraObject()) {
      if (auto* follow = camera->GetComponent<CameraController>())
        follow->ParkAtBonusVantage(Modules::timeShowChest);
      Modules::PlayAudioClipLoop(Modules::audioRoadBonus, *camera);
    }
    EffectAnimator().SetTrigger("TriClose");
  }
  // Height and z are pinned anew each frame, which keeps the jump from falling while the runner
  // waits.
  const platform::Vec3 place = transform().position();
  transform().SetPosition(platform::Vec3(place.x, jumpBonusHeight, 0.0f));
  return false;
}

void HeroController::TakeBonusBox() {
  Modules::PlayAudioClipFree(Modules::audioEatBonusBox, false);
  // The upper bound is excluded, so Range(1, 5) gives 1 to 4. Kind 3 then reads index 2, an amount
  // of 10.
  const int kind = platform::Random::Range(1, static_cast<int>(kBoxAmounts.size()) + 1);
  Modules::Events().GrantBonus(kind, "", kBoxAmounts[static_cast<std::size_t>(kind - 1)], platform::Vec3(0.0f));
  SetDownBonusRoad(2);
}

// Starts leaving the road: 1 is a crash, 0 a fall, and other values (the box passes 2) the idle
// pose. The return to the track itself waits in CheckEffectBonusDone until the effect covers the
// screen.
void HeroController::SetDownBonusRoad(int typeAni) {
  // A second ending while the effect runs is dropped, so the clip is not replaced and no second
  // chain of checks starts.
  if (Modules::statusGame == StatusGame::bonusEffect) return;
  // Tells this use of bonusEffect from the one at the start of the road, where the runner is held
  // at the top.
  overBonusRoad = true;
  Modules::RunState::EnterBonusEffect();
  if (typeAni == 1) {
    CallAniNew(aniDieBack, TypeAniRun::dieBack, false, 1.0f, 0.0f, -1.0f);
  } else if (typeAni == 0) {
    SetAniFalling();
  } else {
    CallAniNew(aniIdleMenu, TypeAniRun::idleMenu, true, 1.0f, 0.0f, 1.0f);
  }
  ShowBonusEffect();
  Invoke("CheckEffectBonusDone", kEffectPollSeconds);
}

void HeroController::CheckEffectBonusDone() {
  // Each Invoke fires once, so the check rearms itself until the cover is complete. Nothing below
  // may run earlier, or the jump to the track would be seen.
  if (!EffectAnimator().IsInState(kEffectCovers)) {
    Invoke("CheckEffectBonusDone", kEffectPollSeconds);
    return;
  }
  RemoveSpeedSlow();
  Modules::RunState::SetInForce(TypeItems::roadBonus, false);
  Modules::SetAllowHoverbike(true);
  numberLaneOld = numberLaneNew = 0;
  // The runner is put high above the centre lane and dropped from there; checkFalling, set below,
  // lets the floor contact count as a landing.
  transform().SetPosition(platform::Vec3(0.0f, jumpCableHeight, 0.0f));
  mesStartMove = false;
  doneMoveLeftRight = true;
  mesStartJump = false;
  mesStartBack = false;
  doneBackHero = true;
  doneJumpHero = false;  // no jump before the landing
  checkFalling = true;
  SetAniFalling();
  SetRigibodyNormal();
  AddForceHero(7.0f);
  // Only a pursuer that was close comes back into view, and it falls behind again after the same
  // delay as after a stumble.
  if (Modules::distanceEnemy <= 1) {
    if (EnemyController* pursuer = Pursuer()) pursuer->ShowMesh();
    Invoke("UpdateFarEnemy", static_cast<float>(Modules::timeFarEnemy));
  }
  platform::GameObject* camera = FindMainCameraObject();
  if (camera != nullptr) {
    if (auto* follow = camera->GetComponent<CameraController>()) follow->Request(Follow::Runner());
    if (auto* terrain = camera->GetComponent<TerrainController>()) terrain->SetNewScene(-1);
  }
  Modules::runAffterDownBonus = true;
  if (camera != nullptr) Modules::PlayAudioClipLoop(Modules::audioBackgrond, *camera);
  // Opens the view once the runner, camera and scene are in place. Play resumes after it, and that
  // also lets SetDownBonusRoad accept an ending again.
  EffectAnimator().SetTrigger("TriClose");
  Modules::RunState::EnterPlay();
  overBonusRoad = false;
}

// ------------------------------------------------------------------------------ private helpers

void HeroController::SetRunnerChildrenActive(bool value) {
  // Covers the direct children only and leaves the runner object itself active. True switches on
  // every child, whatever its state was before.
  for (const auto& child : gameObject()->children()) child->SetActive(value);
}

platform::GameObject* HeroController::FindMainCameraObject() {
  platform::GameObject* page = Modules::containMainGame.Get();
  return page != nullptr ? page->FindChild("MainCamera") : nullptr;
}
