// The social network's scene content: the share and invitation offers among the main page's
// dialogs, the controller (made once; it outlives the scene) and the login code screen.
#pragma once

#include "platform/GameObject.h"

namespace content {

platform::GameObject* ShareDialog(platform::GameObject* dialogs);
platform::GameObject* InviteDialog(platform::GameObject* dialogs);

// The FacebookController (reused when it survived a scene change) with the friends board template
// of the results page, and the login code screen over the results page. Call after the result
// pages are built.
void BuildSocialNetwork();

}  // namespace content
