// Objects coming and going around the physics world: destroyed inside their own contact
// callbacks, copied from templates, pooled by deactivation.
#include "platform/PhysicsTestSupport.h"

namespace physics_test {
namespace {

using Kind = Received::Kind;

// Destroys one side of a collision from inside the callback that reports it. The count is raised
// first and no member is read after the destroy call, because with destroyOther false the target
// is this component's own object, and with immediate true it goes at once.
class DestroyOnContact : public ComponentT<DestroyOnContact> {
 public:
  const char* TypeName() const override { return "DestroyOnContact"; }
  void OnCollisionEnter(const Collision& collision) override {
    ++calls;
    GameObject* target = destroyOther ? collision.gameObject.Get() : gameObject();
    if (immediate) GameObject::DestroyImmediate(target);
    else GameObject::Destroy(target);
  }
  bool destroyOther = false;
  bool immediate = true;
  int calls = 0;
};

struct DestroyCase {
  const char* name;
  bool destroyOther;
  bool immediate;
};

class DestroyInCallbackTest : public PhysicsTest, public ::testing::WithParamInterface<DestroyCase> {};

// The runner's box starts with its underside at y = -0.5 and drops half a metre onto the floor,
// which sets off the destroyer. What is left is then compared with what each variant should leave.
TEST_P(DestroyInCallbackTest, DestroyingDuringTheContactCallbackIsSafe) {
  const DestroyCase& c = GetParam();
  GameObject* floor = Ground("Floor", 0.0f, 0.0f, Vec3(10.0f, 1.0f, 10.0f));
  auto* floorLog = floor->AddComponent<Recorder>();
  GameObject* runner = Runner(Vec3(0.0f, 0.0f, 0.0f));
  auto* destroyer = runner->AddComponent<DestroyOnContact>();
  destroyer->destroyOther = c.destroyOther;
  destroyer->immediate = c.immediate;
  // Taken while the runner exists. In the self variants its pointer must not be used after the
  // run, but the handle can still be resolved, and gives null.
  const Handle runnerHandle = runner->handle();
  Run(1.5f);

  EXPECT_EQ(engine.callbackErrorCount(), 0u);
  // Each branch may only touch the pointers of the side that survives: runner and destroyer here,
  // floorLog in the other.
  if (c.destroyOther) {  // the floor and its recorder are gone
    EXPECT_EQ(GameObject::Find("Floor"), nullptr);
    ASSERT_NE(ObjectTable::Instance().Resolve(runnerHandle), nullptr);
    EXPECT_EQ(destroyer->calls, 1);
    EXPECT_LT(runner->transform().position().y, -2.0f) << "the floor is gone";
    // The one collider left is the runner's box; in the other branch it is the floor's.
    EXPECT_EQ(physics->colliderCount(), 1u);
  } else {
    EXPECT_EQ(ObjectTable::Instance().Resolve(runnerHandle), nullptr);
    EXPECT_EQ(physics->bodyCount(), 0u);
    EXPECT_EQ(physics->colliderCount(), 1u);
    EXPECT_LE(floorLog->Count(Kind::enter), 1);
    EXPECT_EQ(floorLog->Count(Kind::exit), 0) << "no exit for a collider that left";
  }
  // Whichever side went, no pair may keep a reference to it.
  EXPECT_EQ(physics->touchingPairCount(), 0u);
  Run(0.5f);  // and the world goes on
}

INSTANTIATE_TEST_SUITE_P(Variants, DestroyInCallbackTest,
                         ::testing::Values(DestroyCase{"SelfNow", false, true}, DestroyCase{"SelfAtFrameEnd", false, false},
                                           DestroyCase{"OtherNow", true, true}, DestroyCase{"OtherAtFrameEnd", true, false}),
                         [](const ::testing::TestParamInfo<DestroyCase>& variant) { return std::string(variant.param.name); });

// The template has its body and recorder on the root and its colliders on two children, so copying
// must rebuild the links across the hierarchy as well as the components.
TEST_F(PhysicsTest, InstantiatedTemplatesHaveWorkingColliders) {
  Ground("Floor", 0.0f, 0.0f, Vec3(20.0f, 1.0f, 20.0f));
  GameObject* prefab = GameObject::CreateTemplate("RunnerTemplate");
  prefab->transform().localPosition = Vec3(0.0f, 10.0f, 0.0f);
  prefab->AddComponent<Rigidbody>()->freezeRotation = true;
  prefab->AddComponent<Recorder>();
  GameObject* shape = GameObject::Create("Shape", prefab);
  shape->AddComponent<BoxCollider>()->size = Vec3(1.0f, 2.0f, 1.0f);
  GameObject* coin = GameObject::Create("Coin", prefab);
  coin->transform().localPosition = Vec3(0.0f, 3.0f, 0.0f);
  coin->AddComponent<SphereCollider>()->isTrigger = true;
  EXPECT_EQ(physics->colliderCount(), 1u) << "templates are inert";

  GameObject* a = GameObject::Instantiate(*prefab, Vec3(-5.0f, 1.0f, 0.0f), Quat(1, 0, 0, 0));
  GameObject* b = GameObject::Instantiate(*prefab, Vec3(5.0f, 1.0f, 0.0f), Quat(1, 0, 0, 0));
  // The floor's collider plus two for each copy, a box and a coin: 1 + 2 * 2 = 5.
  EXPECT_EQ(physics->colliderCount(), 5u);
  EXPECT_EQ(physics->bodyCount(), 2u);
  Run(1.5f);
  for (GameObject* copy : {a, b}) {
    EXPECT_NEAR(copy->transform().position().y, 0.0f, 0.05f) << "a 2 m tall box resting on y = -1";
    EXPECT_EQ(copy->GetComponent<Recorder>()->Count(Kind::enter, "Floor"), 1);
    // Each copied box must belong to the body of its own copy, not to the template's or the other
    // copy's.
    EXPECT_EQ(copy->FindChild("Shape")->GetComponent<BoxCollider>()->attachedRigidbody(), copy->GetComponent<Rigidbody>());
  }
  // The template has a Rigidbody too, yet must not have fallen while the world ran.
  EXPECT_NEAR(prefab->transform().position().y, 10.0f, 1e-6f);
  RaycastHit hit;
  ASSERT_TRUE(physics->Raycast(Vec3(-5.0f, 20.0f, 0.0f), Vec3(0.0f, -1.0f, 0.0f), 100.0f, Layers::kAllLayers, &hit));
  // The copy rests at y = 0, so its coin is centred at y = 3, above the box's top at y = 1, and
  // the ray from above meets it first.
  EXPECT_EQ(hit.gameObject()->name(), "Coin");
  EXPECT_EQ(hit.rigidbody(), a->GetComponent<Rigidbody>());
}

// Deactivating a piece takes its collider out of the world, and activating it puts it back. A
// landing after that counts as a new contact.
TEST_F(PhysicsTest, PooledPiecesLeaveAndRejoinTheWorld) {
  GameObject* runner = Runner(Vec3(0.0f, -0.45f, 0.0f));
  auto* log = runner->AddComponent<Recorder>();
  GameObject* piece = Ground("Piece", 0.0f, 0.0f, Vec3(4.0f, 1.0f, 10.0f));
  Run(0.5f);
  ASSERT_EQ(log->Count(Kind::enter, "Piece"), 1);
  piece->SetActive(false);
  // Only the runner's own box is left, without waiting for a frame.
  EXPECT_EQ(physics->colliderCount(), 1u);
  // Lifted clear while the piece is away, so that the runner meets it again by falling onto it and
  // not by already overlapping it.
  runner->transform().SetPosition(Vec3(0.0f, 3.0f, 0.0f));
  runner->GetComponent<Rigidbody>()->SetVelocity(Vec3(0.0f));
  Run(0.1f);
  piece->SetActive(true);
  Run(1.5f);
  EXPECT_EQ(log->Count(Kind::enter, "Piece"), 2);
  EXPECT_EQ(log->Count(Kind::exit, "Piece"), 0) << "deactivation ends a contact without an exit";
  EXPECT_NEAR(runner->transform().position().y, -0.5f, 0.05f);
}

}  // namespace
}  // namespace physics_test
