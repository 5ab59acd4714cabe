// Font slots and flag sprites of the language tables.
#include "ui/localisation/LanguageResources.h"

#include <array>
#include <memory>

namespace localisation {

int LanguageOrEnglish(int languageIndex) {
  return languageIndex >= 0 && languageIndex < kLanguageCount ? languageIndex : 0;
}

// Running text in language 3 gives 1 * 11 + 3 = 14. The index is corrected before the sum, so an
// index such as 40 gives slot 11 (English running text) and cannot spill into the other list or
// past slot 21.
int FontSlot(FontList list, int languageIndex) {
  return static_cast<int>(list) * kLanguageCount + LanguageOrEnglish(languageIndex);
}

// Undoes FontSlot: slot 14 is not below 11, so it belongs to the second list, and 14 % 11 is
// language 3. The configured list may be shorter than the language count, hence the size check.
// The pointer leads into the tables' own list, and the name it points to may be empty, which
// FontForSlot handles.
const FontHandle* FontOfSlot(int slot) {
  if (slot < 0 || slot >= 2 * kLanguageCount) return nullptr;
  const AllLanguages& tables = AllLanguages::Get();
  const auto& fonts = slot < kLanguageCount ? tables.listFontLangA : tables.listFontLangB;
  const auto language = static_cast<std::size_t>(slot % kLanguageCount);
  return language < fonts.size() ? &fonts[language] : nullptr;
}

const LanguageFonts& LanguageFontFamilies(int languageIndex) {
  static constexpr LanguageFonts kLatin{"Noto Sans", "Noto Sans"};
  // The position in this array is the language index, so its order must stay that of the tables.
  static constexpr std::array<LanguageFonts, kLanguageCount> kFonts{
      kLatin, kLatin, kLatin, kLatin, kLatin, kLatin,   // English .. Portuguese (Russian: Cyrillic)
      LanguageFonts{"Noto Sans Arabic", "Noto Sans Arabic"},
      LanguageFonts{"Noto Sans CJK JP", "Noto Sans CJK JP"},
      LanguageFonts{"Noto Sans CJK KR", "Noto Sans CJK KR"},
      LanguageFonts{"Noto Sans CJK SC", "Noto Sans CJK SC"},
      kLatin,  // Vietnamese
  };
  return kFonts[static_cast<std::size_t>(LanguageOrEnglish(languageIndex))];
}

std::vector<FontHandle> LanguageFontList(FontList list) {
  std::vector<FontHandle> families;
  for (int i = 0; i < kLanguageCount; ++i) {
    const LanguageFonts& fonts = LanguageFontFamilies(i);
    families.emplace_back(list == FontList::titles ? fonts.titles : fonts.running);
  }
  return families;
}

const platform::Font& FontForSlot(int slot) {
  // Corrected before the slot is used as an array index and before the modulo below.
  if (slot < 0 || slot >= 2 * kLanguageCount) slot = 0;
  static std::array<platform::Font, 2 * kLanguageCount> fonts;
  platform::Font& font = fonts[static_cast<std::size_t>(slot)];
  const FontHandle* configured = FontOfSlot(slot);
  const LanguageFonts& families = LanguageFontFamilies(slot % kLanguageCount);
  const std::string_view family = configured != nullptr && !configured->empty() ? std::string_view(*configured)
                                  : slot < kLanguageCount                      ? families.titles
                                                                               : families.running;
  // There is one Font per slot, so a refresh of one slot leaves references to the others
  // untouched. The name is copied only when it differs, which is what keeps repeated calls free of
  // allocation.
  if (font.family != family) font.family.assign(family);
  font.faceIndex = 0;
  return font;
}

void ShowMessage(platform::Text& text, const Message& message, int languageIndex, FontList list) {
  text.fontSlot = FontSlot(list, languageIndex);
  text.SetText(Text(message, languageIndex));
}

platform::SpriteRef FlagIcon(int languageIndex) {
  const auto& icons = AllLanguages::Get().listIconLang;
  if (languageIndex < 0 || static_cast<std::size_t>(languageIndex) >= icons.size()) return nullptr;
  const IconHandle& name = icons[static_cast<std::size_t>(languageIndex)];
  if (name.empty()) return nullptr;
  // One sprite per language, made again only when start-up hands over another icon name.
  static std::array<platform::SpriteRef, kLanguageCount> made;
  platform::SpriteRef& sprite = made[static_cast<std::size_t>(languageIndex)];
  // A changed name makes a new sprite instead of editing the old one, so an image that still holds
  // the old pointer keeps its picture until it asks again.
  if (!sprite || sprite->name != name) {
    auto fresh = std::make_shared<platform::Sprite>();
    fresh->name = name;
    fresh->texture = name;
    sprite = std::move(fresh);
  }
  return sprite;
}

}  // namespace localisation
