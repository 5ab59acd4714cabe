// What the shop and the character page share: the header (the way home, the coin and key
// counters and the best score counting up) and the pair of tabs under it.
#pragma once

#include <string_view>

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Text.h"

namespace content {

struct PageHeader {
  platform::Text* coin = nullptr;
  platform::Text* key = nullptr;
  platform::Text* best = nullptr;
};

// The counters' labels are named "TextCoin<page>" and "TextKey<page>"; the home button calls
// "ButtonGoHomeClick" on `camera`.
PageHeader BuildPageHeader(platform::GameObject* root, platform::GameObject* camera, std::string_view page);

struct PageTab {
  const char* button;  // the button's name
  const char* method;  // called on the camera when it is pressed
  platform::Vec4 colour;
};

struct PageTabParts {
  platform::Button* button = nullptr;
  platform::Text* caption = nullptr;
};

struct PageTabs {
  PageTabParts left, right;
};

// The two tab buttons side by side under the header, each with its outlined caption "Text".
PageTabs BuildPageTabs(platform::GameObject* root, platform::GameObject* camera, const PageTab& left,
                       const PageTab& right);

}  // namespace content
