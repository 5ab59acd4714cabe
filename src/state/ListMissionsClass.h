// A mission item kind: how the item looks in the dialog and on the track. A mission refers to an
// entry of Modules::listMissions by its index.
#pragma once

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"

struct ListMissionsClass {
  platform::SpriteRef icon;  // shown in the mission dialog and on the run's mission panel
  // The 3-D model shown inside the mission collectible on the track.
  platform::Ref<platform::GameObject> model{"ListMissionsClass.model"};
};
