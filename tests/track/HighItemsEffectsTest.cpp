// The pickup effect pools: the first effect not playing is used, a busy pool ignores the request,
// the collect effects sound through the shared sound players.
#include <gtest/gtest.h>

#include "state/ModulesEffects.h"
#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "track/PickupScene.h"

namespace {

using platform::GameObject;
using platform::Vec3;

// Checks how the pool hands out particle effects and their sounds. Each test fills one of the
// pool's lists, requests an effect and reads back which entry plays and where it is. The eat
// requests move an effect to a world position, whereas PlayEffectCoin parents it to a pickup, so
// switching that pickup off frees the effect. Step lets time pass where an effect has to finish or
// a coin sound has to become allowed.
class HighItemsEffectsTest : public PickupScene {};

TEST_F(HighItemsEffectsTest, CollectEffectsUseTheFirstIdleOneAndABusyPoolIgnoresTheRequest) {
  GameObject* first = MakeEffect("First", poolObject);
  GameObject* second = MakeEffect("Second", poolObject);
  GameObject* item = MakeEffect("Item", poolObject);
  pool->listParEatCoins = {first, second};
  pool->listParEatItems = {item};
  pool->PlayEffectEatCoins(Vec3(1.0f, 2.0f, 3.0f));
  pool->PlayEffectEatCoins(Vec3(4.0f, 5.0f, 6.0f));
  pool->PlayEffectEatCoins(Vec3(7.0f, 8.0f, 9.0f));  // both playing: nothing shown
  EXPECT_TRUE(Playing(first));
  EXPECT_TRUE(Playing(second));
  // The positions of the first two requests remain, so the third neither moved nor restarted a
  // playing effect.
  EXPECT_EQ(first->transform().position(), Vec3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(second->transform().position(), Vec3(4.0f, 5.0f, 6.0f));
  EXPECT_FALSE(Playing(item));  // the pools are separate

  pool->PlayEffectEatItems(Vec3(0.0f, 1.0f, 0.0f));
  EXPECT_TRUE(Playing(item));
  EXPECT_EQ(item->transform().position(), Vec3(0.0f, 1.0f, 0.0f));
}

TEST_F(HighItemsEffectsTest, AFinishedOrSwitchedOffEffectIsUsedAgain) {
  GameObject* effect = MakeEffect("Burst", poolObject);
  pool->listParEatCoins = {effect};
  pool->PlayEffectEatCoins(Vec3(1.0f, 0.0f, 0.0f));
  Step(120);  // longer than the effect lasts
  // Reuse proves nothing while the effect still plays, so the test stops here if it does.
  ASSERT_FALSE(Playing(effect));
  pool->PlayEffectEatCoins(Vec3(2.0f, 0.0f, 0.0f));
  EXPECT_EQ(effect->transform().position().x, 2.0f);

  // An inactive effect also counts as free, but the request has to switch it on again before it
  // can play.
  effect->SetActive(false);
  pool->PlayEffectEatCoins(Vec3(3.0f, 0.0f, 0.0f));
  EXPECT_TRUE(effect->activeSelf());
  EXPECT_TRUE(Playing(effect));
  EXPECT_EQ(effect->transform().position().x, 3.0f);
}

TEST_F(HighItemsEffectsTest, EntriesWithoutParticlesOrDestroyedAreSkipped) {
  GameObject* plain = GameObject::Create("Plain", poolObject);
  GameObject* gone = MakeEffect("Gone", poolObject);
  GameObject* effect = MakeEffect("Burst", poolObject);
  pool->listParEatItems = {plain, gone, effect};
  // The list keeps its entry after the object is destroyed, so the search has to pass over an
  // empty reference as well as an object without particles.
  GameObject::DestroyImmediate(gone);
  pool->PlayEffectEatItems(Vec3(1.0f));
  EXPECT_TRUE(Playing(effect));
  // An unusable entry is skipped before anything is moved.
  EXPECT_EQ(plain->transform().position(), Vec3(0.0f));
}

TEST_F(HighItemsEffectsTest, CollectEffectsPlayTheirSoundWithTheCoinPitchForCoins) {
  GameObject* players = GameObject::Create("Players");
  // With a single shared player both sounds land on index 0, so the item clip has to replace the
  // coin clip there.
  Modules::FillAudioSourcePool(*players, 1);
  const auto clip = platform::AudioClip::WithLength("coin", 0.2f);
  GameObject* coinEffect = MakeEffect("CoinBurst", poolObject);
  coinEffect->AddComponent<platform::AudioSource>()->SetClip(clip);
  GameObject* itemEffect = MakeEffect("ItemBurst", poolObject);
  const auto itemClip = platform::AudioClip::WithLength("item", 0.2f);
  itemEffect->AddComponent<platform::AudioSource>()->SetClip(itemClip);
  pool->listParEatCoins = {coinEffect};
  pool->listParEatItems = {itemEffect};
  Step(10);  // past the first 0.1 s, so that a coin sound may play
  pool->PlayEffectEatCoins(Vec3(0.0f));
  EXPECT_EQ(Modules::audioSource[0]->clip(), clip);
  EXPECT_FLOAT_EQ(Modules::audioSource[0]->pitch(), Modules::minPitchCoin);
  pool->PlayEffectEatItems(Vec3(0.0f));
  EXPECT_EQ(Modules::audioSource[0]->clip(), itemClip);
  // The pitch is set for each sound: the coin pitch must not carry over to the next clip on the
  // same player.
  EXPECT_FLOAT_EQ(Modules::audioSource[0]->pitch(), 1.0f);
}

TEST_F(HighItemsEffectsTest, TheAppearanceEffectIsAttachedToThePickupAtItsOrigin) {
  GameObject* effect = MakeEffect("Sparkle", poolObject);
  pool->listParCoins = {effect};
  GameObject* first = MakeCoin(Vec3(5.0f, 1.0f, 20.0f));
  GameObject* second = MakeCoin(Vec3(0.0f, 1.0f, 30.0f));
  pool->PlayEffectCoin(*first);
  EXPECT_EQ(effect->parent(), first);
  // The coin stands away from the world origin, so a zero local position shows that the effect
  // sits on the coin and did not keep its own place in the world.
  EXPECT_EQ(effect->transform().localPosition, Vec3(0.0f));
  EXPECT_TRUE(Playing(effect));
  pool->PlayEffectCoin(*second);  // still playing on the first
  EXPECT_EQ(effect->parent(), first);

  first->SetActive(false);  // collected: the effect stops with it and is free again
  pool->PlayEffectCoin(*second);
  EXPECT_EQ(effect->parent(), second);
  EXPECT_TRUE(Playing(effect));
}

TEST_F(HighItemsEffectsTest, FindIsTheGeneratorOnThePublishedPool) {
  EXPECT_EQ(HighItemsController::Find(), pool);
  Modules::poolOthers.Reset();
  EXPECT_EQ(HighItemsController::Find(), nullptr);
  // A published object without the component gives null, just as an unset pool does, so callers
  // have one case to test.
  Modules::poolOthers = GameObject::Create("Bare");
  EXPECT_EQ(HighItemsController::Find(), nullptr);
}

}  // namespace
