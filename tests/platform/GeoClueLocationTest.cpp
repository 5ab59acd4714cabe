// The desktop location against a stand-in GeoClue2 on a private D-Bus bus: the client's set-up,
// the fix from LocationUpdated, stopping, and every answer that is not what GeoClue2 gives (the
// service absent, answers and properties of the wrong type, coordinates out of range).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/Location.h"
#include "support/FakeGeoClue.h"

namespace {

using platform::GeoClueLocation;
using platform::LocationStatus;
using testing_support::Answer;
using testing_support::FakeGeoClue;
using testing_support::kDaemon;
using testing_support::PrivateBus;

class GeoClueLocationTest : public testing::Test {
 protected:
  void SetUp() override {
    // Skipping in SetUp keeps the test body from running, so no test meets a null bus.
    if (!std::filesystem::exists(kDaemon)) GTEST_SKIP() << "no dbus-daemon (scripts/setup installs it)";
    bus = std::make_unique<PrivateBus>();
    ASSERT_TRUE(bus->Up());
  }

  // Returns a client that is not started yet, tied to the private bus. The switch is captured by
  // value because the parameter is gone once this function returns.
  std::unique_ptr<GeoClueLocation> Location(bool switchedOn = true) {
    GeoClueLocation::Options options;
    options.busAddress = bus->Address();
    options.callTimeout = std::chrono::milliseconds(2000);
    options.switchedOn = [switchedOn] { return switchedOn; };
    return std::make_unique<GeoClueLocation>(options);
  }

  // The status once it has left initializing (or after 10 s).
  static LocationStatus Settled(const GeoClueLocation& location) {
    // Polls rather than waits for a signal. On a timeout it returns initializing, so the caller's
    // comparison fails instead of the test hanging.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (location.Status() == LocationStatus::initializing && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return location.Status();
  }

  std::unique_ptr<PrivateBus> bus;
};

TEST_F(GeoClueLocationTest, AFixArrivesThroughTheClientAndStoppingEndsIt) {
  FakeGeoClue geoclue(bus->Address(), Answer::good);
  ASSERT_TRUE(geoclue.Ready());
  auto location = Location();
  EXPECT_EQ(location->Status(), LocationStatus::stopped);
  location->Start();
  EXPECT_EQ(location->Status(), LocationStatus::initializing) << "Start answers at once";
  ASSERT_EQ(Settled(*location), LocationStatus::running);
  EXPECT_DOUBLE_EQ(location->LastFix().latitude, 48.8584);
  EXPECT_DOUBLE_EQ(location->LastFix().longitude, 2.2945);
  {
    // The braces release the fake's mutex before the waits further down.
    std::lock_guard lock(geoclue.mutex);
    EXPECT_EQ(geoclue.desktopId, "trundelo");
    EXPECT_EQ(geoclue.accuracy, 4u);
  }
  EXPECT_EQ(geoclue.starts, 1);
  location->Stop();
  EXPECT_EQ(location->Status(), LocationStatus::stopped);
  // Stop reports stopped at once, while the calls that stop and delete the client reach the
  // service later, so the test waits for both counts.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while ((geoclue.stops == 0 || geoclue.deletes == 0) && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(geoclue.stops, 1);
  EXPECT_EQ(geoclue.deletes, 1);

  // A second start makes a new client and a new fix.
  location->Start();
  EXPECT_EQ(Settled(*location), LocationStatus::running);
  // The same fake counts both rounds, so 2 means that exactly one more start arrived.
  EXPECT_EQ(geoclue.starts, 2);
}

TEST_F(GeoClueLocationTest, EveryAnswerGeoClueDoesNotGiveEndsInFailure) {
  for (const Answer answer : {Answer::clientIsAString, Answer::signalOfStrings, Answer::latitudeIsAString,
                              Answer::latitudeOutOfRange, Answer::startRefused}) {
    // Each round puts a new fake on the same bus. The location is declared after it and so is
    // destroyed first, while its service is still there.
    FakeGeoClue geoclue(bus->Address(), answer);
    ASSERT_TRUE(geoclue.Ready());
    auto location = Location();
    location->Start();
    EXPECT_EQ(Settled(*location), LocationStatus::failed) << static_cast<int>(answer);
    // Stop also clears a failure: the status goes from failed to stopped.
    location->Stop();
    EXPECT_EQ(location->Status(), LocationStatus::stopped);
  }
}

TEST_F(GeoClueLocationTest, WithoutGeoClueOrWithoutABusThereIsNoPosition) {
  // The bus is running here but no fake was put on it, so the service is absent; the second half
  // has no bus to connect to at all.
  auto location = Location();
  location->Start();
  EXPECT_EQ(Settled(*location), LocationStatus::failed);

  GeoClueLocation::Options options;
  options.busAddress = "unix:path=/nonexistent/trundelo-bus";
  GeoClueLocation nowhere(options);
  nowhere.Start();
  EXPECT_EQ(Settled(nowhere), LocationStatus::failed);
  EXPECT_FALSE(nowhere.IsEnabledByUser()) << "no switch given: off";
}

// The switch can be asked without starting the client.
TEST_F(GeoClueLocationTest, TheSwitchIsThePlayers) {
  EXPECT_TRUE(Location(true)->IsEnabledByUser());
  EXPECT_FALSE(Location(false)->IsEnabledByUser());
}

// Start fails immediately, with no initializing phase to wait out, and Stop still leads to
// stopped.
TEST(NullLocationTest, HasNoPositionAndIsOff) {
  platform::NullLocation location;
  EXPECT_FALSE(location.IsEnabledByUser());
  location.Start();
  EXPECT_EQ(location.Status(), LocationStatus::failed);
  location.Stop();
  EXPECT_EQ(location.Status(), LocationStatus::stopped);
}

}  // namespace
