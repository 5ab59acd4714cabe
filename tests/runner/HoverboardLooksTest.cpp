// The hoverboard's looks: the spare board on the character while one is owned and none is
// attached, and the sparks on the touching side of the board.
#include <gtest/gtest.h>

#include "state/Modules.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ParticleSystem.h"
#include "world/runner/CheckUseSkis.h"
#include "world/runner/PlaySparksSkis.h"

namespace {

using namespace platform;

// Checks two small components on hand-built objects, without the runner's track. CheckUseSkis
// works per frame: it compares the owned count in Modules with the children of the bone and
// switches the spare board on or off. PlaySparksSkis is called directly, and frames serve only to
// advance the particle time. Modules is static, so it is reset both before and after each test.
class HoverboardLooksTest : public testing::Test {
 protected:
  HoverboardLooksTest() {
    Modules::ResetAllForTests();
    character = GameObject::Create("Character");
    bone = GameObject::Create("BoneSkis", character);
    spare = GameObject::Create("SpareBoard", character);
    check = character->AddComponent<CheckUseSkis>();
    check->boneControllSkis = bone;
    check->meshShowSkis = spare;
  }
  ~HoverboardLooksTest() override { Modules::ResetAllForTests(); }
  void Step() { engine.Frame(Clock::kFixedDeltaTime); }
  static ParticleSystem* MakeSparks(const char* name, GameObject* parent) {
    auto* sparks = GameObject::Create(name, parent)->AddComponent<ParticleSystem>();
    // Neither autoplay nor an earlier start may leave the system running, so a later isPlaying can
    // only come from PlayParticle.
    sparks->playOnAwake = false;
    sparks->loop = false;
    sparks->duration = 1.0f;
    sparks->Stop(true);
    return sparks;
  }

  // As a member the engine is constructed before the constructor's body runs and creates objects.
  Engine engine;
  GameObject* character = nullptr;
  GameObject* bone = nullptr;
  GameObject* spare = nullptr;
  CheckUseSkis* check = nullptr;
};

TEST_F(HoverboardLooksTest, TheSpareBoardShowsOnlyWhileOneIsOwnedAndNoneIsAttached) {
  // The spare shows when the count is above zero and the bone has no child. Three rows start from
  // the opposite state, to prove that it is switched; the rows with 3 owned and with 0 owned but
  // attached start in the right state, to prove that it is left alone.
  const struct {
    int owned;
    bool attached, spareBefore, spareAfter;
  } cases[] = {
      {1, false, false, true}, {3, false, true, true}, {0, false, true, false},
      {2, true, true, false},  {0, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.owned << " owned, attached " << c.attached);
    Modules::totalSkis = c.owned;
    while (!bone->children().empty()) GameObject::DestroyImmediate(bone->children().front().get());
    if (c.attached) {
      GameObject::Create("Skis", bone)->SetActive(false);  // a board hidden during a ride still counts
    }
    spare->SetActive(c.spareBefore);
    Step();
    EXPECT_EQ(spare->activeSelf(), c.spareAfter);
  }
}

TEST_F(HoverboardLooksTest, WithoutABoneTheSpareShowsWhileABoardIsOwned) {
  // A missing bone counts as no board attached, so ownership alone decides.
  check->boneControllSkis.Reset();
  Modules::totalSkis = 1;
  spare->SetActive(false);
  Step();
  EXPECT_TRUE(spare->activeSelf());
  check->meshShowSkis.Reset();
  Step();  // nothing to show: nothing happens
}

TEST_F(HoverboardLooksTest, TheSparksOfTheTouchingSideRestart) {
  GameObject* board = GameObject::Create("Skis");
  auto* sparks = board->AddComponent<PlaySparksSkis>();
  ParticleSystem* left = MakeSparks("Left", board);
  ParticleSystem* right = MakeSparks("Right", board);
  sparks->parLeft = left;
  sparks->parRight = right;
  sparks->PlayParticle(true);
  EXPECT_TRUE(left->isPlaying());
  EXPECT_FALSE(right->isPlaying());
  // Moves the left system's clock away from zero; only then can a restart, which makes the time
  // drop, be told from playing on.
  for (int i = 0; i < 20; ++i) Step();
  const float leftTime = left->time();
  ASSERT_GT(leftTime, 0.0f);
  sparks->PlayParticle(true);
  EXPECT_LT(left->time(), leftTime) << "started again from the beginning";
  sparks->PlayParticle(false);
  EXPECT_TRUE(right->isPlaying());
  sparks->parLeft.Reset();
  EXPECT_NO_THROW(sparks->PlayParticle(true)) << "a missing system is skipped";
}

}  // namespace
