// The system-language table of the player's country.
#include "ui/online/GetCountryPlayer.h"

#include "platform/Log.h"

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

std::string GetCountryPlayer::ToCountryCode(std::string_view language) {
  for (const CountryCode& entry : COUTRY_CODES) {
    if (entry.language == language) return std::string(entry.code);
  }
  return "Null";
}

void GetCountryPlayer::Start() {
  platform::Log().debug("GetCountryPlayer: the stored country guess and the location lookup are not built yet");
}
