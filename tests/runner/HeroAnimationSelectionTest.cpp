// Which clip the runner's model plays: the clip of each action for each run set with its speed
// and wrap mode, the run clips and their cap, the predicates, and the return to the run clip.
#include <set>

#include "runner/RunnerFixture.h"

namespace runner_test {
namespace {

using platform::WrapMode;

// Checks the clip choice by calling the runner's actions directly, with no input or track needed
// to trigger them. The table tests share one path: put a run set into typeAniRun, start an action,
// advance a frame, then compare the playing clip with the role in mesAniRunNow. Later tests let
// clips run out, or call SetReturnRunBasic themselves, to see what follows a clip. Since
// typeAniRun, the role and the Modules flags are shared state that outlives a single action, the
// tests write them before the call that reads them.
class HeroAnimationSelection : public RunnerFixture {
 protected:
  // Runs once the base constructor is done and before SetUp, so whatever Settle works on must
  // already exist when RunnerFixture's constructor returns.
  HeroAnimationSelection() { Settle(); }

  // Runs `start` with `set` selected, then checks the clip that plays: one of `clips` (a list
  // role draws one), its role, speed and wrap mode.
  template <class F>
  void ExpectClip(TypeAniRun set, F&& start, const std::vector<std::string>& clips, TypeAniRun role, float speed,
                  WrapMode wrap) {
    // Settling first ends what the previous case started. The set is written after it and before
    // start, because the action picks its clip from typeAniRun at the moment it is called.
    Settle();
    hero->typeAniRun = set;
    start();
    Frames(1);
    const std::string playing = PlayingClip();
    EXPECT_NE(std::find(clips.begin(), clips.end(), playing), clips.end()) << "plays " << playing;
    EXPECT_EQ(hero->mesAniRunNow, role);
    // PlayingClip is empty when nothing plays, and the two lines below dereference the clip.
    // ASSERT leaves only this helper, so the caller's loop still goes on to its next case.
    ASSERT_NE(Clip(playing), nullptr);
    EXPECT_FLOAT_EQ(Clip(playing)->speed, speed);
    EXPECT_EQ(Clip(playing)->wrapMode, wrap);
  }
  // Builds the names of a role that has two clips: Two("JumpNormal") gives JumpNormalA and
  // JumpNormalB, either of which ExpectClip accepts.
  static std::vector<std::string> Two(const std::string& name) { return {name + "A", name + "B"}; }
};

// The two cable sets draw from a pair of clips per side while the other sets have one clip per
// side, hence lists in the table. Both directions run for a set before the next one, and
// ExpectClip settles in between, so the right step does not start from the lane the left one was
// heading for.
TEST_F(HeroAnimationSelection, TheSideStepClipOfEachRunSet) {
  struct Case {
    TypeAniRun set;
    std::vector<std::string> left, right;
    TypeAniRun leftRole, rightRole;
  };
  const Case cases[] = {
      {TypeAniRun::runNormal, {"LeftNormal"}, {"RightNormal"}, TypeAniRun::moveNormalLeft, TypeAniRun::moveNormalRight},
      {TypeAniRun::runMagnet, {"LeftMagnet"}, {"RightMagnet"}, TypeAniRun::moveMagnetLeft, TypeAniRun::moveMagnetRight},
      {TypeAniRun::runSkis, {"LeftSkis"}, {"RightSkis"}, TypeAniRun::moveSkisLeft, TypeAniRun::moveSkisRight},
      {TypeAniRun::runSkisMagnet, {"LeftSkisMagnet"}, {"RightSkisMagnet"}, TypeAniRun::moveSkisMagnetLeft,
       TypeAniRun::moveSkisMagnetRight},
      {TypeAniRun::runRocket, {"LeftRocket"}, {"RightRocket"}, TypeAniRun::moveRocketLeft, TypeAniRun::moveRocketRight},
      {TypeAniRun::runRocketMagnet, {"LeftRocketMagnet"}, {"RightRocketMagnet"}, TypeAniRun::moveRocketMagnetLeft,
       TypeAniRun::moveRocketMagnetRight},
      {TypeAniRun::runCable, Two("LeftCable"), Two("RightCable"), TypeAniRun::moveCableLeft, TypeAniRun::moveCableRight},
      {TypeAniRun::runCableMagnet, Two("LeftCableMagnet"), Two("RightCableMagnet"), TypeAniRun::moveCableMagnetLeft,
       TypeAniRun::moveCableMagnetRight},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.set));
    ExpectClip(c.set, [&] { hero->MoveLeft(false); }, c.left, c.leftRole, 2.25f, WrapMode::once);
    ExpectClip(c.set, [&] { hero->MoveRight(false); }, c.right, c.rightRole, 2.25f, WrapMode::once);
  }
}

TEST_F(HeroAnimationSelection, TheTrampolineHasNoSideStep) {
  // (The floor contact has left the role at none while the run clip loops on.)
  const TypeAniRun before = hero->mesAniRunNow;
  // This set has no side-step clip, so the lane change must touch neither the clip nor the role.
  // The role is compared with the value read beforehand because it need not be runNormal at this
  // point.
  hero->typeAniRun = TypeAniRun::runJumper;
  hero->MoveLeft(false);
  Frames(1);
  EXPECT_EQ(PlayingClip(), "RunNormal");
  EXPECT_EQ(hero->mesAniRunNow, before);
}

// Being in the air must not hold the side step back: with doneJumpHero false the clip still has to
// change within one frame.
TEST_F(HeroAnimationSelection, DuringARideALaneChangeStartsTheRidesSideStep) {
  Modules::useRocket = true;
  hero->doneJumpHero = false;  // in the air on the jetpack
  hero->typeAniRun = TypeAniRun::runRocket;
  hero->MoveLeft(false);
  Frames(1);
  EXPECT_EQ(PlayingClip(), "LeftRocket");
}

// On foot the sneakers change the clip, its speed (5.25 to 6) and its wrap mode (once to loop). On
// the hoverboard they change only the clip and its role, so those rows keep 5.25 and once.
TEST_F(HeroAnimationSelection, TheJumpClipOfEachRunSetWithAndWithoutSneakers) {
  struct Case {
    TypeAniRun set;
    bool sneakers;
    std::string clips;
    TypeAniRun role;
    float speed;
    WrapMode wrap;
  };
  const Case cases[] = {
      {TypeAniRun::runNormal, false, "JumpNormal", TypeAniRun::jumpNormal, 5.25f, WrapMode::once},
      {TypeAniRun::runNormal, true, "JumpPower", TypeAniRun::jumpPower, 6.0f, WrapMode::loop},
      {TypeAniRun::runMagnet, false, "JumpMagnet", TypeAniRun::jumpMagnet, 5.25f, WrapMode::once},
      {TypeAniRun::runMagnet, true, "JumpMagnetPower", TypeAniRun::jumpMagnetPower, 6.0f, WrapMode::loop},
      {TypeAniRun::runSkis, false, "JumpSkis", TypeAniRun::jumpSkis, 5.25f, WrapMode::once},
      {TypeAniRun::runSkis, true, "JumpSkisPower", TypeAniRun::jumpSkisPower, 5.25f, WrapMode::once},
      {TypeAniRun::runSkisMagnet, false, "JumpSkisMagnet", TypeAniRun::jumpSkisMagnet, 5.25f, WrapMode::once},
      {TypeAniRun::runSkisMagnet, true, "JumpSkisMagnetPower", TypeAniRun::jumpSkisMagnetPower, 5.25f,
       WrapMode::once},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clips);
    // Set before ExpectClip, which settles the runner first; the sneaker rows hold only as long as
    // Settle leaves this flag alone.
    Modules::usePower = c.sneakers;
    ExpectClip(c.set, [&] { hero->MoveUp(false); }, Two(c.clips), c.role, c.speed, c.wrap);
  }
}

TEST_F(HeroAnimationSelection, TheRollClipOfEachGroundSet) {
  struct Case {
    TypeAniRun set;
    std::string clips;
    TypeAniRun role;
  };
  const Case cases[] = {
      {TypeAniRun::runNormal, "DownNormal", TypeAniRun::downNormal},
      {TypeAniRun::runMagnet, "DownMagnet", TypeAniRun::downMagnet},
      {TypeAniRun::runSkis, "DownSkis", TypeAniRun::downSkis},
      {TypeAniRun::runSkisMagnet, "DownSkisMagnet", TypeAniRun::downSkisMagnet},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clips);
    ExpectClip(c.set, [&] { hero->MoveDown(false); }, Two(c.clips), c.role, 3.0f, WrapMode::once);
  }
}

// Fall roles have a single clip instead of a pair, so the name is passed as a list of one. The
// fall must also set statusHero, which is checked apart from the clip.
TEST_F(HeroAnimationSelection, TheFallClipOfEachGroundSet) {
  struct Case {
    TypeAniRun set;
    std::string clip;
    TypeAniRun role;
  };
  const Case cases[] = {
      {TypeAniRun::runNormal, "FallNormal", TypeAniRun::fallNormal},
      {TypeAniRun::runMagnet, "FallMagnet", TypeAniRun::fallMagnet},
      {TypeAniRun::runSkis, "FallSkis", TypeAniRun::fallSkis},
      {TypeAniRun::runSkisMagnet, "FallSkisMagnet", TypeAniRun::fallSkisMagnet},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip);
    ExpectClip(c.set, [&] { hero->SetAniFalling(); }, {c.clip}, c.role, 3.0f, WrapMode::once);
    EXPECT_EQ(hero->statusHero, StatusHero::fall);
  }
}

// Covers sets that have neither a jump nor a fall clip. Both calls must leave the clip and the
// role as they were, yet the state still has to become fall: the state change may not depend on
// finding a clip.
TEST_F(HeroAnimationSelection, SetsWithoutAnActionClipKeepTheirClip) {
  for (TypeAniRun set : {TypeAniRun::runRocket, TypeAniRun::runCable, TypeAniRun::runJumper, TypeAniRun::runBonus}) {
    SCOPED_TRACE(static_cast<int>(set));
    Settle();
    hero->typeAniRun = set;
    hero->MoveUp(false);  // no ride flag: the jump itself is allowed
    hero->SetAniFalling();
    Frames(1);
    EXPECT_EQ(PlayingClip(), "RunNormal");
    EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::runNormal);
    EXPECT_EQ(hero->statusHero, StatusHero::fall);  // falling without a clip
  }
}

TEST_F(HeroAnimationSelection, EveryRunClipPlaysLoopingAtTheCappedSpeed) {
  const std::pair<TypeAniRun, const char*> sets[] = {
      {TypeAniRun::runNormal, "RunNormal"},         {TypeAniRun::runMagnet, "RunMagnet"},
      {TypeAniRun::runSkis, "RunSkis"},             {TypeAniRun::runSkisMagnet, "RunSkisMagnet"},
      {TypeAniRun::runRocket, "RunRocket"},         {TypeAniRun::runRocketMagnet, "RunRocketMagnet"},
      {TypeAniRun::runCable, "RunCable"},           {TypeAniRun::runCableMagnet, "RunCableMagnet"},
      {TypeAniRun::runJumper, "RunJumper"},
  };
  for (const auto& [set, clip] : sets) {
    SCOPED_TRACE(clip);
    hero->typeAniRun = set;
    // Clears the role left by the previous set, so the value checked below can only come from this
    // call.
    hero->mesAniRunNow = TypeAniRun::none;
    hero->SetReturnRunBasic(false);
    Frames(1);
    EXPECT_EQ(PlayingClip(), clip);
    EXPECT_EQ(hero->mesAniRunNow, set);
    EXPECT_FLOAT_EQ(Clip(clip)->speed, 1.75f);  // 3 capped to 1.75
    EXPECT_EQ(Clip(clip)->wrapMode, WrapMode::loop);
    EXPECT_EQ(hero->statusHero, StatusHero::run);
  }
}

TEST_F(HeroAnimationSelection, TheClipSpeedIsTheBaseTimesTheFactorPlusTheAdditionUnderTheCap) {
  struct Case {
    float more, add, cap, speed;
  };
  // The base speed is 3 and a negative cap means no cap. With factor 1 and addition 0.5 the speed
  // is 3 * 1 + 0.5 = 3.5, which a cap of 1.75 cuts to 1.75. With 0.5 and 0.25 it is 3 * 0.5 + 0.25
  // = 1.75, reached below the cap of 2 and so by the sum itself.
  for (const Case& c : {Case{1.0f, 0.0f, -1.0f, 3.0f}, Case{1.0f, 0.5f, -1.0f, 3.5f}, Case{1.0f, 0.5f, 1.75f, 1.75f},
                        Case{0.5f, 0.25f, 2.0f, 1.75f}, Case{2.0f, 0.0f, 10.0f, 6.0f}}) {
    SCOPED_TRACE(c.speed);
    hero->CallAniNew(hero->aniDieFront, TypeAniRun::dieFront, false, c.more, c.add, c.cap);
    EXPECT_FLOAT_EQ(Clip("DieFront")->speed, c.speed);
  }
  // The run clip takes its addition and its cap from these two fields: 3 + 0.5 = 3.5, which stays
  // under 5. The speed is written during the call, so no frame is needed before reading it.
  Modules::moreSpeedAni = 0.5f;
  Modules::maxSpeedAni = 5.0f;
  hero->SetReturnRunBasic(false);
  EXPECT_FLOAT_EQ(Clip("RunNormal")->speed, 3.5f);
}

TEST_F(HeroAnimationSelection, AMissingClipLeavesThePlayingClipAndItsRole) {
  hero->CallAniNew(hero->aniLeftNormal, TypeAniRun::moveNormalLeft, true, 1.0f, 0.0f, -1.0f);
  // With an unknown name the fall must not write its role. If the role were stored before the clip
  // is looked up, it would read fallNormal while LeftNormal plays on, and the predicates would
  // judge the wrong action.
  hero->aniFallNormal = "NoSuchClip";
  hero->SetAniFalling();
  Frames(1);
  EXPECT_EQ(PlayingClip(), "LeftNormal");
  EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::moveNormalLeft);
  hero->CallAniNew("", TypeAniRun::dieBack, false, 1.0f, 0.0f, -1.0f);
  EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::moveNormalLeft);
  // Emptying the runner's animation reference comes last because the runner can start no clip
  // afterwards. Both calls must cope with it: CallAniNew keeps the role and CallAniMenu reports a
  // time of 0.
  hero->aniHero.Reset();
  hero->CallAniNew(hero->aniDieBack, TypeAniRun::dieBack, false, 1.0f, 0.0f, -1.0f);
  EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::moveNormalLeft);
  EXPECT_FLOAT_EQ(hero->CallAniMenu(hero->aniIdleMenu, 1.0f, true), 0.0f);
}

TEST_F(HeroAnimationSelection, ListRolesDrawEveryClip) {
  std::set<std::string> drawn;
  // With an even pick between two clips, the chance that 20 draws miss one of them is 2 / 2^20,
  // about two in a million. Comparing whole sets also fails on a clip from outside the pair.
  for (int i = 0; i < 20; ++i) {
    // One frame is too short for a roll to finish, so its flag is cleared by hand to let the next
    // pass start a new one.
    hero->isDown = false;
    hero->MoveDown(false);
    Frames(1);
    drawn.insert(PlayingClip());
  }
  EXPECT_EQ(drawn, (std::set<std::string>{"DownNormalA", "DownNormalB"}));
}

TEST_F(HeroAnimationSelection, AOneShotClipReturnsToTheRunClipUnlessItIsAJumpOrFall) {
  hero->MoveLeft(false);
  ASSERT_TRUE(StepUntil(1.0f, [&] { return PlayingClip() == "RunNormal"; }));
  EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::runNormal);

  hero->MoveUp(false);
  // At its speed of 5.25 the jump clip lasts kClipLength / 5.25, so this wait is about three times
  // as long as needed. An ended jump leaves nothing playing and keeps its role until
  // SetReturnRunBasic is called.
  Step(kClipLength / 1.75f + 0.1f);  // the jump clip has ended in the air
  EXPECT_EQ(PlayingClip(), "");
  EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::jumpNormal);
  hero->SetReturnRunBasic(false);  // the landing brings it back
  EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::runNormal);
}

// The first step takes the runner from lane 0 to -1, and the queued step right must bring the
// target back to 0. Had the queue not run, numberLaneNew would still be -1.
TEST_F(HeroAnimationSelection, TheReturnToTheRunClipRunsTheQueue) {
  hero->MoveLeft(false);
  Frames(1);
  ASSERT_TRUE(StepUntil(1.0f, [&] { return hero->doneMoveLeftRight; }));
  // A cleared doneBackHero stands for a push-back under way, which makes the next step wait. It is
  // set again before the frame, so that nothing holds the queued step back when the run clip
  // returns.
  hero->doneBackHero = false;
  hero->MoveRight(true);  // queued behind a push-back
  hero->doneBackHero = true;
  hero->mesAniRunNow = TypeAniRun::none;  // as a contact leaves it
  clips->Stop();
  Frames(1);  // nothing plays in a role that is no run clip: the run clip returns, then the queue
  EXPECT_TRUE(hero->mesStartMove);
  EXPECT_EQ(hero->numberLaneNew, 0);
}

TEST_F(HeroAnimationSelection, AfterTheHoverboardCallTheSkisRunClipPlaysAndTheSlowDownEnds) {
  hero->typeAniRun = TypeAniRun::runSkis;
  // The slow-down and the fall state start at values other than those expected at the end, so the
  // checks prove that the end of the call clip wrote both.
  Modules::speedAddMoreUse = 0.5f;
  hero->statusHero = StatusHero::fall;
  hero->CallAniNew(hero->aniCallSkis, TypeAniRun::callSkis, false, 1.0f, 0.0f, -1.0f);
  ASSERT_TRUE(StepUntil(1.0f, [&] { return PlayingClip() == "RunSkis"; }));
  EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1.0f);
  EXPECT_EQ(hero->statusHero, StatusHero::run);
  EXPECT_FLOAT_EQ(Clip("RunSkis")->speed, 1.75f);
}

// The magnet set comes first to show that a return to a run clip without the board leaves it
// hidden; only then does the skis set have to make it active.
TEST_F(HeroAnimationSelection, TheSkisRunClipShowsTheBoardARideHid) {
  GameObject* board = GameObject::Create("Skis", heroObject);
  board->SetActive(false);
  hero->skisHide = board;
  hero->typeAniRun = TypeAniRun::runMagnet;
  hero->SetReturnRunBasic(false);
  EXPECT_FALSE(board->activeSelf());
  hero->typeAniRun = TypeAniRun::runSkisMagnet;
  hero->SetReturnRunBasic(false);
  EXPECT_TRUE(board->activeSelf());
}

// The two balloon clips end differently: the climb goes over into the looping Driver clip, while
// the landing also puts statusGame back to play. Without that second change the game would stay in
// flyScene after touchdown.
TEST_F(HeroAnimationSelection, AfterTheBalloonsClimbClipTheDriverLoopsAndAfterItsLandingPlayResumes) {
  Modules::statusGame = StatusGame::flyScene;
  hero->CallAniNew(hero->aniMoveUp, TypeAniRun::balloonUp, false, 1.0f, 0.0f, -1.0f);
  ASSERT_TRUE(StepUntil(1.0f, [&] { return PlayingClip() == "Driver"; }));
  EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::balloonDriver);
  EXPECT_FLOAT_EQ(Clip("Driver")->speed, 1.75f);
  EXPECT_EQ(Clip("Driver")->wrapMode, WrapMode::loop);

  hero->CallAniNew(hero->aniMoveDown, TypeAniRun::balloonDown, false, 1.0f, 0.0f, -1.0f);
  ASSERT_TRUE(StepUntil(1.0f, [] { return Modules::statusGame == StatusGame::play; }));
  EXPECT_EQ(PlayingClip(), "RunNormal");
}

TEST_F(HeroAnimationSelection, TheGroundSetFollowsTheHoverboardAndTheMagnet) {
  struct Case {
    bool skis, magnet;
    TypeAniRun set;
  };
  for (const Case& c : {Case{false, false, TypeAniRun::runNormal}, Case{false, true, TypeAniRun::runMagnet},
                        Case{true, false, TypeAniRun::runSkis}, Case{true, true, TypeAniRun::runSkisMagnet}}) {
    Modules::useSkis = c.skis;
    Modules::useMagnet = c.magnet;
    // Starts from a set that none of the cases expects, so a call that changed nothing could not
    // pass.
    hero->typeAniRun = TypeAniRun::runRocket;
    hero->SetAniAfterFall();
    EXPECT_EQ(hero->typeAniRun, c.set);
  }
}

// No ride flag is set here, so the answers depend on the role alone. A fall blocks the return to
// the run clip but permits a jump, whereas a jump role blocks both. runBonus does not count as a
// basic run clip although runJumper does.
TEST_F(HeroAnimationSelection, ThePredicatesReadTheCurrentRole) {
  struct Case {
    TypeAniRun role;
    bool runBasic, returnRun, jump;
  };
  const Case cases[] = {
      {TypeAniRun::none, false, true, true},         {TypeAniRun::idleMenu, false, true, true},
      {TypeAniRun::runNormal, true, true, true},     {TypeAniRun::runJumper, true, true, true},
      {TypeAniRun::runBonus, false, true, true},     {TypeAniRun::jumpNormal, false, false, false},
      {TypeAniRun::jumpSkisMagnetPower, false, false, false}, {TypeAniRun::fallNormal, false, false, true},
      {TypeAniRun::fallJumper, false, false, true},  {TypeAniRun::moveNormalLeft, false, true, true},
      {TypeAniRun::dieCatch, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.role));
    hero->mesAniRunNow = c.role;
    EXPECT_EQ(hero->CheckAniRunBasic(), c.runBasic);
    EXPECT_EQ(hero->CheckAniAllowReturnRun(), c.returnRun);
    EXPECT_EQ(hero->CheckAniAllowJump(), c.jump);
  }
}

TEST_F(HeroAnimationSelection, RidesForbidJumpsRollsAndTheHoverboard) {
  struct Case {
    const char* name;
    bool* flag;
    bool jump, down, skis;
  };
  const Case cases[] = {
      {"nothing", nullptr, true, true, true},
      {"hoverboard", &Modules::useSkis, true, true, false},
      {"jetpack", &Modules::useRocket, false, false, false},
      {"trampoline", &Modules::useJumper, false, false, false},
      {"cable", &Modules::useCable, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One flag at a time, cleared again at the end of the pass; a flag left on would forbid
    // actions in the following rows. The hoverboard blocks only a further hoverboard.
    if (c.flag != nullptr) *c.flag = true;
    EXPECT_EQ(hero->CheckAniAllowJump(), c.jump);
    EXPECT_EQ(hero->CheckAniAllowDown(), c.down);
    EXPECT_EQ(hero->CheckAniAllowSkis(), c.skis);
    if (c.flag != nullptr) *c.flag = false;
  }
}

TEST_F(HeroAnimationSelection, AMenuPoseKeepsItsPlayHeadAndTheGamesRole) {
  hero->mesAniRunNow = TypeAniRun::runNormal;
  // The play head is moved off zero first, so that a call which rewinds the clip would show. The
  // returned time is length divided by speed, halved here by speed 2, and speed 0 has to give 0
  // instead of a division by zero.
  Clip("ActionMenu")->SetTime(0.3f);
  EXPECT_FLOAT_EQ(hero->CallAniMenu(hero->aniActionMenu, 2.0f, false), kClipLength / 2.0f);
  EXPECT_TRUE(clips->IsPlaying("ActionMenu"));
  EXPECT_FLOAT_EQ(Clip("ActionMenu")->time(), 0.3f);
  EXPECT_FLOAT_EQ(Clip("ActionMenu")->speed, 2.0f);
  EXPECT_EQ(Clip("ActionMenu")->wrapMode, WrapMode::once);
  EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::runNormal);
  EXPECT_FLOAT_EQ(hero->CallAniMenu(hero->aniIdleMenu, 0.0f, true), 0.0f);  // a held pose: no pass time
}

}  // namespace
}  // namespace runner_test
