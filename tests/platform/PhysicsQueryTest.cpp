// Ray casts and overlap queries: the runner's ground probes and pickup magnets.
#include "platform/PhysicsTestSupport.h"

namespace physics_test {
namespace {

constexpr int kTerrain = 8;
constexpr int kPickup = 9;

// A column above the origin: ground (top at y = -1), a crate (top at 0.5), a coin trigger
// (top at 2.5); rays come down from y = 5.
class QueryTest : public PhysicsTest {
 protected:
  // Seen from y = 5 the coin is 2.5 m away, the crate 4.5 m and the ground 6 m, and the tests
  // below reuse these distances. The crate keeps the default layer, so a mask built only from
  // kTerrain and kPickup leaves it out.
  QueryTest() {
    Layers::Define(kTerrain, "VOD-Terrain");
    Layers::Define(kPickup, "VOD-Pickup");
    ground = Ground("Ground", 0.0f, 0.0f, Vec3(10.0f, 1.0f, 10.0f));
    ground->SetLayer(kTerrain);
    crate = Piece("Crate", Vec3(0.0f), Vec3(1.0f));
    coin = GameObject::Create("Coin");
    coin->transform().localPosition = Vec3(0.0f, 2.0f, 0.0f);
    coin->AddComponent<SphereCollider>()->isTrigger = true;
    coin->SetLayer(kPickup);
  }
  // The name of what a ray down from (x, 5, 0) hits first, or "" for nothing.
  std::string Down(std::uint32_t mask, float maxDistance = 100.0f, float x = 0.0f) {
    RaycastHit hit;
    if (!physics->Raycast(Vec3(x, 5.0f, 0.0f), Vec3(0.0f, -1.0f, 0.0f), maxDistance, mask, &hit)) return "";
    // Written only on a hit. After a miss lastHit still holds the previous one, so check the
    // returned name before reading it.
    lastHit = hit;
    return hit.gameObject()->name();
  }
  GameObject* ground;
  GameObject* crate;
  GameObject* coin;
  RaycastHit lastHit;
};

TEST_F(QueryTest, RayHitsTheClosestColliderInTheMask) {
  struct Case {
    std::uint32_t mask;
    const char* expected;
    float distance;
  };
  const std::uint32_t all = Layers::kAllLayers;
  // Expected name and distance for one and the same ray under different masks; an empty name
  // stands for a miss.
  const Case cases[] = {
      {all, "Coin", 2.5f},                                    // triggers are hit
      {all & ~Layers::MaskOf(kPickup), "Crate", 4.5f},        // the mask leaves the coin out
      {Layers::Mask({"VOD-Terrain"}), "Ground", 6.0f},
      {Layers::Mask({"VOD-Terrain", "VOD-Pickup"}), "Coin", 2.5f},
      {0u, "", 0.0f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Down(c.mask), c.expected) << "mask " << c.mask;
    // The empty mask hits nothing, so lastHit would be left over from the case before.
    if (*c.expected) {
      EXPECT_NEAR(lastHit.distance, c.distance, 0.01f) << c.expected;
      // The ray points straight down, so the hit height is the start height less the distance: 5 -
      // 4.5 = 0.5 for the crate's top.
      EXPECT_NEAR(lastHit.point.y, 5.0f - c.distance, 0.01f) << c.expected;
      EXPECT_GT(lastHit.normal.y, 0.99f) << c.expected;
    }
  }
  EXPECT_EQ(Down(all & ~Layers::MaskOf(kPickup), 4.0f), "") << "the crate is beyond 4 m";
}

// Distances are in world units whatever the length of the direction. If they counted multiples of
// the vector, this hit would come out at 6 / 20 = 0.3.
TEST_F(QueryTest, RayDirectionNeedNotBeNormalised) {
  RaycastHit hit;
  ASSERT_TRUE(physics->Raycast(Vec3(0.0f, 5.0f, 0.0f), Vec3(0.0f, -20.0f, 0.0f), 100.0f,
                               Layers::MaskOf(kTerrain), &hit));
  EXPECT_NEAR(hit.distance, 6.0f, 0.01f);
  // A zero direction is a miss even with every layer in the mask.
  EXPECT_FALSE(physics->Raycast(Vec3(0.0f, 5.0f, 0.0f), Vec3(0.0f), 100.0f, Layers::kAllLayers, &hit));
}

TEST_F(QueryTest, InactiveObjectsDisabledCollidersAndIgnoreRaycastAreNotHit) {
  // The coin hangs above the crate and would be hit first in every check, so its layer is left
  // out.
  const std::uint32_t noPickups = Layers::kDefaultRaycastLayers & ~Layers::MaskOf(kPickup);
  ASSERT_EQ(Down(noPickups), "Crate");
  crate->SetActive(false);
  EXPECT_EQ(Down(noPickups), "Ground");
  crate->SetActive(true);
  EXPECT_EQ(Down(noPickups), "Crate");

  crate->GetComponent<BoxCollider>()->SetEnabled(false);
  EXPECT_EQ(Down(noPickups), "Ground");
  crate->GetComponent<BoxCollider>()->SetEnabled(true);
  EXPECT_EQ(Down(noPickups), "Crate");

  // The layer hides the crate only because kDefaultRaycastLayers leaves it out; a mask of all
  // layers still finds it.
  crate->SetLayer(Layers::kIgnoreRaycast);
  EXPECT_EQ(Down(noPickups), "Ground");
  EXPECT_EQ(Down(Layers::kAllLayers & ~Layers::MaskOf(kPickup)), "Crate") << "unless asked for";
}

// The plank itself is never switched off, only its parent. At x = 3 the ground, which reaches to x
// = 5, lies beneath it and takes the hit when the plank is gone.
TEST_F(QueryTest, ParentDeactivationHidesChildColliders) {
  GameObject* holder = GameObject::Create("Holder");
  Piece("Plank", Vec3(3.0f, 0.0f, 0.0f), Vec3(1.0f), holder);
  ASSERT_EQ(Down(Layers::kAllLayers, 100.0f, 3.0f), "Plank");
  holder->SetActive(false);
  EXPECT_EQ(Down(Layers::kAllLayers, 100.0f, 3.0f), "Ground");
  holder->SetActive(true);
  EXPECT_EQ(Down(Layers::kAllLayers, 100.0f, 3.0f), "Plank");
}

TEST_F(QueryTest, QueriesSeeTransformsMovedSinceTheLastStep) {
  const std::uint32_t noPickups = ~Layers::MaskOf(kPickup);
  // Gives the world a synced pose with the crate at x = 0, so that the queries after the move have
  // something stale to get wrong.
  engine.Frame(0.02f);
  crate->transform().localPosition.x = 10.0f;
  EXPECT_EQ(Down(noPickups), "Ground");
  // The ground ends at x = 5, so at x = 10 only the moved crate can be hit.
  EXPECT_EQ(Down(noPickups, 100.0f, 10.0f), "Crate");

  // With syncing off, queries keep the crate at x = 10, where the last one put it, until a frame
  // carries the new transform over.
  physics->autoSyncTransforms = false;
  crate->transform().localPosition.x = 0.0f;
  EXPECT_EQ(Down(noPickups), "Ground") << "the pose of the last sync";
  engine.Frame(0.02f);
  EXPECT_EQ(Down(noPickups), "Crate");
}

TEST_F(QueryTest, RaycastAllListsEveryHitNearestFirst) {
  std::vector<RaycastHit> hits;
  // An assertion and not an expectation, because the lines below index three elements.
  ASSERT_EQ(physics->RaycastAll(Vec3(0.0f, 5.0f, 0.0f), Vec3(0.0f, -1.0f, 0.0f), 100.0f, Layers::kAllLayers, hits), 3u);
  EXPECT_EQ(hits[0].gameObject()->name(), "Coin");
  EXPECT_EQ(hits[1].gameObject()->name(), "Crate");
  EXPECT_EQ(hits[2].gameObject()->name(), "Ground");
  EXPECT_NEAR(hits[2].distance, 6.0f, 0.01f);
  // The vector still holds the three earlier hits.
  EXPECT_EQ(physics->RaycastAll(Vec3(0.0f, 5.0f, 0.0f), Vec3(0.0f, -1.0f, 0.0f), 100.0f, Layers::MaskOf(kTerrain), hits), 1u);
}

// The box sits on a child 1 m to the left of its body. The hit must name the child's collider and
// the parent's Rigidbody.
TEST_F(QueryTest, RayHitsThePartOfABodyOnAChildObject) {
  GameObject* body = GameObject::Create("Body");
  body->transform().localPosition = Vec3(-3.0f, 3.0f, 0.0f);
  auto* rigidbody = body->AddComponent<Rigidbody>();
  rigidbody->useGravity = false;
  GameObject* part = Piece("Part", Vec3(-1.0f, 0.0f, 0.0f), Vec3(1.0f), body);  // at x = -4
  RaycastHit hit;
  ASSERT_TRUE(physics->Raycast(Vec3(-4.0f, 10.0f, 0.0f), Vec3(0.0f, -1.0f, 0.0f), 100.0f, Layers::kAllLayers, &hit));
  EXPECT_EQ(hit.collider, part->GetComponent<BoxCollider>());
  EXPECT_EQ(hit.rigidbody(), rigidbody);
  // The part is centred at y = 3, so its top is at 3.5.
  EXPECT_NEAR(hit.point.y, 3.5f, 0.01f);
  // The part covers x = -4.5 to -3.5, so a ray at x = -3 passes it and reaches the ground.
  EXPECT_EQ(Down(Layers::kAllLayers, 100.0f, -3.0f), "Ground") << "nothing at the body's own origin";
}

TEST_F(QueryTest, OverlapSphereFindsCollidersInRangeByMask) {
  Piece("Near", Vec3(3.0f, 0.0f, 0.0f), Vec3(1.0f))->SetLayer(kTerrain);  // face at x = 2.5
  Piece("Far", Vec3(8.0f, 0.0f, 0.0f), Vec3(1.0f));
  std::vector<Collider*> found{nullptr, nullptr};  // cleared by the query
  // Sorted so that the checks do not depend on the order in which the query lists colliders; the
  // expected names are alphabetical for that reason.
  auto names = [&] {
    std::vector<std::string> n;
    for (Collider* c : found) n.push_back(c->gameObject()->name());
    std::sort(n.begin(), n.end());
    return n;
  };
  // Centre 1 m above the crate's centre: radius 2.6 reaches the coin, the near box, the crate.
  const Vec3 centre(0.0f, 1.0f, 0.0f);
  // The near box's closest point is (2.5, 0.5, 0), about 2.55 m from the centre, so it is in range
  // here and only the mask keeps it out.
  physics->OverlapSphere(centre, 2.6f, Layers::kAllLayers & ~Layers::MaskOf(kTerrain), found);
  EXPECT_EQ(names(), (std::vector<std::string>{"Coin", "Crate"}));
  // The ground's top is 2 m below the centre and the far box 7.5 m away, so the ground is found
  // and the far box is not.
  physics->OverlapSphere(centre, 2.7f, Layers::kAllLayers, found);
  EXPECT_EQ(names(), (std::vector<std::string>{"Coin", "Crate", "Ground", "Near"}));
  physics->OverlapSphere(centre, 2.7f, Layers::MaskOf(kTerrain), found);
  EXPECT_EQ(names(), (std::vector<std::string>{"Ground", "Near"}));
  physics->OverlapSphere(Vec3(0.0f, 20.0f, 0.0f), 1.0f, Layers::kAllLayers, found);
  EXPECT_TRUE(found.empty());

  // The small sphere lies wholly inside the far box without reaching its faces, and still counts
  // as overlapping. The ground ends at x = 5, so the terrain mask finds nothing there.
  EXPECT_TRUE(physics->CheckSphere(Vec3(8.0f, 0.0f, 0.0f), 0.1f, Layers::kAllLayers));
  EXPECT_FALSE(physics->CheckSphere(Vec3(8.0f, 0.0f, 0.0f), 0.1f, Layers::MaskOf(kTerrain)));
  EXPECT_FALSE(physics->CheckSphere(Vec3(0.0f, 20.0f, 0.0f), 1.0f, Layers::kAllLayers));
}

}  // namespace
}  // namespace physics_test
