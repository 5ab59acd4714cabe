// An in-run item button: spends one head start (the hoverbike ride) or one score booster from the
// player's stock during a run.
#pragma once

#include <string>

#include "platform/Component.h"

class ButtonItemBuy : public platform::ComponentT<ButtonItemBuy> {
 public:
  const char* TypeName() const override { return "ButtonItemBuy"; }
  static void RegisterMethods(platform::MethodTable& table);

  std::string codeItem;  // "headStart" or "scoreBooster"

  void ClickButton();
  // Pushes the other item buttons off the screen (started by this button's own animation).
  void AddForeDown();
  // A head-start button shows its lock while the head start is refused.
  void Update() override;

 private:
  void ClickHeadStart();
  void ClickScoreBooster();
  // Writes the stock into "Number"; at 0 the button closes.
  void ShowStock(int stock);
  void ShowLock(bool locked);

  bool lockShown_ = false;
};
