// The full-screen advert frequency; the second advertising network itself is not built yet.
#include "ui/online/ModulesAds.h"

#include <cstdint>
#include <utility>

#include "state/ModulesRun.h"
#include "state/ModulesTunables.h"
#include "platform/Log.h"

namespace Modules {

void CheckShowAds() {
  hideBanner();
  // In 64 bits, so that an absurd frequency cannot overflow.
  if (std::int64_t{runTimeShowInterstitial} < std::int64_t{timeShowInterstitial} - 1) {
    ++runTimeShowInterstitial;
    return;
  }
  showInterstitial();
  runTimeShowInterstitial = 0;
}

void showInterstitial() {
  platform::Log().debug("Modules.showInterstitial: the second advertising network is not built yet");
}

void hideBanner() {
  platform::Log().debug("Modules.hideBanner: the second advertising network is not built yet");
}

void RequestInterstitial(bool autoShow) {
  platform::Log().debug("ADSController.RequestInterstitial({}): no advertising SDK in this build", autoShow);
}

void RequestRewardBasedVideo(bool autoShow, std::function<void(bool)> callBack) {
  platform::Log().debug("ADSController.RequestRewardBasedVideo({}): no advertising SDK in this build; the video "
                        "failed to load",
                        autoShow);
  if (callBack) std::move(callBack)(false);
}

}  // namespace Modules
