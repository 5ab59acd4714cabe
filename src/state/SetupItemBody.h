// One attachment rule of a model template: on which bone of which character body the model sits,
// with its local pose and the scale factors used when automatic scaling is asked for.
#pragma once

#include <string>
#include <utility>

#include "platform/Math.h"

class SetupItemBody {
 public:
  SetupItemBody(std::string codeBodyValue, std::string nameBoneAddValue, platform::Vec3 localPointValue,
                platform::Vec3 localAngleValue, platform::Vec3 localScaleValue)
      : codeBody(std::move(codeBodyValue)),
        nameBoneAdd(std::move(nameBoneAddValue)),
        localPoint(localPointValue),
        localAngle(localAngleValue),
        localScale(localScaleValue) {}

  std::string codeBody;        // the character body this rule is for
  std::string nameBoneAdd;     // the bone (descendant object) of the character that carries the model
  platform::Vec3 localPoint;   // local position on that bone
  platform::Vec3 localAngle;   // local rotation, Euler angles in degrees
  platform::Vec3 localScale;   // factors on the model's local scale, axis by axis, when scaling is asked for
};
