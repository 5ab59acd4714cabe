// The paid revive: its doubling price, the refusal with too few keys, its field effects, the
// restart of hero and pursuer, and the clearing of barriers and pickups around the hero.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>

#include "core/LifecycleScene.h"
#include "session/ModulesLifecycle.h"
#include "platform/PhysicsComponents.h"
#include "state/ItemAddHero.h"
#include "world/track/BarrierController.h"
#include "world/track/BarrierInformation.h"
#include "world/track/ItemInformation.h"

namespace lifecycle_test {
namespace {

// The tests follow a revive from its price to the cleared track. HandleReborn compares RevivePrice
// with totalKey and either returns false with everything untouched, or pays, applies the field
// effects of RebornGame, restarts hero and pursuer and clears what lies around the hero. The price
// depends on timeSaveMe, which each revive raises, so consecutive revives in one test influence
// each other. The helpers build barriers and pickups in the live state that clearing has to undo.
class ReviveTest : public LifecycleScene {
 protected:
  // Every field the registry reaches, as text.
  static std::map<std::string, std::string> Snapshot() {
    std::map<std::string, std::string> fields;
    // The names are copied into strings, so the map does not depend on the registry's views. A
    // field without a readable text is kept as "?", so it still has an entry in both snapshots.
    for (std::string_view name : Modules::FieldNames()) fields[std::string(name)] = Modules::GetFieldText(name).value_or("?");
    return fields;
  }

  // A barrier object with its controller, live, and one collider child at `z` in the centre lane.
  GameObject* Barrier(const char* name, float z, bool neverDestroy = false) {
    GameObject* barrier = GameObject::Create(name);
    // startNow is set so that the clearing has something to switch off; with the flag false from
    // the beginning, the later checks would prove nothing.
    barrier->AddComponent<BarrierController>()->startNow = true;
    GameObject* box = Child(barrier, "Box");
    // Only the child carries a collider, so its position, not that of the outer object, decides
    // whether the barrier is in range.
    box->transform().localPosition = platform::Vec3(0.0f, 0.0f, z);
    box->AddComponent<platform::BoxCollider>();
    auto* info = box->AddComponent<BarrierInformation>();
    // The clearing hits the child's collider but has to hide the outer object, and this link leads
    // from one to the other.
    info->parentBarrier = barrier;
    info->neverDestroy = neverDestroy;
    return barrier;
  }

  // A started pickup with a turned model, as a trigger at `z`.
  ItemInformation* Pickup(const char* name, TypeItems kind, float z) {
    GameObject* pickup = GameObject::Create(name);
    pickup->transform().localPosition = platform::Vec3(0.0f, 0.0f, z);
    // Pickups are triggers, so the search around the hero must include trigger colliders or it
    // would miss them all.
    pickup->AddComponent<platform::SphereCollider>()->isTrigger = true;
    auto* item = pickup->AddComponent<ItemInformation>();
    item->typeItem = kind;
    item->startNow = true;
    GameObject* model = Child(pickup, "Model");
    // The turn makes it visible whether clearing sets the model back to zero rotation.
    model->transform().SetEulerAngles(platform::Vec3(0.0f, 120.0f, 0.0f));
    item->meshShow = model;
    return item;
  }
};

TEST_F(ReviveTest, PriceDoublesWithEveryReviveOfTheRun) {
  // The price is 2 to the power of the revives made so far, with the exponent held between 0 and
  // 62. So 3 revives give 8, 1000 give the same as 62, and -3 gives 1. From 31 on the price no
  // longer fits an int, and 2 to the power of 63 would not fit a signed 64-bit number either.
  const std::pair<int, std::int64_t> cases[] = {
      {0, 1}, {1, 2}, {2, 4}, {3, 8}, {10, 1024}, {30, 1 << 30}, {31, 2147483648LL},
      {62, std::int64_t{1} << 62}, {1000, std::int64_t{1} << 62}, {-3, 1},
  };
  for (const auto& [revives, price] : cases) {
    Modules::timeSaveMe = revives;
    EXPECT_EQ(Modules::RevivePrice(), price) << revives << " revives";
  }
}

TEST_F(ReviveTest, ThreeRevivesCostOneTwoFourAndTheFourthIsRefusedWithSixKeys) {
  Modules::totalKey = 13;
  // 13 - 1 = 12, 12 - 2 = 10 and 10 - 4 = 6. The fourth revive would cost 8, more than the 6 keys
  // left.
  for (int expectedKeys : {12, 10, 6}) {
    Modules::statusGame = StatusGame::over;
    ASSERT_TRUE(Modules::HandleReborn());
    EXPECT_EQ(Modules::totalKey, expectedKeys);
    EXPECT_EQ(Stored("SaveKey"), std::to_string(expectedKeys));
  }
  EXPECT_EQ(Modules::timeSaveMe, 3);
  Modules::statusGame = StatusGame::over;
  EXPECT_FALSE(Modules::HandleReborn());
  EXPECT_EQ(Modules::totalKey, 6);
}

TEST_F(ReviveTest, RefusalChangesNothing) {
  DebugLog log;
  Modules::statusGame = StatusGame::over;
  // Two revives make the next price 4, one key more than the player has.
  Modules::timeSaveMe = 2;
  Modules::totalKey = 3;
  Modules::distanceEnemy = 0;
  Modules::useMagnet = true;
  heroController->statusHero = StatusHero::fallA;
  ItemInformation* coin = Pickup("Coin", TypeItems::coin, 2.0f);
  // Taken after all the setup, so that any difference found later comes from HandleReborn alone.
  const auto before = Snapshot();
  const std::size_t storedEntries = store->Size();

  EXPECT_FALSE(Modules::HandleReborn());
  EXPECT_EQ(Snapshot(), before);
  // The entry count reveals a newly written key; it would not reveal an existing key written again
  // with another value.
  EXPECT_EQ(store->Size(), storedEntries);
  EXPECT_EQ(heroController->statusHero, StatusHero::fallA);
  EXPECT_TRUE(coin->gameObject()->activeSelf());
  EXPECT_EQ(log.Count("ReStart"), 0);
  EXPECT_EQ(log.Count("ResetItemUse"), 0);
}

TEST_F(ReviveTest, AbsurdRevivePricesAreRefusedWithoutOverflow) {
  struct Case {
    int revives;
    int keys;
    bool revived;
    int keysAfter;
  };
  // After 30 revives the price is 1073741824, which INT_MAX keys can pay, leaving 1073741823.
  // After 31 it is 2147483648, one more than INT_MAX, so it must be compared in 64 bits; in an int
  // it would overflow.
  const Case cases[] = {
      {30, INT_MAX, true, INT_MAX - (1 << 30)},
      {31, INT_MAX, false, INT_MAX},
      {5000, INT_MAX, false, INT_MAX},
      {-7, 1, true, 0},  // a negative count costs as the first revive
  };
  for (const Case& c : cases) {
    Modules::timeSaveMe = c.revives;
    Modules::totalKey = c.keys;
    EXPECT_EQ(Modules::HandleReborn(), c.revived) << c.revives;
    EXPECT_EQ(Modules::totalKey, c.keysAfter) << c.revives;
  }
}

TEST_F(ReviveTest, RebornGameReturnsToPlayWithTheRunsNumbersKept) {
  Modules::statusGame = StatusGame::over;
  Modules::speedAddMoreUse = 0.4f;
  // Pointers to the static flags let one loop set them all. A new power-up flag has to be added
  // here and in the checking loop below.
  for (bool* flag : {&Modules::useSkis, &Modules::usePower, &Modules::useMagnet, &Modules::useRocket,
                     &Modules::useJumper, &Modules::useXPoint, &Modules::useCable, &Modules::useBonus})
    *flag = true;
  Modules::distanceEnemy = 0;
  Modules::timeSaveMe = 2;
  Modules::runGameOverEffect = true;
  Modules::getPointFirst = true;
  Modules::scorePlayer = 812.5f;
  Modules::coinPlayer = 45;
  Modules::speedGame = 1.21f;
  Modules::xPointPlayer = 3;
  Modules::totalMysteryBox = 1;

  Modules::RebornGame();
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
  EXPECT_EQ(Modules::speedAddMoreUse, 1.0f);
  for (bool flag : {Modules::useSkis, Modules::usePower, Modules::useMagnet, Modules::useRocket, Modules::useJumper,
                    Modules::useXPoint, Modules::useCable, Modules::useBonus})
    EXPECT_FALSE(flag);
  // A revive puts the pursuer's distance at 2, whereas the run reset puts it at 1.
  EXPECT_EQ(Modules::distanceEnemy, 2);
  EXPECT_EQ(Modules::timeSaveMe, 3);
  EXPECT_FALSE(Modules::panelCrackGlass->activeSelf());
  EXPECT_FALSE(Modules::runGameOverEffect);
  EXPECT_FALSE(Modules::getPointFirst);
  EXPECT_EQ(Modules::scorePlayer, 812.5f);
  EXPECT_EQ(Modules::coinPlayer, 45);
  EXPECT_EQ(Modules::speedGame, 1.21f);
  // Only the useXPoint flag is cleared by RebornGame; the multiplier is left as it is.
  // HandleReborn must therefore take the power-ups off the hero first, as the restart test checks.
  EXPECT_EQ(Modules::xPointPlayer, 3);
  EXPECT_EQ(Modules::totalMysteryBox, 1);
}

TEST_F(ReviveTest, RebornGameWithoutCrackedGlassAndAtTheLargestCount) {
  // The glass panel may be missing, in which case its step is skipped. The count set next would
  // make the price 2 to the power of 62, yet RebornGame goes through, because the key check
  // belongs to HandleReborn.
  GameObject::DestroyImmediate(Modules::panelCrackGlass.Get());
  Modules::timeSaveMe = INT_MAX;
  EXPECT_NO_THROW(Modules::RebornGame());
  EXPECT_EQ(Modules::timeSaveMe, INT_MAX);  // saturates instead of overflowing
}

TEST_F(ReviveTest, RevivalRestartsHeroAndPursuerInOrder) {
  DebugLog log;
  Modules::statusGame = StatusGame::over;
  Modules::totalKey = 1;
  heroController->statusHero = StatusHero::fallC;
  // A running x-point and a magnet model: the power-ups are taken off the hero before the run's
  // flags are cleared, or the x-point's share would stay in the multiplier.
  Modules::useXPoint = true;
  Modules::xPointPlayer = 6;
  Modules::numberXpoint = 3;
  // The magnet's setup entry names "Hand" as its place on the body, so a child of that name has to
  // exist under the hero before Wear is called.
  GameObject::Create("Hand", hero);
  GameObject* magnetTemplate = GameObject::CreateTemplate("MagnetTemplate");
  const platform::Vec3 zero(0.0f), one(1.0f);
  magnetTemplate->AddComponent<ItemAddHero>()->setupItem.emplace_back(heroController->codeBody, "Hand", zero, zero, one);
  platform::Ref<GameObject> magnet(
      heroController->worn.Wear(*hero, heroController->codeBody, *magnetTemplate, WornModels::Kind::magnet));
  ASSERT_TRUE(magnet);
  ASSERT_TRUE(Modules::HandleReborn());
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
  EXPECT_EQ(heroController->statusHero, StatusHero::run);
  EXPECT_TRUE(Modules::parReborn->GetComponent<platform::ParticleSystem>()->isPlaying());
  // Of the multiplier 6, the x-point's share of 3 is subtracted, which leaves 3. Dividing would
  // give 2, and clearing the flag too early would leave 6.
  EXPECT_EQ(Modules::xPointPlayer, 3);
  EXPECT_FALSE(magnet->activeSelf()) << "taken off, kept for the next magnet";
  // The model still exists but no longer counts as worn, so inactive and unregistered are checked
  // separately.
  EXPECT_EQ(heroController->worn.Worn(WornModels::Kind::magnet), nullptr);
  // The hero must restart before the pursuer, and the pursuer must be restarted with false; both
  // are read from the log.
  EXPECT_EQ(log.Sequence({"HeroController.ReStart", "EnemyController.ReStart(false)"}),
            (std::vector<std::string>{"HeroController.ReStart", "EnemyController.ReStart(false)"}));
}

TEST_F(ReviveTest, ClearsBarriersAndPickupsInRangeButNotGatesTunnelsOrFixedBarriers) {
  Modules::totalKey = 1;
  Modules::speedGame = 0.1f;  // a radius of 100 x 0.1 = 10 around the hero
  GameObject* near = Barrier("NearBarrier", 5.0f);
  GameObject* far = Barrier("FarBarrier", 30.0f);
  GameObject* fixed = Barrier("FixedBarrier", 3.0f, true);
  ItemInformation* coin = Pickup("Coin", TypeItems::coin, 4.0f);
  // Lies behind the hero: the range reaches in both directions along the track, and a distance of
  // 6 is within the radius of 10.
  ItemInformation* key = Pickup("Key", TypeItems::key, -6.0f);
  ItemInformation* farCoin = Pickup("FarCoin", TypeItems::coin, 25.0f);
  // All three lie within 2 of the hero, so only their kind can save them from being cleared.
  ItemInformation* keep[] = {Pickup("Gate", TypeItems::nextGate, 2.0f), Pickup("TunnelIn", TypeItems::startTunner, 1.0f),
                             Pickup("TunnelOut", TypeItems::endTunner, -1.0f)};

  ASSERT_TRUE(Modules::HandleReborn());

  EXPECT_FALSE(near->activeSelf());
  EXPECT_FALSE(near->GetComponent<BarrierController>()->startNow);
  EXPECT_TRUE(far->activeSelf());
  EXPECT_TRUE(far->GetComponent<BarrierController>()->startNow);
  EXPECT_TRUE(fixed->activeSelf());
  // A barrier marked neverDestroy must also keep running, not merely stay visible.
  EXPECT_TRUE(fixed->GetComponent<BarrierController>()->startNow);
  for (ItemInformation* cleared : {coin, key}) {
    EXPECT_FALSE(cleared->gameObject()->activeSelf()) << cleared->name();
    EXPECT_FALSE(cleared->startNow) << cleared->name();
    // The angles are read back from the model's rotation, so a small tolerance is allowed in place
    // of exact zeros.
    EXPECT_NEAR(glm::length(cleared->meshShow->transform().eulerAngles()), 0.0f, 1e-3f) << cleared->name();
  }
  EXPECT_TRUE(farCoin->gameObject()->activeSelf());
  for (ItemInformation* marker : keep) {
    EXPECT_TRUE(marker->gameObject()->activeSelf()) << marker->name();
    EXPECT_TRUE(marker->startNow) << marker->name();
  }
}

TEST_F(ReviveTest, AnObjectThatIsBarrierAndPickupGetsBothClearings) {
  Modules::totalKey = 1;
  Modules::speedGame = 0.1f;
  GameObject* group = Barrier("Group", 100.0f);  // its own collider is out of range
  GameObject* both = Child(group, "CoinOnBarrier");
  // About 2.2 from the hero, so the group can be reached only through this child; its own box is
  // 100 away.
  both->transform().localPosition = platform::Vec3(0.0f, 1.0f, 2.0f);
  both->AddComponent<platform::SphereCollider>()->isTrigger = true;
  both->AddComponent<BarrierInformation>()->parentBarrier = group;
  auto* item = both->AddComponent<ItemInformation>();
  item->startNow = true;

  ASSERT_TRUE(Modules::HandleReborn());
  EXPECT_FALSE(group->activeSelf());
  EXPECT_FALSE(group->GetComponent<BarrierController>()->startNow);
  EXPECT_FALSE(both->activeSelf());
  // One collider leads to two clearings. Treating barrier and pickup as alternatives would hide
  // the group but leave the pickup started.
  EXPECT_FALSE(item->startNow);
}

TEST_F(ReviveTest, ColliderWithoutParentBarrierIsLeftAlone) {
  Modules::totalKey = 1;
  GameObject* loose = GameObject::Create("Loose");
  loose->AddComponent<platform::BoxCollider>();
  // With parentBarrier empty there is no object to hide, so the clearing must test the link before
  // following it.
  loose->AddComponent<BarrierInformation>();  // not started: no parent yet
  ASSERT_TRUE(Modules::HandleReborn());
  EXPECT_TRUE(loose->activeSelf());
}

TEST_F(ReviveTest, ClearingIsCentredOnTheHero) {
  Modules::totalKey = 1;
  Modules::speedGame = 0.1f;
  // The restart puts the hero back on the centre lane at z = 0 but keeps its height.
  hero->transform().localPosition = platform::Vec3(5.0f, 40.0f, 0.0f);
  GameObject* atStart = Barrier("AtOrigin", 0.0f);
  GameObject* byHero = Barrier("ByHero", 0.0f);
  // The hero stays at height 40, so this box is 4 away and within the radius of 10, while the
  // other barrier's box, at height 0, is 40 away. A search around the origin would give the
  // opposite result.
  byHero->FindChild("Box")->transform().localPosition = platform::Vec3(0.0f, 36.0f, 0.0f);
  ASSERT_TRUE(Modules::HandleReborn());
  EXPECT_TRUE(atStart->activeSelf());
  EXPECT_FALSE(byHero->activeSelf());
}

TEST_F(ReviveTest, MissingHeroOrPursuerIsAContentError) {
  // Enough for both attempts whether or not the first one is charged: the prices would be 1 and
  // then at most 2, so neither call can end as a refusal for lack of keys.
  Modules::totalKey = 5;
  Modules::mainCharacter.Reset();
  EXPECT_THROW(Modules::HandleReborn(), platform::ContentError);

  // The hero is put back so that only the missing pursuer can cause the second error.
  Modules::mainCharacter = hero;
  GameObject::DestroyImmediate(pursuer);
  EXPECT_THROW(Modules::HandleReborn(), platform::ContentError);
}

}  // namespace
}  // namespace lifecycle_test
