// Clips the elements below it to its rectangle: outside it they are neither drawn nor hit (the
// viewport of a scroll list).
#pragma once

#include "platform/Component.h"

namespace platform {

class RectMask : public ComponentT<RectMask> {
 public:
  const char* TypeName() const override { return "RectMask"; }
};

}  // namespace platform
