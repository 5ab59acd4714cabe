// Advertising behind a narrow interface: what the game asks of its two advertising networks (the
// SDK's rewarded video, interstitial, banner and native ad; the second network's splash,
// interstitial, banner and back-key ad). A network reports through one listener per placement,
// always on the main thread, at the start of a frame (never inside the call that caused it).
// HouseAds (HouseAds.h) is the desktop network; NullAdvertising has no ads at all.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Engine.h"

namespace platform {

// One advertisement placement: a format of one of the two networks.
enum class AdSlot : std::uint8_t {
  rewardedVideo,        // the SDK's rewarded video
  interstitial,         // the SDK's full-screen advert
  banner,               // the SDK's banner
  native,               // the SDK's native advert
  splash,               // the second network's start-up advert
  networkInterstitial,  // the second network's full-screen advert
  networkBanner,        // the second network's banner
  backKey,              // the second network's advert offered when the player leaves
};
inline constexpr int kAdSlotCount = 8;

// What a placement reports. A shown full-screen advert reports opening, started, then (rewarded
// videos watched to the end) rewarded, then closed.
enum class AdEvent : std::uint8_t { loaded, failedToLoad, opening, started, rewarded, closed, failedToShow, leftApplication };

std::string_view AdSlotName(AdSlot slot);
std::string_view AdEventName(AdEvent event);
// Full-screen placements cover the game while shown; banners and native adverts do not.
bool IsFullScreen(AdSlot slot);

using AdListener = std::function<void(AdEvent event, const std::string& detail)>;

class Advertising : public EngineSystem {
 public:
  // Starts loading an advert for `slot` from `unitId`; `listener` replaces the slot's former one.
  // A load while one is under way or loaded changes only the listener.
  virtual void Load(AdSlot slot, const std::string& unitId, AdListener listener) = 0;
  virtual bool IsLoaded(AdSlot slot) const = 0;
  // Shows the slot's loaded advert; false when nothing was shown (nothing loaded, or the network
  // could not show it: the listener then hears failedToShow). Showing uses the loaded advert up.
  virtual bool Show(AdSlot slot) = 0;
  // Takes a shown banner or native advert off the screen (it stays loaded).
  virtual void Hide(AdSlot slot) = 0;
  // Forgets the slot's advert, loaded or shown, and its listener.
  virtual void Destroy(AdSlot slot) = 0;
  // Whether a full-screen advert covers the game now.
  virtual bool FullScreenShowing() const = 0;
  // Whether the slot's banner or native advert is on the screen.
  virtual bool OnScreen(AdSlot slot) const = 0;
};

// No advertising network: every load fails (reported at the next frame), nothing ever shows.
class NullAdvertising : public Advertising {
 public:
  void Load(AdSlot slot, const std::string& unitId, AdListener listener) override;
  bool IsLoaded(AdSlot) const override { return false; }
  bool Show(AdSlot) override { return false; }
  void Hide(AdSlot) override {}
  void Destroy(AdSlot slot) override;
  bool FullScreenShowing() const override { return false; }
  bool OnScreen(AdSlot) const override { return false; }
  void OnPhase(EnginePhase phase, float deltaTime) override;

 private:
  struct Pending {
    AdSlot slot;
    AdListener listener;
  };
  std::vector<Pending> pending_;
};

}  // namespace platform
