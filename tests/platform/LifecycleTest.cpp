// Component lifecycle: creation, start, activation, destruction, order and error boundaries.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/EngineTestSupport.h"
#include "platform/Ref.h"

namespace enginetest {
namespace {

using Journal = std::vector<std::string>;

// Tests here share one pattern: build objects, attach recorders that write "label:Callback" lines
// into the shared journal, clear it, then compare what the next step alone has written. An entry
// missing, extra or out of place fails the exact comparisons.
class LifecycleTest : public ::testing::Test {
 protected:
  Journal journal;  // outlives the engine, whose shutdown still reports OnDestroy
  Engine engine;

  // The recorder keeps writing through this address for as long as it lives; the label is what
  // tells several recorders apart in one journal.
  Recorder* Add(GameObject* object, const std::string& label) {
    return object->AddComponent<Recorder>(&journal, label);
  }
};

TEST_F(LifecycleTest, CreationCallbacksRunAtOnceAndStartBeforeFirstUpdate) {
  GameObject* object = GameObject::Create("A");
  Add(object, "a");
  EXPECT_EQ(journal, (Journal{"a:Awake", "a:OnEnable"}));
  journal.clear();
  // At 0.02 s a frame holds exactly one physics step, so FixedUpdate shows up once in both lists;
  // another length could change that count. Start comes even before that first FixedUpdate.
  engine.Frame(0.02f);
  EXPECT_EQ(journal, (Journal{"a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));
  journal.clear();
  engine.Frame(0.02f);
  EXPECT_EQ(journal, (Journal{"a:FixedUpdate", "a:Update", "a:LateUpdate"}));
}

TEST_F(LifecycleTest, StartRunsAfterCreationCallbacksOfTheWholeCopy) {
  GameObject* templ = GameObject::CreateTemplate("T");
  GameObject* child = GameObject::Create("C", templ);
  Add(templ, "root");
  Add(child, "child");
  EXPECT_TRUE(journal.empty());  // templates are inert
  GameObject::Instantiate(*templ);
  EXPECT_EQ(journal, (Journal{"root:Awake", "root:OnEnable", "child:Awake", "child:OnEnable"}));
  journal.clear();
  engine.Frame(kFrame);
  // Just the first two entries are compared, because the frame's update calls may follow them.
  // Both Start calls must come before any of those.
  ASSERT_GE(journal.size(), 2u);
  EXPECT_EQ(journal[0], "root:Start");
  EXPECT_EQ(journal[1], "child:Start");
}

TEST_F(LifecycleTest, ComponentOfInactiveObjectAwakesOnFirstActivation) {
  GameObject* parent = GameObject::Create("P");
  parent->SetActive(false);
  GameObject* child = GameObject::Create("C", parent);
  Add(child, "c");
  EXPECT_TRUE(journal.empty());
  // A frame passes on purpose: being processed by the engine does not wake the component, only the
  // activation of the parent does.
  engine.Frame(kFrame);
  EXPECT_TRUE(journal.empty());
  parent->SetActive(true);
  EXPECT_EQ(journal, (Journal{"c:Awake", "c:OnEnable"}));
}

TEST_F(LifecycleTest, DeactivationDisablesDownTheActiveHierarchyOnly) {
  GameObject* parent = GameObject::Create("P");
  GameObject* on = GameObject::Create("On", parent);
  GameObject* off = GameObject::Create("Off", parent);
  Add(parent, "p")->SetQuietFrames(true);
  Add(on, "on")->SetQuietFrames(true);
  Add(off, "off")->SetQuietFrames(true);
  // Switched off by itself, this object is already disabled when the parent goes down, so it gets
  // no second OnDisable. It also keeps its own off state when the parent comes back.
  off->SetActive(false);
  // Drops the creation entries and the one from switching "Off" off, leaving the parent's changes
  // to be seen alone.
  journal.clear();
  parent->SetActive(false);
  EXPECT_EQ(journal, (Journal{"p:OnDisable", "on:OnDisable"}));
  journal.clear();
  parent->SetActive(true);
  EXPECT_EQ(journal, (Journal{"p:OnEnable", "on:OnEnable"}));
  EXPECT_FALSE(off->activeInHierarchy());
}

TEST_F(LifecycleTest, DisabledComponentGetsNoStartOrUpdateUntilEnabled) {
  GameObject* object = GameObject::Create("A");
  Recorder* recorder = Add(object, "a");
  // Disabled before its first frame, so Start is still owed. It is not lost: the first frame after
  // enabling delivers it, behind the OnEnable that SetEnabled raises.
  recorder->SetEnabled(false);
  journal.clear();
  engine.Frame(kFrame);
  EXPECT_TRUE(journal.empty());
  recorder->SetEnabled(true);
  engine.Frame(kFrame);
  ASSERT_FALSE(journal.empty());
  EXPECT_EQ(journal[0], "a:OnEnable");
  EXPECT_EQ(journal[1], "a:Start");
}

TEST_F(LifecycleTest, DestroyDisablesThenDestroysAtFrameEnd) {
  GameObject* object = GameObject::Create("A");
  Add(object, "a")->SetQuietFrames(true);
  // Uses up the pending Start, so that the later journal holds nothing but the destruction.
  engine.Frame(kFrame);
  journal.clear();
  GameObject::Destroy(object);
  // Destroy merely schedules: neither callback runs inside the call, and the object lasts until
  // the coming frame ends.
  EXPECT_TRUE(journal.empty());
  engine.Frame(kFrame);
  EXPECT_EQ(journal, (Journal{"a:OnDisable", "a:OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheObject) {
  GameObject* object = GameObject::Create("A");
  Recorder* first = Add(object, "first");
  Add(object, "second")->SetQuietFrames(true);
  first->SetQuietFrames(true);
  engine.Frame(kFrame);
  journal.clear();
  // Taken while the component is alive. After the frame the raw pointer must not be followed any
  // more, whereas the Ref turns to null.
  Ref<Recorder> ref(first);
  GameObject::Destroy(first);
  engine.Frame(kFrame);
  EXPECT_EQ(journal, (Journal{"first:OnDisable", "first:OnDestroy"}));
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_EQ(object->components().size(), 1u);
}

TEST_F(LifecycleTest, UpdatesRunInCreationOrder) {
  GameObject* late = GameObject::Create("Late");
  GameObject* early = GameObject::Create("Early");
  // The later object gets its component first, so the expected 1, 2, 3 shows that the order
  // follows the creation of components, not of objects, and is not grouped by object either.
  Add(early, "1");
  Add(late, "2");
  Add(early, "3");
  engine.Frame(kFrame);
  journal.clear();
  engine.Frame(0.0f);  // no physics step: updates only
  EXPECT_EQ(journal, (Journal{"1:Update", "2:Update", "3:Update", "1:LateUpdate", "2:LateUpdate", "3:LateUpdate"}));
}

// Fails in Update through a reference that is named but never bound, as content with an unassigned
// field would.
class Faulty : public ComponentT<Faulty> {
 public:
  const char* TypeName() const override { return "Faulty"; }
  Ref<GameObject> missing{"missingPanel"};
  int updates = 0;
  void Update() override {
    // Counted before the failing line, so the number tells how often Update was entered, not how
    // often it finished.
    ++updates;
    missing->SetActive(true);  // raises a content error every frame
  }
};

// Throws an ordinary standard exception, to show that the engine's boundary also holds for errors
// other than its own content errors.
class Thrower : public ComponentT<Thrower> {
 public:
  const char* TypeName() const override { return "Thrower"; }
  void Update() override { throw std::runtime_error("broken"); }
};

TEST_F(LifecycleTest, ContentErrorEndsOnlyTheCallbackThatMetIt) {
  GameObject* object = GameObject::Create("Hud");
  Faulty* faulty = object->AddComponent<Faulty>();
  GameObject::Create("Other")->AddComponent<Thrower>();
  Recorder* after = Add(GameObject::Create("After"), "after");
  after->SetQuietFrames(false);
  engine.Frame(kFrame);
  engine.Frame(kFrame);
  EXPECT_EQ(faulty->updates, 2);
  // Two failing components times two frames make 4: a callback that failed is called again in the
  // next frame, and is counted again.
  EXPECT_EQ(engine.callbackErrorCount(), 4u);
  // This recorder was created behind both failing components, so its two updates show that the
  // errors did not cut the frame short.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "after:Update"), 2);
}

TEST_F(LifecycleTest, SceneSwitchKeepsPersistentObjects) {
  engine.RegisterScene("Loading", [] { GameObject::Create("LoadingBar"); });
  engine.RegisterScene("MainGame", [] { GameObject::Create("PageMainGame"); });
  engine.LoadScene("Loading");
  // The scene is checked after a frame has run, since LoadScene is a request that the frame
  // carries out.
  engine.Frame(kFrame);
  EXPECT_EQ(engine.activeSceneName(), "Loading");
  GameObject* keeper = GameObject::Create("Pools");
  GameObject* keeperChild = GameObject::Create("Segment", keeper);
  Add(keeper, "keep")->SetQuietFrames(true);
  GameObject::DontDestroyOnLoad(keeperChild);  // the whole root is kept
  // Held as a Ref because the object goes away with its scene; the check after the switch would be
  // invalid on a raw pointer.
  Ref<GameObject> bar(GameObject::Find("LoadingBar"));
  ASSERT_TRUE(bar);
  engine.LoadScene("MainGame");
  engine.Frame(kFrame);
  EXPECT_EQ(engine.activeSceneName(), "MainGame");
  EXPECT_FALSE(bar);
  EXPECT_NE(GameObject::Find("PageMainGame"), nullptr);
  EXPECT_EQ(GameObject::Find("Segment"), keeperChild);
  // The child was the one passed on, yet the recorder sits on its parent. No OnDestroy here means
  // that the root and all it carries came through the switch.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "keep:OnDestroy"), 0);
  // An unregistered name leaves the current scene in place.
  engine.LoadScene("NoSuchScene");
  engine.Frame(kFrame);
  EXPECT_EQ(engine.activeSceneName(), "MainGame");
}

}  // namespace
}  // namespace enginetest
