// Places the active children of a UI element top to bottom, with padding and spacing, sized by
// their LayoutElements, and optionally sizes the element to its content (a scroll list's content).
//
// A child's preferred height is its LayoutElement's, else the preferred height of its own
// vertical layout group, else its current height; an unset minimum is the preferred height.
// When the group controls heights, children get their preferred heights, leftover space goes to
// flexible children by share, and when space is short heights shrink towards their minimums.
// The layout is rebuilt in LateUpdate (a ScrollView also rebuilds its content before moving it)
// and on demand with Rebuild().
#pragma once

#include "platform/Component.h"
#include "platform/UiRect.h"

namespace platform {

class RectTransform;

struct UiPadding {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;
};

class VerticalLayoutGroup : public ComponentT<VerticalLayoutGroup> {
 public:
  UiPadding padding;
  float spacing = 0.0f;
  // Where children sit when they do not fill the group (horizontally when their width is their
  // own, vertically when their heights fall short of the group's).
  UiAnchor childAlignment = UiAnchor::upperLeft;
  bool childControlWidth = true;   // children span the inner width
  bool childControlHeight = true;  // children get their layout heights
  bool fitContentHeight = false;   // the group's height becomes its preferred height

  void Rebuild();
  float PreferredHeight() const;
  float MinHeight() const;

  void OnEnable() override { Rebuild(); }
  void LateUpdate() override { Rebuild(); }
  const char* TypeName() const override { return "VerticalLayoutGroup"; }

 private:
  struct Totals {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
    int count = 0;
  };
  Totals Measure() const;
};

}  // namespace platform
