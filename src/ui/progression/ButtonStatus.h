// The enabled and disabled look of a button: background, text and icon colours, and whether it
// takes presses.
#pragma once

#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Text.h"

class ButtonStatus : public platform::ComponentT<ButtonStatus> {
 public:
  const char* TypeName() const override { return "ButtonStatus"; }

  platform::Ref<platform::Image> myBackground{"myBackground"};
  platform::Ref<platform::Text> myText{"myText"};    // optional
  platform::Ref<platform::Image> myIcon{"myIcon"};   // optional
  platform::Vec4 enableColorBackground{1.0f}, disableColorBackground{0.5f, 0.5f, 0.5f, 1.0f};
  platform::Vec4 enableColorText{1.0f}, disableColorText{0.7f, 0.7f, 0.7f, 1.0f};

  void Enable() { Apply(true, enableColorBackground, enableColorText); }
  void Disable() { Apply(false, disableColorBackground, disableColorText); }

 private:
  void Apply(bool interactable, platform::Vec4 background, platform::Vec4 foreground);
};
