// The desktop advertising network: house adverts, the game's promotions of its own features.
// This class only sequences them (loading, showing, the countdown, the reward, closing); the game
// draws the shown advert from Shown() and closes it with CloseShown() when the player presses its
// close button. Every full-screen advert counts down and then closes itself; a rewarded video
// reports its reward when its countdown ends, and closing it earlier pays nothing. While one is up
// the game hears no key, and the back key (Escape) closes it. The behaviour
// can be set to fail every load, to fail every show, or to have the player close every advert
// early, so that each of the game's error paths can be played.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Advertising.h"

namespace platform {

enum class HouseAdsBehaviour : std::uint8_t { serves, loadFails, showFails, closedEarly };

// "serves", "load-fails", "show-fails", "closed-early"; nothing for another text.
std::optional<HouseAdsBehaviour> HouseAdsBehaviourFromName(std::string_view name);
std::string_view HouseAdsBehaviourName(HouseAdsBehaviour behaviour);

// The settings-store entry that chooses the advertising network (a name MakeAdvertising takes).
inline constexpr const char* kHouseAdsKey = "HouseAds";

struct HouseAdsOptions {
  HouseAdsBehaviour behaviour = HouseAdsBehaviour::serves;
  float loadSeconds = 0.5f;        // from a load to its result
  float videoSeconds = 5.0f;       // a rewarded video's countdown to its reward
  float fullScreenSeconds = 4.0f;  // another full-screen advert's countdown to closing by itself
  float earlyCloseSeconds = 1.0f;  // closedEarly: the player closes each advert this long after it opened
  int promotions = 3;              // how many promotions the game draws; shown adverts take them in turn
};

// The network a name chooses: "house" (or "serves"), "load-fails", "show-fails" and
// "closed-early" are house adverts, "none" is NullAdvertising; null for another name.
std::unique_ptr<Advertising> MakeAdvertising(std::string_view name, const HouseAdsOptions& options);

// The full-screen house advert up now. Times are unscaled seconds: a paused game does not stop it.
struct HouseAdShown {
  AdSlot slot = AdSlot::interstitial;
  int promotion = 0;       // which of the game's promotions it shows
  float duration = 0.0f;   // its countdown
  float elapsed = 0.0f;
  bool rewarded = false;   // a rewarded video's reward was reported
  float SecondsLeft() const { return duration > elapsed ? duration - elapsed : 0.0f; }
};

class HouseAds : public Advertising {
 public:
  explicit HouseAds(HouseAdsOptions options = {});

  void Load(AdSlot slot, const std::string& unitId, AdListener listener) override;
  bool IsLoaded(AdSlot slot) const override;
  bool Show(AdSlot slot) override;
  void Hide(AdSlot slot) override;
  void Destroy(AdSlot slot) override;
  bool FullScreenShowing() const override { return shown_.has_value(); }
  void OnPhase(EnginePhase phase, float deltaTime) override;

  // The shown full-screen advert, or null.
  const HouseAdShown* Shown() const { return shown_ ? &*shown_ : nullptr; }
  bool OnScreen(AdSlot slot) const override;
  // The player closes the shown full-screen advert (a rewarded video before its reward pays nothing).
  void CloseShown();
  const HouseAdsOptions& options() const { return options_; }
  void SetBehaviour(HouseAdsBehaviour behaviour) { options_.behaviour = behaviour; }

 private:
  enum class Phase : std::uint8_t { empty, loading, loaded, onScreen };
  struct Slot {
    Phase phase = Phase::empty;
    float loadTime = 0.0f;
    AdListener listener;
  };
  struct Report {
    AdSlot slot;
    AdEvent event;
    const char* detail;
  };

  Slot& At(AdSlot slot) { return slots_[static_cast<std::size_t>(slot)]; }
  const Slot& At(AdSlot slot) const { return slots_[static_cast<std::size_t>(slot)]; }
  void Queue(AdSlot slot, AdEvent event, const char* detail = "") { reports_.push_back({slot, event, detail}); }
  void TakeKeys();
  void AdvanceLoads(float seconds);
  void AdvanceShown(float seconds);
  void Deliver();

  HouseAdsOptions options_;
  std::array<Slot, kAdSlotCount> slots_{};
  std::optional<HouseAdShown> shown_;
  int nextPromotion_ = 0;
  std::vector<Report> reports_, delivering_;
};

}  // namespace platform
