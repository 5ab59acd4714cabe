// The timed power-ups on the runner (sneakers, magnet, hoverboard, x-point): their start, a
// second pickup while one runs, their panels' end actions, the magnet's and the hoverboard's run
// sets, the multiplier arithmetic, the revive's take-back, and the stocks with their caps.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "runner/PowerUpsFixture.h"
#include "state/ModulesHelpers.h"

namespace {

using namespace platform;
using poweruptest::PowerUpsFixture;

// Each test calls the hero's pickup, use or remove methods directly, then reads the shared Modules
// state, the models under the runner and the panels in the container. Time moves only when a test
// steps the engine through Frames or RunPanelOut, so checks made straight after a call see its
// immediate effect.
class PowerUpTimedTest : public PowerUpsFixture {
 protected:
  // Runs the panel of `kind` out: it closes, and its end action runs 0.3 s later.
  void RunPanelOut(TypeItems kind) {
    // The ASSERT lines in this helper return from the helper alone; a test that calls it goes on
    // to its own checks even when one of them fails.
    PanelShowUseItem* panel = PanelOfKind(kind);
    ASSERT_NE(panel, nullptr);
    // The Ref is taken before the panel closes because the raw panel pointer cannot be relied on
    // once its object is destroyed, while the Ref can still be asked.
    Ref<GameObject> object(panel->gameObject());
    panel->RemovePanel(true);
    // Steps until the object is no longer shown, for at most 40 frames. At 0.02 s a frame that is
    // 0.8 s, well past the 0.3 s delay, so a panel that never closes fails the next check instead
    // of hanging the test.
    for (int i = 0; i < 40 && Shown(object); ++i) engine.Frame(paneltest::kStep);
    ASSERT_FALSE(Shown(object)) << "the panel is gone";
  }
};

TEST_F(PowerUpTimedTest, SneakersAttachBothShoesOnceAndTheirPanelsEndTakesThemOff) {
  hero->RunFunctionItem(TypeItems::sneaker, 0.0f, false);
  EXPECT_TRUE(Modules::usePower);
  EXPECT_EQ(ModelCount("ShoeLeft"), 1);
  EXPECT_EQ(ModelCount("ShoeRight"), 1);
  // ModelCount searches the whole runner and this call searches only the bone. One in both places
  // means that the single left shoe hangs on the bone and nowhere else.
  EXPECT_EQ(CountNamed(*bone, "ShoeLeft"), 1) << "on the board bone, as the template's rule says";
  EXPECT_EQ(PanelCount(TypeItems::sneaker), 1);
  // Ten frames let the panel's clock move off zero, so that the later zero can only come from a
  // restart.
  Frames(10);
  hero->RunFunctionItem(TypeItems::sneaker, 0.0f, false);
  EXPECT_EQ(ModelCount("ShoeLeft"), 1) << "no second model";
  EXPECT_EQ(PanelCount(TypeItems::sneaker), 1);
  EXPECT_EQ(PanelOfKind(TypeItems::sneaker)->runTimeCool, 0) << "the panel's time restarted";
  RunPanelOut(TypeItems::sneaker);
  EXPECT_FALSE(Modules::usePower);
  // Counts cannot be negative, so a sum of zero proves that both shoes are off.
  EXPECT_EQ(ModelCount("ShoeLeft") + ModelCount("ShoeRight"), 0);
}

TEST_F(PowerUpTimedTest, TheMagnetAddsAndRemovesItsVariantOfEveryRunSet) {
  // Each row pairs a run set with its magnet variant. The jumper row maps to itself with a null
  // clip: the magnet still starts there, but neither the set nor the playing clip may change.
  const struct {
    TypeAniRun before, with;
    const char* clip;  // nullptr: the set and the clip stay
  } cases[] = {
      {TypeAniRun::runNormal, TypeAniRun::runMagnet, "RunMagnet"},
      {TypeAniRun::runSkis, TypeAniRun::runSkisMagnet, "RunSkisMagnet"},
      {TypeAniRun::runRocket, TypeAniRun::runRocketMagnet, "RunRocketMagnet"},
      {TypeAniRun::runCable, TypeAniRun::runCableMagnet, "RunCableMagnet"},
      {TypeAniRun::runJumper, TypeAniRun::runJumper, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.before));
    hero->typeAniRun = c.before;
    // A clip from outside the table makes both outcomes visible: the rows with a clip must replace
    // it, and the jumper row must leave it playing. No frame runs before the checks, so the 0.4 s
    // clip cannot end by itself.
    clips->Play("FallNormal");  // some other clip, such as a jump, is playing
    hero->mesAniRunNow = TypeAniRun::fallNormal;
    hero->RunFunctionItem(TypeItems::magnet, 0.0f, false);
    EXPECT_TRUE(Modules::useMagnet);
    EXPECT_EQ(ModelCount("Magnet"), 1);
    EXPECT_EQ(PanelCount(TypeItems::magnet), 1);
    EXPECT_EQ(hero->typeAniRun, c.with);
    if (c.clip) {
      EXPECT_EQ(PlayingClip(), c.clip) << "replaces the playing clip at once";
      // Run clips play at the capped speed of 1.75, not at the uncapped 3.0 that one-shot clips
      // get.
      EXPECT_FLOAT_EQ(PlayingSpeed(), kRunClipSpeed);
    } else {
      EXPECT_EQ(PlayingClip(), "FallNormal");
    }
    hero->RemoveMagnetItem(true);
    EXPECT_FALSE(Modules::useMagnet);
    EXPECT_EQ(ModelCount("Magnet"), 0);
    EXPECT_EQ(hero->typeAniRun, c.before);
    // Empties the container so that the next row's count of one panel comes from its own pickup
    // and not from a panel left by this row.
    ClearPanels();
  }
}

TEST_F(PowerUpTimedTest, RemoversWithoutTheClipStepKeepTheRunSet) {
  // The flags and the set are written by hand, without a pickup, so the removers work here with no
  // model worn and no panel open.
  Modules::useMagnet = true;
  Modules::useSkis = true;
  hero->typeAniRun = TypeAniRun::runSkisMagnet;
  // With false the remover clears its flag but leaves the set alone, even though runSkisMagnet
  // then names power-ups that are off. A caller that passes false has to choose the next run set
  // itself.
  hero->RemoveMagnetItem(false);
  EXPECT_EQ(hero->typeAniRun, TypeAniRun::runSkisMagnet);
  hero->RemoveSkisItem(false);
  EXPECT_EQ(hero->typeAniRun, TypeAniRun::runSkisMagnet);
  EXPECT_FALSE(Modules::useMagnet);
  EXPECT_FALSE(Modules::useSkis);
}

TEST_F(PowerUpTimedTest, TheMagnetsPanelEndSwitchesTheSetBackAndEndsARoll) {
  hero->RunFunctionItem(TypeItems::magnet, 0.0f, false);
  Frames(1);
  // Stands in for a roll in progress when the panel ends; nothing in this test starts a real one.
  hero->isDown = true;
  RunPanelOut(TypeItems::magnet);
  EXPECT_FALSE(Modules::useMagnet);
  EXPECT_EQ(hero->typeAniRun, TypeAniRun::runNormal);
  EXPECT_FALSE(hero->isDown) << "the roll ends";
}

// ---------------------------------------------------------------- hoverboard

TEST_F(PowerUpTimedTest, TheDoubleTapStartsTheHoverboardFromTheStockAndSavesItAtOnce) {
  Modules::totalSkis = 3;
  // The set and the flag must agree before the call, since together they describe a running
  // magnet. The board then has to lead to the combined set and not to plain runSkis.
  hero->typeAniRun = TypeAniRun::runMagnet;
  Modules::useMagnet = true;
  hero->UseSkis();
  EXPECT_TRUE(Modules::useSkis);
  EXPECT_EQ(Modules::totalSkis, 2);
  // No frame has run since UseSkis, so the new stock of 2 was written during the call itself.
  EXPECT_EQ(Stored("SaveSkis"), "2");
  EXPECT_EQ(ModelCount("Skis"), 1);
  ASSERT_NE(hero->skisNow.Get(), nullptr);
  // The worn copy is called "Skis" although its template is "SkisTemplate". Lookups by name depend
  // on this fixed name, whichever template is in use.
  EXPECT_EQ(hero->skisNow->name(), "Skis");
  EXPECT_EQ(PanelCount(TypeItems::hoverboard), 1);
  EXPECT_EQ(hero->typeAniRun, TypeAniRun::runSkisMagnet);
  // The set to run in and the clip playing now are separate: typeAniRun is already runSkisMagnet
  // while mesAniRunNow still reports the one-shot call clip.
  EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::callSkis);
  EXPECT_EQ(PlayingClip(), "CallSkis");
  EXPECT_FLOAT_EQ(PlayingSpeed(), kOneShotSpeed);
}

TEST_F(PowerUpTimedTest, WithoutACallClipTheSkisRunClipPlaysOnceAndTheSlowDownEnds) {
  Modules::totalSkis = 1;
  // Emptying the clip field makes UseSkis fall back to the run clip of the new set, here
  // "RunSkis".
  hero->aniCallSkis.clear();
  Modules::speedAddMoreUse = 0.5f;
  hero->UseSkis();
  EXPECT_EQ(hero->typeAniRun, TypeAniRun::runSkis);
  EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::runSkis);
  EXPECT_EQ(PlayingClip(), "RunSkis");
  EXPECT_FLOAT_EQ(PlayingSpeed(), kOneShotSpeed);
  // The wrap mode is checked as well as the speed, because this clip normally loops and here
  // stands in for a one-shot.
  EXPECT_EQ(clips->State("RunSkis")->wrapMode, WrapMode::once);
  EXPECT_EQ(Modules::speedAddMoreUse, 1.0f);
}

TEST_F(PowerUpTimedTest, TheDoubleTapDoesNothingWithoutABoardOutsidePlayOnTheBonusRoadOrDuringARide) {
  // Each row departs from a permitted start in one respect, so a failure points to one condition.
  // The first has no board, the next two a wrong game state, the following five one flag each, and
  // the last a tutorial at step 3.
  const struct {
    const char* situation;
    int boards;
    StatusGame state;
    bool bonus, rocket, jumper, cable, skis;
    const char* guide;
    int step;
  } cases[] = {
      {"no board", 0, StatusGame::play, false, false, false, false, false, "NO", 0},
      {"balloon flight", 2, StatusGame::flyScene, false, false, false, false, false, "NO", 0},
      {"start", 2, StatusGame::start, false, false, false, false, false, "NO", 0},
      {"bonus road", 2, StatusGame::play, true, false, false, false, false, "NO", 0},
      {"jetpack", 2, StatusGame::play, false, true, false, false, false, "NO", 0},
      {"trampoline", 2, StatusGame::play, false, false, true, false, false, "NO", 0},
      {"cable", 2, StatusGame::play, false, false, false, true, false, "NO", 0},
      {"board already on", 2, StatusGame::play, false, false, false, false, true, "NO", 0},
      {"tutorial before its hoverboard step", 2, StatusGame::play, false, false, false, false, false, "YES", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.situation);
    // Every input is written again for each row, so nothing set by the row before can be what
    // blocks the call.
    Modules::totalSkis = c.boards;
    Modules::statusGame = c.state;
    Modules::useBonus = c.bonus;
    Modules::useRocket = c.rocket;
    Modules::useJumper = c.jumper;
    Modules::useCable = c.cable;
    Modules::useSkis = c.skis;
    Modules::gameGuide = c.guide;
    Modules::stepGuide = c.step;
    hero->UseSkis();
    EXPECT_EQ(Modules::totalSkis, c.boards);
    // Compared with the row's own value because the "board already on" row starts with true and
    // must keep it. Its flag is set by hand, so even there no model or panel may appear.
    EXPECT_EQ(Modules::useSkis, c.skis);
    EXPECT_EQ(ModelCount("Skis"), 0);
    EXPECT_TRUE(Panels().empty());
  }
}

TEST_F(PowerUpTimedTest, TheHoverboardsPanelRunningOutEndsItAndARoll) {
  Modules::totalSkis = 1;
  Modules::useMagnet = true;
  hero->typeAniRun = TypeAniRun::runMagnet;
  hero->UseSkis();
  Frames(1);
  hero->isDown = true;
  RunPanelOut(TypeItems::hoverboard);
  EXPECT_FALSE(Modules::useSkis);
  EXPECT_EQ(ModelCount("Skis"), 0);
  // The board's end goes back to the magnet's set, not to runNormal, because useMagnet is still
  // on.
  EXPECT_EQ(hero->typeAniRun, TypeAniRun::runMagnet);
  EXPECT_EQ(PlayingClip(), "RunMagnet");
  EXPECT_FALSE(hero->isDown);
}

// ---------------------------------------------------------------- multiplier

TEST_F(PowerUpTimedTest, AnXPointDoublesTheMultiplierItFindsAndItsEndTakesExactlyThatBack) {
  for (int start : {1, 3, 7}) {
    SCOPED_TRACE(start);
    // The value is set afresh in each round. With 3, the pickup gives 6 and records a share of 3;
    // the second pickup must leave 6, not 12; the end gives 6 - 3 = 3.
    Modules::xPointPlayer = start;
    hero->RunFunctionItem(TypeItems::xpoint, 0.0f, false);
    EXPECT_EQ(Modules::xPointPlayer, 2 * start);
    EXPECT_EQ(Modules::numberXpoint, start);
    EXPECT_TRUE(Modules::useXPoint);
    hero->RunFunctionItem(TypeItems::xpoint, 0.0f, false);
    EXPECT_EQ(Modules::xPointPlayer, 2 * start) << "a second x-point only restarts the panel";
    EXPECT_EQ(PanelCount(TypeItems::xpoint), 1);
    Frames(1);
    RunPanelOut(TypeItems::xpoint);
    EXPECT_EQ(Modules::xPointPlayer, start);
    EXPECT_FALSE(Modules::useXPoint);
    // The share may be taken back once only. With a start of 3, a second subtraction would leave
    // 0.
    hero->RemoveXPointItem();
    EXPECT_EQ(Modules::xPointPlayer, start) << "ending it twice takes nothing more";
  }
}

TEST_F(PowerUpTimedTest, ABoughtScoreBoosterStaysWhenTheXPointEnds) {
  Modules::xPointPlayer = 2;
  hero->RunFunctionItem(TypeItems::xpoint, 0.0f, false);
  // The last argument marks the booster as bought: it raises the multiplier at once. With false,
  // as in the stock test below, the same item goes into totalScoreBooster instead.
  hero->RunFunctionItem(TypeItems::scoreBooster, 0.0f, true);
  EXPECT_EQ(Modules::xPointPlayer, 5);
  EXPECT_EQ(Modules::totalScoreBooster, 0) << "a bought booster is not a stock pickup";
  // Traced: 2 doubles to 4 with a share of 2, the booster makes 5, and the end subtracts the share
  // to leave 3. Halving 5 would give 2 and lose part of the booster.
  hero->RemoveXPointItem();
  EXPECT_EQ(Modules::xPointPlayer, 3) << "the starting value + 1";
}

TEST_F(PowerUpTimedTest, ARiseShowsItsAddedPointsEffectForItsMoment) {
  Modules::xPointPlayer = 1;
  hero->RunFunctionItem(TypeItems::scoreBooster, 0.0f, true);
  EXPECT_EQ(Modules::xPointPlayer, 2);
  // An ASSERT, because the next line indexes the first child and would read past the end of an
  // empty list.
  ASSERT_EQ(Modules::containEffectAddPoint->children().size(), 1u);
  EXPECT_EQ(Modules::containEffectAddPoint->children()[0]->FindChild("TextXPoint")->GetComponent<Text>()->text(), "+1");
  Frames(16);  // 0.32 s
  EXPECT_TRUE(Modules::containEffectAddPoint->children().empty()) << "the effect is gone";
}

TEST_F(PowerUpTimedTest, ARevivesResetTakesTheModelsAndTheXPointShareBack) {
  Modules::totalSkis = 1;
  hero->UseSkis();
  for (TypeItems kind : {TypeItems::sneaker, TypeItems::magnet, TypeItems::jetpack}) hero->RunFunctionItem(kind, 0.0f, false);
  // Order matters: the hoverbike takes the jetpack's model off, so the rocket has to be put back
  // by hand afterwards for both models to be worn when the reset runs.
  hero->RunFunctionItem(TypeItems::hoverbike, 0.0f, false);  // replaces the jetpack's model with the cable's
  Modules::itemRocket = PowerUpsFixture::MakeModel("RocketAgain");
  // "N01" is the body for which the fixture's templates carry a fitting rule, so the model finds
  // its place on the bone.
  hero->worn.Wear(*runner, "N01", *Modules::itemRocket, WornModels::Kind::rocket);
  Modules::xPointPlayer = 3;
  hero->RunFunctionItem(TypeItems::xpoint, 0.0f, false);
  // Guards the last check: if the x-point had not raised the value to 6, a final 3 would prove
  // nothing about the reset.
  ASSERT_EQ(Modules::xPointPlayer, 6);
  hero->ResetItemUse();
  for (const char* name : {"Skis", "ShoeLeft", "ShoeRight", "Magnet", "Rocket", "Cable"})
    EXPECT_EQ(ModelCount(name), 0) << name;
  EXPECT_EQ(Modules::xPointPlayer, 3);
}

// ---------------------------------------------------------------- the worn models

// Each power-up's model is worn on the bone while it runs, switched off (kept) when it ends, and
// the same object is worn again by the next take; models kept in advance are what takes show.
TEST_F(PowerUpTimedTest, APowerUpsModelIsWornOnItsBoneKeptHiddenAfterAndWornAgainByTheNextTake) {
  // The lambdas capture nothing, so they convert to plain function pointers and receive the hero
  // as an argument. Both shoes share one take and one end, but each gets its own row so that each
  // object is followed separately.
  struct Case {
    const char* model;
    void (*take)(HeroController&);
    void (*end)(HeroController&);
  };
  const Case cases[] = {
      {"ShoeLeft", [](HeroController& h) { h.RunFunctionItem(TypeItems::sneaker, 0.0f, false); },
       [](HeroController& h) { h.RemovePowerItem(); }},
      {"ShoeRight", [](HeroController& h) { h.RunFunctionItem(TypeItems::sneaker, 0.0f, false); },
       [](HeroController& h) { h.RemovePowerItem(); }},
      {"Magnet", [](HeroController& h) { h.RunFunctionItem(TypeItems::magnet, 0.0f, false); },
       [](HeroController& h) { h.RemoveMagnetItem(true); }},
      {"Rocket", [](HeroController& h) { h.RunFunctionItem(TypeItems::jetpack, 0.0f, false); },
       [](HeroController& h) { h.RemoveRocketItem(false); }},
      {"Cable", [](HeroController& h) { h.RunFunctionItem(TypeItems::hoverbike, 0.0f, false); },
       [](HeroController& h) { h.RemoveCableItem(false); }},
      {"Skis",
       [](HeroController& h) {
         // Refilled at every take, because UseSkis spends one board and each row takes twice.
         Modules::totalSkis = 1;
         h.UseSkis();
       },
       [](HeroController& h) { h.RemoveSkisItem(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    c.take(*hero);
    ASSERT_EQ(ModelCount(c.model), 1);
    Ref<GameObject> first(Modules::GetChildGameObject(*runner, c.model));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->parent(), bone) << "on the bone the template's rule names";
    EXPECT_TRUE(first->activeInHierarchy());
    c.end(*hero);
    // The Ref turns false when its object is destroyed, so this tells a model that is switched off
    // from one that is gone. ModelCount cannot, as it skips both.
    ASSERT_TRUE(first) << "kept, not destroyed";
    EXPECT_FALSE(first->activeSelf()) << "hidden once the power-up ends";
    EXPECT_EQ(ModelCount(c.model), 0);
    // The template's rule places the model at 0, so an offset of 7 shows whether the next take
    // applies the rule again or merely switches the object on.
    first->transform().localPosition = Vec3(7.0f);  // anything the next take must put right
    Frames(2);
    c.take(*hero);
    EXPECT_EQ(Modules::GetChildGameObject(*runner, c.model), first.Get()) << "the same object, worn again";
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->transform().localPosition, Vec3(0.0f)) << "posed by the rule again";
    EXPECT_EQ(ModelCount(c.model), 1);
    c.end(*hero);
    ClearPanels();
  }
}

TEST_F(PowerUpTimedTest, ModelsKeptInAdvanceAreHiddenAndAreTheOnesTakesShow) {
  hero->KeepPowerUpModels();
  std::vector<Ref<GameObject>> kept;
  // The order of the names fixes the indexes used below: kept[0] is the board and kept[3] the
  // magnet.
  for (const char* name : {"Skis", "ShoeLeft", "ShoeRight", "Magnet", "Rocket", "Cable"}) {
    SCOPED_TRACE(name);
    GameObject* model = Modules::GetChildGameObject(*runner, name);
    ASSERT_NE(model, nullptr) << "made in advance";
    EXPECT_FALSE(model->activeSelf()) << "and not shown";
    EXPECT_EQ(model->parent(), bone);
    kept.emplace_back(model);
  }
  hero->KeepPowerUpModels();
  EXPECT_EQ(Modules::GetChildGameObject(*runner, "Magnet"), kept[3].Get()) << "kept once";
  // The child list includes switched-off objects, unlike ModelCount, and the bone starts out
  // empty. Exactly six children therefore means one copy of each model.
  EXPECT_EQ(bone->children().size(), kept.size());
  hero->RunFunctionItem(TypeItems::magnet, 0.0f, false);
  Modules::totalSkis = 1;
  hero->UseSkis();
  EXPECT_TRUE(kept[3]->activeSelf());
  EXPECT_TRUE(kept[0]->activeSelf());
  EXPECT_EQ(hero->skisNow.Get(), kept[0].Get());
  EXPECT_EQ(bone->children().size(), kept.size()) << "no new copy";
}

TEST_F(PowerUpTimedTest, AnotherBoardTemplateReplacesTheKeptBoard) {
  // Two boards, because each of the two UseSkis calls spends one.
  Modules::totalSkis = 2;
  hero->UseSkis();
  // Holds the first board's copy so that its destruction can be seen after the second call, when
  // skisNow already points to another object.
  Ref<GameObject> old(hero->skisNow.Get());
  hero->RemoveSkisItem(true);
  hero->mySkis = MakeModel("OtherBoardTemplate");  // the player chose another board
  hero->UseSkis();
  EXPECT_FALSE(old) << "the copy of the old board goes";
  ASSERT_NE(hero->skisNow.Get(), nullptr);
  EXPECT_EQ(ModelCount("Skis"), 1);
  EXPECT_EQ(CountNamed(*bone, "Skis"), 1);
}

// ---------------------------------------------------------------- stocks

TEST_F(PowerUpTimedTest, StocksGrowByOneAndNeverPassTheirCaps) {
  // The stock is a pointer to the Modules counter, so one loop can set and read all five. A cap of
  // -1 selects the branch for kinds without a limit.
  struct Case {
    const char* name;
    TypeItems kind;
    int* stock;
    int cap;  // -1: none
  };
  const Case cases[] = {
      {"key", TypeItems::key, &Modules::totalKey, -1},
      {"hoverboard", TypeItems::hoverboard, &Modules::totalSkis, 9999},
      {"score booster", TypeItems::scoreBooster, &Modules::totalScoreBooster, 7},
      {"head start", TypeItems::headStart, &Modules::totalHeadStart, 10},
      {"mystery box", TypeItems::mysteryBox, &Modules::totalMysteryBox, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    *c.stock = 4;
    // Starting from 4 keeps the first pickup below the smallest cap, 7, so growth by one is seen
    // before any limit applies.
    hero->RunFunctionItem(c.kind, 0.0f, false);
    EXPECT_EQ(*c.stock, 5);
    if (c.cap > 0) {
      *c.stock = c.cap;
      hero->RunFunctionItem(c.kind, 0.0f, false);
      EXPECT_EQ(*c.stock, c.cap) << "taken at the cap, it is lost";
    } else {
      *c.stock = 100000;
      // 100000 lies above the largest cap in the table, 9999, so a limit of that size wrongly
      // applied to this kind would show.
      hero->RunFunctionItem(c.kind, 0.0f, false);
      EXPECT_EQ(*c.stock, 100001);
    }
  }
  EXPECT_EQ(Stored("SaveSkis"), "") << "stocks changed by pickups are not saved here";
}

TEST_F(PowerUpTimedTest, AKeyOrCoinAtTheTopOfTheIntRangeSaturates) {
  Modules::totalKey = INT_MAX;
  // A plain increment of INT_MAX is signed overflow, which C++ leaves undefined, so the pickup has
  // to stop at the top value.
  hero->RunFunctionItem(TypeItems::key, 0.0f, false);
  EXPECT_EQ(Modules::totalKey, INT_MAX);
  Modules::coinPlayer = INT_MAX;
  hero->RunFunctionItem(TypeItems::coin, 0.0f, false);
  EXPECT_EQ(Modules::coinPlayer, INT_MAX);
}

TEST_F(PowerUpTimedTest, ACoinCountsForTheRun) {
  Modules::coinPlayer = 41;
  hero->RunFunctionItem(TypeItems::coin, 0.0f, false);
  EXPECT_EQ(Modules::coinPlayer, 42);
}

TEST_F(PowerUpTimedTest, AMissingModelTemplateLeavesThePowerUpWorking) {
  // Two ways of having no usable model are covered: the magnet has no template at all, and the
  // left shoe has one that lacks a fitting rule.
  Modules::itemMagnet.Reset();
  Modules::itemShoeLeft = GameObject::CreateTemplate("ShoeWithoutRule");  // no rule for any body
  hero->RunFunctionItem(TypeItems::magnet, 0.0f, false);
  hero->RunFunctionItem(TypeItems::sneaker, 0.0f, false);
  EXPECT_TRUE(Modules::useMagnet);
  EXPECT_TRUE(Modules::usePower);
  EXPECT_EQ(ModelCount("Magnet"), 0);
  EXPECT_EQ(ModelCount("ShoeLeft"), 0);
  // The shoes are fitted independently: failing to place the left one must not stop the right one.
  EXPECT_EQ(ModelCount("ShoeRight"), 1);
  // The run set follows the power-up and not its model, so it changes even though no magnet is
  // worn.
  EXPECT_EQ(hero->typeAniRun, TypeAniRun::runMagnet);
}

}  // namespace
