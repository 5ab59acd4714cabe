// A challenge letter: the letter and its model on the track. Modules::listChallenge is looked up
// by `value`.
#pragma once

#include <string>

#include "platform/GameObject.h"
#include "platform/Ref.h"

struct ListChallengeClass {
  std::string value;  // one letter, as a one-character string
  // The 3-D model of that letter on the track.
  platform::Ref<platform::GameObject> model{"ListChallengeClass.model"};
};
