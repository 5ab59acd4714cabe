// What one pickup on the track is, and its start state. This slice holds its settings and the
// reset used by collection, clearing and the revive.
#pragma once

#include <string>

#include "core/TypeItems.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

class ItemInformation : public platform::ComponentT<ItemInformation> {
 public:
  const char* TypeName() const override { return "ItemInformation"; }

  TypeItems typeItem = TypeItems::coin;  // what the pickup is
  int percentShow = 100;                 // chance in percent that the pickup itself shows
  platform::Ref<platform::GameObject> objectOther{"objectOther"};  // shown instead when it does not
  platform::Ref<platform::GameObject> pointFllow{"pointFllow"};    // a gate's camera point
  platform::Ref<platform::GameObject> meshShow{"meshShow"};        // the visible, spinning model
  float speedRotate = 50.0f;   // spin in degrees per second about the vertical axis
  bool heightItem = false;     // a raised pickup of the rides
  std::string valueText;       // a challenge letter: the letter
  int indexText = -1;          // a challenge letter: its position in the word
  bool checkShowItems = false; // the children are hidden and wait to be revealed
  bool startNow = false;       // started and active

  // Not started any more, the model's spin undone. The caller switches the object off.
  void ResetItem();
};
