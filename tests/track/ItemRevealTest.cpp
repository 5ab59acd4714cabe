// A started pickup on the move: its spin, its hiding once behind the runner, and the reveal of
// coins and raised pickups as they come within reach.
#include <gtest/gtest.h>

#include "world/track/MoveToMagnet.h"
#include "track/PickupScene.h"

namespace {

using platform::GameObject;
using platform::Vec3;

// Moves started pickups relative to the runner and checks, after physics steps, whether they spin,
// switch off or reveal their parts. StartedCoin and Revealed serve the coin tests: the first
// yields a coin still waiting for its reveal, the second tells whether the reveal has happened.
// Ride flags, game status and reducedEffect are set in Modules, and the order matters where a flag
// affects the start as well as the reveal.
class ItemRevealTest : public PickupScene {
 protected:
  // Starts the coin far ahead at z 200 and only then moves it to `z`, so the next step judges the
  // reveal distance on its own.
  GameObject* StartedCoin(float z, bool raised = false) {
    GameObject* coin = MakeCoin(Vec3(0.0f, 0.0f, 200.0f));
    Item(coin).heightItem = raised;
    Item(coin).CallStart();
    coin->transform().SetPosition(Vec3(0.0f, 0.0f, z));
    return coin;
  }
  // Needs both the cleared waiting flag and a visible part, and the coin must have at least one
  // child because of front().
  static bool Revealed(GameObject* coin) {
    return !Item(coin).checkShowItems && coin->children().front()->activeSelf();
  }
};

TEST_F(ItemRevealTest, TheModelSpinsAboutItsOwnVerticalAxis) {
  GameObject* key = MakePickup("Key", TypeItems::key, Vec3(0.0f, 0.0f, 5.0f));
  GameObject* model = Item(key).meshShow.Get();
  // Tilting the model separates its own up axis from the world's; upright, a spin about the wrong
  // one would go unnoticed.
  model->transform().SetLocalEulerAngles(Vec3(90.0f, 0.0f, 0.0f));  // lying on its side
  const Vec3 axis = model->transform().up();
  Item(key).CallStart();
  Step(10);
  EXPECT_NEAR(glm::length(model->transform().up() - axis), 0.0f, 1e-4f);  // still about the same axis
  // Multiplying by the inverse of the starting rotation leaves only the turn made since the start.
  const float turned = glm::degrees(glm::angle(model->transform().localRotation *
                                               glm::inverse(platform::QuatFromEuler(Vec3(90.0f, 0.0f, 0.0f)))));
  // Ten steps are 0.2 s, which at 50 degrees a second gives 10 degrees.
  EXPECT_NEAR(turned, 50.0f * 0.2f, 0.05f);
}

TEST_F(ItemRevealTest, AHiddenModelAndAnUnstartedPickupDoNotSpin) {
  GameObject* key = MakePickup("Key", TypeItems::key, Vec3(0.0f, 0.0f, 5.0f));
  Item(key).CallStart();
  Item(key).meshShow->SetActive(false);
  GameObject* idle = MakePickup("Idle", TypeItems::key, Vec3(0.0f, 0.0f, 5.0f));
  Step(5);
  EXPECT_EQ(Item(key).meshShow->transform().localRotation, platform::Quat(1.0f, 0.0f, 0.0f, 0.0f));
  EXPECT_EQ(Item(idle).meshShow->transform().localRotation, platform::Quat(1.0f, 0.0f, 0.0f, 0.0f));
}

TEST_F(ItemRevealTest, APickupBehindTheRunnerSwitchesOffInPlayOnly) {
  GameObject* passed = MakePickup("Passed", TypeItems::key, Vec3(0.0f, 0.0f, 40.0f));
  GameObject* near = MakePickup("Near", TypeItems::key, Vec3(0.0f, 0.0f, 40.0f));
  Item(passed).CallStart();
  Item(near).CallStart();
  passed->transform().SetPosition(Vec3(0.0f, 0.0f, -10.0f));  // rangeHireBack is 10
  near->transform().SetPosition(Vec3(0.0f, 0.0f, -9.9f));
  Step();
  EXPECT_FALSE(passed->activeSelf());
  EXPECT_FALSE(Item(passed).startNow);
  EXPECT_TRUE(near->activeSelf());

  Modules::statusGame = StatusGame::over;
  // Five times the hiding distance behind the runner, yet it stays on because the game is no
  // longer in play.
  near->transform().SetPosition(Vec3(0.0f, 0.0f, -50.0f));
  Step();
  EXPECT_TRUE(near->activeSelf());
}

TEST_F(ItemRevealTest, ACoinIsRevealedInFrontOfTheRunnerWithinReach) {
  hero->transform().SetPosition(Vec3(0.0f, 0.0f, 2.0f));
  struct Case {
    float z;
    bool revealed;
  };
  // With the runner at z 2, a coin at 2.5 is ahead, while one at 2.0 is level with it and does not
  // count as in front. At the far end 50 is still within reach and 50.5 is not.
  for (const Case& c : {Case{50.0f, true}, Case{50.5f, false}, Case{2.5f, true}, Case{2.0f, false}, Case{-1.0f, false}}) {
    GameObject* coin = StartedCoin(c.z);
    Step();
    EXPECT_EQ(Revealed(coin), c.revealed) << c.z;
    for (const auto& child : coin->children()) EXPECT_EQ(child->activeSelf(), c.revealed) << c.z;
  }
}

TEST_F(ItemRevealTest, RidesDecideWhichCoinsAreRevealed) {
  struct Case {
    bool jumper, rocket, cable, raised, revealed;
  };
  // Ground coins are revealed on foot and on the jumper; raised ones need one of the three rides.
  for (const Case& c : {Case{false, false, false, false, true}, Case{false, false, false, true, false},
                        Case{true, false, false, true, true}, Case{false, true, false, true, true},
                        Case{false, false, true, true, true}, Case{true, false, false, false, true}}) {
    Modules::useJumper = c.jumper;
    Modules::useRocket = c.rocket;
    Modules::useCable = c.cable;
    GameObject* coin = StartedCoin(10.0f, c.raised);
    Step();
    EXPECT_EQ(Revealed(coin), c.revealed) << c.jumper << c.rocket << c.cable << c.raised;
  }
  // A ground coin started before a jetpack flight stays hidden during it, even when close.
  Modules::useJumper = Modules::useCable = false;
  // Started before the flight flag is set, because a ground pickup started during a flight is
  // switched off at once.
  GameObject* coin = StartedCoin(10.0f);
  Modules::useRocket = true;
  Step();
  EXPECT_FALSE(Revealed(coin));
  // The decision is made again on later steps, so the waiting coin appears once the flight ends.
  Modules::useRocket = false;
  Step();
  EXPECT_TRUE(Revealed(coin));
}

TEST_F(ItemRevealTest, ACoinPulledByAMagnetIsNotRevealed) {
  GameObject* coin = StartedCoin(10.0f);
  // At z 10 the coin would be revealed on the next step if the pull did not prevent it.
  MoveToMagnet::Prepare(*coin).BeginPull(*hero, 0.0f, 0.0f);
  Step();
  EXPECT_TRUE(Item(coin).checkShowItems);
}

TEST_F(ItemRevealTest, TheRevealAttachesTheAppearanceEffectInPlayUnlessEffectsAreReduced) {
  GameObject* effect = MakeEffect("Sparkle", poolObject);
  pool->listParCoins.emplace_back(effect);
  Modules::reducedEffect = 2;
  GameObject* plain = StartedCoin(10.0f);
  Step();
  EXPECT_TRUE(Revealed(plain));
  EXPECT_EQ(effect->parent(), poolObject);

  Modules::reducedEffect = 1;
  // A second coin is needed, since the first has already had its reveal.
  GameObject* coin = StartedCoin(10.0f);
  Step();
  EXPECT_TRUE(Revealed(coin));
  EXPECT_EQ(effect->parent(), coin);
  EXPECT_TRUE(Playing(effect));
}

TEST_F(ItemRevealTest, OutsidePlayTheRevealShowsNoEffect) {
  GameObject* effect = MakeEffect("Sparkle", poolObject);
  pool->listParCoins.emplace_back(effect);
  Modules::statusGame = StatusGame::menu;
  // z 40 satisfies both limits: beyond 30, so that it starts outside play, and within 50, so that
  // it is revealed.
  GameObject* coin = MakeCoin(Vec3(0.0f, 0.0f, 40.0f));
  Item(coin).CallStart();
  Step();
  EXPECT_TRUE(Revealed(coin));
  EXPECT_FALSE(Playing(effect));
}

TEST_F(ItemRevealTest, ResetUndoesTheSpinOfAModelUnderATurnedSegment) {
  GameObject* segment = GameObject::Create("Segment");
  // The turned parent separates local from world rotation: resetting the model to the world's
  // identity would leave a local turn of -30 degrees.
  segment->transform().SetLocalEulerAngles(Vec3(0.0f, 30.0f, 0.0f));
  GameObject* key = MakePickup("Key", TypeItems::key, Vec3(0.0f, 0.0f, 5.0f), segment);
  Item(key).CallStart();
  Step(5);
  Item(key).ResetItem();
  EXPECT_EQ(Item(key).meshShow->transform().localRotation, platform::Quat(1.0f, 0.0f, 0.0f, 0.0f));
  EXPECT_FALSE(Item(key).startNow);
}

}  // namespace
