// Sweeps against solid scenery: where a ball first touches a piece, pieces it starts inside, turned
// and scaled pieces, switched-off and destroyed pieces, and the roof over a region.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/EngineTestSupport.h"
#include "platform/SolidScenery.h"

namespace enginetest {
namespace {

class SolidSceneryTest : public ::testing::Test {
 protected:
  // A solid piece: the unit box at `position`, `size` big, turned by `degrees`.
  GameObject* Piece(Vec3 position, Vec3 size, Vec3 degrees = Vec3(0.0f)) {
    GameObject* piece = GameObject::Create("Piece");
    piece->transform().localPosition = position;
    piece->transform().localScale = size;
    piece->transform().localRotation = QuatFromEuler(degrees);
    piece->AddComponent<SolidScenery>();
    return piece;
  }
  Engine engine;
};

TEST_F(SolidSceneryTest, TheSweepStopsWhereTheBallTouchesTheFirstPiece) {
  Piece({0.0f, 10.75f, 0.0f}, {20.0f, 1.5f, 40.0f});  // a roof from y = 10 to 11.5
  Piece({0.0f, 30.0f, 0.0f}, {2.0f, 2.0f, 2.0f});
  struct Case {
    Vec3 from, to;
    float radius, expected;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 20, 0}, 0.0f, 0.5f},     // straight up into the underside at 10
      {{0, 0, 0}, {0, 20, 0}, 0.5f, 0.475f},   // a ball of 0.5 stops at 9.5
      {{0, 0, 0}, {0, 8, 0}, 0.5f, 1.0f},      // ends short of it
      {{0, 0, -30}, {0, 20, -30}, 0.0f, 1.0f}, // beside the roof
      {{0, 0, 0}, {0, 0, 10}, 0.0f, 1.0f},     // along under it
      {{0, 12, 0}, {0, 40, 0}, 0.0f, 17.0f / 28.0f},  // from above the roof to the piece at 29
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(SweepSolidScenery(c.from, c.to, c.radius), c.expected, 1e-4f)
        << c.from.y << " -> " << c.to.y << " radius " << c.radius;
  }
}

TEST_F(SolidSceneryTest, APieceTheSweepStartsInsideIsPassedOver) {
  Piece({0.0f, 0.0f, 0.0f}, {4.0f, 4.0f, 4.0f});
  EXPECT_FLOAT_EQ(SweepSolidScenery({0, 0, 0}, {0, 10, 0}, 0.5f), 1.0f);
  EXPECT_FLOAT_EQ(SweepSolidScenery({0, 2.2f, 0}, {0, 10, 0}, 0.5f), 1.0f) << "within the ball's reach counts as inside";
}

TEST_F(SolidSceneryTest, TurnedAndParentedPiecesAreSolidWhereTheyAreDrawn) {
  // A wall 10 long along x, turned a quarter round y: it now runs along z, 1 thick in x.
  Piece({5.0f, 0.0f, 0.0f}, {10.0f, 4.0f, 1.0f}, {0.0f, 90.0f, 0.0f});
  EXPECT_NEAR(SweepSolidScenery({0, 0, 3}, {10, 0, 3}, 0.0f), 0.45f, 1e-4f);
  GameObject* parent = GameObject::Create("Segment");
  parent->transform().localPosition = {0.0f, 0.0f, 100.0f};
  GameObject* piece = Piece({0.0f, 5.0f, 0.0f}, {2.0f, 2.0f, 2.0f});
  piece->transform().SetParent(&parent->transform(), false);
  EXPECT_NEAR(SweepSolidScenery({0, 0, 100}, {0, 10, 100}, 0.0f), 0.4f, 1e-4f);
}

TEST_F(SolidSceneryTest, SwitchedOffAndDestroyedPiecesAreNotSolid) {
  GameObject* off = Piece({0.0f, 5.0f, 0.0f}, {2.0f, 2.0f, 2.0f});
  GameObject* gone = Piece({0.0f, 8.0f, 0.0f}, {2.0f, 2.0f, 2.0f});
  off->SetActive(false);
  EXPECT_NEAR(SweepSolidScenery({0, 0, 0}, {0, 10, 0}, 0.0f), 0.7f, 1e-4f);
  GameObject::DestroyImmediate(gone);
  EXPECT_FLOAT_EQ(SweepSolidScenery({0, 0, 0}, {0, 10, 0}, 0.0f), 1.0f);
  off->SetActive(true);
  EXPECT_NEAR(SweepSolidScenery({0, 0, 0}, {0, 10, 0}, 0.0f), 0.4f, 1e-4f);
  EXPECT_NEAR(RoomAbove({0, 0, 0}, 0.5f, 20.0f), 3.5f, 1e-4f);
  EXPECT_FLOAT_EQ(RoomAbove({0, 0, 0}, 0.5f, 2.0f), 2.0f);
}

TEST_F(SolidSceneryTest, TheLowestUndersideIsTheRoofOverTheRegion) {
  Piece({0.0f, 10.75f, 50.0f}, {20.0f, 1.5f, 40.0f});  // a tunnel roof from z = 30 to 70
  Piece({0.0f, 13.0f, 50.0f}, {30.0f, 3.0f, 40.0f});   // the hill on it, 11.5 to 14.5
  Piece({5.0f, -0.9f, 10.0f}, {0.2f, 0.2f, 40.0f});    // a rail: the floor's, not a roof
  Piece({0.0f, 10.5f, 200.0f}, {20.0f, 1.0f, 1.0f});   // a gantry far ahead
  const Vec3 low(4.0f, 0.0f, -1.0f);
  const Vec3 high(6.0f, 0.0f, 60.0f);
  EXPECT_FLOAT_EQ(LowestUnderside(low, high, -1.0f, 1.0f), 10.0f);
  EXPECT_FLOAT_EQ(LowestUnderside(low, high, 12.0f, 1.0f), 11.5f) << "only the hill reaches above 12";
  EXPECT_TRUE(std::isinf(LowestUnderside(low, high, 15.0f, 1.0f))) << "a flyer above the hill passes over";
  EXPECT_TRUE(std::isinf(LowestUnderside(low, {6.0f, 0.0f, 20.0f}, -1.0f, 1.0f))) << "the tunnel starts at 30";
  EXPECT_FLOAT_EQ(LowestUnderside(low, high, -1.0f, -2.0f), -1.0f) << "with a low start the rail counts";
}

}  // namespace
}  // namespace enginetest
