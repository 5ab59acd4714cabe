/*
 * Names the advert placements and events, and implements the network that has no adverts. Load
 * only queues the listener, and OnPhase reports failedToLoad to the queued listeners in the next
 * beforeUpdate phase, so a caller is not answered inside its own Load call.
 */
#include "platform/Advertising.h"

#include <utility>

#include "platform/Log.h"

namespace platform {

std::string_view AdSlotName(AdSlot slot) {
  switch (slot) {
    case AdSlot::rewardedVideo: return "rewarded video";
    case AdSlot::interstitial: return "interstitial";
    case AdSlot::banner: return "banner";
    case AdSlot::native: return "native";
    case AdSlot::splash: return "splash";
    case AdSlot::networkInterstitial: return "network interstitial";
    case AdSlot::networkBanner: return "network banner";
    case AdSlot::backKey: return "back-key advert";
  }
  // Reached only by a value outside the enumerators listed above.
  return "unknown";
}

std::string_view AdEventName(AdEvent event) {
  switch (event) {
    case AdEvent::loaded: return "loaded";
    case AdEvent::failedToLoad: return "failed to load";
    case AdEvent::opening: return "opening";
    case AdEvent::started: return "started";
    case AdEvent::rewarded: return "rewarded";
    case AdEvent::closed: return "closed";
    case AdEvent::failedToShow: return "failed to show";
    case AdEvent::leftApplication: return "left the application";
  }
  return "unknown";
}

bool IsFullScreen(AdSlot slot) {
  // Defined by exclusion: a placement added to AdSlot counts as full-screen unless it is listed
  // here.
  return slot != AdSlot::banner && slot != AdSlot::native && slot != AdSlot::networkBanner;
}

void NullAdvertising::Load(AdSlot slot, const std::string&, AdListener listener) {
  pending_.push_back({slot, std::move(listener)});
}

// Drops the slot's waiting reports, so its listener isn't called for them at the next frame.
void NullAdvertising::Destroy(AdSlot slot) {
  std::erase_if(pending_, [slot](const Pending& p) { return p.slot == slot; });
}

void NullAdvertising::OnPhase(EnginePhase phase, float) {
  if (phase != EnginePhase::beforeUpdate || pending_.empty()) return;
  std::vector<Pending> due;
  due.swap(pending_);  // a listener may load again: that one reports at the next frame
  for (Pending& p : due) {
    if (!p.listener) continue;
    // Caught per listener, so one that throws a standard exception doesn't keep the remaining ones
    // from hearing their result.
    try {
      p.listener(AdEvent::failedToLoad, "no advertising network");
    } catch (const std::exception& error) {
      Log().error("advertising: the {} listener failed: {}", AdSlotName(p.slot), error.what());
    }
  }
}

}  // namespace platform
