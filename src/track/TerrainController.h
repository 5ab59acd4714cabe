// The track scheduler on the main camera: it lays the segments, moves the world and reports the
// resume point. This slice holds what the run's end reads; laying and motion come later.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

class TerrainController : public platform::ComponentT<TerrainController> {
 public:
  const char* TypeName() const override { return "TerrainController"; }

  int indexScenesNow = 0;                  // index of the scene being laid
  std::vector<int> listIndexScenesNormal;  // the normal scenes a run travels through
  std::string listCodeTerrain;             // segment codes joined with ";" (pending variants, or the resume codes)

  // The resume point (scene, code index, z offset, hero height). Outside a normal scene it is
  // (0, 0, 0, 0) and listCodeTerrain is left alone. Inside one the walk over the shown segments
  // is not built yet: it reports code index -1, which keeps the stored resume point.
  platform::Vec4 GetPointRunTerrain();
};
