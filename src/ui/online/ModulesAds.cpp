/*
 * Runs the game's adverts through two channels: the advertising system found in the engine, and
 * the ADSController of the current scene. The system is looked up afresh in each function that
 * needs it, and when it or the controller is missing the call does nothing, logs, quits or answers
 * false. Loads report back through callbacks, which log each event and, for the splash and banner
 * slots, show the advert once it has loaded. The rewarded path keeps its state in
 * itemBonusViewAds: it is set before the request goes out and read again when RewardKeysSkis pays.
 */
#include "ui/online/ModulesAds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/DeviceServices.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "state/Modules.h"
#include "state/ModulesSave.h"
#include "state/Wallet.h"
#include "ui/online/ADSController.h"

using platform::AdEvent;
using platform::AdSlot;

namespace Modules {
namespace {

constexpr const char* kNetworkInterstitialUnit = "house-network-interstitial";
constexpr const char* kSplashUnit = "house-splash";
constexpr const char* kBackKeyUnit = "house-back-key";
constexpr const char* kNetworkBannerUnit = "house-network-banner";

void LogEvent(AdSlot slot, AdEvent event, const std::string& detail) {
  platform::Log().info("second advertising network: {} {}{}{}", platform::AdSlotName(slot),
                       platform::AdEventName(event), detail.empty() ? "" : ": ", platform::EscapeForLog(detail));
}

void LoadNetworkInterstitial(platform::Advertising& network) {
  network.Load(AdSlot::networkInterstitial, kNetworkInterstitialUnit,
               [](AdEvent event, const std::string& detail) { LogEvent(AdSlot::networkInterstitial, event, detail); });
}

void QuitNow() {
  platform::Engine* engine = platform::Engine::TryGet();
  if (auto* device = engine ? engine->FindSystem<platform::DeviceServices>() : nullptr) device->Quit();
}

// A reward range's whole amount: from round(x) inclusive to round(y) exclusive; never negative.
int DrawAmount(platform::Vec2 range) {
  // Clamping before the conversion keeps both bounds inside what an int can hold.
  const float x = std::clamp(range.x, 0.0f, 1.0e6f), y = std::clamp(range.y, 0.0f, 1.0e6f);
  const int low = static_cast<int>(std::nearbyint(x));
  const int high = static_cast<int>(std::nearbyint(y));
  // A range of (1, 4) draws 1, 2 or 3. An equal or reversed pair such as (2, 2) has nothing to
  // draw from, so it pays the low bound.
  return high > low ? platform::Random::Range(low, high) : low;
}

}  // namespace

platform::Advertising* AdNetwork() {
  platform::Engine* engine = platform::Engine::TryGet();
  return engine ? engine->FindSystem<platform::Advertising>() : nullptr;
}

void CheckShowAds() {
  hideBanner();
  // In 64 bits, so that an absurd frequency cannot overflow.
  if (std::int64_t{runTimeShowInterstitial} < std::int64_t{timeShowInterstitial} - 1) {
    // With timeShowInterstitial at 3 the counter goes 0 to 1, then 1 to 2, and the third call
    // shows the advert. A setting of 1 or less shows one at every call while the counter stands at
    // 0.
    ++runTimeShowInterstitial;
    return;
  }
  showInterstitial();
  // The count restarts even when no advert was loaded to show, so a missed turn waits for a whole
  // new cycle.
  runTimeShowInterstitial = 0;
}

void InitialiseSecondNetwork(bool splash) {
  // A second start finds its interstitial under way or loaded: the load changes nothing then.
  platform::Advertising* network = AdNetwork();
  if (network == nullptr) return;
  platform::Log().info("second advertising network: started{}", splash ? ", with its splash advert" : "");
  LoadNetworkInterstitial(*network);
  if (!splash) return;
  network->Load(AdSlot::splash, kSplashUnit, [](AdEvent event, const std::string& detail) {
    LogEvent(AdSlot::splash, event, detail);
    if (event != AdEvent::loaded) return;
    // This runs later, when the load reports back, so the network is looked up again instead of
    // keeping the earlier pointer.
    if (platform::Advertising* shown = AdNetwork()) shown->Show(AdSlot::splash);
  });
}

void showInterstitial() {
  platform::Advertising* network = AdNetwork();
  if (network == nullptr) {
    platform::Log().debug("Modules.showInterstitial: no advertising network");
    return;
  }
  if (network->IsLoaded(AdSlot::networkInterstitial)) network->Show(AdSlot::networkInterstitial);
  else platform::Log().info("second advertising network: no interstitial loaded to show");
  // Reached on both paths: after a show it asks for the next advert, after a miss it asks again.
  LoadNetworkInterstitial(*network);
}

void hideBanner() {
  platform::Log().debug("Modules.hideBanner");
  if (platform::Advertising* network = AdNetwork()) network->Destroy(AdSlot::networkBanner);
}

void ReloadNetworkBanner() {
  platform::Advertising* network = AdNetwork();
  // Without a banner on the screen a turn of the device must not make one appear.
  if (network == nullptr || !network->OnScreen(AdSlot::networkBanner)) return;
  network->Destroy(AdSlot::networkBanner);
  network->Load(AdSlot::networkBanner, kNetworkBannerUnit, [](AdEvent event, const std::string& detail) {
    LogEvent(AdSlot::networkBanner, event, detail);
    if (event != AdEvent::loaded) return;
    if (platform::Advertising* again = AdNetwork()) again->Show(AdSlot::networkBanner);
  });
}

void LoadBackKeyAdvert() {
  if (platform::Advertising* network = AdNetwork())
    network->Load(AdSlot::backKey, kBackKeyUnit,
                  [](AdEvent event, const std::string& detail) { LogEvent(AdSlot::backKey, event, detail); });
}

void QuitThroughBackKeyAdvert() {
  platform::Advertising* network = AdNetwork();
  if (network != nullptr && network->IsLoaded(AdSlot::backKey)) {
    // The network leaves the game when its advert closes (or could not show after all).
    network->Load(AdSlot::backKey, kBackKeyUnit, [](AdEvent event, const std::string& detail) {
      LogEvent(AdSlot::backKey, event, detail);
      // The handler given in LoadBackKeyAdvert only logs, while this one also quits, so it is
      // passed before Show can report an event.
      if (event == AdEvent::closed || event == AdEvent::failedToShow) QuitNow();
    });
    network->Show(AdSlot::backKey);  // a refused show reports failedToShow: the game quits then
    return;
  }
  QuitNow();
}

void RequestInterstitial(bool autoShow) {
  if (ADSController* controller = ADSController::Instance()) controller->RequestInterstitial(autoShow);
  else platform::Log().debug("ADSController.RequestInterstitial({}): no controller in this scene", autoShow);
}

void RequestRewardBasedVideo(bool autoShow, std::function<void(bool)> callBack) {
  if (ADSController* controller = ADSController::Instance()) {
    controller->RequestRewardBasedVideo(autoShow, std::move(callBack));
    return;
  }
  platform::Log().info("ADSController.RequestRewardBasedVideo({}): no controller; the video failed to load", autoShow);
  // The callback may be empty, and calling an empty std::function throws.
  if (callBack) std::move(callBack)(false);
}

void RequestRewardVideoFor(const std::string& reward, bool autoShow, std::function<void(bool)> callBack) {
  // Set first, because the answer may come before the request returns. A later request overwrites
  // it, so the payment follows the latest kind asked for.
  itemBonusViewAds = reward;
  RequestRewardBasedVideo(autoShow, std::move(callBack));
}

void RewardKeysSkis() {
  if (itemBonusViewAds == "Skis") {
    wallet::AddCapped(totalSkis, DrawAmount(numberSkisBonus), maxHoverboard);
    SaveSkis();
  } else if (itemBonusViewAds == "Key") {
    wallet::Add(totalKey, DrawAmount(numberKeyBonus));
    SaveKey();
  }
}

void ForfeitFreeRewardStock(const std::string& reward) {
  if (reward == "Skis") {
    // Widened before the negation, so that even the smallest int can be negated. A stock of 7 gets
    // -7 and ends at 0.
    wallet::Add(totalSkis, -std::int64_t{totalSkis});
    SaveSkis();
  } else if (reward == "Key") {
    wallet::Add(totalKey, -std::int64_t{totalKey});
    SaveKey();
  }
}

}  // namespace Modules
