// The player's country code for the score server: the guess from the system language through a
// fixed table (which also serves the start-up choice of the interface language), then, when the
// player has location services on, the country of the device's position from a reverse-geocoding
// web service.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Routine.h"

namespace platform {
class Location;
class WebClient;
}  // namespace platform

class GetCountryPlayer : public platform::ComponentT<GetCountryPlayer> {
 public:
  const char* TypeName() const override { return "GetCountryPlayer"; }

  struct CountryCode {
    std::string_view language;  // a system language name as DeviceServices gives it
    std::string_view code;
  };

  // System language -> country code, as the score server groups players (Basque "US",
  // Bulgarian "BJ", Czech "HK", Faroese "FU", Greek "JR", Serbo-Croatian "SP" are the server's
  // codes, not the languages' home countries).
  static const std::array<CountryCode, 43> COUTRY_CODES;

  // Settings-store entries (strings) of the reverse-geocoding service: its base address and the
  // key sent with each request (none when empty).
  static constexpr std::string_view kGeocodingBaseKey = "GeocodingServiceBase";
  static constexpr std::string_view kGeocodingKeyKey = "GeocodingServiceKey";
  static constexpr std::string_view kDefaultGeocodingBase = "https://maps.googleapis.com";
  static constexpr std::string_view kGeocodingPath = "/maps/api/geocode/xml";
  // Replies above this size are not read: a reply names one place in a few kilobytes.
  static constexpr std::size_t kMaxReplyBytes = 1024 * 1024;
  // A stored code is a short code, never a document.
  static constexpr std::size_t kMaxCodeLength = 16;
  // Seconds the location service may take to start (one wait of a second each).
  static constexpr int kLocationWaits = 20;

  // Settings key of the stored code.
  std::string nameVarCodeCountry = "CodeCountry";

  // The table's code for `language`, "Null" (the code of "Unknown") for a language not in it.
  static std::string ToCountryCode(std::string_view language);

  // The request address for a fix: base + path + "?latlng=<lat>,<lng>&sensor=true", each
  // coordinate with at most 7 significant digits; "&key=" and the key when one is set.
  static std::string GeocodingAddress(std::string_view base, float latitude, float longitude,
                                      std::string_view key = {});
  // A coordinate as the request writes it: general form, at most 7 significant digits, '.'.
  static std::string FormatCoordinate(float degrees);

  // The country short name of a reverse-geocoding XML reply: the first "status" must read "OK";
  // in the first "result" the "address_component" children are walked in order, each child
  // "short_name" becoming the candidate and a "type" reading "country" ending the walk after its
  // component. Nothing for a malformed or oversized reply, an element read without text, no
  // country component, or a code longer than kMaxCodeLength.
  static std::optional<std::string> CountryFromReply(std::string_view body);

  // The stored-code guess, then the location lookup when location services are on.
  void Start() override;
  // Switches the location service off if the lookup was still waiting on it.
  void OnDisable() override;

  // The lookup's progress, for tests and the log.
  bool LookupRunning() const { return lookupRunning_; }

 private:
  platform::Routine LookUpLocation(platform::Location& location, platform::WebClient& web);
  void StoreCode(const std::string& code);

  platform::Location* locationInUse_ = nullptr;  // started by the lookup, not yet stopped
  bool lookupRunning_ = false;
};
