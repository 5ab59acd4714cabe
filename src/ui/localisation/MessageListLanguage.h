// The language list dialog: one entry per language, each written in its own language and font;
// choosing one switches every screen to it, saves the settings and closes the dialog.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/Text.h"

class MessageListLanguage : public platform::ComponentT<MessageListLanguage> {
 public:
  // The name of the entry template inside contentList; it is also the entry of language 0.
  static constexpr const char* kTemplateName = "Item";

  platform::Ref<platform::GameObject> contentList{"contentList"};  // parent of the entries
  platform::Ref<platform::Text> textTitle{"textTitle"};
  // The flag each entry shows, by language (the content's drawn flags); a language without one
  // here shows its start-up flag icon, and without that the template's image.
  std::vector<platform::SpriteRef> flagSprites;

  // Builds the list afresh: the title in the current language, then one entry per supported
  // language in language order. The settings dialog calls it when it opens the list.
  void StartShowMessage();
  // Switches to the language: sets and saves it, refreshes the settings dialog, the pause
  // dialog and the main page, and closes the list. Reached from an entry by the call by name
  // "ChangeLanguage"; an index that names no selectable language is refused and logged.
  void ChangeLanguage(int indexLang);
  // Starts the closing animation and plays the button sound.
  void CloseListLanguage();

  // The device back key closes the dialog while it is shown.
  void Update() override;

  static void RegisterMethods(platform::MethodTable& t);
  const char* TypeName() const override { return "MessageListLanguage"; }

 private:
  platform::GameObject& EntryTemplate() const;
  void DestroyOldEntries(const platform::GameObject& keep) const;
  void FillEntry(platform::GameObject& entry, int language);

  // The image the template's "Avatar" had in content, shown by entries without a flag icon.
  // Taken when the list is first built, before language 0's icon replaces it.
  platform::SpriteRef templateAvatar_;
  bool templateAvatarTaken_ = false;
};
