// The advertising moments of Modules: the full-screen advert frequency and the second network's
// banner and interstitial.
#pragma once

namespace Modules {

// One advertising moment (the end of a run, home from the pause dialog): the banner goes, and
// every timeShowInterstitial-th moment shows a full-screen advert.
void CheckShowAds();

// The second advertising network's interstitial (shown, then the next one loaded).
void showInterstitial();
// Removes the second advertising network's banner at the top of the screen.
void hideBanner();

}  // namespace Modules
