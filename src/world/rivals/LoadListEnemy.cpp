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

void LoadListEnemy::DropCurrentRival() {
  if (!Modules::fbAvatarEnemy.empty()) Modules::fbAvatarEnemy.pop_back();
  if (!Modules::fbNameEnemy.empty()) Modules::fbNameEnemy.pop_back();
  if (!Modules::fbHighScore.empty()) Modules::fbHighScore.pop_back();
}
