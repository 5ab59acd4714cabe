/*
 * Opens and closes a list row by changing its preferred height by an equal amount on each physics
 * step. ButtonDown and ButtonUp only set up the movement; FixedUpdate carries it out and changes
 * statusOpen at the end. While mesRun is set, further presses are ignored. Awake has to run first,
 * since it works out the step size and keeps the scroll settings that are put back after opening.
 */
#include "ui/frontend/ButtonDownItem.h"

#include <algorithm>

#include "state/Modules.h"
#include "platform/Input.h"
#include "platform/MethodRegistry.h"
#include "platform/RectTransform.h"

using platform::GameObject;

void ButtonDownItem::RegisterMethods(platform::MethodTable& table) {
  table.Add("ButtonClick", &ButtonDownItem::ButtonClick);
  table.Add("ButtonDown", &ButtonDownItem::ButtonDown);
  table.Add("ButtonUp", &ButtonDownItem::ButtonUp);
}

void ButtonDownItem::Awake() {
  if (platform::ScrollView* scroll = myScrollrect.Get()) {
    originElas = scroll->elasticity;
    originDeceler = scroll->decelerationRate;
  }
  // With the default heights and time, (160 - 80) / 10 gives 8 units per step; the max keeps a
  // timeRun of 0 from dividing by zero.
  stepRun = (maxHeightItem - minHeightItem) / static_cast<float>(std::max(timeRun, 1));
  GameObject* parent = gameObject()->parent();
  GameObject* row = parent != nullptr ? parent->parent() : nullptr;
  if (row != nullptr) layoutEdit = row->GetComponent<platform::LayoutElement>();
}

void ButtonDownItem::ButtonClick() {
  if (statusOpen)
    ButtonUp();
  else
    ButtonDown();
}

void ButtonDownItem::ButtonUp() {
  if (mesRun) return;
  typeRun = -1;
  mesRun = true;
  runTime = 0;
}

void ButtonDownItem::ButtonDown() {
  if (mesRun) return;
  typeRun = 1;
  mesRun = true;
  runTime = 0;
  if (platform::ScrollView* scroll = myScrollrect.Get()) {
    scroll->elasticity = 0.0f;
    scroll->decelerationRate = 0.0f;
  }
  // Converts the press from screen pixels to the scale of KTCScenes.y: a press halfway up the
  // screen gives half of KTCScenes.y.
  const float touchY = platform::Input::mousePosition().y * Modules::KTCScenes.y /
                       static_cast<float>(std::max(platform::Screen::height(), 1));
  pullUp = touchY < pointWorld;
  GameObject* list = listItems.Get();
  if (list == nullptr) return;
  for (const auto& row : list->children()) {
    GameObject* elements = row->FindChild("AllElements");
    GameObject* button = elements != nullptr ? elements->FindChild("ButDown") : nullptr;
    auto* other = button != nullptr ? button->GetComponent<ButtonDownItem>() : nullptr;
    if (other != nullptr && other != this && other->statusOpen && !other->mesRun) other->ButtonUp();
  }
}

void ButtonDownItem::FixedUpdate() {
  if (!mesRun) return;
  platform::LayoutElement& layout = *layoutEdit;
  if (runTime < timeRun) {
    ++runTime;
    layout.preferredHeight += static_cast<float>(typeRun) * stepRun;
    if (typeRun > 0 && pullUp)
      if (GameObject* content = objParent.Get())
        if (auto* rect = content->GetComponent<platform::RectTransform>()) rect->anchoredPosition.y += stepRun;
    if (runTime < timeRun) return;
  }
  // Reached in the same call as the last step. Setting the exact height removes any rounding error
  // the added steps left, and with timeRun 0 the row jumps straight here.
  if (typeRun > 0) {
    layout.preferredHeight = maxHeightItem;
    statusOpen = true;
    if (platform::ScrollView* scroll = myScrollrect.Get()) {
      scroll->elasticity = originElas;
      scroll->decelerationRate = originDeceler;
    }
  } else {
    layout.preferredHeight = minHeightItem;
    statusOpen = false;
  }
  mesRun = false;
  pullUp = false;
}
