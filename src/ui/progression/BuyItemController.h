// A stock label of the shop: the player's total of one kind of item, or the note of the chest box.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Text.h"

class BuyItemController : public platform::ComponentT<BuyItemController> {
 public:
  const char* TypeName() const override { return "BuyItemController"; }

  // 0 coins, 1 keys, 2 hoverboards, 3 the chest box's note, 4 head starts, 5 score boosters.
  int codeItem = 0;
  platform::Ref<platform::Text> textTotal{"textTotal"};

  void Start() override { LoadDataNow(); }
  void LoadDataNow();
};
