// The bonus-road panel: set off by the runner's touch, it dips, rebounds, waits and drops away;
// switching it off and on makes it ready again.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/ModulesFixture.h"
#include "platform/Engine.h"
#include "platform/Layers.h"
#include "platform/PhysicsComponents.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "world/track/BonusRoadDown.h"

namespace {

using platform::GameObject;

// Layer index the fixture registers by name and puts the runner on; the panel tells the runner
// from other objects by it.
constexpr int kHeroLayer = 9;

// The script sits on the Road child but moves its parent, the panel, through parentTran. Tests
// start a run with Touch or StartTrap, advance the engine, and read the phase from the road's
// fields and the height from Y.
class BonusRoadDownTest : public ModulesFixture {
 protected:
  BonusRoadDownTest() {
    platform::Layers::ResetToDefaults();
    platform::Layers::Define(kHeroLayer, "VOD-Hero");
    hero = GameObject::Create("Hero");
    hero->SetLayer(kHeroLayer);
    panel = GameObject::Create("Panel");
    panel->transform().localPosition = platform::Vec3(0.0f, -1.0f, 40.0f);
    road = GameObject::Create("Road", panel)->AddComponent<BonusRoadDown>();
    road->parentTran = panel;
  }
  // Layer names are global and outlive the fixture, so they are restored here as well as before
  // the setup.
  ~BonusRoadDownTest() override { platform::Layers::ResetToDefaults(); }

  // A null argument leaves the contact without an object, which stands for a touch by nothing.
  void Touch(GameObject* by) {
    platform::Collision contact;
    if (by) contact.gameObject = by;
    road->OnCollisionEnter(contact);
  }
  float Y() const { return panel->transform().localPosition.y; }

  // What one run of the panel looked like, frame by frame at `dt`.
  struct Trace {
    float deepestBeforeDrop = 0.0f;
    float heightAtDrop = 0.0f;
    // Both times use -1 for "not seen yet", which works because engine time does not go below 0.
    float reboundEnd = -1.0f;  // time the rebound ended
    float dropStart = -1.0f;   // time the drop started
    float finalHeight = 0.0f;
    bool trapAtEnd = true;
  };
  // Advances the engine and samples the panel after each frame, so recorded times are exact only
  // to one frame. The first end of rebound and the first drop are kept; later frames do not
  // overwrite them.
  Trace Run(float dt, float seconds) {
    Trace trace;
    trace.deepestBeforeDrop = Y();
    // Remembers that the rebound was seen. Without it, startRunEnd being false before the rebound
    // would be taken for its end.
    bool wasRebounding = false;
    for (float t = 0.0f; t < seconds; t += dt) {
      engine.Frame(dt);
      const float now = platform::Time::TimeSinceStart();
      if (road->startRunEnd) wasRebounding = true;
      if (wasRebounding && !road->startRunEnd && trace.reboundEnd < 0.0f) trace.reboundEnd = now;
      if (road->GetStatusTrap() && trace.dropStart < 0.0f) {
        trace.dropStart = now;
        trace.heightAtDrop = Y();
      }
      // Comes after the drop check, so the frame that starts the drop no longer counts toward the
      // depth of the dip.
      if (trace.dropStart < 0.0f) trace.deepestBeforeDrop = std::min(trace.deepestBeforeDrop, Y());
    }
    trace.finalHeight = Y();
    trace.trapAtEnd = road->GetStatusTrap();
    return trace;
  }

  platform::Engine engine;
  GameObject* hero = nullptr;
  GameObject* panel = nullptr;
  BonusRoadDown* road = nullptr;
};

TEST_F(BonusRoadDownTest, DipReboundWaitAndDropWhateverTheFrameTime) {
  for (float dt : {0.02f, 0.03f, 0.0167f}) {
    // Switching the panel off and on resets the road below it, which would otherwise refuse a
    // second run. The height is put back by hand on the line after, since the last run ended 140
    // lower.
    panel->SetActive(false);
    panel->SetActive(true);
    panel->transform().localPosition.y = -1.0f;
    Touch(hero);
    ASSERT_TRUE(road->statusRun);
    const Trace trace = Run(dt, 4.0f);
    SCOPED_TRACE(testing::Message() << "frame time " << dt);
    // 16 units a second for 0.2 s is 3.2, so the dip bottoms out at -4.2. At 0.03 s a frame, 0.2 s
    // is not a whole number of frames, so the last one must be cut short to reach the same depth.
    EXPECT_NEAR(trace.deepestBeforeDrop, -1.0f - 16.0f * 0.2f, 1e-3f);
    EXPECT_NEAR(trace.heightAtDrop, -1.0f, 1e-3f);  // dip and rebound cancel
    ASSERT_GE(trace.reboundEnd, 0.0f);
    ASSERT_GE(trace.dropStart, 0.0f);
    // The wait is drawn between 0.1 and 0.5 s; one frame of slack on each side covers the sampling
    // at frame ends.
    EXPECT_GE(trace.dropStart - trace.reboundEnd, 0.1f - dt);
    EXPECT_LE(trace.dropStart - trace.reboundEnd, 0.5f + dt);
    EXPECT_NEAR(trace.finalHeight, -1.0f - 140.0f, 1e-2f);
    EXPECT_FALSE(trace.trapAtEnd);
  }
}

TEST_F(BonusRoadDownTest, StatusTrapHoldsOnlyWhileDropping) {
  // Called directly, which skips the dip, rebound and wait.
  road->StartTrap();
  EXPECT_TRUE(road->GetStatusTrap());
  // 99 frames are 1.98 s and still dropping; three more make 2.04 s and the drop is over. It lasts
  // 2 s, so 140 units mean 70 a second.
  for (int i = 0; i < 99; ++i) engine.Frame(0.02f);
  EXPECT_TRUE(road->GetStatusTrap());
  for (int i = 0; i < 3; ++i) engine.Frame(0.02f);
  EXPECT_FALSE(road->GetStatusTrap());
  EXPECT_NEAR(Y(), -1.0f - 140.0f, 1e-2f);
}

TEST_F(BonusRoadDownTest, OnlyTheRunnerSetsThePanelOff) {
  GameObject* coin = GameObject::Create("Coin");
  Touch(coin);
  Touch(nullptr);
  EXPECT_FALSE(road->statusRun);
  for (int i = 0; i < 10; ++i) engine.Frame(0.02f);
  EXPECT_FLOAT_EQ(Y(), -1.0f);

  // At zero percent no touch may start a run. Twenty tries, because a single refusal could also be
  // chance.
  road->percentPlay = 0;
  for (int i = 0; i < 20; ++i) Touch(hero);
  EXPECT_FALSE(road->statusRun);
}

TEST_F(BonusRoadDownTest, SecondTouchWhileRunningDoesNothing) {
  Touch(hero);
  // 0.1 s, half of the 0.2 s dip.
  for (int i = 0; i < 5; ++i) engine.Frame(0.02f);
  const float dipped = road->runStart;
  const float height = Y();
  Touch(hero);
  // No frame runs between the two readings, so any difference would come from the second touch.
  EXPECT_FLOAT_EQ(road->runStart, dipped);
  EXPECT_FLOAT_EQ(Y(), height);
  EXPECT_TRUE(road->startRunStart);

  // 4 s is longer than a whole run. The panel still refuses a touch afterwards, until it is
  // switched off and on.
  for (int i = 0; i < 200; ++i) engine.Frame(0.02f);  // done: still no second run
  Touch(hero);
  EXPECT_FALSE(road->startRunStart);
}

TEST_F(BonusRoadDownTest, RunnerPassingThroughAsTriggerSetsItOff) {
  auto* body = hero->AddComponent<platform::BoxCollider>();
  road->OnTriggerEnter(*body);
  EXPECT_TRUE(road->statusRun);
  EXPECT_TRUE(road->startRunStart);
}

TEST_F(BonusRoadDownTest, SwitchingOffAndOnMakesItReadyAndCancelsThePendingDrop) {
  // Equal ends fix the wait at 0.5 s, so the drop is certain to be pending at the check below.
  road->timeFall = platform::Vec2(0.5f, 0.5f);
  Touch(hero);
  for (int i = 0; i < 35; ++i) engine.Frame(0.02f);  // rebound over, drop pending
  ASSERT_FALSE(road->startRunStart || road->startRunEnd);
  ASSERT_TRUE(road->IsInvoking("StartTrap"));
  road->gameObject()->SetActive(false);
  road->gameObject()->SetActive(true);
  EXPECT_FALSE(road->IsInvoking("StartTrap"));
  EXPECT_FALSE(road->statusRun || road->startRunStart || road->startRunEnd || road->startRunTrap);
  EXPECT_EQ(road->runStart + road->runEnd + road->runTrap, 0.0f);
  // 1 s is twice the wait, so a drop that had survived the switch would have started by now.
  for (int i = 0; i < 50; ++i) engine.Frame(0.02f);
  EXPECT_FALSE(road->GetStatusTrap());

  Touch(hero);
  EXPECT_TRUE(road->startRunStart);
}

TEST_F(BonusRoadDownTest, PanelLeftUnsetStillRunsItsPhases) {
  // With no panel to move, the phases must still advance on their own timers; the height is
  // expected to stay where it was.
  road->parentTran.Reset();
  Touch(hero);
  bool dropped = false;
  for (int i = 0; i < 100; ++i) {
    EXPECT_NO_THROW(engine.Frame(0.02f));
    // Latched, because the drop may begin and end within the loop.
    dropped = dropped || road->GetStatusTrap();
  }
  EXPECT_TRUE(dropped);
  EXPECT_FLOAT_EQ(Y(), -1.0f);
}

}  // namespace
