// A board template's catalogue entry: its code, price, description and sale badge.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

class SkisController : public platform::ComponentT<SkisController> {
 public:
  const char* TypeName() const override { return "SkisController"; }

  std::string idSkis = "001";
  float costSkis = 10000.0f;
  int noteSkis = 0;  // index into the board descriptions
  platform::Ref<platform::GameObject> iconSale{"iconSale"};  // optional badge
};
