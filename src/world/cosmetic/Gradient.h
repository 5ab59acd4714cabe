// A colour gradient over a UI widget's mesh: the renderer hands it the widget's vertices and it
// colours them from EndColor (bottom or left edge) to StartColor (top or right edge).
#pragma once

#include <span>

#include "platform/Component.h"
#include "platform/Math.h"

enum class GradientType : int { Vertical = 0, Horizontal = 1 };

class Gradient : public platform::ComponentT<Gradient> {
 public:
  const char* TypeName() const override { return "Gradient"; }

  GradientType gradientType = GradientType::Vertical;
  float Offset = 0.0f;
  platform::Vec4 StartColor{1.0f, 1.0f, 1.0f, 1.0f};
  platform::Vec4 EndColor{0.0f, 0.0f, 0.0f, 1.0f};

  // Colours `colors[i]` for the vertex at `positions[i]`. Widgets without vertices, or while the
  // effect is inactive, are left alone.
  void ModifyMesh(std::span<const platform::Vec2> positions, std::span<platform::Vec4> colors) const;
};
