/*
 * Checks a panel that plays an opening or closing animation through triggers on its Animator and,
 * if it opens by itself, removes itself after a set time. Each animated test builds the panel
 * switched off, activates it, and then advances the engine frame by frame. The animation system
 * has to be registered with the engine for the state names to change. Removal is watched through a
 * Ref, which turns false once the object is destroyed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "world/cosmetic/RunEffectPanel.h"
#include "platform/AnimationClip.h"
#include "platform/AnimationSystem.h"
#include "platform/Animator.h"
#include "platform/ContentError.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace {

using namespace platform;

class RunEffectPanelTest : public ::testing::Test {
 protected:
  RunEffectPanelTest() { engine.AddSystem<AnimationSystem>(); }

  // A panel whose animator opens on "TriOpen" and closes on "TriClose"; created switched off so
  // the panel's settings can be chosen before its creation callback runs.
  GameObject* Panel(bool startOpen) {
    GameObject* panel = GameObject::Create("Panel");
    panel->SetActive(false);
    auto* animator = panel->AddComponent<Animator>();
    animator->AddState("Idle", std::make_shared<AnimationClip>("Idle", 1.0f, WrapMode::loop));
    animator->AddState("Open", std::make_shared<AnimationClip>("Open", 0.5f));
    animator->AddState("Close", std::make_shared<AnimationClip>("Close", 0.5f));
    // Both transitions start from any state, so a trigger works whether the panel is idle or
    // already open.
    animator->AddTransition({Animator::kAnyState, "Open", "TriOpen"});
    animator->AddTransition({Animator::kAnyState, "Close", "TriClose"});
    panel->AddComponent<RunEffectPanel>()->startOpen = startOpen;
    return panel;
  }

  void Run(float seconds) {
    for (float t = 0.0f; t < seconds; t += 0.02f) engine.Frame(0.02f);
  }

  Engine engine;
};

// After the first frame and about 1 s more the panel is just short of its 1.1 s, and another 0.2 s
// takes it past that.
TEST_F(RunEffectPanelTest, AnOpeningPanelPlaysItsOpeningAndRemovesItselfAfterItsTime) {
  GameObject* panel = Panel(true);
  Ref<GameObject> ref(panel);
  panel->SetActive(true);
  engine.Frame(0.02f);
  EXPECT_EQ(panel->GetComponent<Animator>()->currentStateName(), "Open");
  Run(1.0f);
  EXPECT_TRUE(ref) << "removed before its 1.1 s";
  Run(0.2f);
  EXPECT_FALSE(ref);
}

// The 2 s run is longer than the 1.1 s an opening panel lives, so only startOpen being false keeps
// this one.
TEST_F(RunEffectPanelTest, APanelThatDoesNotOpenStaysUntilClosed) {
  GameObject* panel = Panel(false);
  Ref<GameObject> ref(panel);
  panel->SetActive(true);
  Run(2.0f);
  ASSERT_TRUE(ref);
  EXPECT_EQ(panel->GetComponent<Animator>()->currentStateName(), "Idle");
  panel->GetComponent<RunEffectPanel>()->CallClose();
  engine.Frame(0.02f);
  EXPECT_EQ(panel->GetComponent<Animator>()->currentStateName(), "Close");
}

TEST_F(RunEffectPanelTest, APanelWithoutAnAnimatorIsAContentError) {
  GameObject* panel = GameObject::Create("Bare");
  auto* effect = panel->AddComponent<RunEffectPanel>();
  EXPECT_THROW(effect->CallClose(), ContentError);
}

}  // namespace
