// An expandable row of a scrolling list: its button opens or closes the row over a few physics
// steps; at most one row of the list is open, and a low row pulls the list's content up as it opens.
#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/LayoutElement.h"
#include "platform/Ref.h"
#include "platform/ScrollView.h"

class ButtonDownItem : public platform::ComponentT<ButtonDownItem> {
 public:
  const char* TypeName() const override { return "ButtonDownItem"; }
  static void RegisterMethods(platform::MethodTable& table);

  platform::Ref<platform::GameObject> listItems{"listItems"};  // container of the rows
  float minHeightItem = 80.0f, maxHeightItem = 160.0f;
  int timeRun = 10;  // physics steps an opening or closing takes
  bool statusOpen = false;
  platform::Ref<platform::GameObject> objParent{"objParent"};      // optional
  platform::Ref<platform::ScrollView> myScrollrect{"myScrollrect"};  // optional
  float pointWorld = -1.0f;  // reference height below which a press pulls the content up
  float originElas = 0.0f, originDeceler = 0.0f;
  platform::Ref<platform::LayoutElement> layoutEdit{"layoutEdit"};
  float stepRun = 0.0f;
  bool mesRun = false;
  int runTime = 0;
  int typeRun = 1;  // 1 opening, -1 closing
  bool pullUp = false;

  void Awake() override;
  void FixedUpdate() override;
  void ButtonClick();
  void ButtonDown();
  void ButtonUp();
};
