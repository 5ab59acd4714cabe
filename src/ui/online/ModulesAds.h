// The advertising moments of Modules: the full-screen advert frequency and the second network's
// banner and interstitial.
#pragma once

#include <functional>

namespace Modules {

// One advertising moment (the end of a run, home from the pause dialog): the banner goes, and
// every timeShowInterstitial-th moment shows a full-screen advert.
void CheckShowAds();

// The second advertising network's interstitial (shown, then the next one loaded).
void showInterstitial();
// Removes the second advertising network's banner at the top of the screen.
void hideBanner();

// The advertising SDK's full-screen advert, kept loaded: the main page asks at every reset.
// No SDK is linked into this build, so the request is only logged.
void RequestInterstitial(bool autoShow);

// Asks for a rewarded video; `callBack` hears false when none can be had and true once one was
// watched to the end. The last request's callback is the one rewarded. No SDK is linked into
// this build: every request fails to load, so the callback hears false at once.
void RequestRewardBasedVideo(bool autoShow, std::function<void(bool)> callBack);

}  // namespace Modules
