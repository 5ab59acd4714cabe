// Building of segment templates from checked track content: one object per content box, the
// track components with their content fields, colliders on the layers the runner's rules read.
#include "content/TrackContentLoader.h"

#include <cmath>
#include <map>
#include <mutex>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "content/TrackContentValidator.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/MeshRenderer.h"
#include "platform/PhysicsComponents.h"
#include "platform/SolidScenery.h"
#include "world/track/BarrierController.h"
#include "world/track/BarrierInformation.h"
#include "world/track/BonusRoadDown.h"
#include "world/track/ChangeLightFence.h"
#include "world/track/CreatePoolTerrains.h"
#include "world/track/ItemInformation.h"
#include "world/track/TerrainController.h"
#include "world/track/TerrainInformation.h"

namespace content {
namespace {

using platform::GameObject;

// The layer with that name; a missing layer is a set-up fault, logged, and the object stays on 0.
int LayerNamed(const char* name) {
  int layer = platform::Layers::NameToLayer(name);
  if (layer < 0) {
    platform::Log().warn("track content: the layer \"{}\" is not defined; objects stay on layer 0", name);
    return 0;
  }
  return layer;
}

// One white unit primitive per shape and side count, shared by every content piece showing it
// (its object's scale is its size, its tint the colour).
const platform::MeshRef& ShapeMesh(TrackShape shape, int sides) {
  using namespace platform::MeshPrimitives;
  // The map lives as long as the program, and std::map leaves its entries in place when others are
  // added, so the returned reference stays valid after the lock is released.
  static std::map<std::pair<TrackShape, int>, platform::MeshRef> meshes;
  static std::mutex guard;  // content may be loaded off the main thread
  const std::lock_guard lock(guard);
  const bool faceted = shape == TrackShape::cylinder || shape == TrackShape::cone || shape == TrackShape::disc;
  // The side count enters the key just for the shapes built from it: cylinders of 8 and 12 sides
  // get two meshes, while two boxes share the key {box, 0} whatever their `sides` field holds.
  const std::pair<TrackShape, int> key{shape, faceted ? sides : 0};
  // A new key starts with a null mesh, which means "not built yet"; a filled entry is returned as
  // it is.
  platform::MeshRef& mesh = meshes[key];
  if (mesh) return mesh;
  const platform::Vec4 white(1.0f);
  switch (shape) {
    case TrackShape::box: mesh = std::make_shared<platform::Mesh>(Box(white)); break;
    case TrackShape::wedge: mesh = std::make_shared<platform::Mesh>(Wedge(white)); break;
    case TrackShape::cylinder: mesh = std::make_shared<platform::Mesh>(Cylinder(white, sides)); break;
    case TrackShape::cone: mesh = std::make_shared<platform::Mesh>(Cone(white, sides)); break;
    case TrackShape::ball: mesh = std::make_shared<platform::Mesh>(Ball(white, 0)); break;
    case TrackShape::disc: mesh = std::make_shared<platform::Mesh>(Disc(white, sides)); break;
    case TrackShape::quad: mesh = std::make_shared<platform::Mesh>(Quad(white)); break;
  }
  return mesh;
}

// Applied from right to left: scale, then turn, then move. With scale 0.66 and position z -0.085,
// a point at x 0.5 first moves to 0.33, and the offset of -0.085 is itself neither scaled nor
// turned.
platform::Mat4 PieceTransform(const TrackBox& box) {
  return glm::translate(platform::Mat4(1.0f), box.position) * glm::mat4_cast(platform::QuatFromEuler(box.rotation)) *
         glm::scale(platform::Mat4(1.0f), box.scale);
}

// A model's pieces merged into one mesh coloured per vertex, shared by every model with the same
// pieces (every coin shows one mesh).
platform::MeshRef ModelMesh(const std::vector<TrackBox>& parts) {
  static std::map<std::string, platform::MeshRef> meshes;
  static std::mutex guard;
  const std::lock_guard lock(guard);
  std::string key;
  for (const TrackBox& part : parts) {
    // The key is the raw bytes of the numbers, so pieces share a mesh on exact equality, not on
    // nearness. Names are left out because they don't change the mesh. Each part adds the same
    // number of bytes, so the end of one part can't be mistaken for the start of the next.
    const float values[] = {part.position.x, part.position.y, part.position.z, part.scale.x, part.scale.y,
                            part.scale.z, part.rotation.x, part.rotation.y, part.rotation.z, part.colour.r,
                            part.colour.g, part.colour.b, part.colour.a};
    key.append(reinterpret_cast<const char*>(values), sizeof values);
    key += static_cast<char>(part.shape);
    // Fits in a char because the validator reports side counts outside 3 to 32, and
    // LoadTrackContent builds nothing from content with problems.
    key += static_cast<char>(part.sides);
  }
  platform::MeshRef& mesh = meshes[key];
  if (mesh) return mesh;
  // Built with this function's lock held, while ShapeMesh takes its own. The nesting goes one way,
  // as ShapeMesh doesn't call back here; a call in the other direction could deadlock.
  auto merged = std::make_shared<platform::Mesh>();
  merged->name = "model";
  for (const TrackBox& part : parts) {
    // A copy on purpose: the mesh from ShapeMesh is shared, and recolouring its vertices in place
    // would recolour the other objects that show it.
    platform::Mesh piece = *ShapeMesh(part.shape, part.sides);
    for (platform::MeshVertex& v : piece.vertices) v.colour = part.colour;
    merged->Append(piece, PieceTransform(part));
  }
  // Stored once complete. If building throws, the entry stays null and the next call starts
  // afresh.
  mesh = merged;
  return mesh;
}

// The box's size is kept in the object's scale. BuildGround and Collider rely on that: they add a
// BoxCollider to this object without setting a size on it.
GameObject* Box(const TrackBox& box, const std::string& fallbackName, GameObject* parent) {
  GameObject* object = GameObject::Create(box.name.empty() ? fallbackName : box.name, parent);
  object->transform().localPosition = box.position;
  object->transform().localRotation = platform::QuatFromEuler(box.rotation);
  object->transform().localScale = box.scale;
  auto* look = object->AddComponent<platform::MeshRenderer>();
  look->mesh = ShapeMesh(box.shape, box.sides);
  look->tint = box.colour;
  return object;
}

// A pickup's model: its pieces merged (untinted, coloured per vertex), unturned so that the spin
// and the reset of the spin keep it upright.
GameObject* Model(const TrackBox& model, const std::vector<TrackBox>& parts, GameObject* parent) {
  GameObject* object = GameObject::Create(model.name.empty() ? "Mesh" : model.name, parent);
  object->transform().localPosition = model.position;
  // The rotation of `model` is not applied; the validator reports a rotation given next to parts,
  // so it isn't dropped silently.
  object->transform().localScale = model.scale;
  auto* look = object->AddComponent<platform::MeshRenderer>();
  look->mesh = ModelMesh(parts);
  return object;
}

GameObject* Container(const char* name, GameObject* parent, platform::Vec3 position = platform::Vec3(0.0f)) {
  GameObject* object = GameObject::Create(name, parent);
  object->transform().localPosition = position;
  return object;
}

// Scenery this close to the middle of the track (in x, by the piece's bounding sphere) may stand
// where the camera or a rider goes, behind, above and over the lanes: it is solid for them. The
// rest (houses, hills, walls beside the track) lies beyond every lane and is left out, so the
// camera's sweeps look at a few dozen pieces, not at every house.
constexpr float kSolidReachX = 7.5f;

// The sphere has half the box's diagonal as radius, so the box's turn doesn't matter. A piece of
// size (6, 8, 6) has a radius of about 5.83: at x 14 it reaches in to 8.17 and is left out, at x
// 12 it reaches 6.17 and becomes solid. The absolute value treats both sides of the track alike.
GameObject* SceneryBox(const TrackBox& box, const std::string& fallbackName, GameObject* parent) {
  GameObject* object = Box(box, fallbackName, parent);
  const float halfDiagonal = 0.5f * glm::length(box.scale);
  if (std::fabs(box.position.x) - halfDiagonal < kSolidReachX) object->AddComponent<platform::SolidScenery>();
  return object;
}

// Builds the objects of one segment and links the substitutes (objectOther) at the end, once
// every instead exists.
class SegmentBuilder {
 public:
  // Keeps references to the segment and the options, so both must outlive the builder. The layers
  // are looked up once here, so a missing one is logged once per segment and not for each object.
  SegmentBuilder(const TrackSegment& segment, const TrackLoadOptions& options)
      : segment_(segment), options_(options),
        terrainLayer_(LayerNamed("VOD-Terrain")), barrierLayer_(LayerNamed("VOD-Barrier")) {}

  // Meant to run once per builder: the ids and links gathered on the way are not cleared, and a
  // second run would link the first template's fields again.
  GameObject* Build() {
    GameObject* root = GameObject::CreateTemplate("Segment" + segment_.code);
    auto* info = root->AddComponent<TerrainInformation>();
    info->codeTerrain = segment_.code;
    info->lengthTerrain = segment_.length;
    info->listTerrainRan = segment_.variants;
    info->percentRan = segment_.percentRan;
    info->supportMenu = segment_.supportMenu;
    BuildGround(root);
    GameObject* scenery = Container("Scenery", root);
    for (const auto& box : segment_.scenery) SceneryBox(box, "Scenery", scenery);
    // Without two-side pieces there is no container, and objectTwoSide keeps its default.
    if (!segment_.twoSide.empty()) {
      GameObject* twoSide = Container("TwoSide", root);
      for (const auto& box : segment_.twoSide) SceneryBox(box, "TwoSide", twoSide);
      info->objectTwoSide = twoSide;
    }
    GameObject* displays = Container("Displays", root);
    GameObject* displayGroups = Container("DisplayGroups", root);
    GameObject* insteads = Container("Insteads", root);
    // Groups go under "DisplayGroups" and are also listed in listObjectChilds; single barriers and
    // pickups go under "Displays" and are not listed.
    for (const auto& object : segment_.displays) {
      GameObject* built = Object(object, displays, displayGroups);
      if (std::holds_alternative<TrackGroup>(object)) info->listObjectChilds.emplace_back(built);
    }
    // The same container is passed twice, so a substitute group lands beside the single
    // substitutes and stays out of listObjectChilds.
    for (const auto& object : segment_.insteads) Object(object, insteads, insteads);
    GameObject* coinDisplays = Container("CoinDisplays", root);
    for (const auto& row : segment_.coinDisplays) Group(row, coinDisplays);
    GameObject* coinInsteads = Container("CoinInsteads", root);
    for (const auto& row : segment_.coinInsteads) Group(row, coinInsteads);
    info->containDisplays = displays;
    info->containInsteads = insteads;
    info->coinDisplays = coinDisplays;
    info->coinInsteads = coinInsteads;
    // Has to come last: a display may name an instead or a coin instead, and those are built after
    // it.
    LinkSubstitutes();
    return root;
  }

 private:
  void BuildGround(GameObject* root) {
    GameObject* ground = Container("Ground", root);
    // The layer is set here and again on each piece, since the pieces are created after this call.
    ground->SetLayer(terrainLayer_);
    for (const auto& box : segment_.ground) {
      GameObject* piece = Box(box, "Ground", ground);
      piece->SetLayer(terrainLayer_);
      piece->AddComponent<platform::BoxCollider>();
    }
  }

  GameObject* Object(const TrackObject& object, GameObject* parent, GameObject* groupParent) {
    if (const auto* barrier = std::get_if<TrackBarrier>(&object)) return Barrier(*barrier, parent);
    if (const auto* pickup = std::get_if<TrackPickup>(&object)) return Pickup(*pickup, parent);
    // Reached when the object is neither a barrier nor a pickup. A further alternative in
    // TrackObject needs its own branch above, or std::get throws here.
    return Group(std::get<TrackGroup>(object), groupParent);
  }

  // Objects without an id can't be named by a link and are skipped. A repeated id would replace
  // the earlier object; the validator reports repeats within a segment.
  void Remember(const std::string& id, GameObject* object) {
    if (!id.empty()) byId_[id] = object;
  }

  GameObject* Barrier(const TrackBarrier& data, GameObject* parent) {
    GameObject* object = GameObject::Create(data.name.empty() ? "Barrier" : data.name, parent);
    object->transform().localPosition = data.position;
    auto* barrier = object->AddComponent<BarrierController>();
    barrier->lengthBarrier = data.lengthBarrier;
    barrier->percentShow = data.percentShow;
    barrier->speedMove = data.speedMove;
    barrier->farMoreHide = data.farMoreHide;
    barrier->percentPlay = data.percentPlay;
    barrier->distancePlay = data.distancePlay;
    // The horn needs both a name in the content and a lookup in the options; without either, the
    // field keeps its default.
    if (!data.audioHorn.empty() && options_.findSound) barrier->audioHorn = options_.findSound(data.audioHorn);
    // Stores the address of the component's field, to be filled by LinkSubstitutes. The component
    // must therefore stay where it is until the build ends.
    if (!data.objectOther.empty()) links_.push_back({&barrier->objectOther, data.objectOther});
    for (const auto& c : data.colliders) Collider(c, object, data);
    for (const auto& look : data.looks) Box(look, "Look", object);
    if (!data.lights.empty()) {
      GameObject* lights = Container("Lights", object);
      for (const auto& light : data.lights) Box(light, "Light", lights);
      barrier->listLights = lights;
    }
    if (data.lightFence) LightFence(*data.lightFence, object);
    Remember(data.id, object);
    return object;
  }

  void Collider(const TrackCollider& data, GameObject* barrierObject, const TrackBarrier& barrier) {
    GameObject* object = Box(data.box, "Collider", barrierObject);
    object->SetLayer(barrierLayer_);
    object->AddComponent<platform::BoxCollider>();
    auto* info = object->AddComponent<BarrierInformation>();
    info->supportSkis = data.supportSkis;
    info->typeBarrier = data.typeBarrier;
    // The number is cast unchecked, so the values in the validator's FallingNames have to agree
    // with TypeFalling.
    info->typeFalling = static_cast<TypeFalling>(data.typeFalling);
    info->isWallLeft = data.isWallLeft;
    info->isWallRight = data.isWallRight;
    info->neverDestroy = data.neverDestroy;
    info->parentBarrier = barrierObject;
    // Runs for each collider of the barrier, so a bonus road with two colliders gets two of these
    // components, both pointing at the same barrier object.
    if (barrier.bonusRoadDown) {
      // The panel's collider meets the runner; the whole barrier object sinks.
      const auto& road = *barrier.bonusRoadDown;
      auto* panel = object->AddComponent<BonusRoadDown>();
      panel->parentTran = barrierObject;
      panel->timeFall = road.timeFall;
      panel->timeDownStart = road.timeDownStart;
      panel->timeDownEnd = road.timeDownEnd;
      panel->timeDownTrap = road.timeDownTrap;
      panel->speedDownStart = road.speedDownStart;
      panel->speedDownEnd = road.speedDownEnd;
      panel->speedDownTrap = road.speedDownTrap;
      panel->percentPlay = road.percentPlay;
    }
  }

  void LightFence(const TrackLightFence& data, GameObject* barrierObject) {
    GameObject* light = Box(data.box, "Light", barrierObject);
    auto* fence = light->AddComponent<ChangeLightFence>();
    fence->lightRed = data.lightRed;
    fence->lightGreen = data.lightGreen;
    fence->lightYellow = data.lightYellow;
    fence->timeChange = data.timeChange;
  }

  GameObject* Pickup(const TrackPickup& data, GameObject* parent) {
    GameObject* object = GameObject::Create(data.name.empty() ? "Pickup" : data.name, parent);
    object->transform().localPosition = data.position;
    // The trigger sits on the pickup itself, not on its model, so the model's scale doesn't change
    // the size of the trigger.
    auto* trigger = object->AddComponent<platform::BoxCollider>();
    trigger->isTrigger = true;
    trigger->size = data.triggerSize;
    // The visible model is the first child: coin collection reads it.
    GameObject* mesh = data.parts.empty() ? Box(data.mesh, "Mesh", object) : Model(data.mesh, data.parts, object);
    auto* item = object->AddComponent<ItemInformation>();
    item->typeItem = data.typeItem;
    item->percentShow = data.percentShow;
    item->meshShow = mesh;
    item->speedRotate = data.speedRotate;
    item->heightItem = data.heightItem;
    item->valueText = data.valueText;
    item->indexText = data.indexText;
    if (data.pointFllow) {
      // Created after the model, which has to remain the first child.
      GameObject* point = Container("PointFollow", object, *data.pointFllow);
      item->pointFllow = point;
    }
    if (!data.objectOther.empty()) links_.push_back({&item->objectOther, data.objectOther});
    Remember(data.id, object);
    return object;
  }

  GameObject* Group(const TrackGroup& data, GameObject* parent) {
    // Pickups are placed relative to the group: a group at z 4 with a pickup at z 2 puts it at z 6
    // in the segment.
    GameObject* group = Container(data.name.empty() ? "Group" : data.name.c_str(), parent, data.position);
    for (const auto& pickup : data.pickups) Pickup(pickup, group);
    Remember(data.id, group);
    return group;
  }

  // An id that isn't found leaves the field unset and logs a warning; the rest of the segment is
  // still linked.
  void LinkSubstitutes() {
    for (const auto& link : links_) {
      auto it = byId_.find(link.id);
      if (it != byId_.end()) *link.ref = it->second;
      else platform::Log().warn("track content {}: no object \"{}\" to stand in", segment_.code, link.id);
    }
  }

  struct Link {
    platform::Ref<GameObject>* ref;
    std::string id;
  };

  const TrackSegment& segment_;
  const TrackLoadOptions& options_;
  int terrainLayer_;
  int barrierLayer_;
  std::map<std::string, GameObject*> byId_;
  std::vector<Link> links_;
};

}  // namespace

GameObject* BuildSegmentTemplate(const TrackSegment& segment, const TrackLoadOptions& options) {
  return SegmentBuilder(segment, options).Build();
}

std::vector<GameObject*> BuildSegmentTemplates(const TrackContent& content,
                                               const TrackLoadOptions& options) {
  // Keeps the order of the segments, so templates[i] belongs to content.segments[i].
  std::vector<GameObject*> templates;
  templates.reserve(content.segments.size());
  for (const auto& segment : content.segments) templates.push_back(BuildSegmentTemplate(segment, options));
  return templates;
}

void ApplyToPool(const TrackContent& content, const std::vector<GameObject*>& templates,
                 CreatePoolTerrains& pool) {
  // Replaces what the pool held instead of adding to it, so applying content twice doesn't double
  // the designs.
  pool.listTypeTerrain.clear();
  for (GameObject* design : templates) pool.listTypeTerrain.emplace_back(design);
  pool.listSceneTerrain.clear();
  // The order of the scenes must be kept, because the scheduler's scene lists refer to them by
  // position. Scene names are not passed on.
  for (const auto& scene : content.scenes) pool.listSceneTerrain.emplace_back(scene.codes);
}

void ApplyToScheduler(const TrackSchedulerTunables& tunables, TerrainController& scheduler) {
  scheduler.listIndexScenesNormal = tunables.listIndexScenesNormal;
  scheduler.listIndexScenesBonus = tunables.listIndexScenesBonus;
  scheduler.maxShowTerrainFront = tunables.maxShowTerrainFront;
  scheduler.maxShowTerrainBack = tunables.maxShowTerrainBack;
  // The shown counts and their origins are set from the same values, so that they start out equal.
  scheduler.originMaxShowFront = tunables.maxShowTerrainFront;
  scheduler.originMaxShowBack = tunables.maxShowTerrainBack;
  scheduler.numEditSpeed = tunables.numEditSpeed;
  scheduler.pointBySpeed = tunables.pointBySpeed;
  scheduler.timeChangeSpeed = tunables.timeChangeSpeed;
  scheduler.stepSpeedMove = tunables.stepSpeedMove;
  scheduler.destanShowMore = tunables.destanShowMore;
  scheduler.distanEffect = tunables.distanEffect;
  scheduler.speedEffect = tunables.speedEffect;
}

std::vector<ContentProblem> LoadTrackContent(const std::filesystem::path& trackDir,
                                             CreatePoolTerrains& pool, TerrainController* scheduler,
                                             const TrackLoadOptions& options) {
  TrackContentReadResult result = ReadTrackContent(trackDir);
  // All or nothing: with a single problem, neither the pool nor the scheduler is touched, and the
  // caller gets the same problems that are logged.
  if (!result.problems.empty()) {
    for (const auto& problem : result.problems) platform::Log().error("track content: {}", problem.ToString());
    return result.problems;
  }
  ApplyToPool(result.content, BuildSegmentTemplates(result.content, options), pool);
  if (scheduler) ApplyToScheduler(result.content.scheduler, *scheduler);
  return {};
}

}  // namespace content
