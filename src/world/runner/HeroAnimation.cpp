// Which clip the runner's model plays: the run clip of the set the power-ups select, the clip of
// each action with its speed and wrap mode, and the return to the run clip after one-shot clips.
#include <cmath>

#include "state/Modules.h"
#include "state/RunState.h"
#include "platform/Animation.h"
#include "platform/Random.h"
#include "world/runner/HeroController.h"

using platform::Animation;
using platform::AnimationState;

namespace {

constexpr float kNoCap = -1.0f;
constexpr float kSideStepSpeed = 0.75f;
constexpr float kJumpSpeed = 1.75f;
constexpr float kPowerJumpSpeed = 2.0f;  // the looping sneaker jumps

}  // namespace

// ---------------------------------------------------------------- starting clips

void HeroController::CallAniNew(const HeroClip& aniClip, TypeAniRun typeAni, bool loopAni, float speedMore,
                                float speedAdd, float maxSpeed) {
  Animation* player = aniHero.Get();
  if (player == nullptr || aniClip.empty()) return;
  AnimationState* state = player->State(aniClip);
  if (state == nullptr) return;  // a missing clip leaves the clip that plays
  mesAniRunNow = typeAni;
  float speed = numSpeedAni * speedMore + speedAdd;
  if (maxSpeed != kNoCap && speed > maxSpeed) speed = maxSpeed;
  state->speed = speed;
  state->SetTime(0.0f);
  state->wrapMode = loopAni ? platform::WrapMode::loop : platform::WrapMode::once;
  player->Play(aniClip);
}

// A menu pose keeps its play head and the game's clip role; the result is the time one pass
// takes (0 for a clip that does not advance).
float HeroController::CallAniMenu(const HeroClip& aniClip, float speedAni, bool loopAni) {
  Animation* player = aniHero.Get();
  if (player == nullptr || aniClip.empty()) return 0.0f;
  AnimationState* state = player->State(aniClip);
  if (state == nullptr) return 0.0f;
  const float time = state->time();
  state->speed = speedAni;
  state->wrapMode = loopAni ? platform::WrapMode::loop : platform::WrapMode::once;
  player->Play(aniClip);
  state->SetTime(time);
  if (speedAni == 0.0f) return 0.0f;
  return state->length() / std::fabs(speedAni);
}

// The run clip of a set: looping, at the run speed and its cap.
void HeroController::CallAniRun(const HeroClip& clip, TypeAniRun role) {
  CallAniNew(clip, role, true, 1.0f, Modules::moreSpeedAni, Modules::maxSpeedAni);
}

// ---------------------------------------------------------------- action clips

void HeroController::CallAniMove(bool moveLeft) {
  const Choice step = SideStepOf(moveLeft);
  if (step.role == TypeAniRun::none) return;  // the trampoline and the other sets have no side step
  CallAniNew(Pick(step), step.role, false, kSideStepSpeed, 0.0f, kNoCap);
}

// On foot and on the magnet the sneaker jump loops until the landing; every other jump plays once.
void HeroController::CallAniJump() {
  const Choice jump = JumpOf(Modules::usePower);
  if (jump.role == TypeAniRun::none) return;
  const bool loops = jump.role == TypeAniRun::jumpPower || jump.role == TypeAniRun::jumpMagnetPower;
  CallAniNew(Pick(jump), jump.role, loops, loops ? kPowerJumpSpeed : kJumpSpeed, 0.0f, kNoCap);
}

void HeroController::CallAniDown() {
  const Choice roll = RollOf();
  if (roll.role == TypeAniRun::none) return;
  CallAniNew(Pick(roll), roll.role, false, 1.0f, 0.0f, kNoCap);
}

// The falling clip of the ground set; the runner is falling whether or not a clip exists.
void HeroController::SetAniFalling() {
  const Choice fall = FallOf();
  if (fall.role != TypeAniRun::none) CallAniNew(Pick(fall), fall.role, false, 1.0f, 0.0f, kNoCap);
  statusHero = StatusHero::fall;
}

void HeroController::SetAniAfterFall() { typeAniRun = GroundSet(Modules::useSkis, Modules::useMagnet); }

// ---------------------------------------------------------------- predicates

bool HeroController::CheckAniRunBasic() const { return PlaysRunClip(); }
bool HeroController::CheckAniAllowReturnRun() const { return !PlaysJumpOrFall(); }
bool HeroController::CheckAniAllowJump() const { return !PlaysJump() && !RideActive(); }
bool HeroController::CheckAniAllowDown() const { return !RideActive(); }
bool HeroController::CheckAniAllowSkis() const { return !Modules::useSkis && !RideActive(); }

// ---------------------------------------------------------------- return to the run clip

// Every frame: when a one-shot clip has ended, the next balloon phase, the cracked screen after
// a crash into a barrier from the side, or the run clip.
void HeroController::ReturnRunBasic() {
  const Animation* player = aniHero.Get();
  if (player == nullptr || player->IsPlaying()) return;
  switch (Modules::statusGame) {
    case StatusGame::flyScene:
      if (mesAniRunNow == TypeAniRun::balloonDown) {
        SetReturnRunBasic(true);
        Modules::RunState::EnterPlay();
      } else if (mesAniRunNow == TypeAniRun::balloonUp) {
        CallAniNew(aniDriver, TypeAniRun::balloonDriver, true, 1.0f, 0.0f, Modules::maxSpeedAni);
        FlyBalloon();
      }
      break;
    case StatusGame::over:
      if (statusHero == StatusHero::fallB) ShowPanelCrack();
      break;
    case StatusGame::play:
      if (!CheckAniRunBasic()) SetReturnRunBasic(true);
      break;
    default: break;
  }
}

void HeroController::SetReturnRunBasic(bool autoReturn) {
  if (ResetDown(true, true) || overBonusRoad) return;
  if (autoReturn && PlaysJumpOrFall()) return;
  if (mesAniRunNow == TypeAniRun::callSkis) {
    // The board is under the runner: the skis run clip, and the stumble slow-down is over.
    if (typeAniRun == TypeAniRun::runSkisMagnet || typeAniRun == TypeAniRun::runSkis)
      CallAniRun(RunClipOf(typeAniRun), typeAniRun);
    RemoveSpeedSlow();
    statusHero = StatusHero::run;
    return;
  }
  CallAniRun(RunClipOf(typeAniRun), typeAniRun);
  if (typeAniRun == TypeAniRun::runSkis || typeAniRun == TypeAniRun::runSkisMagnet)
    if (platform::GameObject* board = skisHide.Get()) board->SetActive(true);
  statusHero = StatusHero::run;
  AutoControlLast();
}
