// The adverts in the whole game, played by clicks on the shipped scenes: the free-reward
// dialogs' videos through the house adverts (paid once when watched to the end, never when the
// load or the show fails or the player closes early), the double-coins offer, the interstitial
// frequency, the splash, and leaving the game through the back-key advert.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Button.h"
#include "platform/DeviceServices.h"
#include "platform/HouseAds.h"
#include "platform/Input.h"
#include "platform/SettingsStore.h"
#include "platform/Text.h"
#include "sim/GameRun.h"
#include "state/RunServices.h"
#include "support/SceneClicks.h"
#include "support/StoredPress.h"
#include "support/TestAdvertising.h"
#include "ui/online/ADSController.h"
#include "ui/online/ModulesAds.h"
#include "ui/online/PageAchievement.h"

namespace {

using platform::AdEvent;
using platform::AdSlot;
using platform::GameObject;
using platform::HouseAdsBehaviour;
using testing_support::Click;
using testing_support::StoredPress;
using testing_support::TextOf;

// Drives the advert flow from button presses to payment, with one of two networks adopted by the
// engine. HouseAds plays adverts in game time, so those tests move the clock and look at what is
// on screen; TestAdvertising waits for the test to fire each event, which allows exact orders such
// as a reward reported twice. The network is installed right after the GameRun is built and before
// the clock moves, so the start of the game already meets it. Results are read from Modules, the
// controller's states and the settings store.
constexpr double kMenu = 6.5;  // the menu is up and the splash (1 s here) has gone

// The modules text is pasted behind the gameGuide entry, so it must be empty or begin with a
// comma, as in the hoverboard test.
std::string Scenario(const std::string& modules = "") {
  return R"({"modules": {"gameGuide": "NO")" + modules + R"(}, "settings": {"SaveTotalUseGame": 3, )" +
         StoredPress("GetKey", 60) + ", " + StoredPress("GetSkis", 60) + "}}";
}

// The engine takes ownership of the network, so the returned reference is good only while the
// engine keeps it. Videos last 2 s and full-screen adverts 1 s; the waits in the tests are built
// on these lengths.
platform::HouseAds& InstallHouseAds(GameRun& run, HouseAdsBehaviour behaviour = HouseAdsBehaviour::serves) {
  platform::HouseAdsOptions options;
  options.behaviour = behaviour;
  options.videoSeconds = 2.0f;
  options.fullScreenSeconds = 1.0f;
  auto network = std::make_unique<platform::HouseAds>(options);
  // Taken before the move, which leaves the unique_ptr empty.
  platform::HouseAds& ads = *network;
  run.engine.AdoptSystem<platform::Advertising>(std::move(network));
  return ads;
}

std::string Stored(GameRun& run, const char* key) {
  return run.engine.FindSystem<platform::SettingsStore>()->GetString(key);
}

bool Shown(const char* name) { return GameObject::Find(name) != nullptr; }

// A missing button counts as one that takes no presses, so a false result alone does not prove
// that the dialog is still open; the tests read TextStatus as well.
bool WatchButtonTakesPresses() {
  GameObject* button = GameObject::Find("ButtonViewAds");
  return button != nullptr && button->GetComponent<platform::Button>()->interactable();
}

// Opens the key (or hoverboard) dialog on the menu and presses its watch button.
void WatchFromTheDialog(GameRun& run, const char* plusButton) {
  // The clock first reaches the menu, and after the plus button it gets another 0.2 s for the
  // dialog to show its status. The two asserts make sure that the video is really on offer, since
  // otherwise a test expecting no payment would pass without having asked for one.
  run.RunUntil(kMenu);
  Click(plusButton);
  run.RunUntil(kMenu + 0.2);
  ASSERT_EQ(TextOf("TextStatus"), "Click view");
  ASSERT_TRUE(WatchButtonTakesPresses());
  Click("ButtonViewAds");
}

TEST(AdvertisingGame, AWatchedVideoPaysOneKeyAtItsEndSavedAtOnceAndTheWaitRestarts) {
  GameRun run(Scenario());
  platform::HouseAds& ads = InstallHouseAds(run);
  WatchFromTheDialog(run, "ButtonGetKeys");
  // Read after the press but before any further frame, so it is the balance before the video.
  const int keys = Modules::totalKey;
  // RunUntil with a condition stops at the first moment it holds and returns false if the time
  // runs out first.
  ASSERT_TRUE(run.RunUntil(kMenu + 2.0, [] { return Shown("HouseAd"); })) << "the video loads and shows by itself";
  EXPECT_EQ(ads.Shown()->slot, AdSlot::rewardedVideo);
  // With 0.1 s of the 2 s video gone, the countdown still has to read 2.
  run.RunUntil(run.Clock() + 0.1);
  EXPECT_EQ(TextOf("TextAdCountdown"), "Reward in 2");
  EXPECT_EQ(TextOf("TextAdNote"), "Watch to the end for your reward");
  EXPECT_EQ(Modules::totalKey, keys) << "nothing before the end";
  ASSERT_TRUE(run.RunUntil(run.Clock() + 3.0, [] { return !Shown("HouseAd"); }));
  EXPECT_EQ(Modules::totalKey, keys + 1) << "the default range pays exactly one key";
  EXPECT_EQ(Stored(run, "SaveKey"), std::to_string(keys + 1)) << "saved at once";
  // Leaves time for a late second payment to show up and for the dialog to display the new wait.
  run.RunUntil(run.Clock() + 1.5);
  EXPECT_EQ(TextOf("TextStatus"), "Please wait!");
  EXPECT_FALSE(WatchButtonTakesPresses());
  EXPECT_EQ(Modules::totalKey, keys + 1) << "paid once";
}

// Goes through the ways a video can end without a reward. Each case gets a new game, so the wait
// started by one case cannot block the watch button in the next.
TEST(AdvertisingGame, NoVideoToTheEndPaysNothingButTheWaitRestartsAnyway) {
  // byNetwork means that the test does nothing and the chosen behaviour ends the attempt; the
  // other two close a normally served video by hand.
  enum class Close { byNetwork, closeButton, backKey };
  struct Case {
    const char* what;
    HouseAdsBehaviour behaviour;
    Close close;
  } cases[] = {{"the load fails", HouseAdsBehaviour::loadFails, Close::byNetwork},
               {"the show fails", HouseAdsBehaviour::showFails, Close::byNetwork},
               {"closed early by the network's player", HouseAdsBehaviour::closedEarly, Close::byNetwork},
               {"closed early with the close button", HouseAdsBehaviour::serves, Close::closeButton},
               {"closed early with the back key", HouseAdsBehaviour::serves, Close::backKey}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameRun run(Scenario());
    InstallHouseAds(run, c.behaviour);
    WatchFromTheDialog(run, "ButtonGetKeys");
    const int keys = Modules::totalKey;
    if (c.close != Close::byNetwork) {
      ASSERT_TRUE(run.RunUntil(kMenu + 2.0, [] { return Shown("HouseAd"); }));
      // Half a second into a 2 s video, so the close comes well before the reward is due.
      run.RunUntil(run.Clock() + 0.5);
      if (c.close == Close::closeButton) Click("ButtonCloseAd");
      else run.simulator->Back();
    }
    // Long enough for a full video to have loaded and ended, so a wrongly paid key would be
    // counted by now.
    run.RunUntil(kMenu + 5.0);
    EXPECT_FALSE(Shown("HouseAd"));
    EXPECT_EQ(Modules::totalKey, keys);
    EXPECT_EQ(TextOf("TextStatus"), "Please wait!");
  }
}

// From 9998 a reward of one lands on 9999 and a reward of two has to be cut to it; from 9999
// either must add nothing.
TEST(AdvertisingGame, AHoverboardVideoStopsAtTheCap) {
  for (const int before : {9998, 9999}) {
    SCOPED_TRACE(before);
    GameRun run(Scenario(R"(, "totalSkis": )" + std::to_string(before)));
    InstallHouseAds(run);
    WatchFromTheDialog(run, "ButtonGetSkis");
    run.RunUntil(kMenu + 4.0);
    EXPECT_EQ(Modules::itemBonusViewAds, "Skis");
    EXPECT_EQ(Modules::totalSkis, 9999) << "one or two boards, never past 9999";
  }
}

TEST(AdvertisingGame, PressingTwiceWhileTheVideoLoadsLoadsOnceAndAVideoPaysOnce) {
  GameRun run(Scenario());
  auto double_ = std::make_unique<testing_support::TestAdvertising>();
  // The reference is taken before the move hands the double to the engine; it is used afterwards
  // to fire events and count calls.
  testing_support::TestAdvertising& network = *double_;
  run.engine.AdoptSystem<platform::Advertising>(std::move(double_));
  WatchFromTheDialog(run, "ButtonGetKeys");
  const int keys = Modules::totalKey;
  // No frame runs between the two presses and the double has not answered yet, so the second one
  // meets a request that is still loading.
  Click("ButtonViewAds");  // again, in the same moment
  EXPECT_EQ(network.Loads(AdSlot::rewardedVideo), 1);
  ADSController& ads = *ADSController::Instance();
  EXPECT_EQ(ads.rewardState, AdsState::Loading);
  network.Fire(AdSlot::rewardedVideo, AdEvent::loaded);  // shown at once: the request asked so
  EXPECT_EQ(network.Shows(AdSlot::rewardedVideo), 1);
  // The state returns to None as soon as the video is shown, before its reward or close is
  // reported.
  EXPECT_EQ(ads.rewardState, AdsState::None);
  EXPECT_EQ(Modules::totalKey, keys) << "a load pays nothing";
  // Only this first report may pay. The repeat before the close and the one after it must find the
  // reward already settled, so three reports add one key.
  network.Fire(AdSlot::rewardedVideo, AdEvent::rewarded);
  network.Fire(AdSlot::rewardedVideo, AdEvent::rewarded);  // a network that reports twice
  network.Fire(AdSlot::rewardedVideo, AdEvent::closed);
  network.Fire(AdSlot::rewardedVideo, AdEvent::rewarded);  // and after the close
  EXPECT_EQ(Modules::totalKey, keys + 1);
}

TEST(AdvertisingGame, AFailedLoadIsAnErrorAndTheNextRequestLoadsAgain) {
  GameRun run(Scenario());
  auto double_ = std::make_unique<testing_support::TestAdvertising>();
  testing_support::TestAdvertising& network = *double_;
  run.engine.AdoptSystem<platform::Advertising>(std::move(double_));
  run.RunUntil(kMenu);
  ADSController& ads = *ADSController::Instance();
  int answers = 0, paid = 0;
  // Counts the answers and the paid ones separately, so a listener called once too often is
  // noticed even when it is told that nothing was watched.
  const auto listen = [&](bool watched) {
    ++answers;
    paid += watched ? 1 : 0;
  };
  // With false the video is loaded but not shown; with true, as further down, it is shown as soon
  // as it is loaded.
  ads.RequestRewardBasedVideo(false, listen);
  network.Fire(AdSlot::rewardedVideo, AdEvent::failedToLoad);
  EXPECT_EQ(ads.rewardState, AdsState::Error);
  // The Error state must not block a new request, so the load count goes to 2.
  ads.RequestRewardBasedVideo(false, listen);
  EXPECT_EQ(network.Loads(AdSlot::rewardedVideo), 2);
  network.Fire(AdSlot::rewardedVideo, AdEvent::loaded);
  EXPECT_EQ(ads.rewardState, AdsState::Loaded);
  EXPECT_EQ(network.Shows(AdSlot::rewardedVideo), 0) << "not asked to show itself";
  network.showSucceeds = false;
  // The video is already loaded, so this request goes straight to the show, which the double now
  // refuses.
  ads.RequestRewardBasedVideo(true, listen);
  network.Fire(AdSlot::rewardedVideo, AdEvent::failedToShow);
  network.Fire(AdSlot::rewardedVideo, AdEvent::rewarded);  // never shown: pays nothing
  EXPECT_EQ(ads.rewardState, AdsState::None);
  // The stray reward above would have made this 4 and the paid count 1 if the listener were still
  // attached.
  EXPECT_EQ(answers, 3);  // failed, loaded, failed to show
  EXPECT_EQ(paid, 0);
}

// Follows the states of two slots: a request loads from None and is ignored while Loading or
// Loaded, and showing the advert brings the state back to None.
TEST(AdvertisingGame, TheKeptInterstitialAndTheNativeAdvertFollowTheirStates) {
  GameRun run(Scenario());
  auto double_ = std::make_unique<testing_support::TestAdvertising>();
  testing_support::TestAdvertising& network = *double_;
  run.engine.AdoptSystem<platform::Advertising>(std::move(double_));
  run.RunUntil(kMenu);
  ADSController& ads = *ADSController::Instance();
  // The main page asked at its reset; asking again while it loads loads nothing more.
  EXPECT_EQ(network.Loads(AdSlot::interstitial), 1);
  EXPECT_EQ(ads.interstitialState, AdsState::Loading);
  Modules::RequestInterstitial(false);
  EXPECT_EQ(network.Loads(AdSlot::interstitial), 1);
  network.Fire(AdSlot::interstitial, AdEvent::loaded);
  EXPECT_EQ(ads.interstitialState, AdsState::Loaded);
  EXPECT_EQ(network.Shows(AdSlot::interstitial), 0) << "kept loaded; nothing in the game shows it";
  Modules::RequestInterstitial(false);
  EXPECT_EQ(network.Loads(AdSlot::interstitial), 1) << "one is loaded already";
  // Asking with true for an advert that is already loaded shows it without another load.
  ads.RequestInterstitial(true);
  EXPECT_EQ(network.Shows(AdSlot::interstitial), 1);
  EXPECT_EQ(ads.interstitialState, AdsState::None);
  // After the show the state is None, so this starts a new load, which then fails.
  ads.RequestInterstitial(false);
  network.Fire(AdSlot::interstitial, AdEvent::failedToLoad);
  EXPECT_EQ(ads.interstitialState, AdsState::Error);

  ads.RequestNativeExpressAdView(platform::Vec4(0.0f, 0.0f, 320.0f, 150.0f));
  // Arrives while the first request is still loading, so the load count must stay at 1.
  ads.RequestNativeExpressAdView(platform::Vec4(0.0f, 0.0f, 320.0f, 150.0f));
  EXPECT_EQ(network.Loads(AdSlot::native), 1);
  network.Fire(AdSlot::native, AdEvent::loaded);
  ads.RequestNativeExpressAdView(platform::Vec4(0.0f, 0.0f, 320.0f, 150.0f));
  EXPECT_EQ(network.Loads(AdSlot::native), 1) << "ignored while loaded";
  EXPECT_EQ(ads.nativeState, AdsState::Loaded);
  // For the native advert it is the opening event that ends the Loaded state.
  network.Fire(AdSlot::native, AdEvent::opening);
  EXPECT_EQ(ads.nativeState, AdsState::None);
}

TEST(AdvertisingGame, TurningTheScreenReloadsTheNetworksBannerWhereOneShows) {
  GameRun run(Scenario());
  auto double_ = std::make_unique<testing_support::TestAdvertising>();
  testing_support::TestAdvertising& network = *double_;
  run.engine.AdoptSystem<platform::Advertising>(std::move(double_));
  run.RunUntil(kMenu);
  auto* input = run.engine.FindSystem<platform::InputSystem>();
  // Changes the screen size and runs a few frames' worth of time, so the game can notice the turn
  // before the counts are read.
  const auto turn = [&](int width, int height) {
    input->SetScreenSize(width, height);
    run.RunUntil(run.Clock() + 0.05);
  };
  turn(1280, 720);  // no banner: nothing to reload
  EXPECT_EQ(network.Loads(AdSlot::networkBanner), 0);
  // The banner is loaded and shown directly on the network, without the game asking, so this call
  // is the first of the loads counted below.
  network.Load(AdSlot::networkBanner, "banner", nullptr);
  network.Fire(AdSlot::networkBanner, AdEvent::loaded);
  ASSERT_TRUE(network.Show(AdSlot::networkBanner));
  // The size changes but the width stays the larger side, so no reload may follow.
  turn(1280, 700);  // still landscape
  EXPECT_EQ(network.Loads(AdSlot::networkBanner), 1);
  turn(720, 1280);
  EXPECT_EQ(network.Loads(AdSlot::networkBanner), 2) << "removed and loaded again";
  // The test does not call Show again: the game itself must put the banner back once the new load
  // is reported.
  network.Fire(AdSlot::networkBanner, AdEvent::loaded);
  EXPECT_TRUE(network.OnScreen(AdSlot::networkBanner)) << "and shown in its place";
}

// The save starts with 1000 coins and the run earns 250, so the end of the run stores 1250. A
// watched video pays the same 250 again, giving 1500; one closed early leaves 1250 and the button
// usable for another try.
TEST(AdvertisingGame, TheResultsPageDoublesTheRunsCoinsForAWatchedVideoOnly) {
  for (const bool watched : {false, true}) {
    SCOPED_TRACE(watched ? "watched" : "closed early");
    GameRun run(R"({"modules": {"gameGuide": "NO", "totalScore": 100000, "bonusFirst": 1, "totalCoin": 1000}})");
    InstallHouseAds(run, watched ? HouseAdsBehaviour::serves : HouseAdsBehaviour::closedEarly);
    run.RunUntil(kMenu);
    run.simulator->Tap(platform::Vec2(240.0f, 400.0f));
    // This limit is a moment on the game clock, not a length of time counted from here.
    ASSERT_TRUE(run.RunUntil(20.0, [] { return Modules::statusGame == StatusGame::play; }));
    // The status and the run's coins must be set before HandleGameOver, which adds those coins to
    // the total.
    Modules::statusGame = StatusGame::over;
    Modules::coinPlayer = 250;
    Modules::Lifecycle().HandleGameOver();  // the run ends: its coins are saved, the results page opens
    ASSERT_EQ(Modules::totalCoin, 1250);
    run.RunUntil(run.Clock() + 2.0);  // the interstitial of the run's end closes by itself
    ASSERT_TRUE(Modules::containAchievement->activeInHierarchy());
    Click("DoubleCoin");
    run.RunUntil(run.Clock() + 4.0);
    EXPECT_EQ(Modules::itemBonusViewAds, "DoubleCoins");
    EXPECT_EQ(Modules::totalCoin, watched ? 1500 : 1250);
    EXPECT_EQ(Stored(run, "SaveCoin"), watched ? "1500" : "1250") << "saved at once";
    EXPECT_EQ(GameObject::Find("DoubleCoin")->GetComponent<platform::Button>()->interactable(), !watched)
        << "a doubled run cannot be doubled again";
  }
}

// Each round starts a run from the menu, pauses it and goes home, which is one advertising moment.
// With a frequency of two the first is skipped, the second shows and the third is skipped again.
TEST(AdvertisingGame, EveryOtherMomentShowsTheInterstitialWithAFrequencyOfTwo) {
  GameRun run(R"({"modules": {"gameGuide": "NO", "timeShowInterstitial": 2}})");
  platform::HouseAds& ads = InstallHouseAds(run);
  run.RunUntil(kMenu);
  EXPECT_EQ(Modules::AdNetwork(), static_cast<platform::Advertising*>(&ads));
  std::string pattern;
  for (int moment = 0; moment < 3; ++moment) {
    run.simulator->Tap(platform::Vec2(240.0f, 400.0f));
    ASSERT_TRUE(run.RunUntil(run.Clock() + 10.0, [] { return Modules::statusGame == StatusGame::play; }));
    Click("ButtonPause");
    run.RunUntil(run.Clock() + 0.5);
    Click("ButtonHome");  // an advertising moment
    run.RunUntil(run.Clock() + 0.1);
    // The slot is compared too, so an advert of another kind on screen does not count as the
    // interstitial.
    pattern += ads.Shown() != nullptr && ads.Shown()->slot == AdSlot::networkInterstitial ? 'S' : '-';
    // Outlasts the 1 s advert, so the next tap reaches the menu and not an advert above it.
    run.RunUntil(run.Clock() + 1.5);
  }
  EXPECT_EQ(pattern, "-S-");
}

TEST(AdvertisingGame, TheSplashShowsAtTheStartAndGoes) {
  GameRun run(Scenario());
  platform::HouseAds& ads = InstallHouseAds(run);
  // Stops at the first moment an advert is up, so the time added below is measured from its
  // appearance.
  ASSERT_TRUE(run.RunUntil(kMenu, [&] { return ads.Shown() != nullptr; }));
  EXPECT_EQ(ads.Shown()->slot, AdSlot::splash);
  EXPECT_TRUE(Shown("HouseAd"));
  EXPECT_EQ(TextOf("TextAdTag"), "ADVERT");
  EXPECT_FALSE(Shown("TextAdNote")) << "no reward to wait for";
  // 0.2 s more than the 1 s a full-screen advert lasts.
  run.RunUntil(run.Clock() + 1.2);
  EXPECT_FALSE(Shown("HouseAd"));
}

TEST(AdvertisingGame, TheBackKeyClosesAnAdvertAndTheMenuUnderItHearsNothing) {
  GameRun run(R"({"modules": {"gameGuide": "NO"}, "settings": {"SaveTotalUseGame": 1}})");  // no rate prompt yet
  platform::HouseAds& ads = InstallHouseAds(run);
  run.RunUntil(kMenu);
  // The splash has to be gone, or the next check could mistake it for the interstitial.
  ASSERT_EQ(ads.Shown(), nullptr);
  Modules::CheckShowAds();  // the second network's interstitial over the menu
  ASSERT_NE(ads.Shown(), nullptr);
  run.RunUntil(run.Clock() + 0.2);
  run.simulator->Back();
  // Only 0.4 s of the advert's 1 s have passed by the check, so its absence is due to the key and
  // not to its own end.
  run.RunUntil(run.Clock() + 0.2);
  EXPECT_EQ(ads.Shown(), nullptr);
  EXPECT_FALSE(Shown("HouseAd"));
  EXPECT_FALSE(Shown("MesSetting")) << "the back key on the menu opens the settings, but it was the advert's";
  run.simulator->Back();
  run.RunUntil(run.Clock() + 0.5);
  EXPECT_TRUE(Shown("MesSetting")) << "with no advert up it is the menu's again";
}

TEST(AdvertisingGame, QuittingShowsTheBackKeyAdvertFirstWhenThereIsOne) {
  // The flag tells whether an advert must come between the quit button and the quit request;
  // without one the game has to ask to quit directly.
  struct Case {
    HouseAdsBehaviour behaviour;
    bool advert;
  } cases[] = {{HouseAdsBehaviour::serves, true}, {HouseAdsBehaviour::loadFails, false},
               {HouseAdsBehaviour::showFails, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(platform::HouseAdsBehaviourName(c.behaviour)));
    GameRun run(Scenario());
    platform::HouseAds& ads = InstallHouseAds(run, c.behaviour);
    run.RunUntil(kMenu);
    auto* device = run.engine.FindSystem<platform::DeviceServices>();
    Click("ButtonSetting");
    run.RunUntil(kMenu + 0.5);
    Click("ButtonQuitGame");
    run.RunUntil(kMenu + 0.6);
    // Checked 0.1 s after the press: with an advert up the request must still be held back.
    EXPECT_EQ(device->QuitRequested(), !c.advert);
    if (!c.advert) continue;
    ASSERT_NE(ads.Shown(), nullptr);
    EXPECT_EQ(ads.Shown()->slot, AdSlot::backKey);
    // Runs past the advert's 1 s, so it closes by itself and the quit follows without another
    // press.
    run.RunUntil(kMenu + 2.0);
    EXPECT_TRUE(device->QuitRequested()) << "closing the advert leaves the game";
  }
}

}  // namespace
