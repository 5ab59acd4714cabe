// The house-ads network's sequencing: loads report after their delay, a shown advert counts down
// on unscaled time and closes itself, a rewarded video reports its reward once at the end of its
// countdown and never when closed earlier, and each failing behaviour fails where it says. The
// null network fails every load at the next frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Advertising.h"
#include "platform/Engine.h"
#include "platform/HouseAds.h"

namespace {

using platform::AdEvent;
using platform::AdSlot;
using platform::HouseAds;
using platform::HouseAdsBehaviour;

// Drives the advertising networks through engine frames and compares the events they report with
// an exact list. Install puts a house network with short, known times into the engine, Recorder
// makes listeners that append labelled events to one shared list, and Run advances the frames that
// move loading and countdowns on. Because the listeners share the list, a test checks the order of
// events across slots as well as within one.
class HouseAdsTest : public testing::Test {
 protected:
  HouseAds& Install(HouseAdsBehaviour behaviour) {
    platform::HouseAdsOptions options;
    options.behaviour = behaviour;
    options.loadSeconds = 0.5f;
    options.videoSeconds = 2.0f;
    options.fullScreenSeconds = 1.0f;
    options.earlyCloseSeconds = 0.5f;
    // The reference is taken before ownership moves to the engine. Moving the pointer leaves the
    // object where it is, so the reference stays good while the engine keeps the network.
    auto network = std::make_unique<HouseAds>(options);
    HouseAds& ads = *network;
    engine.AdoptSystem<platform::Advertising>(std::move(network));
    engine.Frame(0.0f);
    return ads;
  }
  platform::AdListener Recorder(std::string label) {
    return [this, label](AdEvent event, const std::string&) {
      events.push_back(label + ":" + std::string(platform::AdEventName(event)));
    };
  }
  void Run(double seconds) {
    // Adding a half rounds to the nearest frame: 0.3 s gives 18 frames, and a product that falls
    // just under a whole number does not lose one.
    for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) engine.Frame(1.0f / 60.0f);
  }

  platform::Engine engine;
  std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(HouseAdsTest, ARewardedVideoPaysOnceAtTheEndOfItsCountdownThenCloses) {
  HouseAds& ads = Install(HouseAdsBehaviour::serves);
  ads.Load(AdSlot::rewardedVideo, "unit", Recorder("video"));
  // Loading takes 0.5 s here, so the advert is not ready after 0.3 s and is after 0.6 s.
  Run(0.3);
  EXPECT_FALSE(ads.IsLoaded(AdSlot::rewardedVideo));
  Run(0.3);
  EXPECT_EQ(events, Events{"video:loaded"});
  ASSERT_TRUE(ads.Show(AdSlot::rewardedVideo));
  EXPECT_FALSE(ads.IsLoaded(AdSlot::rewardedVideo)) << "showing uses the advert up";
  ASSERT_NE(ads.Shown(), nullptr);
  EXPECT_EQ(ads.Shown()->slot, AdSlot::rewardedVideo);
  engine.SetTimeScale(0.0f);  // a paused game does not stop the countdown
  Run(1.0);
  ASSERT_NE(ads.Shown(), nullptr);
  EXPECT_NEAR(ads.Shown()->SecondsLeft(), 1.0f, 0.05f);
  // Together with the second already run this makes 2.2 s, past the 2 s video, so it has closed by
  // itself.
  Run(1.2);
  EXPECT_EQ(ads.Shown(), nullptr);
  EXPECT_EQ(events, (Events{"video:loaded", "video:opening", "video:started", "video:rewarded", "video:closed"}));
  EXPECT_FALSE(ads.FullScreenShowing());
}

TEST_F(HouseAdsTest, ClosingBeforeTheEndPaysNothing) {
  for (const bool byPlayer : {true, false}) {
    SCOPED_TRACE(byPlayer ? "closed by the player" : "closed-early behaviour");
    events.clear();
    HouseAds& ads = Install(byPlayer ? HouseAdsBehaviour::serves : HouseAdsBehaviour::closedEarly);
    ads.Load(AdSlot::rewardedVideo, "unit", Recorder("video"));
    Run(0.6);
    ASSERT_TRUE(ads.Show(AdSlot::rewardedVideo));
    // At 0.8 s the closed-early network has already closed its video, at 0.5 s, while the other
    // one is still playing and is closed by the call below. Both are short of the 2 s that earn
    // the reward.
    Run(0.8);
    if (byPlayer) ads.CloseShown();
    // Runs past the point where the countdown would have ended, to catch a reward paid after
    // closing.
    Run(3.0);
    EXPECT_EQ(events, (Events{"video:loaded", "video:opening", "video:started", "video:closed"}));
  }
}

TEST_F(HouseAdsTest, EachFailingBehaviourFailsWhereItSays) {
  {
    HouseAds& ads = Install(HouseAdsBehaviour::loadFails);
    ads.Load(AdSlot::interstitial, "unit", Recorder("load-fails"));
    Run(1.0);
    EXPECT_FALSE(ads.IsLoaded(AdSlot::interstitial));
    // Showing a slot with nothing loaded returns false and reports no event; the expected list
    // holds just the failed load for this label.
    EXPECT_FALSE(ads.Show(AdSlot::interstitial));
  }
  {
    HouseAds& ads = Install(HouseAdsBehaviour::showFails);
    ads.Load(AdSlot::interstitial, "unit", Recorder("show-fails"));
    Run(1.0);
    // Here the load succeeds and the failure comes at Show, which returns false, reports the event
    // and uses the advert up.
    EXPECT_FALSE(ads.Show(AdSlot::interstitial));
    EXPECT_FALSE(ads.IsLoaded(AdSlot::interstitial)) << "the advert is spent";
    Run(0.1);
    EXPECT_EQ(ads.Shown(), nullptr);
  }
  EXPECT_EQ(events, (Events{"load-fails:failed to load", "show-fails:loaded", "show-fails:failed to show"}));
}

TEST_F(HouseAdsTest, OneFullScreenAdvertAtATimeWhileBannersShowBeside) {
  HouseAds& ads = Install(HouseAdsBehaviour::serves);
  ads.Load(AdSlot::splash, "unit", Recorder("splash"));
  ads.Load(AdSlot::networkInterstitial, "unit", Recorder("interstitial"));
  ads.Load(AdSlot::banner, "unit", Recorder("banner"));
  ads.Load(AdSlot::splash, "unit", Recorder("splash2"));  // under way: only the listener changes
  Run(0.6);
  ASSERT_TRUE(ads.Show(AdSlot::splash));
  // A refused show is also reported to its listener, as the expected list has it between the
  // splash starting and the banner opening.
  EXPECT_FALSE(ads.Show(AdSlot::networkInterstitial));
  EXPECT_TRUE(ads.Show(AdSlot::banner));
  EXPECT_TRUE(ads.OnScreen(AdSlot::banner));
  Run(0.1);
  ads.Hide(AdSlot::banner);
  EXPECT_FALSE(ads.OnScreen(AdSlot::banner));
  EXPECT_TRUE(ads.IsLoaded(AdSlot::banner)) << "a hidden banner stays loaded";
  // The three loads fall due together, and their order here is not the order of the Load calls.
  // Nothing carries the label "splash", since the second Load replaced that listener, and hiding
  // the banner adds no event.
  EXPECT_EQ(events, (Events{"banner:loaded", "splash2:loaded", "interstitial:loaded", "splash2:opening",
                            "splash2:started", "interstitial:failed to show", "banner:opening"}));
  EXPECT_EQ(ads.Shown()->promotion, 0);
  Run(1.0);  // the splash closes itself; the next advert shows the next promotion
  ads.Load(AdSlot::interstitial, "unit", Recorder("sdk"));
  Run(0.6);
  ASSERT_TRUE(ads.Show(AdSlot::interstitial));
  // The splash had promotion 0 and this advert has 1: the banner shown in between did not move the
  // count on.
  EXPECT_EQ(ads.Shown()->promotion, 1);
}

TEST_F(HouseAdsTest, NamesChooseTheNetwork) {
  EXPECT_NE(dynamic_cast<platform::NullAdvertising*>(platform::MakeAdvertising("none", {}).get()), nullptr);
  for (const char* name : {"house", "serves", "load-fails", "show-fails", "closed-early"}) {
    auto network = platform::MakeAdvertising(name, {});
    auto* house = dynamic_cast<HouseAds*>(network.get());
    ASSERT_NE(house, nullptr) << name;
    // "house" is a second name for the serving behaviour; the other names come back unchanged.
    EXPECT_EQ(platform::HouseAdsBehaviourName(house->options().behaviour), name == std::string("house") ? "serves" : name);
  }
  // Names must match exactly, including case, hyphens and spaces. An unknown name gives a null
  // pointer, unlike "none", which gives a working network that serves nothing.
  for (const char* name : {"", "House", "load_fails", "none "}) EXPECT_EQ(platform::MakeAdvertising(name, {}), nullptr) << name;
}

TEST_F(HouseAdsTest, TheNullNetworkFailsEveryLoadAtTheNextFrame) {
  auto network = std::make_unique<platform::NullAdvertising>();
  platform::Advertising& ads = engine.AdoptSystem<platform::Advertising>(std::move(network));
  ads.Load(AdSlot::rewardedVideo, "unit", Recorder("video"));
  EXPECT_TRUE(events.empty()) << "never inside the call";
  engine.Frame(1.0f / 60.0f);
  EXPECT_EQ(events, Events{"video:failed to load"});
  // The failed load leaves nothing to show, and asking anyway is answered with false.
  EXPECT_FALSE(ads.Show(AdSlot::rewardedVideo));
  EXPECT_FALSE(ads.FullScreenShowing());
}

}  // namespace
