// The start of the rival gathering.
#include "world/rivals/LoadListEnemy.h"

#include "state/ModulesSocial.h"
#include "platform/Log.h"

void LoadListEnemy::CallStart() {
  statusPost = false;
  Modules::fbNameEnemy.clear();
  Modules::fbAvatarEnemy.clear();
  Modules::fbHighScore.clear();
  platform::Log().debug("LoadListEnemy.CallStart: gathering rivals from the score server or friends is not built yet");
}
