// The runner's floor probes on the small track: the floor below within reach, nothing below, a
// falling road piece, the floor search on the centre line, and leaving the floor.
#include "world/track/BonusRoadDown.h"
#include "runner/RunnerFixture.h"

namespace runner_test {
namespace {

class HeroMotionGround : public RunnerFixture {
 protected:
  HeroMotionGround() { Settle(); }
  // Holds the runner at a height (the probe point is 1 above its feet).
  void HoldAt(float y) {
    Body().isKinematic = true;
    heroObject->transform().SetPosition(Vec3(HeroX(), y, 0.0f));
  }
};

TEST_F(HeroMotionGround, TheRunnerStandsOnTheGround) {
  EXPECT_NEAR(HeroY(), kGroundTop, 0.05f);
  EXPECT_NEAR(hero->GetGroundNear(), kGroundTop, 1e-3f);
  EXPECT_TRUE(hero->CheckNearGround(5.5f));
}

TEST_F(HeroMotionGround, AFloorIsNearWithinTheReachBelowTheProbe) {
  struct Case {
    float heroY;
    float reach;
    bool near;
  };
  // The probe is 1 above the feet; the floor's top is at -1.
  for (const Case& c : {Case{kGroundTop, 5.5f, true}, Case{3.0f, 5.5f, true}, Case{3.6f, 5.5f, false},
                        Case{9.0f, 5.5f, false}, Case{9.0f, 12.0f, true}}) {
    SCOPED_TRACE(c.heroY);
    HoldAt(c.heroY);
    EXPECT_EQ(hero->CheckNearGround(c.reach), c.near);
  }
}

TEST_F(HeroMotionGround, NothingBelowIsNoReasonToFall) {
  GameObject::DestroyImmediate(ground);
  HoldAt(0.0f);
  EXPECT_TRUE(hero->CheckNearGround(5.5f));
  EXPECT_FLOAT_EQ(hero->GetGroundNear(), 0.0f);
}

TEST_F(HeroMotionGround, AFallingRoadPieceIsFloorUntilItsTrapDropStarts) {
  GameObject::DestroyImmediate(ground);
  GameObject* piece = MakeBox("RoadPanel", Vec3(0.0f, -40.0f, 0.0f), Vec3(10.0f, 1.0f, 10.0f), content::kLayerTerrain);
  auto* road = piece->AddComponent<BonusRoadDown>();
  HoldAt(0.0f);
  EXPECT_TRUE(hero->CheckNearGround(5.5f));  // far below, but a road piece
  road->startRunTrap = true;
  EXPECT_FALSE(hero->CheckNearGround(5.5f));
}

TEST_F(HeroMotionGround, TheFloorSearchLooksThroughBarriersOnTheCentreLine) {
  HoldAt(8.0f);
  AddBarrier("Train", Vec3(0.0f, 1.0f, 0.0f), Vec3(3.0f, 4.0f, 20.0f));
  EXPECT_NEAR(hero->GetGroundNear(), kGroundTop, 1e-3f);
  Barrier roof = AddBarrier("Roof", Vec3(0.0f, 4.0f, 0.0f), Vec3(3.0f, 1.0f, 20.0f));
  roof.info->neverDestroy = true;
  EXPECT_NEAR(hero->GetGroundNear(), 4.5f, 1e-3f);
  // From a side lane the search still runs down the centre line.
  heroObject->transform().SetPosition(Vec3(5.0f, 8.0f, 0.0f));
  EXPECT_NEAR(hero->GetGroundNear(), 4.5f, 1e-3f);
}

TEST_F(HeroMotionGround, LeavingTheFloorStoodOnWithNothingWithinReachStartsAFall) {
  camera->timeFollow = 0.9f;
  hero->checkEnterExitCol = HeroController::IdentityOf(*ground);
  HoldAt(6.0f);  // the contact has ended over a drop
  Body().isKinematic = false;
  hero->LeaveFloor(HeroController::IdentityOf(*ground) + 1);
  EXPECT_FALSE(hero->checkFalling);  // another object
  hero->LeaveFloor(HeroController::IdentityOf(*ground));
  EXPECT_TRUE(hero->checkFalling);
  EXPECT_EQ(hero->statusHero, StatusHero::fall);
  EXPECT_FLOAT_EQ(Body().velocity().y, -7.0f * Modules::speedGame * hero->numSpeedAct);
  EXPECT_FLOAT_EQ(camera->timeFollow, camera->originTimeFollow);
  Frames(1);
  EXPECT_EQ(PlayingClip(), "FallNormal");
}

TEST_F(HeroMotionGround, LeavingTheFloorIsIgnoredWhileAnActionMovesTheRunner) {
  struct Case {
    const char* name;
    bool HeroController::*flag;
  };
  for (const Case& c : {Case{"lane change", &HeroController::mesStartMove}, Case{"rise", &HeroController::mesStartJump},
                        Case{"push-back", &HeroController::mesStartBack}}) {
    SCOPED_TRACE(c.name);
    hero->checkFalling = false;
    hero->checkEnterExitCol = HeroController::IdentityOf(*ground);
    HoldAt(6.0f);
    hero->*c.flag = true;
    hero->LeaveFloor(HeroController::IdentityOf(*ground));
    EXPECT_FALSE(hero->checkFalling);
    hero->*c.flag = false;
  }
}

TEST_F(HeroMotionGround, LeavingTheFloorOntoAFloorWithinReachOnlyPushesDown) {
  hero->checkEnterExitCol = HeroController::IdentityOf(*ground);
  hero->LeaveFloor(HeroController::IdentityOf(*ground));
  EXPECT_FALSE(hero->checkFalling);
  EXPECT_EQ(hero->statusHero, StatusHero::run);
  EXPECT_LT(Body().velocity().y, 0.0f);
}

}  // namespace
}  // namespace runner_test
