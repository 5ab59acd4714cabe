#include "world/cosmetic/Gradient.h"

#include <algorithm>

#include "platform/GameObject.h"

void Gradient::ModifyMesh(std::span<const platform::Vec2> positions, std::span<platform::Vec4> colors) const {
  const std::size_t count = std::min(positions.size(), colors.size());
  if (count == 0 || !isActiveAndEnabled()) return;
  const int axis = gradientType == GradientType::Vertical ? 1 : 0;
  float low = positions[0][axis];
  float high = low;
  for (std::size_t i = 1; i < count; ++i) {
    low = std::min(low, positions[i][axis]);
    high = std::max(high, positions[i][axis]);
  }
  const float span = high - low;
  for (std::size_t i = 0; i < count; ++i) {
    // A flat widget (all vertices on one line) reads as its start edge rather than dividing by 0.
    const float t = (span > 0.0f ? (positions[i][axis] - low) / span : 1.0f) - Offset;
    colors[i] = EndColor + (StartColor - EndColor) * t;
  }
}
