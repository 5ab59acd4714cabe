// The system-language table of the player's country: every listed language, the server's own
// codes for some of them, and "Null" for anything else.
#include <gtest/gtest.h>

#include <string>

#include "ui/online/GetCountryPlayer.h"
#include "platform/DeviceServices.h"

namespace {

// Holds the expected language-to-code table and checks the lookup against it from three sides. The
// first test looks up each row and compares the table sizes, so a row added to the code alone also
// fails. The second checks that names outside the table give "Null", and the third runs locales
// through the device's own language naming and requires a code for each name it returns. A new
// language therefore needs a row both here and in the code.
struct LanguageCase {
  const char* language;
  const char* code;
};

// The table as the score server expects it, written out independently of the code.
constexpr LanguageCase kTable[] = {
    {"Afrikaans", "ZA"},  {"Arabic", "SA"},     {"Basque", "US"},     {"Belarusian", "BY"},
    {"Bulgarian", "BJ"},  {"Catalan", "ES"},    {"Chinese", "CN"},    {"Czech", "HK"},
    {"Danish", "DK"},     {"Dutch", "BE"},      {"English", "US"},    {"Estonian", "EE"},
    {"Faroese", "FU"},    {"Finnish", "FI"},    {"French", "FR"},     {"German", "DE"},
    {"Greek", "JR"},      {"Hebrew", "IL"},     {"Hungarian", "HU"},  {"Icelandic", "IS"},
    {"Indonesian", "ID"}, {"Italian", "IT"},    {"Japanese", "JP"},   {"Korean", "KR"},
    {"Latvian", "LV"},    {"Lithuanian", "LT"}, {"Norwegian", "NO"},  {"Polish", "PL"},
    {"Portuguese", "PT"}, {"Romanian", "RO"},   {"Russian", "RU"},    {"Serbo-Croatian", "SP"},
    {"Slovak", "SK"},     {"Slovenian", "SI"},  {"Spanish", "ES"},    {"Swedish", "SE"},
    {"Thai", "TH"},       {"Turkish", "TR"},    {"Ukrainian", "UA"},  {"Vietnamese", "VN"},
    {"Chinese (Simplified)", "CN"}, {"Chinese (Traditional)", "CN"}, {"Unknown", "Null"},
};

TEST(GetCountryPlayerCodeTest, EveryListedLanguageGivesItsCode) {
  for (const LanguageCase& entry : kTable) {
    EXPECT_EQ(GetCountryPlayer::ToCountryCode(entry.language), entry.code) << entry.language;
  }
  // The size check also guards the "Unknown" row: a lookup gives "Null" whether or not that row
  // exists, so only the count would show it missing.
  EXPECT_EQ(GetCountryPlayer::COUTRY_CODES.size(), std::size(kTable));
}

// Names match exactly: a different case or a trailing space is enough to miss.
TEST(GetCountryPlayerCodeTest, ALanguageOutsideTheTableGivesNull) {
  for (const char* language : {"Klingon", "", "english", "ENGLISH", "Chinese (Hong Kong)", "German "}) {
    EXPECT_EQ(GetCountryPlayer::ToCountryCode(language), "Null") << '"' << language << '"';
  }
}

TEST(GetCountryPlayerCodeTest, EveryLanguageTheDeviceReportsIsInTheTable) {
  // The device services name languages from locales; each name they can give must be a key here.
  for (const char* locale : {"af_ZA", "ar_EG", "eu_ES", "be_BY", "bg_BG", "ca_ES", "zh", "zh_CN", "zh_TW",
                             "cs_CZ", "da_DK", "nl_NL", "en_GB", "et_EE", "fo_FO", "fi_FI", "fr_FR", "de_AT",
                             "el_GR", "he_IL", "hu_HU", "is_IS", "id_ID", "it_IT", "ja_JP", "ko_KR", "lv_LV",
                             "lt_LT", "nb_NO", "pl_PL", "pt_BR", "ro_RO", "ru_RU", "sr@latin", "sk_SK",
                             "sl_SI", "es_MX", "sv_SE", "th_TH", "tr_TR", "uk_UA", "vi_VN", "C", "xx_YY"}) {
    const std::string_view language = platform::SystemLanguageFromLocale(locale);
    const std::string code = GetCountryPlayer::ToCountryCode(language);
    // "Null" is right only when the device itself reports "Unknown". For any other name it means
    // that the table lacks a row, which the other branch reports along with the locale.
    if (language == "Unknown") {
      EXPECT_EQ(code, "Null") << locale;
    } else {
      EXPECT_NE(code, "Null") << locale << " gives '" << language << "', which the table lacks";
    }
  }
  // An encoding suffix on the locale must not change the language found.
  EXPECT_EQ(GetCountryPlayer::ToCountryCode(platform::SystemLanguageFromLocale("cs_CZ.UTF-8")), "HK");
}

}  // namespace
