// The player's country code for the score server: the guess from the system language through a
// fixed table, which also serves the start-up choice of the interface language.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/Component.h"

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

  // Settings key of the stored code.
  std::string nameVarCodeCountry = "CodeCountry";

  // The table's code for `language`, "Null" (the code of "Unknown") for a language not in it.
  static std::string ToCountryCode(std::string_view language);

  // The stored-code guess and the location lookup; not built yet (logs at debug level).
  void Start() override;
};
