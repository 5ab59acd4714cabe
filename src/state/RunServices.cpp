#include "state/RunServices.h"

#include "platform/Log.h"

namespace Modules {
namespace {

// Logs the first call that meets a missing implementation, then stays quiet.
void NoteMissing(const char* service) {
  // There is one flag for all three null services, not one each. If ResetGame is the first call to
  // land here, the log names the run lifecycle, and a later Open on the null panels logs nothing.
  static bool noted = false;
  if (noted) return;
  noted = true;
  platform::Log().warn("no {} is installed: the call does nothing", service);
}

// The overrides are private in this class but still callable, because access is checked against
// the public interface through which Lifecycle() returns the object. HandleReborn answers false,
// so a caller is told that no revive took place.
class NullLifecycle final : public RunLifecycle {
  void ResetGame() override { NoteMissing("run lifecycle"); }
  bool HandleReborn() override {
    NoteMissing("run lifecycle");
    return false;
  }
  void ShowBonusFirst() override { NoteMissing("run lifecycle"); }
  void HandleGameOver() override { NoteMissing("run lifecycle"); }
  void UpdateIndexRunTerrain() override { NoteMissing("run lifecycle"); }
};

// No panel can be open here, so IsRunning is false for every kind and Close has nothing to do.
// Those two stay silent and leave the single log line to a call that asks for something to be
// shown.
class NullPanels final : public PowerUpPanels {
  void Open(TypeItems, const platform::SpriteRef&) override { NoteMissing("power-up panel view"); }
  bool IsRunning(TypeItems) const override { return false; }
  void Close(TypeItems, bool) override {}
};

class NullEvents final : public RunEvents {
  void OfferSaveMe() override { NoteMissing("run event handler"); }
  void BonusRoadStarted() override {}
  void GuideActionDone(GuideAction) override {}
  void MissionItemTaken() override { NoteMissing("run event handler"); }
  bool ChallengeLetterTaken(const std::string&, int) override {
    NoteMissing("run event handler");
    return false;
  }
  void GrantBonus(int, std::string_view, int, platform::Vec3) override { NoteMissing("run event handler"); }
  std::string_view PassedOwnBestLabel() const override { return {}; }
};

NullLifecycle nullLifecycle;
NullPanels nullPanels;
NullEvents nullEvents;

// The slots are initialised with addresses of static objects, which happens before any code runs,
// so they are not null even during the start-up of other source files.
RunLifecycle* lifecycleNow = &nullLifecycle;
PowerUpPanels* panelsNow = &nullPanels;
RunEvents* eventsNow = &nullEvents;

}  // namespace

// The dereference relies on the Install functions never storing null. A reference kept across an
// Install call still means the former implementation, so fetch it anew for each use.
RunLifecycle& Lifecycle() { return *lifecycleNow; }
PowerUpPanels& Panels() { return *panelsNow; }
RunEvents& Events() { return *eventsNow; }

// Only the pointer is replaced. The previous implementation is neither told nor destroyed, and its
// lifetime stays with whoever created it.
void InstallLifecycle(RunLifecycle* lifecycle) { lifecycleNow = lifecycle ? lifecycle : &nullLifecycle; }
void InstallPanels(PowerUpPanels* panels) { panelsNow = panels ? panels : &nullPanels; }
void InstallEvents(RunEvents* events) { eventsNow = events ? events : &nullEvents; }

}  // namespace Modules
