// The full-screen advert frequency: every timeShowInterstitial-th advertising moment shows one.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "state/Modules.h"
#include "core/ModulesFixture.h"
#include "ui/online/ModulesAds.h"
#include "platform/Log.h"

namespace {

class AdsFrequencyTest : public ModulesFixture {
 protected:
  AdsFrequencyTest() { platform::Log().set_level(spdlog::level::debug); }
  ~AdsFrequencyTest() override { platform::Log().set_level(spdlog::level::info); }

  // Which of `moments` calls showed an interstitial ('S') or not ('-'); every call hides the banner.
  std::string Pattern(int moments) {
    std::string pattern;
    for (int i = 0; i < moments; ++i) {
      platform::LogCapture log;
      Modules::CheckShowAds();
      EXPECT_TRUE(log.Contains(spdlog::level::debug, "hideBanner"));
      pattern += log.Contains(spdlog::level::debug, "showInterstitial") ? 'S' : '-';
    }
    return pattern;
  }
};

TEST_F(AdsFrequencyTest, EveryNthMomentShowsAnInterstitial) {
  struct Case {
    int every;
    const char* pattern;
  };
  const Case cases[] = {{1, "SSSS"}, {2, "-S-S"}, {3, "--S--S"}, {0, "SSS"}, {-4, "SS"}, {INT_MIN, "SS"}};
  for (const Case& c : cases) {
    Modules::timeShowInterstitial = c.every;
    Modules::runTimeShowInterstitial = 0;
    EXPECT_EQ(Pattern(static_cast<int>(std::string(c.pattern).size())), c.pattern) << c.every;
    EXPECT_GE(Modules::runTimeShowInterstitial, 0);
  }
}

TEST_F(AdsFrequencyTest, ShowingStartsTheCountAgain) {
  Modules::timeShowInterstitial = 3;
  Modules::runTimeShowInterstitial = 7;  // past the frequency: the next moment shows
  EXPECT_EQ(Pattern(4), "S--S");
}

}  // namespace
