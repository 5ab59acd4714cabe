// The magnets on the runner: which coins each kind captures and when, and the pull of a captured
// coin out of its segment to the magnet and back.
#include <gtest/gtest.h>

#include "platform/PhysicsWorld.h"
#include "platform/Text.h"
#include "world/track/MagnetController.h"
#include "world/track/MoveToMagnet.h"
#include "track/PickupScene.h"

namespace {

using platform::GameObject;
using platform::Vec3;

// Runs magnets and pulls frame by frame and compares coins before and after. Tests take one of two
// routes: Magnet() hangs a controller under the hero or a carrier and Search() lets it find coins,
// or Prepare() and BeginPull() start a pull straight toward a bare target with no controller
// involved. Coins start under one shared segment, and a capture detaches them from it, so many
// checks look at the parent, the collider and the local pose. The run state (coinPlayer,
// statusGame, useMagnet) is static in Modules, which the base scene resets before and after each
// test.
class MagnetPullTest : public PickupScene {
 protected:
  MagnetPullTest() {
    engine.AddSystem<platform::PhysicsWorld>();
    platform::Layers::ResetToDefaults();
    // One unit up, so that a coin at y 0 lies below the hero and one at y 2 above it; the sneaker
    // cases depend on this.
    hero->transform().SetPosition(Vec3(0.0f, 1.0f, 0.0f));
    segment = GameObject::Create("Segment");
  }

  // The controller sits on a child of the carrier, so a test can tell the magnet's own object from
  // the hero as a pull's target, and destroying the carrier removes the magnet too.
  MagnetController* Magnet(TypeMagnet kind, GameObject* carrier) {
    GameObject* model = GameObject::Create("MagnetModel", carrier);
    auto* magnet = model->AddComponent<MagnetController>();
    magnet->typeMagnet = kind;
    return magnet;
  }
  // A revealed coin on the segment.
  GameObject* Coin(Vec3 position) {
    GameObject* coin = MakeCoin(position, segment);
    Item(coin).startNow = true;
    return coin;
  }
  // Long enough for a search (at most one per 0.1 s).
  void Search() { Step(6); }

  GameObject* segment = nullptr;
};

TEST_F(MagnetPullTest, TheMagnetCapturesEveryVisibleCoinAroundIt) {
  MagnetController* magnet = Magnet(TypeMagnet::magnet, hero);
  magnet->speedMove = 0.0f;  // hold the coins where they were caught
  // From the magnet at (0, 1, 0) this coin is about 5.1 away (root of 9 + 1 + 16), the next 9 and
  // the far one 12, so the reach has to end between 9 and 12.
  GameObject* near = Coin(Vec3(3.0f, 0.0f, 4.0f));
  GameObject* ahead = Coin(Vec3(0.0f, 1.0f, 9.0f));
  GameObject* far = Coin(Vec3(0.0f, 1.0f, 12.0f));
  GameObject* hidden = Coin(Vec3(0.0f, 1.0f, 2.0f));
  // The first child is the pickup's visible part. The coin object itself stays active and only 2
  // units away, so visibility alone decides here.
  hidden->children().front()->SetActive(false);
  // Nearer than both caught coins, so only its type keeps it on the segment.
  GameObject* key = MakePickup("Key", TypeItems::key, Vec3(0.0f, 1.0f, 3.0f), segment);
  Search();
  for (GameObject* caught : {near, ahead}) {
    EXPECT_TRUE(MoveToMagnet::IsPulling(*caught));
    EXPECT_EQ(caught->parent(), nullptr);  // no longer travels with the track
    EXPECT_FALSE(caught->GetComponent<platform::BoxCollider>()->enabled());
    EXPECT_EQ(caught->GetComponent<MoveToMagnet>()->myMagnet.Get(), magnet->gameObject());
  }
  for (GameObject* left : {far, hidden, key}) {
    EXPECT_FALSE(MoveToMagnet::IsPulling(*left)) << left->name();
    EXPECT_EQ(left->parent(), segment);
  }
  segment->transform().SetPosition(Vec3(0.0f, 0.0f, -20.0f));  // the track moves on without them
  // Had the coin still been a child of the segment, it would now be at z -16.
  EXPECT_EQ(near->transform().position(), Vec3(3.0f, 0.0f, 4.0f));
}

TEST_F(MagnetPullTest, SearchesAtMostTenTimesASecond) {
  MagnetController* magnet = Magnet(TypeMagnet::magnet, hero);
  magnet->speedMove = 0.0f;
  Search();  // the first search has happened
  GameObject* coin = Coin(Vec3(0.0f, 1.0f, 5.0f));
  // The coin is in reach, but the wait since the last search is still running after two steps;
  // four more steps bring the next search.
  Step(2);
  EXPECT_FALSE(MoveToMagnet::IsPulling(*coin));
  Step(4);
  EXPECT_TRUE(MoveToMagnet::IsPulling(*coin));
}

TEST_F(MagnetPullTest, SneakersCaptureOnlyTheCoinsJumpedOverInTheLane) {
  Magnet(TypeMagnet::sneaker, hero)->speedMove = 0.0f;
  struct Case {
    Vec3 position;
    bool captured;
  };
  // A coin is caught when it is below the hero, behind it (z under 0) and at most 0.5 to the side.
  // The misses each break one condition: ahead, 0.6 across, another lane, above the hero, and
  // exactly level at z 0.
  const Case cases[] = {{Vec3(0.0f, 0.0f, -1.0f), true},  {Vec3(0.5f, 0.0f, -1.0f), true},
                        {Vec3(0.0f, 0.0f, 1.0f), false},  {Vec3(0.6f, 0.0f, -1.0f), false},
                        {Vec3(5.0f, 0.0f, -1.0f), false}, {Vec3(0.0f, 2.0f, -1.0f), false},
                        {Vec3(0.0f, 0.0f, 0.0f), false}};
  std::vector<GameObject*> coins;
  for (const Case& c : cases) coins.push_back(Coin(c.position));
  Search();
  for (std::size_t i = 0; i < coins.size(); ++i) {
    EXPECT_EQ(MoveToMagnet::IsPulling(*coins[i]), cases[i].captured) << i;
    if (cases[i].captured) {
      // Sneakers pull toward the hero itself, not toward the model that carries the controller.
      EXPECT_EQ(coins[i]->GetComponent<MoveToMagnet>()->myMagnet.Get(), hero);
    }
  }
}

TEST_F(MagnetPullTest, SneakersAndBoardGiveWayToStrongerPullers) {
  struct Case {
    TypeMagnet kind;
    bool useMagnet, usePower, searches;
  };
  // Sneakers stop searching for useMagnet but not for usePower, the hoverboard stops for either,
  // and the magnet ignores both flags.
  for (const Case& c : {Case{TypeMagnet::sneaker, true, false, false}, Case{TypeMagnet::sneaker, false, true, true},
                        Case{TypeMagnet::hoverboard, true, false, false}, Case{TypeMagnet::hoverboard, false, true, false},
                        Case{TypeMagnet::hoverboard, false, false, true}, Case{TypeMagnet::magnet, true, true, true}}) {
    Modules::useMagnet = c.useMagnet;
    Modules::usePower = c.usePower;
    GameObject* carrier = GameObject::Create("Carrier", hero);
    Magnet(c.kind, carrier)->speedMove = 0.0f;
    GameObject* coin = Coin(Vec3(0.0f, 0.0f, -1.0f));
    Search();
    EXPECT_EQ(MoveToMagnet::IsPulling(*coin), c.searches) << static_cast<int>(c.kind) << c.useMagnet << c.usePower;
    GameObject::DestroyImmediate(carrier);
    // A captured coin has no parent any more, so it must be destroyed by itself or it would stay
    // in the scene for the next case.
    GameObject::DestroyImmediate(coin);
  }
}

TEST_F(MagnetPullTest, APulledCoinStepsTowardTheMagnetFacingIt) {
  GameObject* target = GameObject::Create("Target");
  GameObject* coin = Coin(Vec3(0.0f, 0.0f, 3.0f));
  MoveToMagnet::Prepare(*coin).BeginPull(*target, 0.25f, 0.1f);
  Step(4);
  // Four steps of 0.25 take the coin from z 3 to z 2.
  EXPECT_NEAR(coin->transform().position().z, 2.0f, 1e-4f);
  EXPECT_NEAR(glm::length(coin->transform().forward() - Vec3(0.0f, 0.0f, -1.0f)), 0.0f, 1e-4f);
}

TEST_F(MagnetPullTest, AnArrivingCoinCountsOnceAndGoesBackToItsPlaceOff) {
  Modules::coinPlayer = 41;
  GameObject* effect = MakeEffect("CoinBurst", poolObject);
  pool->listParEatCoins.emplace_back(effect);
  GameObject::Create("Before", segment);
  GameObject* coin = Coin(Vec3(0.0f, 1.0f, 0.35f));
  // A yaw of its own, because the pull turns the coin toward the magnet and the return has to undo
  // that.
  coin->transform().localRotation = platform::QuatFromEuler(Vec3(0.0f, 20.0f, 0.0f));
  GameObject::Create("After", segment);
  segment->transform().SetPosition(Vec3(0.0f, 0.0f, 7.0f));  // the track moves on meanwhile
  Item(coin).meshShow->transform().SetLocalEulerAngles(Vec3(0.0f, 40.0f, 0.0f));
  Magnet(TypeMagnet::magnet, hero)->speedMove = 0.1f;
  // The model that Magnet() has just added is the hero's last child.
  GameObject* magnet = hero->children().back().get();
  // The coin is at world z 7.35 now, which leaves 0.35 to the magnet.
  magnet->transform().SetPosition(Vec3(0.0f, 1.0f, 7.0f));
  Step(12);  // a search, then four steps of 0.1 to cover the 0.35 to the magnet
  ASSERT_FALSE(coin->activeSelf());
  EXPECT_EQ(Modules::coinPlayer, 42);
  EXPECT_TRUE(Playing(effect));
  EXPECT_NEAR(effect->transform().position().z, 7.0f, 0.11f);
  EXPECT_EQ(coin->parent(), segment);
  // Between "Before" and "After": the coin returns to its old slot, not to the end of the
  // children.
  EXPECT_EQ(coin->transform().GetSiblingIndex(), 1);
  // The place is restored in the segment's space, so the coin follows the 7 units the segment has
  // moved.
  EXPECT_NEAR(glm::length(coin->transform().localPosition - Vec3(0.0f, 1.0f, 0.35f)), 0.0f, 1e-5f);
  EXPECT_NEAR(coin->transform().localEulerAngles().y, 20.0f, 1e-3f);
  EXPECT_TRUE(coin->GetComponent<platform::BoxCollider>()->enabled());
  EXPECT_FALSE(MoveToMagnet::IsPulling(*coin));
  EXPECT_FALSE(Item(coin).startNow);
  EXPECT_EQ(Item(coin).meshShow->transform().localRotation, platform::Quat(1.0f, 0.0f, 0.0f, 0.0f));
  // The magnet is still there and searching; the coin, being off, must not be counted again.
  Step(20);
  EXPECT_EQ(Modules::coinPlayer, 42);
}

TEST_F(MagnetPullTest, APullEndsUncountedWhenTheRunEndsOrTheMagnetGoes) {
  for (bool runEnds : {true, false}) {
    GameObject* target = GameObject::Create("Target");
    GameObject* coin = Coin(Vec3(0.0f, 0.0f, 5.0f));
    MoveToMagnet::Prepare(*coin).BeginPull(*target, 0.1f, 0.1f);
    Step();
    ASSERT_TRUE(MoveToMagnet::IsPulling(*coin));
    if (runEnds) {
      Modules::statusGame = StatusGame::over;
    } else {
      GameObject::DestroyImmediate(target);
    }
    Step();
    EXPECT_FALSE(MoveToMagnet::IsPulling(*coin)) << runEnds;
    EXPECT_FALSE(coin->activeSelf()) << runEnds;
    EXPECT_EQ(coin->parent(), segment) << runEnds;
    EXPECT_EQ(coin->transform().localPosition, Vec3(0.0f, 0.0f, 5.0f)) << runEnds;
    EXPECT_EQ(Modules::coinPlayer, 0) << runEnds;
    // Back in play, so that the second pass ends its pull through the destroyed target alone.
    Modules::statusGame = StatusGame::play;
  }
}

TEST_F(MagnetPullTest, AStepLongerThanTheArrivalCircleStillArrives) {
  GameObject* target = GameObject::Create("Target");
  GameObject* coin = Coin(Vec3(0.0f, 0.0f, 4.0f));
  // From 4 the first step leaves 1. A full second step would overshoot to -2 and miss the 0.1
  // circle, so arrival also has to cover a step longer than the remaining distance.
  MoveToMagnet::Prepare(*coin).BeginPull(*target, 3.0f, 0.1f);
  Step(3);
  EXPECT_FALSE(MoveToMagnet::IsPulling(*coin));
  EXPECT_EQ(Modules::coinPlayer, 1);
}

TEST_F(MagnetPullTest, ACoinWhoseSegmentWentDuringThePullGoesWithIt) {
  GameObject* target = GameObject::Create("Target");
  GameObject* coin = Coin(Vec3(0.0f, 0.0f, 4.0f));
  platform::Ref<GameObject> watched(coin);
  MoveToMagnet::Prepare(*coin).BeginPull(*target, 0.1f, 0.1f);
  // The coin is detached during the pull and outlives its segment; when the pull then ends it has
  // no place to return to and is destroyed.
  GameObject::DestroyImmediate(segment);
  Modules::statusGame = StatusGame::over;
  Step();
  EXPECT_EQ(watched.Get(), nullptr);
}

TEST_F(MagnetPullTest, APulledCoinIsNeitherTouchedNorCapturedTwice) {
  Magnet(TypeMagnet::magnet, hero)->speedMove = 0.02f;
  GameObject* coin = Coin(Vec3(0.0f, 1.0f, 0.5f));
  Search();
  ASSERT_TRUE(MoveToMagnet::IsPulling(*coin));
  std::vector<platform::Collider*> found;
  // Centred on the coin and on all layers, so only the switched-off collider can keep it out of
  // the result.
  platform::PhysicsWorld::Find()->OverlapSphere(coin->transform().position(), 1.0f,
                                                platform::Layers::kAllLayers, found);
  EXPECT_TRUE(std::find(found.begin(), found.end(), coin->GetComponent<platform::BoxCollider>()) == found.end());
  // At 0.02 a step, the 0.5 to the magnet takes 25 steps.
  Step(30);
  EXPECT_EQ(Modules::coinPlayer, 1);

  // Caught again later, it reuses its pull.
  coin->SetActive(true);
  coin->transform().SetPosition(coin->transform().position() + Vec3(0.0f, 0.0f, 0.3f));
  Search();
  std::vector<MoveToMagnet*> pulls;
  coin->GetComponentsInChildren(pulls, true);
  // A second capture that added another component would make this 2.
  EXPECT_EQ(pulls.size(), 1u);
}

TEST_F(MagnetPullTest, SwitchingAPulledCoinOffEndsItsPull) {
  GameObject* target = GameObject::Create("Target");
  GameObject* coin = Coin(Vec3(0.0f, 0.0f, 4.0f));
  MoveToMagnet::Prepare(*coin).BeginPull(*target, 0.1f, 0.1f);
  coin->SetActive(false);
  EXPECT_FALSE(MoveToMagnet::IsPulling(*coin));
  EXPECT_EQ(coin->parent(), segment);
  EXPECT_TRUE(coin->GetComponent<platform::BoxCollider>()->enabled());
}

}  // namespace
