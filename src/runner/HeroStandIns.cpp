// STAND-INS, NOT PART OF THE GAME: the few motion and animation operations the power-ups call,
// reduced to what they change on the flags, so this branch links and its tests run before the
// motion branch is merged. Delete this file when merging helper/runner-motion (its
// HeroMotion.cpp and HeroAnimation.cpp define every one of these for real).
#include "core/Modules.h"
#include "platform/Animation.h"
#include "platform/Animator.h"
#include "platform/PhysicsComponents.h"
#include "runner/HeroController.h"

// Starts a clip from its beginning; a missing player or clip leaves everything unchanged,
// mesAniRunNow included. A maxSpeed of -1 means no limit: numSpeedAni 1, speedMore 1 and speedAdd
// 0.5 give 1.5, but 1.25 under a limit of 1.25. typeAniRun is left to the caller.
void HeroController::CallAniNew(const HeroClip& aniClip, TypeAniRun typeAni, bool loopAni, float speedMore,
                                float speedAdd, float maxSpeed) {
  platform::Animation* player = aniHero.Get();
  if (player == nullptr || aniClip.empty() || player->State(aniClip) == nullptr) return;
  mesAniRunNow = typeAni;
  float speed = numSpeedAni * speedMore + speedAdd;
  if (maxSpeed != -1.0f && speed > maxSpeed) speed = maxSpeed;
  platform::AnimationState& state = (*player)[aniClip];
  state.speed = speed;
  state.SetTime(0.0f);
  state.wrapMode = loopAni ? platform::WrapMode::loop : platform::WrapMode::once;
  player->Play(aniClip);
}

// A board is allowed only when none is in use and no ride is on.
bool HeroController::CheckAniAllowSkis() const {
  return !Modules::useSkis && !Modules::useRocket && !Modules::useJumper && !Modules::useCable;
}

// Rebuilds the ground set from the flags alone, so a magnet or board gained or lost during a ride
// is taken into account.
void HeroController::SetAniAfterFall() {
  if (Modules::useSkis)
    typeAniRun = Modules::useMagnet ? TypeAniRun::runSkisMagnet : TypeAniRun::runSkis;
  else
    typeAniRun = Modules::useMagnet ? TypeAniRun::runMagnet : TypeAniRun::runNormal;
}

// Only the four ground sets have a fall clip here, but the status becomes fall in each case.
void HeroController::SetAniFalling() {
  switch (typeAniRun) {
    case TypeAniRun::runNormal: CallAniNew(aniFallNormal, TypeAniRun::fallNormal, false, 1.0f, 0.0f, -1.0f); break;
    case TypeAniRun::runMagnet: CallAniNew(aniFallMagnet, TypeAniRun::fallMagnet, false, 1.0f, 0.0f, -1.0f); break;
    case TypeAniRun::runSkis: CallAniNew(aniFallSkis, TypeAniRun::fallSkis, false, 1.0f, 0.0f, -1.0f); break;
    case TypeAniRun::runSkisMagnet:
      CallAniNew(aniFallSkisMagnet, TypeAniRun::fallSkisMagnet, false, 1.0f, 0.0f, -1.0f);
      break;
    default: break;
  }
  statusHero = StatusHero::fall;
}

bool HeroController::ResetDown(bool, bool) {
  isDown = false;
  return false;
}

// Marks a jump as started and not done; HandleOnTerrain reverses both on landing. In the
// bonusEffect state it also opens the bonus background, unless the bonus road is over.
void HeroController::JumpHero() {
  checkFalling = false;
  doneJumpHero = false;
  mesStartJump = true;
  if (Modules::statusGame == StatusGame::bonusEffect && !overBonusRoad) {
    Modules::startBonusRoad = false;
    Modules::panelBGEffectBonus->SetActive(true);
    Modules::panelBGEffectBonus->GetComponent<platform::Animator>()->SetTrigger("TriOpen");
  }
}

void HeroController::AddForceHero(float) {}

// Hands the body back to physics and gravity; without a Rigidbody nothing happens.
void HeroController::SetRigibodyNormal() {
  if (auto* body = gameObject()->GetComponent<platform::Rigidbody>()) {
    body->isKinematic = false;
    body->useGravity = true;
    body->interpolate = true;
  }
}

// Lifts only slowdowns: 0.5 becomes 1, while a ride's 1.5 stays.
void HeroController::RemoveSpeedSlow() {
  if (Modules::speedAddMoreUse < 1.0f) Modules::speedAddMoreUse = 1.0f;
}

void HeroController::HandleOnTerrain() {
  mesStartJump = false;
  doneJumpHero = true;
  checkFalling = false;
  statusHero = StatusHero::run;
}
