// The runner's controller: lanes, jumps, rolls and falls; contacts, crashes and the revive;
// power-ups and rides; the choice of animation clips; the balloon flight and the bonus road.
// Its face is the fields and operations the rest of the game names (statusHero, the tunables,
// MoveLeft ... ReStart, RunFunctionItem, the removers); the state of each concern lives in an
// owned plain part, a base of the class with its own operations and tests, free of the engine:
//   HeroLanes     the lanes, the lane change and the command queue
//   HeroJumps     the kinds of rise, the hold at the top, the fall and the roll
//   HeroContacts  a contact's class, the push-back, the wall ride, the floor stood on
//   HeroGear      the boards, the challenge letter, the ride effect, the power-ups' rules
//   HeroClips     the clip set and the choice of a role's clip
// The engine work of each concern is in its file:
//   HeroMotion.cpp      lanes, jumps, rolls, falls, ground probes, the queue, the frame step
//   HeroGround.cpp      the floor search on the centre line
//   HeroCollisions.cpp  contact reactions, push-back, crash, save-me offer
//   HeroPowerUps.cpp    pickups, timed power-ups, rides, hoverboard, multiplier
//   HeroAnimation.cpp   playing the clips, return to the run clip
//   HeroBalloon.cpp     the balloon flight and the bonus road
// The camera follows by request (CameraController::FollowRequest). The runner never moves
// forward: z stays 0 and the track slides toward it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/TypeItems.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/PhysicsComponents.h"
#include "platform/Ref.h"
#include "world/runner/HeroClips.h"
#include "world/runner/HeroContacts.h"
#include "world/runner/HeroGear.h"
#include "world/runner/HeroJumps.h"
#include "world/runner/HeroLanes.h"
#include "world/runner/StatusHero.h"
#include "world/runner/TypeAniRun.h"
#include "world/runner/TypeCollider.h"
#include "world/runner/TypeFalling.h"
#include "world/track/CameraController.h"

class HeroController : public platform::ComponentT<HeroController>, public HeroLanes, public HeroJumps,
                       public HeroContacts, public HeroGear, public HeroClips {
 public:
  const char* TypeName() const override { return "HeroController"; }
  static void RegisterMethods(platform::MethodTable& table);

  // The controller of the running character (Modules::mainCharacter), or nullptr.
  static HeroController* Running();

  // ---------------------------------------------------------------- catalogue (character page)
  std::string idHero = "001";
  std::string codeBody = "N01";
  int costHero = 10000;
  std::string noteHero;
  platform::Ref<platform::GameObject> iconSale{"iconSale"};
  std::vector<platform::Ref<platform::GameObject>> listObjectHide;
  platform::Ref<platform::GameObject> modelIdelStun{"modelIdelStun"};
  platform::Ref<platform::GameObject> modelIdelWin{"modelIdelWin"};
  platform::Ref<platform::GameObject> modelIdelLose{"modelIdelLose"};
  platform::Ref<platform::GameObject> pointShowHero{"pointShowHero"};

  // ---------------------------------------------------------------- motion: tunables
  float numSpeedAct = 2.0f;
  // (the jumps' heights and speeds: HeroJumps)
  // A point on the character from which the vertical probes are cast.
  platform::Ref<platform::GameObject> pointCheckRay{"pointCheckRay"};
  // The child object carrying the body collider, squashed for a roll.
  platform::Ref<platform::GameObject> myCollider{"myCollider"};

  // ---------------------------------------------------------------- motion: run-time state
  StatusHero statusHero = StatusHero::run;  // read by the pursuer every frame
  int onlyShowMenu = 0;                     // above 0: a menu-only copy, no per-frame work
  // (the lanes, the lane change and the queue: HeroLanes)
  // (the rise, the hold at the top, the fall and the roll: HeroJumps)
  // (the wall ride, the floor stood on and the push-back: HeroContacts)

  // ---------------------------------------------------------------- motion: operations
  void MoveLeft(bool checkMoreMove);
  void MoveRight(bool checkMoreMove);
  void MoveUp(bool checkMoreMove);
  void MoveDown(bool checkMoreMove);
  // Back on the centre lane, running.
  void ReStart();
  void SetupShowMenu(int indexValue);
  // Height of the floor under the centre line, below the probe point; 0 when none is found.
  float GetGroundNear();
  void JumpHero();
  void SetFallJumpHero();
  bool ResetDown(bool addFore, bool checkDown);
  bool SetFallingAfterAction(bool addFore, bool checkDown);
  bool CheckNearGround(float heightCheck);
  void HandleOnTerrain();
  void AddForceHero(float value);
  void RemoveForceHero(bool sleep);
  void SetRigibodyNormal();
  void RemoveSpeedSlow();
  void SetDoneMoveLeftRight();
  void ResetStatus();
  platform::Vec3 GetOldPoint() const { return oldPointBefore; }
  void UpdateFarEnemy();
  void CheckCeintBlock();

  // ---------------------------------------------------------------- collisions
  // (the contact's class and the push-back's state: HeroContacts)

  void OnCollisionEnter(const platform::Collision& collision) override;
  void OnCollisionExit(const platform::Collision& collision) override;
  void OnTriggerEnter(platform::Collider& other) override;
  void ColliderObjectSlowSpeed();
  void ColliderWithBarrier(TypeFalling typeDie);
  void BackHero(float timeMore);
  void HandleBackHero(float timeMore);
  void GetCollWhenBack();
  void SetDoneBackHero();
  void RebornSkis();
  void ShowBoxSaveMe();
  void ShowPanelCrack();
  void SetStopGame();
  void SetBackObjectFollow();

  // ---------------------------------------------------------------- power-ups
  // (the boards, the letter being picked up and the ride effect: HeroGear)

  void RunFunctionItem(TypeItems codeItem, float pointXItems, bool useBuy);
  void UseSkis();
  // Makes the models of every power-up and of the runner's board (mySkis) in advance, hidden on
  // their bones, so that no take during play makes one; for the runner that plays.
  void KeepPowerUpModels();
  // End actions of the timed power-ups, run when their time panel closes.
  void RemoveSkisItem(bool setAni);
  void RemoveMagnetItem(bool setAni);
  void RemovePowerItem();
  void RemoveXPointItem();
  void RemoveJumperItem(bool setAni);
  void RemoveRocketItem(bool setAni);
  void RemoveCableItem(bool setAni);
  void RemoveProgress(TypeItems codeItem);
  // Drops the power-up models and the multiplier bonus (at a revive).
  void ResetItemUse();
  // Before the runner is reset for the next run: its power-up models are taken off (it keeps
  // them) and a balloon still on it goes.
  void DropRunAttachments();
  void AudoHideChallenge();
  void SetLaneFollowItem(float pointItems);
  void CreateEffectItemFly(float speedMore);
  void RemoveEffectItemFly();
  void SetAniAddMagnet();
  void SetAniAddRocket();
  void SetAniAddJumper();
  void SetAniAddCable();
  void SetAniRemoveSkis();
  void SetAniRemoveMagnet();
  void SetAniRemoveJumperRocketCable();

  // ---------------------------------------------------------------- animation (the clip set: HeroClips)
  void CallAniNew(const HeroClip& aniClip, TypeAniRun typeAni, bool loopAni, float speedMore, float speedAdd,
                  float maxSpeed);
  float CallAniMenu(const HeroClip& aniClip, float speedAni, bool loopAni);
  bool CheckAniRunBasic() const;
  bool CheckAniAllowReturnRun() const;
  bool CheckAniAllowJump() const;
  bool CheckAniAllowDown() const;
  bool CheckAniAllowSkis() const;
  void ReturnRunBasic();
  void SetReturnRunBasic(bool autoReturn);
  void SetAniFalling();
  void SetAniAfterFall();

  // ---------------------------------------------------------------- balloon and bonus road
  platform::Ref<platform::GameObject> myHotAirBalloon{"myHotAirBalloon"};
  float balloonHeight = 100.0f;
  float speedBalloonFly = 1.0f;
  float speedFlying = 1.0f;
  float timeFlying = 0.0f;
  float runTimeFlying = 0.0f;
  bool isFlying = false;
  bool mesFlyBalloon = false;
  bool hideMeshBonus = false;
  bool overBonusRoad = false;

  void SetAniAddBalloon();
  void SetAniAddBonus();
  void FlyBalloon();
  void RunFlyBalloon();
  void SetFallBalloon();
  void DestroyBalloon();
  void SetDownBonusRoad(int typeAni);
  void CheckEffectBonusDone();

  // ---------------------------------------------------------------- engine callbacks
  void Awake() override;
  void Update() override;

 private:
  // Each concern adds its private helpers in its own block below, in the order of the files.

  // motion
 public:
  // Operations the other concerns call (the end of a floor contact).
  // The solid contact with the object of `objectIdentity` has ended (reported by the contacts):
  // leaving the floor the runner stood on may start a fall.
  void LeaveFloor(int objectIdentity);
  // The identity recorded in checkEnterExitCol for an object.
  static int IdentityOf(const platform::GameObject& object) { return static_cast<int>(object.handle().index); }

 private:
  bool RideActive() const;
  bool RidePanelRunning() const;
  platform::Rigidbody* Body() const;
  CameraController* MainCamera();
  // The camera's follow is steered by naming the moment (CameraController::FollowRequest).
  void RequestFollow(const CameraController::FollowRequest& request);
  void MoveSideways(bool moveLeft, bool checkMoreMove);
  bool MoveHero(bool moveLeft);
  void StepLaneChange();
  void StepRise();
  float RideTargetHeight() const;
  float RideHeightUnderRoofs(platform::Vec3 position, float rise) const;
  bool RoofUnderRide() const;
  void SetRiseBody(bool kinematic);
  void StartBonusRoadJump();
  bool PowerJumpHasRoom(float takeOffY) const;
  bool HoldAtTop();
  Rise RiseKindNow(float y) const;
  void EndRideAtFall();
  void SquashCollider(bool squashed);
  void WakeBody();
  void CheckPlayArea();
  void ClimbRamp();
  void AutoControlLast();
  void PushBackFromWall(float timeMore);
  bool CastFromProbe(platform::Vec3 direction, platform::RaycastHit& hit) const;
  platform::Ref<platform::GameObject> mainCamera_{"MainCamera"};
  // Steps of other concerns the frame step and the top of a jump run: the push-back's move
  // (contacts), and the top of the bonus-road jump, true when the ordinary hold and fall follow
  // (bonus road).
  void StepBackHero();
  bool HoldBonusRoadTop();

  // collisions
  // (The push-back's frame step StepBackHero is declared with the motion's steps, defined here.)
  // The class of a solid contact: the last contact point on the body, then the barrier rules.
  TypeCollider ClassifyContact(const platform::Collision& collision) const;
  void ReactToContact(TypeCollider kind, platform::GameObject& touched);
  void ReactToFloor(platform::GameObject& floor);
  void ReactToSide(TypeCollider side, platform::GameObject& touched);
  void StartWallRide(TypeCollider side);
  // The balloon's landing: a floor contact while falling in flyScene with the driver clip on.
  void LandBalloon(platform::GameObject& floor);
  // The runner's position inside a barrier collider collected at the last side bump.
  bool TrappedInBarrier() const;
  // Barriers and pickups around the runner go when the hoverboard absorbs a hit.
  void ClearWayAroundHero();
  void CollectPickup(platform::GameObject& item);
  void FollowGateCamera(platform::GameObject& item, platform::GameObject& cameraPoint);
  void TakeBalloon(platform::GameObject& item);
  void SetBodyPushBack();
  // Reserved at the first query, reused after: a contact allocates nothing once warmed up.
  std::vector<platform::Collider*> overlapScratch_;
  std::vector<platform::Ref<platform::GameObject>> touchedScratch_;

  // power-ups
  void TakeXPoint();
  // The multiplier rises by `amount`: the added-points effect, then the label once it has gone.
  void RaiseMultiplier(int amount);
  void TakeMissionItem();
  void TakeChallengeLetter();
  // The model of `kind` made from `model` worn on the runner (its kept copy when there is one);
  // nullptr when there is no template or no rule.
  platform::GameObject* AttachPowerUpModel(const platform::Ref<platform::GameObject>& model, WornModels::Kind kind);
  // The time panel of `kind` with icon `iconIndex` of Modules::listIconItem (no icon past its end).
  void ShowPowerUpPanel(TypeItems kind, int iconIndex);
  bool HasClip(const HeroClip& clip) const;
  // Selects a run set and plays its run clip (loop, base speed, the run clips' cap).
  void SelectRunSet(TypeAniRun set);
  void HideBoardForRide();
  // The common end of the three rides: the fall clip when asked, and the ride effect off.
  void EndRide(bool setAni);
  // The main camera (child "MainCamera" of the main page's container), nullptr when absent.
  static platform::GameObject* FindMainCameraObject();
  template <class T>
  static T* OnMainCamera() {
    platform::GameObject* camera = FindMainCameraObject();
    return camera != nullptr ? camera->GetComponent<T>() : nullptr;
  }

  // animation
  void CallAniRun(const HeroClip& clip, TypeAniRun role);
  void CallAniMove(bool moveLeft);
  void CallAniJump();
  void CallAniDown();

  // balloon and bonus road
  // (The rise calls HoldBonusRoadTop, declared with the motion's steps and defined with the
  // bonus road; the balloon's landing is the contacts' LandBalloon.)
  void StartBalloonFlight(float pointX);
  void StartBonusRoad(float pointX);
  void TakeBonusBox();
  void SetRunnerChildrenActive(bool value);
};
