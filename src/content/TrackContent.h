// The track content read from content/track/: segment designs, scenes and the scheduler's tunables,
// as plain data checked by the validator and turned into segment templates by the loader.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "state/TypeItems.h"
#include "platform/Math.h"
#include "world/track/TypeBarrier.h"

namespace content {

// The unit primitive a content box shows (platform::MeshPrimitives); colliders are always boxes.
enum class TrackShape { box, wedge, cylinder, cone, ball, disc, quad };

// One low-poly piece: its centre, its size (the unit primitive scaled), its turn and its colour.
struct TrackBox {
  std::string name;
  platform::Vec3 position{0.0f};
  platform::Vec3 scale{1.0f};
  platform::Vec3 rotation{0.0f};  // Euler angles in degrees
  platform::Vec4 colour{1.0f};
  TrackShape shape = TrackShape::box;
  int sides = 8;  // facets of a cylinder, cone or disc
};

// A collider of a barrier with its BarrierInformation settings.
struct TrackCollider {
  TrackBox box;
  bool supportSkis = false;
  TypeBarrier typeBarrier = TypeBarrier::normal;
  int typeFalling = 1;  // crash kind: 0 front, 1 back, 2 backScene, 3 policeCatch
  bool isWallLeft = false;
  bool isWallRight = false;
  bool neverDestroy = false;
};

// A road panel of the bonus road that sinks away under the runner.
struct TrackBonusRoadDown {
  platform::Vec2 timeFall{0.1f, 0.5f};
  float timeDownStart = 0.2f, timeDownEnd = 0.4f, timeDownTrap = 2.0f;
  float speedDownStart = 16.0f, speedDownEnd = 8.0f, speedDownTrap = 70.0f;
  int percentPlay = 100;
};

// A light that cycles red, green (and yellow) on a light fence.
// Its colours are also the material names the light shows ("#rrggbb"); no yellow: red, green, red.
struct TrackLightFence {
  std::string lightRed = "#ff1a1a";
  std::string lightGreen = "#1aff40";
  std::string lightYellow;
  platform::Vec2 timeChange{5.0f, 10.0f};
  TrackBox box;
};

struct TrackBarrier {
  std::string id;  // what an objectOther names; may be empty
  std::string name;
  platform::Vec3 position{0.0f};
  float lengthBarrier = 0.0f;
  int percentShow = 100;
  float speedMove = 0.0f;
  std::string objectOther;  // id of an instead, or empty
  float farMoreHide = 0.0f;
  std::vector<TrackBox> lights;
  std::string audioHorn;  // sound name, or empty
  int percentPlay = 100;
  float distancePlay = 70.0f;
  std::vector<TrackCollider> colliders;
  std::vector<TrackBox> looks;  // boxes without colliders (decoration of the barrier)
  std::optional<TrackBonusRoadDown> bonusRoadDown;
  std::optional<TrackLightFence> lightFence;
};

struct TrackPickup {
  std::string id;
  std::string name;
  TypeItems typeItem = TypeItems::coin;
  platform::Vec3 position{0.0f};
  int percentShow = 100;
  std::string objectOther;
  std::optional<platform::Vec3> pointFllow;  // local to the pickup
  float speedRotate = 50.0f;
  bool heightItem = false;
  std::string valueText;
  int indexText = -1;
  platform::Vec3 triggerSize{1.5f};
  TrackBox mesh;  // the visible, spinning model (first child)
  // When not empty, the model is these pieces (local to the model) merged into one mesh with
  // their colours, at mesh.position and mesh.scale; mesh.shape and mesh.colour are then unused.
  std::vector<TrackBox> parts;
};

// A container of pickups switched on together (a coin row, a pickup group).
struct TrackGroup {
  std::string id;
  std::string name;
  platform::Vec3 position{0.0f};
  std::vector<TrackPickup> pickups;
};

using TrackObject = std::variant<TrackBarrier, TrackPickup, TrackGroup>;

struct TrackSegment {
  std::string file;  // where it was read, for messages
  std::string code;
  float length = 5.0f;
  std::vector<std::string> variants;  // listTerrainRan
  int percentRan = 0;
  bool supportMenu = true;
  std::vector<TrackBox> ground;
  std::vector<TrackBox> scenery;
  std::vector<TrackBox> twoSide;
  std::vector<TrackObject> displays;
  std::vector<TrackObject> insteads;
  std::vector<TrackGroup> coinDisplays;
  std::vector<TrackGroup> coinInsteads;
};

struct TrackScene {
  std::string name;
  std::vector<std::string> codes;
};

// The public tunables of the scheduler the content sets.
struct TrackSchedulerTunables {
  std::vector<int> listIndexScenesNormal;
  std::vector<int> listIndexScenesBonus;
  int maxShowTerrainFront = 4;
  int maxShowTerrainBack = 4;
  float numEditSpeed = 0.75f;
  float pointBySpeed = 1.0f;
  float timeChangeSpeed = 3.0f;
  float stepSpeedMove = 0.001f;
  float destanShowMore = 15.0f;
  float distanEffect = 3.0f;
  float speedEffect = 0.25f;
};

struct TrackContent {
  TrackSchedulerTunables scheduler;
  std::vector<TrackScene> scenes;
  std::vector<TrackSegment> segments;  // every distinct design, in file order
  const TrackSegment* FindSegment(const std::string& code) const {
    for (const auto& segment : segments)
      if (segment.code == code) return &segment;
    return nullptr;
  }
};

// One error in the content: the file, the JSON path inside it and the reason.
struct ContentProblem {
  std::string file;
  std::string path;
  std::string reason;
  std::string ToString() const { return file + ":" + path + ": " + reason; }
};

}  // namespace content
