// The free key across restarts of the real game binary on one profile, with the house adverts
// chosen from the command line and from a scenario's settings: a game closed in the middle of the
// video pays nothing and does not offer the video again before the wait, and a watched video's
// key is there after a restart and is not paid again.
#include <gtest/gtest.h>

#include <string>

#include "support/GameBinary.h"
#include "support/StoredPress.h"
#include "support/TempFolder.h"

namespace {

using testing_support::StoredPress;

std::string RunGame(const std::string& folder, const std::string& scenario, const std::string& name, int seconds,
                    const std::string& flags) {
  return testing_support::RunGameBinary(folder, scenario, name, seconds, flags);
}

// The first run presses the watch button at 9 s, once the splash has gone (the video shows from
// about 9.5 s to 14.5 s). A fresh profile owns no key.
std::string FirstRun(const std::string& settings) {
  return R"({"modules": {"gameGuide": "NO"},
             "settings": {"SaveTotalUseGame": 3, )" + settings + StoredPress("GetKey", 60) + R"(},
             "inputs": [{"at": 8.6, "do": "button", "object": "ButtonGetKeys"},
                        {"at": 9.0, "do": "button", "object": "ButtonViewAds"}],
             "trace": {"fields": ["totalKey", "setting.SaveKey", "text.TextAdCountdown"], "at": [10.0, 15.0]}})";
}

constexpr const char* kSecondRun = R"({"modules": {"gameGuide": "NO"},
    "inputs": [{"at": 8.6, "do": "button", "object": "ButtonGetKeys"}],
    "trace": {"fields": ["totalKey", "text.TextStatus"], "at": [9.0]}})";

std::string LineAt(const std::string& trace, const std::string& time) {
  const auto at = trace.find("\"t\":" + time);
  return at == std::string::npos ? std::string() : trace.substr(at, trace.find('\n', at) - at);
}

TEST(AdvertisingRestart, AGameClosedDuringTheVideoPaysNothingAndWaitsBeforeOfferingAgain) {
  testing_support::TempFolder folder;
  const std::string first = RunGame(folder.Path().string(), FirstRun(""), "first", 11, "--ads house");
  const std::string watching = LineAt(first, "10");
  EXPECT_NE(watching.find(R"("text.TextAdCountdown":"Reward in 5")"), std::string::npos) << first;
  EXPECT_NE(watching.find(R"("totalKey":"0")"), std::string::npos) << watching;
  const std::string second = RunGame(folder.Path().string(), kSecondRun, "second", 10, "--ads house");
  const std::string line = LineAt(second, "9");
  EXPECT_NE(line.find(R"("totalKey":"0")"), std::string::npos) << line;
  EXPECT_NE(line.find(R"("text.TextStatus":"Please wait!")"), std::string::npos) << "the wait began at the press: " << line;
}

TEST(AdvertisingRestart, AWatchedVideosKeyOutlivesARestartAndIsPaidOnce) {
  testing_support::TempFolder folder;
  const std::string first =
      RunGame(folder.Path().string(), FirstRun(R"("HouseAds": "serves", )"), "first", 16, "");
  const std::string paid = LineAt(first, "15");
  EXPECT_NE(paid.find(R"("totalKey":"1")"), std::string::npos) << first;
  EXPECT_NE(paid.find(R"("setting.SaveKey":"1")"), std::string::npos) << paid;
  const std::string second = RunGame(folder.Path().string(), kSecondRun, "second", 10, "--ads house");
  EXPECT_NE(LineAt(second, "9").find(R"("totalKey":"1")"), std::string::npos) << second;
}

TEST(AdvertisingRestart, ASettingsEntryNamingNoNetworkFallsBackToNoAdverts) {
  testing_support::TempFolder folder;
  const std::string trace = RunGame(folder.Path().string(), FirstRun(R"("HouseAds": "sometimes", )"), "first", 11, "");
  const std::string line = LineAt(trace, "10");
  EXPECT_NE(line.find(R"("text.TextAdCountdown":"")"), std::string::npos) << "no advert ever shown: " << line;
  EXPECT_NE(line.find(R"("totalKey":"0")"), std::string::npos) << line;
}

}  // namespace
