// Makes a hoverboard model look like the selected board: each time this object becomes active,
// its parent takes the mesh and material of the selected board's entry.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Mesh.h"

class SetupMeshHoverboard {
 public:
  std::string id;  // board code
  platform::MeshRef mesh;
  std::string material;
};

class ChangeMeshHoverboard : public platform::ComponentT<ChangeMeshHoverboard> {
 public:
  const char* TypeName() const override { return "ChangeMeshHoverboard"; }

  std::vector<SetupMeshHoverboard> listHoverboard;

  void OnEnable() override;
};
