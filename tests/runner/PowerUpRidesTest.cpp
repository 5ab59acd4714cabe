// The rides on the runner (jetpack, cable ride, trampoline): their start with lane snap, flag,
// model, panel, ride effect and clip set; their end; and how a newer ride or the balloon ends
// the older ones.
#include <gtest/gtest.h>

#include "runner/PowerUpsFixture.h"
#include "world/track/HighItemsController.h"

namespace {

using namespace platform;
using poweruptest::PowerUpsFixture;

// Starts and ends the rides by calling the runner's item functions directly, and checks that flag,
// model, panel, world speed, body width and clip set change together. RunFunctionItem starts a
// ride and ends one of another kind that is still on; the Remove functions end it by hand. Panels
// need a frame before they count time, so tests that watch one close use Take, which adds that
// frame. Tests with several cases remove the ride and clear the panels before the next case,
// because flags and panels outlive it.
class PowerUpRidesTest : public PowerUpsFixture {
 protected:
  // The runner mid-way through a lane change toward the right lane.
  void MidLaneChange() {
    // Between the centre lane at 0 and the right lane at 5, with lane numbers and flags to match,
    // so a ride has a running change to cut off.
    runner->transform().SetPosition(Vec3(2.3f, 1.0f, 0.0f));
    hero->numberLaneOld = 0;
    hero->numberLaneNew = 1;
    hero->mesStartMove = true;
    hero->doneMoveLeftRight = false;
  }
  // Returns a reference to the static flag itself; every kind other than jetpack and hoverbike
  // falls to the trampoline's.
  static bool& FlagOf(TypeItems kind) {
    switch (kind) {
      case TypeItems::jetpack: return Modules::useRocket;
      case TypeItems::hoverbike: return Modules::useCable;
      default: return Modules::useJumper;
    }
  }
  void EndRide(TypeItems kind) {
    switch (kind) {
      case TypeItems::jetpack: hero->RemoveRocketItem(true); break;
      case TypeItems::hoverbike: hero->RemoveCableItem(true); break;
      default: hero->RemoveJumperItem(true); break;
    }
  }
  // A started panel that has been asked to close with its end action.
  static bool Closing(const PanelShowUseItem* panel) {
    // The check on totalTime matters for a panel that has not started: its two times could both be
    // 0 and would compare as equal.
    return panel != nullptr && panel->totalTime > 0 && panel->runTimeCool == panel->totalTime && panel->handleContent;
  }
  // A pickup, then a frame, so that a new panel has started counting.
  void Take(TypeItems kind, float x = 0.0f) {
    hero->RunFunctionItem(kind, x, false);
    engine.Frame(paneltest::kStep);
  }
};

struct RideCase {
  const char* name;
  TypeItems kind;
  bool magnet;
  const char* model;  // nullptr: none
  bool panel;
  // For example, 2.0 is 2 x 1 for the jetpack and the cable, and 1.5 is 2 x 0.75 for the
  // trampoline.
  float worldSpeed;   // speedAddMoreUse during the ride (speedAddUseRocket 2 x the ride's factor)
  TypeAniRun set;
  const char* clip;
  float clipSpeed;
  TypeAniRun fallRole;
  const char* fallClip;
  // The set in force once the ride is over: the magnet's if a magnet is still held, otherwise the
  // plain run. The trampoline has no magnet variant in flight but still returns to the magnet set.
  TypeAniRun groundSet;
};

TEST_F(PowerUpRidesTest, EveryRideStartsAndEndsWithItsFlagsModelsPanelEffectAndClips) {
  const RideCase cases[] = {
      {"jetpack", TypeItems::jetpack, false, "Rocket", true, 2.0f, TypeAniRun::runRocket, "RunRocket",
       kRunClipSpeed, TypeAniRun::fallRocket, "FallRocket", TypeAniRun::runNormal},
      {"jetpack with magnet", TypeItems::jetpack, true, "Rocket", true, 2.0f, TypeAniRun::runRocketMagnet,
       "RunRocketMagnet", kRunClipSpeed, TypeAniRun::fallRocket, "FallRocket", TypeAniRun::runMagnet},
      {"cable", TypeItems::hoverbike, false, "Cable", true, 2.0f, TypeAniRun::runCable, "RunCable", kRunClipSpeed,
       TypeAniRun::fallCable, "FallCable", TypeAniRun::runNormal},
      {"cable with magnet", TypeItems::hoverbike, true, "Cable", true, 2.0f, TypeAniRun::runCableMagnet,
       "RunCableMagnet", kRunClipSpeed, TypeAniRun::fallCable, "FallCable", TypeAniRun::runMagnet},
      {"trampoline", TypeItems::trampoline, false, nullptr, false, 1.5f, TypeAniRun::runJumper, "RunJumper",
       kOneShotSpeed, TypeAniRun::fallJumper, "FallJumper", TypeAniRun::runNormal},
      {"trampoline with magnet", TypeItems::trampoline, true, nullptr, false, 1.5f, TypeAniRun::runJumper,
       "RunJumper", kOneShotSpeed, TypeAniRun::fallJumper, "FallJumper", TypeAniRun::runMagnet},
  };
  for (const RideCase& c : cases) {
    SCOPED_TRACE(c.name);
    Modules::useMagnet = c.magnet;
    // Flag and clip set are put in agreement, since the case before may have left the other pair
    // behind.
    hero->typeAniRun = c.magnet ? TypeAniRun::runMagnet : TypeAniRun::runNormal;
    Modules::distanceEnemy = 1;
    MidLaneChange();

    // The pickup lies on the far side from the running change, so the snap to -5 cannot be
    // mistaken for that change finishing. The height of 1 is kept.
    hero->RunFunctionItem(c.kind, -4.6f, false);
    EXPECT_TRUE(FlagOf(c.kind));
    EXPECT_EQ(runner->transform().position(), Vec3(-5.0f, 1.0f, 0.0f)) << "snapped into the pickup's lane";
    EXPECT_EQ(hero->numberLaneOld, -1);
    EXPECT_EQ(hero->numberLaneNew, -1);
    EXPECT_EQ(hero->oldPointBefore, Vec3(-5.0f, 1.0f, 0.0f));
    EXPECT_EQ(Modules::distanceEnemy, 2);
    if (c.model) {
      EXPECT_EQ(ModelCount(c.model), 1);
    }
    EXPECT_EQ(PanelCount(c.kind), c.panel ? 1 : 0);
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, c.worldSpeed);
    EXPECT_TRUE(StreaksPlaying());
    EXPECT_FLOAT_EQ(body->transform().localScale.x, 2.0f) << "the body sweeps a wider strip";
    EXPECT_EQ(hero->typeAniRun, c.set);
    EXPECT_EQ(hero->mesAniRunNow, c.set);
    EXPECT_EQ(PlayingClip(), c.clip);
    EXPECT_FLOAT_EQ(PlayingSpeed(), c.clipSpeed);

    EndRide(c.kind);
    EXPECT_FALSE(FlagOf(c.kind));
    if (c.model) {
      EXPECT_EQ(ModelCount(c.model), 0);
    }
    EXPECT_EQ(hero->mesAniRunNow, c.fallRole);
    EXPECT_EQ(PlayingClip(), c.fallClip);
    EXPECT_FLOAT_EQ(PlayingSpeed(), kOneShotSpeed);
    EXPECT_EQ(hero->typeAniRun, c.groundSet);
    EXPECT_EQ(Modules::speedAddMoreUse, 1.0f);
    EXPECT_FALSE(StreaksPlaying());
    EXPECT_FLOAT_EQ(body->transform().localScale.x, 1.0f);
    // Ending the ride by hand does not go through its panel, so the panels are cleared here to let
    // the next case count from zero.
    ClearPanels();
  }
}

TEST_F(PowerUpRidesTest, APickupSnapsToTheNearestLaneWithHalvesToEven) {
  // The lane changes at 1.5 from the centre: 1.49 still gives lane 0 and 1.5 gives lane 1, the
  // same on the left. Positions past the outer lane stay in it, so -7 gives -1.
  const struct {
    float x;
    int lane;
  } cases[] = {{-7.0f, -1}, {-1.5f, -1}, {-1.49f, 0}, {-0.5f, 0}, {0.5f, 0}, {1.49f, 0},
               {1.5f, 1},   {2.5f, 1},   {5.0f, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    // All three coordinates start off target: x goes to the lane, z back to 0, and only the height
    // of 2 survives.
    runner->transform().SetPosition(Vec3(3.0f, 2.0f, 0.7f));
    hero->SetLaneFollowItem(c.x);
    EXPECT_EQ(hero->numberLaneOld, c.lane);
    EXPECT_EQ(hero->numberLaneNew, c.lane);
    EXPECT_EQ(runner->transform().position(), Vec3(5.0f * static_cast<float>(c.lane), 2.0f, 0.0f));
  }
}

TEST_F(PowerUpRidesTest, ANewerRideOfTheOtherKindEndsTheOlderOneAndClosesItsPanel) {
  const struct {
    TypeItems older, newer;
    const char *olderModel, *newerModel;
    TypeAniRun set;
  } cases[] = {
      {TypeItems::jetpack, TypeItems::hoverbike, "Rocket", "Cable", TypeAniRun::runCable},
      {TypeItems::hoverbike, TypeItems::jetpack, "Cable", "Rocket", TypeAniRun::runRocket},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.olderModel);
    // Take runs a frame so that the older panel has a running time; without one, Closing would be
    // false whatever the newer ride did.
    Take(c.older);
    PanelShowUseItem* olderPanel = PanelOfKind(c.older);
    ASSERT_NE(olderPanel, nullptr);
    hero->RunFunctionItem(c.newer, 0.0f, false);
    EXPECT_FALSE(FlagOf(c.older));
    EXPECT_TRUE(FlagOf(c.newer));
    EXPECT_EQ(ModelCount(c.olderModel), 0);
    EXPECT_EQ(ModelCount(c.newerModel), 1);
    EXPECT_TRUE(Closing(olderPanel));
    // Starts the newer panel's count. Before that, Closing would be false merely because the panel
    // had not begun.
    engine.Frame(paneltest::kStep);
    EXPECT_FALSE(Closing(PanelOfKind(c.newer)));
    EXPECT_EQ(hero->typeAniRun, c.set);
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 2.0f);
    EXPECT_FLOAT_EQ(body->transform().localScale.x, 2.0f) << "widened once, not twice";
    // Both kinds are removed without asking which one is on. The width of 1 afterwards shows that
    // removing the idle ride does not narrow the body a second time, which would give 0.5.
    hero->RemoveRocketItem(false);
    hero->RemoveCableItem(false);
    EXPECT_FLOAT_EQ(body->transform().localScale.x, 1.0f);
    ClearPanels();
  }
}

TEST_F(PowerUpRidesTest, ATrampolineDuringAJetpackOrCableRideEndsItWithoutAFallClipAndFliesAtWorldSpeedOne) {
  for (TypeItems older : {TypeItems::jetpack, TypeItems::hoverbike}) {
    SCOPED_TRACE(static_cast<int>(older));
    Take(older);
    PanelShowUseItem* olderPanel = PanelOfKind(older);
    hero->RunFunctionItem(TypeItems::trampoline, 0.0f, false);
    EXPECT_TRUE(Modules::useJumper);
    EXPECT_FALSE(Modules::useRocket);
    EXPECT_FALSE(Modules::useCable);
    EXPECT_EQ(ModelCount("Rocket") + ModelCount("Cable"), 0);
    EXPECT_TRUE(Closing(olderPanel));
    EXPECT_EQ(PlayingClip(), "RunJumper") << "no fall clip of the older ride";
    EXPECT_EQ(hero->typeAniRun, TypeAniRun::runJumper);
    // A trampoline taken from the ground flies at 1.5 with a body twice as wide. Here the end of
    // the older ride has the last word, so speed and width are both back at 1.
    EXPECT_EQ(Modules::speedAddMoreUse, 1.0f);
    EXPECT_FALSE(StreaksPlaying());
    EXPECT_FLOAT_EQ(body->transform().localScale.x, 1.0f) << "the normal width";
    hero->RemoveJumperItem(false);
    ClearPanels();
  }
}

TEST_F(PowerUpRidesTest, AJetpackDuringATrampolineRideClearsTheTrampolineAndKeepsItsOwnWorldSpeed) {
  hero->RunFunctionItem(TypeItems::trampoline, 0.0f, false);
  hero->RunFunctionItem(TypeItems::jetpack, 0.0f, false);
  EXPECT_FALSE(Modules::useJumper);
  EXPECT_TRUE(Modules::useRocket);
  // In this order the later ride's values win: ending the trampoline must not pull the speed back
  // to 1 or the width back to normal.
  EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 2.0f);
  EXPECT_FLOAT_EQ(body->transform().localScale.x, 2.0f);
  EXPECT_EQ(hero->typeAniRun, TypeAniRun::runRocket);
}

TEST_F(PowerUpRidesTest, ARideHidesTheBoardAndTheSameRideTakenAgainAddsNoSecondModel) {
  Modules::totalSkis = 1;
  hero->UseSkis();
  ASSERT_EQ(ModelCount("Skis"), 1);
  // Kept before the pickup so that the hidden board can be compared with the very same object: a
  // ride hides the board and remembers it in skisHide instead of destroying it.
  GameObject* board = hero->skisNow.Get();
  ASSERT_NE(board, nullptr);
  hero->RunFunctionItem(TypeItems::jetpack, 0.0f, false);
  EXPECT_FALSE(board->activeSelf());
  EXPECT_EQ(hero->skisHide.Get(), board);
  // The same kind taken again keeps the ride going with one model and one panel.
  hero->RunFunctionItem(TypeItems::jetpack, 0.0f, false);
  EXPECT_EQ(ModelCount("Rocket"), 1);
  EXPECT_EQ(PanelCount(TypeItems::jetpack), 1);
}

TEST_F(PowerUpRidesTest, AMagnetDuringAJetpackRideSwitchesToTheMagnetSetAndBackAtItsEnd) {
  hero->RunFunctionItem(TypeItems::jetpack, 0.0f, false);
  hero->RunFunctionItem(TypeItems::magnet, 0.0f, false);
  EXPECT_EQ(hero->typeAniRun, TypeAniRun::runRocketMagnet);
  EXPECT_EQ(PlayingClip(), "RunRocketMagnet");
  // The jetpack is still on when the magnet ends, so the set goes back to the ride's plain one and
  // not to the ground run.
  hero->RemoveMagnetItem(true);
  EXPECT_EQ(hero->typeAniRun, TypeAniRun::runRocket);
  EXPECT_EQ(PlayingClip(), "RunRocket");
  EXPECT_EQ(ModelCount("Magnet"), 0);
}

TEST_F(PowerUpRidesTest, TheBalloonEndsEveryRideAndSelectsTheGroundSet) {
  Modules::totalSkis = 1;
  hero->UseSkis();
  Take(TypeItems::jetpack);
  PanelShowUseItem* jetpackPanel = PanelOfKind(TypeItems::jetpack);
  // Set by hand next to a real jetpack ride, since starting the rides one after another would have
  // ended the earlier ones. The balloon has to clear all three flags in one go.
  Modules::useJumper = true;  // a trampoline flag left over as well
  Modules::useCable = true;
  // The balloon finds the coin stream through Modules::poolOthers, so a pool with one listed coin
  // is enough to see the stream being cleared.
  GameObject* pool = GameObject::Create("PoolOthers");
  auto* stream = pool->AddComponent<HighItemsController>();
  GameObject* streamCoin = GameObject::Create("StreamCoin");
  stream->listCoins.emplace_back(streamCoin);
  Modules::poolOthers = pool;
  hero->RunFunctionItem(TypeItems::balloon, 4.9f, false);
  EXPECT_FALSE(streamCoin->activeSelf()) << "the ride stream is cleared";
  EXPECT_EQ(runner->transform().position().x, 5.0f);
  EXPECT_FALSE(Modules::useRocket);
  EXPECT_FALSE(Modules::useCable);
  EXPECT_FALSE(Modules::useJumper);
  EXPECT_EQ(ModelCount("Rocket"), 0);
  EXPECT_TRUE(Closing(jetpackPanel));
  EXPECT_EQ(Modules::speedAddMoreUse, 1.0f) << "the ride effect is off";
  EXPECT_FLOAT_EQ(body->transform().localScale.x, 1.0f);
  EXPECT_EQ(hero->typeAniRun, TypeAniRun::runSkis) << "the ground set of the hoverboard still in force";
  // The two fields part here: mesAniRunNow is the clip playing now, the rise, while typeAniRun
  // already holds the set for running on the ground.
  EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::balloonUp);
  EXPECT_EQ(PlayingClip(), "MoveUp");
  EXPECT_FLOAT_EQ(PlayingSpeed(), kOneShotSpeed);
  EXPECT_EQ(Modules::statusGame, StatusGame::flyScene);
}

}  // namespace
