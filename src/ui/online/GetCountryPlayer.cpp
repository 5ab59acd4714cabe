// The player's country: the system-language table, the stored guess and the location lookup
// with its reverse-geocoding request and the walk of the reply's XML.
#include "ui/online/GetCountryPlayer.h"

#include <pugixml.hpp>

#include <charconv>
#include <cctype>
#include <cmath>
#include <cstring>

#include "platform/DeviceServices.h"
#include "platform/Engine.h"
#include "platform/Location.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "platform/WebClient.h"
#include "state/SaveLoadData.h"

// ToCountryCode scans this table from the top and takes the first exact match, so a language name
// must be spelled just as the device reports it. The array size is part of the type: a new row
// needs 43 raised here and in the header.
const std::array<GetCountryPlayer::CountryCode, 43> GetCountryPlayer::COUTRY_CODES = {{
    {"Afrikaans", "ZA"},      {"Arabic", "SA"},     {"Basque", "US"},     {"Belarusian", "BY"},
    {"Bulgarian", "BJ"},      {"Catalan", "ES"},    {"Chinese", "CN"},    {"Czech", "HK"},
    {"Danish", "DK"},         {"Dutch", "BE"},      {"English", "US"},    {"Estonian", "EE"},
    {"Faroese", "FU"},        {"Finnish", "FI"},    {"French", "FR"},     {"German", "DE"},
    {"Greek", "JR"},          {"Hebrew", "IL"},     {"Hungarian", "HU"},  {"Icelandic", "IS"},
    {"Indonesian", "ID"},     {"Italian", "IT"},    {"Japanese", "JP"},   {"Korean", "KR"},
    {"Latvian", "LV"},        {"Lithuanian", "LT"}, {"Norwegian", "NO"},  {"Polish", "PL"},
    {"Portuguese", "PT"},     {"Romanian", "RO"},   {"Russian", "RU"},    {"Serbo-Croatian", "SP"},
    {"Slovak", "SK"},         {"Slovenian", "SI"},  {"Spanish", "ES"},    {"Swedish", "SE"},
    {"Thai", "TH"},           {"Turkish", "TR"},    {"Ukrainian", "UA"},  {"Vietnamese", "VN"},
    {"Chinese (Simplified)", "CN"}, {"Chinese (Traditional)", "CN"}, {"Unknown", "Null"},
}};

// The match is case-sensitive and covers the whole name. "Unknown" and a language missing from the
// table both end in "Null", which Start treats like an empty setting, so the guess is made again
// the next time Start runs.
std::string GetCountryPlayer::ToCountryCode(std::string_view language) {
  for (const CountryCode& entry : COUTRY_CODES) {
    if (entry.language == language) return std::string(entry.code);
  }
  return "Null";
}

namespace {

// The text of `node`: its first child when that is character data; nothing otherwise (an
// element without text, or one whose first child is another element).
std::optional<std::string_view> FirstChildText(const pugi::xml_node& node) {
  // A null node or an empty element gives a null first child, whose type is neither kind of text,
  // so both end as nothing. The view returned points into the parsed document and must not outlive
  // it.
  const pugi::xml_node first = node.first_child();
  if (first.type() != pugi::node_pcdata && first.type() != pugi::node_cdata) return std::nullopt;
  return std::string_view(first.value());
}

bool Named(const pugi::xml_node& node, const char* name) {
  return node.type() == pugi::node_element && std::strcmp(node.name(), name) == 0;
}

// The search goes depth first through the whole tree, so the match may sit at any level and the
// earliest in document order wins. With no match the result is a null node, which tests as false.
pugi::xml_node FirstElementNamed(const pugi::xml_document& document, const char* name) {
  return document.find_node([name](const pugi::xml_node& node) { return Named(node, name); });
}

// Percent-encodes everything but the unreserved characters, for a query value.
std::string QueryValue(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : text) {
    // The cast comes first because std::isalnum is undefined for negative values, which a plain
    // char can hold for bytes above 127.
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~') {
      encoded += c;
    } else {
      encoded += '%';
      // The high four bits give the first hex digit and the low four the second: '/' is 0x2F, so 2
      // and 15 pick '2' and 'F' and the result is "%2F".
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 15];
    }
  }
  return encoded;
}

// The fallback is used in three cases: no settings store, no such key, or an empty value. An
// emptied base address setting therefore returns to the default base.
std::string StoredSetting(std::string_view key, std::string_view fallback) {
  auto* store = platform::Engine::Get().FindSystem<platform::SettingsStore>();
  if (store == nullptr || !store->HasKey(key)) return std::string(fallback);
  std::string value = store->GetString(key);
  return value.empty() ? std::string(fallback) : value;
}

// Degrees within +-`limit` as a 32-bit float; nothing for a value no position has.
std::optional<float> Degrees(double value, double limit) {
  // The test is written as a negated range check so that NaN, which fails both comparisons, is
  // refused too. With a limit of 90, 90 itself passes and 90.5 does not.
  if (!(value >= -limit && value <= limit)) return std::nullopt;
  return static_cast<float>(value);
}

}  // namespace

std::string GetCountryPlayer::FormatCoordinate(float degrees) {
  char text[32];
  // std::to_chars ignores the locale, so the decimal mark stays a point and cannot be mistaken for
  // the comma between the two coordinates. It writes no terminating zero, hence the string is
  // built up to result.ptr. For example 52.520008 becomes "52.52001".
  const auto result = std::to_chars(text, text + sizeof text, degrees, std::chars_format::general, 7);
  return std::string(text, result.ptr);
}

// Trailing slashes are cut from the base because the path starts with its own, which would
// otherwise be doubled.
std::string GetCountryPlayer::GeocodingAddress(std::string_view base, float latitude, float longitude,
                                               std::string_view key) {
  while (!base.empty() && base.back() == '/') base.remove_suffix(1);
  std::string address(base);
  address.append(kGeocodingPath)
      .append("?latlng=")
      .append(FormatCoordinate(latitude))
      .append(",")
      .append(FormatCoordinate(longitude))
      .append("&sensor=true");
  // The key is encoded so that a character such as '&' stays part of its value: "a&b" is sent as
  // "a%26b".
  if (!key.empty()) address.append("&key=").append(QueryValue(key));
  return address;
}

std::optional<std::string> GetCountryPlayer::CountryFromReply(std::string_view body) {
  // The size is checked before parsing, so an oversized body costs neither the parser's time nor
  // its memory.
  if (body.size() > kMaxReplyBytes) return std::nullopt;
  pugi::xml_document document;
  if (!document.load_buffer(body.data(), body.size(), pugi::parse_default, pugi::encoding_utf8)) return std::nullopt;
  const pugi::xml_node status = FirstElementNamed(document, "status");
  if (!status) return std::nullopt;
  const std::optional<std::string_view> statusText = FirstChildText(status);
  // The text is compared untrimmed, so "OK" with a space or line break around it is refused as
  // well.
  if (!statusText || *statusText != "OK") return std::nullopt;
  const pugi::xml_node result = FirstElementNamed(document, "result");
  if (!result) return std::nullopt;

  // For a component with short_name "DE" and type "country", the candidate becomes "DE" and found
  // is set. The candidate is a view into the document, so it is copied into a string only on
  // return.
  std::optional<std::string_view> candidate;  // kept from one component to the next
  bool found = false;
  for (const pugi::xml_node& component : result.children()) {
    if (!Named(component, "address_component")) continue;
    for (const pugi::xml_node& child : component.children()) {
      if (Named(child, "short_name")) {
        candidate = FirstChildText(child);
        // An empty short_name ends the whole reading, even in a component that comes before the
        // country.
        if (!candidate) return std::nullopt;
      } else if (Named(child, "type")) {
        const std::optional<std::string_view> type = FirstChildText(child);
        if (!type) return std::nullopt;
        if (*type == "country") found = true;
      }
    }
    // The check waits until the component's children are all read, so a short_name that follows
    // the "country" type still counts.
    if (found) break;
  }
  if (!found || !candidate) return std::nullopt;
  // The length is in bytes, not characters: 16 are accepted, 17 are refused.
  if (candidate->size() > kMaxCodeLength) {
    platform::Log().warn("GetCountryPlayer: the reply's country short name is {} bytes long; not stored",
                         candidate->size());
    return std::nullopt;
  }
  return std::string(*candidate);
}

// A code already stored is kept over the language guess, and only a successful position lookup
// replaces it. The guess is stored before the lookup begins, so a code is there even if the lookup
// fails.
void GetCountryPlayer::Start() {
  const std::string stored = SaveLoadData::LoadData(nameVarCodeCountry, true);
  if (stored.empty() || stored == "Null") {
    auto* device = platform::Engine::Get().FindSystem<platform::DeviceServices>();
    const std::string language = device != nullptr ? device->SystemLanguage() : "Unknown";
    StoreCode(ToCountryCode(language));
  }
  auto* location = platform::Engine::Get().FindSystem<platform::Location>();
  auto* web = platform::Engine::Get().FindSystem<platform::WebClient>();
  if (location == nullptr || !location->IsEnabledByUser()) {
    platform::Log().info("GetCountryPlayer: location services are off; the country stays '{}'",
                         SaveLoadData::LoadData(nameVarCodeCountry, true));
    return;
  }
  // Checked before the routine starts, so the location service is not switched on for a position
  // that could not be looked up.
  if (web == nullptr) {
    platform::Log().warn("GetCountryPlayer: no web requests here; no location lookup");
    return;
  }
  StartRoutine(LookUpLocation(*location, *web));
}

// The pointer is set only between the lookup's own start and stop of the service, so the service
// is not stopped here when the lookup has already done so.
void GetCountryPlayer::OnDisable() {
  if (locationInUse_ != nullptr) locationInUse_->Stop();
  locationInUse_ = nullptr;
  lookupRunning_ = false;
}

void GetCountryPlayer::StoreCode(const std::string& code) { SaveLoadData::SaveData(nameVarCodeCountry, code, true); }

// Waits for a position, turns it into a request and stores the country found. Each early exit
// clears lookupRunning_ and leaves the stored code as it was. Both references are used after
// suspensions, so the two systems must outlive the routine.
platform::Routine GetCountryPlayer::LookUpLocation(platform::Location& location, platform::WebClient& web) {
  using platform::LocationStatus;
  lookupRunning_ = true;
  locationInUse_ = &location;
  location.Start();
  int countdown = kLocationWaits;
  // The status is polled once per second of real time. A service that is ready after three waits
  // leaves the countdown at 17, while one ready only after the twentieth leaves 0 and counts as
  // given up.
  while (location.Status() == LocationStatus::initializing && countdown > 0) {
    co_await platform::WaitRealtime{1.0f};
    --countdown;
  }
  // The limit holds even when the service came up during the last wait.
  const bool gaveUp = countdown == 0;
  // Status and fix are read before the service is stopped, so they describe it while it was still
  // in use.
  const LocationStatus status = location.Status();
  const platform::LocationFix fix = location.LastFix();
  location.Stop();
  locationInUse_ = nullptr;
  if (gaveUp || status != LocationStatus::running) {
    platform::Log().info("GetCountryPlayer: no position ({}); the country stays",
                         gaveUp ? "not ready after 20 s" : platform::LocationStatusName(status));
    lookupRunning_ = false;
    co_return;
  }
  const std::optional<float> latitude = Degrees(fix.latitude, 90.0);
  const std::optional<float> longitude = Degrees(fix.longitude, 180.0);
  if (!latitude || !longitude) {
    platform::Log().warn("GetCountryPlayer: the position is out of range; the country stays");
    lookupRunning_ = false;
    co_return;
  }

  const std::string address = GeocodingAddress(StoredSetting(kGeocodingBaseKey, kDefaultGeocodingBase), *latitude,
                                               *longitude, StoredSetting(kGeocodingKeyKey, {}));
  // The routine holds its own share of the request, which keeps it alive across the wait and while
  // its text is read.
  std::shared_ptr<platform::WebRequest> request = web.Get(address);
  co_await platform::WaitForRequest{request};
  lookupRunning_ = false;
  if (request->HasError()) co_return;  // the web client has logged it
  if (const std::optional<std::string> code = CountryFromReply(request->Text())) {
    StoreCode(*code);
    platform::Log().info("GetCountryPlayer: the country from the position is '{}'", *code);
  } else {
    platform::Log().info("GetCountryPlayer: the geocoding reply names no country; the country stays");
  }
}
