// Reading and checking of the track content: a small JSON walker that records every problem with
// the file and the JSON path, then the cross-checks between segments, scenes and the scheduler.
#include "content/TrackContentValidator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <set>
#include <string_view>

#include <nlohmann/json.hpp>

#include "content/ContentFileReader.h"
#include "platform/FixedFormat.h"

namespace content {
namespace {

using nlohmann::json;
using platform::Vec2;
using platform::Vec3;
using platform::Vec4;

// Absolute slack for comparing positions, in the content's own units; it is used for lanes, ground
// ends and range limits alike.
constexpr float kTolerance = 0.01f;
constexpr float kLaneWidth = 5.0f;
constexpr float kTrackHalfWidth = 10.0f;  // colliders beyond this are off the track
constexpr int kMaxShownSegments = 64;
constexpr int kMaxCoinsInRow = 200;

bool Near(float a, float b) { return std::fabs(a - b) <= kTolerance; }

// Compares with the three lane centres: x 4.995 counts as lane 5, x 4.98 is off it.
bool OnLane(float x) {
  return Near(x, -kLaneWidth) || Near(x, 0.0f) || Near(x, kLaneWidth);
}

std::string Fmt(float value) {
  char buffer[32];
  // Copied into a string before the local buffer goes away. %g drops trailing zeros, so messages
  // read "2.5" and "-5".
  return std::string(platform::FormatInto(buffer, "%g", static_cast<double>(value)));
}

// These names are the spelling the content files use, so changing one makes existing files fail.
// The table serves both the reading of `typeItem` and TypeItemFromName. It is built on first use,
// which C++ makes thread-safe for a local static; that matters because the start-up read runs this
// code on another thread.
const std::vector<std::pair<std::string_view, TypeItems>>& ItemNames() {
  static const std::vector<std::pair<std::string_view, TypeItems>> names = {
      {"coin", TypeItems::coin}, {"key", TypeItems::key}, {"sneaker", TypeItems::sneaker},
      {"magnet", TypeItems::magnet}, {"jetpack", TypeItems::jetpack},
      {"trampoline", TypeItems::trampoline}, {"xpoint", TypeItems::xpoint},
      {"hoverboard", TypeItems::hoverboard}, {"scoreBooster", TypeItems::scoreBooster},
      {"headStart", TypeItems::headStart}, {"mysteryBox", TypeItems::mysteryBox},
      {"hoverbike", TypeItems::hoverbike}, {"balloon", TypeItems::balloon},
      {"missions", TypeItems::missions}, {"challenge", TypeItems::challenge},
      {"nextGate", TypeItems::nextGate}, {"roadBonus", TypeItems::roadBonus},
      {"boxBonus", TypeItems::boxBonus}, {"startTunner", TypeItems::startTunner},
      {"endTunner", TypeItems::endTunner}};
  return names;
}

// A collider that leaves out `typeBarrier` isn't looked up here and keeps the default of
// TrackCollider, normal.
const std::vector<std::pair<std::string_view, TypeBarrier>>& BarrierNames() {
  static const std::vector<std::pair<std::string_view, TypeBarrier>> names = {
      {"normal", TypeBarrier::normal}, {"alwaysFall", TypeBarrier::alwaysFall},
      {"neverFall", TypeBarrier::neverFall}, {"slowSpeed", TypeBarrier::slowSpeed}};
  return names;
}

const std::vector<std::pair<std::string_view, TrackShape>>& ShapeNames() {
  static const std::vector<std::pair<std::string_view, TrackShape>> names = {
      {"box", TrackShape::box}, {"wedge", TrackShape::wedge}, {"cylinder", TrackShape::cylinder},
      {"cone", TrackShape::cone}, {"ball", TrackShape::ball}, {"disc", TrackShape::disc},
      {"quad", TrackShape::quad}};
  return names;
}

// Maps to plain numbers because TrackCollider::typeFalling is an int, which the loader casts to
// TypeFalling. Without the field a collider keeps 1, "back".
const std::vector<std::pair<std::string_view, int>>& FallingNames() {
  static const std::vector<std::pair<std::string_view, int>> names = {
      {"front", 0}, {"back", 1}, {"backScene", 2}, {"policeCatch", 3}};
  return names;
}

// A gold coin standing upright across the track (it spins about y): a deep gold octagonal rim with
// a bright face on each side, 0.9 across, as large as the flat coins it replaced.
const std::vector<TrackBox>& CoinParts() {
  // Filled once by the lambda, which is called on the spot. Coin rows copy these same values, so
  // the loader finds equal pieces and shares one mesh among the coins.
  static const std::vector<TrackBox> parts = [] {
    // #eda00d and #ffdb40, as scripts/make_track.py writes the coins placed alone.
    const Vec4 rim(237.0f / 255.0f, 160.0f / 255.0f, 13.0f / 255.0f, 1.0f), face(1.0f, 219.0f / 255.0f, 64.0f / 255.0f, 1.0f);
    std::vector<TrackBox> coin;
    // The quarter turn about x lays the cylinder's 0.16 height along z. Half of it is 0.08, so the
    // faces at z -0.085 and 0.085 stand 0.005 clear of the rim and don't flicker against it.
    coin.push_back({"Rim", Vec3(0.0f), Vec3(0.9f, 0.16f, 0.9f), Vec3(90.0f, 0.0f, 0.0f), rim, TrackShape::cylinder, 8});
    // The two faces are turned in opposite directions so that they look away from each other. At
    // 0.66 across inside 0.9, they leave a border of 0.12 of the rim showing all round.
    coin.push_back({"Front", Vec3(0.0f, 0.0f, -0.085f), Vec3(0.66f, 1.0f, 0.66f), Vec3(-90.0f, 0.0f, 0.0f), face, TrackShape::disc, 8});
    coin.push_back({"Back", Vec3(0.0f, 0.0f, 0.085f), Vec3(0.66f, 1.0f, 0.66f), Vec3(90.0f, 0.0f, 0.0f), face, TrackShape::disc, 8});
    return coin;
  }();
  return parts;
}

// Reads one segment and checks what can be checked inside it.
class SegmentReader {
 public:
  // One reader serves one segment: the ids, the links and the half length gathered in it belong to
  // that segment and are not reset by Read.
  explicit SegmentReader(FileReader& reader) : r_(reader) {}

  // Returns false just for a value that is not an object. Other faults are recorded and the
  // reading goes on, so one run reports as much as it can; true therefore doesn't mean that the
  // segment is valid.
  bool Read(const json& value, const std::string& path, TrackSegment& segment) {
    if (!r_.IsObject(value, path)) return false;
    // Lists the keys read below, plus "comment", which is accepted but not read. A new field has
    // to be added here as well as read.
    r_.OnlyKeys(value, path, {"code", "length", "variants", "percentRan", "supportMenu", "ground",
                              "scenery", "twoSide", "displays", "insteads", "coinRows",
                              "coinInsteads", "comment"});
    // Kept with the segment because the checks across files run later, when this reader is gone
    // and messages still have to name the file.
    segment.file = r_.file();
    r_.String(value, "code", path, segment.code, true);
    // The sign is judged just when a number was read, so a missing length isn't reported a second
    // time through its default.
    if (r_.Number(value, "length", path, segment.length, true) && segment.length <= 0.0f)
      r_.Problem(path + "/length", "a segment's length must be positive");
    r_.StringList(value, "variants", path, segment.variants);
    r_.Percent(value, "percentRan", path, segment.percentRan);
    r_.Bool(value, "supportMenu", path, segment.supportMenu);
    r_.Array(value, "ground", path, true, [&](const json& v, const std::string& p) {
      segment.ground.push_back(Box(v, p, BoxUse::collider));
    });
    // Array above is told that the field is required, so this asks for it as optional and adds its
    // message just when the field is there but gave no box.
    if (r_.Field(value, "ground", path, false) && segment.ground.empty())
      r_.Problem(path + "/ground", "a segment needs at least one ground box");
    CheckGroundLength(segment, path);
    r_.Array(value, "scenery", path, false, [&](const json& v, const std::string& p) {
      segment.scenery.push_back(Box(v, p));
    });
    r_.Array(value, "twoSide", path, false, [&](const json& v, const std::string& p) {
      segment.twoSide.push_back(Box(v, p));
    });
    // Has to be set before displays, insteads and coin rows are read, since their checks use it: a
    // length of 20 allows z from -10 to 10.
    halfLength_ = segment.length * 0.5f;
    r_.Array(value, "displays", path, false, [&](const json& v, const std::string& p) {
      ReadObject(v, p, segment.displays, false);
    });
    r_.Array(value, "insteads", path, false, [&](const json& v, const std::string& p) {
      // The last argument marks these ids as ones a link may point at; displays are read with
      // false and can't stand in for others.
      ReadObject(v, p, segment.insteads, true);
    });
    r_.Array(value, "coinRows", path, false, [&](const json& v, const std::string& p) {
      segment.coinDisplays.push_back(CoinRow(v, p, false));
    });
    r_.Array(value, "coinInsteads", path, false, [&](const json& v, const std::string& p) {
      segment.coinInsteads.push_back(CoinRow(v, p, true));
    });
    // Links are checked at the end because a display is read before the insteads it names.
    CheckLinks();
    return true;
  }

 private:
  // A link waiting for CheckLinks: where it was written, the id it names and the id of the object
  // that holds it, which may be empty.
  struct Link {
    std::string path;
    std::string target;
    std::string self;
  };

  // What a box is for: colliders (ground pieces, barrier colliders) are boxes whatever they show.
  enum class BoxUse { look, collider };

  // For a value that isn't an object this returns a default box, which callers append all the
  // same; the problem recorded for it keeps the content from being built.
  TrackBox Box(const json& value, const std::string& path, BoxUse use = BoxUse::look) {
    TrackBox box;
    if (!r_.IsObject(value, path)) return box;
    r_.OnlyKeys(value, path, {"name", "position", "scale", "rotation", "colour", "shape", "sides"});
    BoxFields(value, path, box, use, true);
    return box;
  }

  // The fields of a box; OnlyKeys is the caller's.
  void BoxFields(const json& value, const std::string& path, TrackBox& box, BoxUse use, bool needsColour) {
    r_.String(value, "name", path, box.name);
    r_.Vector3(value, "position", path, box.position, true);
    // `needsColour` decides about the size as well as the colour. A model made of parts may leave
    // out both and keeps scale 1, since its parts carry their own.
    if (r_.Vector3(value, "scale", path, box.scale, needsColour) &&
        (box.scale.x <= 0.0f || box.scale.y <= 0.0f || box.scale.z <= 0.0f))
      r_.Problem(path + "/scale", "a box's size must be positive on every axis");
    r_.Vector3(value, "rotation", path, box.rotation);
    r_.Colour(value, "colour", path, box.colour, needsColour);
    // The text is fetched again for the message just after Enum has accepted it, so it is known to
    // be a string. Writing "box" on a collider is allowed.
    if (r_.Enum(value, "shape", path, ShapeNames(), box.shape, false) && use == BoxUse::collider &&
        box.shape != TrackShape::box)
      r_.Problem(path + "/shape", "a collider is a box; the shape \"" + value["shape"].get<std::string>() +
                                      "\" is only for looks");
    // Must follow the reading of `shape`, as the answer depends on it: `sides` without a shape
    // means a box with sides and is reported.
    if (r_.Int(value, "sides", path, box.sides)) {
      if (box.shape != TrackShape::cylinder && box.shape != TrackShape::cone && box.shape != TrackShape::disc)
        r_.Problem(path + "/sides", "only a cylinder, cone or disc has sides");
      else if (box.sides < 3 || box.sides > 32)
        r_.Problem(path + "/sides", "a shape has 3 to 32 sides, not " + std::to_string(box.sides));
    }
  }

  // A pickup's model: one shape, or pieces merged into one mesh.
  void MeshShow(const json& value, const std::string& path, TrackPickup& pickup) {
    if (!r_.IsObject(value, path)) return;
    r_.OnlyKeys(value, path, {"name", "position", "scale", "rotation", "colour", "shape", "sides", "parts"});
    // Goes by the presence of the key, not by its content: even a wrongly typed `parts` makes size
    // and colour optional, and the reader then reports the type instead of two missing fields.
    const bool hasParts = value.contains("parts");
    BoxFields(value, path, pickup.mesh, BoxUse::look, !hasParts);
    r_.Array(value, "parts", path, false, [&](const json& v, const std::string& p) {
      pickup.parts.push_back(Box(v, p));
    });
    // The is_array test keeps a `parts` of the wrong type from being reported as empty too.
    if (hasParts && value["parts"].is_array() && pickup.parts.empty())
      r_.Problem(path + "/parts", "a model needs at least one part");
    if (hasParts && value.contains("rotation"))
      r_.Problem(path + "/rotation", "a model of parts stands unturned (its spin starts upright); turn its parts");
    pickup.mesh.name = pickup.mesh.name.empty() ? "Mesh" : pickup.mesh.name;
  }

  // Compares the outermost ends of the ground boxes with the segment's length, so that
  // neighbouring segments meet. With length 20, boxes centred at z -5 and 5 and each 10 long span
  // -10 to 10 and pass. A box's rotation is not taken into account.
  void CheckGroundLength(const TrackSegment& segment, const std::string& path) {
    // Both cases are reported elsewhere; going on would add a meaningless span to the messages.
    if (segment.ground.empty() || segment.length <= 0.0f) return;
    float minZ = 1e9f, maxZ = -1e9f;
    for (const auto& box : segment.ground) {
      minZ = std::min(minZ, box.position.z - box.scale.z * 0.5f);
      maxZ = std::max(maxZ, box.position.z + box.scale.z * 0.5f);
    }
    float half = segment.length * 0.5f;
    if (!Near(minZ, -half) || !Near(maxZ, half))
      r_.Problem(path + "/ground", "the ground spans z " + Fmt(minZ) + " to " + Fmt(maxZ) +
                                       " but the length " + Fmt(segment.length) + " needs " +
                                       Fmt(-half) + " to " + Fmt(half));
  }

  // Judges the object's origin, not its extent. In a segment of length 20, z 10.005 still passes
  // thanks to the tolerance and z 10.02 is reported.
  void CheckInside(float z, const std::string& path) {
    if (z < -halfLength_ - kTolerance || z > halfLength_ + kTolerance)
      r_.Problem(path + "/position", "z " + Fmt(z) + " lies outside the segment (" +
                                         Fmt(-halfLength_) + " to " + Fmt(halfLength_) + ")");
  }

  // Ids are shared by barriers, pickups, groups and coin rows of one segment, matching the loader,
  // which keeps one id map per segment. An empty id counts as none.
  void Id(const json& value, const std::string& path, std::string& id, bool instead) {
    if (!r_.String(value, "id", path, id) || id.empty()) return;
    if (!ids_.insert(id).second) r_.Problem(path + "/id", "the id \"" + id + "\" is used twice");
    // Done for a repeated id too, so that a link to it isn't reported on top as naming nothing.
    if (instead) insteadIds_.insert(id);
  }

  // Chooses the reader by `kind`. An object with faults inside is still appended, while one with a
  // missing or unknown kind is left out.
  void ReadObject(const json& value, const std::string& path, std::vector<TrackObject>& out,
                  bool instead) {
    if (!r_.IsObject(value, path)) return;
    std::string kind;
    if (!r_.String(value, "kind", path, kind, true)) return;
    if (kind == "barrier") {
      out.emplace_back(Barrier(value, path, instead));
    } else if (kind == "pickup") {
      // A pickup placed directly in the segment has no parent offset, and its own z is checked
      // against the segment's ends.
      out.emplace_back(Pickup(value, path, instead, Vec3(0.0f), true));
    } else if (kind == "group") {
      out.emplace_back(Group(value, path, instead));
    } else {
      r_.Problem(path + "/kind", "unknown kind \"" + kind + "\" (one of: barrier, pickup, group)");
    }
  }

  // Needs the barrier's position already read, because a collider is placed relative to its
  // barrier.
  TrackCollider Collider(const json& value, const std::string& path, const TrackBarrier& barrier) {
    TrackCollider collider;
    if (!r_.IsObject(value, path)) return collider;
    r_.OnlyKeys(value, path, {"name", "position", "scale", "rotation", "colour", "shape", "sides",
                              "supportSkis", "typeBarrier", "typeFalling", "isWallLeft", "isWallRight",
                              "neverDestroy"});
    // Box has its own list of allowed keys, which lacks the collider's settings. The box fields
    // are therefore copied into an object of their own, and the original path is passed along so
    // that messages still point at the right place.
    json box = json::object();
    for (const char* key : {"name", "position", "scale", "rotation", "colour", "shape", "sides"})
      if (value.contains(key)) box[key] = value[key];
    collider.box = Box(box, path, BoxUse::collider);
    r_.Bool(value, "supportSkis", path, collider.supportSkis);
    r_.Enum(value, "typeBarrier", path, BarrierNames(), collider.typeBarrier, false);
    r_.Enum(value, "typeFalling", path, FallingNames(), collider.typeFalling, false);
    r_.Bool(value, "isWallLeft", path, collider.isWallLeft);
    r_.Bool(value, "isWallRight", path, collider.isWallRight);
    r_.Bool(value, "neverDestroy", path, collider.neverDestroy);
    // Adds the barrier's x to get the place on the track. A barrier at x 5 with a collider 4 wide
    // spans 3 to 7 and passes; one 12 wide spans -1 to 11 and is reported. The collider's rotation
    // is not counted.
    float x = barrier.position.x + collider.box.position.x;
    float halfWidth = collider.box.scale.x * 0.5f;
    if (x - halfWidth < -kTrackHalfWidth - kTolerance || x + halfWidth > kTrackHalfWidth + kTolerance)
      r_.Problem(path + "/position", "the collider spans x " + Fmt(x - halfWidth) + " to " +
                                         Fmt(x + halfWidth) + ", off the track (" +
                                         Fmt(-kTrackHalfWidth) + " to " + Fmt(kTrackHalfWidth) + ")");
    return collider;
  }

  TrackBarrier Barrier(const json& value, const std::string& path, bool instead) {
    TrackBarrier barrier;
    r_.OnlyKeys(value, path, {"kind", "id", "name", "position", "lengthBarrier", "percentShow",
                              "speedMove", "objectOther", "farMoreHide", "lights", "audioHorn",
                              "percentPlay", "distancePlay", "colliders", "looks", "bonusRoadDown",
                              "lightFence", "comment"});
    // Read before `objectOther`, whose link records this id so that CheckLinks can spot an object
    // naming itself.
    Id(value, path, barrier.id, instead);
    r_.String(value, "name", path, barrier.name);
    // Remembered so that the lane and range checks below don't judge the default position when
    // none could be read.
    bool placed = r_.Vector3(value, "position", path, barrier.position, true);
    if (r_.Number(value, "lengthBarrier", path, barrier.lengthBarrier, true) &&
        barrier.lengthBarrier <= 0.0f)
      r_.Problem(path + "/lengthBarrier", "a barrier's length must be positive");
    r_.Percent(value, "percentShow", path, barrier.percentShow);
    r_.Number(value, "speedMove", path, barrier.speedMove);
    if (r_.String(value, "objectOther", path, barrier.objectOther) && !barrier.objectOther.empty())
      links_.push_back({path + "/objectOther", barrier.objectOther, barrier.id});
    r_.Number(value, "farMoreHide", path, barrier.farMoreHide, true);
    r_.Array(value, "lights", path, false, [&](const json& v, const std::string& p) {
      barrier.lights.push_back(Box(v, p));
    });
    r_.String(value, "audioHorn", path, barrier.audioHorn);
    r_.Percent(value, "percentPlay", path, barrier.percentPlay);
    r_.Number(value, "distancePlay", path, barrier.distancePlay);
    // The lambda passes on the barrier while it is still being filled; its position, the part that
    // Collider uses, has been read by now.
    r_.Array(value, "colliders", path, true, [&](const json& v, const std::string& p) {
      barrier.colliders.push_back(Collider(v, p, barrier));
    });
    if (r_.Field(value, "colliders", path, false) && barrier.colliders.empty())
      r_.Problem(path + "/colliders", "a barrier needs at least one collider");
    r_.Array(value, "looks", path, false, [&](const json& v, const std::string& p) {
      barrier.looks.push_back(Box(v, p));
    });
    // The mere presence of the key switches the feature on: an empty object gives a bonus road
    // with the default times and speeds.
    if (const json* v = r_.Field(value, "bonusRoadDown", path, false))
      barrier.bonusRoadDown = BonusRoad(*v, path + "/bonusRoadDown");
    if (const json* v = r_.Field(value, "lightFence", path, false))
      barrier.lightFence = LightFence(*v, path + "/lightFence");
    if (placed) {
      // True when there is at least one collider and each is a left or right wall. Such a barrier
      // may stand between or beside the lanes, at x 7.5 for instance; a single collider that is no
      // wall ties it to a lane centre again.
      bool allWalls = !barrier.colliders.empty();
      for (const auto& c : barrier.colliders) allWalls = allWalls && (c.isWallLeft || c.isWallRight);
      if (!allWalls && !OnLane(barrier.position.x))
        r_.Problem(path + "/position", "x " + Fmt(barrier.position.x) +
                                           " is off the lanes (-5, 0, 5); only walls may stand beside them");
      CheckInside(barrier.position.z, path);
    }
    return barrier;
  }

  // Fields left out keep the defaults of TrackBonusRoadDown.
  TrackBonusRoadDown BonusRoad(const json& value, const std::string& path) {
    TrackBonusRoadDown road;
    if (!r_.IsObject(value, path)) return road;
    r_.OnlyKeys(value, path, {"timeFall", "timeDownStart", "timeDownEnd", "timeDownTrap",
                              "speedDownStart", "speedDownEnd", "speedDownTrap", "percentPlay"});
    r_.Vector2(value, "timeFall", path, road.timeFall);
    r_.Number(value, "timeDownStart", path, road.timeDownStart);
    r_.Number(value, "timeDownEnd", path, road.timeDownEnd);
    r_.Number(value, "timeDownTrap", path, road.timeDownTrap);
    r_.Number(value, "speedDownStart", path, road.speedDownStart);
    r_.Number(value, "speedDownEnd", path, road.speedDownEnd);
    r_.Number(value, "speedDownTrap", path, road.speedDownTrap);
    r_.Percent(value, "percentPlay", path, road.percentPlay);
    return road;
  }

  TrackLightFence LightFence(const json& value, const std::string& path) {
    TrackLightFence fence;
    if (!r_.IsObject(value, path)) return fence;
    r_.OnlyKeys(value, path, {"lightRed", "lightGreen", "lightYellow", "timeChange", "box"});
    // Receives the parsed colours, which are not used further: parsing just checks the text. The
    // text itself is stored, because it also serves as a material name.
    Vec4 colour;
    if (r_.Colour(value, "lightRed", path, colour)) r_.String(value, "lightRed", path, fence.lightRed);
    if (r_.Colour(value, "lightGreen", path, colour)) r_.String(value, "lightGreen", path, fence.lightGreen);
    // Left out, it stays empty, which stands for a cycle without yellow.
    if (r_.Colour(value, "lightYellow", path, colour)) r_.String(value, "lightYellow", path, fence.lightYellow);
    r_.Vector2(value, "timeChange", path, fence.timeChange);
    if (const json* box = r_.Field(value, "box", path, true)) fence.box = Box(*box, path + "/box");
    return fence;
  }

  TrackPickup Pickup(const json& value, const std::string& path, bool instead, Vec3 offset,
                     bool placedAlone) {
    // `offset` is the position of the enclosing group, or zero. `placedAlone` is false inside a
    // group, where the group's own z is checked in place of the pickup's.
    TrackPickup pickup;
    if (!r_.IsObject(value, path)) return pickup;
    r_.OnlyKeys(value, path, {"kind", "id", "name", "typeItem", "position", "percentShow",
                              "objectOther", "pointFllow", "meshShow", "speedRotate",
                              "heightItem", "valueText", "indexText", "triggerSize", "comment"});
    Id(value, path, pickup.id, instead);
    r_.String(value, "name", path, pickup.name);
    r_.Enum(value, "typeItem", path, ItemNames(), pickup.typeItem, true);
    if (r_.Vector3(value, "position", path, pickup.position, true)) {
      // The lane test uses the place in the segment: a pickup at x -5 in a group at x 5 stands at
      // 0 and passes.
      float x = offset.x + pickup.position.x;
      if (!OnLane(x))
        r_.Problem(path + "/position", "x " + Fmt(x) + " is off the lanes (-5, 0, 5)");
      if (placedAlone) CheckInside(offset.z + pickup.position.z, path);
    }
    r_.Percent(value, "percentShow", path, pickup.percentShow);
    if (r_.String(value, "objectOther", path, pickup.objectOther) && !pickup.objectOther.empty())
      links_.push_back({path + "/objectOther", pickup.objectOther, pickup.id});
    // Holds no meaningful value until Vector3 succeeds, so it is copied just then; otherwise
    // pointFllow stays empty and the loader creates no follow point.
    Vec3 follow;
    if (r_.Vector3(value, "pointFllow", path, follow)) pickup.pointFllow = follow;
    // Relies on `typeItem` and `pointFllow` both having been read above.
    if (pickup.typeItem == TypeItems::nextGate && !pickup.pointFllow)
      r_.Problem(path + "/pointFllow", "missing field: a gate needs the point the camera follows");
    if (const json* mesh = r_.Field(value, "meshShow", path, true)) MeshShow(*mesh, path + "/meshShow", pickup);
    r_.Number(value, "speedRotate", path, pickup.speedRotate);
    r_.Bool(value, "heightItem", path, pickup.heightItem);
    r_.String(value, "valueText", path, pickup.valueText);
    r_.Int(value, "indexText", path, pickup.indexText);
    r_.Vector3(value, "triggerSize", path, pickup.triggerSize);
    return pickup;
  }

  TrackGroup Group(const json& value, const std::string& path, bool instead) {
    TrackGroup group;
    // The value is known to be an object here, since ReadObject has checked it before calling.
    r_.OnlyKeys(value, path, {"kind", "id", "name", "position", "pickups", "comment"});
    Id(value, path, group.id, instead);
    r_.String(value, "name", path, group.name);
    // Read before the pickups, which need it as their offset for the lane test.
    if (r_.Vector3(value, "position", path, group.position, true)) CheckInside(group.position.z, path);
    r_.Array(value, "pickups", path, true, [&](const json& v, const std::string& p) {
      // Passes false for `instead` even in a substitute group: the group as a whole can stand in
      // for something, its single pickups can't.
      group.pickups.push_back(Pickup(v, p, false, group.position, false));
    });
    if (r_.Field(value, "pickups", path, false) && group.pickups.empty())
      r_.Problem(path + "/pickups", "a group needs at least one pickup");
    return group;
  }

  // A straight row of coins along one lane; `rise` lifts the middle into a jump arc and `climb`
  // raises each coin above the one before (coins up a ramp).
  TrackGroup CoinRow(const json& value, const std::string& path, bool instead) {
    // The row's position stays at zero and the coins carry their place in the segment, so the
    // loader can build the row like an ordinary group.
    TrackGroup row;
    if (!r_.IsObject(value, path)) return row;
    r_.OnlyKeys(value, path, {"id", "lane", "z", "count", "spacing", "y", "rise", "climb", "percentShow",
                              "comment"});
    Id(value, path, row.id, instead);
    // A missing count stays 0 and gives a row without coins.
    int lane = 0, count = 0, percentShow = 100;
    float z = 0.0f, spacing = 3.0f, y = 0.0f, rise = 0.0f, climb = 0.0f;
    if (r_.Int(value, "lane", path, lane, true) && (lane < -1 || lane > 1))
      r_.Problem(path + "/lane", "a lane is -1, 0 or 1, not " + std::to_string(lane));
    bool hasZ = r_.Number(value, "z", path, z, true);
    if (r_.Int(value, "count", path, count, true) && (count < 1 || count > kMaxCoinsInRow))
      r_.Problem(path + "/count", "a coin row has 1 to " + std::to_string(kMaxCoinsInRow) + " coins, not " +
                                      std::to_string(count));
    if (r_.Number(value, "spacing", path, spacing) && spacing <= 0.0f)
      r_.Problem(path + "/spacing", "the spacing of a coin row must be positive");
    r_.Number(value, "y", path, y);
    r_.Number(value, "rise", path, rise);
    r_.Number(value, "climb", path, climb);
    r_.Percent(value, "percentShow", path, percentShow);
    // The z of the last coin: a start of -6 with 5 coins at spacing 3 ends at 6. The max keeps a
    // count of 0 or less from putting the end before the start.
    float endZ = z + spacing * static_cast<float>(std::max(count - 1, 0));
    if (hasZ && (z < -halfLength_ - kTolerance || endZ > halfLength_ + kTolerance))
      r_.Problem(path + "/z", "the row runs from z " + Fmt(z) + " to " + Fmt(endZ) +
                                  ", outside the segment (" + Fmt(-halfLength_) + " to " +
                                  Fmt(halfLength_) + ")");
    row.name = instead ? "CoinInstead" : "CoinRow";
    // A count out of range has been reported but reading goes on, so the loop is bounded again: a
    // count of 1000000 makes 200 coins, a negative one none.
    for (int i = 0; i < std::clamp(count, 0, kMaxCoinsInRow); ++i) {
      // Runs from 0 at the first coin to 1 at the last. A single coin takes 0.5, the top of the
      // arc, which also avoids dividing by zero.
      float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.5f;
      TrackPickup coin;
      coin.name = "Coin";
      coin.typeItem = TypeItems::coin;
      coin.percentShow = percentShow;
      // The factor 4t(1 - t) is 0 at both ends and 1 in the middle. Five coins with y 0 and rise 2
      // sit at 0, 1.5, 2, 1.5 and 0; a climb of 0.5 adds 0, 0.5, 1, 1.5 and 2 to them.
      coin.position = Vec3(static_cast<float>(lane) * kLaneWidth, y + rise * 4.0f * t * (1.0f - t) + climb * static_cast<float>(i),
                           z + spacing * static_cast<float>(i));
      // With parts present, the loader takes the name, position and scale from this box and
      // ignores its colour.
      coin.mesh = {"Mesh", Vec3(0.0f), Vec3(1.0f), Vec3(0.0f), Vec4(1.0f, 0.82f, 0.1f, 1.0f)};
      coin.parts = CoinParts();
      row.pickups.push_back(coin);
    }
    return row;
  }

  // An object without an id can't name itself, so that test is skipped for it. The self test comes
  // first to give the more exact message. Otherwise the target must be an instead or a coin
  // instead; the id of a display is refused although it exists.
  void CheckLinks() {
    for (const auto& link : links_) {
      if (!link.self.empty() && link.self == link.target)
        r_.Problem(link.path, "an object cannot stand in for itself");
      else if (!insteadIds_.count(link.target))
        r_.Problem(link.path, "\"" + link.target + "\" names no instead or coin instead of this segment");
    }
  }

  FileReader& r_;
  float halfLength_ = 0.0f;
  std::set<std::string> ids_;
  // A subset of ids_: the ones a link may name.
  std::set<std::string> insteadIds_;
  std::vector<Link> links_;
};

void ReadScheduler(FileReader& r, const json& value, const std::string& path,
                   TrackSchedulerTunables& out) {
  // Tunables missing from the file keep the defaults of TrackSchedulerTunables; the two scene
  // lists are required.
  if (!r.IsObject(value, path)) return;
  r.OnlyKeys(value, path, {"listIndexScenesNormal", "listIndexScenesBonus", "maxShowTerrainFront",
                           "maxShowTerrainBack", "numEditSpeed", "pointBySpeed", "timeChangeSpeed",
                           "stepSpeedMove", "destanShowMore", "distanEffect", "speedEffect"});
  r.IntList(value, "listIndexScenesNormal", path, out.listIndexScenesNormal, true);
  r.IntList(value, "listIndexScenesBonus", path, out.listIndexScenesBonus, true);
  // At least one segment is shown on each side, and few enough that counts and indexes built on
  // them stay small.
  r.IntIn(value, "maxShowTerrainFront", path, out.maxShowTerrainFront, 1, kMaxShownSegments);
  r.IntIn(value, "maxShowTerrainBack", path, out.maxShowTerrainBack, 1, kMaxShownSegments);
  // Pairs each key with the address of its field, so that one loop reads and checks them alike.
  // Zero is accepted, a negative number is not.
  for (auto [key, field] : {std::pair{"numEditSpeed", &out.numEditSpeed},
                            std::pair{"pointBySpeed", &out.pointBySpeed},
                            std::pair{"timeChangeSpeed", &out.timeChangeSpeed},
                            std::pair{"stepSpeedMove", &out.stepSpeedMove},
                            std::pair{"destanShowMore", &out.destanShowMore},
                            std::pair{"distanEffect", &out.distanEffect},
                            std::pair{"speedEffect", &out.speedEffect}})
    if (r.Number(value, key, path, *field) && *field < 0.0f)
      r.Problem(path + "/" + key, "must not be negative");
}

void CheckSceneLists(FileReader& r, const TrackContent& content) {
  // Scene indexes are positions in the `scenes` array counted from 0, so three scenes allow 0 to
  // 2. The scenes must have been read before this runs.
  const int sceneCount = static_cast<int>(content.scenes.size());
  auto check = [&](const std::vector<int>& list, const char* key) {
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i] < 0 || list[i] >= sceneCount)
        r.Problem(std::string("/scheduler/") + key + "/" + std::to_string(i),
                  "scene index " + std::to_string(list[i]) + " does not exist (" +
                      std::to_string(sceneCount) + " scenes)");
  };
  check(content.scheduler.listIndexScenesNormal, "listIndexScenesNormal");
  check(content.scheduler.listIndexScenesBonus, "listIndexScenesBonus");
  // A set, so that repeats count once: the list [0, 0] holds one scene and is reported, as is an
  // empty list.
  std::set<int> normal(content.scheduler.listIndexScenesNormal.begin(),
                       content.scheduler.listIndexScenesNormal.end());
  if (normal.size() < 2)
    r.Problem("/scheduler/listIndexScenesNormal",
              "needs at least two different normal scenes (a new scene must differ from the current one)");
  if (content.scheduler.listIndexScenesBonus.empty())
    r.Problem("/scheduler/listIndexScenesBonus", "needs at least one bonus scene");
}

void CheckScenes(FileReader& r, const TrackContent& content) {
  for (std::size_t s = 0; s < content.scenes.size(); ++s) {
    const auto& scene = content.scenes[s];
    // Collects the scene's codes for the variant test below: if a scene lists "a" and that segment
    // has the variant "b", "b" must be among the scene's codes too.
    std::set<std::string> listed(scene.codes.begin(), scene.codes.end());
    for (std::size_t c = 0; c < scene.codes.size(); ++c) {
      std::string path = "/scenes/" + std::to_string(s) + "/codes/" + std::to_string(c);
      const TrackSegment* segment = content.FindSegment(scene.codes[c]);
      if (!segment) {
        r.Problem(path, "unknown code \"" + scene.codes[c] + "\": no segment has it");
        // Without a segment there are no variants to look at; the scene's other codes are still
        // checked.
        continue;
      }
      for (const auto& variant : segment->variants)
        if (!listed.count(variant))
          r.Problem(path, "the variant \"" + variant + "\" of \"" + segment->code +
                              "\" is not listed in the same scene \"" + scene.name + "\"");
    }
  }
}

void CheckVariants(std::vector<ContentProblem>& problems, const TrackContent& content,
                   const std::vector<std::string>& paths) {
  // Writes to the problem list directly instead of through a reader, because each message has to
  // name the file the segment came from. `paths` must run parallel to the segments, one entry for
  // each.
  for (std::size_t i = 0; i < content.segments.size(); ++i) {
    const auto& segment = content.segments[i];
    for (std::size_t v = 0; v < segment.variants.size(); ++v) {
      const std::string& code = segment.variants[v];
      std::string path = paths[i] + "/variants/" + std::to_string(v);
      if (code == segment.code)
        problems.push_back({segment.file, path, "a segment cannot be its own variant"});
      else if (!content.FindSegment(code))
        problems.push_back({segment.file, path, "unknown code \"" + code + "\": no segment has it"});
    }
  }
}

void ReadSegmentFile(const std::filesystem::path& trackDir, const std::string& name,
                     TrackContent& content, std::vector<std::string>& segmentPaths,
                     std::vector<ContentProblem>& problems) {
  FileReader r(name, problems);
  json root;
  // The name is checked before it is joined to the folder, so a name with a fault is not opened.
  // An empty answer means that no fault was found.
  if (const std::string fault = ContentNameFault(name); !fault.empty()) {
    r.Problem("", "not a content name: " + fault);
    return;
  }
  if (!r.Parse(trackDir / name, root) || !r.IsObject(root, "")) return;
  r.OnlyKeys(root, "", {"segments", "comment"});
  r.Array(root, "segments", "", true, [&](const json& v, const std::string& p) {
    TrackSegment segment;
    // A fresh reader for each segment, so two segments may use the same ids for their objects.
    SegmentReader reader(r);
    if (!reader.Read(v, p, segment)) return;
    // The first segment with a code is kept and later ones are dropped, so FindSegment has one
    // answer. An empty code isn't compared, since two segments without a code don't clash with
    // each other.
    if (!segment.code.empty() && content.FindSegment(segment.code)) {
      const TrackSegment* first = content.FindSegment(segment.code);
      r.Problem(p + "/code", "the code \"" + segment.code + "\" is already used in " + first->file);
      return;
    }
    // Appended together with the segment and past both early returns; CheckVariants depends on the
    // two lists staying in step.
    segmentPaths.push_back(p);
    content.segments.push_back(std::move(segment));
  });
}

// Declared ahead because the public function below calls it before its definition, which follows
// in the same unnamed namespace.
TrackContentReadResult ReadTrackContentOrThrow(const std::filesystem::path& trackDir);

}  // namespace

TrackContentReadResult ReadTrackContent(const std::filesystem::path& trackDir) {
  // Catches what derives from std::exception. What was read up to then is dropped, and the caller
  // gets empty content with one problem, which keeps the loader from building.
  try {
    return ReadTrackContentOrThrow(trackDir);
  } catch (const std::exception& fault) {
    // A fault the checks above did not foresee is still a content fault, never an abort.
    TrackContentReadResult result;
    result.problems.push_back({"scenes.json", "/", std::string("the track content cannot be read: ") + fault.what()});
    return result;
  }
}

namespace {

TrackContentReadResult ReadTrackContentOrThrow(const std::filesystem::path& trackDir) {
  TrackContentReadResult result;
  // Writes into the result's own problem list, which the segment files share, so the problems come
  // out in the order they were found.
  FileReader r("scenes.json", result.problems);
  json root;
  // Without a readable scenes.json there are no file names to follow, so the read ends here with
  // the problems so far.
  if (!r.Parse(trackDir / "scenes.json", root) || !r.IsObject(root, "")) return result;
  r.OnlyKeys(root, "", {"scheduler", "segmentFiles", "scenes", "comment"});
  if (const json* scheduler = r.Field(root, "scheduler", "", true))
    ReadScheduler(r, *scheduler, "/scheduler", result.content.scheduler);
  r.Array(root, "scenes", "", true, [&](const json& v, const std::string& p) {
    TrackScene scene;
    if (r.IsObject(v, p)) {
      r.OnlyKeys(v, p, {"name", "codes", "comment"});
      r.String(v, "name", p, scene.name, true);
      r.StringList(v, "codes", p, scene.codes, true);
      if (v.contains("codes") && scene.codes.empty()) r.Problem(p + "/codes", "a scene needs codes");
    }
    // Appended even when the scene has faults, so that positions still match the file and the
    // scheduler's indexes are judged against the right count.
    result.content.scenes.push_back(std::move(scene));
  });
  std::vector<std::string> files;
  r.StringList(root, "segmentFiles", "", files, true);
  std::vector<std::string> segmentPaths;
  // Files are read in the order listed, which sets the order of the segments and decides which of
  // two equal codes counts as the first.
  for (const auto& file : files) ReadSegmentFile(trackDir, file, result.content, segmentPaths, result.problems);
  // The cross-checks wait until all files are read, as a variant or a scene may name a segment
  // from a later file. They also run when problems were found before.
  CheckVariants(result.problems, result.content, segmentPaths);
  CheckSceneLists(r, result.content);
  CheckScenes(r, result.content);
  return result;
}

}  // namespace

std::vector<ContentProblem> ValidateTrackContent(const std::filesystem::path& trackDir) {
  // Does the full read and drops the content. A caller that needs both should use
  // ReadTrackContent, to avoid parsing the files twice.
  return ReadTrackContent(trackDir).problems;
}

std::optional<TypeItems> TypeItemFromName(std::string_view name) {
  // Matches the exact spelling, upper and lower case included: "headStart" is found, "headstart"
  // gives nullopt.
  for (const auto& [itemName, kind] : ItemNames())
    if (itemName == name) return kind;
  return std::nullopt;
}

}  // namespace content
