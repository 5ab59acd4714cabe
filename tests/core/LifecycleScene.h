// A small game scene for the run lifecycle: the main page with its camera, the hero and the
// pursuer, the three result pages with their cameras, the in-run panels and dialogs, the ride
// stream pool and the rival list holder, a settings store in a temporary folder, and a capture
// of the log at debug level (where the operations not built yet report that they were reached).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/frontend/TutorialGuide.h"
#include "state/Modules.h"
#include "ui/online/PageAchievement.h"
#include "ui/online/PageHighScore.h"
#include "platform/AnimationClip.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/ParticleSystem.h"
#include "platform/PhysicsWorld.h"
#include "platform/SettingsStore.h"
#include "platform/Text.h"
#include "ui/progression/PageOpenMysteryBox.h"
#include "state/SaveLoadData.h"
#include "world/rivals/EnemyController.h"
#include "world/rivals/LoadListEnemy.h"
#include "world/runner/HeroController.h"
#include "support/TempFolder.h"
#include "world/track/HighItemsController.h"
#include "world/track/TerrainController.h"

namespace lifecycle_test {

using platform::GameObject;

// Raises the shared logger to debug level while alive and keeps every message.
class DebugLog {
 public:
  DebugLog() : oldLevel_(platform::Log().level()) { platform::Log().set_level(spdlog::level::debug); }
  ~DebugLog() { platform::Log().set_level(oldLevel_); }
  DebugLog(const DebugLog&) = delete;
  DebugLog& operator=(const DebugLog&) = delete;

  // How many messages contain `fragment`.
  int Count(std::string_view fragment) const {
    int n = 0;
    for (const auto& message : capture_.Messages()) n += message.text.find(fragment) != std::string::npos;
    return n;
  }
  // The messages containing one of `fragments`, in the order they were logged, as that fragment.
  std::vector<std::string> Sequence(const std::vector<std::string>& fragments) const {
    std::vector<std::string> out;
    for (const auto& message : capture_.Messages())
      for (const std::string& fragment : fragments)
        if (message.text.find(fragment) != std::string::npos) out.push_back(fragment);
    return out;
  }
  bool Warned(std::string_view fragment) const { return capture_.Contains(spdlog::level::warn, fragment); }

 private:
  spdlog::level::level_enum oldLevel_;
  platform::LogCapture capture_;
};

class LifecycleScene : public testing::Test {
 protected:
  LifecycleScene() {
    Modules::ResetAllForTests();
    store = &engine.AddSystem<platform::SettingsStore>(folder.Path());
    physics = &engine.AddSystem<platform::PhysicsWorld>();
    BuildMainPage();
    BuildResultPages();
    BuildPanels();
    BuildGuide();
    BuildPools();
    BuildDialogs();
  }
  ~LifecycleScene() override { Modules::ResetAllForTests(); }

  // The stored (check-copied) text under `key`, "" when absent or failing its check.
  static std::string Stored(std::string_view key) { return SaveLoadData::LoadData(key, true); }

  static GameObject* Child(GameObject* parent, const char* name) { return GameObject::Create(name, parent); }

  // An inactive page container with its camera carrying the page component.
  template <class Page>
  GameObject* ResultPage(const char* name, Modules::ObjectRef& published) {
    GameObject* container = GameObject::Create(name);
    Child(container, "MainCamera")->AddComponent<Page>();
    container->SetActive(false);
    published = container;
    return container;
  }

  void BuildMainPage() {
    mainPage = GameObject::Create("MainPage");
    Modules::containMainGame = mainPage;
    terrain = Child(mainPage, "MainCamera")->AddComponent<TerrainController>();
    hero = Child(mainPage, "Hero");
    heroController = hero->AddComponent<HeroController>();
    Modules::mainCharacter = hero;
    pursuer = Child(mainPage, "Pursuer");
    pursuer->AddComponent<EnemyController>();
  }

  void BuildResultPages() {
    highScorePage = ResultPage<PageHighScore>("PageHighScore", Modules::containHighScore);
    openBoxPage = ResultPage<PageOpenMysteryBox>("PageOpenBox", Modules::containOpenBox);
    achievementPage = ResultPage<PageAchievement>("PageAchievement", Modules::containAchievement);
  }

  void BuildPanels() {
    Modules::ObjectRef* published[] = {&Modules::panelCrackGlass,      &Modules::panelHighScoreNow,
                                       &Modules::panelViewEnemy,       &Modules::panelBonus,
                                       &Modules::panelBGEffectBonus,   &Modules::panelTextEffectBonus,
                                       &Modules::panelTextEffectWinLose, &Modules::parentResultOnline};
    for (Modules::ObjectRef* ref : published) {
      GameObject* panel = Child(mainPage, ref->label());
      *ref = panel;
      panels.push_back(panel);
    }
    GameObject* xPoint = Child(mainPage, "TextXPointPlay");
    Modules::textXPointPlay = xPoint->AddComponent<platform::Text>();
    Modules::textXPointPlay->SetText("x3");
    containButtonBuy = Child(mainPage, "ContainButtonBuy");
    containMesItems = Child(mainPage, "ContainMesItems");
    Modules::containButtonBuy = containButtonBuy;
    Modules::containMesItems = containMesItems;
    for (int i = 0; i < 2; ++i) {
      Child(containButtonBuy, "ButtonBuy");
      Child(containMesItems, "PanelItem");
    }
  }

  // The tutorial overlay as the last run left it: prompt changed, arrow turned, icon shown.
  void BuildGuide() {
    guide = Child(mainPage, "PanelGameGuide");
    Modules::panelGameGuide = guide;
    guide->AddComponent<TutorialGuide>();
    guideText = Child(guide, "TextGuide")->AddComponent<platform::Text>();
    guideText->SetText("Double tap");
    guideArrow = Child(guide, "ArrowGuide");
    guideArrow->transform().SetEulerAngles(platform::Vec3(0.0f, 0.0f, 90.0f));
    guideIcon = Child(guide, "IconItemBuy")->AddComponent<platform::Image>();
    for (const auto& child : guide->children()) child->SetActive(false);
  }

  void BuildPools() {
    GameObject* pool = GameObject::Create("PoolOthers");
    Modules::poolOthers = pool;
    stream = pool->AddComponent<HighItemsController>();
    for (const char* name : {"StreamCoinA", "StreamCoinB"}) stream->listCoins.emplace_back(Child(pool, name));
    stream->listItems.emplace_back(Child(pool, "StreamMagnet"));
    GameObject* resources = GameObject::Create("ListResources");
    Modules::listResources = resources;
    rivals = resources->AddComponent<LoadListEnemy>();
  }

  void BuildDialogs() {
    GameObject* box = GameObject::Create("BonusFirstBox");
    auto* animator = box->AddComponent<platform::Animator>();
    animator->AddState("Closed", std::make_shared<platform::AnimationClip>("Closed", 0.5f));
    animator->AddState("Open", std::make_shared<platform::AnimationClip>("Open", 0.5f));
    animator->AddTransition({platform::Animator::kAnyState, "Open", "TriOpen"});
    box->SetActive(false);
    Modules::bonusFirstBox = box;
    GameObject* particles = GameObject::Create("ParReborn");
    particles->AddComponent<platform::ParticleSystem>()->playOnAwake = false;
    Modules::parReborn = particles;
  }

  // Declared first, so that the folder outlives the engine and its settings store.
  testing_support::TempFolder folder;
  platform::Engine engine;
  platform::SettingsStore* store = nullptr;
  platform::PhysicsWorld* physics = nullptr;
  GameObject* mainPage = nullptr;
  TerrainController* terrain = nullptr;
  GameObject* hero = nullptr;
  HeroController* heroController = nullptr;
  GameObject* pursuer = nullptr;
  GameObject* highScorePage = nullptr;
  GameObject* openBoxPage = nullptr;
  GameObject* achievementPage = nullptr;
  std::vector<GameObject*> panels;
  GameObject* containButtonBuy = nullptr;
  GameObject* containMesItems = nullptr;
  GameObject* guide = nullptr;
  platform::Text* guideText = nullptr;
  GameObject* guideArrow = nullptr;
  platform::Image* guideIcon = nullptr;
  HighItemsController* stream = nullptr;
  LoadListEnemy* rivals = nullptr;
};

}  // namespace lifecycle_test
