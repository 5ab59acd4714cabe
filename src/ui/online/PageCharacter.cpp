// The character on a result page, labels, the back key and page switching.
#include "ui/online/PageCharacter.h"

#include <string>

#include "state/ModulesProgress.h"
#include "state/ModulesScene.h"
#include "state/ModulesSettings.h"
#include "platform/Input.h"
#include "ui/localisation/LanguageResources.h"
#include "world/cosmetic/ShadowFixed.h"
#include "world/runner/HeroController.h"

namespace pages {

using platform::GameObject;

namespace {

// Walks listHeroUse once, passing over entries that are empty or carry no HeroController. A
// matching idHero ends the search at once; `first` is only the fallback, so a codeHeroUse that
// matches nothing still yields a character.
const GameObject* SelectedTemplate() {
  const GameObject* first = nullptr;
  for (const auto& entry : Modules::listHeroUse) {
    const GameObject* templ = entry.Get();
    const auto* hero = templ != nullptr ? templ->GetComponent<HeroController>() : nullptr;
    if (hero == nullptr) continue;
    if (hero->idHero == Modules::codeHeroUse) return templ;
    if (first == nullptr) first = templ;
  }
  return first;
}

// The copy shown before, when it is still of `templ` and under `parent`.
HeroController* KeptCopy(const platform::Ref<GameObject>& shown, const GameObject& templ, const GameObject& parent) {
  GameObject* kept = shown.Get();
  // A copy waiting for destruction must not be reused, because it would disappear from the page
  // later.
  if (kept == nullptr || kept->destroyPending() || kept->parent() != &parent) return nullptr;
  auto* hero = kept->GetComponent<HeroController>();
  // `wanted` needs no null test: SelectedTemplate returns only templates that have a
  // HeroController.
  const auto* wanted = templ.GetComponent<HeroController>();
  return hero != nullptr && hero->idHero == wanted->idHero ? hero : nullptr;
}

}  // namespace

HeroController* ShowCharacter(platform::Ref<GameObject>& shown, GameObject& parent, platform::Vec3 position,
                              platform::Vec3 euler, float scale) {
  const GameObject* templ = SelectedTemplate();
  if (templ == nullptr) {
    // An earlier copy is taken away here too, so `shown` is empty whenever nullptr is returned.
    RemoveCharacter(shown);
    return nullptr;
  }
  HeroController* hero = KeptCopy(shown, *templ, parent);
  if (hero == nullptr) {
    RemoveCharacter(shown);
    GameObject* character = GameObject::Instantiate(*templ, &parent);
    hero = character->GetComponent<HeroController>();
    hero->SetupShowMenu(2);  // no body, no collider, no shadow: it only poses
    shown = character;
  }
  // Both paths come through here, so a kept copy that has moved since, as PageHighScore::Update
  // moves its own, is put back at `position`.
  GameObject& character = *hero->gameObject();
  character.transform().SetPosition(position);
  character.transform().SetEulerAngles(euler);
  character.transform().localScale = platform::Vec3(scale);
  return hero;
}

void RemoveCharacter(platform::Ref<GameObject>& shown) {
  if (GameObject* old = shown.Get()) {
    // The shadow goes first, while its component can still be reached through the object.
    if (auto* shadow = old->GetComponent<ShadowFixed>()) shadow->RemoveShadow();
    GameObject::Destroy(old);
  }
  // Runs even when nothing was shown, so a repeated call does no more than clear an empty
  // reference.
  shown.Reset();
}

void SetLabel(const platform::Ref<platform::Text>& label, const std::string& text, bool runningFont) {
  platform::Text* shown = label.Get();
  if (shown == nullptr) return;
  shown->SetText(text);
  shown->fontSlot = runningFont ? localisation::FontSlotB(Modules::indexLanguage)
                                : localisation::FontSlotA(Modules::indexLanguage);
}

// Leaves the label's font alone, unlike SetLabel, and writes plain digits: 12500 gives "12500".
void SetCount(const platform::Ref<platform::Text>& label, long long value) {
  if (platform::Text* shown = label.Get()) shown->SetText(std::to_string(value));
}

bool BackKeyDown() { return platform::Input::GetKeyDown(platform::Key::escape); }

void SwitchContainer(GameObject& from, GameObject& to) {
  // The new page is switched on before the old one goes off, so there is no moment with neither
  // active. A caller on the old page keeps running afterwards, as MovePageOver does to start the
  // next page.
  to.SetActive(true);
  from.SetActive(false);
}

}  // namespace pages
