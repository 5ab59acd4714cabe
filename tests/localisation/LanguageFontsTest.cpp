// Every built-in message, in every language, drawn in that language's fonts with the installed
// Noto families: no character may come out as a missing glyph.
#include <gtest/gtest.h>

#include <vector>

#include "ui/localisation/AllLanguages.h"
#include "ui/localisation/LanguageResources.h"
#include "platform/FontLibrary.h"
#include "platform/GlyphAtlas.h"
#include "platform/TextLayout.h"

namespace {

using localisation::AllLanguages;
using localisation::kLanguageCount;

// Gathers the messages of the language tables, then lays each one out for each language in both of
// that language's families and expects no missing glyph. The families are resolved before any
// layout, so a machine without them skips the test instead of failing it. One font library, atlas
// and layout then serve the whole run.
TEST(LanguageFontsTest, EveryMessageDrawsInItsLanguagesFontsWithoutMissingGlyphs) {
  for (int i = 0; i < kLanguageCount; ++i) {
    const localisation::LanguageFonts& families = localisation::LanguageFontFamilies(i);
    for (std::string_view family : {families.titles, families.running}) {
      // GTEST_SKIP returns from the test body, so the first family that does not resolve also
      // skips the languages after it.
      if (!platform::FontLibrary::Resolve(std::string(family)))
        GTEST_SKIP() << "fontconfig finds no '" << family << "' (scripts/setup installs fonts-noto-core, fonts-noto-cjk)";
    }
  }
  platform::FontLibrary fonts;
  platform::GlyphAtlas atlas(fonts);
  platform::TextLayout layout(fonts, atlas);
  std::vector<platform::GlyphQuad> quads;
  const AllLanguages& tables = AllLanguages::Get();

  // The vector holds addresses inside the tables, so the tables must stay as they are until the
  // loops below have finished.
  std::vector<const localisation::Message*> messages{&tables.listLanguage};
  for (const AllLanguages::NamedMessage& named : AllLanguages::MessageFields()) messages.push_back(&(tables.*named.field));
  for (const auto* list : {&tables.heroInfoHero, &tables.heroInfoHoverboard, &tables.shopPackage,
                           &tables.otherNameItemBonus, &tables.otherInfoItemBonus}) {
    for (const localisation::Message& message : *list) messages.push_back(&message);
  }

  platform::TextStyle style;
  style.rectSize = {440.0f, 300.0f};
  style.fontSize = 16;  // shaping only: the atlas stays small at one size
  for (int i = 0; i < kLanguageCount; ++i) {
    const localisation::LanguageFonts& families = localisation::LanguageFontFamilies(i);
    for (std::string_view family : {families.titles, families.running}) {
      style.font = platform::Font{std::string(family), 0};
      for (const localisation::Message* message : messages) {
        const std::string& text = localisation::Text(*message, i);
        // Emptied before each layout so that no quads carry over from the previous message; the
        // vector keeps its storage.
        quads.clear();
        EXPECT_EQ(layout.Layout(text, style, quads).missingGlyphs, 0) << "language " << i << " in " << family << ": " << text;
      }
    }
  }
}

}  // namespace
