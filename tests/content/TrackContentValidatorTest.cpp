// The committed track content is valid, and broken content is reported with file, path and reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "content/TrackContentValidator.h"
#include "support/TempFolder.h"

namespace {

using content::ContentProblem;

const std::filesystem::path kTrackDir = std::filesystem::path(TRUNDELO_CONTENT_DIR) / "track";

std::string Describe(const std::vector<ContentProblem>& problems) {
  std::string text;
  for (const auto& problem : problems) text += problem.ToString() + "\n";
  return text;
}

TEST(TrackContentValidator, CommittedContentHasNoProblems) {
  auto result = content::ReadTrackContent(kTrackDir);
  EXPECT_TRUE(result.problems.empty()) << Describe(result.problems);
  // Everything was read: at least 30 designs, three normal and two bonus scenes.
  EXPECT_GE(result.content.segments.size(), 30u);
  EXPECT_GE(result.content.scheduler.listIndexScenesNormal.size(), 3u);
  EXPECT_GE(result.content.scheduler.listIndexScenesBonus.size(), 2u);
  ASSERT_NE(result.content.FindSegment("A10"), nullptr);
  EXPECT_EQ(result.content.FindSegment("A10")->variants, std::vector<std::string>{"A11"});
  EXPECT_EQ(result.content.FindSegment("A10")->percentRan, 30);
}

// The tutorial cycles through the first segments of the first normal scene, and a fresh track
// starts there: they must be calm stretches a resumed track may begin on.
TEST(TrackContentValidator, OpeningStretchIsCalm) {
  auto result = content::ReadTrackContent(kTrackDir);
  ASSERT_TRUE(result.problems.empty());
  const auto& tunables = result.content.scheduler;
  const auto& opening = result.content.scenes[tunables.listIndexScenesNormal[0]];
  ASSERT_GE(opening.codes.size(), static_cast<std::size_t>(tunables.maxShowTerrainFront));
  for (int i = 0; i < tunables.maxShowTerrainFront; ++i) {
    const auto* segment = result.content.FindSegment(opening.codes[i]);
    ASSERT_NE(segment, nullptr);
    EXPECT_TRUE(segment->supportMenu) << segment->code;
    EXPECT_TRUE(segment->variants.empty()) << segment->code;
  }
}

// Every pickup kind that can lie on the track appears somewhere in the content.
TEST(TrackContentValidator, ContentPlacesEveryTrackPickupKind) {
  auto result = content::ReadTrackContent(kTrackDir);
  std::set<TypeItems> kinds;
  auto addPickup = [&](const content::TrackPickup& p) { kinds.insert(p.typeItem); };
  auto addObject = [&](const content::TrackObject& object) {
    if (auto* p = std::get_if<content::TrackPickup>(&object)) addPickup(*p);
    if (auto* g = std::get_if<content::TrackGroup>(&object))
      for (const auto& p : g->pickups) addPickup(p);
  };
  for (const auto& segment : result.content.segments) {
    for (const auto& o : segment.displays) addObject(o);
    for (const auto& o : segment.insteads) addObject(o);
    for (const auto& g : segment.coinDisplays)
      for (const auto& p : g.pickups) addPickup(p);
  }
  // The score booster and the head start are bought in the shop, never found on the track.
  for (TypeItems kind : {TypeItems::coin, TypeItems::key, TypeItems::sneaker, TypeItems::magnet,
                         TypeItems::jetpack, TypeItems::trampoline, TypeItems::xpoint,
                         TypeItems::hoverboard, TypeItems::mysteryBox, TypeItems::hoverbike,
                         TypeItems::balloon, TypeItems::missions, TypeItems::challenge,
                         TypeItems::nextGate, TypeItems::roadBonus, TypeItems::boxBonus,
                         TypeItems::startTunner, TypeItems::endTunner})
    EXPECT_TRUE(kinds.count(kind)) << "no pickup of kind " << static_cast<int>(kind);
}

// A way through every segment for the runner's reach: at every z some lane is free of barriers
// that can be neither jumped (an ordinary jump clears 5 units over the ground at y = -1) nor
// rolled under (a gap of 2 units over the ground). A roof counts as a way when a ramp leads onto
// it in the same lane, and a barrier driving at the runner blocks its lane up to its far end.
// Barriers that may not show count as shown: the worst draw must still leave a way.
TEST(TrackContentValidator, EverySegmentLeavesAWayThrough) {
  constexpr float kGround = -1.0f, kJump = 5.0f, kRollGap = 2.0f, kStep = 0.5f;
  auto result = content::ReadTrackContent(kTrackDir);
  ASSERT_TRUE(result.problems.empty());
  for (const auto& segment : result.content.segments) {
    std::vector<const content::TrackBarrier*> barriers;
    for (const auto& object : segment.displays)
      if (auto* b = std::get_if<content::TrackBarrier>(&object)) barriers.push_back(b);
    auto rampBefore = [&](float laneX, float z) {
      for (const auto* b : barriers)
        for (const auto& c : b->colliders)
          if (c.typeBarrier == TypeBarrier::neverFall &&
              std::abs(b->position.x + c.box.position.x - laneX) < 2.0f && b->position.z + c.box.position.z < z)
            return true;
      return false;
    };
    auto blocked = [&](float laneX, float z) {
      for (const auto* b : barriers) {
        for (const auto& c : b->colliders) {
          if (c.typeBarrier == TypeBarrier::neverFall || c.typeBarrier == TypeBarrier::slowSpeed) continue;
          float x = b->position.x + c.box.position.x, cz = b->position.z + c.box.position.z;
          float y = b->position.y + c.box.position.y;
          float bottom = y - c.box.scale.y / 2, top = y + c.box.scale.y / 2;
          if (std::abs(x - laneX) > c.box.scale.x / 2) continue;
          float nearZ = b->speedMove < 0.0f ? -segment.length / 2 : cz - c.box.scale.z / 2;
          if (z < nearZ || z > cz + c.box.scale.z / 2) continue;
          bool jumpable = top <= kGround + kJump;
          bool rollable = bottom >= kGround + kRollGap;
          bool roof = rampBefore(laneX, cz - c.box.scale.z / 2 + 0.01f) && top <= kGround + 5.5f + 0.01f;
          if (!jumpable && !rollable && !roof) return true;
        }
      }
      return false;
    };
    for (float z = -segment.length / 2; z <= segment.length / 2; z += kStep) {
      bool open = !blocked(-5.0f, z) || !blocked(0.0f, z) || !blocked(5.0f, z);
      EXPECT_TRUE(open) << segment.code << " has no way through at z " << z;
      if (!open) break;
    }
  }
}

}  // namespace
