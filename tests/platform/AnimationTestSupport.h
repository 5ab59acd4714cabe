// Shared pieces of the animation tests: an engine with the animation system, a component that
// records the methods animation events call, and a colour-bearing test graphic.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/AnimationSystem.h"
#include "platform/ColorTarget.h"
#include "platform/Engine.h"

namespace platform::testing {

// Gives the animation tests a common engine and two components to observe. Animation events look
// up a method by the name registered in EventRecorder, and the called method appends an entry to
// one list, so a test can check order, arguments and counts. Some handlers disturb the player on
// purpose by throwing, deactivating or deleting the object during the call.
class EventRecorder : public ComponentT<EventRecorder> {
 public:
  const char* TypeName() const override { return "EventRecorder"; }
  static void RegisterMethods(MethodTable& t) {
    t.Add("Hit", &EventRecorder::Hit);
    t.Add("Start", &EventRecorder::StartMark);
    t.Add("End", &EventRecorder::End);
    t.Add("Count", &EventRecorder::Count);
    t.Add("Say", &EventRecorder::Say);
    t.Add("DeactiveBox", &EventRecorder::DeactiveBox);
    t.Add("DestroyNow", &EventRecorder::DestroyNow);
    t.Add("StartMainGame", &EventRecorder::StartMainGame);
    t.Add("Throw", &EventRecorder::Throw);
  }
  void Hit() { calls.push_back("Hit"); }
  void StartMark() { calls.push_back("Start"); }
  void End() { calls.push_back("End"); }
  void Count(int n) { calls.push_back("Count" + std::to_string(n)); }
  void Say(const std::string& text) { calls.push_back("Say:" + text); }
  void DeactiveBox() {
    calls.push_back("DeactiveBox");
    gameObject()->SetActive(false);
  }
  // Records nothing: the call deletes the object together with this recorder, so no member may be
  // touched after it.
  void DestroyNow() { GameObject::DestroyImmediate(gameObject()); }
  void StartMainGame() { calls.push_back("StartMainGame"); }
  void Throw() { throw ContentError("event handler failed"); }

  int CountOf(const std::string& name) const {
    int n = 0;
    // The comparison yields 0 or 1, so the sum is the number of exact matches. "Count7" is not
    // counted under "Count".
    for (const auto& c : calls) n += c == name;
    return n;
  }

  std::vector<std::string> calls;
};

// Stores the animated colour in a plain field. The getter matters too: an alpha curve must read
// the current colour to keep its other channels.
class TestGraphic : public ComponentT<TestGraphic>, public ColorTarget {
 public:
  const char* TypeName() const override { return "TestGraphic"; }
  void SetAnimatedColor(Vec4 rgba) override { color = rgba; }
  Vec4 AnimatedColor() const override { return color; }
  Vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
};

// One engine per test, with the animation system.
class AnimationFixture : public ::testing::Test {
 protected:
  AnimationFixture() { engine.AddSystem<AnimationSystem>(); }
  void Frames(int count, float dt) {
    for (int i = 0; i < count; ++i) engine.Frame(dt);
  }
  Engine engine;
};

}  // namespace platform::testing
