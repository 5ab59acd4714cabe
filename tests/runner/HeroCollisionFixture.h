// The runner's contact tests: the small real track of RunnerFixture with a round body collider
// (a capsule, so that a contact lies where the body is touched: under the feet on a floor, at the
// side on a wall, in front on a head-on hit), the save-me dialog, the cracked-screen panel, the
// challenge panel, the board-break particles, the column of power-up time panels, a capture of
// the log at debug level (where seams report that they were reached) and track pieces that slide
// toward the runner as the track does.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "ui/frontend/MessageSaveMe.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "ui/frontend/PanelShowUseItem.h"
#include "platform/Animator.h"
#include "platform/Log.h"
#include "platform/ParticleSystem.h"
#include "platform/Time.h"
#include "runner/RunnerFixture.h"

namespace runner_test {

// Moves its object along z every frame, the way the track slides toward the runner.
class TrackSlide : public platform::ComponentT<TrackSlide> {
 public:
  const char* TypeName() const override { return "TrackSlide"; }
  void Update() override { transform().localPosition.z -= speed * platform::Time::DeltaTime(); }
  float speed = 20.0f;
};

class HeroCollisionFixture : public RunnerFixture {
 protected:
  static constexpr float kSlideSpeed = 20.0f;

  HeroCollisionFixture() : oldLevel_(platform::Log().level()) {
    platform::Log().set_level(spdlog::level::debug);
    UseRoundBody();
    BuildDialogs();
    BuildPanels();
    Settle();
  }
  ~HeroCollisionFixture() override { platform::Log().set_level(oldLevel_); }

  // ---------------------------------------------------------------- track content
  // A barrier ahead of the runner that slides toward it.
  Barrier IncomingBarrier(const std::string& name, Vec3 position, Vec3 scale,
                          TypeBarrier typeBarrier = TypeBarrier::normal, TypeFalling typeFalling = TypeFalling::front) {
    Barrier barrier = AddBarrier(name, position, scale, typeBarrier, typeFalling);
    barrier.root->AddComponent<TrackSlide>()->speed = kSlideSpeed;
    return barrier;
  }
  // A long train standing in lane `lane` beside the runner, 4 high.
  Barrier TrainInLane(const std::string& name, int lane) {
    return AddBarrier(name, Vec3(5.0f * static_cast<float>(lane), 1.0f, 0.0f), Vec3(3.0f, 4.0f, 40.0f));
  }
  // A started pickup.
  GameObject* StartedPickup(const std::string& name, TypeItems kind, Vec3 position) {
    GameObject* object = AddPickup(name, kind, position);
    object->GetComponent<ItemInformation>()->startNow = true;
    return object;
  }

  // ---------------------------------------------------------------- power-up time panels
  // A panel of `kind` in the column, counted part-way; inactive, so that it only records what it
  // is told.
  PanelShowUseItem* AddPanel(TypeItems kind) {
    GameObject* object = GameObject::Create("Panel", containMesItems);
    object->SetActive(false);
    auto* panel = object->AddComponent<PanelShowUseItem>();
    panel->codeItemNow = kind;
    panel->totalTime = 500;
    panel->runTimeCool = 3;
    panel->handleContent = false;
    return panel;
  }
  // Told to close at its next step, with the power-up's end action.
  static bool ToldToClose(const PanelShowUseItem& panel) {
    return panel.runTimeCool == panel.totalTime && panel.handleContent;
  }

  // ---------------------------------------------------------------- observation
  int Logged(std::string_view fragment) const {
    int n = 0;
    for (const auto& message : capture_.Messages()) n += message.text.find(fragment) != std::string::npos;
    return n;
  }
  bool SaveMeShown() const { return saveMeBox->activeSelf(); }
  bool Crashed() const { return Modules::statusGame == StatusGame::over; }

  GameObject* saveMeBox = nullptr;  // Modules::mesSaveMeBox
  MessageSaveMe* saveMeOffer = nullptr;
  platform::Animator* saveMeAnimator = nullptr;
  GameObject* crackPanel = nullptr;      // Modules::panelCrackGlass
  GameObject* challengePanel = nullptr;  // Modules::panelChallenge
  GameObject* boardBreak = nullptr;      // Modules::parSkisCollider
  platform::ParticleSystem* boardBreakParticles = nullptr;
  GameObject* containMesItems = nullptr;

 private:
  void UseRoundBody() {
    platform::GameObject::Destroy(bodyCollider->GetComponent<platform::BoxCollider>());
    auto* capsule = bodyCollider->AddComponent<platform::CapsuleCollider>();
    capsule->radius = 0.5f;
    capsule->height = 1.0f;  // 2 high once scaled by the child's y scale
  }

  void BuildDialogs() {
    saveMeBox = GameObject::Create("MesSaveMeBox", mainPage);
    saveMeAnimator = saveMeBox->AddComponent<platform::Animator>();
    saveMeAnimator->AddState("Closed", std::make_shared<platform::AnimationClip>("Closed", 0.5f));
    saveMeAnimator->AddState("Open", std::make_shared<platform::AnimationClip>("Open", 0.5f));
    saveMeAnimator->AddTransition({platform::Animator::kAnyState, "Open", "TriOpen"});
    saveMeOffer = saveMeBox->AddComponent<MessageSaveMe>();
    saveMeOffer->iconCooldown = GameObject::Create("IconCooldown", saveMeBox)->AddComponent<platform::Image>();
    saveMeOffer->textKey = GameObject::Create("TextKey", saveMeBox)->AddComponent<platform::Text>();
    saveMeOffer->totalTextKey = GameObject::Create("TotalTextKey", saveMeBox)->AddComponent<platform::Text>();
    saveMeBox->SetActive(false);
    Modules::mesSaveMeBox = saveMeBox;
    crackPanel = GameObject::Create("PanelCrackGlass", mainPage);
    crackPanel->SetActive(false);
    Modules::panelCrackGlass = crackPanel;
    challengePanel = GameObject::Create("PanelChallenge", mainPage);
    Modules::panelChallenge = challengePanel;
    boardBreak = GameObject::Create("ParSkisCollider");
    boardBreakParticles = GameObject::Create("Sparks", boardBreak)->AddComponent<platform::ParticleSystem>();
    boardBreakParticles->playOnAwake = false;
    boardBreakParticles->Stop(true);
    Modules::parSkisCollider = boardBreak;
  }

  void BuildPanels() {
    containMesItems = GameObject::Create("ContainMesItems", mainPage);
    Modules::containMesItems = containMesItems;
  }

  spdlog::level::level_enum oldLevel_;
  platform::LogCapture capture_;
};

}  // namespace runner_test
