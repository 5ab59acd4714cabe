// Scenery the camera and flying riders keep out of. Scenery has no collider (the runner's contact
// rules read only the track's colliders); a piece with this component is solid as its unit box:
// centred on its object, its world scale the size, turned with it (the shape content primitives
// are built in). The enabled pieces are kept in a list, so the sweeps below need no scene walk.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {

class SolidScenery : public ComponentT<SolidScenery> {
 public:
  const char* TypeName() const override { return "SolidScenery"; }
  ~SolidScenery() override;

  void OnEnable() override;
  void OnDisable() override;

  // The enabled pieces, in no particular order.
  static const std::vector<const SolidScenery*>& Enabled();
};

// How far (0..1) along the way from `from` to `to` a ball of `radius` gets before it touches an
// enabled piece; 1 when the way is clear. A piece that already holds `from` is passed over: a way
// that starts inside a piece can only lead out of it.
float SweepSolidScenery(Vec3 from, Vec3 to, float radius);

// How far a ball of `radius` at `point` can rise, up to `range`, before it touches a piece.
float RoomAbove(Vec3 point, float radius, float range);

// The lowest underside of the pieces that reach into the region between `low` and `high` in x
// and z, rise above `reachingAbove` and begin above `startingAbove`: the roof a flyer at that
// height would meet in the region, so it can stay under it. Infinity when there is none.
float LowestUnderside(Vec3 low, Vec3 high, float reachingAbove, float startingAbove);

}  // namespace platform
