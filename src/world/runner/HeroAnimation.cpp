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

bool Between(TypeAniRun role, TypeAniRun first, TypeAniRun last) {
  return static_cast<int>(role) >= static_cast<int>(first) && static_cast<int>(role) <= static_cast<int>(last);
}
bool IsJumpOrFallRole(TypeAniRun role) { return Between(role, TypeAniRun::jumpNormal, TypeAniRun::fallJumper); }

const HeroClip kNoClip;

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

const HeroClip& HeroController::RunClipOf(TypeAniRun set) const {
  switch (set) {
    case TypeAniRun::runNormal: return aniRunNormal;
    case TypeAniRun::runMagnet: return aniRunMagnet;
    case TypeAniRun::runSkis: return aniRunSkis;
    case TypeAniRun::runSkisMagnet: return aniRunSkisMagnet;
    case TypeAniRun::runRocket: return aniRunRocket;
    case TypeAniRun::runRocketMagnet: return aniRunRocketMagnet;
    case TypeAniRun::runCable: return aniRunCable;
    case TypeAniRun::runCableMagnet: return aniRunCableMagnet;
    case TypeAniRun::runJumper: return aniRunJumper;
    default: return kNoClip;
  }
}

// One clip of a role with several, each equally likely.
const HeroClip& HeroController::DrawClip(const HeroClipList& list) {
  if (list.empty()) return kNoClip;
  return list[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(list.size())))];
}

// ---------------------------------------------------------------- action clips

void HeroController::CallAniMove(bool moveLeft) {
  const HeroClip* clip = nullptr;
  TypeAniRun role = TypeAniRun::none;
  switch (typeAniRun) {
    case TypeAniRun::runNormal:
      clip = moveLeft ? &aniLeftNormal : &aniRightNormal;
      role = moveLeft ? TypeAniRun::moveNormalLeft : TypeAniRun::moveNormalRight;
      break;
    case TypeAniRun::runMagnet:
      clip = moveLeft ? &aniLeftMagnet : &aniRightMagnet;
      role = moveLeft ? TypeAniRun::moveMagnetLeft : TypeAniRun::moveMagnetRight;
      break;
    case TypeAniRun::runSkis:
      clip = moveLeft ? &aniLeftSkis : &aniRightSkis;
      role = moveLeft ? TypeAniRun::moveSkisLeft : TypeAniRun::moveSkisRight;
      break;
    case TypeAniRun::runSkisMagnet:
      clip = moveLeft ? &aniLeftSkisMagnet : &aniRightSkisMagnet;
      role = moveLeft ? TypeAniRun::moveSkisMagnetLeft : TypeAniRun::moveSkisMagnetRight;
      break;
    case TypeAniRun::runRocket:
      clip = moveLeft ? &aniLeftRocket : &aniRightRocket;
      role = moveLeft ? TypeAniRun::moveRocketLeft : TypeAniRun::moveRocketRight;
      break;
    case TypeAniRun::runRocketMagnet:
      clip = moveLeft ? &aniLeftRocketMagnet : &aniRightRocketMagnet;
      role = moveLeft ? TypeAniRun::moveRocketMagnetLeft : TypeAniRun::moveRocketMagnetRight;
      break;
    case TypeAniRun::runCable:
      clip = &DrawClip(moveLeft ? aniLeftCable : aniRightCable);
      role = moveLeft ? TypeAniRun::moveCableLeft : TypeAniRun::moveCableRight;
      break;
    case TypeAniRun::runCableMagnet:
      clip = &DrawClip(moveLeft ? aniLeftCableMagnet : aniRightCableMagnet);
      role = moveLeft ? TypeAniRun::moveCableMagnetLeft : TypeAniRun::moveCableMagnetRight;
      break;
    default: return;  // the trampoline and the other sets have no side step
  }
  CallAniNew(*clip, role, false, kSideStepSpeed, 0.0f, kNoCap);
}

// On foot and on the magnet the sneaker jump loops until the landing; every other jump plays once.
void HeroController::CallAniJump() {
  const bool power = Modules::usePower;
  const HeroClipList* list = nullptr;
  TypeAniRun role = TypeAniRun::none;
  switch (typeAniRun) {
    case TypeAniRun::runNormal:
      list = power ? &aniJumpPower : &aniJumpNormal;
      role = power ? TypeAniRun::jumpPower : TypeAniRun::jumpNormal;
      break;
    case TypeAniRun::runMagnet:
      list = power ? &aniJumpMagnetPower : &aniJumpMagnet;
      role = power ? TypeAniRun::jumpMagnetPower : TypeAniRun::jumpMagnet;
      break;
    case TypeAniRun::runSkis:
      list = power ? &aniJumpSkisPower : &aniJumpSkis;
      role = power ? TypeAniRun::jumpSkisPower : TypeAniRun::jumpSkis;
      break;
    case TypeAniRun::runSkisMagnet:
      list = power ? &aniJumpSkisMagnetPower : &aniJumpSkisMagnet;
      role = power ? TypeAniRun::jumpSkisMagnetPower : TypeAniRun::jumpSkisMagnet;
      break;
    default: return;
  }
  const bool loops = role == TypeAniRun::jumpPower || role == TypeAniRun::jumpMagnetPower;
  CallAniNew(DrawClip(*list), role, loops, loops ? kPowerJumpSpeed : kJumpSpeed, 0.0f, kNoCap);
}

void HeroController::CallAniDown() {
  const HeroClipList* list = nullptr;
  TypeAniRun role = TypeAniRun::none;
  switch (typeAniRun) {
    case TypeAniRun::runNormal: list = &aniDownNormal, role = TypeAniRun::downNormal; break;
    case TypeAniRun::runMagnet: list = &aniDownMagnet, role = TypeAniRun::downMagnet; break;
    case TypeAniRun::runSkis: list = &aniDownSkis, role = TypeAniRun::downSkis; break;
    case TypeAniRun::runSkisMagnet: list = &aniDownSkisMagnet, role = TypeAniRun::downSkisMagnet; break;
    default: return;
  }
  CallAniNew(DrawClip(*list), role, false, 1.0f, 0.0f, kNoCap);
}

// The falling clip of the ground set; the runner is falling whether or not a clip exists.
void HeroController::SetAniFalling() {
  switch (typeAniRun) {
    case TypeAniRun::runNormal: CallAniNew(aniFallNormal, TypeAniRun::fallNormal, false, 1.0f, 0.0f, kNoCap); break;
    case TypeAniRun::runMagnet: CallAniNew(aniFallMagnet, TypeAniRun::fallMagnet, false, 1.0f, 0.0f, kNoCap); break;
    case TypeAniRun::runSkis: CallAniNew(aniFallSkis, TypeAniRun::fallSkis, false, 1.0f, 0.0f, kNoCap); break;
    case TypeAniRun::runSkisMagnet:
      CallAniNew(aniFallSkisMagnet, TypeAniRun::fallSkisMagnet, false, 1.0f, 0.0f, kNoCap);
      break;
    default: break;
  }
  statusHero = StatusHero::fall;
}

// The ground set from the hoverboard and the magnet.
void HeroController::SetAniAfterFall() {
  if (Modules::useSkis) {
    typeAniRun = Modules::useMagnet ? TypeAniRun::runSkisMagnet : TypeAniRun::runSkis;
  } else {
    typeAniRun = Modules::useMagnet ? TypeAniRun::runMagnet : TypeAniRun::runNormal;
  }
}

// ---------------------------------------------------------------- predicates

bool HeroController::CheckAniRunBasic() const { return Between(mesAniRunNow, TypeAniRun::runNormal, TypeAniRun::runJumper); }
bool HeroController::CheckAniAllowReturnRun() const { return !IsJumpOrFallRole(mesAniRunNow); }
bool HeroController::CheckAniAllowJump() const {
  return !Between(mesAniRunNow, TypeAniRun::jumpNormal, TypeAniRun::jumpSkisMagnetPower) && !RideActive();
}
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
  if (autoReturn && IsJumpOrFallRole(mesAniRunNow)) return;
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
