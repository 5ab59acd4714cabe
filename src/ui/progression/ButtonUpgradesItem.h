// The buy button of an upgrade row: spends the shown price on the next level, or says for one
// second why it cannot (too few coins, the highest level).
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Text.h"

class ButtonUpgradesItem : public platform::ComponentT<ButtonUpgradesItem> {
 public:
  const char* TypeName() const override { return "ButtonUpgradesItem"; }
  static void RegisterMethods(platform::MethodTable& table);

  int codeItem = 0;
  platform::Ref<platform::GameObject> progressBox{"progressBox"};  // the row's level bar
  platform::Ref<platform::Text> textCost{"textCost"};
  platform::Ref<platform::Text> textNote{"textNote"};
  platform::Ref<platform::Text> textCoin{"textCoin"};  // the page's coin label
  platform::Vec4 colorError{1.0f, 0.0f, 0.0f, 1.0f};

  void Start() override;
  void ButtonClick();
  // Hides the bar and shows `errorData` in the error colour; the row comes back after 1 s.
  void ShowError(const std::string& errorData);
  void ReturnValueTotal();

 private:
  void BuyNextLevel(int price);
  platform::Vec4 colorNote_{1.0f};  // textNote's own colour, taken at the start
};
