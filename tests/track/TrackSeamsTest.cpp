// What the run lifecycle uses of the track: pickup and barrier resets, the barrier's parent, the
// ride stream's clearing and the scheduler's resume point outside and inside a normal scene.
#include <gtest/gtest.h>

#include "core/ModulesFixture.h"
#include "platform/Engine.h"
#include "world/track/BarrierController.h"
#include "world/track/BarrierInformation.h"
#include "world/track/HighItemsController.h"
#include "world/track/ItemInformation.h"
#include "world/track/TerrainController.h"

namespace {

using platform::GameObject;

// Each test builds a few objects by hand, sets the public fields a component works from, then
// checks the fields, flags or parents left behind. Most call one method directly; the collider
// test instead runs one engine frame, because the default parent is filled in without a call from
// the test.
class TrackSeamsTest : public ModulesFixture {
 protected:
  platform::Engine engine;
};

TEST_F(TrackSeamsTest, ResetItemStopsThePickupAndUndoesTheSpin) {
  GameObject* coin = GameObject::Create("Coin");
  auto* item = coin->AddComponent<ItemInformation>();
  GameObject* model = GameObject::Create("Model", coin);
  model->transform().SetEulerAngles(platform::Vec3(0.0f, 75.0f, 0.0f));
  item->meshShow = model;
  item->startNow = true;
  item->ResetItem();
  EXPECT_FALSE(item->startNow);
  EXPECT_NEAR(glm::length(model->transform().eulerAngles()), 0.0f, 1e-3f);
  EXPECT_TRUE(coin->activeSelf());  // the caller switches it off

  // With no mesh assigned the reset must still clear the flag. It is raised again first, or the
  // last check would pass on the value left by the first reset.
  item->meshShow.Reset();
  item->startNow = true;
  EXPECT_NO_THROW(item->ResetItem());
  EXPECT_FALSE(item->startNow);
}

TEST_F(TrackSeamsTest, ResetBarrierEndsItsLife) {
  auto* barrier = GameObject::Create("Barrier")->AddComponent<BarrierController>();
  barrier->startNow = true;
  barrier->ResetBarrier();
  EXPECT_FALSE(barrier->startNow);
}

TEST_F(TrackSeamsTest, ColliderWithoutParentBelongsToItsOwnObjectFromStart) {
  GameObject* barrier = GameObject::Create("Barrier");
  auto* own = barrier->AddComponent<BarrierInformation>();
  GameObject* part = GameObject::Create("Part", barrier);
  auto* child = part->AddComponent<BarrierInformation>();
  // Only the child's parent is assigned. The frame must fill in the other one and must not replace
  // this one with "Part", the child's own object.
  child->parentBarrier = barrier;
  engine.Frame(0.02f);
  EXPECT_EQ(own->parentBarrier.Get(), barrier);
  EXPECT_EQ(child->parentBarrier.Get(), barrier);
}

TEST_F(TrackSeamsTest, ResetAllItemsSwitchesOffTheWholeStream) {
  auto* stream = GameObject::Create("Pool")->AddComponent<HighItemsController>();
  // A child of the pool object that is in neither list: it must stay active, so the reset has to
  // go by the lists and not by the hierarchy.
  GameObject* unrelated = GameObject::Create("Unrelated", stream->gameObject());
  // Created without a parent, so the parent check below passes only if the reset moves them.
  for (const char* name : {"CoinA", "CoinB", "CoinC"}) stream->listCoins.emplace_back(GameObject::Create(name));
  stream->listItems.emplace_back(GameObject::Create("Jetpack"));
  stream->ResetAllItems();
  for (const auto& coin : stream->listCoins) {
    EXPECT_FALSE(coin->activeSelf());
    EXPECT_EQ(coin->parent(), stream->gameObject());  // back in the pool
  }
  EXPECT_FALSE(stream->listItems[0]->activeSelf());
  EXPECT_TRUE(unrelated->activeSelf());
}

TEST_F(TrackSeamsTest, ResumePointOutsideANormalSceneIsTheTrackStart) {
  auto* terrain = GameObject::Create("MainCamera")->AddComponent<TerrainController>();
  terrain->listIndexScenesNormal = {0, 2};
  // 7 is not among the normal indices {0, 2}, so the call must give the zero vector and leave the
  // "A01" code unconsumed.
  terrain->indexScenesNow = 7;
  terrain->listCodeTerrain = "A01";
  EXPECT_EQ(terrain->GetPointRunTerrain(), platform::Vec4(0.0f));
  EXPECT_EQ(terrain->listCodeTerrain, "A01");
}

}  // namespace
