// Shows a mesh at its object's transform. The renderer draws every active mesh renderer whose
// object's layer the camera's culling mask includes; headless runs simply draw nothing.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Mesh.h"

namespace platform {

class MeshRenderer : public ComponentT<MeshRenderer> {
 public:
  const char* TypeName() const override { return "MeshRenderer"; }

  MeshRef mesh;
  Vec4 tint{1.0f};          // multiplies the vertex colours; alpha below 1 draws it blended
  std::string material;     // a named material whose values game code may change ("_Rotation")
  std::string texture;      // optional texture file under the content folder; empty for none
  bool unlit = false;       // skies, glows and headlights ignore the light
  bool bends = true;        // follows the world-bending transform (UI-like 3-D props may not)
};

}  // namespace platform
