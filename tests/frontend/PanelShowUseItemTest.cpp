// The power-up time panel: its duration drawn in whole seconds and counted in physics steps,
// when it may count, its closing and the end action of its kind, the column closing up, and
// the panels vanishing when the game is over, and the pools the panels come from and go back to.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frontend/PowerUpPanelFixture.h"
#include "state/ItemAddHero.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace {

using namespace platform;
using paneltest::PowerUpPanelFixture;

// The tests' shared toolkit: ArmPowerUps puts every end action within reach, a test then shows
// panels with ShowFor and runs frames of one physics step, and Ended and AnyEndAction read back
// from Modules what the panels did. One second is 50 steps, so the durations below turn into step
// counts by that factor.
class PanelShowUseItemTest : public PowerUpPanelFixture {
 protected:
  // Steps until the panel starts closing; -1 when it does not within `limit` steps.
  int StepsUntilClosing(const PanelShowUseItem& panel, int limit = 2000) {
    // The frame runs before the check, so the result is the number of the step on which the close
    // began, counted from 1. Those steps are really spent: the caller goes on from the moment of
    // closing.
    for (int i = 1; i <= limit; ++i) {
      engine.Frame(paneltest::kStep);
      if (panel.closing()) return i;
    }
    return -1;
  }
  // DestroyImmediate takes the child out of the container at once, which is what ends the loop,
  // and the panel goes without a close or an end action. It removes whatever the container holds,
  // so in PanelColumnTest it would take the floors too.
  void ClearPanels() {
    while (!container->children().empty()) GameObject::DestroyImmediate(container->children().front().get());
  }
  // Every timed power-up with an end action in force: its flag set, its models worn by the
  // runner, the x-point's share (2 of 4) in the multiplier.
  void ArmPowerUps() {
    Modules::usePower = Modules::useMagnet = Modules::useXPoint = Modules::useSkis = true;
    Modules::xPointPlayer = 4;
    Modules::numberXpoint = 2;
    // Tests arm the power-ups again in each round of a loop, so the bone and the template are made
    // once and used again. The bone must carry the name the template's setup entry gives, here for
    // the body the runner has now.
    if (modelTemplate_ == nullptr) {
      GameObject::Create("Bone", hero->gameObject());
      modelTemplate_ = GameObject::CreateTemplate("ModelTemplate");
      modelTemplate_->AddComponent<ItemAddHero>()->setupItem.emplace_back(hero->codeBody, "Bone", Vec3(0.0f),
                                                                          Vec3(0.0f), Vec3(1.0f));
    }
    using Kind = WornModels::Kind;
    for (Kind kind : {Kind::shoeLeft, Kind::shoeRight, Kind::magnet, Kind::skis})
      hero->worn.Wear(*hero->gameObject(), hero->codeBody, *modelTemplate_, kind);
  }
  GameObject* modelTemplate_ = nullptr;
  // Whether the end action of `kind` has run: its flag is off (and, for the x-point, its share
  // is taken back from the multiplier).
  static bool Ended(TypeItems kind) {
    // Kinds without an end action fall to the default and never count as ended. The x-point needs
    // both signs, since ArmPowerUps set the multiplier to 4 and the end action must leave 2.
    switch (kind) {
      case TypeItems::sneaker: return !Modules::usePower;
      case TypeItems::magnet: return !Modules::useMagnet;
      case TypeItems::xpoint: return !Modules::useXPoint && Modules::xPointPlayer == 2;
      case TypeItems::hoverboard: return !Modules::useSkis;
      default: return false;
    }
  }
  // Whether any end action of the runner was reached.
  static bool AnyEndAction() {
    // Has meaning only after ArmPowerUps: a flag that was never set would read here as an end
    // action that ran.
    return !Modules::usePower || !Modules::useMagnet || !Modules::useXPoint || !Modules::useSkis ||
           Modules::xPointPlayer != 4;
  }
  // How many models of that name the runner carries.
  // The runner's models of that name it shows (a model taken off is kept switched off).
  int ModelsNamed(const char* name) const { return ShownNamed(*hero->gameObject(), name); }
  // Walks the whole tree below the object, without counting the object itself. A child switched
  // off or waiting for destruction is skipped with everything under it, so a model hidden through
  // its parent does not count either.
  static int ShownNamed(const GameObject& object, const char* name) {
    int count = 0;
    for (const auto& child : object.children()) {
      if (child->destroyPending() || !child->activeSelf()) continue;
      count += (child->name() == name) + ShownNamed(*child, name);
    }
    return count;
  }
};

// --- Duration -----------------------------------------------------------------------------------

TEST_F(PanelShowUseItemTest, DurationIsWholeSecondsRoundedHalfToEvenInSteps) {
  struct Case { Vec2 range; int steps; };
  // Both ends of each range are equal, so the draw is certain and rounding alone decides: 7.51
  // gives 8 s and 8 * 50 = 400 steps. A negative range is kept as it is, not raised to zero: -2
  // gives -100.
  const Case cases[] = {
      {{2.5f, 2.5f}, 100},  // 2.5 -> 2
      {{3.5f, 3.5f}, 200},  // 3.5 -> 4
      {{1.49f, 1.49f}, 50},
      {{7.51f, 7.51f}, 400},
      {{0.5f, 0.5f}, 0},    // 0.5 -> 0
      {{-2.0f, -2.0f}, -100},
  };
  PanelShowUseItem* panel = ShowFor(TypeItems::magnet, 5.0f);
  Steps(3);
  for (const Case& c : cases) {
    // Any count other than zero will do; without it the check below could not tell a reset from a
    // counter that had never moved.
    panel->runTimeCool = 17;
    panel->ResetTime(c.range);
    EXPECT_EQ(panel->totalTime, c.steps) << c.range.x;
    EXPECT_EQ(panel->runTimeCool, 0);
    EXPECT_EQ(panel->timeUseItem, c.range);
  }
}

TEST_F(PanelShowUseItemTest, DurationIsDrawnAcrossTheRange) {
  PanelShowUseItem* panel = ShowFor(TypeItems::magnet, 5.0f);
  std::set<int> seen;
  // Whole seconds from 1 to 10 allow ten totals, 50 to 500. The test asks for only eight of them
  // in 300 draws, as a random draw owes no value a turn.
  for (int i = 0; i < 300; ++i) {
    panel->ResetTime({1.0f, 10.0f});
    ASSERT_EQ(panel->totalTime % 50, 0) << "a whole number of seconds";
    ASSERT_GE(panel->totalTime, 50);
    ASSERT_LE(panel->totalTime, 500);
    seen.insert(panel->totalTime);
  }
  EXPECT_GE(seen.size(), 8u) << "the draw spreads over the range";
}

TEST_F(PanelShowUseItemTest, TheCreatedPanelTakesItsDurationAtStart) {
  // The range must be in place before the panel's first frame, because the duration is drawn at
  // its start and not when the panel is asked for. From 2 to 4 s only 100, 150 or 200 steps can
  // come out.
  Modules::timeUseXPoint = Vec2(2.0f, 4.0f);
  Modules::SetPanelShowItem(TypeItems::xpoint, icon);
  PanelShowUseItem* panel = PanelOfKind(TypeItems::xpoint);
  engine.Frame(paneltest::kStep);
  EXPECT_TRUE(panel->totalTime == 100 || panel->totalTime == 150 || panel->totalTime == 200) << panel->totalTime;
  EXPECT_EQ(panel->runTimeCool, 1) << "counted its first step";
  EXPECT_EQ(panel->imgProgressBar.Get(), panel->gameObject()->FindChild("RunTime")->GetComponent<Image>());
}

TEST_F(PanelShowUseItemTest, AZeroDurationClosesAtTheFirstStepWithAnEmptyBar) {
  // The first range always rounds to 0, the second gives -150 steps. The usual bar share, (total -
  // count) / total, has no value at a total of 0 and would be 151 / 150 at -150, so the empty bar
  // has to come from a case of its own.
  for (Vec2 range : {Vec2(0.0f, 0.4f), Vec2(-3.0f, -3.0f)}) {
    SCOPED_TRACE(range.x);
    ClearPanels();
    Modules::timeUseMagnet = range;
    Modules::SetPanelShowItem(TypeItems::magnet, icon);
    PanelShowUseItem* panel = PanelOfKind(TypeItems::magnet);
    engine.Frame(paneltest::kStep);
    EXPECT_TRUE(panel->closing());
    EXPECT_EQ(Fill(*panel), 0.0f);
    EXPECT_EQ(engine.callbackErrorCount(), 0u);
  }
}

// --- Counting -----------------------------------------------------------------------------------

struct CountCase {
  const char* situation;
  StatusGame state;
  bool rocket, jumper, cable;
  bool othersCount;  // jetpack and hoverbike panels always count
};

TEST_F(PanelShowUseItemTest, CountsOnlyWhereItsKindMay) {
  const CountCase cases[] = {
      {"play", StatusGame::play, false, false, false, true},
      {"jetpack ride", StatusGame::play, true, false, false, false},
      {"trampoline ride", StatusGame::play, false, true, false, false},
      {"cable ride", StatusGame::play, false, false, true, false},
      {"balloon flight", StatusGame::flyScene, false, false, false, false},
      {"bonus road", StatusGame::bonusEffect, false, false, false, false},
      {"start animation", StatusGame::start, false, false, false, false},
      {"menu", StatusGame::menu, false, false, false, false},
  };
  const TypeItems kinds[] = {TypeItems::jetpack, TypeItems::hoverbike, TypeItems::magnet,
                             TypeItems::sneaker, TypeItems::xpoint,    TypeItems::hoverboard};
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.situation);
    ClearPanels();
    // The panels are shown in plain play so that the one step that follows starts and counts all
    // of them alike. Only then does the situation change, which makes 1 the mark of a panel that
    // stood still.
    Modules::statusGame = StatusGame::play;
    Modules::useRocket = Modules::useJumper = Modules::useCable = false;
    for (TypeItems kind : kinds) ShowFor(kind, 10.0f);
    Steps(1);
    Modules::statusGame = c.state;
    Modules::useRocket = c.rocket;
    Modules::useJumper = c.jumper;
    Modules::useCable = c.cable;
    Steps(20);
    for (TypeItems kind : kinds) {
      const PanelShowUseItem* panel = PanelOfKind(kind);
      ASSERT_NE(panel, nullptr);
      const bool always = kind == TypeItems::jetpack || kind == TypeItems::hoverbike;
      // One step in play and 20 in the situation give 21 for a panel that counts. Of its 500 steps
      // the bar then shows 479 / 500 = 0.958, against 0.998 for one that waits.
      EXPECT_EQ(panel->runTimeCool, (always || c.othersCount) ? 21 : 1) << "kind " << static_cast<int>(kind);
      EXPECT_FLOAT_EQ(Fill(*panel), static_cast<float>(500 - panel->runTimeCool) / 500.0f);
    }
  }
}

TEST_F(PanelShowUseItemTest, DuringAJetpackRideTheMagnetBarStandsStill) {
  PanelShowUseItem* magnet = ShowFor(TypeItems::magnet, 5.0f);
  PanelShowUseItem* jetpack = ShowFor(TypeItems::jetpack, 5.0f);
  Steps(10);
  // Showing a jetpack panel is not relied on to start the ride; the flag is what stops the magnet.
  // Both panels last 250 steps, so the 50 steps of the ride cost the jetpack bar 0.2 and the 10
  // steps after it cost the magnet bar 0.04.
  Modules::useRocket = true;
  const float magnetFill = Fill(*magnet);
  const float jetpackFill = Fill(*jetpack);
  Steps(50);
  EXPECT_EQ(Fill(*magnet), magnetFill);
  EXPECT_NEAR(Fill(*jetpack), jetpackFill - 50.0f / 250.0f, 1e-5f);
  Modules::useRocket = false;
  Steps(10);
  EXPECT_NEAR(Fill(*magnet), magnetFill - 10.0f / 250.0f, 1e-5f) << "and goes on after the ride";
}

TEST_F(PanelShowUseItemTest, ThePauseFreezesTheCountdown) {
  PanelShowUseItem* panel = ShowFor(TypeItems::magnet, 5.0f);
  Steps(10);
  // With the time scale at 0 frames still run but no physics step does. The count stays at 10
  // through 100 frames, which shows that it follows steps and not frames.
  engine.SetTimeScale(0.0f);
  for (int i = 0; i < 100; ++i) engine.Frame(paneltest::kStep);
  EXPECT_EQ(panel->runTimeCool, 10);
  engine.SetTimeScale(1.0f);
  Steps(5);
  EXPECT_EQ(panel->runTimeCool, 15);
}

// --- Closing and end actions --------------------------------------------------------------------

struct EndCase {
  TypeItems kind;
  bool endAction;
  const char* model;  // the model the end action takes off the runner; nullptr: none
};

TEST_F(PanelShowUseItemTest, ClosingRunsTheEndActionOfItsKindAfterTheCloseAnimation) {
  const EndCase cases[] = {
      {TypeItems::sneaker, true, "ShoeLeft"},
      {TypeItems::magnet, true, "Magnet"},
      {TypeItems::xpoint, true, nullptr},
      {TypeItems::hoverboard, true, "Skis"},
      {TypeItems::jetpack, false, nullptr},
      {TypeItems::hoverbike, false, nullptr},
      {TypeItems::trampoline, false, nullptr},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    // Needed in every round, since the end action of the round before has cleared its flag and
    // taken off its model. The trampoline has no case of its own in SetDuration, so its second is
    // written to timeUseSkis.
    ArmPowerUps();
    PanelShowUseItem* panel = ShowFor(c.kind, 1.0f);
    // The raw panel pointer must not be used once the panel is removed, because a panel without a
    // pool is destroyed. The Ref turns null instead, and Shown accepts that.
    Ref<GameObject> object(panel->gameObject());
    EXPECT_EQ(StepsUntilClosing(*panel), 51) << "1 s of steps counted, then the close";
    EXPECT_EQ(Fill(*panel), 0.0f);
    // This frame counts toward the close: with the 12 that follow it makes 13 * 0.02 = 0.26 s, and
    // 4 more make 0.34 s, one check on each side of the removal at 0.3 s.
    engine.Frame(paneltest::kStep);
    EXPECT_EQ(StateOf(*panel), "Close");
    Steps(12);  // 0.26 s after the close began
    ASSERT_TRUE(Shown(object)) << "still closing";
    EXPECT_FALSE(AnyEndAction());
    Steps(4);  // 0.34 s
    EXPECT_FALSE(Shown(object)) << "removed 0.3 s after the close";
    if (c.endAction) {
      EXPECT_TRUE(Ended(c.kind));
      if (c.model) {
        EXPECT_EQ(ModelsNamed(c.model), 0) << c.model;
      }
    } else {
      EXPECT_FALSE(AnyEndAction());
    }
  }
  EXPECT_EQ(engine.callbackErrorCount(), 0u);
}

TEST_F(PanelShowUseItemTest, RemovePanelClosesAtTheNextStepWithOrWithoutTheEndAction) {
  for (bool handle : {true, false}) {
    SCOPED_TRACE(handle);
    ArmPowerUps();
    PanelShowUseItem* panel = ShowFor(TypeItems::magnet, 10.0f);
    Ref<GameObject> object(panel->gameObject());
    Steps(5);
    // RemovePanel only moves the count to its end, and the next step then closes the panel as if
    // its time had run out. The argument decides whether the end action follows. The 20 steps
    // after that are 0.4 s, enough for the 0.3 s close.
    panel->RemovePanel(handle);
    EXPECT_EQ(panel->runTimeCool, panel->totalTime);
    EXPECT_FALSE(panel->closing());
    engine.Frame(paneltest::kStep);
    EXPECT_TRUE(panel->closing());
    Steps(20);
    EXPECT_FALSE(Shown(object));
    EXPECT_EQ(Ended(TypeItems::magnet), handle);
  }
}

TEST_F(PanelShowUseItemTest, TheCloseIsCalledByNameAndOnlyOnce) {
  ArmPowerUps();
  // Taken while the shoe is still worn. The end action switches the model off, so the Ref must
  // still find it afterwards although ModelsNamed no longer counts it.
  Ref<GameObject> shoe(hero->worn.Worn(WornModels::Kind::shoeLeft));
  PanelShowUseItem* panel = ShowFor(TypeItems::sneaker, 10.0f);
  Ref<GameObject> object(panel->gameObject());
  Steps(2);
  // Both strings are method names looked up at run time, so renaming SetClosePanel or DestroyPanel
  // must be matched where they are registered and here. The direct call below comes while the
  // removal is already pending.
  EXPECT_TRUE(panel->CallMethod("SetClosePanel"));
  EXPECT_TRUE(panel->IsInvoking("DestroyPanel"));
  panel->SetClosePanel();
  Steps(20);
  EXPECT_FALSE(Shown(object));
  EXPECT_TRUE(Ended(TypeItems::sneaker));
  EXPECT_EQ(ModelsNamed("ShoeLeft") + ModelsNamed("ShoeRight"), 0) << "the end action took the pair off";
  EXPECT_TRUE(shoe) << "and kept it for the next sneakers";
}

TEST_F(PanelShowUseItemTest, TakenAgainWhileClosingItStaysAndCountsAgain) {
  ArmPowerUps();
  PanelShowUseItem* panel = ShowFor(TypeItems::magnet, 1.0f);
  Ref<GameObject> object(panel->gameObject());
  ASSERT_GT(StepsUntilClosing(*panel), 0);
  // 0.1 s into the close, the removal is still pending and due 10 steps later. Taking the item
  // again must cancel it as well as reset the count, or the panel would vanish within the next 20
  // steps.
  Steps(5);
  Modules::SetPanelShowItem(TypeItems::magnet, icon);  // same range: 1 s
  EXPECT_FALSE(panel->closing());
  Steps(20);  // past the 0.3 s of the close that was called off
  ASSERT_TRUE(Shown(object));
  EXPECT_FALSE(AnyEndAction());
  EXPECT_EQ(panel->runTimeCool, 20);
  EXPECT_EQ(StateOf(*panel), "Open");
  // 20 of the new 50 steps are gone. The close begins on the 51st and takes 15 more, 46 steps from
  // here, so 60 are enough.
  Steps(60);
  EXPECT_FALSE(Shown(object)) << "and closes when its new time is up";
  EXPECT_TRUE(Ended(TypeItems::magnet));
}

TEST_F(PanelShowUseItemTest, WithoutARunnerControllerTheEndActionIsAContentError) {
  // The fixture's hero pointer is dead from here on, so nothing below may call ArmPowerUps, which
  // reads it.
  GameObject::DestroyImmediate(hero->gameObject());
  GameObject* runner = GameObject::Create("Runner");
  Modules::mainCharacter = runner;  // no HeroController on it
  PanelShowUseItem* jetpack = ShowFor(TypeItems::jetpack, 1.0f);
  Ref<GameObject> jetpackObject(jetpack->gameObject());
  Seconds(1.5f);
  EXPECT_FALSE(Shown(jetpackObject)) << "kinds without an end action need no runner";
  EXPECT_EQ(engine.callbackErrorCount(), 0u);
  ShowFor(TypeItems::magnet, 1.0f);
  // 75 steps cover the 51 until the close and the 15 until the removal, where the end action looks
  // for the controller. An exact count of 1 also shows that the failure does not repeat on later
  // steps.
  Seconds(1.5f);
  EXPECT_EQ(engine.callbackErrorCount(), 1u) << "the missing controller is reported once";
}

// --- Game over -----------------------------------------------------------------------------------

TEST_F(PanelShowUseItemTest, AtGameOverEveryPanelVanishesWithoutItsEndAction) {
  ArmPowerUps();
  PanelShowUseItem* closing = ShowFor(TypeItems::sneaker, 1.0f);
  ShowFor(TypeItems::magnet, 10.0f);
  ShowFor(TypeItems::xpoint, 10.0f);
  ShowFor(TypeItems::hoverboard, 10.0f);
  // Leaves one panel with its removal pending when the game ends. The 30 steps after game over,
  // 0.6 s, run well past that moment, so a removal that was not cancelled would show up as an end
  // action.
  ASSERT_GT(StepsUntilClosing(*closing), 0);
  Modules::statusGame = StatusGame::over;
  engine.Frame(paneltest::kStep);
  EXPECT_TRUE(Panels().empty());
  EXPECT_TRUE(container->children().empty()) << "all gone within the frame";
  Steps(30);
  EXPECT_FALSE(AnyEndAction()) << "not even the one that was closing";
  EXPECT_EQ(engine.callbackErrorCount(), 0u);
}

// --- The column closing up, with 2-D physics ------------------------------------------------------

class PanelColumnTest : public PanelShowUseItemTest {
 protected:
  static constexpr float kFloorTop = -70.0f;  // panels drop 40 units below their rows
  // Slack for where the solver leaves stacked bodies, small beside the 60 units between rows, so a
  // panel in the wrong row still fails.
  static constexpr float kRestTolerance = 1.5f;

  PanelColumnTest() {
    engine.AddSystem<Physics2DWorld>();
    for (float x : {-490.0f, 250.0f}) {
      GameObject* floor = GameObject::Create("Floor", container);
      // The floor is 40 high and placed by its centre, so the centre lies 20 below the wanted top
      // edge.
      floor->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {paneltest::kPanelWidth, 40}, {x, kFloorTop - 20.0f});
      floor->AddComponent<BoxCollider2D>()->size = {paneltest::kPanelWidth, 40};
    }
    SetGravityScale(1.0f);  // as in the game: gravity holds the stack, the push makes it drop fast
  }
  // Changes the templates only, so it must be called before the panels it is meant for are shown.
  static void SetGravityScale(float scale) {
    Modules::panelShowEatItemsLeft->GetComponent<Rigidbody2D>()->gravityScale = scale;
    Modules::panelShowEatItemsRight->GetComponent<Rigidbody2D>()->gravityScale = scale;
  }
  // Row 0 has its centre half a panel above the floor, -70 + 30 = -40, and rows 1 and 2 lie at 20
  // and 80. A new panel of row 0 starts at 0, which gives the drop of 40.
  static float RestHeight(int row) { return kFloorTop + paneltest::kPanelHeight * (0.5f + static_cast<float>(row)); }
  static Vec2 Velocity(const PanelShowUseItem& panel) {
    return panel.gameObject()->GetComponent<Rigidbody2D>()->velocity();
  }
  void ExpectResting(const PanelShowUseItem& panel, float x, int row) {
    const Vec2 place = LocalPlace(panel);
    EXPECT_NEAR(place.x, x, 0.5f) << "slot " << panel.numberSlot;
    EXPECT_NEAR(place.y, RestHeight(row), kRestTolerance) << "slot " << panel.numberSlot;
    EXPECT_NEAR(Velocity(panel).y, 0.0f, 1.0f) << "slot " << panel.numberSlot;
  }
};

TEST_F(PanelColumnTest, PanelsDropToRestAndTheColumnClosesUpOverAnEndedOne) {
  PanelShowUseItem* bottom = ShowFor(TypeItems::magnet, 1.0f);       // slot 0
  PanelShowUseItem* right = ShowFor(TypeItems::sneaker, 10.0f);      // slot 1
  PanelShowUseItem* middle = ShowFor(TypeItems::xpoint, 10.0f);      // slot 2
  PanelShowUseItem* rightTop = ShowFor(TypeItems::jetpack, 10.0f);   // slot 3
  PanelShowUseItem* top = ShowFor(TypeItems::hoverbike, 10.0f);      // slot 4
  // 40 steps are enough to settle and still fewer than the magnet's 50, so all five panels are
  // standing when they are checked.
  Seconds(0.8f);
  ExpectResting(*bottom, -490, 0);
  ExpectResting(*middle, -490, 1);
  ExpectResting(*top, -490, 2);
  ExpectResting(*right, 250, 0);
  ExpectResting(*rightTop, 250, 1);

  Ref<GameObject> ended(bottom->gameObject());
  Seconds(0.6f);  // 1 s of counting, the close, the removal
  ASSERT_FALSE(Shown(ended));
  // Slots in the left column go down by 2, not by 1, which keeps them even and the panels in their
  // column. That leaves 4 as the lowest free slot.
  EXPECT_EQ(middle->numberSlot, 0);
  EXPECT_EQ(top->numberSlot, 2);
  EXPECT_EQ(right->numberSlot, 1) << "the other column keeps its slots";
  EXPECT_EQ(rightTop->numberSlot, 3);
  Seconds(1.0f);
  ExpectResting(*middle, -490, 0);
  ExpectResting(*top, -490, 1);
  ExpectResting(*right, 250, 0);
  ExpectResting(*rightTop, 250, 1);

  // The next panel takes the freed top slot of the left column and comes to rest there.
  PanelShowUseItem* next = ShowFor(TypeItems::hoverboard, 10.0f);
  EXPECT_EQ(next->numberSlot, 4);
  Seconds(1.0f);
  ExpectResting(*next, -490, 2);
}

TEST_F(PanelColumnTest, TheDropIsAPushOfOneStepOnTheNewPanelAndOnThoseAboveAnEndedOne) {
  SetGravityScale(0.0f);  // only the push moves the panels
  // A force held for one step changes the speed by force * time / mass, so the push appears as a
  // single jump in velocity.
  const float pushed = PanelShowUseItem::kDropPush.y * paneltest::kStep;  // -140 px/s for 1 kg
  PanelShowUseItem* bottom = ShowFor(TypeItems::magnet, 10.0f);  // slot 0
  PanelShowUseItem* right = ShowFor(TypeItems::sneaker, 10.0f);  // slot 1
  engine.Frame(paneltest::kStep);
  EXPECT_NEAR(Velocity(*bottom).y, pushed, 0.01f);
  EXPECT_NEAR(Velocity(*bottom).x, PanelShowUseItem::kDropPush.x * paneltest::kStep, 1e-4f);
  Seconds(1.0f);
  PanelShowUseItem* middle = ShowFor(TypeItems::xpoint, 10.0f);   // slot 2
  ShowFor(TypeItems::jetpack, 10.0f);                              // slot 3
  PanelShowUseItem* top = ShowFor(TypeItems::hoverbike, 10.0f);   // slot 4
  // The earlier panels must have settled before their speeds are noted. The checks compare
  // differences, so a little leftover motion does not matter.
  Seconds(1.0f);
  const Vec2 middleBefore = Velocity(*middle);
  const Vec2 topBefore = Velocity(*top);
  const Vec2 rightBefore = Velocity(*right);
  Ref<GameObject> ended(bottom->gameObject());
  bottom->SetClosePanel();
  // Stops on the very frame of the removal, so that exactly one step follows before the speeds are
  // read. The limit of 30, twice the 15 steps of the close, keeps a panel that never goes from
  // hanging the test.
  for (int i = 0; i < 30 && Shown(ended); ++i) engine.Frame(paneltest::kStep);
  ASSERT_FALSE(Shown(ended));
  engine.Frame(paneltest::kStep);  // the step after the removal applies the push
  EXPECT_NEAR(Velocity(*middle).y - middleBefore.y, pushed, 2.0f);
  EXPECT_NEAR(Velocity(*top).y - topBefore.y, pushed, 2.0f);
  EXPECT_NEAR(Velocity(*right).y, rightBefore.y, 1e-3f) << "the other column is not pushed";
  EXPECT_EQ(middle->numberSlot, 0);
  EXPECT_EQ(top->numberSlot, 2);
  EXPECT_EQ(right->numberSlot, 1);
}

// --- Panel pools -----------------------------------------------------------------------------------

class PanelPoolTest : public PanelShowUseItemTest {
 protected:
  GameObject* Pool(const char* name) const { return container->transform().parent()->gameObject().FindChild(name); }
  int Pooled(const char* name) const { return Pool(name)->transform().childCount(); }
};

TEST_F(PanelPoolTest, PanelsComeFromThePoolsFilledAtLoadAndGoBackWhenTheyEnd) {
  Modules::FillPanelPools(2);
  ASSERT_NE(Pool("PanelPoolLeft"), nullptr);
  EXPECT_EQ(Pooled("PanelPoolLeft"), 2);
  EXPECT_EQ(Pooled("PanelPoolRight"), 2);
  EXPECT_FALSE(Pool("PanelPoolLeft")->transform().GetChild(0).gameObject().activeSelf()) << "switched off";
  ArmPowerUps();

  PanelShowUseItem* magnet = ShowFor(TypeItems::magnet, 1.0f);  // slot 0, left
  ASSERT_NE(magnet, nullptr);
  EXPECT_EQ(Pooled("PanelPoolLeft"), 1) << "taken from the pool, not made";
  EXPECT_EQ(magnet->gameObject()->name(), "PanelLeft");
  Ref<GameObject> object(magnet->gameObject());
  Seconds(1.5f);  // counted out, closed, removed
  EXPECT_TRUE(Ended(TypeItems::magnet));
  EXPECT_FALSE(Shown(object));
  // The same Ref would be null here for a panel without a pool; a pooled one lives on, switched
  // off, and can be handed out again.
  ASSERT_TRUE(object) << "kept, not destroyed";
  EXPECT_EQ(Pooled("PanelPoolLeft"), 2);
  EXPECT_FALSE(object->activeSelf());
}

TEST_F(PanelPoolTest, APooledPanelShownAgainIsFilledAndCountsAsANewOne) {
  Modules::FillPanelPools(1);
  ArmPowerUps();
  Modules::totalSkis = 4;
  // Leaves a used panel in the pool, closed, removed and with an empty bar. Everything checked on
  // the next showing would be wrong if any of that state were carried over.
  PanelShowUseItem* first = ShowFor(TypeItems::magnet, 1.0f);
  Seconds(1.5f);
  ASSERT_TRUE(Panels().empty());

  PanelShowUseItem* again = ShowFor(TypeItems::hoverboard, 2.0f);
  ASSERT_EQ(again, first) << "the same pooled panel";
  EXPECT_EQ(again->numberSlot, 0);
  EXPECT_EQ(again->codeItemNow, TypeItems::hoverboard);
  EXPECT_FALSE(again->closing());
  EXPECT_FALSE(again->removed());
  EXPECT_EQ(Fill(*again), 1.0f);
  // The number shown is one less than the 4 boards set above.
  EXPECT_EQ(again->gameObject()->FindChild("Number")->GetComponent<Text>()->text(), "3");
  EXPECT_EQ(LocalPlace(*again), Vec2(-490.0f, 0.0f));
  EXPECT_EQ(again->totalTime, 0) << "its duration is drawn at its start, as a new panel's";
  engine.Frame(paneltest::kStep);
  EXPECT_EQ(again->totalTime, 100) << "2 s of 0.02 s steps";
  EXPECT_EQ(StateOf(*again), "Open");
  // The frame above has already counted one step, so the close comes on step 101 overall: 100
  // counted and one to close, the same rule that gives 51 for one second.
  EXPECT_EQ(StepsUntilClosing(*again), 100);
  Seconds(0.5f);
  EXPECT_TRUE(Ended(TypeItems::hoverboard)) << "its own kind's end action";
  EXPECT_TRUE(Panels().empty());
}

TEST_F(PanelPoolTest, AnEmptyPoolMakesACopyThatJoinsThePoolAndAResetReturnsThemAll) {
  Modules::FillPanelPools(1);
  ArmPowerUps();
  ShowFor(TypeItems::magnet, 10.0f);   // slot 0: the left pool's one panel
  ShowFor(TypeItems::sneaker, 10.0f);  // slot 1
  ShowFor(TypeItems::xpoint, 10.0f);   // slot 2: the left pool is empty, a copy is made
  Steps(2);
  EXPECT_EQ(Panels().size(), 3u);
  EXPECT_EQ(Pooled("PanelPoolLeft"), 0);
  // Called with all three panels still counting. The copy made for slot 2 goes to the left pool as
  // well, so that pool ends with 2 although it was filled with 1.
  Modules::ReturnPanelsToPools();
  EXPECT_TRUE(container->children().empty());
  EXPECT_EQ(Pooled("PanelPoolLeft"), 2);
  EXPECT_EQ(Pooled("PanelPoolRight"), 1);
  EXPECT_FALSE(AnyEndAction()) << "a reset runs no end action";
}

TEST_F(PanelPoolTest, AtGameOverPooledPanelsGoBackWithinTheFrame) {
  Modules::FillPanelPools(3);
  ArmPowerUps();
  ShowFor(TypeItems::magnet, 10.0f);
  ShowFor(TypeItems::xpoint, 10.0f);
  Steps(2);
  Modules::statusGame = StatusGame::over;
  engine.Frame(paneltest::kStep);
  EXPECT_TRUE(container->children().empty());
  // Two of the three left panels were out, and both are back after the single frame at game over.
  // The steps that follow check that no end action comes later.
  EXPECT_EQ(Pooled("PanelPoolLeft"), 3);
  Steps(30);
  EXPECT_FALSE(AnyEndAction());
}

}  // namespace
