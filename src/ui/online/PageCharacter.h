// Helpers shared by the pages that close a run: the selected character shown on a page in its
// menu pose, labels in the current language's font, the back key, and switching pages.
#pragma once

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Text.h"

class HeroController;

namespace pages {

// The selected character (Modules::codeHeroUse, else the first of listHeroUse) shown in `shown`
// under `parent` at `position` turned by `euler` degrees and scaled by `scale`, without physics or
// shadow (its menu pose). The copy shown before is kept and placed again while it is that
// character, else it is removed and a new copy made. nullptr (and `shown` empty) when the
// catalogue has no character.
HeroController* ShowCharacter(platform::Ref<platform::GameObject>& shown, platform::GameObject& parent,
                              platform::Vec3 position, platform::Vec3 euler, float scale);
// Removes a character shown before (its shadow with it) and clears the reference.
void RemoveCharacter(platform::Ref<platform::GameObject>& shown);

// Sets a label to `text` in the current language's font of list A (titles) or B (running text).
void SetLabel(const platform::Ref<platform::Text>& label, const std::string& text, bool runningFont = false);
void SetCount(const platform::Ref<platform::Text>& label, long long value);

// The device's back key (Escape) went down this frame.
bool BackKeyDown();

// Shows `container` and hides the page that holds `self`'s container.
void SwitchContainer(platform::GameObject& from, platform::GameObject& to);

// The page component on the child "MainCamera" of `container`, or a content error.
template <class Page>
Page& PageOn(platform::GameObject& container, const char* pageName);

}  // namespace pages

#include "platform/RequiredParts.h"

template <class Page>
Page& pages::PageOn(platform::GameObject& container, const char* pageName) {
  return platform::RequiredComponent<Page>(platform::RequiredChild(container, "MainCamera"), pageName);
}
