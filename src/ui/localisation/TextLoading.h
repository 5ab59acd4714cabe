// The animated "Loading" label: the word followed by one, two, three and then no dots, one step
// per second, while the leaderboard waits for the server.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Text.h"

class TextLoading : public platform::ComponentT<TextLoading> {
 public:
  platform::Ref<platform::Text> textLoading{"textLoading"};
  std::string originText = "Loading";  // the word in the current language, taken by CallStart
  int numDots = 0;                     // 0 to 3

  // Takes the word of the current language and starts the dots from none, the first step a
  // quarter second later; a step still pending from an earlier start is dropped.
  void CallStart();
  // One step: one more dot (none after three), then the next step a second later.
  void UpdateText();

  // Switching the label off ends the steps; CallStart begins them again.
  void OnDisable() override { CancelInvoke("UpdateText"); }

  static void RegisterMethods(platform::MethodTable& t);
  const char* TypeName() const override { return "TextLoading"; }

 private:
  std::string shown_;  // reused for every step so that the steps do not allocate
};
