// The advertising operations of Modules: the full-screen advert frequency, the second network
// (its start with the splash advert, its interstitial, banner and back-key advert), the requests
// the pages make of the advertising SDK's controller (ADSController), and the rewarded video's
// payment. The owner of itemBonusViewAds.
#pragma once

#include <functional>
#include <string>

#include "platform/Advertising.h"

namespace Modules {

// The game's advertising network (an engine system), or null when none is installed.
platform::Advertising* AdNetwork();

// One advertising moment (the end of a run, home from the pause dialog): the banner goes, and
// every timeShowInterstitial-th moment shows a full-screen advert.
void CheckShowAds();

// Starts the second advertising network: it loads its first interstitial (a later start finds it
// loading or loaded), and with `splash` also shows its start-up advert as soon as one has loaded.
void InitialiseSecondNetwork(bool splash);
// The second advertising network's interstitial, when one is loaded; then the next one loads.
void showInterstitial();
// Removes the second advertising network's banner at the top of the screen.
void hideBanner();

// The second network's banner, reloaded after the screen turned: when one is on the screen it is
// removed and a new one loaded and shown in its place; nothing otherwise.
void ReloadNetworkBanner();

// The player leaves the game: the second network's back-key advert shows when one is loaded and
// the game quits when it closes; without one the game quits at once.
void QuitThroughBackKeyAdvert();
// Loads the back-key advert that QuitThroughBackKeyAdvert shows.
void LoadBackKeyAdvert();

// The advertising SDK's full-screen advert, kept loaded: the main page asks at every reset.
void RequestInterstitial(bool autoShow);

// Asks the controller for a rewarded video; `callBack` hears false when none can be had (and when
// one has just loaded) and true once one was watched to the end. The last request's callback is
// the one rewarded. Without a controller the callback hears false at once.
void RequestRewardBasedVideo(bool autoShow, std::function<void(bool)> callBack);
// The same, after setting what the video pays (itemBonusViewAds: "Key", "Skis", "DoubleCoins").
void RequestRewardVideoFor(const std::string& reward, bool autoShow, std::function<void(bool)> callBack);

// The reward of a watched video, by itemBonusViewAds: "Skis" a draw from numberSkisBonus
// hoverboards (capped at maxHoverboard), "Key" a draw from numberKeyBonus keys; saved at once.
// Any other value pays nothing here.
void RewardKeysSkis();

// A device clock set back past the last watch: the whole stock the free-reward dialog of
// `reward` ("Key" or "Skis") pays goes, saved at once.
void ForfeitFreeRewardStock(const std::string& reward);

}  // namespace Modules
