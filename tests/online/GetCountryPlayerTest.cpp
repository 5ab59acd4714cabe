// The player's country: the language guess, the location lookup (switch, waits, failure), the
// reverse-geocoding request against a stand-in service and the walk of its XML reply.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "content/GameScenes.h"
#include "core/ModulesFixture.h"
#include "platform/DeviceServices.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Location.h"
#include "platform/SettingsStore.h"
#include "platform/WebClient.h"
#include "sim/GameRun.h"
#include "state/SaveLoadData.h"
#include "support/FakeGeoClue.h"
#include "support/GeocodingService.h"
#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"
#include "support/TestLocation.h"
#include "support/TestReminders.h"
#include "ui/online/GetCountryPlayer.h"

namespace {

using platform::LocationStatus;
using testing_support::GeocodeReply;

// ---- the walk of the reply ----

std::string Reply(const std::string& components, const std::string& status = "OK") {
  // Wraps the components in a single result, with an accepted status unless the case gives
  // another.
  return "<GeocodeResponse><status>" + status + "</status><result>" + components + "</result></GeocodeResponse>";
}

// Puts the short name before the type; the cases that need the reverse order or a missing part
// write their XML by hand.
std::string Component(const std::string& shortName, const std::string& type) {
  return "<address_component><short_name>" + shortName + "</short_name><type>" + type + "</type></address_component>";
}

TEST(GeocodeReplyTest, TheFirstResultsCountryComponentGivesTheCode) {
  EXPECT_EQ(GetCountryPlayer::CountryFromReply(GeocodeReply("VN")), "VN");
}

// The first status element in the document must read exactly "OK". Then the address_component
// children of the first result are walked in order, each short name replacing the one remembered,
// until a component of type "country" ends the walk.
TEST(GeocodeReplyTest, EachReplyCaseGivesItsCodeOrNothing) {
  struct Case {
    const char* name;
    std::string body;
    // No value means that the reply gives no country and the stored code must stay.
    std::optional<std::string> code;
  };
  // With a locality "A", a country "DE" and a country "B", the walk remembers A, replaces it with
  // DE and stops there. A country component without a short name returns whatever was remembered,
  // as in the HN case. An empty short name or type ends the lookup with nothing, even if a good
  // country follows. Codes of up to 16 characters are kept and 17 is too many.
  const Case cases[] = {
      {"zero results", "<GeocodeResponse><status>ZERO_RESULTS</status></GeocodeResponse>", std::nullopt},
      {"denied", GeocodeReply("VN", "REQUEST_DENIED"), std::nullopt},
      {"status with spaces", GeocodeReply("VN", " OK "), std::nullopt},
      {"status in lower case", GeocodeReply("VN", "ok"), std::nullopt},
      {"malformed", "<GeocodeResponse><status>OK</status><result>" + Component("VN", "country"), std::nullopt},
      {"not XML", "{\"status\": \"OK\"}", std::nullopt},
      {"empty", "", std::nullopt},
      {"no status", "<GeocodeResponse><result>" + Component("VN", "country") + "</result></GeocodeResponse>",
       std::nullopt},
      {"no result", "<GeocodeResponse><status>OK</status></GeocodeResponse>", std::nullopt},
      {"empty status", "<r><status/><result>" + Component("VN", "country") + "</result></r>", std::nullopt},
      {"status whose first child is an element", "<r><status><b>OK</b></status><result>" + Component("VN", "country") +
                                                     "</result></r>",
       std::nullopt},
      {"the first status anywhere counts", "<r><x><status>OK</status></x><status>NO</status><result>" +
                                               Component("FR", "country") + "</result></r>",
       "FR"},
      {"no country component", Reply(Component("HN", "locality") + Component("12", "street_number")), std::nullopt},
      {"the walk stops after the country", Reply(Component("A", "locality") + Component("DE", "country") +
                                                 Component("B", "country")),
       "DE"},
      {"a country without a short name keeps the earlier one",
       Reply(Component("HN", "locality") + "<address_component><type>country</type></address_component>"), "HN"},
      {"a short name after the type in the same component",
       Reply("<address_component><type>country</type><short_name>JP</short_name></address_component>"), "JP"},
      {"a country without any short name", Reply("<address_component><type>country</type></address_component>"),
       std::nullopt},
      {"a short name without text ends the lookup", Reply(Component("", "locality") + Component("VN", "country")),
       std::nullopt},
      {"a type without text ends the lookup", Reply(Component("HN", "") + Component("VN", "country")), std::nullopt},
      {"a type that is only close", Reply(Component("VN", "Country") + Component("X", " country")), std::nullopt},
      {"only direct children are walked",
       Reply("<wrap>" + Component("VN", "country") + "</wrap>" + Component("KR", "country")), "KR"},
      {"other children of the result are passed over",
       Reply("<short_name>ZZ</short_name><type>country</type>" + Component("TH", "country")), "TH"},
      {"a later result is never read", "<r><status>OK</status><result>" + Component("A", "locality") +
                                           "</result><result>" + Component("VN", "country") + "</result></r>",
       std::nullopt},
      {"character data as text", Reply("<address_component><short_name><![CDATA[IT]]></short_name>"
                                       "<type>country</type></address_component>"),
       "IT"},
      {"a document type's entity is left as written, never expanded",
       "<!DOCTYPE r [<!ENTITY e \"VN\">]><r><status>OK</status><result><address_component><short_name>&e;"
       "</short_name><type>country</type></address_component></result></r>",
       "&e;"},
      {"a code too long to be one", Reply(Component(std::string(17, 'A'), "country")), std::nullopt},
      {"the longest code kept", Reply(Component(std::string(16, 'A'), "country")), std::string(16, 'A')},
  };
  for (const Case& c : cases) EXPECT_EQ(GetCountryPlayer::CountryFromReply(c.body), c.code) << c.name;
}

// The padding is white space between elements, so the reply would still be well formed; its size
// alone rules it out.
TEST(GeocodeReplyTest, AnEnormousReplyIsNotRead) {
  std::string body = GeocodeReply("VN");
  body.insert(body.find("<status>"), std::string(GetCountryPlayer::kMaxReplyBytes, ' '));
  EXPECT_EQ(GetCountryPlayer::CountryFromReply(body), std::nullopt);
  body.resize(GetCountryPlayer::kMaxReplyBytes);
  EXPECT_EQ(GetCountryPlayer::CountryFromReply(body), std::nullopt);  // cut off: not well formed
}

// A reader that called itself for each level would need a hundred thousand nested calls here and
// could run out of stack. The tags are never closed, so no code may come out either.
TEST(GeocodeReplyTest, DeeplyNestedRepliesEndWithoutCrashing) {
  std::string body = "<r><status>OK</status><result>";
  for (int i = 0; i < 100000; ++i) body += "<a>";
  EXPECT_EQ(GetCountryPlayer::CountryFromReply(body), std::nullopt);
}

// A slash at the end of the base address isn't doubled. The key parameter appears only when a key
// is given, percent-encoded so that its "&" can't start another parameter.
TEST(GeocodeRequestTest, TheAddressCarriesTheFixWithSevenSignificantDigits) {
  EXPECT_EQ(GetCountryPlayer::GeocodingAddress("https://maps.example/", 21.0285f, 105.8542f),
            "https://maps.example/maps/api/geocode/xml?latlng=21.0285,105.8542&sensor=true");
  EXPECT_EQ(GetCountryPlayer::GeocodingAddress("http://h", -33.868820f, 151.209296f, "k y&z"),
            "http://h/maps/api/geocode/xml?latlng=-33.86882,151.2093&sensor=true&key=k%20y%26z");
  // Trailing zeros are dropped, so 90 has no decimal point, and very small values switch to
  // exponent form. 1.23456789 is rounded at the seventh digit to 1.234568.
  const std::pair<float, const char*> coordinates[] = {
      {0.0f, "0"}, {-0.5f, "-0.5"}, {90.0f, "90"}, {-180.0f, "-180"}, {1.23456789f, "1.234568"},
      {0.00001f, "1e-05"}, {48.858844f, "48.85884"},
  };
  for (const auto& [degrees, text] : coordinates) EXPECT_EQ(GetCountryPlayer::FormatCoordinate(degrees), text);
}

// ---- the component in the game scene ----

class GetCountryPlayerTest : public ModulesFixture {
 protected:
  // Replaces the device, location and web client with controllable ones and points the geocoding
  // base at the local service, so the lookup runs whole without the real network. The raw pointers
  // are taken before the engine receives ownership and are valid for as long as it keeps those
  // systems.
  GetCountryPlayerTest() {
    store = &engine.AddSystem<platform::SettingsStore>(folder.Path());
    auto testDevice = std::make_unique<platform::TestDeviceServices>();
    device = testDevice.get();
    engine.AdoptSystem<platform::DeviceServices>(std::move(testDevice));
    auto testLocation = std::make_unique<testing_support::TestLocation>();
    location = testLocation.get();
    engine.AdoptSystem<platform::Location>(std::move(testLocation));
    platform::WebClientSettings web;
    // Bounds the case in which the service never answers; the lookup ends when the request times
    // out.
    web.totalTimeout = std::chrono::milliseconds(1500);
    engine.AddSystem<platform::WebClient>(web);
    SaveLoadData::khoaBiMat = std::string(SaveLoadData::InitialKey());
    store->SetString(GetCountryPlayer::kGeocodingBaseKey, service.Base());
    service.SetBody(GeocodeReply("VN"));
  }

  // Goes through SaveLoadData, as the game does, rather than writing the setting directly, so the
  // value is stored in the form that the component reads back.
  void Store(const std::string& code) { SaveLoadData::SaveData("CodeCountry", code, true); }
  static std::string Stored() { return SaveLoadData::LoadData("CodeCountry", true); }

  // Builds the game scene's country object and runs frames of `dt` until its lookup has ended
  // (or 20 s of wall time).
  GetCountryPlayer& StartAndFinish(float dt = 0.25f) {
    content::BuildCountryAndReminder();
    auto* country = platform::GameObject::Find("GetCountryPlayer")->GetComponent<GetCountryPlayer>();
    // One frame runs before the first check, since a lookup that hasn't begun could read as
    // finished and end the loop at once.
    engine.Frame(dt);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (country->LookupRunning() && std::chrono::steady_clock::now() < end) {
      engine.Frame(dt);
      ++frames;
      // Game time moves by `dt` a frame, but the web reply arrives in wall time, so the short
      // sleep gives it a chance. At 0.25 a frame, twenty game seconds are 80 frames and may pass
      // in about a tenth of a second.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(country->LookupRunning());
    return *country;
  }

  // Folder and service are declared before the engine, so they outlive it when the fixture is torn
  // down.
  testing_support::TempFolder folder;
  testing_support::GeocodingService service;
  platform::Engine engine;
  platform::SettingsStore* store = nullptr;
  platform::TestDeviceServices* device = nullptr;
  testing_support::TestLocation* location = nullptr;
  int frames = 0;
};

// With location off, the language guess is the only thing that can write the code. A real code
// such as "FR" is kept, while a missing, empty or "Null" one is replaced, even if the guess is
// "Null" again.
TEST_F(GetCountryPlayerTest, TheLanguageGuessFillsOnlyAnEmptyOrNullCode) {
  struct Case {
    const char* stored;
    const char* language;
    const char* expected;
  };
  const Case cases[] = {
      {nullptr, "Czech", "HK"}, {"Null", "German", "DE"}, {"FR", "German", "FR"},
      {"", "Greek", "JR"},      {nullptr, "Klingon", "Null"},
  };
  location->switchedOn = false;
  for (const Case& c : cases) {
    // Clears the code left by the previous case, which would otherwise count as already stored.
    store->DeleteAll();
    if (c.stored != nullptr) Store(c.stored);
    device->systemLanguage = c.language;
    GetCountryPlayer country;
    country.Start();
    EXPECT_EQ(Stored(), c.expected) << (c.stored ? c.stored : "(nothing)") << " / " << c.language;
  }
  EXPECT_EQ(location->starts, 0);
  EXPECT_TRUE(service.Queries().empty());
}

// The guess leaves "US" alone because it is a real code, but the service's answer overrides it.
// The three starting reads make the lookup wait before it takes the fix.
TEST_F(GetCountryPlayerTest, WithLocationOnTheServicesCountryReplacesTheStoredOne) {
  Store("US");
  location->initializingReads = 3;
  StartAndFinish();
  EXPECT_EQ(Stored(), "VN");
  EXPECT_EQ(location->starts, 1);
  // The location must be switched off again once the fix has been used.
  EXPECT_FALSE(location->Running());
  ASSERT_EQ(service.Queries().size(), 1u);
  EXPECT_EQ(service.Queries()[0], "latlng=21.0285,105.8542&sensor=true");
}

TEST_F(GetCountryPlayerTest, TheKeySettingGoesWithTheRequest) {
  store->SetString(GetCountryPlayer::kGeocodingKeyKey, "AIza-test_key");
  StartAndFinish();
  ASSERT_EQ(service.Queries().size(), 1u);
  EXPECT_EQ(service.Queries()[0], "latlng=21.0285,105.8542&sensor=true&key=AIza-test_key");
}

// A failed lookup must leave the earlier code as it was, not clear it or write "Null", and must
// still switch the location off.
TEST_F(GetCountryPlayerTest, RepliesWithoutACountryOrNoReplyLeaveTheCodeAlone) {
  struct Case {
    const char* name;
    std::string body;
    bool neverAnswer;
  };
  std::string enormous = GeocodeReply("VN");
  // One byte of padding over the limit, so the size check applies whatever the rest of the reply
  // adds.
  enormous.insert(enormous.find("<status>"), std::string(GetCountryPlayer::kMaxReplyBytes + 1, ' '));
  const Case cases[] = {
      {"zero results", "<GeocodeResponse><status>ZERO_RESULTS</status></GeocodeResponse>", false},
      {"malformed", GeocodeReply("VN").substr(0, 300), false},
      {"enormous", enormous, false},
      {"never answers", GeocodeReply("VN"), true},
  };
  for (const Case& c : cases) {
    Store("US");
    service.SetBody(c.body);
    service.neverAnswer = c.neverAnswer;
    StartAndFinish();
    EXPECT_EQ(Stored(), "US") << c.name;
    EXPECT_FALSE(location->Running()) << c.name;
    // Building the scene creates both objects, so both go before the next pass; otherwise Find
    // could return the finished one from this pass.
    platform::GameObject::DestroyImmediate(platform::GameObject::Find("GetCountryPlayer"));
    platform::GameObject::DestroyImmediate(platform::GameObject::Find("CallNotifications"));
  }
  service.neverAnswer = false;
  // One request per case, the unanswered one included: a failure isn't retried.
  EXPECT_EQ(service.Queries().size(), std::size(cases));
}

// -1 keeps the location starting for good, while 20 lets it come up just as the waiting ends. Both
// must give up, because the wait count is checked even if the service is ready by then.
TEST_F(GetCountryPlayerTest, ALocationStillStartingAfterTwentySecondsIsGivenUp) {
  // Twenty status reads say "starting" after the first; the service comes up on the last wait.
  for (const int reads : {-1, 20}) {
    Store("US");
    location->initializingReads = reads;
    StartAndFinish();
    EXPECT_EQ(Stored(), "US");
    EXPECT_FALSE(location->Running());
    EXPECT_GE(engine.clock().unscaledTime, 20.0) << "twenty waits of a second";
    platform::GameObject::DestroyImmediate(platform::GameObject::Find("GetCountryPlayer"));
    platform::GameObject::DestroyImmediate(platform::GameObject::Find("CallNotifications"));
  }
  // Giving up happens before any address is built.
  EXPECT_TRUE(service.Queries().empty());
}

TEST_F(GetCountryPlayerTest, AFailedOrOutOfRangeLocationEndsTheLookup) {
  Store("US");
  location->settlesTo = LocationStatus::failed;
  StartAndFinish();
  EXPECT_EQ(Stored(), "US");
  // The location is stopped once even when it failed to start.
  EXPECT_EQ(location->stops, 1);
  platform::GameObject::DestroyImmediate(platform::GameObject::Find("GetCountryPlayer"));
  platform::GameObject::DestroyImmediate(platform::GameObject::Find("CallNotifications"));

  location->settlesTo = LocationStatus::running;
  // 1e300 is far beyond the largest float, about 3.4e38, so this latitude can't become the float
  // that the address needs. The lookup ends without a request.
  location->fix = {1e300, 0.0};
  StartAndFinish();
  EXPECT_EQ(Stored(), "US");
  EXPECT_FALSE(location->Running());
  EXPECT_TRUE(service.Queries().empty());
}

// The location never settles, so after four frames, one game second, the lookup is still waiting.
// Deactivating the object must stop the location at once, with no further frame to do it.
TEST_F(GetCountryPlayerTest, LeavingTheSceneMidLookupSwitchesTheLocationOff) {
  location->initializingReads = -1;
  content::BuildCountryAndReminder();
  for (int i = 0; i < 4; ++i) engine.Frame(0.25f);
  EXPECT_TRUE(location->Running());
  platform::GameObject::Find("GetCountryPlayer")->SetActive(false);
  EXPECT_FALSE(location->Running());
}

}  // namespace

namespace {

// The whole game on a first launch on a Czech desktop, location off: the country guess is
// stored and the reminder scheduled once the game scene has started.
TEST(CountryAndReminderInTheGame, AFirstLaunchStoresTheLanguageGuessAndSchedulesTheReminder) {
  testing_support::ScopedEnvironment environment;
  // LC_ALL names the language and LANGUAGE is removed, so the settings of the machine running the
  // test can't change the guess.
  environment.Set("LC_ALL", "cs_CZ.UTF-8");
  environment.Unset("LANGUAGE");
  GameRun run(R"({"modules": {"gameGuide": "NO"}})");
  auto reminders = std::make_unique<testing_support::TestReminders>();
  // The engine takes ownership below, so a reference is kept to read the recorded calls
  // afterwards. The double goes in before any frame runs, so the scene's start can't miss it.
  testing_support::TestReminders& recorded = *reminders;
  run.engine.AdoptSystem<platform::Reminders>(std::move(reminders));
  run.RunUntil(6.0);  // the menu is up
  EXPECT_EQ(SaveLoadData::LoadData("CodeCountry", true), "HK");
  ASSERT_EQ(recorded.calls.size(), 2u);
  EXPECT_EQ(recorded.calls[0].call, "cancel");
  EXPECT_EQ(recorded.calls[1].call, "repeating");
  // The plan is made from the real clock, so only a range can be checked: about four days, less or
  // more by under a day for the time of day. Started at 20:00 for an 18:30 entry it would be
  // 345600 - 5400 = 340200 seconds.
  EXPECT_GE(recorded.calls[1].delay, 3 * 86400);
  EXPECT_LE(recorded.calls[1].delay, 5 * 86400);
}

}  // namespace

namespace {

// The desktop's own location (GeoClue2 on a private bus, on its worker thread) under the game's
// lookup: the fix reaches the request, and without GeoClue2 nothing is asked.
TEST_F(GetCountryPlayerTest, TheDesktopLocationFeedsTheLookup) {
  // A machine without the daemon skips the test instead of failing it.
  if (!std::filesystem::exists(testing_support::kDaemon)) GTEST_SKIP() << "no dbus-daemon (scripts/setup installs it)";
  testing_support::PrivateBus bus;
  ASSERT_TRUE(bus.Up());
  platform::GeoClueLocation::Options options;
  options.busAddress = bus.Address();
  // Reads the setting whenever it is called, so the switch can be stored after the location has
  // been created.
  options.switchedOn = [this] { return store->GetInt(platform::kLocationSwitchKey, 0) == 1; };
  // This location takes the place of the fixture's double, so nothing below uses the `location`
  // pointer.
  engine.AdoptSystem<platform::Location>(std::make_unique<platform::GeoClueLocation>(options));
  store->SetInt(platform::kLocationSwitchKey, 1);
  Store("US");

  StartAndFinish();  // no GeoClue2 on the bus yet
  EXPECT_EQ(Stored(), "US");
  EXPECT_TRUE(service.Queries().empty());
  platform::GameObject::DestroyImmediate(platform::GameObject::Find("GetCountryPlayer"));
  platform::GameObject::DestroyImmediate(platform::GameObject::Find("CallNotifications"));

  // Joins the same bus after the first lookup has ended, so the second one must find a service
  // that wasn't there before.
  testing_support::FakeGeoClue geoclue(bus.Address(), testing_support::Answer::good);
  ASSERT_TRUE(geoclue.Ready());
  StartAndFinish(0.01f);  // short frames: the twenty seconds last long enough in wall time for the bus
  EXPECT_EQ(Stored(), "VN");
  ASSERT_EQ(service.Queries().size(), 1u);
  EXPECT_EQ(service.Queries()[0], "latlng=48.8584,2.2945&sensor=true");
}

}  // namespace
