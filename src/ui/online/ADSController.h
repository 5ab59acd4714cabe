// The advertising SDK's side of the game: the rewarded video the free-reward dialogs and the
// double-coins offer ask for, the full-screen advert the main page keeps loaded, and the banner
// and native advert (available, not used by the game). One per game scene; the live one is
// Instance(). It reaches the network through platform::Advertising (none: every request fails).
#pragma once

#include <functional>
#include <string>

#include "platform/Advertising.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

// The load state of one advertisement format. `Created` is declared and never entered.
enum class AdsState : int { None = 0, Created = 1, Loading = 2, Loaded = 3, Error = 4 };

const char* AdsStateName(AdsState state);

class ADSController : public platform::ComponentT<ADSController> {
 public:
  const char* TypeName() const override { return "ADSController"; }
  static void RegisterMethods(platform::MethodTable& table);

  // The live controller of the game scene, or null.
  static ADSController* Instance();

  // Advert unit identifiers per format and platform; the Android ones are used.
  std::string bannerAndroid = "house-banner", bannerIOS = "house-banner";
  std::string interstitialAndroid = "house-interstitial", interstitialIOS = "house-interstitial";
  std::string nativeAndroid = "house-native", nativeIOS = "house-native";
  std::string rewardAndroid = "house-rewarded", rewardIOS = "house-rewarded";

  AdsState interstitialState = AdsState::None, nativeState = AdsState::None, rewardState = AdsState::None;
  bool interstitialAutoShow = false, rewardVideoAutoShow = false;
  // Hears false when a video could not be had (or has just loaded), true once one was watched to
  // the end. A single slot: the last request decides who is rewarded.
  std::function<void(bool)> callBack;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void RequestRewardBasedVideo(bool autoShow, std::function<void(bool)> onResult);
  void ShowRewardBasedVideo();
  void RequestInterstitial(bool autoShow);
  void ShowInterstitial();
  void DestroyInterstitial();
  void RequestBanner();
  void ShowBanner();
  void HideBanner();
  void DestroyBanner();
  void RequestNativeExpressAdView(platform::Vec4 rect);
  void ShowNativeExpress();
  void HideNativeExpress();
  void DestroyNativeExpress();

 private:
  void OnRewardEvent(platform::AdEvent event, const std::string& detail);
  void OnInterstitialEvent(platform::AdEvent event, const std::string& detail);
  void OnNativeEvent(platform::AdEvent event, const std::string& detail);
  void AnswerRequester(bool watched);
  // A listener that reaches this controller only while it lives.
  template <class Handler>
  platform::AdListener ListenerFor(Handler handler);

  // Set while a shown video may still pay: cleared by its reward, so that it pays once.
  bool videoOnScreen_ = false;
};
