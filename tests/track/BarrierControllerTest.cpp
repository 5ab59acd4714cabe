// Barriers: the show decision by game state and distance, the rides' short-barrier rule, the
// chance to show, substitutes, the drive toward the runner, hiding behind it and the horn.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "state/Modules.h"
#include "state/ModulesEffects.h"
#include "core/ModulesFixture.h"
#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/AudioSystem.h"
#include "platform/Engine.h"
#include "platform/NullAudioBackend.h"
#include "platform/Random.h"
#include "world/track/BarrierController.h"
#include "world/track/ItemInformation.h"

namespace {

using platform::GameObject;
using platform::Vec3;

// These tests lay barriers on a segment, set the shared Modules fields that the decision reads,
// and call CallStart or FixedUpdate directly, so each rule is checked without a running game.
// CallStart decides whether a barrier shows and, when it hides, hands over to its substitute;
// FixedUpdate then drives, honks and hides a live one. In the checks startNow means live, while
// activeSelf is only the object's switch, and the two can differ. The derived fixtures add a live
// car for driving and an audio pool for the horn.
class BarrierTest : public ModulesFixture {
 protected:
  BarrierTest() {
    // With "YES" here the tutorial rule would switch every barrier off, and outside play the
    // take-off stretch would matter. These two settings let a barrier show by default, so a test
    // changes only the condition it is about.
    Modules::gameGuide = "NO";
    Modules::statusGame = StatusGame::play;
    segment = GameObject::Create("Segment");
  }

  // A barrier on the segment at `position` (its middle), `length` long.
  BarrierController* MakeBarrier(const char* name, Vec3 position, float length = 2.0f) {
    // Barriers are children of the segment, which stays where it was created, so the local
    // positions written by tests equal the world positions read back.
    GameObject* object = GameObject::Create(name, segment);
    object->transform().localPosition = position;
    auto* barrier = object->AddComponent<BarrierController>();
    // Length decides where the near end lies: half a length before the middle. A barrier at z 102
    // with length 4 has its near end at 100.
    barrier->lengthBarrier = length;
    return barrier;
  }

  // As a member it exists before the constructor body creates the segment. Only the physics-step
  // test advances it with Frame; the others call FixedUpdate themselves to get exactly one step.
  platform::Engine engine;
  GameObject* segment = nullptr;
};

// --- The show decision -------------------------------------------------------------------------

struct StateCase {
  StatusGame state;
  bool useBonus;
  float nearEnd;  // z of the barrier's near end
  // Expected value of both activeSelf and startNow, which must agree right after CallStart.
  bool shows;
};

TEST_F(BarrierTest, ShowDecisionDependsOnStateAndTakeOffStretch) {
  // Rows are built from the current take-off distance, so they follow a change of it. The flyScene
  // row with a fixed 10 still needs that distance to be at least 10.
  const float takeOff = Modules::rangeTakeOff;
  const std::vector<StateCase> cases = {
      {StatusGame::play, false, 0.0f, true},           // in play even right at the runner
      {StatusGame::menu, false, takeOff, false},       // exactly at the take-off distance: hidden
      {StatusGame::menu, false, takeOff + 0.01f, true},
      {StatusGame::start, false, takeOff - 5.0f, false},
      {StatusGame::start, false, takeOff + 5.0f, true},
      {StatusGame::flyScene, false, 10.0f, false},
      {StatusGame::flyScene, false, takeOff + 1.0f, true},
      {StatusGame::bonusEffect, true, 0.0f, true},     // on the bonus road itself
      {StatusGame::bonusEffect, false, 0.0f, false},   // otherwise as in the menu
      {StatusGame::bonusEffect, false, takeOff + 1.0f, true},
      {StatusGame::over, false, takeOff + 50.0f, false},
      {StatusGame::pause, false, takeOff + 50.0f, false},
      {StatusGame::stop, false, takeOff + 50.0f, false},
  };
  for (const StateCase& c : cases) {
    Modules::statusGame = c.state;
    Modules::useBonus = c.useBonus;
    // Turns the wanted near end into a middle: with length 4 the middle lies 2 further on. A near
    // end of 10 gives z 12, and 12 - 4 / 2 is 10 again.
    BarrierController* barrier = MakeBarrier("Barrier", Vec3(0.0f, -1.0f, c.nearEnd + 2.0f), 4.0f);
    barrier->CallStart();
    SCOPED_TRACE(testing::Message() << "state " << static_cast<int>(c.state) << " bonus " << c.useBonus
                                    << " near end " << c.nearEnd);
    EXPECT_EQ(barrier->gameObject()->activeSelf(), c.shows);
    EXPECT_EQ(barrier->startNow, c.shows);
    GameObject::DestroyImmediate(barrier->gameObject());
  }
}

TEST_F(BarrierTest, TutorialSwitchesEveryBarrierOff) {
  Modules::gameGuide = "YES";
  // Far ahead and in play, this barrier would show without the tutorial, so only gameGuide can be
  // what hides it.
  BarrierController* barrier = MakeBarrier("Barrier", Vec3(0.0f, 0.0f, 200.0f));
  barrier->CallStart();
  EXPECT_FALSE(barrier->gameObject()->activeSelf());
  EXPECT_FALSE(barrier->startNow);
}

struct RideCase {
  bool rocket;
  bool cable;
  float length;
  // The limit is inclusive: during a rocket or cable ride length 3.0 is hidden and 3.01 shows.
  // With neither ride the same 3.0 shows.
  bool shows;
};

TEST_F(BarrierTest, RidesKeepShortBarriersAway) {
  const std::vector<RideCase> cases = {
      {true, false, 3.0f, false}, {true, false, 3.01f, true}, {false, true, 3.0f, false},
      {false, true, 0.5f, false}, {false, true, 3.01f, true}, {false, false, 3.0f, true},
  };
  for (const RideCase& c : cases) {
    Modules::useRocket = c.rocket;
    Modules::useCable = c.cable;
    BarrierController* barrier = MakeBarrier("Barrier", Vec3(0.0f, 0.0f, 150.0f), c.length);
    barrier->CallStart();
    SCOPED_TRACE(testing::Message() << "rocket " << c.rocket << " cable " << c.cable << " length " << c.length);
    EXPECT_EQ(barrier->gameObject()->activeSelf(), c.shows);
    EXPECT_EQ(barrier->startNow, c.shows);
    GameObject::DestroyImmediate(barrier->gameObject());
  }
}

TEST_F(BarrierTest, ShowingArmsTheHornAgainAndPutsTheLightsOut) {
  BarrierController* barrier = MakeBarrier("Truck", Vec3(0.0f, 0.0f, 150.0f));
  GameObject* lights = GameObject::Create("Headlights", barrier->gameObject());
  barrier->listLights = lights;
  // Set as if the horn check had already been made, and the headlights start switched on, so the
  // checks below fail if CallStart leaves either one alone.
  barrier->statusPlay = true;
  barrier->CallStart();
  EXPECT_TRUE(barrier->gameObject()->activeSelf());
  EXPECT_TRUE(barrier->startNow);
  EXPECT_FALSE(barrier->statusPlay);
  EXPECT_FALSE(lights->activeSelf());
}

TEST_F(BarrierTest, ChanceToShowIsTheDrawBelowPercentShow) {
  for (int percent : {0, 1, 37, 50, 99, 100}) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
      platform::Random::Seed(seed);
      // Takes the draw that CallStart is expected to make. With percent 37, a draw of 36 shows the
      // barrier and a draw of 37 hides it.
      const bool expected = platform::Random::Range(0, 100) < percent;
      // Seeding again rewinds the generator, so the chance to show gets the same number as the
      // line above. This holds only while nothing between here and that draw, in MakeBarrier or
      // CallStart, takes a random number first.
      platform::Random::Seed(seed);
      BarrierController* barrier = MakeBarrier("Barrier", Vec3(0.0f, 0.0f, 150.0f));
      barrier->percentShow = percent;
      barrier->CallStart();
      ASSERT_EQ(barrier->startNow, expected) << "percent " << percent << " seed " << seed;
      // The ends are also checked without the computed expectation: 0 must hide and 100 must show
      // for every seed tried.
      if (percent == 0 || percent == 100) {
        ASSERT_EQ(barrier->startNow, percent == 100);
      }
      GameObject::DestroyImmediate(barrier->gameObject());
    }
  }
}

// --- Substitutes -------------------------------------------------------------------------------

TEST_F(BarrierTest, HiddenBarrierStartsItsSubstituteBarrier) {
  BarrierController* barrier = MakeBarrier("Fence", Vec3(0.0f, 0.0f, 150.0f));
  BarrierController* other = MakeBarrier("Block", Vec3(5.0f, 0.0f, 150.0f));
  other->gameObject()->SetActive(false);
  // A chance of 0 is the certain way to hide a barrier that would otherwise show, and the tests
  // below use it to reach the substitute.
  barrier->percentShow = 0;
  barrier->objectOther = other->gameObject();
  barrier->CallStart();
  EXPECT_FALSE(barrier->gameObject()->activeSelf());
  EXPECT_FALSE(barrier->startNow);
  EXPECT_TRUE(other->gameObject()->activeSelf());
  EXPECT_TRUE(other->startNow);
}

TEST_F(BarrierTest, SubstituteBarrierDecidesForItself) {
  Modules::statusGame = StatusGame::menu;  // the substitute sits in the take-off stretch
  BarrierController* barrier = MakeBarrier("Fence", Vec3(0.0f, 0.0f, 150.0f));
  // Its near end is at 9, inside the take-off stretch, so the menu state hides it although the
  // first barrier asked it to start. Being a substitute gives no right to show.
  BarrierController* other = MakeBarrier("Block", Vec3(0.0f, 0.0f, 10.0f));
  other->gameObject()->SetActive(false);
  barrier->percentShow = 0;
  barrier->objectOther = other->gameObject();
  barrier->CallStart();
  EXPECT_FALSE(barrier->gameObject()->activeSelf());
  EXPECT_FALSE(other->gameObject()->activeSelf());
  EXPECT_FALSE(other->startNow);
}

TEST_F(BarrierTest, HiddenBarrierSwitchesOnItsPickupOrGroupOfPickups) {
  BarrierController* barrier = MakeBarrier("Fence", Vec3(0.0f, 0.0f, 150.0f));
  barrier->percentShow = 0;
  GameObject* coin = GameObject::Create("Coin", segment);
  auto* coinItem = coin->AddComponent<ItemInformation>();
  coin->SetActive(false);
  barrier->objectOther = coin;
  barrier->CallStart();
  EXPECT_TRUE(coin->activeSelf());
  EXPECT_TRUE(coinItem->startNow);
  EXPECT_FALSE(barrier->gameObject()->activeSelf());

  // Undoes the hiding of the first round, so the last check proves that the second CallStart
  // switched the barrier off again.
  barrier->gameObject()->SetActive(true);
  GameObject* group = GameObject::Create("Coins", segment);
  std::vector<GameObject*> children;
  for (const char* name : {"CoinA", "CoinB", "NotAPickup"}) {
    GameObject* child = GameObject::Create(name, group);
    if (std::string(name) != "NotAPickup") child->AddComponent<ItemInformation>();
    // Each child is switched off by itself, because activeSelf ignores the parent: switching on
    // the group alone would leave these checks failing. The child without ItemInformation must
    // come on as well.
    child->SetActive(false);
    children.push_back(child);
  }
  group->SetActive(false);
  barrier->objectOther = group;
  barrier->CallStart();
  EXPECT_TRUE(group->activeSelf());
  for (GameObject* child : children) {
    EXPECT_TRUE(child->activeSelf()) << child->name();
    if (auto* item = child->GetComponent<ItemInformation>()) {
      EXPECT_TRUE(item->startNow) << child->name();
    }
  }
  EXPECT_FALSE(barrier->gameObject()->activeSelf());
}

TEST_F(BarrierTest, HiddenBarrierWithoutSubstituteJustSwitchesOff) {
  BarrierController* barrier = MakeBarrier("Fence", Vec3(0.0f, 0.0f, 150.0f));
  barrier->percentShow = 0;
  EXPECT_NO_THROW(barrier->CallStart());
  EXPECT_FALSE(barrier->gameObject()->activeSelf());
  EXPECT_FALSE(barrier->startNow);
}

TEST_F(BarrierTest, SubstitutesThatLoopBackEndAndStayOff) {
  BarrierController* a = MakeBarrier("A", Vec3(0.0f, 0.0f, 150.0f));
  BarrierController* b = MakeBarrier("B", Vec3(5.0f, 0.0f, 150.0f));
  a->percentShow = 0;
  b->percentShow = 0;
  // Three loops are built: two barriers naming each other, one naming itself, and a barrier and a
  // pickup naming each other. Followed blindly, each would call back and forth without end.
  a->objectOther = b->gameObject();
  b->objectOther = a->gameObject();
  BarrierController* self = MakeBarrier("Self", Vec3(-5.0f, 0.0f, 150.0f));
  self->percentShow = 0;
  self->objectOther = self->gameObject();

  BarrierController* c = MakeBarrier("C", Vec3(0.0f, 0.0f, 150.0f));
  c->percentShow = 0;
  GameObject* coin = GameObject::Create("Coin", segment);
  auto* item = coin->AddComponent<ItemInformation>();
  // The pickup must hide as well, or the chain would stop at it and the way back from pickup to
  // barrier would go untested.
  item->percentShow = 0;
  item->objectOther = c->gameObject();
  c->objectOther = coin;

  a->CallStart();
  self->CallStart();
  c->CallStart();
  EXPECT_FALSE(c->gameObject()->activeSelf());
  EXPECT_FALSE(c->startNow || item->startNow);
  EXPECT_FALSE(a->gameObject()->activeSelf());
  EXPECT_FALSE(b->gameObject()->activeSelf());
  EXPECT_FALSE(self->gameObject()->activeSelf());
  EXPECT_FALSE(a->startNow || b->startNow || self->startNow);

  // The guard does not outlive the loop: a later ordinary substitute still starts.
  BarrierController* fence = MakeBarrier("Fence", Vec3(0.0f, 0.0f, 150.0f));
  BarrierController* block = MakeBarrier("Block", Vec3(0.0f, 0.0f, 150.0f));
  fence->percentShow = 0;
  fence->objectOther = block->gameObject();
  block->gameObject()->SetActive(false);
  fence->CallStart();
  EXPECT_TRUE(block->startNow);
}

// --- Drive and hide ----------------------------------------------------------------------------

class BarrierDriveTest : public BarrierTest {
 protected:
  BarrierController* MakeLive(Vec3 position, float length, float speed) {
    BarrierController* barrier = MakeBarrier("Car", position, length);
    barrier->speedMove = speed;
    barrier->distancePlay = -1000.0f;  // keep the horn out of these tests
    // Goes through the real show decision to become live, since FixedUpdate does not drive a
    // barrier that is not. In play this works at any distance, even at z 0.
    barrier->CallStart();
    return barrier;
  }
  float Z(const BarrierController* barrier) const { return barrier->transform().position().z; }
};

TEST_F(BarrierDriveTest, DrivesOnlyOnceItsNearEndIsWithinRange) {
  Modules::rangeRunObj = 100.0f;
  Modules::speedGame = 1.0f;
  BarrierController* barrier = MakeLive(Vec3(0.0f, -1.0f, 102.0f + 0.5f), 4.0f, -0.5f);  // near end 100.5
  barrier->FixedUpdate();
  EXPECT_FLOAT_EQ(Z(barrier), 102.5f);

  barrier->transform().localPosition.z = 102.0f;  // near end exactly at range
  barrier->FixedUpdate();
  EXPECT_FLOAT_EQ(Z(barrier), 101.5f);
  barrier->FixedUpdate();
  EXPECT_FLOAT_EQ(Z(barrier), 101.0f);
  EXPECT_FLOAT_EQ(barrier->transform().position().x, 0.0f);
  EXPECT_FLOAT_EQ(barrier->transform().position().y, -1.0f);
}

TEST_F(BarrierDriveTest, SpeedScalesWithTheGameSpeedNotWithTime) {
  for (float speed : {0.78f, 1.5f, 2.0f}) {
    Modules::speedGame = speed;
    BarrierController* barrier = MakeLive(Vec3(0.0f, 0.0f, 50.0f), 4.0f, -0.4f);
    barrier->FixedUpdate();
    // One step moves speedMove times speedGame, with no frame time in it: at 1.5 the car goes from
    // 50 to 49.4, at 2.0 to 49.2.
    EXPECT_FLOAT_EQ(Z(barrier), 50.0f - 0.4f * speed) << speed;
    GameObject::DestroyImmediate(barrier->gameObject());
  }
}

TEST_F(BarrierDriveTest, DrivesOnlyWhileLiveAndInPlay) {
  BarrierController* barrier = MakeLive(Vec3(0.0f, 0.0f, 50.0f), 4.0f, -1.0f);
  Modules::statusGame = StatusGame::over;
  barrier->FixedUpdate();
  EXPECT_FLOAT_EQ(Z(barrier), 50.0f);
  // Play is restored before the second half, so only ResetBarrier can be what keeps the car still.
  Modules::statusGame = StatusGame::play;
  barrier->ResetBarrier();
  barrier->FixedUpdate();
  EXPECT_FLOAT_EQ(Z(barrier), 50.0f);
}

TEST_F(BarrierDriveTest, DrivesEveryPhysicsStepOfTheEngine) {
  Modules::speedGame = 1.0f;
  BarrierController* barrier = MakeLive(Vec3(0.0f, 0.0f, 50.0f), 4.0f, -0.25f);
  for (int i = 0; i < 10; ++i) engine.Frame(0.02f);
  const float driven = 50.0f - Z(barrier);
  // The bounds are exclusive: more than 2.0 and less than 3.0 driven, so 9, 10 or 11 steps pass.
  EXPECT_GT(driven, 0.25f * 8.0f);  // about ten steps of 0.25 (the clock may round a step)
  EXPECT_LT(driven, 0.25f * 12.0f);
}

TEST_F(BarrierDriveTest, HidesOnceFarEnoughBehindTheRunner) {
  Modules::rangeHireBack = 10.0f;
  // Speed 0 keeps the car where the test puts it, so the two positions around the threshold are
  // exact.
  BarrierController* barrier = MakeLive(Vec3(0.0f, 0.0f, 0.0f), 4.0f, 0.0f);
  barrier->farMoreHide = 6.0f;
  // Hidden when the near end reaches -length - rangeHireBack - farMoreHide = -20, i.e. z = -18.
  barrier->transform().localPosition.z = -17.99f;
  barrier->FixedUpdate();
  EXPECT_TRUE(barrier->gameObject()->activeSelf());
  barrier->transform().localPosition.z = -18.0f;
  barrier->FixedUpdate();
  EXPECT_FALSE(barrier->gameObject()->activeSelf());
  EXPECT_FALSE(barrier->startNow);
}

TEST_F(BarrierDriveTest, BarrierHiddenAtItsNextLayingIsNoLongerLive) {
  BarrierController* barrier = MakeLive(Vec3(0.0f, 0.0f, 10.0f), 4.0f, -1.0f);
  ASSERT_TRUE(barrier->startNow);
  Modules::statusGame = StatusGame::menu;  // laid again inside the take-off stretch
  barrier->CallStart();
  EXPECT_FALSE(barrier->startNow);
  // Back in play with the object switched on, the cleared startNow is the only thing left that
  // stops the car from driving.
  Modules::statusGame = StatusGame::play;
  barrier->gameObject()->SetActive(true);  // switched on by something other than its laying
  barrier->FixedUpdate();
  EXPECT_FLOAT_EQ(Z(barrier), 10.0f);
}

TEST_F(BarrierDriveTest, HideUsesTheNearEndBeforeTheStep) {
  Modules::rangeHireBack = 10.0f;
  // Near end at -13.9 before the step, -14.1 after it: the threshold of -14 is not yet crossed.
  BarrierController* barrier = MakeLive(Vec3(0.0f, 0.0f, -11.9f), 4.0f, -0.2f);
  Modules::speedGame = 1.0f;
  // The step moves z from -11.9 to -12.1, but the decision used the near end of -13.9. The next
  // call sees -14.1, past -4 - 10 = -14, and hides the car.
  barrier->FixedUpdate();
  EXPECT_TRUE(barrier->gameObject()->activeSelf());
  barrier->FixedUpdate();
  EXPECT_FALSE(barrier->gameObject()->activeSelf());
}

// --- Horn and lights ---------------------------------------------------------------------------

class BarrierHornTest : public BarrierTest {
 protected:
  BarrierHornTest() {
    engine.AddSystem<platform::AudioSystem>(std::make_unique<platform::NullAudioBackend>(), 8);
    GameObject* pool = GameObject::Create("SoundPool");
    // A pool of one source means any horn must sound through the player kept here, so Honked needs
    // to look at one place only.
    Modules::FillAudioSourcePool(*pool, 1);
    player = Modules::audioSource[0].Get();
    hero = GameObject::Create("Hero");
    Modules::mainCharacter = hero;
    horn = platform::AudioClip::WithLength("Horn", 1.0f);
  }
  // A live vehicle at `position` with horn and headlights, the horn check due at z 70.
  BarrierController* MakeVehicle(Vec3 position) {
    BarrierController* barrier = MakeBarrier("Truck", position, 6.0f);
    // Overwritten by each call: `lights` belongs to the vehicle made last, so check it before
    // making another.
    lights = GameObject::Create("Headlights", barrier->gameObject());
    barrier->listLights = lights;
    barrier->audioHorn = horn;
    barrier->CallStart();
    return barrier;
  }
  // Both parts are needed: a stopped source may still hold the horn clip, and a playing one could
  // hold another clip.
  bool Honked() const { return player->clip() == horn && player->isPlaying(); }

  platform::AudioSource* player = nullptr;
  GameObject* hero = nullptr;
  GameObject* lights = nullptr;
  platform::AudioClipPtr horn;
};

struct HornCase {
  // Offsets of the vehicle from the runner. Both limits are exclusive and count in both
  // directions: below 7 in height and below 5 sideways.
  float dy;
  float dx;
  bool fires;
};

TEST_F(BarrierHornTest, FiresOnlyWhenTheRunnerIsCloseInHeightAndSideways) {
  const std::vector<HornCase> cases = {
      {6.9f, 4.9f, true}, {-6.9f, -4.9f, true}, {0.0f, 0.0f, true}, {7.0f, 0.0f, false},
      {-7.0f, 0.0f, false}, {0.0f, 5.0f, false}, {0.0f, -5.0f, false},
  };
  hero->transform().localPosition = Vec3(0.0f, -1.0f, 0.0f);
  for (const HornCase& c : cases) {
    player->Stop();
    BarrierController* barrier = MakeVehicle(Vec3(c.dx, -1.0f + c.dy, 60.0f));
    ASSERT_FALSE(lights->activeSelf());
    barrier->FixedUpdate();
    SCOPED_TRACE(testing::Message() << "dy " << c.dy << " dx " << c.dx);
    // True in the silent rows too: the check counts as made once the vehicle is within distance,
    // whatever its result.
    EXPECT_TRUE(barrier->statusPlay);
    EXPECT_EQ(Honked(), c.fires);
    EXPECT_EQ(lights->activeSelf(), c.fires);
    GameObject::DestroyImmediate(barrier->gameObject());
  }
}

TEST_F(BarrierHornTest, ChecksOnceWhenWithinDistanceAndAgainOnlyAfterTheNextShowing) {
  BarrierController* barrier = MakeVehicle(Vec3(0.0f, 0.0f, 70.01f));
  barrier->FixedUpdate();
  EXPECT_FALSE(barrier->statusPlay);  // not yet within distancePlay
  EXPECT_FALSE(Honked());

  barrier->transform().localPosition.z = 70.0f;
  barrier->FixedUpdate();
  EXPECT_TRUE(barrier->statusPlay);
  EXPECT_TRUE(Honked());

  // Silences the horn and puts the lights out by hand, so a second firing would be visible.
  player->Stop();
  lights->SetActive(false);
  barrier->FixedUpdate();
  EXPECT_FALSE(Honked());  // once per showing
  EXPECT_FALSE(lights->activeSelf());

  barrier->CallStart();  // the segment is laid again
  EXPECT_FALSE(barrier->statusPlay);
  barrier->FixedUpdate();
  EXPECT_TRUE(Honked());
}

TEST_F(BarrierHornTest, AFailedChanceUsesUpTheCheck) {
  BarrierController* barrier = MakeVehicle(Vec3(0.0f, 0.0f, 60.0f));
  barrier->percentPlay = 0;
  barrier->FixedUpdate();
  EXPECT_TRUE(barrier->statusPlay);
  EXPECT_FALSE(Honked());
  // Now certain to succeed if it were drawn again, so silence proves the failed draw was final for
  // this showing.
  barrier->percentPlay = 100;
  barrier->FixedUpdate();
  EXPECT_FALSE(Honked());
  EXPECT_FALSE(lights->activeSelf());
}

TEST_F(BarrierHornTest, MissingHornLightsOrRunnerSkipOnlyTheirPart) {
  BarrierController* silent = MakeVehicle(Vec3(0.0f, 0.0f, 60.0f));
  silent->audioHorn.reset();
  silent->FixedUpdate();
  EXPECT_FALSE(Honked());
  EXPECT_TRUE(lights->activeSelf());

  BarrierController* dark = MakeVehicle(Vec3(0.0f, 0.0f, 60.0f));
  dark->listLights.Reset();
  dark->FixedUpdate();
  EXPECT_TRUE(Honked());

  // The previous vehicle's horn is still playing on the shared source and would make Honked true
  // for the next one.
  player->Stop();
  Modules::mainCharacter.Reset();
  BarrierController* alone = MakeVehicle(Vec3(0.0f, 0.0f, 60.0f));
  EXPECT_NO_THROW(alone->FixedUpdate());
  // Without a runner there is nothing to measure against, so no horn sounds, yet the check is
  // still used up.
  EXPECT_TRUE(alone->statusPlay);
  EXPECT_FALSE(Honked());
}

}  // namespace
