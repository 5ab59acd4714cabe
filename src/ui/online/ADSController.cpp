/*
 * Requests, shows and discards adverts through the network that Modules::AdNetwork() returns,
 * looked up afresh and checked for null by each operation. A request starts a load and marks its
 * format Loading; the network's later events, handed to a listener, move that state to Loaded,
 * Error or back to None. For the video and the interstitial an auto-show flag, kept from the
 * request, lets the loaded event put the advert on the screen. The video also answers its
 * requester through a single callback slot, and pays only while a video counts as shown. The
 * banner keeps no state.
 */
#include "ui/online/ADSController.h"

#include <utility>

#include "platform/Log.h"
#include "platform/MethodRegistry.h"
#include "ui/online/ModulesAds.h"

using platform::AdEvent;
using platform::AdSlot;

namespace {

// A function-local static is built on first use, so it is ready however early Instance() is
// called.
platform::Ref<ADSController>& Live() {
  static platform::Ref<ADSController> live{"ADSController.Instance"};
  return live;
}

// The detail text comes from the network, so it is escaped before it enters the log line; when it
// is empty the colon is left out as well.
void LogEvent(AdSlot slot, AdEvent event, const std::string& detail) {
  platform::Log().info("ADSController: {} {}{}{}", platform::AdSlotName(slot), platform::AdEventName(event),
                       detail.empty() ? "" : ": ", platform::EscapeForLog(detail));
}

}  // namespace

const char* AdsStateName(AdsState state) {
  switch (state) {
    case AdsState::None: return "None";
    case AdsState::Created: return "Created";
    case AdsState::Loading: return "Loading";
    case AdsState::Loaded: return "Loaded";
    case AdsState::Error: return "Error";
  }
  // Reached only by a value outside the five states, such as one made by a cast from int.
  return "None";
}

// Callers that find a method by its text depend on these strings, so a renamed method should keep
// its old string or have those callers changed with it.
void ADSController::RegisterMethods(platform::MethodTable& table) {
  table.Add("ShowRewardBasedVideo", &ADSController::ShowRewardBasedVideo);
  table.Add("RequestInterstitial", &ADSController::RequestInterstitial);
  table.Add("ShowInterstitial", &ADSController::ShowInterstitial);
  table.Add("DestroyInterstitial", &ADSController::DestroyInterstitial);
  table.Add("RequestBanner", &ADSController::RequestBanner);
  table.Add("ShowBanner", &ADSController::ShowBanner);
  table.Add("HideBanner", &ADSController::HideBanner);
  table.Add("DestroyBanner", &ADSController::DestroyBanner);
}

ADSController* ADSController::Instance() { return Live().Get(); }

// A later controller takes the place of an earlier one without asking; OnDestroy allows for this
// by comparing before it clears.
void ADSController::Awake() { Live() = platform::Ref<ADSController>(this); }

void ADSController::Start() {
  // The video's events are subscribed with each load; the second network starts here unless the
  // start-up did it already.
  Modules::InitialiseSecondNetwork(false);
}

void ADSController::OnDestroy() {
  // When the next scene's controller has registered itself first, the old one's end must not wipe
  // out the new reference.
  if (Live().Get() == this) Live() = platform::Ref<ADSController>();
  if (platform::Advertising* network = Modules::AdNetwork())
    for (AdSlot slot : {AdSlot::rewardedVideo, AdSlot::interstitial, AdSlot::banner, AdSlot::native}) network->Destroy(slot);
}

template <class Handler>
platform::AdListener ADSController::ListenerFor(Handler handler) {
  // Events can arrive after the scene has gone. Holding a Ref instead of `this` turns such a late
  // call into nothing. The handler is a pointer to a member function, so one template serves the
  // video, the interstitial and the native advert.
  return [self = platform::Ref<ADSController>(this), handler](AdEvent event, const std::string& detail) {
    if (ADSController* controller = self.Get()) (controller->*handler)(event, detail);
  };
}

// ---- Rewarded video ----

void ADSController::RequestRewardBasedVideo(bool autoShow, std::function<void(bool)> onResult) {
  // Stored before any early return, so that a failure below is reported to the new requester and
  // not to the previous one.
  callBack = std::move(onResult);
  platform::Advertising* network = Modules::AdNetwork();
  if (network == nullptr) {
    platform::Log().info("ADSController: no advertising network; the rewarded video failed to load");
    rewardState = AdsState::Error;
    AnswerRequester(false);
    return;
  }
  if (rewardState == AdsState::Loaded && autoShow) {
    if (network->IsLoaded(AdSlot::rewardedVideo)) {
      ShowRewardBasedVideo();
      // The video is used up once shown; None makes the next request load another.
      rewardState = AdsState::None;
      rewardVideoAutoShow = false;
    }
    return;
  }
  // A load under way is not started twice. A request without auto-show followed by one with it,
  // both during the same load, gives one load, shown on arrival, with the second requester
  // answered.
  if (rewardState != AdsState::Loading) {
    network->Load(AdSlot::rewardedVideo, rewardAndroid, ListenerFor(&ADSController::OnRewardEvent));
    rewardState = AdsState::Loading;
  }
  rewardVideoAutoShow = autoShow;
}

// Also callable by name, at any moment, so it makes its own checks and does nothing when no video
// is ready.
void ADSController::ShowRewardBasedVideo() {
  platform::Advertising* network = Modules::AdNetwork();
  if (network == nullptr || !network->IsLoaded(AdSlot::rewardedVideo)) return;
  // While this is false a rewarded event pays nothing, so a showing the network refuses cannot
  // earn a reward.
  videoOnScreen_ = network->Show(AdSlot::rewardedVideo);
}

void ADSController::OnRewardEvent(AdEvent event, const std::string& detail) {
  LogEvent(AdSlot::rewardedVideo, event, detail);
  switch (event) {
    case AdEvent::loaded:
      rewardState = AdsState::Loaded;
      // Loading earns nothing yet, so the requester hears false here and may hear true later for
      // the same video. The auto-show flag is read after the answer: a requester that asks again
      // with auto-show from inside it shows the video there and clears the flag, so it is not
      // shown a second time below.
      AnswerRequester(false);
      if (rewardVideoAutoShow) {
        platform::Advertising* network = Modules::AdNetwork();
        if (network != nullptr && network->IsLoaded(AdSlot::rewardedVideo)) {
          ShowRewardBasedVideo();
          rewardState = AdsState::None;
          rewardVideoAutoShow = false;
        }
      }
      break;
    case AdEvent::failedToLoad:
      rewardState = AdsState::Error;
      AnswerRequester(false);
      break;
    case AdEvent::rewarded:
      // Only a video on the screen pays, and only once.
      if (!videoOnScreen_) break;
      videoOnScreen_ = false;
      AnswerRequester(true);
      break;
    // Back to None, not Error: the loaded video is gone, and the next request starts a fresh load.
    case AdEvent::failedToShow:
      rewardState = AdsState::None;
      videoOnScreen_ = false;
      AnswerRequester(false);
      break;
    // From here a rewarded event is ignored, so a reward counts only when it arrives before the
    // close.
    case AdEvent::closed: videoOnScreen_ = false; break;
    default: break;
  }
}

// The slot is not emptied after an answer: the same requester hears further results until another
// request replaces it. An empty slot is passed over.
void ADSController::AnswerRequester(bool watched) {
  // A copy: the requester may ask again from inside and replace the slot.
  if (const std::function<void(bool)> answer = callBack) answer(watched);
}

// ---- Interstitial ----

void ADSController::RequestInterstitial(bool autoShow) {
  platform::Advertising* network = Modules::AdNetwork();
  if (network == nullptr) {
    platform::Log().debug("ADSController.RequestInterstitial({}): no advertising network", autoShow);
    return;
  }
  if (interstitialState == AdsState::Loaded && autoShow) {
    if (network->IsLoaded(AdSlot::interstitial)) ShowInterstitial();
    return;
  }
  // Two things hold back a new load: one already under way, and an advert the network still holds,
  // whatever the state kept here says.
  if (interstitialState != AdsState::Loading && !network->IsLoaded(AdSlot::interstitial)) {
    network->Load(AdSlot::interstitial, interstitialAndroid, ListenerFor(&ADSController::OnInterstitialEvent));
    interstitialState = AdsState::Loading;
  }
  // Set even when no load was started, so a request made during a load decides whether the advert
  // on its way shows itself.
  interstitialAutoShow = autoShow;
}

void ADSController::ShowInterstitial() {
  platform::Advertising* network = Modules::AdNetwork();
  if (network == nullptr || !network->IsLoaded(AdSlot::interstitial)) return;
  network->Show(AdSlot::interstitial);
  // One showing uses up the auto-show wish; the next advert waits for its own request.
  interstitialAutoShow = false;
  interstitialState = AdsState::None;
}

void ADSController::DestroyInterstitial() {
  if (platform::Advertising* network = Modules::AdNetwork()) network->Destroy(AdSlot::interstitial);
  interstitialState = AdsState::None;
}

void ADSController::OnInterstitialEvent(AdEvent event, const std::string& detail) {
  LogEvent(AdSlot::interstitial, event, detail);
  if (event == AdEvent::loaded) {
    // Must come before the showing, which ends by setting None; the other way round, an advert
    // already shown would stay marked Loaded.
    interstitialState = AdsState::Loaded;
    if (interstitialAutoShow) ShowInterstitial();
  } else if (event == AdEvent::failedToLoad) {
    interstitialState = AdsState::Error;
  } else if (event == AdEvent::failedToShow) {
    interstitialState = AdsState::None;
  }
}

// ---- Banner and native advert (available; the game shows neither) ----

void ADSController::RequestBanner() {
  // With no state to update, the listener captures nothing and only logs, so it does not depend on
  // this controller's lifetime.
  if (platform::Advertising* network = Modules::AdNetwork())
    network->Load(AdSlot::banner, bannerAndroid, [](AdEvent event, const std::string& detail) {
      LogEvent(AdSlot::banner, event, detail);
    });
}

void ADSController::ShowBanner() {
  if (platform::Advertising* network = Modules::AdNetwork()) network->Show(AdSlot::banner);
}

void ADSController::HideBanner() {
  if (platform::Advertising* network = Modules::AdNetwork()) network->Hide(AdSlot::banner);
}

void ADSController::DestroyBanner() {
  if (platform::Advertising* network = Modules::AdNetwork()) network->Destroy(AdSlot::banner);
}

void ADSController::RequestNativeExpressAdView(platform::Vec4 rect) {
  // Only None and Error lead to a load, so repeated calls do not stack up requests.
  if (nativeState == AdsState::Loading || nativeState == AdsState::Loaded) return;
  platform::Advertising* network = Modules::AdNetwork();
  if (network == nullptr) return;
  platform::Log().debug("ADSController: a {}x{} native advert at the top", rect.z, rect.w);
  network->Load(AdSlot::native, nativeAndroid, ListenerFor(&ADSController::OnNativeEvent));
  nativeState = AdsState::Loading;
}

void ADSController::ShowNativeExpress() {
  if (platform::Advertising* network = Modules::AdNetwork()) network->Show(AdSlot::native);
}

void ADSController::HideNativeExpress() {
  if (platform::Advertising* network = Modules::AdNetwork()) network->Hide(AdSlot::native);
}

void ADSController::DestroyNativeExpress() {
  if (platform::Advertising* network = Modules::AdNetwork()) network->Destroy(AdSlot::native);
  nativeState = AdsState::None;
}

void ADSController::OnNativeEvent(AdEvent event, const std::string& detail) {
  LogEvent(AdSlot::native, event, detail);
  // Opening the advert counts as using it up: the state returns to None and the next request may
  // load another.
  if (event == AdEvent::loaded) nativeState = AdsState::Loaded;
  else if (event == AdEvent::failedToLoad) nativeState = AdsState::Error;
  else if (event == AdEvent::opening) nativeState = AdsState::None;
}
