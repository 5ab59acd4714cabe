// One track segment: its code, length and variants for the scheduler, and the reset that makes
// its barriers and pickups fresh each time it is laid, at once or a few objects per frame.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"

// What a copy of TerrainInformation takes over: its configuration. Everything the class declares
// beside these is run state, which a copy starts afresh.
struct TerrainInformationSettings {
  using ObjectRef = platform::Ref<platform::GameObject>;

  std::string codeTerrain = "A00";          // matched against the scenes' code lists
  float lengthTerrain = 5.0f;               // extent along z; segments butt by half lengths
  std::vector<std::string> listTerrainRan;  // codes that may be laid in this one's place
  int percentRan = 0;                       // chance in percent that a variant replaces it
  bool supportMenu = true;                  // may begin the stretch shown behind the menu
  ObjectRef objectTwoSide{"objectTwoSide"};      // extra scenery, off at the lowest effect level
  ObjectRef containDisplays{"containDisplays"};  // direct children are displays
  ObjectRef containInsteads{"containInsteads"};  // direct children are insteads
  ObjectRef coinDisplays{"coinDisplays"};        // children of its groups are displays
  ObjectRef coinInsteads{"coinInsteads"};        // children of its groups are insteads
  std::vector<ObjectRef> listObjectChilds;       // barriers/pickups themselves, else their children
  int handelPerTime = 10; // spread reset steps per frame
};

class TerrainInformation : public platform::ComponentT<TerrainInformation>, public TerrainInformationSettings {
 public:
  using ObjectRef = platform::Ref<platform::GameObject>;

  const char* TypeName() const override { return "TerrainInformation"; }

  // Gathered by GetStart.
  std::vector<ObjectRef> listDisplays;
  std::vector<ObjectRef> listInsteads;
  std::vector<platform::Vec3> listOriginPointDisplays;
  std::vector<platform::Vec3> listOriginPointInsteads;

  int runReset = 0;       // cursor of the spread reset
  int typeReset = 0;      // phase of the spread reset: 0 insteads, 1 displays
  bool startReset = false;

  // Copies settings only: the gathered lists belong to the copy's own GetStart.
  TerrainInformation() = default;
  TerrainInformation(const TerrainInformation& original);
  TerrainInformation& operator=(const TerrainInformation&) = delete;  // not reset in place

  // Gathers displays and insteads and records their local positions; once, after instancing.
  void GetStart();
  // Makes the segment fresh: at once (false) or spread over the next frames (true).
  void Restart(bool handleSafe);

  void Update() override;

 private:
  void RestoreInstead(std::size_t index);
  void RestoreDisplay(std::size_t index);
  // One step of the spread reset; false when the reset has ended.
  bool SpreadStep();
};
