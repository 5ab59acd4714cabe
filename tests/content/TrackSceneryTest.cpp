// The looks of the committed track: scenery never stands where the runner runs, jumps or flies
// (it has no collider, so the runner would pass through it), every lane runs on rails and
// sleepers, every normal scene has a dark tunnel over all lanes, and pickups of different kinds
// look different.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "content/TrackContentValidator.h"

namespace {

using content::TrackBox;
using content::TrackContent;
using content::TrackSegment;
using content::TrackShape;
using platform::Vec4;
using platform::Vec3;

const std::filesystem::path kTrackDir = std::filesystem::path(TRUNDELO_CONTENT_DIR) / "track";

constexpr float kGroundTop = -1.0f;
constexpr float kRunnerHeight = 2.4f;
constexpr float kRunnerReach = 6.5f;     // an outer lane (5) plus the body and a lane change's swing
constexpr float kHighestJump = 7.0f;     // with sneakers
constexpr float kBonusJumpTop = 10.0f;   // the bonus road's jump rises to this height
constexpr float kFlightLow = 18.0f;      // rides (jetpack, trampoline, cable) fly from 20 up
constexpr float kFlightHigh = 26.0f;

struct Bounds {
  Vec3 low, high;
};

// The box's extent in its segment, turned as it is shown (quads and discs are flat in y).
Bounds BoundsOf(const TrackBox& box) {
  const glm::mat3 turn = glm::mat3_cast(platform::QuatFromEuler(box.rotation));
  Vec3 size = box.scale;
  if (box.shape == TrackShape::quad || box.shape == TrackShape::disc) size.y = 0.0f;
  Vec3 half(0.0f);
  for (int axis = 0; axis < 3; ++axis)
    for (int row = 0; row < 3; ++row) half[row] += std::fabs(turn[axis][row]) * size[axis] * 0.5f;
  return {box.position - half, box.position + half};
}

struct Space {
  float yLow, yHigh;
};

// The spaces above the lanes that must stay free in a scene.
std::vector<Space> FreeSpaces(bool bonus) {
  const float jumpTop = bonus ? kBonusJumpTop + kRunnerHeight : kGroundTop + kHighestJump + kRunnerHeight;
  return {{kGroundTop + 0.3f, jumpTop}, {kFlightLow, kFlightHigh}};
}

// The first space the box reaches into, as text; empty when it keeps clear.
std::string Intrudes(const TrackBox& box, bool bonus) {
  const Bounds b = BoundsOf(box);
  if (b.high.x <= -kRunnerReach || b.low.x >= kRunnerReach) return "";
  for (const Space& space : FreeSpaces(bonus))
    if (b.high.y > space.yLow && b.low.y < space.yHigh)
      return "reaches y " + std::to_string(b.low.y) + ".." + std::to_string(b.high.y) + " over the lanes";
  return "";
}

class TrackScenery : public testing::Test {
 protected:
  TrackScenery() {
    auto result = content::ReadTrackContent(kTrackDir);
    EXPECT_TRUE(result.problems.empty());
    track = std::move(result.content);
    for (int index : track.scheduler.listIndexScenesBonus)
      for (const auto& code : track.scenes[static_cast<std::size_t>(index)].codes) bonusCodes.insert(code);
  }

  std::vector<const TrackSegment*> NormalSceneSegments(int scene) const {
    std::vector<const TrackSegment*> segments;
    for (const auto& code : track.scenes[static_cast<std::size_t>(scene)].codes)
      if (const TrackSegment* s = track.FindSegment(code)) segments.push_back(s);
    return segments;
  }

  TrackContent track;
  std::set<std::string> bonusCodes;
};

TEST_F(TrackScenery, TheCheckSeesBoxesInTheWayAndTurnedOnes) {
  struct Case {
    const char* what;
    TrackBox box;
    bool bonus;
    bool inTheWay;
  };
  const Case cases[] = {
      {"a house beside the track", {"", Vec3(14, 4, 0), Vec3(8, 10, 10)}, false, false},
      {"a post in the outer lane", {"", Vec3(5, 2, 0), Vec3(0.3f, 6, 0.3f)}, false, true},
      {"a sleeper under the lane", {"", Vec3(0, -0.95f, 0), Vec3(3.2f, 0.1f, 0.5f)}, false, false},
      {"a beam over every jump", {"", Vec3(0, 10, 0), Vec3(19, 0.6f, 0.6f)}, false, false},
      {"a beam under a sneaker jump", {"", Vec3(0, 7.5f, 0), Vec3(19, 0.6f, 0.6f)}, false, true},
      {"a beam under the bonus jump", {"", Vec3(0, 10.5f, 0), Vec3(19, 0.6f, 0.6f)}, true, true},
      {"a roof in the flight", {"", Vec3(0, 20, 0), Vec3(19, 1, 10)}, false, true},
      {"a flat sleeper on the ground", {"", Vec3(0, -0.96f, 0), Vec3(3.2f, 1, 0.55f), Vec3(0.0f), Vec4(1.0f), TrackShape::quad}, false, false},
      {"a sign turned upright over the lane", {"", Vec3(0, 3, 0), Vec3(2, 1, 2), Vec3(90, 0, 0), Vec4(1.0f), TrackShape::quad}, false, true},
      {"a long beam beside the track, turned across it", {"", Vec3(12, 2, 0), Vec3(0.5f, 0.5f, 14), Vec3(0, 90, 0)}, false, true},
  };
  for (const Case& c : cases) EXPECT_EQ(!Intrudes(c.box, c.bonus).empty(), c.inTheWay) << c.what;
}

TEST_F(TrackScenery, SceneryLeavesTheRunningJumpingAndFlyingSpaceFree) {
  for (const TrackSegment& segment : track.segments) {
    const bool bonus = bonusCodes.count(segment.code) > 0;
    for (const auto* list : {&segment.scenery, &segment.twoSide})
      for (const TrackBox& box : *list) {
        const std::string fault = Intrudes(box, bonus);
        EXPECT_TRUE(fault.empty()) << segment.code << " " << box.name << " at (" << box.position.x << ", "
                                   << box.position.y << ", " << box.position.z << ") " << fault;
      }
  }
}

// Each lane of every normal segment: two thin rails its whole length and sleepers across it, all
// below the runner's feet.
TEST_F(TrackScenery, EveryLaneOfTheNormalScenesRunsOnRailsAndSleepers) {
  for (int scene : track.scheduler.listIndexScenesNormal)
    for (const TrackSegment* segment : NormalSceneSegments(scene))
      for (float lane : {-5.0f, 0.0f, 5.0f}) {
        int rails = 0, sleepers = 0;
        for (const TrackBox& box : segment->scenery) {
          const Bounds b = BoundsOf(box);
          if (b.high.y > kGroundTop + 0.3f || b.low.y < kGroundTop - 0.05f) continue;
          const bool alongLane = b.high.z - b.low.z >= segment->length * 0.95f && b.high.x - b.low.x <= 0.3f;
          if (alongLane && std::fabs(std::fabs(box.position.x - lane) - 1.25f) < 0.3f) ++rails;
          const bool acrossLane = b.low.x <= lane - 1.3f && b.high.x >= lane + 1.3f && b.high.z - b.low.z < 1.0f;
          if (acrossLane) ++sleepers;
        }
        EXPECT_EQ(rails, 2) << segment->code << " lane " << lane;
        EXPECT_GE(sleepers, static_cast<int>(segment->length / 3.0f)) << segment->code << " lane " << lane;
      }
}

// A roof over all lanes, above every jump, dark underneath, at least 20 long.
TEST_F(TrackScenery, EveryNormalSceneHasATunnel) {
  for (int scene : track.scheduler.listIndexScenesNormal) {
    std::string tunnel;
    for (const TrackSegment* segment : NormalSceneSegments(scene))
      for (const TrackBox& box : segment->scenery) {
        const Bounds b = BoundsOf(box);
        const bool overAll = b.low.x <= -kRunnerReach && b.high.x >= kRunnerReach;
        const bool aboveJumps = b.low.y >= kGroundTop + kHighestJump + kRunnerHeight;
        const bool dark = box.colour.r + box.colour.g + box.colour.b < 0.75f;
        if (overAll && aboveJumps && dark && b.high.z - b.low.z >= 20.0f) tunnel = segment->code;
      }
    EXPECT_FALSE(tunnel.empty()) << "scene " << track.scenes[static_cast<std::size_t>(scene)].name;
  }
}

// The z span of a tunnel roof over every lane in the segment, if it has one.
std::optional<std::pair<float, float>> TunnelSpan(const TrackSegment& segment) {
  for (const TrackBox& box : segment.scenery) {
    const Bounds b = BoundsOf(box);
    const bool overAll = b.low.x <= -kRunnerReach && b.high.x >= kRunnerReach;
    const bool roof = b.low.y >= kGroundTop + kHighestJump + kRunnerHeight && b.high.y < kFlightLow;
    if (overAll && roof && box.name == "TunnelRoof") return std::pair(b.low.z, b.high.z);
  }
  return std::nullopt;
}

// A ride must not start under a roof: every tunnel past the tutorial's opening stretch (which
// allows the hoverbike itself, step by step) is closed by an entry and an exit marker.
TEST_F(TrackScenery, EveryTunnelPastTheOpeningHasEntryAndExitMarkers) {
  int tunnels = 0;
  for (const TrackSegment& segment : track.segments) {
    const auto span = TunnelSpan(segment);
    if (!span || segment.supportMenu) continue;
    ++tunnels;
    bool entry = false, exit = false;
    for (const content::TrackObject& object : segment.displays)
      if (const auto* pickup = std::get_if<content::TrackPickup>(&object)) {
        if (pickup->typeItem == TypeItems::startTunner && pickup->position.z <= span->first + 1.0f) entry = true;
        if (pickup->typeItem == TypeItems::endTunner && pickup->position.z >= span->second - 1.0f) exit = true;
      }
    EXPECT_TRUE(entry && exit) << segment.code << ": entry " << entry << ", exit " << exit;
  }
  EXPECT_GE(tunnels, 2);
}

std::string PartsKey(const std::vector<TrackBox>& parts) {
  std::string key;
  for (const TrackBox& p : parts)
    key += std::to_string(static_cast<int>(p.shape)) + ":" + std::to_string(p.colour.r) + "," +
           std::to_string(p.colour.g) + "," + std::to_string(p.colour.b) + ";";
  return key;
}

// The power-ups, keys and bonus pickups are models of several parts, one look per kind.
TEST_F(TrackScenery, PickupKindsHaveTheirOwnModels) {
  const std::set<TypeItems> modelled = {TypeItems::key,       TypeItems::magnet,     TypeItems::sneaker,
                                        TypeItems::jetpack,   TypeItems::hoverboard, TypeItems::hoverbike,
                                        TypeItems::balloon,   TypeItems::xpoint,     TypeItems::mysteryBox,
                                        TypeItems::boxBonus,  TypeItems::trampoline, TypeItems::roadBonus,
                                        TypeItems::coin};
  std::map<TypeItems, std::string> looks;
  auto visit = [&](const content::TrackPickup& pickup, const std::string& code) {
    if (!modelled.count(pickup.typeItem)) return;
    EXPECT_GE(pickup.parts.size(), 3u) << code << " " << pickup.name;
    const std::string key = PartsKey(pickup.parts);
    auto [it, added] = looks.emplace(pickup.typeItem, key);
    EXPECT_EQ(it->second, key) << code << " " << pickup.name << ": one kind, one look";
  };
  for (const TrackSegment& segment : track.segments) {
    for (const auto* list : {&segment.displays, &segment.insteads})
      for (const auto& object : *list) {
        if (const auto* p = std::get_if<content::TrackPickup>(&object)) visit(*p, segment.code);
        if (const auto* g = std::get_if<content::TrackGroup>(&object))
          for (const auto& p : g->pickups) visit(p, segment.code);
      }
    for (const auto* rows : {&segment.coinDisplays, &segment.coinInsteads})
      for (const auto& row : *rows)
        for (const auto& p : row.pickups) visit(p, segment.code);
  }
  EXPECT_GE(looks.size(), 10u);
  std::set<std::string> distinct;
  for (const auto& [kind, key] : looks)
    if (kind != TypeItems::coin) {
      EXPECT_TRUE(distinct.insert(key).second) << "kind " << static_cast<int>(kind);
    }
}

}  // namespace
