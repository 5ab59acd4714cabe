// The frame loop's list of components to update: only active, enabled components of classes with
// an update are visited, in creation order, and a pass changed by its own callbacks goes on
// exactly as a pass over every component would.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/EngineTestSupport.h"

namespace enginetest {
namespace {

// Runs an action from its Update, once, when armed.
class Trigger : public ComponentT<Trigger> {
 public:
  const char* TypeName() const override { return "Trigger"; }
  void Update() override {
    if (action) std::exchange(action, nullptr)();
  }
  std::function<void()> action;
};

class Quiet : public ComponentT<Quiet> {
 public:
  const char* TypeName() const override { return "Quiet"; }
};

class Late : public ComponentT<Late> {
 public:
  const char* TypeName() const override { return "Late"; }
  void LateUpdate() override {}
};

class Derived : public Late {
 public:
  const char* TypeName() const override { return "Derived"; }
};

class UpdateListTest : public ::testing::Test {
 protected:
  std::vector<std::string> journal;  // outlives the engine, whose end disables the recorders
  Engine engine;

  std::vector<std::string> UpdatesOfOneFrame() {
    journal.clear();
    engine.Frame(kFrame);
    std::vector<std::string> updates;
    for (const std::string& entry : journal)
      if (entry.ends_with(":Update")) updates.push_back(entry.substr(0, entry.find(':')));
    return updates;
  }
};

TEST(UpdatePhasesTest, AClassTakesPartInThePhasesItOverrides) {
  EXPECT_EQ(Quiet().UpdatePhases(), 0);
  EXPECT_EQ(Late().UpdatePhases(), kLateUpdatePhase);
  EXPECT_EQ(Recorder().UpdatePhases(), kEveryUpdatePhase);
  EXPECT_EQ(Trigger().UpdatePhases(), kUpdatePhase);
}

TEST_F(UpdateListTest, OnlyActiveEnabledComponentsWithUpdatesAreListed) {
  GameObject* a = GameObject::Create("A");
  a->AddComponent<Recorder>(&journal, "a");
  a->AddComponent<Quiet>();
  GameObject* b = GameObject::Create("B");
  Recorder* bRecorder = b->AddComponent<Recorder>(&journal, "b");
  engine.Frame(kFrame);
  EXPECT_EQ(engine.updateListSize(), 2u);
  b->SetActive(false);
  EXPECT_EQ(engine.updateListSize(), 1u);
  EXPECT_EQ(UpdatesOfOneFrame(), (std::vector<std::string>{"a"}));
  b->SetActive(true);
  bRecorder->SetEnabled(false);
  EXPECT_EQ(engine.updateListSize(), 1u);
  bRecorder->SetEnabled(true);
  EXPECT_EQ(UpdatesOfOneFrame(), (std::vector<std::string>{"a", "b"}));
  GameObject::DestroyImmediate(a);
  EXPECT_EQ(engine.updateListSize(), 1u);
}

TEST_F(UpdateListTest, APassChangedByItsCallbacksVisitsWhatAFullPassWould) {
  // Five recorders in creation order; the trigger sits between the second and the third.
  std::vector<GameObject*> objects;
  Trigger* trigger = nullptr;
  for (int i = 0; i < 5; ++i) {
    objects.push_back(GameObject::Create("O" + std::to_string(i)));
    objects.back()->AddComponent<Recorder>(&journal, std::to_string(i));
    if (i == 1) trigger = GameObject::Create("T")->AddComponent<Trigger>();
  }
  engine.Frame(kFrame);
  const struct {
    const char* change;
    std::function<void()> action;
    std::vector<std::string> thisFrame;
  } cases[] = {
      {"a later one deactivated is skipped", [&] { objects[3]->SetActive(false); }, {"0", "1", "2", "4"}},
      {"a later one reactivated is visited", [&] { objects[3]->SetActive(true); }, {"0", "1", "2", "3", "4"}},
      {"an earlier one deactivated leaves the rest", [&] { objects[0]->SetActive(false); }, {"0", "1", "2", "3", "4"}},
      {"an earlier one reactivated waits", [&] { objects[0]->SetActive(true); }, {"1", "2", "3", "4"}},
      {"the trigger itself deactivated", [&] { trigger->gameObject()->SetActive(false); }, {"0", "1", "2", "3", "4"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    trigger->gameObject()->SetActive(true);
    trigger->action = c.action;
    EXPECT_EQ(UpdatesOfOneFrame(), c.thisFrame);
  }
}

TEST_F(UpdateListTest, TypedLookupsFindDerivedClassesAndOnlyThem) {
  GameObject* o = GameObject::Create("O");
  o->AddComponent<Quiet>();
  Derived* derived = o->AddComponent<Derived>();
  GameObject* child = GameObject::Create("Child", o);
  Late* late = child->AddComponent<Late>();
  EXPECT_EQ(o->GetComponent<Late>(), derived);  // by kind: Derived is a Late
  EXPECT_EQ(o->GetComponent<Derived>(), derived);  // not made with ComponentT: dynamic_cast
  EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(child->GetComponent<Derived>(), nullptr);
  std::vector<Late*> found;
  o->GetComponentsInChildren(found);
  EXPECT_EQ(found, (std::vector<Late*>{derived, late}));
}

TEST_F(UpdateListTest, ARestartedComponentStartsAgainAfterThoseMadeBeforeIt) {
  GameObject* a = GameObject::Create("A");
  Recorder* first = a->AddComponent<Recorder>(&journal, "a");
  GameObject::Create("B")->AddComponent<Recorder>(&journal, "b");
  engine.Frame(kFrame);
  EXPECT_EQ(UpdatesOfOneFrame(), (std::vector<std::string>{"a", "b"}));

  first->Restart();
  EXPECT_EQ(engine.updateListSize(), 2u);
  journal.clear();
  engine.Frame(kFrame);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a:Start"), 1) << "its Start runs again";
  EXPECT_LT(std::find(journal.begin(), journal.end(), "a:Start") - journal.begin(),
            std::find(journal.begin(), journal.end(), "a:Update") - journal.begin());
  EXPECT_EQ(UpdatesOfOneFrame(), (std::vector<std::string>{"b", "a"})) << "now behind the one made after it";

  a->SetActive(false);  // restarted while switched off: it starts when switched on again
  first->Restart();
  journal.clear();
  engine.Frame(kFrame);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a:Start"), 0);
  a->SetActive(true);
  engine.Frame(kFrame);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a:Start"), 1);
}

}  // namespace
}  // namespace enginetest
