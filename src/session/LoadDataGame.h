// The start-up data component of the game scene: counts the launch, starts the free-item
// cooldowns on the first launch and loads the stored progress and settings into Modules.
#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

class LoadDataGame : public platform::ComponentT<LoadDataGame> {
 public:
  static constexpr int kMaxTotalUseGame = 1000;  // the launch counter stays here once reached

  // The resource object; it carries the rival list (LoadListEnemy).
  platform::Ref<platform::GameObject> listResources{"listResources"};

  // Everything happens at creation, before any other component of the game scene is created.
  void Awake() override;

  const char* TypeName() const override { return "LoadDataGame"; }

  // The launch count: "SaveTotalUseGame" read (a stored value outside 0..1000 is brought into
  // it), the cooldowns "GetSkis" and "GetKey" started when it is 0, then one more launch
  // (never above 1000) stored and flushed. Without a settings store it counts in memory only.
  static void CountLaunch();
};
