// The pursuer behind the runner: it copies the runner's sideways and vertical path a few physics
// steps late, stands near (visible) or far (out of sight) as Modules::distanceEnemy says, and
// plays a closing clip that fits how the run ended.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "world/runner/StatusHero.h"

namespace platform {
class Animation;
}
class HeroController;

// A clip is named by its state in the pursuer's clip player (`aniEnemy`); an empty name or a
// name the player lacks is a missing clip.
using EnemyClip = std::string;

class EnemyController : public platform::ComponentT<EnemyController> {
 public:
  const char* TypeName() const override { return "EnemyController"; }

  platform::Ref<platform::Animation> aniEnemy{"aniEnemy"};
  EnemyClip aniRun, aniJump, aniFall;
  EnemyClip aniStan;       // standing, at the end of a run
  EnemyClip aniAttack;     // catching the runner, at the end of a run
  EnemyClip aniIdleStart;  // idle, in the menu
  float numEditSpeed = 0.75f;
  StatusHero mesRunAniNow = StatusHero::run;
  StatusHero mesRunAniOld = StatusHero::run;
  platform::Vec3 detalPoint{0.0f};  // runner position minus pursuer position, taken at restart
  int timeDelayFollow = 10;         // length of the follow queue, in physics steps
  bool playAudio = true;
  std::vector<platform::Vec3> stepHero;  // the runner's recorded positions, oldest first
  std::vector<StatusHero> aniHero;       // the runner's recorded motion states, parallel
  int speedMoveNearFar = 15;
  float pointZNear = -6.0f;  // the near and far z and the restart x are set by the content
  float pointZFar = -30.0f;
  float pointX = 0.0f;
  int oldDistanceEnemy = 1;
  bool mesMoveNearFar = false;
  bool overGame = false;
  platform::Ref<HeroController> myHero{"myHero"};
  platform::Vec3 pointNewEnemy{0.0f};
  float speedMove = 1.0f;
  float pointFinalMove = 1.0f;
  int sightCheckMove = 1;  // 1 toward near, -1 toward far

  // Back behind the runner at the near or far point, following from now on; the run clip plays
  // unless `firstStart`.
  void ReStart(bool firstStart);
  // Every child of the pursuer on (not while the bonus road runs), or off.
  void ShowMesh();
  void HideMesh();
  // At the near or far point behind the runner, at the runner's height (at x = pointX when
  // newPointX, else at the current x); visible only when near.
  void SetNearFarPoint(bool newPointX);
  // Plays `aniClip` from its start as the clip of motion state `typeAni`, at
  // numEditSpeed x speedMore + speedAdd capped at maxSpeed (no cap when maxSpeed is -1).
  void CallAniNew(const EnemyClip& aniClip, StatusHero typeAni, bool loopAni, float speedMore, float speedAdd,
                  float maxSpeed);
  // Plays a menu clip looping at speedAni; returns its length / speedAni (0 when it cannot play).
  float CallAniMenu(const EnemyClip& aniClip, float speedAni);

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;

 private:
  bool Following() const;
  void RecordStep(const HeroController& hero);
  void CheckOverGame(const HeroController& hero);
  void CheckDistanceEnemy();
  void StartMoveNearFar(int distance);
  void RunMoveNearFar();
  void MoveTowardTarget();
  void PlayClipOfState(StatusHero state);
  void ClearQueues();
  std::size_t QueueLength() const { return static_cast<std::size_t>(timeDelayFollow > 1 ? timeDelayFollow : 1); }
};
