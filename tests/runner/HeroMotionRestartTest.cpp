// The runner's restart, its timed calls (the pursuer's distance recovery and the ceiling probe)
// and the menu-only copies.
#include "world/cosmetic/ShadowFixed.h"
#include "runner/RunnerFixture.h"

namespace runner_test {
namespace {

using HeroMotionRestart = RunnerFixture;

TEST_F(HeroMotionRestart, TheRestartPutsTheRunnerOnTheCentreLaneRunning) {
  Settle();
  hero->MoveRight(false);
  Frames(3);
  hero->MoveUp(false);
  Frames(3);
  // These fields are moved away from their restart values by hand, so the checks below can pass
  // only if ReStart writes each of them back.
  hero->addMoreMove = 2;
  hero->handleJumpSkisWall = 1;
  hero->overBonusRoad = true;
  hero->statusHero = StatusHero::fallA;
  hero->typeAniRun = TypeAniRun::runSkisMagnet;
  camera->timeFollow = 0.01f;
  // Taken in the middle of the jump, directly before the restart. No frame runs until the clip
  // check, so the values in between are what ReStart itself sets.
  const float y = HeroY();

  hero->ReStart();
  EXPECT_FLOAT_EQ(HeroX(), 0.0f);
  EXPECT_FLOAT_EQ(HeroY(), y);  // the height is kept
  EXPECT_FLOAT_EQ(HeroPosition().z, 0.0f);
  EXPECT_EQ(hero->GetOldPoint(), HeroPosition());
  EXPECT_EQ(hero->numberLaneOld, 0);
  EXPECT_EQ(hero->numberLaneNew, 0);
  EXPECT_FALSE(hero->mesStartMove);
  EXPECT_TRUE(hero->doneMoveLeftRight);
  EXPECT_FALSE(hero->mesStartJump);
  EXPECT_TRUE(hero->doneJumpHero);
  EXPECT_TRUE(hero->doneBackHero);
  EXPECT_EQ(hero->addMoreMove, 0);
  EXPECT_EQ(hero->handleJumpSkisWall, 0);
  EXPECT_FALSE(hero->overBonusRoad);
  EXPECT_EQ(hero->statusHero, StatusHero::run);
  EXPECT_EQ(hero->typeAniRun, TypeAniRun::runNormal);
  EXPECT_FLOAT_EQ(camera->timeFollow, camera->originTimeFollow);
  EXPECT_FLOAT_EQ(Body().velocity().y, -7.0f * Modules::speedGame * hero->numSpeedAct);
  Frames(1);
  EXPECT_EQ(PlayingClip(), "RunNormal");
  EXPECT_FLOAT_EQ(Clip("RunNormal")->speed, 1.75f);
  EXPECT_EQ(Clip("RunNormal")->wrapMode, platform::WrapMode::loop);
}

TEST_F(HeroMotionRestart, TheRestartReplacesEveryPendingTimedCall) {
  hero->Invoke("RemoveGuide", 0.2f);
  hero->ReStart();
  EXPECT_FALSE(hero->IsInvoking("RemoveGuide"));
  EXPECT_TRUE(hero->IsInvoking("UpdateFarEnemy"));
  EXPECT_TRUE(hero->IsInvoking("CheckCeintBlock"));
  // Well past the 0.2 s of the cancelled call; the guide still being active shows that the call
  // never ran.
  Step(0.5f);
  EXPECT_TRUE(guide->activeSelf());
}

TEST_F(HeroMotionRestart, ThePursuerDropsBackAStepAfterTheRestartUpToFar) {
  // The distance runs up to 2, the farthest: a start of 0 ends at 1, 1 ends at 2, and 2 stays at
  // 2.
  for (int start : {0, 1, 2}) {
    SCOPED_TRACE(start);
    Modules::distanceEnemy = start;
    hero->ReStart();
    // The steps end 0.1 s before the call is due, 0.1 s after it, and then a full period later. A
    // repeating call would have fired a second time by that last check and turned a start of 0
    // into 2.
    Step(static_cast<float>(Modules::timeFarEnemy) - 0.1f);
    EXPECT_EQ(Modules::distanceEnemy, start);
    Step(0.2f);
    EXPECT_EQ(Modules::distanceEnemy, std::min(start + 1, 2));
    Step(static_cast<float>(Modules::timeFarEnemy));
    EXPECT_EQ(Modules::distanceEnemy, std::min(start + 1, 2));  // one shot
  }
}

TEST_F(HeroMotionRestart, TheCeilingProbeLocksTheHeadStartUnderAnythingButScenery) {
  struct Case {
    const char* name;
    int ceilingLayer;  // -1: nothing overhead
    const char* guide;
    bool bonusRoad;
    bool startAllowed;
    bool allowed;  // after the probe
  };
  // The starting value matters as much as the ceiling. Free sky turns false into true and a
  // barrier or ground layer turns true into false, while scenery, the tutorial and the bonus road
  // leave the value as it was. The two scenery rows differ only in their start to show this.
  const Case cases[] = {
      {"nothing overhead", -1, "NO", false, false, true},
      {"a barrier overhead", content::kLayerBarrier, "NO", false, true, false},
      {"the ground's layer overhead", content::kLayerTerrain, "NO", false, true, false},
      {"scenery overhead", platform::Layers::kDefault, "NO", false, false, false},
      {"scenery overhead, allowed", platform::Layers::kDefault, "NO", false, true, true},
      {"the tutorial", content::kLayerBarrier, "YES", false, true, true},
      {"the bonus road", -1, "NO", true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A negative layer builds no ceiling, and the null pointer then skips the clean-up at the end
    // of the case.
    GameObject* ceiling = c.ceilingLayer >= 0 ? AddCeiling("Ceiling", 6.0f, c.ceilingLayer) : nullptr;
    Modules::gameGuide = c.guide;
    Modules::useBonus = c.bonusRoad;
    Modules::allowUseHoverbike = c.startAllowed;
    hero->ReStart();
    Step(0.4f);
    EXPECT_EQ(Modules::allowUseHoverbike, c.startAllowed);  // first probe after 0.5 s
    Step(0.2f);
    EXPECT_EQ(Modules::allowUseHoverbike, c.allowed);
    // Destroyed at once so that it does not hang over the next case, which probes from the same
    // place.
    if (ceiling != nullptr) GameObject::DestroyImmediate(ceiling);
  }
}

TEST_F(HeroMotionRestart, TheCeilingProbeRepeatsEveryHalfSecond) {
  hero->ReStart();
  Step(0.6f);
  EXPECT_TRUE(Modules::allowUseHoverbike);
  GameObject* ceiling = AddCeiling("Tunnel", 6.0f);
  // The checks fall at 0.6, 1.1 and 1.6 s after the restart, so each half-second step contains
  // just one probe, at 1.0 and 1.5 s. The lock therefore has to be both set and lifted by repeated
  // probes.
  Step(0.5f);
  EXPECT_FALSE(Modules::allowUseHoverbike);
  GameObject::DestroyImmediate(ceiling);
  Step(0.5f);
  EXPECT_TRUE(Modules::allowUseHoverbike);
}

TEST_F(HeroMotionRestart, AMenuCopyIgnoresRestartsAndDoesNothingEachFrame) {
  hero->SetupShowMenu(1);
  Frames(1);  // destruction takes effect at the end of the frame
  EXPECT_EQ(heroObject->GetComponent<platform::Rigidbody>(), nullptr);
  EXPECT_EQ(hero->myCollider.Get(), nullptr);
  // Away from the centre lane on purpose: a restart that took effect would put x back to 0.
  heroObject->transform().SetPosition(Vec3(3.0f, 2.0f, 0.0f));
  hero->ReStart();
  EXPECT_FLOAT_EQ(HeroX(), 3.0f);
  EXPECT_FALSE(hero->IsInvoking());
  // Fakes a lane change to the left in progress; if the copy still handled its frames, these flags
  // would pull it away from x = 3.
  hero->mesStartMove = true;
  hero->doneMoveLeftRight = false;
  hero->numberLaneNew = -1;
  Frames(5);
  EXPECT_FLOAT_EQ(HeroX(), 3.0f);
  EXPECT_FLOAT_EQ(HeroY(), 2.0f);  // no body: nothing falls
}

TEST_F(HeroMotionRestart, TheMenuLevelDecidesWhatTheCopyLoses) {
  struct Case {
    int level;
    bool body, collider, shadow;
  };
  // Each level takes away more: 0 keeps everything, 1 loses the body and the collider, and 2 loses
  // the shadow as well.
  for (const Case& c : {Case{0, true, true, true}, Case{1, false, false, true}, Case{2, false, false, false}}) {
    SCOPED_TRACE(c.level);
    // Every level works on a fresh copy, because a removed component would otherwise be missing
    // for the levels after it.
    GameObject* copy = GameObject::Instantiate(*heroObject);
    copy->AddComponent<ShadowFixed>();
    auto* controller = copy->GetComponent<HeroController>();
    controller->SetupShowMenu(c.level);
    Frames(1);
    EXPECT_EQ(controller->onlyShowMenu, c.level);
    EXPECT_EQ(copy->GetComponent<platform::Rigidbody>() != nullptr, c.body);
    // The collider sits on a child object, so the whole child has to be gone, not just a component
    // of the character.
    EXPECT_EQ(copy->FindChild("BodyCollider") != nullptr, c.collider);
    EXPECT_EQ(copy->GetComponent<ShadowFixed>() != nullptr, c.shadow);
    GameObject::DestroyImmediate(copy);
  }
}

}  // namespace
}  // namespace runner_test
