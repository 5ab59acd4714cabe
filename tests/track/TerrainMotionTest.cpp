// The scheduler's late step: motion by the game speed, recycling, the distance score and its
// text, the states in which the world moves, the game-over knock-back and the speed ramps.
#include <gtest/gtest.h>

#include "platform/Text.h"
#include "track/TerrainScene.h"

namespace terrain_test {
namespace {

// Drives the track scheduler one frame at a time and checks what its late step does to segment
// positions, the shown list, the score and the game speed. The fixture lays four segments of
// lengths 10 and 20 with ResetTerrain and then switches the game to play, so a test starts with
// the world free to move and the first UpdateSpeedMap call already pending. Tests set the shared
// Modules fields, run engine.Frame and read the result from listShowTerrain or from Modules again.
class TerrainMotionTest : public TerrainScene {
 protected:
  TerrainMotionTest() {
    AddDesign({"A", 10.0f});
    AddDesign({"B", 20.0f});
    AddScene({"A", "B", "A", "B", "A", "B"});
    BuildPool();
    AddScheduler();
    terrain->ResetTerrain();
    Modules::statusGame = StatusGame::play;
  }
};

TEST_F(TerrainMotionTest, WorldMovesBySpeedTimesFrameTimeAndScoresTheDistance) {
  Modules::speedGame = 2.0f;
  Modules::speedAddMoreUse = 1.5f;
  Modules::xPointPlayer = 3;
  terrain->pointBySpeed = 2.0f;
  const float before = Z(terrain->listShowTerrain[1]);
  engine.Frame(0.1f);
  // The 0.75 is a fixed factor on the speed. Here d = 0.75 * 2 * 1.5 * 0.1 = 0.225, and the score
  // gained is 0.225 * 2 * 3 = 1.35: distance weighted by pointBySpeed and xPointPlayer.
  const float d = 0.75f * 2.0f * 1.5f * 0.1f;
  EXPECT_NEAR(Z(terrain->listShowTerrain[1]), before - d, 1e-5f);
  EXPECT_NEAR(Modules::scorePlayer, d * 2.0f * 3.0f, 1e-5f);
}

TEST_F(TerrainMotionTest, WorldStandsStillOutsidePlayAndUnderTheBonusEffect) {
  Modules::speedGame = 5.0f;
  platform::GameObject* effect = platform::GameObject::Create("BGEffectBonus");
  Modules::panelBGEffectBonus = effect;
  struct Case {
    StatusGame status;
    bool effectShown;
    bool afterDown;
    bool moves;
  };
  // In play, a shown bonus effect halts the world unless runAffterDownBonus is set; the
  // bonusEffect state moves it just as play does. The cases share one track, so each compares
  // against a position read right before its own frame.
  const Case cases[] = {
      {StatusGame::menu, false, false, false},    {StatusGame::start, false, false, false},
      {StatusGame::flyScene, false, false, false}, {StatusGame::play, false, false, true},
      {StatusGame::bonusEffect, false, false, true}, {StatusGame::play, true, false, false},
      {StatusGame::play, true, true, true},
  };
  for (const Case& c : cases) {
    Modules::statusGame = c.status;
    effect->SetActive(c.effectShown);
    Modules::runAffterDownBonus = c.afterDown;
    const float before = Z(terrain->listShowTerrain[1]);
    engine.Frame(0.02f);
    EXPECT_EQ(Z(terrain->listShowTerrain[1]) != before, c.moves) << static_cast<int>(c.status);
  }
}

TEST_F(TerrainMotionTest, AtMostOneSegmentIsRecycledPerFrame) {
  // Push the whole track far behind the runner: two segments are due at once.
  for (const auto& ref : terrain->listShowTerrain) ref->transform().Translate(platform::Vec3(0, 0, -200.0f));
  const TerrainInformation* secondBefore = terrain->listShowTerrain[1].Get();
  Modules::speedGame = 0.0f;
  engine.Frame(0.02f);
  EXPECT_EQ(terrain->listShowTerrain.size(), 4u);
  // The former second segment now leads and the count is still four, so exactly one was retired
  // and one laid, although the new leader is far behind as well.
  EXPECT_EQ(terrain->listShowTerrain[0].Get(), secondBefore);
}

TEST_F(TerrainMotionTest, SegmentIsRetiredOnceHalfItsLengthAndTheMarginArePassed) {
  Modules::speedGame = 0.0f;
  const TerrainInformation* first = terrain->listShowTerrain[0].Get();
  auto& t = terrain->listShowTerrain[0]->transform();
  // For length 10 the limit is -5 - 15 = -20. At -19.99 the segment stays; at exactly -20 it goes,
  // so the limit itself counts as passed. Speed zero keeps the frame from shifting the position
  // set here.
  t.SetPosition(platform::Vec3(0, 0, -0.5f * 10.0f - 15.0f + 0.01f));
  engine.Frame(0.02f);
  EXPECT_EQ(terrain->listShowTerrain[0].Get(), first);
  t.SetPosition(platform::Vec3(0, 0, -0.5f * 10.0f - 15.0f));
  engine.Frame(0.02f);
  EXPECT_NE(terrain->listShowTerrain[0].Get(), first);
  // A retired segment is only switched off, not destroyed, which is why the pointer can still be
  // read here.
  EXPECT_FALSE(first->gameObject()->activeSelf());
}

TEST_F(TerrainMotionTest, GameOverKnocksTheWorldBackInFixedStepsThenStops) {
  Modules::statusGame = StatusGame::over;
  const float start = Z(terrain->listShowTerrain[0]);
  // Twelve steps of 0.25 add up to exactly 3, with no rounding since 0.25 is exact in binary. The
  // effect flag needs more than 3, so it is raised by the thirteenth frame, after which the world
  // no longer moves.
  for (int frame = 1; frame <= 12; ++frame) {
    engine.Frame(0.05f);  // the step does not depend on frame time
    EXPECT_NEAR(Z(terrain->listShowTerrain[0]), start + 0.25f * static_cast<float>(frame), 1e-4f);
    EXPECT_TRUE(Modules::getPointFirst);
    EXPECT_FALSE(Modules::runGameOverEffect) << frame;  // exactly 3: not yet beyond
  }
  engine.Frame(0.05f);
  EXPECT_TRUE(Modules::runGameOverEffect);
  const float end = Z(terrain->listShowTerrain[0]);
  engine.Frame(0.05f);
  EXPECT_EQ(Z(terrain->listShowTerrain[0]), end);
  EXPECT_EQ(Modules::scorePlayer, 0.0f);
}

TEST_F(TerrainMotionTest, GameOverWithoutATrackEndsTheKnockBackAtOnce) {
  // Switched off before the list is cleared, so that no instance stays active without being shown.
  for (const auto& ref : terrain->listShowTerrain) ref->gameObject()->SetActive(false);
  terrain->listShowTerrain.clear();
  Modules::statusGame = StatusGame::over;
  engine.Frame(0.02f);
  EXPECT_TRUE(Modules::runGameOverEffect);
}

TEST_F(TerrainMotionTest, SpeedRampAtTheCeilingAddsOneStepThenClampsAndEnds) {
  // Drops the call that ResetTerrain scheduled, so the direct call below starts the only ramp in
  // progress.
  terrain->CancelInvoke();
  Modules::speedGame = Modules::maxSpeedGame;
  terrain->UpdateSpeedMap();
  EXPECT_FLOAT_EQ(Modules::speedGame, Modules::maxSpeedGame + 0.001f);
  EXPECT_TRUE(terrain->IsInvoking("UpdateSpeedMap"));
  Modules::statusGame = StatusGame::over;  // outside play the ramp only waits
  for (int frame = 0; frame < 160; ++frame) engine.Frame(0.02f);  // 3.2 s: one call while over
  EXPECT_FLOAT_EQ(Modules::speedGame, Modules::maxSpeedGame + 0.001f);
  EXPECT_TRUE(terrain->IsInvoking("UpdateSpeedMap"));
  Modules::statusGame = StatusGame::play;
  Modules::speedGame = Modules::maxSpeedGame + 0.001f;
  // The call made while over came at 3 s and scheduled the next for 6 s. This loop runs from 3.2 s
  // to at most 6.4 s, enough to reach it; finding the speed above the ceiling, it clamps and does
  // not reschedule.
  for (int frame = 0; frame < 160 && terrain->IsInvoking("UpdateSpeedMap"); ++frame) engine.Frame(0.02f);
  EXPECT_FALSE(terrain->IsInvoking("UpdateSpeedMap"));
  EXPECT_FLOAT_EQ(Modules::speedGame, Modules::maxSpeedGame);
}

TEST_F(TerrainMotionTest, SpeedRampStepsEveryThreeSecondsDuringPlay) {
  Modules::speedGame = 1.0f;
  // Steps fall at 3, 6 and 9 s, each adding 0.001; the spare 0.1 s absorbs rounding in the summed
  // frame times.
  for (int frame = 0; frame < 455; ++frame) engine.Frame(0.02f);  // 9.1 s: three steps
  EXPECT_NEAR(Modules::speedGame, 1.003f, 1e-5f);
}

TEST_F(TerrainMotionTest, BonusFlightRampClimbsToTheFirstValueAtOrAboveTen) {
  Modules::speedGame = 0.0f;
  // Outside play the pending UpdateSpeedMap leaves the speed alone, so the final value comes from
  // this ramp only.
  Modules::statusGame = StatusGame::menu;
  terrain->UpdateSpeedBack();
  for (int frame = 0; frame < 300; ++frame) engine.Frame(0.02f);
  EXPECT_FLOAT_EQ(Modules::speedGame, 10.5f);
  EXPECT_FALSE(terrain->IsInvoking("UpdateSpeedBack"));
}

}  // namespace
}  // namespace terrain_test
