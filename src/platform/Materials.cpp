// Named material values.
#include "platform/Materials.h"

namespace platform {

// A linear search by exact name. Adding may move the whole vector, which ends pointers from Find
// as well as references from here.
Materials::Material& Materials::Get(std::string_view name) {
  for (Material& m : materials_)
    if (m.name == name) return m;
  materials_.push_back(Material{std::string(name), Vec4(1.0f), {}});
  return materials_.back();
}

const Materials::Material* Materials::Find(std::string_view name) const {
  for (const Material& m : materials_)
    if (m.name == name) return &m;
  return nullptr;
}

// Reads go through Find, not Get, so asking for an unknown name adds nothing.
Vec4 Materials::GetColor(std::string_view material) const {
  const Material* m = Find(material);
  return m ? m->colour : Vec4(1.0f);
}

void Materials::SetFloat(std::string_view material, std::string_view property, float value) {
  // Get creates a missing material in white, the colour GetColor already reported for it, so
  // setting a float first does not change its look.
  Material& m = Get(material);
  for (auto& [key, stored] : m.floats)
    if (key == property) {
      stored = value;
      return;
    }
  m.floats.emplace_back(std::string(property), value);
}

float Materials::GetFloat(std::string_view material, std::string_view property, float fallback) const {
  const Material* m = Find(material);
  if (!m) return fallback;
  for (const auto& [key, stored] : m->floats)
    if (key == property) return stored;
  return fallback;
}

}  // namespace platform
