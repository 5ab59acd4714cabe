// The scheduler's laying of segments, the per-frame motion and recycling, the speed ramps, the
// scene switches and the resume point.
#include "world/track/TerrainController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "state/RunSpeed.h"
#include "state/RunServices.h"
#include "state/Modules.h"
#include "state/RunState.h"
#include "platform/FixedFormat.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "world/runner/HeroController.h"
#include "world/track/CreatePoolTerrains.h"

using platform::GameObject;

namespace {


float ZOf(const TerrainInformation& segment) { return segment.transform().position().z; }

// Moves along the segment's own z axis, as built.
void TranslateOwnZ(TerrainInformation& segment, float dz) {
  platform::Transform& t = segment.transform();
  t.Translate(t.rotation() * platform::Vec3(0.0f, 0.0f, dz));
}

void ShowFakeCity(bool shown) {
  if (GameObject* city = Modules::panelFakeCity.Get()) city->SetActive(shown);
}

}  // namespace

TerrainController::TerrainController() {
  listShowTerrain.reserve(16);
  nameBuffer_.reserve(64);
}

// Only the settings base is copied. The shown list, the code index and originsTaken_ get their
// default values, so the copy captures its own counts and starts with nothing shown.
TerrainController::TerrainController(const TerrainController& original)
    : ComponentT(original), TerrainControllerSettings(original) {
  listShowTerrain.reserve(16);
  nameBuffer_.reserve(64);
}

void TerrainController::Start() {
  Pool();
  TakeOrigins();
}

// The configured counts are captured once, whether Start or an earlier reset comes first.
void TerrainController::TakeOrigins() {
  // SetBonusScene raises the two counts by one, so a second capture during a flight would store
  // the raised values as the configured ones.
  if (originsTaken_) return;
  originsTaken_ = true;
  originMaxShowFront = maxShowTerrainFront;
  originMaxShowBack = maxShowTerrainBack;
  // Room for the larger count plus two, so 4 and 4 need 6, which the 16 reserved at construction
  // already cover. The 0 keeps negative counts from turning into a huge size.
  const auto most = static_cast<std::size_t>(std::max({originMaxShowFront, originMaxShowBack, 0}) + 2);
  if (listShowTerrain.capacity() < most) listShowTerrain.reserve(most);
}

// Answers from the cached reference while it is alive. Otherwise it looks the component up again
// through Modules, so a failed lookup is simply tried again on the next call.
CreatePoolTerrains* TerrainController::Pool() {
  if (CreatePoolTerrains* pool = poolTerrains.Get()) return pool;
  if (GameObject* object = Modules::poolTerrains.Get()) poolTerrains = object->GetComponent<CreatePoolTerrains>();
  return poolTerrains.Get();
}

// The index must fit both lists, and `out` is untouched on failure. The pointers lead into the
// pool's own vectors, so use them within the call and don't keep them.
bool TerrainController::FindScene(int index, SceneLists& out) {
  CreatePoolTerrains* pool = Pool();
  if (pool == nullptr || index < 0 || static_cast<std::size_t>(index) >= pool->listUseTerrain.size() ||
      static_cast<std::size_t>(index) >= pool->listSceneTerrain.size())
    return false;
  out.codes = &pool->listSceneTerrain[static_cast<std::size_t>(index)].listTerrain;
  out.pool = &pool->listUseTerrain[static_cast<std::size_t>(index)].listTerrain;
  return true;
}

// ---- Laying ----

void TerrainController::AddNewTerrain(bool handleSafe) { LayOne(handleSafe, 0); }

// Lays the segment at runCodeTerrain, or a free variant of it, and moves the index one code in the
// running direction. `skipped` counts the still-shown segments passed over in this call.
void TerrainController::LayOne(bool handleSafe, int skipped) {
  SceneLists scene{};
  if (!FindScene(indexScenesNow, scene)) {
    platform::Log().warn("TerrainController: no built track scene {}; nothing laid", indexScenesNow);
    return;
  }
  const std::vector<SegmentRef>& pool = *scene.pool;
  const int count = static_cast<int>(pool.size());
  if (count == 0) return;
  if (runCodeTerrain >= count) {
    // Neither the list nor the index changes here, which is how LayUntilShown notices that the
    // road has ended.
    if (Modules::useBonus) return;  // the bonus road does not wrap
    runCodeTerrain = 0;
  } else if (runCodeTerrain < 0) {
    // A backward flight has laid code 0 and stepped to -1: the scene's start is reached and the
    // direction turns.
    TurnIntoBonusRoad(handleSafe);
    return;
  }
  // The tutorial cycles through the first codes only: with a front count of 4 it lays 0, 1, 2, 3
  // and then 0 again.
  if (Modules::InTutorial() && runCodeTerrain >= maxShowTerrainFront) runCodeTerrain = 0;

  TerrainInformation* regular = pool[static_cast<std::size_t>(runCodeTerrain)].Get();
  TerrainInformation* chosen = regular;
  // Variants are drawn only when running forward. With no variant chosen, or no free segment
  // carrying its code, the regular segment stays the choice.
  if (runFront >= 1 && regular != nullptr) {
    const int variant = ChooseVariant(*regular);
    if (variant >= 0)
      if (TerrainInformation* free = FindFreeVariant(pool, regular->listTerrainRan[static_cast<std::size_t>(variant)]))
        chosen = free;
  }
  // The index still advances below, so one missing segment does not block the codes after it.
  if (chosen == nullptr) {
    platform::Log().error("TerrainController: scene {} code index {} has no segment; skipped", indexScenesNow,
                          runCodeTerrain);
  } else if (chosen->gameObject()->activeSelf()) {
    // Laying a shown segment again would tear it out of its place: the scene is shorter than
    // the shown stretch. Skip it; the next code fills the place.
    platform::Log().warn("TerrainController: segment '{}' of scene {} is still shown; skipped", chosen->codeTerrain,
                         indexScenesNow);
    runCodeTerrain += runFront >= 1 ? 1 : -1;
    // Ends after one look at each code: with 3 codes all shown, the calls carry 0, 1 and 2, and
    // the last one stops because 2 + 1 is not below 3.
    if (skipped + 1 < count) LayOne(handleSafe, skipped + 1);
    return;
  } else {
    Place(*chosen, handleSafe);
  }
  runCodeTerrain += runFront >= 1 ? 1 : -1;
}

// Returns an index into listTerrainRan, or -1 for the regular segment. Stored codes take
// precedence over chance, and no random draw is made until they are used up.
int TerrainController::ChooseVariant(const TerrainInformation& regular) {
  const std::vector<std::string>& variants = regular.listTerrainRan;
  if (!listCodeTerrain.empty()) {
    // A resumed track: the stored code decides and is used up whether or not it matches.
    const std::size_t end = listCodeTerrain.find(';');
    const std::string_view first = std::string_view(listCodeTerrain).substr(0, end);
    int found = -1;
    for (std::size_t i = 0; i < variants.size(); ++i)
      if (variants[i] == first) {
        found = static_cast<int>(i);
        break;
      }
    // "A01;B02" becomes "B02". The last code has no separator after it, so the whole string is
    // cleared and later calls draw at random.
    listCodeTerrain.erase(0, end == std::string::npos ? std::string::npos : end + 1);
    return found;
  }
  // The draw runs from 0 to 99, so a percentRan of 30 accepts 0 to 29, while 0 never picks a
  // variant.
  const int draw = platform::Random::Range(0, 100);
  if (draw < regular.percentRan && !variants.empty())
    return platform::Random::Range(0, static_cast<int>(variants.size()));
  return -1;
}

// The shown stretch ahead (the next maxShowTerrainFront codes) is never borrowed from.
TerrainInformation* TerrainController::FindFreeVariant(const std::vector<SegmentRef>& pool,
                                                       const std::string& code) const {
  const int count = static_cast<int>(pool.size());
  auto freeAt = [&](int i) -> TerrainInformation* {
    TerrainInformation* candidate = pool[static_cast<std::size_t>(i)].Get();
    if (candidate != nullptr && candidate->codeTerrain == code && !candidate->gameObject()->activeSelf())
      return candidate;
    return nullptr;
  };
  // With 10 codes, index 3 and a front count of 4, this searches 0 to 2 and the second loop 7 to
  // 9. Borrowing one of 3 to 6 would leave it shown when its own turn came, and LayOne would skip
  // it.
  for (int i = 0; i < std::min(runCodeTerrain, count); ++i)
    if (TerrainInformation* found = freeAt(i)) return found;
  for (int i = std::max(runCodeTerrain + maxShowTerrainFront, 0); i < count; ++i)
    if (TerrainInformation* found = freeAt(i)) return found;
  return nullptr;
}

void TerrainController::Place(TerrainInformation& chosen, bool handleSafe) {
  // Used when nothing is shown, or when the last shown segment has been destroyed.
  float z = pointCodeTerrain;
  if (!listShowTerrain.empty()) {
    if (const TerrainInformation* last = listShowTerrain.back().Get()) {
      const auto dir = static_cast<float>(runFront);
      // Positions are segment centres, so neighbours lie half of each length apart. After a
      // segment of length 10 at z 20, one of length 6 goes to 20 + 5 + 3 = 28 forward, or to 12
      // backward.
      z = ZOf(*last) + dir * 0.5f * last->lengthTerrain + dir * 0.5f * chosen.lengthTerrain;
    }
  }
  chosen.transform().SetPosition(platform::Vec3(0.0f, 0.0f, z));
  chosen.gameObject()->SetActive(true);
  chosen.Restart(handleSafe);
  listShowTerrain.emplace_back(&chosen);
}

// Runs inside a lay, once the backward flight has used up the scene's codes. The segments still
// shown become the start of a forward road through the same scene.
void TerrainController::TurnIntoBonusRoad(bool handleSafe) {
  // The flight laid its codes downward, so if 3, 2, 1, 0 are still shown, the next code ahead is
  // 4, the size of the list.
  runCodeTerrain = static_cast<int>(listShowTerrain.size());
  // Place attaches to the back of the list, which must now be the segment farthest ahead. The
  // reversal therefore has to come before the lay below.
  std::reverse(listShowTerrain.begin(), listShowTerrain.end());
  // A step still pending would otherwise add to the speed restored on the next line.
  CancelInvoke("UpdateSpeedBack");
  Modules::RunSpeed::Restore(oldSpeedGame);
  Modules::RunState::OfferBonusRoad();
  // Must be set before the lay, which takes both its side and its index step from it.
  runFront = 1;
  AddNewTerrain(handleSafe);
  Modules::Events().BonusRoadStarted();
}

// An inactive segment counts as free in the pool, so hiding the segments is what makes them
// available for laying again.
void TerrainController::ClearShown() {
  for (const SegmentRef& ref : listShowTerrain)
    if (TerrainInformation* segment = ref.Get()) segment->gameObject()->SetActive(false);
  listShowTerrain.clear();
}

// Stops early when a lay adds nothing (the end of the bonus road, a missing scene).
void TerrainController::LayUntilShown(int count, bool firstImmediate) {
  // Skipped or missing segments move the index without adding to the list, so the attempts are
  // bounded: a count of 4 allows 20.
  for (int attempt = 0; static_cast<int>(listShowTerrain.size()) < count && attempt < 4 * count + 4; ++attempt) {
    // Only the first segment may be reset at once; the others spread their reset over the
    // following frames.
    const bool immediate = firstImmediate && listShowTerrain.empty();
    const std::size_t before = listShowTerrain.size();
    const int indexBefore = runCodeTerrain;
    AddNewTerrain(!immediate);
    if (listShowTerrain.size() == before && runCodeTerrain == indexBefore) return;
  }
}

// ---- The late step ----

void TerrainController::LateUpdate() {
  // Runs before the status check below, which returns in the `over` state.
  if (Modules::statusGame == StatusGame::over && !Modules::runGameOverEffect) KnockBack();
  if (Modules::statusGame != StatusGame::play && Modules::statusGame != StatusGame::bonusEffect) return;
  if (const GameObject* effect = Modules::panelBGEffectBonus.Get();
      effect != nullptr && effect->activeSelf() && !Modules::runAffterDownBonus)
    return;
  // RecycleOne reads the front and back of the list without checking, so an empty list must stop
  // here.
  if (listShowTerrain.empty()) return;
  const float d = numEditSpeed * Modules::speedGame * Modules::speedAddMoreUse * platform::Time::DeltaTime();
  // Forward running slides the track toward negative z, a backward flight toward positive z. At
  // game speed 20, factor 0.75, no extra speed and a 0.02 s frame, d is 0.3.
  MoveShown(-static_cast<float>(runFront) * d);
  RecycleOne();
  // Neither the tutorial nor the backward flight earns distance score.
  if (Modules::InTutorial() || runFront < 1) return;
  Modules::scorePlayer += d * pointBySpeed * static_cast<float>(Modules::xPointPlayer);
  if (const GameObject* panel = Modules::panelHighScoreNow.Get(); panel != nullptr && panel->activeSelf())
    UpdateNextTarget();
}

void TerrainController::ForgetKnockBack() {
  Modules::runGameOverEffect = false;
  Modules::getPointFirst = false;
}

// Called each frame until runGameOverEffect is set. getPointFirst marks that the starting z is
// recorded, so ForgetKnockBack has to clear both flags before another knock-back can run.
void TerrainController::KnockBack() {
  if (listShowTerrain.empty() || listShowTerrain.front().Get() == nullptr) {
    Modules::runGameOverEffect = true;  // no track to knock back: the knock-back is over at once
    return;
  }
  if (!Modules::getPointFirst) {
    Modules::getPointFirst = true;
    pointFirst = ZOf(*listShowTerrain.front().Get());
  }
  MoveShown(speedEffect);
  // The comparison is strict: from z 0, steps of 0.25 reach 3.0 in frame 12, and the effect ends
  // in frame 13.
  if (ZOf(*listShowTerrain.front().Get()) > pointFirst + distanEffect) Modules::runGameOverEffect = true;
}

void TerrainController::MoveShown(float dz) {
  for (const SegmentRef& ref : listShowTerrain)
    if (TerrainInformation* segment = ref.Get()) TranslateOwnZ(*segment, dz);
}

// Retires at most one segment per call and lays one in exchange. Forward, the first segment is
// watched until it has passed; backward, the last is watched until more track is needed behind it,
// and the first is dropped in either case.
void TerrainController::RecycleOne() {
  TerrainInformation* first = listShowTerrain.front().Get();
  const TerrainInformation* watched = runFront >= 1 ? first : listShowTerrain.back().Get();
  bool due = watched == nullptr;  // a destroyed segment is dropped as if passed
  // Forward, a segment of length 10 with destanShowMore 15 is due at z -20. Backward, the last one
  // triggers as soon as its centre reaches -15.
  if (watched != nullptr)
    due = runFront >= 1 ? ZOf(*watched) <= -0.5f * watched->lengthTerrain - destanShowMore
                        : ZOf(*watched) >= -destanShowMore;
  if (!due) return;
  // Hiding comes before the lay, so in a short scene this same segment is free to be laid again.
  if (first != nullptr) first->gameObject()->SetActive(false);
  listShowTerrain.erase(listShowTerrain.begin());
  AddNewTerrain(true);
}

// ---- Speed ramps ----

void TerrainController::UpdateSpeedMap() {
  if (Modules::statusGame == StatusGame::play) {
    if (!Modules::RunSpeed::RampStep(stepSpeedMove)) return;
  }
  Invoke("UpdateSpeedMap", timeChangeSpeed);
}

void TerrainController::UpdateSpeedBack() {
  // Counted from 0, the 14th step gives 10.5 and queues no further call.
  if (Modules::RunSpeed::RampAdd(0.75f) < 10.0f) Invoke("UpdateSpeedBack", 0.25f);
}

// ---- Scenes ----

void TerrainController::ResetTerrain() {
  TakeOrigins();
  // Pending calls are dropped first; otherwise an old UpdateSpeedMap chain would run beside the
  // one queued at the end and double the ramp.
  CancelInvoke("UpdateSpeedBack");
  CancelInvoke("UpdateSpeedMap");
  oldIndexScenesNow = -1;
  ShowFakeCity(true);
  maxShowTerrainFront = originMaxShowFront;
  maxShowTerrainBack = originMaxShowBack;
  indexScenesNow = Modules::indexTypeTerrain;
  runCodeTerrain = Modules::indexRunTerrain;
  pointCodeTerrain = Modules::pointRunTerrain;
  listCodeTerrain = Modules::listCodeTerrain;
  SceneLists scene{};
  if (!FindScene(indexScenesNow, scene) && !listIndexScenesNormal.empty()) {
    // A stored scene the pool does not hold (content changed since): start a normal scene afresh.
    platform::Log().warn("TerrainController: stored track scene {} is not built; starting scene {}", indexScenesNow,
                         listIndexScenesNormal.front());
    indexScenesNow = listIndexScenesNormal.front();
    runCodeTerrain = 0;
    pointCodeTerrain = 0.0f;
    listCodeTerrain.clear();
  }
  runFront = 1;
  ClearShown();
  LayUntilShown(maxShowTerrainFront, true);
  Invoke("UpdateSpeedMap", timeChangeSpeed);
}

// Draws a position among the scenes other than `current`, then walks to it. With scenes 0, 1, 2,
// current 1 and a pick of 1, scene 0 uses up the pick and 2 is returned. `out` stays unchanged on
// failure.
bool TerrainController::DrawOtherNormalScene(int current, int& out) const {
  int others = 0;
  for (int scene : listIndexScenesNormal) others += scene != current ? 1 : 0;
  if (others == 0) return false;
  int pick = platform::Random::Range(0, others);
  for (int scene : listIndexScenesNormal) {
    if (scene == current) continue;
    if (pick-- == 0) {
      out = scene;
      return true;
    }
  }
  return false;
}

void TerrainController::SetNewScene(int indexScene) {
  TakeOrigins();
  ShowFakeCity(true);
  maxShowTerrainFront = originMaxShowFront;
  maxShowTerrainBack = originMaxShowBack;
  runFront = 1;
  ClearShown();
  int scene = indexScene;
  // A scene remembered from before a bonus flight wins over the argument, and is used only once.
  if (oldIndexScenesNow != -1) {
    scene = oldIndexScenesNow;
    oldIndexScenesNow = -1;
  }
  if (scene < 0 && !DrawOtherNormalScene(indexScenesNow, scene)) {
    // Only one normal scene (or none): stay in the current one.
    platform::Log().warn("TerrainController: no other normal scene to switch to; staying in scene {}", indexScenesNow);
    scene = indexScenesNow;
  }
  indexScenesNow = scene;
  pointCodeTerrain = 0.0f;
  listCodeTerrain.clear();
  LayUntilShown(maxShowTerrainFront, false);
}

void TerrainController::SetBonusScene() {
  TakeOrigins();
  // Checked before any state changes, so the current track stays as it is.
  if (listIndexScenesBonus.empty()) {
    platform::Log().error("TerrainController: no bonus scene configured; the bonus flight cannot start");
    return;
  }
  ShowFakeCity(false);
  maxShowTerrainFront = originMaxShowFront + 1;
  maxShowTerrainBack = originMaxShowBack + 1;
  oldSpeedGame = Modules::RunSpeed::HoldStill();
  runFront = -1;
  ClearShown();
  oldIndexScenesNow = indexScenesNow;
  indexScenesNow = listIndexScenesBonus[static_cast<std::size_t>(
      platform::Random::Range(0, static_cast<int>(listIndexScenesBonus.size())))];
  SceneLists scene{};
  // The flight starts at the last code and counts down: 10 codes begin at index 9.
  runCodeTerrain = FindScene(indexScenesNow, scene) ? static_cast<int>(scene.pool->size()) - 1 : 0;
  pointCodeTerrain = 0.0f;
  listCodeTerrain.clear();
  // A scene shorter than the count turns into the bonus road during this loop. runFront is then 1
  // and the backward laying must stop.
  for (int i = 0; i < maxShowTerrainBack && runFront < 0; ++i) AddNewTerrain(true);
  Invoke("UpdateSpeedBack", Modules::timeShowChest);
}

// ---- Resume point ----

void TerrainController::GetListCodeTerrainNow() {
  for (const SegmentRef& ref : listShowTerrain) {
    const TerrainInformation* segment = ref.Get();
    if (segment == nullptr) continue;
    if (!listCodeTerrain.empty()) listCodeTerrain += ';';
    listCodeTerrain += segment->codeTerrain;
  }
}

platform::Vec4 TerrainController::GetPointRunTerrain() {
  const bool normalScene = std::find(listIndexScenesNormal.begin(), listIndexScenesNormal.end(),
                                     indexScenesNow) != listIndexScenesNormal.end();
  // Bonus scenes are not resumable; a zero vector is returned and listCodeTerrain is left alone.
  if (!normalScene) return platform::Vec4(0.0f);
  const auto scene = static_cast<float>(indexScenesNow);
  float height = 0.0f;
  if (GameObject* hero = Modules::mainCharacter.Get())
    if (auto* controller = hero->GetComponent<HeroController>()) height = controller->GetGroundNear();
  SceneLists lists{};
  const bool built = FindScene(indexScenesNow, lists);
  // Steps back from the next code to the first shown one: 7 - 4 = 3.
  int index = runCodeTerrain - maxShowTerrainFront;
  // The shown stretch wrapped: next code 1 with 4 shown gives -3, which is 7 in a scene of 10
  // codes, or 1 in the tutorial's cycle of 4.
  if (index < 0) index += Modules::InTutorial() ? maxShowTerrainFront : (built ? static_cast<int>(lists.pool->size()) : 0);
  listCodeTerrain.clear();

  const TerrainInformation* first = listShowTerrain.empty() ? nullptr : listShowTerrain[0].Get();
  const TerrainInformation* second = listShowTerrain.size() < 2 ? nullptr : listShowTerrain[1].Get();
  // The exact position is kept if the first two segments may both stand behind the menu, or if the
  // second is still far enough ahead: at least z 20 for length 10 and destanShowMore 15.
  if (first == nullptr || second == nullptr ||
      (first->supportMenu &&
       (second->supportMenu || ZOf(*second) >= 0.5f * second->lengthTerrain + destanShowMore))) {
    const float offset = first != nullptr ? ZOf(*first) : 0.0f;
    GetListCodeTerrainNow();
    return {scene, static_cast<float>(index), offset, height};
  }
  // The second segment is unsuitable and too near, so the resumed track starts with the first one
  // back at z 0.
  if (first->supportMenu) {
    GetListCodeTerrainNow();
    return {scene, static_cast<float>(index), 0.0f, 0.0f};
  }
  // The first shown segment cannot begin a resumed track: resume at an earlier one that can.
  if (built)
    for (int i = std::min(index, static_cast<int>(lists.pool->size())) - 1; i >= 0; --i)
      if (const TerrainInformation* earlier = (*lists.pool)[static_cast<std::size_t>(i)].Get();
          earlier != nullptr && earlier->supportMenu)
        return {scene, static_cast<float>(i), 0.0f, 0.0f};
  return {scene, -1.0f, 0.0f, 0.0f};
}
