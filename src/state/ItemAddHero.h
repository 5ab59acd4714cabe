// The attachment rules carried by every model template that can be put on the running character
// (boards, shoes, magnet, jetpack, cable ride): one rule per character body that can carry it.
#pragma once

#include <vector>

#include "state/SetupItemBody.h"
#include "platform/Component.h"

class ItemAddHero : public platform::ComponentT<ItemAddHero> {
 public:
  const char* TypeName() const override { return "ItemAddHero"; }

  std::vector<SetupItemBody> setupItem;  // looked up by the character's body code, first match wins
};
