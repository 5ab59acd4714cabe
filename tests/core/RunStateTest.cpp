// The run's state owner: the transitions of the game state, the pursuer's distance between caught
// and far, the power-up flags by kind, the bonus road's offer, the race view and the Play request.
#include <gtest/gtest.h>

#include "core/ModulesFixture.h"
#include "state/RunState.h"

namespace {

using RunStateTest = ModulesFixture;
namespace run = Modules::RunState;

// The cases run one after another without a reset, so each transition starts from the state the
// row above it left. All six have to work whatever state came before.
TEST_F(RunStateTest, EachTransitionLeadsToItsState) {
  const struct {
    void (*enter)();
    StatusGame state;
  } cases[] = {{run::EnterStart, StatusGame::start},     {run::EnterPlay, StatusGame::play},
               {run::EnterOver, StatusGame::over},       {run::EnterFlyScene, StatusGame::flyScene},
               {run::EnterBonusEffect, StatusGame::bonusEffect}, {run::EnterStop, StatusGame::stop}};
  for (const auto& c : cases) {
    c.enter();
    EXPECT_EQ(Modules::statusGame, c.state);
  }
}

// The distance runs from 2, far, down to 0, caught. PursuerCloser returns the distance after the
// step, so from far it gives 1 and then 0. PursuerDropsBack adds one but is held at 2.
// PursuerCatches goes from 2 to 0 in one call, without passing 1.
TEST_F(RunStateTest, ThePursuerComesCloserAtEachStumbleAndDropsBackUpToFar) {
  run::PursuerFar();
  EXPECT_EQ(Modules::distanceEnemy, 2);
  EXPECT_EQ(run::PursuerCloser(), 1);
  run::PursuerDropsBack();
  EXPECT_EQ(Modules::distanceEnemy, 2);
  run::PursuerDropsBack();
  EXPECT_EQ(Modules::distanceEnemy, 2) << "never farther than far";
  EXPECT_EQ(run::PursuerCloser(), 1);
  EXPECT_EQ(run::PursuerCloser(), 0) << "two stumbles from far are the catch";
  run::PursuerFar();
  run::PursuerCatches();
  EXPECT_EQ(Modules::distanceEnemy, 0);
}

// Each row ties a kind to the address of its own flag, so a kind that set a neighbour's flag would
// leave its own false and fail here.
TEST_F(RunStateTest, EachPowerUpKindHasItsFlagAndARevivingRunEndsThemAll) {
  const struct {
    TypeItems kind;
    bool* flag;
  } cases[] = {{TypeItems::hoverboard, &Modules::useSkis}, {TypeItems::sneaker, &Modules::usePower},
               {TypeItems::magnet, &Modules::useMagnet},   {TypeItems::jetpack, &Modules::useRocket},
               {TypeItems::trampoline, &Modules::useJumper}, {TypeItems::xpoint, &Modules::useXPoint},
               {TypeItems::hoverbike, &Modules::useCable}, {TypeItems::roadBonus, &Modules::useBonus}};
  // The flags are not cleared between rows, so all eight are in force when the loop ends. That is
  // why useSkis can still be checked after the magnet ends, and why EndAllPowerUps has seven flags
  // left to clear.
  for (const auto& c : cases) {
    run::SetInForce(c.kind, true);
    EXPECT_TRUE(*c.flag) << static_cast<int>(c.kind);
  }
  run::SetInForce(TypeItems::magnet, false);
  EXPECT_FALSE(Modules::useMagnet);
  EXPECT_TRUE(Modules::useSkis) << "one kind's end leaves the others";
  run::EndAllPowerUps();
  for (const auto& c : cases) EXPECT_FALSE(*c.flag) << static_cast<int>(c.kind);
}

// Coin and balloon share the TypeItems enum with the power-ups but have no flag. The single check
// after both calls needs every flag to be false when the test begins.
TEST_F(RunStateTest, AKindThatIsNoPowerUpChangesNoFlag) {
  run::SetInForce(TypeItems::coin, true);
  run::SetInForce(TypeItems::balloon, true);
  EXPECT_FALSE(Modules::useSkis || Modules::usePower || Modules::useMagnet || Modules::useRocket ||
               Modules::useJumper || Modules::useXPoint || Modules::useCable || Modules::useBonus);
}

TEST_F(RunStateTest, TheBonusRoadIsOfferedUntilTakenAndTheRaceViewClears) {
  run::OfferBonusRoad();
  EXPECT_TRUE(Modules::startBonusRoad);
  run::TakeBonusRoad();
  EXPECT_FALSE(Modules::startBonusRoad);
  Modules::startViewOnline = true;
  run::ClearRaceView();
  EXPECT_FALSE(Modules::startViewOnline);
}

// TakeAutoPlay returns the request and clears it in the same call, so a second caller gets false
// until AskForAutoPlay is called again.
TEST_F(RunStateTest, APlayRequestIsTakenOnce) {
  EXPECT_FALSE(run::TakeAutoPlay());
  run::AskForAutoPlay();
  EXPECT_TRUE(Modules::autoTapPlay);
  EXPECT_TRUE(run::TakeAutoPlay());
  EXPECT_FALSE(run::TakeAutoPlay()) << "the request is used up";
}

}  // namespace
