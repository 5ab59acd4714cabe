// Collision filtering by layer: the matrix, and layer changes of live objects.
#include "platform/PhysicsTestSupport.h"

namespace physics_test {
namespace {

using Kind = Received::Kind;
constexpr int kTerrain = 8;
constexpr int kGhost = 10;

// Each test starts with a floor on kTerrain whose top is at y = -1, and with collisions between
// kTerrain and kGhost switched off. A unit box at rest on that floor has its centre at y = -0.5,
// the height the tests compare with.
class FilterTest : public PhysicsTest {
 protected:
  FilterTest() {
    Layers::Define(kTerrain, "VOD-Terrain");
    Layers::Define(kGhost, "VOD-Ghost");
    // The base constructor has already reset the layers, and its destructor resets them again, so
    // this pair does not stay switched off for later tests.
    Layers::SetLayerCollision(kTerrain, kGhost, false);
    floor = Ground("Floor", 0.0f, 0.0f, Vec3(10.0f, 1.0f, 10.0f));
    floor->SetLayer(kTerrain);
  }
  GameObject* floor;
};

TEST_F(FilterTest, LayersThatDoNotCollidePassThroughEachOther) {
  GameObject* ghost = Runner(Vec3(0.0f, 0.0f, 0.0f), "Ghost");
  ghost->SetLayer(kGhost);
  auto* log = ghost->AddComponent<Recorder>();
  GameObject* runner = Runner(Vec3(3.0f, 0.0f, 0.0f));
  Run(1.0f);
  // The floor fills y = -2 to -1, so a centre below -3 is right through it.
  EXPECT_LT(ghost->transform().position().y, -3.0f);
  EXPECT_EQ(log->Count(Kind::enter), 0);
  EXPECT_NEAR(runner->transform().position().y, -0.5f, 0.05f) << "other layers still land";
}

TEST_F(FilterTest, ChangingTheLayerOfARestingBodyLetsItFallThroughWithOneExit) {
  GameObject* runner = Runner(Vec3(0.0f, -0.45f, 0.0f));
  auto* log = runner->AddComponent<Recorder>();
  Run(1.0f);
  ASSERT_NEAR(runner->transform().position().y, -0.5f, 0.05f);
  ASSERT_EQ(log->Count(Kind::enter, "Floor"), 1);

  // The recorder's log is never cleared, so the counts below cover both runs: one landing, one
  // departure.
  runner->SetLayer(kGhost);
  Run(1.0f);
  EXPECT_LT(runner->transform().position().y, -2.0f);
  EXPECT_EQ(log->Count(Kind::exit, "Floor"), 1);
  EXPECT_EQ(log->Count(Kind::enter, "Floor"), 1);
}

TEST_F(FilterTest, ChangingTheLayerOfTheFloorUnderARestingBodyDropsIt) {
  GameObject* runner = Runner(Vec3(0.0f, -0.45f, 0.0f));
  runner->SetLayer(kGhost);
  // Off kTerrain the floor collides with the ghost layer, so the runner can come to rest first.
  floor->SetLayer(Layers::kDefault);
  Run(1.0f);
  ASSERT_NEAR(runner->transform().position().y, -0.5f, 0.05f);
  floor->SetLayer(kTerrain);
  Run(1.0f);
  EXPECT_LT(runner->transform().position().y, -2.0f);
}

TEST_F(FilterTest, MatrixChangesTakeEffectForPairsAlreadyOverlapping) {
  // The ghost sinks into the floor, then the layers are made to collide: it is pushed back out
  // and rests on the floor.
  GameObject* ghost = Runner(Vec3(0.0f, -0.45f, 0.0f), "Ghost");
  ghost->SetLayer(kGhost);
  auto* log = ghost->AddComponent<Recorder>();
  // Kept short so that the ghost is caught part way in: its centre is still above the floor's top.
  Run(0.1f);
  ASSERT_LT(ghost->transform().position().y, -0.5f);
  ASSERT_GT(ghost->transform().position().y, -1.0f);
  Layers::SetLayerCollision(kTerrain, kGhost, true);
  Run(1.0f);
  EXPECT_NEAR(ghost->transform().position().y, -0.5f, 0.05f);
  EXPECT_EQ(log->Count(Kind::enter, "Floor"), 1);
}

}  // namespace
}  // namespace physics_test
