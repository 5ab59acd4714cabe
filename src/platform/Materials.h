// Named materials: a colour and float properties by name that game code changes at run time
// (the sky's "_Rotation", a backdrop's colour and alpha) and the renderer reads each frame.
// Mesh renderers name their material; a name nobody set reads as white with no properties.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Math.h"

namespace platform {

class Materials {
 public:
  struct Material {
    std::string name;
    Vec4 colour{1.0f};
    std::vector<std::pair<std::string, float>> floats;
  };

  // The material with that name, created white when new (creation allocates; look-ups do not).
  // The reference is good until the next material is created.
  Material& Get(std::string_view name);
  const Material* Find(std::string_view name) const;

  void SetColor(std::string_view material, Vec4 colour) { Get(material).colour = colour; }
  Vec4 GetColor(std::string_view material) const;
  void SetFloat(std::string_view material, std::string_view property, float value);
  // The property's value, or `fallback` when the material or property is unknown.
  float GetFloat(std::string_view material, std::string_view property, float fallback = 0.0f) const;

  // The renderer's name for the property that turns the sky.
  static constexpr std::string_view kRotation = "_Rotation";

 private:
  std::vector<Material> materials_;
};

}  // namespace platform
