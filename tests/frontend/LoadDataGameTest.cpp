// The start-up data component: the launch counter with its cap, the free-item cooldowns started
// on the first launch only, and the load of the stored progress at the component's creation.
#include <cstdint>
#include <optional>

#include <gtest/gtest.h>

#include "state/Modules.h"
#include "session/LoadDataGame.h"
#include "ui/localisation/AllLanguages.h"
#include "platform/GameObject.h"
#include "progression/PersistenceFixture.h"

namespace {

using platform::GameObject;

constexpr const char* kCounterKey = "SaveTotalUseGame";
// A cooldown is stored as six entries named prefix plus suffix, such as GetSkisYear, which makes
// twelve entries for the two prefixes.
constexpr const char* kCooldownPrefixes[] = {"GetSkis", "GetKey"};
constexpr const char* kDateSuffixes[] = {"Year", "Month", "Day", "Hour", "Minute", "Second"};

class LoadDataGameTest : public PersistenceFixture {
 protected:
  // Creates the component as the game scene does: the reference set before it is switched on.
  LoadDataGame& CreateStartUp() {
    GameObject* object = GameObject::Create("LoadDataGame");
    object->SetActive(false);
    auto* startUp = object->AddComponent<LoadDataGame>();
    resources = GameObject::Create("ListResources");
    startUp->listResources = resources;
    // Switching the object on runs the whole load at once, so callers check the results without
    // running a frame.
    object->SetActive(true);
    return *startUp;
  }

  // One entry out of the twelve is enough for true, so expecting false demands that none was
  // written.
  bool AnyCooldownStored() const {
    for (const char* prefix : kCooldownPrefixes)
      for (const char* suffix : kDateSuffixes)
        if (store.HasKey(std::string(prefix) + suffix)) return true;
    return false;
  }

  GameObject* resources = nullptr;
};

struct LaunchCase {
  const char* name;
  // Optional, because a missing entry and a stored 0 are separate cases, though both count as the
  // first launch.
  std::optional<std::int64_t> stored;  // nothing: a fresh installation
  int counted;                         // Modules::totalUseGame and the stored entry afterwards
  bool firstLaunch;                    // the cooldowns start now
};

class LaunchCountTest : public LoadDataGameTest, public testing::WithParamInterface<LaunchCase> {};

// The count goes up by one and stops at 1000: 999 becomes 1000, while 1000 stays and 123456 is
// brought down to it. Zero and negative values restart at 1, so -7 gives 1 and starts the
// cooldowns.
TEST_P(LaunchCountTest, CountsTheLaunchCappedAt1000) {
  const LaunchCase& c = GetParam();
  if (c.stored) store.SetInt(kCounterKey, *c.stored);
  CreateStartUp();
  EXPECT_EQ(Modules::totalUseGame, c.counted);
  // The fallback of -1 keeps a missing entry from passing as a count.
  EXPECT_EQ(store.GetInt(kCounterKey, -1), c.counted);
  EXPECT_EQ(AnyCooldownStored(), c.firstLaunch);
}

INSTANTIATE_TEST_SUITE_P(
    Launches, LaunchCountTest,
    testing::Values(LaunchCase{"FreshInstall", std::nullopt, 1, true},
                    LaunchCase{"SecondLaunch", 1, 2, false},
                    LaunchCase{"ThirdLaunch", 2, 3, false},
                    LaunchCase{"LastCountedLaunch", 999, 1000, false},
                    LaunchCase{"The1001stLaunch", 1000, 1000, false},
                    LaunchCase{"StoredAboveTheCap", 123456, 1000, false},
                    LaunchCase{"StoredNegativeCountsAsFirst", -7, 1, true},
                    LaunchCase{"StoredZero", 0, 1, true}),
    [](const testing::TestParamInfo<LaunchCase>& param) { return std::string(param.param.name); });

// Takes the clock before and after the creation, so the stored time must lie between two known
// readings.
TEST_F(LoadDataGameTest, FirstLaunchStoresTheCurrentTimeForBothCooldowns) {
  const Modules::DateTime before = Modules::DateTime::Now();
  CreateStartUp();
  const Modules::DateTime after = Modules::DateTime::Now();
  for (const char* prefix : kCooldownPrefixes) {
    SCOPED_TRACE(prefix);
    for (const char* suffix : kDateSuffixes) EXPECT_TRUE(store.HasKey(std::string(prefix) + suffix)) << suffix;
    const Modules::DateTime stored = Modules::LoadOldDateTime(prefix);
    // Between the two clock readings (years compared so that a new year cannot break the test).
    EXPECT_GE(stored.year, before.year);
    EXPECT_LE(stored.year, after.year);
    // Month and day are compared only if both readings fall on the same day; across midnight the
    // stored date could rightly match either.
    if (before.year == after.year && before.day == after.day) {
      EXPECT_EQ(stored.month, before.month);
      EXPECT_EQ(stored.day, before.day);
    }
  }
}

// Every cooldown entry holds the marker 7, so a start that wrote the current time would show up in
// the entries, while the counter still moves from 1 to 2.
TEST_F(LoadDataGameTest, LaterLaunchesLeaveTheCooldownsAlone) {
  store.SetInt(kCounterKey, 1);
  for (const char* prefix : kCooldownPrefixes)
    for (const char* suffix : kDateSuffixes) store.SetInt(std::string(prefix) + suffix, 7);
  CreateStartUp();
  EXPECT_EQ(store.GetInt(kCounterKey), 2);
  for (const char* prefix : kCooldownPrefixes)
    for (const char* suffix : kDateSuffixes) EXPECT_EQ(store.GetInt(std::string(prefix) + suffix), 7) << prefix << suffix;
}

TEST_F(LoadDataGameTest, TheCountSurvivesInTheStoreFile) {
  CreateStartUp();
  // A second store opened on the same folder sees only what has reached the disk, so the count
  // must be written out while the first store is still open.
  platform::SettingsStore reopened(folder.Path());
  EXPECT_EQ(reopened.GetInt(kCounterKey, -1), 1);
}

TEST_F(LoadDataGameTest, CreationLoadsTheStoredProgressAndPublishesTheResourceObject) {
  StoreChecked("SaveCoin", "4321");
  StoreChecked("SaveKey", "17");
  // Time is stopped beforehand so that the last check can show the creation setting the scale back
  // to 1.
  engine.SetTimeScale(0.0f);
  CreateStartUp();
  EXPECT_EQ(Modules::totalCoin, 4321);
  EXPECT_EQ(Modules::totalKey, 17);
  EXPECT_EQ(Modules::listResources.Get(), resources);
  EXPECT_EQ(engine.clock().timeScale, 1.0f);
}

TEST_F(LoadDataGameTest, CreationChoosesTheLanguageFromTheSystem) {
  device.systemLanguage = "French";
  CreateStartUp();
  EXPECT_EQ(Modules::indexLanguage, static_cast<int>(localisation::Language::French));
}

TEST_F(LoadDataGameTest, CreationTakesTheServerBasesFromTheSettings) {
  store.SetString(Modules::kScoreServerBaseKey, "http://scores.example/");
  CreateStartUp();
  EXPECT_EQ(Modules::scoreServerBase, "http://scores.example/");
  // Searching backwards from position 0 can match only at the start, so this tests that the link
  // begins with the stored base.
  EXPECT_EQ(Modules::linkPost.rfind("http://scores.example/", 0), 0u) << Modules::linkPost;
}

// Uses no fixture and hence no settings store: the count then lives only in the static field,
// going to 1 and then 2. The resets on both sides keep that field from leaking into or out of this
// test.
TEST(LoadDataGameWithoutStoreTest, CountsInMemory) {
  Modules::ResetAllForTests();
  platform::Engine engine;
  LoadDataGame::CountLaunch();
  EXPECT_EQ(Modules::totalUseGame, 1);
  LoadDataGame::CountLaunch();
  EXPECT_EQ(Modules::totalUseGame, 2);
  Modules::ResetAllForTests();
}

}  // namespace
