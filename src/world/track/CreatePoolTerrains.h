// The segment pool: every segment of every track scene instanced once while the game loads, one
// instance per physics step, then kept switched off for the scheduler to lay.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "world/track/TerrainInformation.h"

// One track scene's segment codes, in laying order.
struct ListCodeTerrain {
  explicit ListCodeTerrain(std::vector<std::string> codes) : listTerrain(std::move(codes)) {}
  std::vector<std::string> listTerrain;
};

// One track scene's pool instances: entry k was built for code k of the same scene. An entry is
// empty when its code named no usable template (a content error, logged at build time).
struct ListUseTerrain {
  explicit ListUseTerrain(std::vector<platform::Ref<TerrainInformation>> instances)
      : listTerrain(std::move(instances)) {}
  std::vector<platform::Ref<TerrainInformation>> listTerrain;
};

// What a copy of CreatePoolTerrains takes over: its configuration. Everything the class declares
// beside these is run state, which a copy starts afresh.
struct CreatePoolTerrainsSettings {
  std::vector<platform::Ref<platform::GameObject>> listTypeTerrain;  // segment templates
  std::vector<ListCodeTerrain> listSceneTerrain;                     // the scenes' code lists
};

class CreatePoolTerrains : public platform::ComponentT<CreatePoolTerrains>, public CreatePoolTerrainsSettings {
 public:
  const char* TypeName() const override { return "CreatePoolTerrains"; }

  std::vector<ListUseTerrain> listUseTerrain;                        // built: per scene, in code order
  int totalObject = 0;  // instances to build
  int runTime = 0;      // instances built so far
  bool mesStart = false;
  int indexI = 0;       // build cursor: scene
  int indexJ = 0;       // build cursor: code within the scene
  std::vector<platform::Ref<TerrainInformation>> listTerrainNow;  // instances of the scene being built

  // Copies the content only; what a build made belongs to the original.
  CreatePoolTerrains() = default;
  CreatePoolTerrains(const CreatePoolTerrains& original);
  CreatePoolTerrains& operator=(const CreatePoolTerrains&) = delete;  // not reset in place

  // Starts (or starts over) the build; the loader calls it once.
  void CallStart();
  // Share of the instances built, 0 to 1; 1 when there is nothing to build.
  float GetPercent() const;
  bool IsBuilt() const { return mesStart && runTime >= totalObject; }
  // Destroys the segment templates (at the end of the frame) once the build is done: only the
  // build reads them, and they weigh as much as the instances (about 4.5 MB of objects). A later
  // CallStart then has no designs to build from. The loader calls it before the game scene.
  void ReleaseTemplates();

  void FixedUpdate() override;

 private:
  void BuildOne();
  // The template carrying that code, or nullptr.
  const platform::GameObject* FindTemplate(const std::string& code) const;
  // Closes finished scenes, empty ones included, so that the cursor names a code to build.
  void CloseFinishedScenes();
};
