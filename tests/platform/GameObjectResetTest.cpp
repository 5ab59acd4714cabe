// GameObject::ResetCopy: a copy of a template brought back in place to what a new copy would be.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "platform/GameObject.h"
#include "platform/PhysicsWorld.h"
#include "platform/Ref.h"

namespace {

using namespace platform;
using enginetest::Recorder;

// Settings, state and references of the kinds game components hold.
class Holder : public ComponentT<Holder> {
 public:
  const char* TypeName() const override { return "Holder"; }
  int counter = 0;
  std::vector<int> seen;
  std::string label = "original";
  Ref<GameObject> inside{"inside"};
  Ref<GameObject> outside{"outside"};
  std::vector<Ref<GameObject>> list;
};

// A class whose state cannot be assigned: such copies are not reset in place.
class Unassignable : public ComponentT<Unassignable> {
 public:
  // Declared because the copy constructor below suppresses the implicit one, and
  // AddComponent<Unassignable>() passes no arguments.
  Unassignable() = default;
  // Copy construction still works, so Instantiate can make a copy of a template holding this
  // component; only the deleted assignment makes ResetCopy answer false.
  Unassignable(const Unassignable& original) : ComponentT<Unassignable>(original) {}
  Unassignable& operator=(const Unassignable&) = delete;
  const char* TypeName() const override { return "Unassignable"; }
};

// Members are built in declaration order and destroyed in reverse: journal outlives engine, and
// engine exists before outsider's initializer creates an object. One storage serves each ResetCopy
// call of a test, even for different copies and templates.
class GameObjectResetTest : public testing::Test {
 protected:
  // A template "Hero" with a child "Body" (and its child "Foot"), each with a Recorder; the root
  // holds references into itself and to an object outside.
  GameObject* MakeTemplate() {
    GameObject* root = GameObject::CreateTemplate("Hero");
    // The Recorder keeps to the fixture's journal, so each copy of the template writes into the
    // same list as its siblings.
    root->AddComponent<Recorder>(&journal, "hero");
    GameObject* body = GameObject::Create("Body", root);
    body->AddComponent<Recorder>(&journal, "body");
    GameObject* foot = GameObject::Create("Foot", body);
    // A non-zero offset, so that a reset which merely zeroed transforms could be told from one
    // that takes the template's values.
    foot->transform().localPosition = Vec3(0.0f, -1.0f, 0.0f);
    auto* holder = root->AddComponent<Holder>();
    // foot lies inside the template's tree, so in a copy this reference has to lead to the copy's
    // own foot; outsider lies outside and has to stay the same object. The list mixes both kinds.
    holder->inside = foot;
    holder->outside = outsider;
    holder->list = {Ref<GameObject>(body), Ref<GameObject>(outsider)};
    return root;
  }

  std::vector<std::string> journal;  // before the engine: its teardown still writes to it
  Engine engine;
  GameObject* outsider = GameObject::Create("Outsider");
  GameObject::ResetStorage storage;
};

// One copy is destroyed and made anew, the other is reset, and the two journals are compared. Both
// copies first run for two frames so that they have started, and a Start recorded later belongs to
// the new life.
TEST_F(GameObjectResetTest, TheCallbacksAreThoseOfDestroyingTheCopyAndMakingANewOne) {
  GameObject* templ = MakeTemplate();
  GameObject* rebuilt = GameObject::Instantiate(*templ);
  GameObject* reset = GameObject::Instantiate(*templ);
  enginetest::RunFrames(engine, 2);

  journal.clear();
  GameObject::DestroyImmediate(rebuilt);
  // This copy stays alive through the second half, so its updates also land in the journal there;
  // that is why updates are filtered out before comparing.
  GameObject::Instantiate(*templ);
  // Start is not called by Instantiate or ResetCopy but in the next frame, so both halves run one
  // before the journal is read.
  enginetest::RunFrames(engine, 1);
  const std::vector<std::string> rebuild = journal;

  journal.clear();
  ASSERT_TRUE(GameObject::ResetCopy(*reset, *templ, nullptr, storage));
  enginetest::RunFrames(engine, 1);
  // The other copies' updates aside, the same calls in the same order.
  const auto onlyLifecycle = [](std::vector<std::string> calls) {
    // Any entry ending in "Update" goes, whatever stands before that suffix; the order of the rest
    // is kept.
    std::erase_if(calls, [](const std::string& c) { return c.ends_with("Update"); });
    return calls;
  };
  EXPECT_EQ(onlyLifecycle(journal), onlyLifecycle(rebuild));
  // The literal list guards against both journals being wrong in the same way. The whole old life
  // ends before the first Awake, each object gets Awake and OnEnable together, parent before
  // child, and Start follows once all are enabled.
  EXPECT_EQ(onlyLifecycle(journal),
            (std::vector<std::string>{"hero:OnDisable", "hero:OnDestroy", "body:OnDisable", "body:OnDestroy", "hero:Awake",
                                      "hero:OnEnable", "body:Awake", "body:OnEnable", "hero:Start", "body:Start"}));
}

TEST_F(GameObjectResetTest, StateAndReferencesComeBackAsInANewCopyUnderTheSameHandles) {
  GameObject* templ = MakeTemplate();
  GameObject* copy = GameObject::Instantiate(*templ, outsider);
  enginetest::RunFrames(engine, 1);
  const Handle handle = copy->handle();
  // These pointers are used again after the reset: it works on the existing objects and
  // components, so they stay valid.
  GameObject* body = copy->FindChild("Body");
  GameObject* foot = copy->FindChild("Body/Foot");
  auto* holder = copy->GetComponent<Holder>();
  holder->counter = 7;
  holder->seen = {1, 2, 3};
  holder->label = "changed during a run";
  // Inside now points out of the copy and outside points into it, so neither reference can come
  // out right by being left alone.
  holder->inside = outsider;
  holder->outside = body;
  holder->list.clear();
  foot->SetActive(false);
  foot->transform().localPosition = Vec3(3.0f);
  copy->SetLayer(4);
  GameObject* later = GameObject::Create("Later");

  // The third argument is the new parent: the copy was made under outsider and must end up under
  // later.
  ASSERT_TRUE(GameObject::ResetCopy(*copy, *templ, later, storage));
  EXPECT_EQ(copy->handle(), handle);
  EXPECT_EQ(copy->parent(), later);
  EXPECT_EQ(holder->counter, 0);
  EXPECT_TRUE(holder->seen.empty());
  EXPECT_EQ(holder->label, "original");
  EXPECT_EQ(holder->inside.Get(), foot);  // into the copy, not the template
  EXPECT_EQ(holder->outside.Get(), outsider);
  ASSERT_EQ(holder->list.size(), 2u);
  EXPECT_EQ(holder->list[0].Get(), body);
  EXPECT_EQ(holder->list[1].Get(), outsider);
  EXPECT_TRUE(foot->activeInHierarchy());
  EXPECT_EQ(foot->transform().localPosition, Vec3(0.0f, -1.0f, 0.0f));
  // The template never sets a layer, so the 4 given above has to go back to the default.
  EXPECT_EQ(copy->layer(), 0);
}

TEST_F(GameObjectResetTest, ChildrenAddedSinceStayAsTheyAre) {
  GameObject* templ = MakeTemplate();
  GameObject* copy = GameObject::Instantiate(*templ);
  GameObject* added = GameObject::Create("Added", copy->FindChild("Body"));
  added->AddComponent<Recorder>(&journal, "added");
  added->transform().localPosition = Vec3(2.0f);
  enginetest::RunFrames(engine, 1);
  journal.clear();

  ASSERT_TRUE(GameObject::ResetCopy(*copy, *templ, nullptr, storage));
  EXPECT_EQ(copy->FindChild("Body/Added"), added);
  EXPECT_TRUE(added->activeInHierarchy());
  EXPECT_EQ(added->transform().localPosition, Vec3(2.0f));
  // No frame runs after the reset, so the journal holds just what ResetCopy itself called. The
  // added child gets nothing, although the Body above it goes through a full teardown and Awake.
  for (const std::string& call : journal) EXPECT_FALSE(call.starts_with("added:")) << call;
}

// Each round makes a fresh template and copy, changes the copy's shape in one way and expects a
// refusal. No frame runs between change and reset, so a component merely handed to Destroy already
// counts as gone.
TEST_F(GameObjectResetTest, ACopyThatNoLongerHasItsTemplatesShapeIsLeftAlone) {
  const std::vector<std::pair<const char*, std::function<void(GameObject&)>>> changes = {
      {"a component added", [](GameObject& copy) { copy.AddComponent<Holder>(); }},
      {"a child destroyed", [](GameObject& copy) { GameObject::DestroyImmediate(copy.FindChild("Body")); }},
      {"a component destroyed", [](GameObject& copy) { GameObject::Destroy(copy.GetComponent<Holder>()); }},
      {"a child renamed", [](GameObject& copy) { copy.FindChild("Body")->SetName("Other"); }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    GameObject* templ = MakeTemplate();
    GameObject* copy = GameObject::Instantiate(*templ);
    enginetest::RunFrames(engine, 1);
    change(*copy);
    copy->GetComponent<Recorder>()->Note("mark");
    // Drops the callbacks caused by the change itself, so that an entry found below could only
    // come from the refused reset.
    journal.clear();
    EXPECT_FALSE(GameObject::ResetCopy(*copy, *templ, nullptr, storage));
    // A refusal has to be decided before the first callback; otherwise the copy would be left half
    // torn down.
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(copy->activeInHierarchy());
  }
  GameObject* templ = GameObject::CreateTemplate("Plain");
  templ->AddComponent<Unassignable>();
  GameObject* copy = GameObject::Instantiate(*templ);
  EXPECT_FALSE(GameObject::ResetCopy(*copy, *templ, nullptr, storage));
  // This copy is intact, but the template passed with it is not the one it was made from.
  GameObject* other = GameObject::Instantiate(*MakeTemplate());
  EXPECT_FALSE(GameObject::ResetCopy(*other, *templ, nullptr, storage)) << "another template";
}

// A falling body with a collider, reset after a fall, falls again exactly as a new copy does.
// Frames of one physics step each, so that both games step at the same points of their frames.
TEST(GameObjectResetPhysicsTest, AResetBodyMovesAsANewOne) {
  constexpr float kStep = 0.02f;
  // Each run has its own engine and world, so nothing but the reset can make the two paths differ.
  const auto fall = [](bool resetFirst) {
    Engine engine;
    auto& physics = engine.AddSystem<PhysicsWorld>();
    GameObject* floor = GameObject::Create("Floor");
    floor->transform().localScale = Vec3(20.0f, 1.0f, 20.0f);
    floor->AddComponent<BoxCollider>();
    GameObject* templ = GameObject::CreateTemplate("Faller");
    templ->AddComponent<Rigidbody>()->freezeRotation = true;
    GameObject* shape = GameObject::Create("Shape", templ);
    shape->AddComponent<SphereCollider>()->radius = 0.5f;
    GameObject* copy = GameObject::Instantiate(*templ);
    copy->transform().SetPosition(Vec3(0.3f, 3.0f, 0.0f));
    GameObject::ResetStorage storage;
    if (resetFirst) {
      // The first fall leaves the body resting on the floor, and the throw that follows leaves it
      // moving. Velocity or contact state surviving the reset would show in the path.
      enginetest::RunFrames(engine, 90, kStep);
      copy->GetComponent<Rigidbody>()->SetVelocity(Vec3(4.0f, 1.0f, 0.0f));
      enginetest::RunFrames(engine, 3, kStep);
      EXPECT_TRUE(GameObject::ResetCopy(*copy, *templ, nullptr, storage));
      // Placed again just as after Instantiate, so both runs start from the same point.
      copy->transform().SetPosition(Vec3(0.3f, 3.0f, 0.0f));
    }
    std::vector<Vec3> path;
    for (int frame = 0; frame < 90; ++frame) {
      enginetest::RunFrames(engine, 1, kStep);
      path.push_back(copy->transform().position());
    }
    // One body, and two colliders for the floor and the sphere: the reset neither registers the
    // copy's parts twice nor loses them.
    EXPECT_EQ(physics.bodyCount(), 1u);
    EXPECT_EQ(physics.colliderCount(), 2u);
    return path;
  };
  const std::vector<Vec3> fresh = fall(false);
  const std::vector<Vec3> reset = fall(true);
  ASSERT_EQ(reset.size(), fresh.size());
  // Compared exactly, without a tolerance, since both runs should do the same arithmetic from the
  // same state.
  for (std::size_t i = 0; i < fresh.size(); ++i) EXPECT_EQ(reset[i], fresh[i]) << "frame " << i;
  // Without this, two bodies that never moved would also pass the comparison.
  EXPECT_LT(fresh.back().y, 1.5f);  // it fell and landed
}

}  // namespace
