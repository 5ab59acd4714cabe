// The narrow interfaces through which the world and the pages reach the layers above them.
//
// The layers link only downward (state -> world -> ui -> session -> ...). Where a lower layer
// must act on something a higher layer owns (the runner closing a power-up panel, a crash
// ending the run), the lower layer calls one of these interfaces; the higher layer implements it
// and installs its implementation when the game scene is registered. Until then each slot holds
// a null implementation that logs the call once and does nothing, so a test that builds only the
// world runs without the pages.
#pragma once

#include <string>
#include <string_view>

#include "platform/Math.h"
#include "platform/Sprite.h"
#include "state/TypeItems.h"

namespace Modules {

// The run's lifecycle: reset, paid revive, the first-game-over gift and the end of a run.
class RunLifecycle {
 public:
  virtual ~RunLifecycle() = default;
  virtual void ResetGame() = 0;
  virtual bool HandleReborn() = 0;
  virtual void ShowBonusFirst() = 0;
  virtual void HandleGameOver() = 0;
  virtual void UpdateIndexRunTerrain() = 0;
};

// The power-up time panels at the screen's sides.
class PowerUpPanels {
 public:
  virtual ~PowerUpPanels() = default;
  // Shows the panel of a timed power-up, or restarts the one already shown.
  virtual void Open(TypeItems kind, const platform::SpriteRef& icon) = 0;
  // Whether a panel of that kind is shown and not on its way out.
  virtual bool IsRunning(TypeItems kind) const = 0;
  // Closes every shown panel of that kind; with `runEndAction` the power-up ends as when its
  // time runs out.
  virtual void Close(TypeItems kind, bool runEndAction) = 0;
};

// The tutorial's lessons, in the order the player is taught them.
enum class GuideAction : int { swipeLeft = 0, swipeRight = 1, swipeUp = 2, swipeDown = 3, doubleTap = 4 };

// What the world tells the pages during a run.
class RunEvents {
 public:
  virtual ~RunEvents() = default;
  // The crash's revive offer opens.
  virtual void OfferSaveMe() = 0;
  // The runner entered the bonus road: its banner shows.
  virtual void BonusRoadStarted() = 0;
  // The player carried out the move a tutorial lesson asks for.
  virtual void GuideActionDone(GuideAction action) = 0;
  // The runner picked up a mission item; a challenge letter (`letter` at `index` of the word),
  // true when its panel shows the new letters for a while.
  virtual void MissionItemTaken() = 0;
  virtual bool ChallengeLetterTaken(const std::string& letter, int index) = 0;
  // A reward of a mission, a challenge or a mystery box is granted, saved and shown.
  virtual void GrantBonus(int indexBonus, std::string_view title, int valueBonus, platform::Vec3 location) = 0;
  // The label of the target-passed effect when the target was the player's own best.
  virtual std::string_view PassedOwnBestLabel() const = 0;
};

RunLifecycle& Lifecycle();
PowerUpPanels& Panels();
RunEvents& Events();

// Installs an implementation (nullptr puts the null one back). The implementation outlives
// every call: the session layer installs objects of static lifetime.
void InstallLifecycle(RunLifecycle* lifecycle);
void InstallPanels(PowerUpPanels* panels);
void InstallEvents(RunEvents* events);

}  // namespace Modules
