// The runner's clip choice as a plain part: each role's clip in each run set, the sets without
// one, the draw from a role's list, and the predicates on the clip that plays.
#include <gtest/gtest.h>

#include <set>

#include "platform/Random.h"
#include "world/runner/HeroClips.h"

namespace {

using R = TypeAniRun;

// Drives HeroClips without an engine or a scene, by writing its public fields and reading what it
// answers. A selected run set leads to a Choice, which holds a role and its candidate clips, and
// Pick turns that into one clip name. The role that plays is a separate field, which the
// predicates read. Only clips that the tests ask for are named.
class HeroClipsTest : public testing::Test {
 protected:
  HeroClipsTest() {
    clips.aniLeftNormal = "LeftNormal";
    clips.aniRightSkisMagnet = "RightSkisMagnet";
    clips.aniLeftCable = {"CableLeftA", "CableLeftB"};
    clips.aniJumpPower = {"JumpPower"};
    clips.aniJumpSkis = {"JumpSkis"};
    clips.aniDownMagnet = {"DownMagnet"};
    clips.aniFallSkis = "FallSkis";
    clips.aniRunJumper = "RunJumper";
  }
  HeroClips clips;
};

TEST_F(HeroClipsTest, EachRoleHasItsClipInTheSelectedRunSet) {
  const struct {
    R set;
    // Plain function pointers let one table hold methods with different arguments. Such lambdas
    // cannot capture, so the clips come in as a parameter.
    HeroClips::Choice (*choose)(const HeroClips&);
    R role;
    const char* clip;
  } cases[] = {
      {R::runNormal, [](const HeroClips& c) { return c.SideStepOf(true); }, R::moveNormalLeft, "LeftNormal"},
      {R::runSkisMagnet, [](const HeroClips& c) { return c.SideStepOf(false); }, R::moveSkisMagnetRight, "RightSkisMagnet"},
      {R::runNormal, [](const HeroClips& c) { return c.JumpOf(true); }, R::jumpPower, "JumpPower"},
      {R::runSkis, [](const HeroClips& c) { return c.JumpOf(false); }, R::jumpSkis, "JumpSkis"},
      {R::runMagnet, [](const HeroClips& c) { return c.RollOf(); }, R::downMagnet, "DownMagnet"},
      {R::runSkis, [](const HeroClips& c) { return c.FallOf(); }, R::fallSkis, "FallSkis"},
  };
  for (const auto& c : cases) {
    // The set must be selected before choosing, because the choice depends on it: the same JumpOf
    // call gives another role in another set.
    clips.typeAniRun = c.set;
    const HeroClips::Choice choice = c.choose(clips);
    EXPECT_EQ(choice.role, c.role) << c.clip;
    EXPECT_EQ(HeroClips::Pick(choice), c.clip);
  }
  EXPECT_EQ(clips.RunClipOf(R::runJumper), "RunJumper");
  EXPECT_EQ(clips.RunClipOf(R::runBonus), "") << "the bonus road has no run clip of a set";
}

TEST_F(HeroClipsTest, TheRidesHaveNoJumpRollOrFallAndTheTrampolineNoSideStep) {
  for (R set : {R::runRocket, R::runCable, R::runJumper}) {
    clips.typeAniRun = set;
    EXPECT_EQ(clips.JumpOf(false).role, R::none);
    EXPECT_EQ(clips.RollOf().role, R::none);
    EXPECT_EQ(clips.FallOf().role, R::none);
  }
  // Only the trampoline is checked for a missing side step; the cable ride has one, as the next
  // test shows.
  clips.typeAniRun = R::runJumper;
  EXPECT_EQ(clips.SideStepOf(true).role, R::none);
  EXPECT_EQ(HeroClips::Pick({}), "") << "no choice is no clip";
}

TEST_F(HeroClipsTest, AListedRoleDrawsEachOfItsClips) {
  clips.typeAniRun = R::runCable;
  // The fixed seed makes each run draw the same sequence. With two equally likely clips, 40 draws
  // would miss one with a chance of only 2 × 0.5^40, and the set drops the repeats.
  platform::Random::Seed(7);
  std::set<std::string> drawn;
  for (int i = 0; i < 40; ++i) drawn.insert(HeroClips::Pick(clips.SideStepOf(true)));
  EXPECT_EQ(drawn, (std::set<std::string>{"CableLeftA", "CableLeftB"}));
  EXPECT_EQ(HeroClips::DrawClip({}), "") << "an empty list is a missing clip";
}

TEST_F(HeroClipsTest, TheGroundSetFollowsTheBoardAndTheMagnet) {
  EXPECT_EQ(HeroClips::GroundSet(false, false), R::runNormal);
  EXPECT_EQ(HeroClips::GroundSet(false, true), R::runMagnet);
  EXPECT_EQ(HeroClips::GroundSet(true, false), R::runSkis);
  EXPECT_EQ(HeroClips::GroundSet(true, true), R::runSkisMagnet);
}

TEST_F(HeroClipsTest, ThePredicatesReadTheRoleThatPlays) {
  // The rows include the borderline roles: runBonus does not count as a run clip despite its name,
  // and fallJumper counts for PlaysJumpOrFall but not for PlaysJump, which tells those two apart.
  const struct {
    R playing;
    bool run, jumpOrFall, jump;
  } cases[] = {{R::runNormal, true, false, false}, {R::runJumper, true, false, false},
               {R::runBonus, false, false, false}, {R::jumpNormal, false, true, true},
               {R::jumpSkisMagnetPower, false, true, true}, {R::fallJumper, false, true, false},
               {R::moveNormalLeft, false, false, false}, {R::dieCatch, false, false, false}};
  for (const auto& c : cases) {
    // Only the playing role changes here; typeAniRun stays as it was, so the answers cannot come
    // from the selected set.
    clips.mesAniRunNow = c.playing;
    EXPECT_EQ(clips.PlaysRunClip(), c.run) << static_cast<int>(c.playing);
    EXPECT_EQ(clips.PlaysJumpOrFall(), c.jumpOrFall) << static_cast<int>(c.playing);
    EXPECT_EQ(clips.PlaysJump(), c.jump) << static_cast<int>(c.playing);
  }
}

}  // namespace
