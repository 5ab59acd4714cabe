// The fake shadow follows the floor under the runner: created once at the first floor found,
// raised a little above it, hidden over a gap and during the bonus-road effect.
#include <gtest/gtest.h>

#include "state/Modules.h"
#include "core/ModulesFixture.h"
#include "world/cosmetic/ShadowFixed.h"
#include "platform/Engine.h"
#include "platform/Layers.h"
#include "platform/PhysicsWorld.h"

namespace {

using platform::GameObject;
using platform::Vec3;

// The constructor gives these layers their names and the probe's mask is built from the first. The
// barrier layer is left out of the mask, so ground moved onto it no longer counts as floor.
constexpr int kTerrainLayer = 8;
constexpr int kBarrierLayer = 9;

// The scene is a 10 by 10 ground whose top is at y = -1, with a runner above it that carries a
// probe 0.5 higher than itself. The runner hangs under the main page, which is published in
// Modules together with the hidden high-score page. Tests move the runner or change the pages,
// then run a frame to let the shadow react.
class FakeShadowTest : public ModulesFixture {
 protected:
  FakeShadowTest() {
    platform::Layers::ResetToDefaults();
    platform::Layers::Define(kTerrainLayer, "VOD-Terrain");
    platform::Layers::Define(kBarrierLayer, "VOD-Barrier");
    engine.AddSystem<platform::PhysicsWorld>();
    mainPage = GameObject::Create("MainPage");
    Modules::containMainGame = mainPage;
    highScorePage = GameObject::Create("PageHighScore");
    highScorePage->SetActive(false);
    Modules::containHighScore = highScorePage;

    ground = GameObject::Create("Ground");
    ground->transform().localPosition = {0.0f, -1.5f, 0.0f};  // top at y = -1
    ground->transform().localScale = {10.0f, 1.0f, 10.0f};
    ground->AddComponent<platform::BoxCollider>();
    ground->SetLayer(kTerrainLayer);

    runner = GameObject::Create("Runner", mainPage);
    probe = GameObject::Create("ProbePoint", runner);
    probe->transform().localPosition = {0.0f, 0.5f, 0.0f};
    shadowTemplate = GameObject::CreateTemplate("FakeShadow");
    shadow = runner->AddComponent<ShadowFixed>();
    shadow->fakeShadow = shadowTemplate;
    shadow->pointRaycast = probe;
    shadow->colliderAllow = platform::Layers::MaskOf(kTerrainLayer);
  }
  // The layer names outlive the fixture, so they are put back for the tests that run later.
  ~FakeShadowTest() override { platform::Layers::ResetToDefaults(); }
  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) engine.Frame(0.02f);
  }
  // This counts by the start of the name, so a created copy whose name has something added after
  // "FakeShadow" is still found. Each match adds 1, since the comparison yields a bool.
  int ShadowsUnder(const GameObject* parent) const {
    int n = 0;
    for (const auto& child : parent->children()) n += child->name().rfind("FakeShadow", 0) == 0;
    return n;
  }

  platform::Engine engine;
  GameObject* mainPage = nullptr;
  GameObject* highScorePage = nullptr;
  GameObject* ground = nullptr;
  GameObject* runner = nullptr;
  GameObject* probe = nullptr;
  GameObject* shadowTemplate = nullptr;
  ShadowFixed* shadow = nullptr;
};

// The template is turned by 45 degrees to show that the created shadow does not take over its
// rotation. The floor at -1 raised by 0.1 gives -0.9, while hit keeps the floor point itself.
TEST_F(FakeShadowTest, TheShadowIsCreatedOnTheFloorRaisedATenthWithoutRotation) {
  runner->transform().localPosition = {2.0f, 3.0f, 1.0f};
  shadowTemplate->transform().localRotation = platform::QuatFromEuler({0.0f, 45.0f, 0.0f});
  Frames();
  GameObject* created = shadow->shadowShow.Get();
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->transform().parent(), &mainPage->transform());
  const Vec3 at = created->transform().position();
  EXPECT_NEAR(at.x, 2.0f, 1e-4f);
  EXPECT_NEAR(at.y, -0.9f, 1e-4f);
  EXPECT_NEAR(at.z, 1.0f, 1e-4f);
  EXPECT_NEAR(glm::angle(created->transform().rotation()), 0.0f, 1e-4f);
  EXPECT_NEAR(shadow->hit.point.y, -1.0f, 1e-4f);
}

// The runner also rises by 2, but the shadow takes only the sideways move from it and its height
// from the floor. The count of 1 shows that the same shadow was moved and no second one made.
TEST_F(FakeShadowTest, TheShadowFollowsTheRunnerSideways) {
  Frames();
  runner->transform().localPosition = {-4.0f, 2.0f, 0.0f};
  Frames();
  EXPECT_NEAR(shadow->shadowShow->transform().position().x, -4.0f, 1e-4f);
  EXPECT_NEAR(shadow->shadowShow->transform().position().y, -0.9f, 1e-4f);
  EXPECT_EQ(ShadowsUnder(mainPage), 1);
}

// The ground ends at x = 5, so at x = 20 the probe finds nothing below it. Comparing the pointers
// shows that the hidden shadow is kept and switched on again.
TEST_F(FakeShadowTest, OverAGapTheShadowHidesAndReappearsOnTheNextHitWithoutBeingRecreated) {
  Frames();
  GameObject* created = shadow->shadowShow.Get();
  ASSERT_NE(created, nullptr);
  runner->transform().localPosition = {20.0f, 0.0f, 0.0f};  // beyond the ground's edge
  Frames();
  EXPECT_FALSE(created->activeSelf());
  runner->transform().localPosition = {0.0f, 0.0f, 0.0f};
  Frames();
  EXPECT_EQ(shadow->shadowShow.Get(), created);
  EXPECT_TRUE(created->activeSelf());
  EXPECT_EQ(ShadowsUnder(mainPage), 1);
}

// The probe sits 0.5 above the runner and the floor is at -1, so a runner at 50 is 51.5 away and
// out of reach, while one at 48 is 49.5 away and gets its shadow.
TEST_F(FakeShadowTest, AFloorMoreThanFiftyBelowOrOnAnotherLayerIsAGap) {
  runner->transform().localPosition = {0.0f, 50.0f, 0.0f};  // the probe is 51.5 above the floor
  Frames();
  EXPECT_EQ(shadow->shadowShow.Get(), nullptr);
  runner->transform().localPosition = {0.0f, 48.0f, 0.0f};
  Frames();
  ASSERT_NE(shadow->shadowShow.Get(), nullptr);
  ground->SetLayer(kBarrierLayer);
  Frames();
  EXPECT_FALSE(shadow->shadowShow->activeSelf());
}

// The floor is still under the runner here, so the game state alone hides the shadow. Returning to
// play shows it again on the next frame, with no call from outside.
TEST_F(FakeShadowTest, TheBonusRoadEffectHidesTheShadow) {
  Frames();
  Modules::statusGame = StatusGame::bonusEffect;
  Frames();
  EXPECT_FALSE(shadow->shadowShow->activeSelf());
  Modules::statusGame = StatusGame::play;
  Frames();
  EXPECT_TRUE(shadow->shadowShow->activeSelf());
}

// The runner has to move to the other page, because a child of the switched-off main page would
// not be updated. The new shadow goes under whichever page is shown.
TEST_F(FakeShadowTest, OnTheNewBestPageTheShadowIsMadeThere) {
  mainPage->SetActive(false);
  runner->transform().SetParent(&highScorePage->transform(), false);
  highScorePage->SetActive(true);
  Frames();
  ASSERT_NE(shadow->shadowShow.Get(), nullptr);
  EXPECT_EQ(shadow->shadowShow->transform().parent(), &highScorePage->transform());
}

// This runner has no parent, so switching the main page off does not switch it off as well. Its
// shadow component keeps running with no page to put a shadow under, and must neither create one
// nor raise an error.
TEST_F(FakeShadowTest, WithNeitherPageShownNothingHappens) {
  GameObject* loose = GameObject::Create("LooseRunner");
  auto* looseShadow = loose->AddComponent<ShadowFixed>();
  looseShadow->fakeShadow = shadowTemplate;
  looseShadow->pointRaycast = loose;
  mainPage->SetActive(false);
  Frames(3);
  EXPECT_EQ(looseShadow->shadowShow.Get(), nullptr);
  EXPECT_EQ(engine.callbackErrorCount(), 0u);
}

// SetActiveShadow only hides the shadow, whereas RemoveShadow destroys it, so first must not be
// used after that call. One shadow under the page afterwards means the old one is gone and a
// single new one was made.
TEST_F(FakeShadowTest, RemoveShadowDestroysItAndTheNextHitMakesANewOne) {
  Frames();
  GameObject* first = shadow->shadowShow.Get();
  shadow->SetActiveShadow(false);
  EXPECT_FALSE(first->activeSelf());
  shadow->RemoveShadow();
  Frames();
  EXPECT_EQ(ShadowsUnder(mainPage), 1);
  EXPECT_NE(shadow->shadowShow.Get(), nullptr);
  EXPECT_TRUE(shadow->shadowShow->activeSelf());
}

}  // namespace
