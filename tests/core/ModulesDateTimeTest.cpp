// A date and time kept in the settings store as six integer entries: saving, reading back,
// missing entries, a missing store, and the conversion to seconds.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <optional>
#include <string>

#include "state/Modules.h"
#include "core/ModulesFixture.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "support/TempFolder.h"

namespace {

using Modules::DateTime;
using platform::SettingsStore;

// Generous: the test only has to tell "now" apart from a stored time years away.
constexpr std::int64_t kNowTolerance = 120;

std::int64_t SecondsApart(const DateTime& a, const DateTime& b) {
  return std::llabs(*a.ToUnixSeconds() - *b.ToUnixSeconds());
}

class ModulesDateTimeTest : public ModulesFixture {
 protected:
  ModulesDateTimeTest() : store_(engine_.AddSystem<SettingsStore>(folder_.Path())) {}

  void Store(const std::string& prefix, const DateTime& value) {
    store_.SetInt(prefix + "Year", value.year);
    store_.SetInt(prefix + "Month", value.month);
    store_.SetInt(prefix + "Day", value.day);
    store_.SetInt(prefix + "Hour", value.hour);
    store_.SetInt(prefix + "Minute", value.minute);
    store_.SetInt(prefix + "Second", value.second);
  }

  testing_support::TempFolder folder_;
  platform::Engine engine_;
  SettingsStore& store_;
};

TEST_F(ModulesDateTimeTest, SavedEntriesReadBackAsTheSameDateTime) {
  Modules::SaveNewDateTime("GetKey");
  const DateTime saved{static_cast<int>(store_.GetInt("GetKeyYear", -1)),
                       static_cast<int>(store_.GetInt("GetKeyMonth", -1)),
                       static_cast<int>(store_.GetInt("GetKeyDay", -1)),
                       static_cast<int>(store_.GetInt("GetKeyHour", -1)),
                       static_cast<int>(store_.GetInt("GetKeyMinute", -1)),
                       static_cast<int>(store_.GetInt("GetKeySecond", -1))};
  EXPECT_GE(saved.year, 2020);
  EXPECT_GE(saved.month, 1);
  EXPECT_LE(saved.month, 12);
  EXPECT_GE(saved.day, 1);
  EXPECT_LE(saved.day, 31);
  EXPECT_GE(saved.hour, 0);
  EXPECT_LE(saved.hour, 23);
  EXPECT_LE(SecondsApart(saved, DateTime::Now()), kNowTolerance);
  EXPECT_EQ(Modules::LoadOldDateTime("GetKey"), saved);
  EXPECT_FALSE(store_.HasKey("GetSkisYear"));  // prefixes are kept apart
}

TEST_F(ModulesDateTimeTest, SavedEntriesAreOnDiskWhenSaveReturns) {
  Modules::SaveNewDateTime("GetSkis");
  const DateTime loaded = Modules::LoadOldDateTime("GetSkis");
  SettingsStore reopened(folder_.Path());
  EXPECT_EQ(reopened.GetInt("GetSkisYear"), loaded.year);
  EXPECT_EQ(reopened.GetInt("GetSkisMonth"), loaded.month);
  EXPECT_EQ(reopened.GetInt("GetSkisSecond"), loaded.second);
}

TEST_F(ModulesDateTimeTest, StoredValuesAreReturnedAsTheyAre) {
  const DateTime past{2019, 2, 28, 23, 59, 7};
  Store("GetSkis", past);
  EXPECT_EQ(Modules::LoadOldDateTime("GetSkis"), past);
  // Unchecked: values out of range come back unchanged; huge ones saturate.
  Store("GetKey", DateTime{2020, 13, 40, 25, 61, 99});
  EXPECT_EQ(Modules::LoadOldDateTime("GetKey"), (DateTime{2020, 13, 40, 25, 61, 99}));
  store_.SetInt("GetKeyYear", std::int64_t{1} << 40);
  store_.SetInt("GetKeyDay", -(std::int64_t{1} << 40));
  const DateTime saturated = Modules::LoadOldDateTime("GetKey");
  EXPECT_EQ(saturated.year, INT_MAX);
  EXPECT_EQ(saturated.day, INT_MIN);
}

TEST_F(ModulesDateTimeTest, NothingStoredReadsAsNow) {
  EXPECT_LE(SecondsApart(Modules::LoadOldDateTime("GetKey"), DateTime::Now()), kNowTolerance);
}

TEST_F(ModulesDateTimeTest, EachMissingEntryTakesTheCurrentComponent) {
  store_.SetInt("GetKeyYear", 2001);
  store_.SetString("GetKeyMinute", "17");  // not an integer entry: read as absent
  const DateTime now = DateTime::Now();
  const DateTime loaded = Modules::LoadOldDateTime("GetKey");
  EXPECT_EQ(loaded.year, 2001);
  // The rest is now's (allowing for a change of month or day between the two reads).
  EXPECT_LE(SecondsApart(DateTime{now.year, loaded.month, loaded.day, loaded.hour, loaded.minute, loaded.second}, now),
            kNowTolerance);
}

TEST(ModulesDateTimeWithoutStoreTest, SaveDoesNothingAndLoadReadsNow) {
  platform::LogCapture log;
  Modules::SaveNewDateTime("GetKey");  // no engine at all
  EXPECT_LE(SecondsApart(Modules::LoadOldDateTime("GetKey"), DateTime::Now()), kNowTolerance);
  {
    platform::Engine engine;  // an engine without a store
    Modules::SaveNewDateTime("GetKey");
    EXPECT_LE(SecondsApart(Modules::LoadOldDateTime("GetKey"), DateTime::Now()), kNowTolerance);
  }
  EXPECT_TRUE(log.Contains(spdlog::level::warn, "no settings store"));
}

TEST(DateTimeTest, SecondsFollowTheCalendar) {
  const auto seconds = [](DateTime value) { return *value.ToUnixSeconds(); };
  EXPECT_EQ(seconds({2021, 3, 14, 12, 1, 30}) - seconds({2021, 3, 14, 12, 0, 0}), 90);
  // A January day has no daylight-saving change anywhere.
  EXPECT_EQ(seconds({2021, 1, 11, 12, 0, 0}) - seconds({2021, 1, 10, 12, 0, 0}), 86400);
  // Fields out of range carry over.
  EXPECT_EQ(seconds({2020, 13, 1, 0, 0, 0}), seconds({2021, 1, 1, 0, 0, 0}));
  EXPECT_EQ(seconds({2021, 1, 1, 0, 0, 60}), seconds({2021, 1, 1, 0, 1, 0}));
  EXPECT_TRUE(DateTime::Now().ToUnixSeconds().has_value());
}

}  // namespace
