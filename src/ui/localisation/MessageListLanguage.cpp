// The language list dialog: building the entries, switching the language, closing.
#include "ui/localisation/MessageListLanguage.h"

#include <string>

#include "state/Modules.h"
#include "state/ModulesEffects.h"
#include "state/ModulesSave.h"
#include "ui/localisation/AllLanguages.h"
#include "ui/localisation/ButtonLanguage.h"
#include "ui/localisation/LanguageResources.h"
#include "ui/localisation/LocalisedText.h"
#include "platform/Animator.h"
#include "platform/ContentError.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/RequiredParts.h"

namespace {

using platform::GameObject;

using platform::RequiredChild;
using platform::RequiredComponent;

// The range test stands first so that && stops before listSupport is read: -1 or 11 gives false
// without touching the list.
bool IsSelectableLanguage(int language) {
  return language >= 0 && language < localisation::kLanguageCount &&
         localisation::AllLanguages::Get().listSupport[static_cast<std::size_t>(language)];
}

}  // namespace

void MessageListLanguage::RegisterMethods(platform::MethodTable& t) {
  t.Add("StartShowMessage", &MessageListLanguage::StartShowMessage);
  t.Add("ChangeLanguage", &MessageListLanguage::ChangeLanguage);
  t.Add("CloseListLanguage", &MessageListLanguage::CloseListLanguage);
}

void MessageListLanguage::StartShowMessage() {
  const auto& tables = localisation::AllLanguages::Get();
  localisation::ShowMessage(*textTitle, tables.menuLanguage, Modules::indexLanguage);

  GameObject& item = EntryTemplate();
  // The template survives the clearing because it is both the source of the copies and the entry
  // of language 0.
  DestroyOldEntries(item);
  for (int language = 0; language < localisation::kLanguageCount; ++language) {
    if (!tables.listSupport[static_cast<std::size_t>(language)]) continue;
    GameObject* entry = &item;
    // When language 0 is supported, the template is filled before it is copied, so a copy starts
    // out with language 0's flag, name and index. FillEntry then replaces all of these.
    if (language > 0) {
      // A copy keeps the template's local layout; its own name keeps it apart from the template
      // when the list is built again.
      entry = GameObject::Instantiate(item, contentList.Get());
      entry->SetName(std::string(kTemplateName) + tables.listLangShort[static_cast<std::size_t>(language)]);
    }
    FillEntry(*entry, language);
  }
}

GameObject& MessageListLanguage::EntryTemplate() const {
  return RequiredChild(*contentList, kTemplateName);
}

void MessageListLanguage::DestroyOldEntries(const GameObject& keep) const {
  for (const auto& child : contentList->children())
    if (child.get() != &keep) GameObject::Destroy(child.get());
}

void MessageListLanguage::FillEntry(GameObject& entry, int language) {
  auto& avatar = RequiredComponent<platform::Image>(RequiredChild(entry, "Avatar"), "image");
  if (!templateAvatarTaken_) {  // the first entry filled is the template itself
    templateAvatar_ = avatar.sprite;
    templateAvatarTaken_ = true;
  }
  const auto index = static_cast<std::size_t>(language);
  platform::SpriteRef icon = index < flagSprites.size() && flagSprites[index] ? flagSprites[index]
                                                                              : localisation::FlagIcon(language);
  // The template's own image is assigned even when there is no flag, because a copy may have
  // inherited language 0's flag from the filled template.
  avatar.sprite = icon ? std::move(icon) : templateAvatar_;

  // Each language is written in its own name and font.
  auto& name = RequiredComponent<platform::Text>(RequiredChild(entry, "Name"), "text");
  // Passes the entry's language and not the current one: entry 3 takes text 3 and title font slot
  // 3 whatever language the game is in.
  localisation::ShowMessage(name, localisation::AllLanguages::Get().listLanguage, language);

  auto* button = entry.GetComponentInChildren<ButtonLanguage>(true);
  if (!button) throw platform::ContentError("language entry '" + entry.name() + "' has no ButtonLanguage");
  button->indexLang = language;
  // Points the button at this dialog's object, so that ClickButton's "ChangeLanguage" arrives at
  // the method below with indexLang.
  button->listLanguageBox = gameObject();
}

void MessageListLanguage::ChangeLanguage(int indexLang) {
  // A refused index changes and saves nothing, and the list stays open for another choice.
  if (!IsSelectableLanguage(indexLang)) {
    platform::Log().warn("MessageListLanguage: language {} is not in the list; the language stays {}",
                         indexLang, Modules::indexLanguage);
    return;
  }
  // Must come before the broadcast, since the components that receive the notice read the language
  // from here.
  Modules::indexLanguage = indexLang;
  Modules::SaveSettingValue();
  localisation::AnnounceLanguageChange();  // every dialog and page refreshes its own texts
  CloseListLanguage();  // the closing animation and the button sound
}

// Shared by a language choice, the Escape key and the call by name. It only sets the animator's
// trigger; the object is not switched off here.
void MessageListLanguage::CloseListLanguage() {
  RequiredComponent<platform::Animator>(*gameObject(), "Animator").SetTrigger("TriClose");
  Modules::PlayButtonSound();
}

void MessageListLanguage::Update() {
  if (platform::Input::GetKeyDown(platform::Key::escape)) CloseListLanguage();
}
