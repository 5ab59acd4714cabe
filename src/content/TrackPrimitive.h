// The look of one low-poly content box: the unit box scaled by its object's transform, in one
// colour. Data only, read by whatever draws the scene.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace content {

class TrackPrimitive : public platform::ComponentT<TrackPrimitive> {
 public:
  const char* TypeName() const override { return "TrackPrimitive"; }

  platform::Vec4 colour{1.0f};
};

}  // namespace content
