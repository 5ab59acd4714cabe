// Sizes a UI element asks of the layout group that places it. A negative value is unset.
#pragma once

#include "platform/Component.h"

namespace platform {

class LayoutElement : public ComponentT<LayoutElement> {
 public:
  bool ignoreLayout = false;  // the group leaves this element where it is
  float minWidth = -1.0f;
  float minHeight = -1.0f;
  float preferredWidth = -1.0f;
  float preferredHeight = -1.0f;
  // Shares of the space left over once every element has its preferred size.
  float flexibleWidth = -1.0f;
  float flexibleHeight = -1.0f;

  const char* TypeName() const override { return "LayoutElement"; }
};

}  // namespace platform
