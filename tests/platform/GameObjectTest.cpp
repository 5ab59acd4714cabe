// The object tree: hierarchy, transforms, finding, templates and copies.
#include <gtest/gtest.h>

#include "platform/EngineTestSupport.h"
#include "platform/Ref.h"

namespace enginetest {
namespace {

// Checks how objects are created, parented, searched, copied and destroyed, and what a Ref yields
// once its object is gone. Objects come from static GameObject calls while the fixture holds a
// live Engine, and only the deferred destruction test steps a frame. Link gives the copy test
// something to carry: a reference to an object, one to a component, a list of references and a
// plain value.
class Link : public ComponentT<Link> {
 public:
  const char* TypeName() const override { return "Link"; }
  Ref<GameObject> target{"target"};
  Ref<Link> peer{"peer"};
  std::vector<Ref<GameObject>> list;
  int value = 0;
};

class GameObjectTest : public ::testing::Test {
 protected:
  // googletest builds a new fixture for each test, so every test starts with its own engine.
  Engine engine;
};

TEST_F(GameObjectTest, ChildrenKeepTheirOrderAndSiblingIndex) {
  GameObject* root = GameObject::Create("Root");
  GameObject* a = GameObject::Create("A", root);
  GameObject* b = GameObject::Create("B", root);
  GameObject* c = GameObject::Create("C", root);
  // Fatal on purpose: the GetChild calls below rely on three children being there.
  ASSERT_EQ(root->transform().childCount(), 3);
  EXPECT_EQ(&root->transform().GetChild(0).gameObject(), a);
  EXPECT_EQ(&root->transform().GetChild(2).gameObject(), c);
  // The order becomes C, A, B, which moves B from index 1 to index 2.
  c->transform().SetAsFirstSibling();
  EXPECT_EQ(&root->transform().GetChild(0).gameObject(), c);
  EXPECT_EQ(b->transform().GetSiblingIndex(), 2);
  // Valid indices are 0 to 2, and the first one past the end throws instead of giving null.
  EXPECT_THROW(root->transform().GetChild(3), ContentError);
}

TEST_F(GameObjectTest, WorldTransformFollowsParents) {
  GameObject* parent = GameObject::Create("Parent");
  parent->transform().localPosition = {10, 0, 0};
  parent->transform().localScale = {2, 2, 2};
  parent->transform().SetLocalEulerAngles({0, 90, 0});
  GameObject* child = GameObject::Create("Child", parent);
  child->transform().localPosition = {0, 0, 1};
  Vec3 world = child->transform().position();
  // Turning 90 degrees about y sends +z to +x; the parent's scale doubles the offset.
  EXPECT_NEAR(world.x, 12.0f, 1e-4f);
  EXPECT_NEAR(world.z, 0.0f, 1e-4f);
  // The child's own scale was never set, so the 2 comes from the parent alone.
  EXPECT_NEAR(child->transform().lossyScale().y, 2.0f, 1e-6f);
  // SetPosition takes a world point. The parent sits at y 0 with scale 2, so world y 5 is stored
  // as local y 2.5.
  child->transform().SetPosition({10, 5, 0});
  EXPECT_NEAR(child->transform().localPosition.y, 2.5f, 1e-4f);
  // Going out to world space and back must cancel the parent's rotation and scale as well as its
  // offset.
  Vec3 back = child->transform().InverseTransformPoint(child->transform().TransformPoint({1, 2, 3}));
  EXPECT_NEAR(back.z, 3.0f, 1e-4f);
}

TEST_F(GameObjectTest, EulerAnglesRoundTrip) {
  // The cases include angles above 180 and a pitch of 89, close to the pole where yaw and roll
  // become hard to tell apart.
  const Vec3 cases[] = {{0, 0, 0}, {30, 45, 60}, {350, 10, 180}, {10, 270, 5}, {89, 0, 0}};
  for (Vec3 degrees : cases) {
    Quat q = QuatFromEuler(degrees);
    // Rotations are compared instead of angles, because different angle triples can describe the
    // same rotation.
    Quat again = QuatFromEuler(EulerFromQuat(q));
    // q and -q are the same rotation, so the dot product may be 1 or -1; hence the absolute value.
    EXPECT_NEAR(std::abs(glm::dot(q, again)), 1.0f, 1e-4f) << degrees.x << "," << degrees.y << "," << degrees.z;
  }
  // A negative angle reads back wrapped: -90 + 360 = 270.
  Vec3 e = EulerFromQuat(QuatFromEuler({0, -90, 0}));
  EXPECT_NEAR(e.y, 270.0f, 1e-3f);
}

TEST_F(GameObjectTest, ReparentKeepsWorldPoseWhenAsked) {
  GameObject* a = GameObject::Create("A");
  a->transform().localPosition = {5, 0, 0};
  GameObject* item = GameObject::Create("Item");
  item->transform().localPosition = {7, 1, 0};
  // With no second argument the world pose is kept: world x 7 under a parent at x 5 becomes local
  // x 2.
  item->transform().SetParent(&a->transform());
  EXPECT_NEAR(item->transform().localPosition.x, 2.0f, 1e-5f);
  EXPECT_NEAR(item->transform().position().x, 7.0f, 1e-5f);
  // Passing false keeps the local pose instead, so local x 2 is now read as world x 2 and the item
  // jumps from 7.
  item->transform().SetParent(nullptr, false);
  EXPECT_NEAR(item->transform().position().x, 2.0f, 1e-5f);
  // A cycle is refused.
  GameObject* child = GameObject::Create("Child", a);
  // a is already the parent of child, so this would close a loop; a stays a root.
  a->transform().SetParent(&child->transform());
  EXPECT_EQ(a->parent(), nullptr);
}

TEST_F(GameObjectTest, FindSeesOnlyActiveSceneObjects) {
  GameObject* root = GameObject::Create("Root");
  GameObject* hidden = GameObject::Create("Hidden", root);
  GameObject::Create("Deep", hidden);
  // Shares its name with the scene object, so the null result after hiding also proves that Find
  // skips templates.
  GameObject::CreateTemplate("Deep");
  EXPECT_NE(GameObject::Find("Deep"), nullptr);
  // Only Hidden is switched off. Deep drops out of Find because an ancestor is inactive, not
  // through its own flag.
  hidden->SetActive(false);
  EXPECT_EQ(GameObject::Find("Deep"), nullptr);
  EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
  // Finding below an object looks at inactive ones too.
  EXPECT_NE(root->FindDescendant("Deep"), nullptr);
  // The false argument leaves out inactive objects, including those below an inactive parent.
  EXPECT_EQ(root->FindDescendant("Deep", false), nullptr);
  // A slash steps down one level. The whole path must match, so a missing last part gives null
  // even though Hidden exists.
  EXPECT_NE(root->FindChild("Hidden/Deep"), nullptr);
  EXPECT_EQ(root->FindChild("Hidden/Nope"), nullptr);
}

TEST_F(GameObjectTest, FindDescendantIsDepthFirstWithOwnNameFirst) {
  GameObject* root = GameObject::Create("Bone");
  GameObject* a = GameObject::Create("A", root);
  GameObject* deepBone = GameObject::Create("Hand", a);
  // This second Hand is nearer the root but comes after A, so a breadth-first search would return
  // it instead of deepBone.
  GameObject::Create("Hand", root);
  // The search includes the object it starts from.
  EXPECT_EQ(root->FindDescendant("Bone"), root);
  EXPECT_EQ(root->FindDescendant("Hand"), deepBone);
}

TEST_F(GameObjectTest, InstantiateCopiesDeeplyAndRemapsInnerReferences) {
  GameObject* outside = GameObject::Create("Outside");
  GameObject* templ = GameObject::CreateTemplate("Segment");
  GameObject* barrier = GameObject::Create("Barrier", templ);
  barrier->transform().localPosition = {5, 0, 3};
  barrier->SetLayer(9);
  // The links cover both directions a reference can take: into the copied hierarchy, which must be
  // redirected to the copy, and out of it, which must stay as it is.
  Link* rootLink = templ->AddComponent<Link>();
  Link* barrierLink = barrier->AddComponent<Link>();
  rootLink->target = barrier;
  rootLink->peer = barrierLink;
  rootLink->list.push_back(Ref<GameObject>(barrier));
  rootLink->list.push_back(Ref<GameObject>(outside));
  rootLink->value = 42;
  barrierLink->target = outside;

  GameObject* copy = GameObject::Instantiate(*templ);
  ASSERT_NE(copy, templ);
  // Instantiating a template gives an ordinary, active scene object; the template flag is not
  // copied.
  EXPECT_FALSE(copy->isTemplate());
  EXPECT_TRUE(copy->activeInHierarchy());
  GameObject* copiedBarrier = copy->FindChild("Barrier");
  ASSERT_NE(copiedBarrier, nullptr);
  EXPECT_NE(copiedBarrier, barrier);
  EXPECT_EQ(copiedBarrier->layer(), 9);
  EXPECT_EQ(copiedBarrier->transform().localPosition, Vec3(5, 0, 3));

  Link* copiedLink = copy->GetComponent<Link>();
  ASSERT_NE(copiedLink, nullptr);
  EXPECT_EQ(copiedLink->value, 42);
  EXPECT_EQ(copiedLink->target.Get(), copiedBarrier);
  // Component references are redirected too, to the matching component on the copied child.
  EXPECT_EQ(copiedLink->peer.Get(), copiedBarrier->GetComponent<Link>());
  EXPECT_EQ(copiedLink->list[0].Get(), copiedBarrier);
  EXPECT_EQ(copiedLink->list[1].Get(), outside);  // outside the copied hierarchy: unchanged
  EXPECT_EQ(copiedBarrier->GetComponent<Link>()->target.Get(), outside);
  EXPECT_STREQ(copiedLink->target.label(), "target");
  // The template is untouched.
  EXPECT_EQ(rootLink->target.Get(), barrier);
}

TEST_F(GameObjectTest, InstantiateAtPoseUnderParent) {
  GameObject* parent = GameObject::Create("Parent");
  parent->transform().localPosition = {0, 0, 100};
  GameObject* templ = GameObject::CreateTemplate("Coin");
  // The pose is given in world space: z 110 under a parent at z 100 is stored as local z 10.
  GameObject* coin = GameObject::Instantiate(*templ, Vec3(0, 1, 110), QuatFromEuler({0, 90, 0}), parent);
  EXPECT_EQ(coin->parent(), parent);
  EXPECT_NEAR(coin->transform().localPosition.z, 10.0f, 1e-4f);
  EXPECT_NEAR(coin->transform().eulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(GameObjectTest, DestroyIsDeferredToTheEndOfTheFrame) {
  GameObject* doomed = GameObject::Create("Doomed");
  GameObject* child = GameObject::Create("Child", doomed);
  // The raw pointers dangle once the frame has run, so later checks go through Refs, which read as
  // null for a destroyed object.
  Ref<GameObject> ref(doomed, "doomed");
  Ref<GameObject> childRef(child, "child");
  GameObject::Destroy(doomed);
  EXPECT_EQ(ref.Get(), doomed);  // still there during this frame
  engine.Frame(kFrame);
  EXPECT_EQ(ref.Get(), nullptr);
  // The child was never destroyed explicitly; it goes with its parent.
  EXPECT_EQ(childRef.Get(), nullptr);
  EXPECT_FALSE(ref);
  EXPECT_EQ(GameObject::Find("Doomed"), nullptr);
}

TEST_F(GameObjectTest, EmptyRefRaisesContentErrorNamingIt) {
  GameObject* object = GameObject::Create("Panel");
  Ref<GameObject> panel(object, "panelShowItem");
  // Takes effect at once, with no frame needed, so the Ref is already empty on the next line.
  GameObject::DestroyImmediate(object);
  try {
    // The arrow itself must throw. If it does not, FAIL reports it, since no exception would reach
    // the catch block.
    panel->SetActive(true);
    FAIL() << "expected a content error";
  } catch (const ContentError& error) {
    EXPECT_NE(std::string(error.what()).find("panelShowItem"), std::string::npos);
  }
  // A Ref that was never assigned throws in the same way as one whose object has died.
  Ref<Link> never("neverSet");
  EXPECT_THROW(never->value++, ContentError);
}

TEST_F(GameObjectTest, ReusedSlotsNeverRevivePreviousReferences) {
  GameObject* first = GameObject::Create("First");
  Ref<GameObject> ref(first);
  GameObject::DestroyImmediate(first);
  // Creating many objects gives the freed slot every chance to be taken again; the old Ref must
  // stay empty and not point at a Filler.
  for (int i = 0; i < 100; ++i) GameObject::Create("Filler");
  EXPECT_EQ(ref.Get(), nullptr);
}

}  // namespace
}  // namespace enginetest
