// The header shared by the shop and the character page: the way home, the coin and key counters
// and the best score counting up.
#pragma once

#include <string_view>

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

}  // namespace content
