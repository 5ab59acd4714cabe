// The menu's free-reward dialogs behind the key and hoverboard counters' "+" buttons.
#pragma once

#include "platform/GameObject.h"
#include "platform/Text.h"

namespace content::main_page {

// The "GET KEYS" dialog (CooldownKey) under `dialogs`; `counter` is the menu's key counter.
platform::GameObject* GetKeysDialog(platform::GameObject* dialogs, platform::Text* counter);
// The "GET HOVERBOARD" dialog (CooldownSkis); `counter` is the menu's hoverboard counter.
platform::GameObject* GetSkisDialog(platform::GameObject* dialogs, platform::Text* counter);

}  // namespace content::main_page
