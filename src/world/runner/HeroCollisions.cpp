// Contacts of the runner: classification of solid contacts, the reactions (landing, side bump with
// push-back, hoverboard wall ride, stumble, crash), the hoverboard's rescue, the save-me offer,
// the stopped run and the pickups touched.
#include <cmath>
#include <vector>

#include "state/RunSpeed.h"
#include "state/RunServices.h"
#include "state/Modules.h"
#include "state/RunState.h"
#include "state/ModulesEffects.h"
#include "world/cosmetic/ChangeHeightFog.h"
#include "platform/Animator.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/ParticleSystem.h"
#include "platform/PhysicsWorld.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "state/ModulesHelpers.h"
#include "world/rivals/EnemyController.h"
#include "world/runner/HeroController.h"
#include "world/runner/PlaySparksSkis.h"
#include "world/track/BarrierController.h"
#include "world/track/BarrierInformation.h"
#include "world/track/CameraController.h"
#include "world/track/HighItemsController.h"
#include "world/track/ItemInformation.h"
#include "world/track/MoveToMagnet.h"

namespace {

using Follow = CameraController::FollowRequest;

using platform::GameObject;
using platform::Vec3;

constexpr float kBackSearchRadius = 15.0f;
constexpr float kGateCameraSeconds = 2.0f;
constexpr float kBalloonStaySeconds = 3.0f;
constexpr float kForceAfterAction = 7.0f;
constexpr std::size_t kScratchReserve = 64;

struct CrashKind {
  StatusHero status;
  HeroClip HeroController::*clip;
  TypeAniRun role;
  float saveMeDelay;  // seconds before the save-me offer
};

CrashKind CrashKindOf(TypeFalling kind) {
  switch (kind) {
    case TypeFalling::front: return {StatusHero::fallA, &HeroController::aniDieFront, TypeAniRun::dieFront, 1.0f};
    case TypeFalling::back: return {StatusHero::fallA, &HeroController::aniDieBack, TypeAniRun::dieBack, 1.0f};
    case TypeFalling::backScene:
      return {StatusHero::fallB, &HeroController::aniDieBackScene, TypeAniRun::dieBackScene, 2.0f};
    case TypeFalling::policeCatch:
      return {StatusHero::fallC, &HeroController::aniDieCatch, TypeAniRun::dieCatch, 3.0f};
  }
  // A kind outside the four (a bad number in content) crashes as a head-on hit.
  platform::Log().warn("HeroController: unknown crash kind {}; crashing head-on", static_cast<int>(kind));
  return CrashKindOf(TypeFalling::front);
}

// Every running power-up time panel of the hoverboard closes with its end action, which ends the
// hoverboard.
void CloseHoverboardPanels() { Modules::Panels().Close(TypeItems::hoverboard, true); }

void PlayParticles(const GameObject* holder) {
  if (holder == nullptr) return;
  std::vector<platform::ParticleSystem*> particles;
  holder->GetComponentsInChildren(particles);
  for (platform::ParticleSystem* system : particles) system->Play();
}

EnemyController* Pursuer() {
  GameObject* page = Modules::containMainGame.Get();
  return page != nullptr ? page->GetComponentInChildren<EnemyController>() : nullptr;
}

}  // namespace

// ------------------------------------------------------------------------------ solid contacts

void HeroController::OnCollisionEnter(const platform::Collision& collision) {
  GameObject* touched = collision.gameObject.Get();
  if (touched == nullptr) return;
  const StatusGame state = Modules::statusGame;
  if (state != StatusGame::play && state != StatusGame::flyScene) {
    checkEnterExitCol = IdentityOf(*touched);
    return;
  }
  doneJumpHero = true;  // any contact settles a jump
  // The run clip may take over as soon as the current clip ends.
  if (state != StatusGame::flyScene && handleJumpSkisWall == 0) mesAniRunNow = TypeAniRun::none;
  typeCollider = ClassifyContact(collision);
  if (typeCollider == TypeCollider::bottom) checkEnterExitCol = IdentityOf(*touched);
  ReactToContact(typeCollider, *touched);
}

void HeroController::OnCollisionExit(const platform::Collision& collision) {
  if (const GameObject* left = collision.gameObject.Get()) LeaveFloor(IdentityOf(*left));
}

TypeCollider HeroController::ClassifyContact(const platform::Collision& collision) const {
  const GameObject& touched = *collision.gameObject;
  const auto* description = touched.GetComponent<BarrierInformation>();
  Barrier barrier;
  if (description != nullptr)
    barrier = {description->typeBarrier, description->isWallLeft, description->isWallRight};
  const Barrier* rules = description != nullptr ? &barrier : nullptr;
  TypeCollider kind = TypeCollider::front;  // also the class of a contact without points
  if (!collision.contacts.empty()) {
    Touch touch;
    touch.point = collision.contacts.back().point;
    touch.local = myCollider->transform().InverseTransformPoint(touch.point);
    touch.objectPosition = touched.transform().position();
    touch.objectScaleY = touched.transform().localScale.y;
    touch.runnerZ = transform().position().z;
    touch.laneX = oldPointBefore.x;
    touch.rolling = isDown;
    kind = ByGeometry(touch, rules);
  }
  return ApplyBarrierRules(kind, rules);
}

void HeroController::ReactToContact(TypeCollider kind, GameObject& touched) {
  if (RideActive()) return;  // the rides pass through everything
  switch (kind) {
    case TypeCollider::bottom: return ReactToFloor(touched);
    case TypeCollider::left:
    case TypeCollider::right: return ReactToSide(kind, touched);
    case TypeCollider::front: {
      // An object without a barrier description is harmless head-on, with or without a board.
      const auto* barrier = touched.GetComponent<BarrierInformation>();
      if (barrier == nullptr) return;
      if (Modules::useSkis) return RebornSkis();
      Modules::PlayAudioClipFree(Modules::audioColliderDie, false);
      return ColliderWithBarrier(barrier->typeFalling);
    }
    case TypeCollider::slower: return ColliderObjectSlowSpeed();
    case TypeCollider::top: return;
  }
}

void HeroController::ReactToFloor(GameObject& floor) {
  if (!checkFalling) return;
  if (Modules::statusGame == StatusGame::flyScene) {
    if (mesAniRunNow == TypeAniRun::balloonDriver) LandBalloon(floor);
    return;
  }
  HandleOnTerrain();
  if (!isDown) SetReturnRunBasic(false);
  AutoControlLast();
}

void HeroController::ReactToSide(TypeCollider side, GameObject& touched) {
  if (!doneBackHero) {
    // A second side contact during a push-back.
    if (Modules::useSkis) return RebornSkis();
    return ColliderWithBarrier(TypeFalling::backScene);
  }
  if (handleJumpSkisWall != 0) return;
  const auto* barrier = touched.GetComponent<BarrierInformation>();
  if (barrier != nullptr && barrier->supportSkis && Modules::useSkis) return StartWallRide(side);
  ColliderObjectSlowSpeed();
  GetCollWhenBack();
  if (doneBackHero) BackHero(1.0f);  // a catch in the stumble may have started one already
  StopWhereItIs();
}

void HeroController::StartWallRide(TypeCollider side) {
  const bool wallLeft = side == TypeCollider::left;
  JumpHero();
  handleJumpSkisWall = wallLeft ? 1 : 2;
  if (Modules::useMagnet) {
    CallAniNew(wallLeft ? aniLeftSkisWallMagnet : aniRightSkisWallMagnet,
               wallLeft ? TypeAniRun::wallLeftSkisMagnet : TypeAniRun::wallRightSkisMagnet, false, 1.0f, 0.0f, -1.0f);
  } else {
    CallAniNew(wallLeft ? aniLeftSkisWall : aniRightSkisWall,
               wallLeft ? TypeAniRun::wallLeftSkis : TypeAniRun::wallRightSkis, false, 1.0f, 0.0f, -1.0f);
  }
  if (GameObject* board = skisNow.Get())
    if (auto* sparks = board->GetComponentInChildren<PlaySparksSkis>()) sparks->PlayParticle(wallLeft);
  StopWhereItIs();
}

// The balloon lands: it stays behind on the object landed on, which carries it away with the
// track, and goes a while later.
void HeroController::LandBalloon(GameObject& floor) {
  HandleOnTerrain();
  CallAniNew(aniMoveDown, TypeAniRun::balloonDown, false, 1.0f, 0.0f, -1.0f);
  if (GameObject* balloon = myHotAirBalloon.Get()) balloon->transform().SetParent(&floor.transform(), true);
  Invoke("DestroyBalloon", kBalloonStaySeconds);
  if (auto* fog = OnMainCamera<ChangeHeightFog>()) {
    fog->ResetValue();
    fog->SetEnabled(false);
  }
}

// ------------------------------------------------------------------------------ stumble and crash

void HeroController::ColliderObjectSlowSpeed() {
  if (Modules::statusGame != StatusGame::play || Modules::InTutorial()) return;
  Modules::RunState::PursuerCloser();
  if (Modules::distanceEnemy > 0) {
    if (!RideActive()) {
      Modules::RunSpeed::Stumble();
      Invoke("UpdateFarEnemy", static_cast<float>(Modules::timeFarEnemy));
    }
  } else if (Modules::useSkis) {
    // Caught, but the board is lost instead of the run.
    CloseHoverboardPanels();
    Modules::RunState::PursuerFar();
    statusHero = StatusHero::run;
  } else {
    ColliderWithBarrier(TypeFalling::policeCatch);
  }
  Modules::PlayAudioClipFree(Modules::audioCollider, false);
}

void HeroController::ColliderWithBarrier(TypeFalling typeDie) {
  if (Modules::statusGame == StatusGame::stop) return;
  if (Modules::useBonus) return SetDownBonusRoad(1);  // the bonus road ends instead of the run
  mesStartJump = false;
  doneJumpHero = true;
  SetBackObjectFollow();
  HandleBackHero(1.0f);
  CancelInvoke();
  const CrashKind crash = CrashKindOf(typeDie);
  statusHero = crash.status;
  CallAniNew(this->*crash.clip, crash.role, false, 1.0f, 0.0f, -1.0f);
  if (typeDie == TypeFalling::backScene) {
    RequestFollow(Follow::CrashBehind());
  } else if (typeDie == TypeFalling::policeCatch) {
    Modules::RunState::PursuerCatches();
    if (EnemyController* pursuer = Pursuer()) {
      pursuer->SetNearFarPoint(false);
    } else {
      platform::Log().warn("HeroController: no pursuer under the main page to come close at a catch");
    }
  }
  if (GameObject* panel = Modules::panelChallenge.Get()) panel->SetActive(false);
  Modules::RunState::EnterOver();
  Invoke("ShowBoxSaveMe", crash.saveMeDelay);
}

void HeroController::ShowBoxSaveMe() {
  if (Modules::statusGame == StatusGame::stop) return;
  Modules::Events().OfferSaveMe();
}

void HeroController::ShowPanelCrack() {
  GameObject* panel = Modules::panelCrackGlass.Get();
  if (panel == nullptr || panel->activeSelf()) return;
  panel->SetActive(true);
  Modules::PlayAudioClipFree(Modules::audioBrokenGlass, false);
  RequestFollow(Follow::Runner());
}

void HeroController::SetStopGame() {
  SetRigibodyNormal();
  CallAniNew(aniIdleMenu, TypeAniRun::idleMenu, true, 1.0f, 0.0f, 1.0f);
  statusHero = StatusHero::fallB;
  Modules::RunState::EnterStop();
  CancelInvoke();
}

// ------------------------------------------------------------------------------ hoverboard rescue

void HeroController::RebornSkis() {
  PlayParticles(Modules::parSkisCollider.Get());
  Modules::PlayAudioClipFree(Modules::audioParColSkis, false);
  ClearWayAroundHero();
  CloseHoverboardPanels();
  Modules::RunState::PursuerFar();
  statusHero = StatusHero::run;
}

// Barriers (unless never to be destroyed) and pickups (except gates and tunnel markers) around
// the runner go. Switching objects off takes their colliders out of the world, so the objects
// are held by handle first.
void HeroController::ClearWayAroundHero() {
  platform::PhysicsWorld* physics = platform::PhysicsWorld::Find();
  if (physics == nullptr) return;
  overlapScratch_.reserve(kScratchReserve);
  touchedScratch_.reserve(kScratchReserve);
  const Vec3 centre = Modules::mainCharacter->transform().position();
  physics->OverlapSphere(centre, Modules::rangeReborn * Modules::speedGame, platform::Layers::kAllLayers,
                         overlapScratch_);
  touchedScratch_.clear();
  for (platform::Collider* collider : overlapScratch_) touchedScratch_.emplace_back(collider->gameObject());
  for (const auto& ref : touchedScratch_) {
    GameObject* object = ref.Get();
    if (object == nullptr) continue;
    const auto* barrier = object->GetComponent<BarrierInformation>();
    if (barrier != nullptr && !barrier->neverDestroy) {
      if (GameObject* parent = barrier->parentBarrier.Get()) {
        if (auto* controller = parent->GetComponent<BarrierController>()) controller->startNow = false;
        parent->SetActive(false);
      }
    }
    if (auto* item = object->GetComponent<ItemInformation>()) {
      const TypeItems kind = item->typeItem;
      if (kind != TypeItems::nextGate && kind != TypeItems::startTunner && kind != TypeItems::endTunner) {
        item->ResetItem();
        object->SetActive(false);
      }
    }
  }
  touchedScratch_.clear();
}

// ------------------------------------------------------------------------------ push-back

void HeroController::GetCollWhenBack() {
  listCollCheck.clear();
  platform::PhysicsWorld* physics = platform::PhysicsWorld::Find();
  const int barrierLayer = platform::Layers::NameToLayer("VOD-Barrier");
  if (physics == nullptr || barrierLayer < 0) return;
  overlapScratch_.reserve(kScratchReserve);
  listCollCheck.reserve(kScratchReserve);
  physics->OverlapSphere(transform().position(), kBackSearchRadius, platform::Layers::MaskOf(barrierLayer),
                         overlapScratch_);
  for (platform::Collider* collider : overlapScratch_)
    if (collider->gameObject()->layer() == barrierLayer) listCollCheck.emplace_back(collider);
}

void HeroController::BackHero(float timeMore) {
  RemoveForceHero(true);
  numberLaneNew = numberLaneOld;
  BeginPushBack(numSpeedAct * speedMoveBack * timeMore, transform().position().x, oldPointBefore.x);
  SetBodyPushBack();
  mesStartMove = false;  // the lane change is abandoned
}

void HeroController::HandleBackHero(float timeMore) {
  if (!doneBackHero) return;
  BackHero(timeMore);
  StopWhereItIs();
}

// Pushed back: not kinematic, gravity off, interpolation on.
void HeroController::SetBodyPushBack() {
  platform::Rigidbody* body = Body();
  if (body == nullptr) return;
  body->isKinematic = false;
  body->useGravity = false;
  body->interpolate = true;
}

void HeroController::StepBackHero() {
  if (Modules::statusGame == StatusGame::flyScene) {
    mesStartBack = false;
    return;
  }
  if (!mesStartBack) return;
  // After a crash the runner still slides back, but a barrier on the way no longer crashes it.
  if (Modules::statusGame != StatusGame::over && TrappedInBarrier()) {
    if (!Modules::useSkis) {
      ColliderWithBarrier(TypeFalling::backScene);
      mesStartBack = false;
      return;
    }
    RebornSkis();  // the board breaks and the push-back goes on
  }
  Vec3 position = transform().position();
  const bool arrived = StepPushBack(position.x, oldPointBefore.x, platform::Time::DeltaTime());
  position.z = 0.0f;
  transform().SetPosition(position);
  if (arrived) SetDoneBackHero();
}

// The runner's centre inside one of the barrier colliders collected at the bump; colliders
// switched off since (cleared by the board) no longer trap.
bool HeroController::TrappedInBarrier() const {
  const Vec3 position = transform().position();
  for (const auto& ref : listCollCheck) {
    const platform::Collider* collider = ref.Get();
    if (collider == nullptr || !collider->isActiveAndEnabled()) continue;
    if (collider->bounds().Contains(position)) return true;
  }
  return false;
}

void HeroController::SetDoneBackHero() {
  RemoveSpeedSlow();
  EndPushBack();
  const StatusGame state = Modules::statusGame;
  if (state == StatusGame::flyScene || state == StatusGame::bonusEffect || RideActive()) return;
  Vec3 position = transform().position();
  transform().SetPosition(Vec3(oldPointBefore.x, position.y, 0.0f));
  SetRigibodyNormal();
  if (state == StatusGame::play && typeAniRun == TypeAniRun::runNormal) {
    const bool lookLeft = platform::Random::Range(0, 2) == 0;
    CallAniNew(lookLeft ? aniSideLeft : aniSideRight, lookLeft ? TypeAniRun::seeSideLeft : TypeAniRun::seeSideRight,
               false, 1.0f, 0.0f, -1.0f);
  }
  AddForceHero(kForceAfterAction);
}

// ------------------------------------------------------------------------------ pickups

void HeroController::OnTriggerEnter(platform::Collider& other) {
  if (Modules::statusGame != StatusGame::play) return;
  GameObject* object = other.gameObject();
  if (object == nullptr) return;
  auto* item = object->GetComponent<ItemInformation>();
  if (item == nullptr) return;
  switch (item->typeItem) {
    case TypeItems::trampoline:
    case TypeItems::roadBonus:
      transform().SetPosition(object->transform().position());
      return CollectPickup(*object);
    case TypeItems::balloon: return TakeBalloon(*object);
    case TypeItems::challenge:
      valueChallenge = item->valueText;
      indexChallenge = item->indexText;
      return CollectPickup(*object);
    case TypeItems::nextGate:
      if (GameObject* cameraPoint = item->pointFllow.Get()) return FollowGateCamera(*object, *cameraPoint);
      return RunFunctionItem(TypeItems::nextGate, object->transform().position().x, false);
    case TypeItems::startTunner: return Modules::SetAllowHoverbike(false);
    case TypeItems::endTunner: return Modules::SetAllowHoverbike(true);
    default: return CollectPickup(*object);
  }
}

void HeroController::CollectPickup(GameObject& object) {
  auto& item = *object.GetComponent<ItemInformation>();
  const TypeItems kind = item.typeItem;
  const Vec3 position = object.transform().position();
  HighItemsController* effects = HighItemsController::Find();
  if (kind == TypeItems::coin) {
    // A coin on its way to a magnet, or one not shown yet, is not collected by touch.
    if (MoveToMagnet::IsPulling(object)) return;
    if (!object.children().empty() && !object.children().front()->activeSelf()) return;
    if (effects != nullptr) effects->PlayEffectEatCoins(position);
  } else if (effects != nullptr) {
    effects->PlayEffectEatItems(position);
  }
  item.ResetItem();
  if (kind != TypeItems::trampoline && kind != TypeItems::roadBonus) object.SetActive(false);
  RunFunctionItem(kind, position.x, false);
}

// The balloon the runner touches becomes the one it carries: a copy of the pickup on the runner.
void HeroController::TakeBalloon(GameObject& object) {
  auto& item = *object.GetComponent<ItemInformation>();
  const Vec3 position = object.transform().position();
  transform().SetPosition(position);
  if (GameObject* old = myHotAirBalloon.Get()) GameObject::Destroy(old);
  GameObject* balloon = GameObject::Instantiate(object, position, object.transform().rotation());
  balloon->transform().SetParent(&transform(), true);
  std::vector<platform::Collider*> colliders;
  balloon->GetComponentsInChildren(colliders, true);
  for (platform::Collider* collider : colliders) collider->SetEnabled(false);
  if (auto* copyItem = balloon->GetComponent<ItemInformation>()) copyItem->ResetItem();  // no spin, no hiding
  myHotAirBalloon = balloon;
  item.ResetItem();
  object.SetActive(false);
  RunFunctionItem(TypeItems::balloon, position.x, false);
}

// A gate with a camera point holds the camera on that point for a while; the gate leaves its
// segment to serve as the camera's target and is destroyed when the camera comes back.
void HeroController::FollowGateCamera(GameObject& object, GameObject& cameraPoint) {
  if (GameObject* previous = itemCamera.Get(); previous != nullptr && previous != &object) GameObject::Destroy(previous);
  object.transform().SetParent(nullptr, true);
  itemCamera = &object;
  RequestFollow(Follow::Gate(cameraPoint));
  Invoke("SetBackObjectFollow", kGateCameraSeconds);
}

void HeroController::SetBackObjectFollow() {
  RequestFollow(Follow::Runner(Modules::mainCharacter.Get()));
  if (GameObject* gate = itemCamera.Get()) GameObject::Destroy(gate);
  itemCamera.Reset();
}
