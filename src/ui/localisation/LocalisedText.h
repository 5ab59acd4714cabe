// A label that shows one message of the language tables in the current language, in that
// language's font, and follows every language change by itself: it refreshes when it is switched
// on and when the language-changed notice reaches it. Without a message it only follows the font
// (for labels whose words the game writes, such as the tutorial's prompt).
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Text.h"
#include "ui/localisation/AllLanguages.h"
#include "ui/localisation/LanguageResources.h"

namespace localisation {

// The notice every language-dependent component registers as a method taking no argument.
inline constexpr const char* kLanguageChangedNotice = "OnLanguageChanged";

// Tells every component of the scene that Modules::indexLanguage has changed. Returns how many
// components received the notice.
std::size_t AnnounceLanguageChange();

// Sets the label (when there is one) to `message` in the current language and its font.
void ShowMessage(const platform::Ref<platform::Text>& label, const Message& message, FontList list = FontList::titles);

class LocalisedText : public platform::ComponentT<LocalisedText> {
 public:
  const Message AllLanguages::*message = nullptr;  // none: only the font follows the language
  FontList fonts = FontList::titles;

  const char* TypeName() const override { return "LocalisedText"; }
  static void RegisterMethods(platform::MethodTable& table);

  void OnEnable() override { Refresh(); }
  // Shows the message (or sets the font) for Modules::indexLanguage.
  void Refresh();
};

// Adds a LocalisedText to the label's object.
LocalisedText& Localise(platform::Text& label, const Message AllLanguages::*message, FontList fonts = FontList::titles);

}  // namespace localisation
