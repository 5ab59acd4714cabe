// A small scene for the language dialog tests: the list dialog with its entry template, the
// settings and pause dialogs, the main page container, a pool of sound players and the input.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "state/Modules.h"
#include "ui/localisation/LocalisedText.h"
#include "ui/frontend/MessagePauseGame.h"
#include "ui/frontend/PageMainGame.h"
#include "ui/localisation/AllLanguages.h"
#include "ui/localisation/ButtonLanguage.h"
#include "ui/localisation/MessageListLanguage.h"
#include "ui/localisation/MessageSetting.h"
#include "platform/AnimationClip.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/AudioSystem.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/NullAudioBackend.h"
#include "platform/Text.h"

namespace languagetest {

using namespace platform;

// Puts the tables' resource lists back to empty around each test, as other tests expect them.
class LanguageResourcesReset {
 public:
  LanguageResourcesReset() { Clear(); }
  ~LanguageResourcesReset() { Clear(); }
  LanguageResourcesReset(const LanguageResourcesReset&) = delete;
  LanguageResourcesReset& operator=(const LanguageResourcesReset&) = delete;

 private:
  static void Clear() {
    localisation::AllLanguages::SetFlagIcons({});
    localisation::AllLanguages::SetFonts({}, {});
  }
};

// Every field of Modules at its program-start value before and after each test.
class ModulesReset {
 public:
  ModulesReset() { Modules::ResetAllForTests(); }
  ~ModulesReset() { Modules::ResetAllForTests(); }
  ModulesReset(const ModulesReset&) = delete;
  ModulesReset& operator=(const ModulesReset&) = delete;
};

inline SpriteRef MakeSprite(const std::string& name) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = name;
  sprite->texture = name;
  return sprite;
}

class LanguageDialogFixture : public testing::Test {
 protected:
  static constexpr int kSoundPlayers = 2;

  LanguageDialogFixture() {
    auto backend = std::make_unique<NullAudioBackend>();
    engine.AddSystem<AudioSystem>(std::move(backend), 8);

    mainPage = GameObject::Create("MainGame");
    GameObject* pageObject = GameObject::Create("MainCamera", mainPage);
    pageObject->SetActive(false);
    page = pageObject->AddComponent<PageMainGame>();
    page->textTapToPlay = GameObject::Create("TextTapToPlay", mainPage)->AddComponent<Text>();
    localisation::Localise(*page->textTapToPlay, &localisation::AllLanguages::menuTapToPlay);  // as the builder does
    page->SetEnabled(false);  // only its language refresh is under test, not its own input
    pageObject->SetActive(true);
    Modules::containMainGame = mainPage;

    settingBox = GameObject::Create("MessageSetting");
    setting = settingBox->AddComponent<MessageSetting>();
    pauseBox = GameObject::Create("MessagePauseGame");
    pause = pauseBox->AddComponent<MessagePauseGame>();
    pause->textSetting = GameObject::Create("TextSetting", pauseBox)->AddComponent<Text>();
    pauseBox->SetActive(false);  // the pause dialog is hidden while the menu shows

    BuildListDialog();
    BuildSoundPlayers();
    Modules::audioButton = buttonClip;
  }

  void BuildListDialog() {
    dialog = GameObject::Create("ListLanguage");
    animator = dialog->AddComponent<Animator>();
    animator->AddState("Shown", std::make_shared<AnimationClip>("Shown", 1.0f, WrapMode::loop));
    animator->AddState("Close", std::make_shared<AnimationClip>("Close", 0.5f));
    animator->AddTransition({"Shown", "Close", "TriClose"});
    list = dialog->AddComponent<MessageListLanguage>();
    setting->listLanguages = dialog;  // as the game wires it: Escape is the list's while it is open

    title = GameObject::Create("Title", dialog)->AddComponent<Text>();
    content = GameObject::Create("Content", dialog);
    item = GameObject::Create("Item", content);
    item->transform().localPosition = Vec3(12.0f, -40.0f, 0.0f);
    avatar = GameObject::Create("Avatar", item)->AddComponent<Image>();
    avatar->sprite = templateImage;
    GameObject::Create("Name", item)->AddComponent<Text>();
    item->AddComponent<ButtonLanguage>();
    // The entry's button calls its own ButtonLanguage; copies call theirs.
    item->AddComponent<Button>()->AddOnClick(item, "ClickButton");

    list->contentList = content;
    list->textTitle = title;
  }

  void BuildSoundPlayers() {
    GameObject* sounds = GameObject::Create("Sounds");
    for (int i = 0; i < kSoundPlayers; ++i) {
      auto* source = GameObject::Create("Player" + std::to_string(i), sounds)->AddComponent<AudioSource>();
      players.push_back(source);
      Modules::audioSource.emplace_back(source);
    }
  }

  // The entries now in the list, in sibling order, without those waiting to be destroyed.
  std::vector<GameObject*> Entries() const {
    std::vector<GameObject*> entries;
    for (const auto& child : content->children())
      if (!child->destroyPending()) entries.push_back(child.get());
    return entries;
  }
  static Text& NameOf(GameObject* entry) { return *entry->FindChild("Name")->GetComponent<Text>(); }
  static Image& AvatarOf(GameObject* entry) { return *entry->FindChild("Avatar")->GetComponent<Image>(); }
  static ButtonLanguage& ButtonOf(GameObject* entry) { return *entry->GetComponent<ButtonLanguage>(); }

  ModulesReset modulesReset;  // declared before the engine: the references it clears outlive no object
  LanguageResourcesReset resourcesReset;
  Engine engine;
  InputSystem& input = engine.AddSystem<InputSystem>();

  SpriteRef templateImage = MakeSprite("TemplateFlag");
  AudioClipPtr buttonClip = AudioClip::WithLength("button", 0.3f);

  GameObject* mainPage = nullptr;
  PageMainGame* page = nullptr;
  GameObject* settingBox = nullptr;
  MessageSetting* setting = nullptr;
  GameObject* pauseBox = nullptr;
  MessagePauseGame* pause = nullptr;
  GameObject* dialog = nullptr;
  Animator* animator = nullptr;
  MessageListLanguage* list = nullptr;
  Text* title = nullptr;
  GameObject* content = nullptr;
  GameObject* item = nullptr;
  Image* avatar = nullptr;
  std::vector<AudioSource*> players;
};

}  // namespace languagetest
