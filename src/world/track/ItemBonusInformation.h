// The description of one mystery-box prize, carried by its model template and read by the box.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

class ItemBonusInformation : public platform::ComponentT<ItemBonusInformation> {
 public:
  const char* TypeName() const override { return "ItemBonusInformation"; }

  int codeItem = 0;                // prize kind: 0 coins, 1 keys, 2 boards, 3 head starts, 4 boosters
  int indexInfo = 0;               // row of the prize name and note in the language tables
  platform::Vec2 valueItem{0.0f};  // the amount is drawn from [x, y]
};
