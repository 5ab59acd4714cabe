/*
 * Keeps labels in step with Modules::indexLanguage. Localise attaches the component to a label's
 * object, gives it a message and a font list and refreshes it at once; later
 * AnnounceLanguageChange broadcasts the notice that RegisterMethods ties to Refresh. The index
 * must be set before the broadcast, because Refresh reads it from Modules and the notice carries
 * no value.
 */
#include "ui/localisation/LocalisedText.h"

#include "platform/Engine.h"
#include "platform/MethodRegistry.h"
#include "platform/Text.h"
#include "state/Modules.h"

namespace localisation {

std::size_t AnnounceLanguageChange() {
  platform::Engine* engine = platform::Engine::TryGet();
  return engine != nullptr ? engine->BroadcastNotice(kLanguageChangedNotice) : 0;
}

void ShowMessage(const platform::Ref<platform::Text>& label, const Message& message, FontList list) {
  if (platform::Text* text = label.Get()) ShowMessage(*text, message, Modules::indexLanguage, list);
}

void LocalisedText::RegisterMethods(platform::MethodTable& table) {
  table.Add(kLanguageChangedNotice, &LocalisedText::Refresh);
}

void LocalisedText::Refresh() {
  auto* text = gameObject()->GetComponent<platform::Text>();
  if (text == nullptr) return;
  if (message != nullptr) {
    ShowMessage(*text, AllLanguages::Get().*message, Modules::indexLanguage, fonts);
  } else {
    text->fontSlot = FontSlot(fonts, Modules::indexLanguage);
  }
}

LocalisedText& Localise(platform::Text& label, const Message AllLanguages::*message, FontList fonts) {
  auto* localised = label.gameObject()->AddComponent<LocalisedText>();
  localised->message = message;
  localised->fonts = fonts;
  // Needed because message and fonts are set only after AddComponent, so a refresh during the
  // adding could not have used them.
  localised->Refresh();
  return *localised;
}

}  // namespace localisation
