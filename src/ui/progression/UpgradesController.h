// One upgrade row of the shop: the price of its power-up's next level and the level bar.
#pragma once

#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Ref.h"
#include "platform/Text.h"
#include "ui/progression/UpgradeLevels.h"

class UpgradesController : public platform::ComponentT<UpgradesController> {
 public:
  const char* TypeName() const override { return "UpgradesController"; }
  static void RegisterMethods(platform::MethodTable& table);

  int codeItem = 0;  // 0 jetpack ... 5 hoverboard
  platform::Ref<platform::Image> progressBox{"progressBox"};  // fill = level / maxLevelItem
  platform::Ref<platform::Text> textCost{"textCost"};
  platform::Ref<platform::Text> textNote{"textNote"};
  float maxCost = upgrades::kMaxCost;

  void Start() override;
  // Writes the next level's price and fills the bar to the current level.
  void LoadDataNow();
};
