// The pursuer: the delayed follow queue (physics steps), the near and far moves with their
// sounds, the clips by motion state and the end-of-run clips.
#include "world/rivals/EnemyController.h"

#include <algorithm>

#include "state/Modules.h"
#include "state/ModulesEffects.h"
#include "platform/Animation.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "world/runner/HeroController.h"

namespace {

constexpr float kFollowRate = 20.0f;  // share of the gap to the follow target closed per second

}  // namespace

void EnemyController::Awake() { ClearQueues(); }

void EnemyController::Start() { CallAniNew(aniIdleStart, StatusHero::idle, true, 0.0f, 1.0f, -1.0f); }

void EnemyController::ReStart(bool firstStart) {
  platform::Log().debug("EnemyController.ReStart({})", firstStart);
  overGame = false;
  ClearQueues();
  SetNearFarPoint(true);
  myHero = Modules::mainCharacter->GetComponent<HeroController>();
  detalPoint = myHero->transform().position() - transform().position();
  if (!firstStart) PlayClipOfState(StatusHero::run);
}

void EnemyController::ShowMesh() {
  if (Modules::useBonus) return;
  for (const auto& child : gameObject()->children()) child->SetActive(true);
}

void EnemyController::HideMesh() {
  for (const auto& child : gameObject()->children()) child->SetActive(false);
}

void EnemyController::SetNearFarPoint(bool newPointX) {
  const bool near = Modules::distanceEnemy < 2;
  const platform::Vec3 current = transform().position();
  const float runnerY = Modules::mainCharacter->transform().position().y;
  pointNewEnemy = {newPointX ? pointX : current.x, runnerY, near ? pointZNear : pointZFar};
  transform().SetPosition(pointNewEnemy);
  if (near) {
    ShowMesh();
  } else {
    HideMesh();
  }
}

void EnemyController::CallAniNew(const EnemyClip& aniClip, StatusHero typeAni, bool loopAni, float speedMore,
                                 float speedAdd, float maxSpeed) {
  platform::Animation* player = aniEnemy.Get();
  platform::AnimationState* state = player && !aniClip.empty() ? player->State(aniClip) : nullptr;
  if (!state) return;
  mesRunAniNow = typeAni;
  float speed = numEditSpeed * speedMore + speedAdd;
  if (maxSpeed != -1.0f) speed = std::min(speed, maxSpeed);
  state->speed = speed;
  state->wrapMode = loopAni ? platform::WrapMode::loop : platform::WrapMode::once;
  player->Play(aniClip);
}

float EnemyController::CallAniMenu(const EnemyClip& aniClip, float speedAni) {
  platform::Animation* player = aniEnemy.Get();
  platform::AnimationState* state = player && !aniClip.empty() ? player->State(aniClip) : nullptr;
  if (!state || speedAni == 0.0f) return 0.0f;
  state->speed = speedAni;
  state->wrapMode = platform::WrapMode::loop;
  player->Play(aniClip);
  return state->length() / speedAni;
}

// ------------------------------------------------------------------------------ per step and frame

bool EnemyController::Following() const {
  if (platform::Time::TimeScale() == 0.0f) return false;
  const StatusGame status = Modules::statusGame;
  return status != StatusGame::menu && status != StatusGame::start && status != StatusGame::pause;
}

void EnemyController::FixedUpdate() {
  // Until a restart has named the runner there is no path to follow.
  const HeroController* hero = myHero.Get();
  if (hero && Following()) RecordStep(*hero);
}

void EnemyController::Update() {
  const HeroController* hero = myHero.Get();
  if (!hero || !Following()) return;
  CheckOverGame(*hero);
  CheckDistanceEnemy();
  RunMoveNearFar();
  MoveTowardTarget();
  const bool play = Modules::statusGame == StatusGame::play;
  if (mesRunAniNow != mesRunAniOld && play) {
    PlayClipOfState(mesRunAniNow);
    mesRunAniOld = mesRunAniNow;
  }
  // A clip that ran out (a jump, say) starts again while its state lasts; a fall plays once.
  const platform::Animation* player = aniEnemy.Get();
  if (Modules::statusGame != StatusGame::over && player && !player->IsPlaying() &&
      mesRunAniNow != StatusHero::fall)
    PlayClipOfState(mesRunAniNow);
}

// The oldest queued entry was recorded timeDelayFollow - 1 steps before the newest.
void EnemyController::RecordStep(const HeroController& hero) {
  stepHero.push_back(hero.transform().position());
  aniHero.push_back(hero.statusHero);
  if (stepHero.size() < QueueLength()) return;
  const platform::Vec3 target = stepHero.front() - detalPoint;
  // At game over the pursuer lines up with the lane the runner stood in before its last move.
  const float x = Modules::statusGame == StatusGame::over ? hero.GetOldPoint().x : target.x;
  pointNewEnemy = {x, target.y, transform().position().z};
  mesRunAniNow = aniHero.front();
  stepHero.erase(stepHero.begin());
  aniHero.erase(aniHero.begin());
}

void EnemyController::CheckOverGame(const HeroController& hero) {
  const StatusGame status = Modules::statusGame;
  if ((status != StatusGame::over && status != StatusGame::stop) || overGame) return;
  // Played at exactly speed 1: no share of numEditSpeed, an added speed of 1.
  switch (hero.statusHero) {
    case StatusHero::fallC:
      CallAniNew(aniAttack, StatusHero::fallC, false, 0.0f, 1.0f, -1.0f);
      break;
    case StatusHero::fallB:
      CallAniNew(aniStan, StatusHero::fallB, false, 0.0f, 1.0f, -1.0f);
      break;
    case StatusHero::fallA:
      CallAniNew(aniStan, StatusHero::fallA, false, 0.0f, 1.0f, -1.0f);
      break;
    default:
      return;  // another ending: the pursuer keeps its last clip, and looks again next frame
  }
  overGame = true;
}

void EnemyController::CheckDistanceEnemy() {
  const int distance = Modules::distanceEnemy;
  // A catch (0) places the pursuer directly; it starts no move.
  if (distance == oldDistanceEnemy || distance == 0) return;
  oldDistanceEnemy = distance;
  StartMoveNearFar(distance);
}

void EnemyController::StartMoveNearFar(int distance) {
  speedMove = static_cast<float>(speedMoveNearFar) * Modules::speedGame;
  mesMoveNearFar = true;
  if (distance == 2) {
    if (playAudio) Modules::PlayAudioClipFree(Modules::audioPoFar, false);
    pointFinalMove = pointZFar;
    sightCheckMove = -1;
  } else {
    if (playAudio) Modules::PlayAudioClipFree(Modules::audioPoNear, false);
    pointFinalMove = pointZNear;
    sightCheckMove = 1;
    ShowMesh();
  }
}

void EnemyController::RunMoveNearFar() {
  if (!mesMoveNearFar) return;
  platform::Vec3 position = transform().position();
  position.z = platform::MoveTowards(position.z, pointFinalMove, speedMove * platform::Time::DeltaTime());
  transform().SetPosition(position);
  if ((pointFinalMove - position.z) * static_cast<float>(sightCheckMove) > 0.0f) return;
  mesMoveNearFar = false;
  if (sightCheckMove == -1) HideMesh();
}

// Only x and y follow the runner; z belongs to the near and far moves.
void EnemyController::MoveTowardTarget() {
  const platform::Vec3 current = transform().position();
  const platform::Vec3 target{pointNewEnemy.x, pointNewEnemy.y, current.z};
  transform().SetPosition(platform::Lerp(current, target, kFollowRate * platform::Time::DeltaTime()));
}

void EnemyController::PlayClipOfState(StatusHero state) {
  switch (state) {
    case StatusHero::run:
      CallAniNew(aniRun, StatusHero::run, true, 1.0f, Modules::moreSpeedAni, Modules::maxSpeedAni);
      break;
    case StatusHero::jump:
      CallAniNew(aniJump, StatusHero::jump, false, 1.0f, 0.0f, -1.0f);
      break;
    case StatusHero::fall:
      CallAniNew(aniFall, StatusHero::fall, false, 1.0f, 0.0f, -1.0f);
      break;
    default:
      break;  // the other states have no clip of their own
  }
}

// The queues never grow past their length, so the follow allocates nothing during a run.
void EnemyController::ClearQueues() {
  stepHero.clear();
  aniHero.clear();
  stepHero.reserve(QueueLength());
  aniHero.reserve(QueueLength());
}
