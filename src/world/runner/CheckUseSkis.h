// On a character model: shows the spare board on the character while the player owns a board and
// none is attached to the board bone.
#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

class CheckUseSkis : public platform::ComponentT<CheckUseSkis> {
 public:
  const char* TypeName() const override { return "CheckUseSkis"; }

  platform::Ref<platform::GameObject> boneControllSkis{"boneControllSkis"};  // carries an attached board
  platform::Ref<platform::GameObject> meshShowSkis{"meshShowSkis"};          // the spare board

  void FixedUpdate() override;
};
