// The reverse-geocoding service's XML replies: the status, the first result's address components
// and the country short name the player's country is stored from.
#include "FuzzSupport.h"
#include "ui/online/GetCountryPlayer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::optional<std::string> code = GetCountryPlayer::CountryFromReply(fuzz::Text(data, size));
  if (code && (code->empty() || code->size() > GetCountryPlayer::kMaxCodeLength))
    __builtin_trap();  // a stored code is never empty and never long
  return 0;
}
