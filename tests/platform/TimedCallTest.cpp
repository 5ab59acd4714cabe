// Timed calls and messages by name.
#include <gtest/gtest.h>

#include "platform/EngineTestSupport.h"
#include "platform/Ref.h"

namespace enginetest {
namespace {

class Caller : public ComponentT<Caller> {
 public:
  const char* TypeName() const override { return "Caller"; }
  static void RegisterMethods(MethodTable& t) {
    t.Add("UpdateFarEnemy", &Caller::UpdateFarEnemy);
    t.Add("Tick", &Caller::Tick);
    t.Add("ChangeLanguage", &Caller::ChangeLanguage);
    t.Add("SetVolume", &Caller::SetVolume);
    t.Add("ButtonHeroClick", &Caller::ButtonHeroClick);
    t.Add("SetMusic", &Caller::SetMusic);
  }
  void UpdateFarEnemy() { calls.push_back("far@" + std::to_string(Time::TimeSinceStart())); ++far; }
  void Tick() { ++ticks; }
  void ChangeLanguage(int index) { language = index; }
  void SetVolume(float value) { volume = value; }
  void ButtonHeroClick(const std::string& hero) { clicked = hero; }
  void SetMusic(bool on) { music = on; }

  std::vector<std::string> calls;
  int far = 0;
  int ticks = 0;
  int language = -1;
  float volume = 0.0f;
  std::string clicked;
  bool music = false;
};

class TimedCallTest : public ::testing::Test {
 protected:
  Engine engine;
  Caller* caller = GameObject::Create("Enemy")->AddComponent<Caller>();
};

TEST_F(TimedCallTest, InvokeRunsOnceAfterItsDelayInScaledTime) {
  caller->Invoke("UpdateFarEnemy", 0.5f);
  EXPECT_TRUE(caller->IsInvoking("UpdateFarEnemy"));
  RunFrames(engine, 29);  // 0.483 s
  EXPECT_EQ(caller->far, 0);
  RunFrames(engine, 2);
  EXPECT_EQ(caller->far, 1);
  EXPECT_FALSE(caller->IsInvoking("UpdateFarEnemy"));
  RunFrames(engine, 60);
  EXPECT_EQ(caller->far, 1);
}

TEST_F(TimedCallTest, TimeScaleZeroHoldsTimedCalls) {
  caller->Invoke("UpdateFarEnemy", 0.1f);
  engine.SetTimeScale(0.0f);
  RunFrames(engine, 120);
  EXPECT_EQ(caller->far, 0);
  engine.SetTimeScale(1.0f);
  RunFrames(engine, 7);
  EXPECT_EQ(caller->far, 1);
}

TEST_F(TimedCallTest, RepeatingCallsKeepTheirRateUntilCancelled) {
  caller->InvokeRepeating("Tick", 0.0f, 0.1f);
  RunFrames(engine, 60);  // one second: calls at 0, 0.1, ..., 0.9 (+1.0 at the edge)
  EXPECT_GE(caller->ticks, 10);
  EXPECT_LE(caller->ticks, 11);
  caller->CancelInvoke("Tick");
  int before = caller->ticks;
  RunFrames(engine, 30);
  EXPECT_EQ(caller->ticks, before);
}

TEST_F(TimedCallTest, CancelAllAndIsInvoking) {
  caller->Invoke("Tick", 1.0f);
  caller->Invoke("UpdateFarEnemy", 1.0f);
  EXPECT_TRUE(caller->IsInvoking());
  caller->CancelInvoke();
  EXPECT_FALSE(caller->IsInvoking());
  RunFrames(engine, 90);
  EXPECT_EQ(caller->ticks + caller->far, 0);
}

TEST_F(TimedCallTest, TimedCallsSurviveDeactivationButNotDestruction) {
  caller->Invoke("Tick", 0.1f);
  caller->gameObject()->SetActive(false);
  RunFrames(engine, 10);
  EXPECT_EQ(caller->ticks, 1);

  Caller* doomed = GameObject::Create("Doomed")->AddComponent<Caller>();
  doomed->Invoke("Tick", 0.1f);
  GameObject::Destroy(doomed->gameObject());
  RunFrames(engine, 10);  // the call would be due here; nothing may touch the dead component
  EXPECT_EQ(engine.callbackErrorCount(), 0u);
}

TEST_F(TimedCallTest, CallsDueInOneFrameRunInDueOrder) {
  caller->Invoke("UpdateFarEnemy", 0.3f);
  caller->Invoke("Tick", 0.1f);
  Caller* second = GameObject::Create("Second")->AddComponent<Caller>();
  second->Invoke("UpdateFarEnemy", 0.2f);
  engine.Frame(0.3f);  // all three due at once
  EXPECT_EQ(caller->ticks, 1);
  EXPECT_EQ(caller->far, 1);
  EXPECT_EQ(second->far, 1);
}

TEST_F(TimedCallTest, UnknownMethodIsAContentErrorNotACrash) {
  caller->Invoke("NoSuchMethod", 0.1f);
  EXPECT_EQ(engine.callbackErrorCount(), 1u);
  EXPECT_FALSE(caller->IsInvoking("NoSuchMethod"));
  caller->Invoke("ChangeLanguage", 0.1f);  // needs an argument: refused
  EXPECT_EQ(engine.callbackErrorCount(), 2u);
}

TEST_F(TimedCallTest, MessagesCarryEachArgumentKind) {
  GameObject* object = caller->gameObject();
  EXPECT_TRUE(object->SendMessage("Tick"));
  EXPECT_TRUE(object->SendMessage("ChangeLanguage", 3));
  EXPECT_TRUE(object->SendMessage("SetVolume", 0.25f));
  EXPECT_TRUE(object->SendMessage("ButtonHeroClick", std::string("Hero2")));
  EXPECT_TRUE(object->SendMessage("SetMusic", true));
  EXPECT_EQ(caller->ticks, 1);
  EXPECT_EQ(caller->language, 3);
  EXPECT_FLOAT_EQ(caller->volume, 0.25f);
  EXPECT_EQ(caller->clicked, "Hero2");
  EXPECT_TRUE(caller->music);

  EXPECT_FALSE(object->SendMessage("Nobody"));
  object->SendMessage("ChangeLanguage", std::string("wrong kind"));
  EXPECT_EQ(caller->language, 3);
  EXPECT_FALSE(caller->CallMethod("ChangeLanguage", 1.5f));
  EXPECT_TRUE(caller->CallMethod("ChangeLanguage", 7));
  EXPECT_EQ(caller->language, 7);
}

TEST_F(TimedCallTest, MessagesReachEveryComponentOfTheObject) {
  Caller* other = caller->gameObject()->AddComponent<Caller>();
  caller->gameObject()->SendMessage("Tick");
  EXPECT_EQ(caller->ticks, 1);
  EXPECT_EQ(other->ticks, 1);
  caller->gameObject()->SetActive(false);
  EXPECT_FALSE(caller->gameObject()->SendMessage("Tick"));
  EXPECT_EQ(caller->ticks, 1);
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

class SelfDestroyer : public ComponentT<SelfDestroyer> {
 public:
  const char* TypeName() const override { return "SelfDestroyer"; }
  static void RegisterMethods(MethodTable& t) {
    t.Add("Close", &SelfDestroyer::Close);
    t.Add("CloseAndFail", &SelfDestroyer::CloseAndFail);
  }
  void Close() { GameObject::DestroyImmediate(gameObject()); }
  void CloseAndFail() {
    GameObject::DestroyImmediate(gameObject());
    throw ContentError("failed after closing");
  }
  void Update() override { CloseAndFail(); }
};

TEST(MessageSafety, AReceiverThatDestroysItsObjectEndsTheDelivery) {
  Engine engine;
  GameObject* box = GameObject::Create("Box");
  box->AddComponent<SelfDestroyer>();
  box->AddComponent<SelfDestroyer>();  // must not be reached on freed memory
  Ref<GameObject> ref(box);
  EXPECT_TRUE(box->SendMessage("Close"));
  EXPECT_FALSE(ref);
}

TEST(MessageSafety, ACallbackThatDestroysItselfAndThrowsIsReportedSafely) {
  Engine engine;
  GameObject::Create("Box")->AddComponent<SelfDestroyer>();
  engine.Frame(kFrame);
  EXPECT_EQ(engine.callbackErrorCount(), 1u);
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

// A listener of the "Refresh" notice; one of them may destroy another on receiving it.
class Listener : public ComponentT<Listener> {
 public:
  const char* TypeName() const override { return "Listener"; }
  static void RegisterMethods(MethodTable& t) {
    t.Add("Refresh", &Listener::Refresh);
    t.Add("Takes", &Listener::Takes);
  }
  void Refresh() {
    ++received;
    if (victim != nullptr) GameObject::DestroyImmediate(victim);
  }
  void Takes(int) {}

  int received = 0;
  GameObject* victim = nullptr;
};

TEST(BroadcastNoticeTest, ReachesEveryListenerActiveOrNotAndSkipsTheRest) {
  Engine engine;
  auto* shown = GameObject::Create("Shown")->AddComponent<Listener>();
  GameObject* hiddenParent = GameObject::Create("Hidden");
  auto* hidden = GameObject::Create("Child", hiddenParent)->AddComponent<Listener>();
  hiddenParent->SetActive(false);
  GameObject::Create("Deaf")->AddComponent<Caller>();  // no such method: passed over, no error
  EXPECT_EQ(engine.BroadcastNotice("Refresh"), 2u);
  EXPECT_EQ(shown->received, 1);
  EXPECT_EQ(hidden->received, 1);
  EXPECT_EQ(engine.BroadcastNotice("Nothing"), 0u);
  EXPECT_EQ(engine.BroadcastNotice("Takes"), 0u) << "a method that takes an argument is not a notice";
  EXPECT_EQ(engine.callbackErrorCount(), 0u);
}

TEST(BroadcastNoticeTest, AListenerDestroyedByAnEarlierOneIsSkipped) {
  Engine engine;
  auto* first = GameObject::Create("First")->AddComponent<Listener>();
  GameObject* second = GameObject::Create("Second");
  second->AddComponent<Listener>();
  first->victim = second;
  EXPECT_EQ(engine.BroadcastNotice("Refresh"), 1u);
  EXPECT_EQ(first->received, 1);
}

}  // namespace
}  // namespace enginetest
