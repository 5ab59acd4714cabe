// The run lifecycle: reset, revive, first-game-over gift, end of a run and resume point.
#include "session/ModulesLifecycle.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "session/ModulesFeedback.h"
#include "state/RunSpeed.h"
#include "state/RunState.h"
#include "state/Modules.h"
#include "state/ModulesEffects.h"
#include "state/ModulesSave.h"
#include "state/Wallet.h"
#include "ui/online/ModulesAds.h"
#include "ui/online/PageAchievement.h"
#include "ui/online/PageHighScore.h"
#include "platform/Animator.h"
#include "platform/ContentError.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/ParticleSystem.h"
#include "platform/PhysicsWorld.h"
#include "platform/RequiredParts.h"
#include "ui/progression/ModulesMissions.h"
#include "ui/progression/PageOpenMysteryBox.h"
#include "ui/frontend/TutorialGuide.h"
#include "world/rivals/EnemyController.h"
#include "world/rivals/LoadListEnemy.h"
#include "world/runner/HeroController.h"
#include "world/track/BarrierController.h"
#include "world/track/BarrierInformation.h"
#include "world/track/HighItemsController.h"
#include "world/track/ItemInformation.h"
#include "world/track/TerrainController.h"

namespace Modules {
namespace {

using platform::RequiredComponent;
using platform::RequiredChild;

using platform::ContentError;
using platform::GameObject;

constexpr int kFirstGameOverCoins = 5000;




HeroController& Hero() { return RequiredComponent<HeroController>(*mainCharacter, "HeroController"); }

// The main camera is the child "MainCamera" of the main page's container, as on every page.
GameObject& MainCamera() { return RequiredChild(*containMainGame, "MainCamera"); }

// The pursuer the main page created for this run: it lives under the main page's container.
EnemyController& Pursuer() {
  if (auto* pursuer = containMainGame->GetComponentInChildren<EnemyController>()) return *pursuer;
  throw ContentError(fmt::format("'{}' holds no active EnemyController", containMainGame->name()));
}

// Shows a result page's container instead of the main page and opens its page.
template <class Page>
void SwitchToPage(const ObjectRef& container, const char* pageName) {
  container->SetActive(true);
  containMainGame->SetActive(false);
  RequiredComponent<Page>(RequiredChild(*container, "MainCamera"), pageName).CallStart();
}

void DestroyChildren(GameObject& parent) {
  for (const auto& child : parent.children()) GameObject::Destroy(child.get());
}

// The tutorial's first prompt, when the tutorial has not been completed.
void ResetGuide() {
  if (InTutorial()) TutorialGuide::Current().Restart();
}

void PlayReviveEffects() {
  std::vector<platform::ParticleSystem*> particles;
  parReborn->GetComponentsInChildren(particles);
  for (platform::ParticleSystem* system : particles) system->Play();
  PlayAudioClipFree(audioParReborn, false);
}

// A revive clears the way: barriers and pickups around the hero, except gates and tunnel markers
// and barriers marked never to be destroyed. An object may carry both descriptions.
void ClearAroundHero() {
  platform::PhysicsWorld* physics = platform::PhysicsWorld::Find();
  if (physics == nullptr) return;  // no physics, nothing to find
  const platform::Vec3 centre = mainCharacter->transform().position();
  std::vector<platform::Collider*> found;
  physics->OverlapSphere(centre, rangeReborn * speedGame, platform::Layers::kAllLayers, found);
  // Switching objects off takes their colliders out of the world, so hold the objects by handle.
  std::vector<platform::Ref<GameObject>> touched;
  touched.reserve(found.size());
  for (platform::Collider* collider : found) touched.emplace_back(collider->gameObject());
  for (const auto& ref : touched) {
    GameObject* object = ref.Get();
    if (object == nullptr) continue;
    if (auto* barrier = object->GetComponent<BarrierInformation>();
        barrier != nullptr && barrier->parentBarrier && !barrier->neverDestroy) {
      GameObject& parent = *barrier->parentBarrier;
      RequiredComponent<BarrierController>(parent, "BarrierController").ResetBarrier();
      parent.SetActive(false);
    }
    if (auto* item = object->GetComponent<ItemInformation>(); item != nullptr) {
      const TypeItems kind = item->typeItem;
      if (kind != TypeItems::nextGate && kind != TypeItems::startTunner && kind != TypeItems::endTunner) {
        item->ResetItem();
        object->SetActive(false);
      }
    }
  }
}

// Rounds one number of the resume point, or nothing when it is not a finite int.
bool RoundToInt(float value, int& out) {
  const double rounded = std::nearbyint(static_cast<double>(value));
  if (!(rounded >= static_cast<double>(INT_MIN) && rounded <= static_cast<double>(INT_MAX))) return false;
  out = static_cast<int>(rounded);
  return true;
}

}  // namespace

void ResetGame() {
  RestoreRunResetFields();  // every run field back to its start, the state to `menu` included
  ResetMissions();
  ResetChallenge();
  if (panelCrackGlass) panelCrackGlass->SetActive(false);
  RequiredComponent<LoadListEnemy>(*listResources, "LoadListEnemy").CallStart();
  for (const ObjectRef* panel : {&panelHighScoreNow, &panelViewEnemy, &panelBonus, &panelBGEffectBonus,
                                 &panelTextEffectBonus, &panelTextEffectWinLose, &parentResultOnline}) {
    (*panel)->SetActive(false);
  }
  ResetGuide();
  DestroyChildren(*containButtonBuy);
  ReturnPanelsToPools();
  DestroyChildren(*containMesItems);
  RequiredComponent<HighItemsController>(*poolOthers, "HighItemsController").ResetAllItems();
  RunState::ClearRaceView();
}

bool HandleReborn() {
  const std::int64_t price = RevivePrice();
  if (!wallet::Spend(totalKey, price)) return false;
  SaveKey();
  Hero().ResetItemUse();
  RebornGame();
  Hero().ReStart();
  PlayReviveEffects();
  ClearAroundHero();
  Pursuer().ReStart(false);
  Hero().statusHero = StatusHero::run;
  return true;
}

void RebornGame() {
  RunState::EnterPlay();
  RunSpeed::ResetFactor();
  RunState::EndAllPowerUps();
  RunState::PursuerFar();
  timeSaveMe = wallet::SaturatingSum(timeSaveMe, 1);
  if (panelCrackGlass) panelCrackGlass->SetActive(false);
  TerrainController::ForgetKnockBack();
}

void ShowBonusFirst() {
  wallet::Add(totalCoin, kFirstGameOverCoins);
  SaveCoin();
  if (std::find(listSkisUnlock.begin(), listSkisUnlock.end(), codeSkisReward) == listSkisUnlock.end()) {
    listSkisUnlock.push_back(codeSkisReward);
    SaveListSkisUnlock();
  }
  bonusFirst = 1;
  SaveBonusWinFirst();
  bonusFirstBox->SetActive(true);
  RequiredComponent<platform::Animator>(*bonusFirstBox, "Animator").SetTrigger("TriOpen");
}

void HandleGameOver() {
  CheckShowAds();
  UpdateIndexRunTerrain();
  RunState::ShowRunScore();
  wallet::Add(totalCoin, coinPlayer);
  SaveCoin();
  if (KeepBestScore()) {
    SwitchToPage<PageHighScore>(containHighScore, "PageHighScore");
  } else if (totalMysteryBox >= 1) {
    PageOpenMysteryBox::LeadOnTo("ShowAchievement");
    SwitchToPage<PageOpenMysteryBox>(containOpenBox, "PageOpenMysteryBox");
  } else {
    SwitchToPage<PageAchievement>(containAchievement, "PageAchievement");
  }
}

void UpdateIndexRunTerrain() {
  TerrainController& terrain = RequiredComponent<TerrainController>(MainCamera(), "TerrainController");
  const platform::Vec4 point = terrain.GetPointRunTerrain();
  ApplyResumePoint(point, terrain.listCodeTerrain);
}

bool ApplyResumePoint(platform::Vec4 point, const std::string& codes) {
  int scene = 0;
  int index = 0;
  if (!RoundToInt(point.y, index) || index < 0) return false;
  if (!RoundToInt(point.x, scene) || !std::isfinite(point.z) || !std::isfinite(point.w)) {
    platform::Log().warn("resume point ({}, {}, {}, {}) ignored: not finite numbers in range", point.x, point.y,
                         point.z, point.w);
    return false;
  }
  indexTypeTerrain = scene;
  indexRunTerrain = index;
  pointRunTerrain = point.z;
  pointHeroTerrain = point.w;
  listCodeTerrain = codes;
  SaveIndexTypeTerrain();
  SaveIndexRunTerrain();
  SavePointRunTerrain();
  SavePointHeroTerrain();
  SaveCodeRunTerrain();
  return true;
}

}  // namespace Modules
