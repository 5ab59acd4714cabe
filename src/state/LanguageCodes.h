// The two-letter codes of the built-in languages, in language-index order, as the settings
// store keeps the chosen language.
#pragma once

#include <array>
#include <string>

namespace Modules {

inline constexpr int kLanguageCodeCount = 11;
inline const std::array<std::string, kLanguageCodeCount> kLanguageShortCodes = {
    "EN", "RU", "FR", "DE", "ES", "PT", "SA", "JP", "KR", "CN", "VN"};

// The code of a language index; an index outside the table gives English's.
inline const std::string& LanguageShortCode(int index) {
  return index >= 0 && index < kLanguageCodeCount ? kLanguageShortCodes[static_cast<std::size_t>(index)]
                                                  : kLanguageShortCodes[0];
}

}  // namespace Modules
