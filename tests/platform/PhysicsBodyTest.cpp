// The rigid body: gravity, forces, teleports, sleeping, kinematic switching, bodies made of
// child colliders, and settings held without a physics world.
#include <cmath>

#include "platform/PhysicsTestSupport.h"

namespace physics_test {
namespace {

using Kind = Received::Kind;

// Gravity is off, so the velocity of the body changes only by what the test applies to it. The
// position is set as a local one, which is also the world position until a caller gives the object
// a parent. The box is there so that rays can find the body.
GameObject* FloatingBody(Vec3 position, float mass) {
  GameObject* object = GameObject::Create("Body");
  object->transform().localPosition = position;
  auto* body = object->AddComponent<Rigidbody>();
  body->mass = mass;
  body->useGravity = false;
  object->AddComponent<BoxCollider>();
  return object;
}

// The expected values follow from mass 2 and a 0.02 s step: a force gives 1 / 2 * 0.02 = 0.01, an
// acceleration ignores the mass and gives 0.02, an impulse ignores the time and gives 1 / 2 = 0.5,
// and a velocity change is taken as it is.
TEST_F(PhysicsTest, ForceModesChangeVelocityByTheirRules) {
  struct Case {
    ForceMode mode;
    float expected;  // velocity after one 0.02 s step, mass 2, push of 1
  };
  const Case cases[] = {
      {ForceMode::force, 0.01f},
      {ForceMode::acceleration, 0.02f},
      {ForceMode::impulse, 0.5f},
      {ForceMode::velocityChange, 1.0f},
  };
  float x = 0.0f;
  for (const Case& c : cases) {
    // Bodies from earlier cases stay in the world and keep drifting, so each new one starts 5 m
    // further along x, out of their reach.
    auto* body = FloatingBody(Vec3(x += 5.0f, 10.0f, 0.0f), 2.0f)->GetComponent<Rigidbody>();
    body->AddForce(Vec3(1.0f, 0.0f, 0.0f), c.mode);
    engine.Frame(0.02f);
    EXPECT_NEAR(body->velocity().x, c.expected, 1e-4f) << static_cast<int>(c.mode);
    // A second step without a new push must leave the velocity alone; a force that was not cleared
    // would take the first case from 0.01 to 0.02.
    engine.Frame(0.02f);
    EXPECT_NEAR(body->velocity().x, c.expected, 1e-4f) << "forces last one step";
  }
}

TEST_F(PhysicsTest, GravityIsSettableAndCanBeSwitchedOffPerBody) {
  GameObject* falling = Runner(Vec3(0.0f, 10.0f, 0.0f));
  GameObject* floating = Runner(Vec3(5.0f, 10.0f, 0.0f), "Floating");
  floating->GetComponent<Rigidbody>()->useGravity = false;
  EXPECT_EQ(physics->gravity(), Vec3(0.0f, -9.81f, 0.0f));
  // Set after the bodies exist, so the new value has to reach those already in the world.
  physics->SetGravity(Vec3(0.0f, -20.0f, 0.0f));
  for (int i = 0; i < 25; ++i) engine.Frame(0.02f);
  EXPECT_NEAR(falling->GetComponent<Rigidbody>()->velocity().y, -10.0f, 0.01f);
  // Each step updates the velocity first and then moves by it, so 25 steps fall 20 * 0.02 * 0.02 *
  // (1 + 2 + ... + 25) = 2.6 m. The textbook 2.5 m for half a second would miss the tolerance.
  EXPECT_NEAR(falling->transform().position().y, 10.0f - 2.6f, 0.05f);
  EXPECT_NEAR(floating->transform().position().y, 10.0f, 1e-5f);

  // Switched back on in mid-run, the body must take the gravity now in force: 5 steps * 0.02 s *
  // 20 = 2 m/s, starting from rest.
  floating->GetComponent<Rigidbody>()->useGravity = true;
  for (int i = 0; i < 5; ++i) engine.Frame(0.02f);
  EXPECT_NEAR(floating->GetComponent<Rigidbody>()->velocity().y, -2.0f, 0.01f);
}

TEST_F(PhysicsTest, SettingTheTransformTeleportsTheBody) {
  Ground("Floor", 0.0f, 0.0f, Vec3(20.0f, 1.0f, 20.0f));
  // The box is 1 m high and the ground's top is at y = -1, so the runner starts 5 cm above its
  // resting height of -0.5.
  GameObject* runner = Runner(Vec3(0.0f, -0.45f, 0.0f));
  Run(1.0f);
  ASSERT_NEAR(runner->transform().position().y, -0.5f, 0.05f);

  runner->transform().SetPosition(Vec3(5.0f, 3.0f, 2.0f));
  // One step after the teleport the body has fallen only about 4 mm. The y bounds show both that
  // it was simulated from the new place and that it was not pulled back to the old one.
  engine.Frame(0.02f);
  Vec3 p = runner->transform().position();
  EXPECT_NEAR(p.x, 5.0f, 1e-4f);
  EXPECT_NEAR(p.z, 2.0f, 1e-4f);
  EXPECT_LT(p.y, 3.0f);
  EXPECT_GT(p.y, 2.9f);
  // Falling 3.5 m takes about 0.85 s, which leaves time to settle.
  Run(1.5f);
  EXPECT_NEAR(runner->transform().position().x, 5.0f, 1e-3f);
  EXPECT_NEAR(runner->transform().position().y, -0.5f, 0.05f) << "landed at the new place";
}

TEST_F(PhysicsTest, MovingTheParentOfABodyTeleportsIt) {
  GameObject* world = GameObject::Create("World");
  GameObject* body = FloatingBody(Vec3(0.0f, 2.0f, 0.0f), 1.0f);
  body->transform().SetParent(&world->transform());
  engine.Frame(0.02f);
  // Only the parent moves; the body's own local position is untouched. The change has to be
  // noticed through the world pose.
  world->transform().localPosition = Vec3(0.0f, 0.0f, 7.0f);
  engine.Frame(0.02f);
  EXPECT_NEAR(body->transform().position().z, 7.0f, 1e-4f);
  RaycastHit hit;
  // The transform alone could be right while the simulated body stayed at z = 0, so a ray down at
  // z = 7 checks where physics has the shape.
  ASSERT_TRUE(physics->Raycast(Vec3(0.0f, 10.0f, 7.0f), Vec3(0.0f, -1.0f, 0.0f), 100.0f, Layers::kAllLayers, &hit));
  EXPECT_EQ(hit.gameObject(), body);
}

TEST_F(PhysicsTest, BodiesDoNotFallAsleepOnTheirOwn) {
  // Bullet sends resting bodies to sleep after 2 s; a sleeping runner would hang in the air
  // once the ground under it goes.
  GameObject* floor = Ground("Floor", 0.0f, 0.0f, Vec3(10.0f, 1.0f, 10.0f));
  GameObject* runner = Runner(Vec3(0.0f, -0.45f, 0.0f));
  // Twice the 2 s after which Bullet would put a resting body to sleep.
  Run(4.0f);
  EXPECT_FALSE(runner->GetComponent<Rigidbody>()->IsSleeping());
  floor->SetActive(false);
  Run(0.5f);
  // Half a second of free fall is about 1.2 m, from -0.5 to roughly -1.7. A body left hanging
  // would still be at -0.5.
  EXPECT_LT(runner->transform().position().y, -1.0f);
}

TEST_F(PhysicsTest, SleepHoldsTheBodyUntilWokenUp) {
  GameObject* runner = Runner(Vec3(0.0f, 5.0f, 0.0f));
  auto* body = runner->GetComponent<Rigidbody>();
  // The body needs some falling speed first, or the later check that sleeping leaves it at zero
  // velocity would prove nothing.
  Run(0.2f);
  body->Sleep();
  EXPECT_TRUE(body->IsSleeping());
  const float y = runner->transform().position().y;
  Run(1.0f);
  EXPECT_NEAR(runner->transform().position().y, y, 1e-5f);
  EXPECT_EQ(body->velocity(), Vec3(0.0f));
  body->WakeUp();
  EXPECT_FALSE(body->IsSleeping());
  Run(0.5f);
  // Starting from rest again, it falls about 1.2 m in this time, well past the half metre asked
  // for.
  EXPECT_LT(runner->transform().position().y, y - 0.5f);

  body->Sleep();
  body->SetVelocity(Vec3(0.0f, 3.0f, 0.0f));
  EXPECT_FALSE(body->IsSleeping()) << "a velocity wakes it";
}

TEST_F(PhysicsTest, KinematicSwitchStopsAndReleasesTheBody) {
  GameObject* runner = Runner(Vec3(0.0f, 10.0f, 0.0f));
  auto* body = runner->GetComponent<Rigidbody>();
  Run(0.3f);
  body->isKinematic = true;
  // The switch is a plain field write, so a frame runs before the height is read as the reference
  // for standing still.
  engine.Frame(0.02f);
  const float y = runner->transform().position().y;
  Run(0.5f);
  EXPECT_NEAR(runner->transform().position().y, y, 1e-5f);
  runner->transform().localPosition.y = 20.0f;  // kinematic: it follows its transform
  // This frame lets the body take the new height while it is still kinematic, before it is
  // released.
  engine.Frame(0.02f);
  body->isKinematic = false;
  Run(0.5f);
  // Released at rest from 20, it falls about 1.2 m to near 18.8. Had it kept the jump of over 10 m
  // in one frame as speed, it would be far outside these bounds.
  EXPECT_LT(runner->transform().position().y, 19.0f);
  EXPECT_GT(runner->transform().position().y, 17.0f);
}

TEST_F(PhysicsTest, BodyCollidesWithItsChildsShapeAtTheChildsOffset) {
  Ground("Pad", 2.0f, 0.0f, Vec3(1.0f, 1.0f, 1.0f));  // only under x = 2
  GameObject* runner = GameObject::Create("Runner");
  runner->transform().localPosition = Vec3(0.0f, 1.0f, 0.0f);
  // The support is 2 m to the side of the body's origin, so without frozen rotation the landing
  // could tip the body over.
  runner->AddComponent<Rigidbody>()->freezeRotation = true;
  auto* log = runner->AddComponent<Recorder>();
  GameObject* shape = GameObject::Create("Shape", runner);
  shape->transform().localPosition = Vec3(2.0f, 0.0f, 0.0f);
  auto* collider = shape->AddComponent<BoxCollider>();
  Run(1.5f);
  EXPECT_NEAR(runner->transform().position().y, -0.5f, 0.05f) << "rests on the pad with its child";
  ASSERT_EQ(log->Count(Kind::enter, "Pad"), 1);
  EXPECT_EQ(log->First(Kind::enter, "Pad")->thisCollider, "Shape");
  EXPECT_EQ(collider->attachedRigidbody(), runner->GetComponent<Rigidbody>());

  // Squashed while rolling: half the height, the bottom where it was.
  collider->size.y = 0.5f;
  // Changed together with the size, with no step in between. The size alone would put the bottom
  // at -0.25, and the body would drop and lose its contact. Now the box reaches from -0.5 to 0
  // around the child's origin.
  collider->center.y = -0.25f;
  Run(1.0f);
  EXPECT_NEAR(runner->transform().position().y, -0.5f, 0.05f);
  RaycastHit hit;
  ASSERT_TRUE(physics->Raycast(Vec3(2.0f, 5.0f, 0.0f), Vec3(0.0f, -1.0f, 0.0f), 100.0f, Layers::kAllLayers, &hit));
  EXPECT_EQ(hit.gameObject(), shape);
  // The body rests at -0.5 and the box now ends at the child's origin, so its top is at -0.5 too.
  // The full box would have been hit at y = 0.
  EXPECT_NEAR(hit.point.y, -0.5f, 0.05f) << "the squashed top";
  EXPECT_EQ(log->Count(Kind::enter, "Pad"), 1) << "resizing in contact is not a new contact";
  EXPECT_EQ(log->Count(Kind::exit, "Pad"), 0);

  // Raised: the bottom is 0.75 m up, so the body drops onto the pad again.
  collider->center.y = 0.5f;
  Run(1.0f);
  // The box, 0.5 high around 0.5, now starts 0.25 above the origin, so the origin comes to rest at
  // -1 - 0.25 = -1.25, below the pad's top. The fall in between ends the old contact and begins a
  // second one.
  EXPECT_NEAR(runner->transform().position().y, -1.25f, 0.05f);
  EXPECT_EQ(log->Count(Kind::exit, "Pad"), 1);
  EXPECT_EQ(log->Count(Kind::enter, "Pad"), 2);
}

TEST_F(PhysicsTest, BodyOfSeveralCollidersTellsWhichOfThemTouched) {
  Ground("Pad", 2.0f, 0.0f, Vec3(1.0f, 1.0f, 1.0f));  // only under the right part
  GameObject* runner = GameObject::Create("Runner");
  runner->transform().localPosition = Vec3(0.0f, 1.0f, 0.0f);
  runner->AddComponent<Rigidbody>()->freezeRotation = true;
  auto* log = runner->AddComponent<Recorder>();
  // Its lowest point is at -0.75 when the body rests, clear of the ground level, so it cannot be
  // the part that touches.
  runner->AddComponent<SphereCollider>()->radius = 0.25f;  // the middle
  GameObject* left = Piece("Left", Vec3(-2.0f, 0.0f, 0.0f), Vec3(1.0f), runner);
  GameObject* right = Piece("Right", Vec3(2.0f, 0.0f, 0.0f), Vec3(1.0f), runner);
  Run(1.5f);
  EXPECT_NEAR(runner->transform().position().y, -0.5f, 0.05f);
  ASSERT_EQ(log->Count(Kind::enter, "Pad"), 1);
  EXPECT_EQ(log->First(Kind::enter, "Pad")->thisCollider, "Right");

  RaycastHit hit;
  ASSERT_TRUE(physics->Raycast(Vec3(-2.0f, 5.0f, 0.0f), Vec3(0.0f, -1.0f, 0.0f), 100.0f, Layers::kAllLayers, &hit));
  EXPECT_EQ(hit.gameObject(), left);
  ASSERT_TRUE(physics->Raycast(Vec3(0.0f, 5.0f, 0.0f), Vec3(0.0f, -1.0f, 0.0f), 100.0f, Layers::kAllLayers, &hit));
  // The sphere sits on the body's own object, so the hit names the runner; hits on the other parts
  // name the child that holds the collider.
  EXPECT_EQ(hit.gameObject(), runner);
  // The sphere's top: the body at -0.5 plus the radius of 0.25.
  EXPECT_NEAR(hit.point.y, -0.25f, 0.01f);

  right->GetComponent<BoxCollider>()->size.y = 2.0f;  // grows down and up by half a metre
  Run(1.0f);
  // The right part now reaches 1 m below the origin, so the pad pushes the body up from -0.5 to 0.
  EXPECT_NEAR(runner->transform().position().y, 0.0f, 0.05f);
  std::vector<Collider*> found;
  physics->OverlapSphere(Vec3(-2.0f, 0.0f, 0.0f), 0.1f, Layers::kAllLayers, found);
  // The query returns the one part it overlaps, not every collider of the body.
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0]->gameObject(), left);
}

TEST_F(PhysicsTest, ColliderAddedToTheBodyLaterJoinsItAndLeavesWhenDisabled) {
  Ground("Floor", 0.0f, 0.0f, Vec3(10.0f, 1.0f, 10.0f));
  GameObject* runner = GameObject::Create("Runner");
  runner->transform().localPosition = Vec3(0.0f, 2.0f, 0.0f);
  auto* body = runner->AddComponent<Rigidbody>();
  body->useGravity = false;
  GameObject* feet = GameObject::Create("Feet", runner);
  feet->transform().localPosition = Vec3(0.0f, -1.0f, 0.0f);
  auto* collider = feet->AddComponent<SphereCollider>();
  // The link to the body in the parent is there at once, before a frame has run.
  EXPECT_EQ(collider->attachedRigidbody(), body);
  body->useGravity = true;
  Run(1.0f);
  // The sphere's radius of 0.5 puts its bottom 1.5 m below the origin: -1 + 1.5 = 0.5.
  EXPECT_NEAR(runner->transform().position().y, 0.5f, 0.05f) << "the feet (1 m down) rest on the floor";
  collider->SetEnabled(false);
  Run(0.5f);
  EXPECT_LT(runner->transform().position().y, 0.0f);
  // Only the floor is left; a disabled collider no longer counts.
  EXPECT_EQ(physics->colliderCount(), 1u);
}

TEST_F(PhysicsTest, RemovingTheBodyTurnsItsCollidersIntoTrack) {
  GameObject* crate = Runner(Vec3(0.0f, 5.0f, 0.0f), "Crate");
  Run(0.2f);
  GameObject::Destroy(crate->GetComponent<Rigidbody>());
  // The removal gets a frame to take effect before the height is read as the reference.
  engine.Frame(0.02f);
  const float y = crate->transform().position().y;
  Run(0.5f);
  EXPECT_NEAR(crate->transform().position().y, y, 1e-5f);
  EXPECT_EQ(physics->bodyCount(), 0u);
  // The collider outlives its body and stays where it was in mid-air, with nothing beneath it.
  EXPECT_EQ(physics->colliderCount(), 1u);
  EXPECT_EQ(crate->GetComponent<BoxCollider>()->attachedRigidbody(), nullptr);
  RaycastHit hit;
  EXPECT_TRUE(physics->Raycast(Vec3(0.0f, 10.0f, 0.0f), Vec3(0.0f, -1.0f, 0.0f), 100.0f, Layers::kAllLayers, &hit));
}

TEST_F(PhysicsTest, EveryShapeRestsOnTheGroundAtItsScaledSize) {
  struct Case {
    const char* name;
    ColliderShape shape;
    Vec3 scale;
    // The capsule's long axis as an index: 1 is y, 2 is z. The other shapes ignore it.
    int direction;
    float restingY;  // of the object's origin, on ground at y = -1
  };
  // Each resting height is half the scaled height above -1. The tall box gives 1.5 - 1 = 0.5, and
  // the stretched capsule, 2 m high at scale 1, gives 2 - 1 = 1. The lying capsule rests on its
  // radius: 0.5 - 1 = -0.5.
  const Case cases[] = {
      {"box", ColliderShape::box, {1, 1, 1}, 1, -0.5f},
      {"tall box", ColliderShape::box, {1, 3, 1}, 1, 0.5f},
      {"sphere", ColliderShape::sphere, {1, 1, 1}, 1, -0.5f},
      {"scaled sphere", ColliderShape::sphere, {2, 1, 1}, 1, 0.0f},  // the largest axis counts
      {"upright capsule", ColliderShape::capsule, {1, 1, 1}, 1, 0.0f},
      {"lying capsule", ColliderShape::capsule, {1, 1, 1}, 2, -0.5f},
      {"stretched capsule", ColliderShape::capsule, {1, 2, 1}, 1, 1.0f},
  };
  Ground("Floor", 0.0f, 0.0f, Vec3(100.0f, 1.0f, 10.0f));
  std::vector<GameObject*> objects;
  float x = -45.0f;
  for (const Case& c : cases) {
    GameObject* object = GameObject::Create(c.name);
    // The objects stand 10 m apart from x = -35 to 25, within the floor's -50 to 50, and each
    // drops 0.3 m so that it has to land.
    object->transform().localPosition = Vec3(x += 10.0f, c.restingY + 0.3f, 0.0f);
    object->transform().localScale = c.scale;
    // Keeps the upright capsules from toppling, which would change their resting height.
    object->AddComponent<Rigidbody>()->freezeRotation = true;
    switch (c.shape) {
      case ColliderShape::box: object->AddComponent<BoxCollider>(); break;
      case ColliderShape::sphere: object->AddComponent<SphereCollider>(); break;
      case ColliderShape::capsule: object->AddComponent<CapsuleCollider>()->direction = c.direction; break;
    }
    objects.push_back(object);
  }
  Run(1.5f);
  for (std::size_t i = 0; i < objects.size(); ++i)
    EXPECT_NEAR(objects[i]->transform().position().y, cases[i].restingY, 0.05f) << cases[i].name;
}

TEST_F(PhysicsTest, ReparentingAColliderUnderABodyMakesItPartOfTheBody) {
  Ground("Floor", 0.0f, 0.0f, Vec3(20.0f, 1.0f, 10.0f));
  GameObject* runner = Runner(Vec3(0.0f, -0.45f, 0.0f));
  // Its underside is at y = 0 and the runner's top starts at 0.05, so the two touch from the
  // beginning.
  GameObject* shield = Piece("Shield", Vec3(0.0f, 0.5f, 0.0f), Vec3(1.0f));  // on the runner's head
  auto* shieldCollider = shield->GetComponent<BoxCollider>();
  auto* log = runner->AddComponent<Recorder>();
  Run(0.5f);
  EXPECT_EQ(log->Count(Kind::enter, "Shield"), 1) << "a separate piece of track at first";
  EXPECT_EQ(shieldCollider->attachedRigidbody(), nullptr);

  shield->transform().SetParent(&runner->transform());
  Run(0.5f);
  EXPECT_EQ(shieldCollider->attachedRigidbody(), runner->GetComponent<Rigidbody>());
  // Away from the old place, the shield can be at x = 5 only if it moves with the body.
  runner->transform().SetPosition(Vec3(5.0f, 3.0f, 0.0f));
  Run(1.0f);
  EXPECT_NEAR(shield->transform().position().x, 5.0f, 1e-3f) << "carried along";
  EXPECT_NEAR(runner->transform().position().y, -0.5f, 0.05f);
  EXPECT_EQ(log->Count(Kind::enter, "Shield"), 1) << "its own parts never touch";
}

TEST(PhysicsBoundsTest, BoundsFollowTheTransformAndTheShape) {
  Engine engine;
  struct Case {
    const char* name;
    Vec3 position, scale, rotation;
    ColliderShape shape;
    // localCenter is the input, in the collider's own space; center and extents are the expected
    // world bounds, with extents as half sizes.
    Vec3 localCenter, center, extents;
  };
  // In the turned box the centre offset 0.5 is scaled to 1 along x, and the quarter turn about y
  // takes it to z = -1 and swaps the x and z extents. The sphere takes its largest scale on all
  // axes: radius 0.5 * 2 = 1.
  const Case cases[] = {
      {"scaled box", {1, 2, 3}, {2, 1, 4}, {0, 0, 0}, ColliderShape::box, {0, 0.5f, 0}, {1, 2.5f, 3}, {1, 0.5f, 2}},
      {"turned box", {0, 0, 0}, {2, 1, 4}, {0, 90, 0}, ColliderShape::box, {0.5f, 0, 0}, {0, 0, -1}, {2, 0.5f, 1}},
      {"sphere", {0, 1, 0}, {2, 1, 1}, {0, 0, 0}, ColliderShape::sphere, {0, 0.5f, 0}, {0, 1.5f, 0}, {1, 1, 1}},
      {"capsule", {0, 0, 0}, {1, 2, 1}, {0, 0, 0}, ColliderShape::capsule, {0, 0.25f, 0}, {0, 0.5f, 0}, {0.5f, 2, 0.5f}},
  };
  for (const Case& c : cases) {
    GameObject* object = GameObject::Create(c.name);
    object->transform().localPosition = c.position;
    object->transform().localScale = c.scale;
    object->transform().SetLocalEulerAngles(c.rotation);
    Collider* collider = nullptr;
    switch (c.shape) {
      case ColliderShape::box: collider = object->AddComponent<BoxCollider>(); break;
      case ColliderShape::sphere: collider = object->AddComponent<SphereCollider>(); break;
      case ColliderShape::capsule: collider = object->AddComponent<CapsuleCollider>(); break;
    }
    collider->center = c.localCenter;
    // Read with no physics world and before any frame, so the bounds must come from the current
    // transform and settings alone.
    const Bounds b = collider->bounds();
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(b.center[axis], c.center[axis], 1e-4f) << c.name << " axis " << axis;
      EXPECT_NEAR(b.extents[axis], c.extents[axis], 1e-4f) << c.name << " axis " << axis;
    }
  }
}

TEST(PhysicsWithoutWorldTest, ComponentsHoldTheirSettingsAndTheWorldAdoptsThemLater) {
  Engine engine;
  GameObject* runner = GameObject::Create("Runner");
  runner->transform().localPosition = Vec3(0.0f, 5.0f, 0.0f);
  auto* body = runner->AddComponent<Rigidbody>();
  body->mass = 2.0f;
  body->Sleep();
  EXPECT_TRUE(body->IsSleeping());
  body->WakeUp();
  EXPECT_FALSE(body->IsSleeping());
  body->SetVelocity(Vec3(1.0f, 0.0f, 0.0f));
  body->AddForce(Vec3(0.0f, 4.0f, 0.0f), ForceMode::impulse);
  // The impulse is applied to the held velocity at once: 4 / mass 2 = 2 m/s upwards.
  EXPECT_EQ(body->velocity(), Vec3(1.0f, 2.0f, 0.0f));
  body->AddForce(Vec3(0.0f, 100.0f, 0.0f), ForceMode::force);  // nothing simulates it
  EXPECT_EQ(body->velocity(), Vec3(1.0f, 2.0f, 0.0f));
  GameObject* shape = GameObject::Create("Shape", runner);
  auto* collider = shape->AddComponent<BoxCollider>();
  EXPECT_EQ(collider->attachedRigidbody(), body);
  collider->size = Vec3(2.0f);
  for (int i = 0; i < 10; ++i) engine.Frame(0.02f);
  EXPECT_EQ(runner->transform().position(), Vec3(0.0f, 5.0f, 0.0f)) << "nothing moves without a world";
  GameObject* copy = GameObject::Instantiate(*runner);
  EXPECT_EQ(copy->GetComponent<Rigidbody>()->mass, 2.0f);
  EXPECT_EQ(copy->FindChild("Shape")->GetComponent<BoxCollider>()->size, Vec3(2.0f));
  // The copy has to be gone before the world is added, or it would be counted among the bodies and
  // colliders below.
  GameObject::DestroyImmediate(copy);

  auto& physics = engine.AddSystem<PhysicsWorld>();
  // Existing components are taken in as the world is added, without waiting for a frame.
  EXPECT_EQ(physics.bodyCount(), 1u);
  EXPECT_EQ(physics.colliderCount(), 1u);
  for (int i = 0; i < 10; ++i) engine.Frame(0.02f);
  EXPECT_NEAR(runner->transform().position().x, 0.2f, 0.01f) << "its held velocity carries on";
  // Ten steps of gravity take 1.962 from the held 2 m/s. The force given earlier must not come
  // back here: it would add 100 / 2 * 0.02 = 1 m/s.
  EXPECT_NEAR(runner->GetComponent<Rigidbody>()->velocity().y, 2.0f - 9.81f * 0.2f, 0.01f);
}

}  // namespace
}  // namespace physics_test
