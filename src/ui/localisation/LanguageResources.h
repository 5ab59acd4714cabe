// How a screen shows a message in a language: the text, the font and the flag icon. Texts carry
// a font slot number; this maps slots to the per-language fonts of the tables and back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/localisation/AllLanguages.h"
#include "platform/Font.h"
#include "platform/Sprite.h"
#include "platform/Text.h"

namespace localisation {

// The two font lists of the tables.
enum class FontList : int {
  titles = 0,   // listFontLangA: titles, buttons and short labels
  running = 1,  // listFontLangB: running text
};

// Font slot of a text: the list times kLanguageCount plus the language, so slots 0..10 are the
// title fonts of the eleven languages and 11..21 their running-text fonts. A text that leaves
// its slot at 0 shows the English title font. An index outside the tables reads English, as
// Text() does.
int FontSlot(FontList list, int languageIndex);
inline int FontSlotA(int languageIndex) { return FontSlot(FontList::titles, languageIndex); }
inline int FontSlotB(int languageIndex) { return FontSlot(FontList::running, languageIndex); }

// The font family of a slot, for the renderer: nullptr for a slot outside the mapping or a
// language whose font start-up has not configured.
const FontHandle* FontOfSlot(int slot);

// The font families a language is drawn with: Noto Sans for the Latin and Cyrillic languages (it
// has every Vietnamese letter), Noto Sans Arabic, and the Japanese, Korean and Simplified Chinese
// faces of Noto Sans CJK (each draws its language's own forms of the shared characters). An
// index outside the tables reads English.
struct LanguageFonts {
  std::string_view titles;   // font list A
  std::string_view running;  // font list B
};
const LanguageFonts& LanguageFontFamilies(int languageIndex);
// One list's families for every language in language order, as start-up hands them to SetFonts.
std::vector<FontHandle> LanguageFontList(FontList list);

// The font a text in that slot is drawn with: the configured family of the slot, or the
// language's family above when start-up configured none (a slot outside the mapping reads as
// the English title slot). The reference stays valid; it is refreshed, without allocating
// while the configuration is unchanged, by the next call for the slot.
const platform::Font& FontForSlot(int slot);

// Sets the text element to `message` in that language and in that language's font.
void ShowMessage(platform::Text& text, const Message& message, int languageIndex,
                 FontList list = FontList::titles);

// The language index screens use: the index itself when it is inside the tables, otherwise 0
// (English), matching Text().
int LanguageOrEnglish(int languageIndex);

// The flag icon of a language as a sprite, or nullptr when start-up configured no icon for it.
// An icon name stands for the whole texture of that name; the same name gives the same sprite.
platform::SpriteRef FlagIcon(int languageIndex);

}  // namespace localisation
