// The track scheduler on the main camera: it lays segments from the pool end to end, slides them
// toward the runner, retires passed ones, keeps the distance score, ramps the game speed, runs the
// next-target display and the game-over knock-back, and reports the resume point.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Sprite.h"
#include "world/track/TerrainInformation.h"

class CreatePoolTerrains;

// What a copy of TerrainController takes over: its configuration. Everything the class declares
// beside these is run state, which a copy starts afresh.
struct TerrainControllerSettings {
  int indexScenesNow = 0;                  // index of the scene being laid
  std::vector<int> listIndexScenesNormal;  // the normal scenes a run travels through
  std::vector<int> listIndexScenesBonus;   // the scenes of the bonus flight and road
  int maxShowTerrainFront = 4;             // segments kept shown while running forward
  int maxShowTerrainBack = 4;              // segments laid when a bonus flight starts
  int originMaxShowFront = 4;              // the configured values of the two above
  int originMaxShowBack = 4;
  float numEditSpeed = 0.75f;              // world units per second per unit of game speed
  float pointBySpeed = 1.0f;               // score per world unit, before the multiplier
  float timeChangeSpeed = 3.0f;            // seconds between steps of the speed ramp
  float stepSpeedMove = 0.001f;            // game-speed increase per ramp step
  float destanShowMore = 15.0f;            // distance beyond half a length before retiring
  platform::Ref<platform::GameObject> effectAvatar{"effectAvatar"};              // target-passed effect
  platform::Ref<platform::GameObject> containEffectAvatar{"containEffectAvatar"};
  float distanEffect = 3.0f;     // length of the game-over knock-back
  float speedEffect = 0.25f;     // knock-back per frame, not scaled by frame time
};

class TerrainController : public platform::ComponentT<TerrainController>, public TerrainControllerSettings {
 public:
  using SegmentRef = platform::Ref<TerrainInformation>;

  const char* TypeName() const override { return "TerrainController"; }
  static void RegisterMethods(platform::MethodTable& t) {
    t.Add("UpdateSpeedMap", &TerrainController::UpdateSpeedMap);
    t.Add("UpdateSpeedBack", &TerrainController::UpdateSpeedBack);
  }

  int runFront = 1;                        // 1 forward, -1 backward (bonus flight)
  std::vector<SegmentRef> listShowTerrain; // the shown segments, in laying order
  int runCodeTerrain = 0;                  // code index of the next segment to lay
  float pointCodeTerrain = 0.0f;           // z of the first segment when nothing is shown
  std::string listCodeTerrain;             // pending variant codes (a resumed track), ";"-joined
  platform::Ref<CreatePoolTerrains> poolTerrains{"poolTerrains"};
  float oldSpeedGame = 1.0f;     // game speed saved while a bonus flight runs
  int oldIndexScenesNow = -1;    // normal scene to return to after a bonus flight; -1 none
  float pointFirst = 0.0f;       // z of the first segment when the knock-back began
  float oldTimeEffect = 0.0f;    // time of the last effect spawn
  float oldTimeLoad = 0.0f;      // time of the last avatar download start

  TerrainController();
  TerrainController(const TerrainController& original);
  TerrainController& operator=(const TerrainController&) = delete;  // not reset in place

  void Start() override;
  void LateUpdate() override;

  // Rebuilds the shown track from the stored resume point and restarts the speed ramp.
  void ResetTerrain();
  // Clears the track and lays a normal scene: `indexScene`, the one left for a bonus flight, or
  // (negative) a random other one.
  void SetNewScene(int indexScene);
  // Starts the bonus flight backward through a bonus scene.
  void SetBonusScene();
  // Lays one segment after the last shown one.
  void AddNewTerrain(bool handleSafe);
  // (scene, code index, z offset, hero height); code index -1 keeps the stored point.
  platform::Vec4 GetPointRunTerrain();
  // Appends the shown segments' codes to listCodeTerrain, ";"-separated.
  void GetListCodeTerrainNow();
  void UpdateSpeedMap();
  void UpdateSpeedBack();
  void CreateEffectAvatar(const platform::SpriteRef& newSprite, std::string_view newName);
  platform::Routine LoadImage(std::string url);

  // The pool this scheduler lays from (found through Modules.poolTerrains once), or nullptr.
  CreatePoolTerrains* Pool();

  // The score the next-target display counts toward (Modules::totalScoreNow): the own best or a
  // rival's score.
  static void AimAtScore(float score);
  // A revive forgets the game-over knock-back (Modules::runGameOverEffect, getPointFirst).
  static void ForgetKnockBack();

 private:
  struct SceneLists {
    const std::vector<std::string>* codes;
    const std::vector<SegmentRef>* pool;
  };
  bool FindScene(int index, SceneLists& out);
  // Lays the next free segment; a still-shown one is skipped, at most once per code.
  void LayOne(bool handleSafe, int skipped);
  void TakeOrigins();
  void ClearShown();
  void LayUntilShown(int count, bool firstImmediate);
  void TurnIntoBonusRoad(bool handleSafe);
  int ChooseVariant(const TerrainInformation& regular);
  TerrainInformation* FindFreeVariant(const std::vector<SegmentRef>& pool, const std::string& code) const;
  void Place(TerrainInformation& chosen, bool handleSafe);
  void KnockBack();
  void MoveShown(float dz);
  void RecycleOne();
  void UpdateNextTarget();
  void PassTarget();
  void ShowPointsToTarget();
  bool DrawOtherNormalScene(int current, int& out) const;

  bool originsTaken_ = false;
  bool effectSpawned_ = false;  // throttles only apply after a first spawn or download
  bool loadStarted_ = false;
  std::array<char, 32> numberBuffer_{};
  std::string nameBuffer_;  // upper-cased rival name, storage reused
};
