/*
 * Connects the run-state interfaces declared under Modules to the session and UI code that carries
 * them out. Three stateless adapter objects, one each for lifecycle, power-up panels and run
 * events, are handed over by address in InstallServices. Most calls are forwarded straight to free
 * functions, while the panel queries and the revive offer work on the scene objects directly.
 */
#include "session/SessionServices.h"

#include "platform/Animator.h"
#include "platform/ContentError.h"
#include "platform/GameObject.h"
#include "session/ModulesFeedback.h"
#include "session/ModulesLifecycle.h"
#include "state/Modules.h"
#include "state/RunServices.h"
#include "ui/frontend/MessageSaveMe.h"
#include "ui/frontend/PanelShowUseItem.h"
#include "ui/frontend/TutorialGuide.h"
#include "ui/localisation/AllLanguages.h"
#include "ui/progression/ModulesMissions.h"

namespace session {
namespace {

// The Modules:: qualifier in each override matters: an unqualified call would find the member of
// the same name and recurse without end.
class Lifecycle final : public Modules::RunLifecycle {
  void ResetGame() override { Modules::ResetGame(); }
  bool HandleReborn() override { return Modules::HandleReborn(); }
  void ShowBonusFirst() override { Modules::ShowBonusFirst(); }
  void HandleGameOver() override { Modules::HandleGameOver(); }
  void UpdateIndexRunTerrain() override { Modules::UpdateIndexRunTerrain(); }
};

// The panels live under Modules::containMesItems as objects with a PanelShowUseItem.
class Panels final : public Modules::PowerUpPanels {
  void Open(TypeItems kind, const platform::SpriteRef& icon) override { Modules::SetPanelShowItem(kind, icon); }

  // A panel removed this frame still counts until the frame's end.
  bool IsRunning(TypeItems kind) const override {
    const platform::GameObject* container = Modules::containMesItems.Get();
    // With no container, no panel can be running, so the answer is false rather than an error.
    if (container == nullptr) return false;
    for (const auto& child : container->children())
      if (const auto* panel = child->GetComponent<PanelShowUseItem>(); panel && panel->codeItemNow == kind) return true;
    return false;
  }

  void Close(TypeItems kind, bool runEndAction) override {
    platform::GameObject* container = Modules::containMesItems.Get();
    if (container == nullptr) return;
    for (const auto& child : container->children()) {
      // A panel already awaiting destruction remains among the children until the frame ends;
      // skipping it keeps a second Close in that frame from calling RemovePanel on it again.
      if (child->destroyPending()) continue;
      auto* panel = child->GetComponent<PanelShowUseItem>();
      if (panel != nullptr && panel->codeItemNow == kind) panel->RemovePanel(runEndAction);
    }
  }
};

class Events final : public Modules::RunEvents {
  void OfferSaveMe() override {
    platform::GameObject& box = *Modules::mesSaveMeBox;
    box.SetActive(true);
    // The animator is optional, but a box without its MessageSaveMe is a content error; the box is
    // already active when that is thrown.
    if (auto* animator = box.GetComponent<platform::Animator>()) animator->SetTrigger("TriOpen");
    if (auto* dialog = box.GetComponent<MessageSaveMe>()) {
      dialog->StartShowMessage();
    } else {
      throw platform::ContentError("'" + box.name() + "' has no MessageSaveMe");
    }
  }

  void BonusRoadStarted() override { Modules::ShowMessageBonusRoad(kBonusRoadBanner); }

  void GuideActionDone(Modules::GuideAction action) override {
    // Outside the tutorial the action is dropped before the guide is looked up.
    if (Modules::InTutorial()) TutorialGuide::Current().OnAction(action);
  }

  void MissionItemTaken() override { Modules::TakeMissionItem(); }
  bool ChallengeLetterTaken(const std::string& letter, int index) override {
    return Modules::TakeChallengeLetter(letter, index);
  }

  void GrantBonus(int indexBonus, std::string_view title, int valueBonus, platform::Vec3 location) override {
    Modules::BonusMissionsChallenge(indexBonus, title, valueBonus, location);
  }

  std::string_view PassedOwnBestLabel() const override {
    return localisation::Text(localisation::AllLanguages::Get().playHighScore, Modules::indexLanguage);
  }

  static constexpr int kBonusRoadBanner = 2;  // the bonus road's banner, the only kind there is
};

// Static storage keeps the installed pointers valid after InstallServices returns.
Lifecycle lifecycle;
Panels panels;
Events events;

}  // namespace

void InstallServices() {
  Modules::InstallLifecycle(&lifecycle);
  Modules::InstallPanels(&panels);
  Modules::InstallEvents(&events);
}

}  // namespace session
