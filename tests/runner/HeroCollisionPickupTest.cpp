// Pickups the runner touches on the small track: the common path (collected, reset, switched off,
// its effect applied with its kind and x), the coins that are not taken by touch, the trampoline
// and the bonus road that move the runner onto them, the balloon that the runner carries off,
// gates that hold the camera, tunnel markers and challenge letters.
#include "runner/HeroCollisionFixture.h"
#include "world/track/MoveToMagnet.h"

namespace runner_test {
namespace {

class HeroCollisionPickup : public HeroCollisionFixture {
 protected:
  // A started pickup ahead in the runner's lane, sliding toward it.
  GameObject* Incoming(const std::string& name, TypeItems kind, float x = 0.0f) {
    GameObject* object = StartedPickup(name, kind, Vec3(x, 0.0f, 4.0f));
    object->AddComponent<TrackSlide>()->speed = kSlideSpeed;
    return object;
  }
  static bool Started(const GameObject& object) { return object.GetComponent<ItemInformation>()->startNow; }
  // Lets the pickup pass the runner.
  void PassBy() { Step(0.4f); }
};

TEST_F(HeroCollisionPickup, ATouchedPickupIsCollectedAndItsEffectApplied) {
  struct Case {
    TypeItems kind;
    int* stock;
  };
  for (const Case& c : {Case{TypeItems::coin, &Modules::coinPlayer}, Case{TypeItems::key, &Modules::totalKey},
                        Case{TypeItems::mysteryBox, &Modules::totalMysteryBox},
                        Case{TypeItems::headStart, &Modules::totalHeadStart}}) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    const int before = *c.stock;
    GameObject* pickup = Incoming("Pickup", c.kind);
    PassBy();
    EXPECT_EQ(*c.stock, before + 1);
    EXPECT_FALSE(pickup->activeSelf());
    EXPECT_FALSE(Started(*pickup));
    GameObject::DestroyImmediate(pickup);
  }
}

TEST_F(HeroCollisionPickup, CoinsOnTheirWayToAMagnetOrNotYetShownAreNotTakenByTouch) {
  GameObject* hidden = Incoming("Hidden", TypeItems::coin);
  hidden->children().front()->SetActive(false);  // its visible part waits to be revealed
  PassBy();
  EXPECT_EQ(Modules::coinPlayer, 0);
  EXPECT_TRUE(hidden->activeSelf());
  EXPECT_TRUE(Started(*hidden));

  // A pulled coin has its collider off; the contact is handed over directly.
  GameObject* magnet = GameObject::Create("Magnet", heroObject);
  GameObject* pulled = StartedPickup("Pulled", TypeItems::coin, Vec3(0.0f, 0.0f, 3.0f));
  MoveToMagnet::Prepare(*pulled).BeginPull(*magnet, 0.01f, 0.01f);
  ASSERT_TRUE(MoveToMagnet::IsPulling(*pulled));
  hero->OnTriggerEnter(*pulled->GetComponent<platform::Collider>());
  EXPECT_EQ(Modules::coinPlayer, 0);
  EXPECT_TRUE(pulled->activeSelf());
}

TEST_F(HeroCollisionPickup, OnlyPickupsInPlayAreTaken) {
  struct Case {
    StatusGame state;
    int coins;
  };
  for (const Case& c : {Case{StatusGame::flyScene, 0}, Case{StatusGame::over, 0}, Case{StatusGame::play, 1}}) {
    SCOPED_TRACE(static_cast<int>(c.state));
    Modules::coinPlayer = 0;
    Modules::statusGame = c.state;
    GameObject* coin = StartedPickup("Coin", TypeItems::coin, HeroPosition());
    hero->OnTriggerEnter(*coin->GetComponent<platform::Collider>());
    EXPECT_EQ(Modules::coinPlayer, c.coins);
    EXPECT_EQ(coin->activeSelf(), c.coins == 0);
    GameObject::DestroyImmediate(coin);
  }
  // A trigger that is no pickup is passed through.
  GameObject* marker = MakeBox("Marker", HeroPosition(), Vec3(1.0f));
  marker->GetComponent<platform::Collider>()->isTrigger = true;
  hero->OnTriggerEnter(*marker->GetComponent<platform::Collider>());
  EXPECT_TRUE(marker->activeSelf());
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST_F(HeroCollisionPickup, ATrampolineMovesTheRunnerOntoItAndItsLaneFollowsThePickupsX) {
  // A wide trampoline off the centre line: x 1.6 rounds to 2, which is the right lane.
  GameObject* trampoline = Incoming("Trampoline", TypeItems::trampoline, 1.6f);
  trampoline->transform().localScale = Vec3(2.5f, 1.0f, 1.0f);
  ASSERT_TRUE(StepUntil(0.5f, [&] { return Modules::useJumper; }));
  EXPECT_EQ(hero->numberLaneOld, 1);
  EXPECT_FLOAT_EQ(HeroX(), 5.0f);
  EXPECT_FLOAT_EQ(HeroPosition().z, 0.0f);
  EXPECT_TRUE(trampoline->activeSelf());  // it stays where it is
  EXPECT_FALSE(Started(*trampoline));
  EXPECT_TRUE(hero->mesStartJump);  // the ride's rise
}

TEST_F(HeroCollisionPickup, AChallengeLetterIsRememberedBeforeItCounts) {
  GameObject* letter = Incoming("Letter", TypeItems::challenge);
  letter->GetComponent<ItemInformation>()->valueText = "R";
  letter->GetComponent<ItemInformation>()->indexText = 2;
  PassBy();
  EXPECT_EQ(hero->valueChallenge, "R");
  EXPECT_EQ(hero->indexChallenge, 2);
  EXPECT_FALSE(letter->activeSelf());
}

TEST_F(HeroCollisionPickup, TunnelMarkersLockAndUnlockTheHeadStart) {
  Modules::allowUseHoverbike = true;
  GameObject* entry = Incoming("TunnelIn", TypeItems::startTunner);
  PassBy();
  EXPECT_FALSE(Modules::allowUseHoverbike);
  EXPECT_TRUE(entry->activeSelf());  // markers stay
  EXPECT_TRUE(Started(*entry));
  Incoming("TunnelOut", TypeItems::endTunner);
  PassBy();
  EXPECT_TRUE(Modules::allowUseHoverbike);
}

TEST_F(HeroCollisionPickup, AGateWithACameraPointHoldsTheCameraThereForTwoSeconds) {
  GameObject* segment = GameObject::Create("Segment");
  GameObject* gate = StartedPickup("Gate", TypeItems::nextGate, Vec3(0.0f, 0.0f, 4.0f));
  gate->transform().SetParent(&segment->transform(), true);
  segment->AddComponent<TrackSlide>()->speed = kSlideSpeed;
  GameObject* point = GameObject::Create("CameraPoint", gate);
  gate->GetComponent<ItemInformation>()->pointFllow = point;
  ASSERT_TRUE(StepUntil(0.5f, [&] { return hero->itemCamera.Get() == gate; }));
  EXPECT_EQ(gate->parent(), nullptr);  // it leaves its segment
  EXPECT_EQ(camera->objectFollow.Get(), point);
  EXPECT_FLOAT_EQ(camera->timeFollow, 0.5f);
  Step(1.9f);
  EXPECT_EQ(camera->objectFollow.Get(), point);
  const platform::Ref<GameObject> gateRef(gate);
  Step(0.2f);
  EXPECT_EQ(camera->objectFollow.Get(), heroObject);
  EXPECT_FLOAT_EQ(camera->timeFollow, camera->originTimeFollow);
  EXPECT_EQ(gateRef.Get(), nullptr);  // destroyed
  EXPECT_EQ(hero->itemCamera.Get(), nullptr);
}

TEST_F(HeroCollisionPickup, AGateWithoutACameraPointChangesNothing) {
  camera->SetObjectFollow(heroObject);
  GameObject* gate = Incoming("Gate", TypeItems::nextGate);
  PassBy();
  EXPECT_TRUE(gate->activeSelf());
  EXPECT_TRUE(Started(*gate));
  EXPECT_EQ(camera->objectFollow.Get(), heroObject);
  EXPECT_FALSE(hero->IsInvoking("SetBackObjectFollow"));
}

TEST_F(HeroCollisionPickup, ACrashBringsTheCameraBackFromAGate) {
  GameObject* gate = StartedPickup("Gate", TypeItems::nextGate, HeroPosition());
  GameObject* point = GameObject::Create("CameraPoint", gate);
  gate->GetComponent<ItemInformation>()->pointFllow = point;
  hero->OnTriggerEnter(*gate->GetComponent<platform::Collider>());
  ASSERT_EQ(camera->objectFollow.Get(), point);
  hero->ColliderWithBarrier(TypeFalling::front);
  EXPECT_EQ(camera->objectFollow.Get(), heroObject);
  EXPECT_FALSE(hero->IsInvoking("SetBackObjectFollow"));
}

TEST_F(HeroCollisionPickup, TheTouchedBalloonBecomesTheOneTheRunnerCarries) {
  GameObject* old = GameObject::Create("OldBalloon", heroObject);
  hero->myHotAirBalloon = old;
  const platform::Ref<GameObject> oldRef(old);
  GameObject* balloon = StartedPickup("Balloon", TypeItems::balloon, Vec3(0.4f, 0.5f, 0.0f));
  const Vec3 where = balloon->transform().position();
  hero->OnTriggerEnter(*balloon->GetComponent<platform::Collider>());

  GameObject* carried = hero->myHotAirBalloon.Get();
  ASSERT_NE(carried, nullptr);
  EXPECT_NE(carried, balloon);
  EXPECT_EQ(carried->parent(), heroObject);
  EXPECT_FALSE(carried->GetComponent<platform::Collider>()->enabled());
  EXPECT_FALSE(carried->GetComponent<ItemInformation>()->startNow);
  EXPECT_FALSE(balloon->activeSelf());
  EXPECT_FALSE(Started(*balloon));
  EXPECT_EQ(Modules::statusGame, StatusGame::flyScene);  // the flight has begun
  // The runner was moved onto the pickup, and the copy kept its place in the world.
  EXPECT_NEAR(carried->transform().position().y, where.y, 1e-4f);
  Frames(1);
  EXPECT_EQ(oldRef.Get(), nullptr);
}

}  // namespace
}  // namespace runner_test
