// A pickup's start each time its segment is laid: the rules that keep it off, the choice between
// itself and its alternative, and the models of mission items and challenge letters.
#include <gtest/gtest.h>

#include "world/track/BarrierController.h"
#include "track/PickupScene.h"

namespace {

using platform::GameObject;
using platform::Vec3;

// Starts pickups through CallStart and reads the outcome from activeSelf, startNow and
// checkShowItems. A start is decided by the values in Modules at that moment, so each test sets
// them first. A refused start switches the pickup off, and a pickup that loses its percentShow
// draw hands over to objectOther, which may be a pickup, a container or a barrier group.
// ItemModelTest covers the further step for letters and mission items, where the start also
// replaces the model.
class ItemStartTest : public PickupScene {};

// One row of the state table. The single result `shown` is compared with both the active flag and
// startNow, which have to agree.
struct StateCase {
  StatusGame status;
  float z;
  bool useBonus;
  bool shown;
};

class ItemStartStateTest : public PickupScene, public testing::WithParamInterface<StateCase> {};

// In play a pickup starts at any distance, even behind at z -5. The menu, start, flyScene and
// bonusEffect states need z beyond 30, so in the menu 30 fails and 30.5 passes. useBonus lifts
// that limit in bonusEffect but does not help once the game is over, and pause, over and stop
// refuse even at z 100.
TEST_P(ItemStartStateTest, StartsOnlyInTheStatesThatAllowIt) {
  const StateCase& c = GetParam();
  Modules::statusGame = c.status;
  Modules::useBonus = c.useBonus;
  GameObject* key = MakePickup("Key", TypeItems::key, Vec3(0.0f, 0.0f, c.z));
  Item(key).CallStart();
  EXPECT_EQ(key->activeSelf(), c.shown);
  EXPECT_EQ(Item(key).startNow, c.shown);
}

// rangeTakeOff is 30: outside play only pickups beyond it start.
INSTANTIATE_TEST_SUITE_P(States, ItemStartStateTest,
                         testing::Values(StateCase{StatusGame::play, 0.0f, false, true},
                                         StateCase{StatusGame::play, -5.0f, false, true},
                                         StateCase{StatusGame::menu, 30.0f, false, false},
                                         StateCase{StatusGame::menu, 30.5f, false, true},
                                         StateCase{StatusGame::start, 10.0f, false, false},
                                         StateCase{StatusGame::flyScene, 40.0f, false, true},
                                         StateCase{StatusGame::flyScene, 0.0f, false, false},
                                         StateCase{StatusGame::bonusEffect, 0.0f, true, true},
                                         StateCase{StatusGame::bonusEffect, 0.0f, false, false},
                                         StateCase{StatusGame::bonusEffect, 31.0f, false, true},
                                         StateCase{StatusGame::pause, 100.0f, false, false},
                                         StateCase{StatusGame::over, 100.0f, true, false},
                                         StateCase{StatusGame::stop, 100.0f, false, false}));

TEST_F(ItemStartTest, TheTutorialKeepsEveryPickupOff) {
  // In play a coin at z 10 would otherwise start, so the refusal comes from this setting alone.
  Modules::gameGuide = "YES";
  GameObject* coin = MakeCoin(Vec3(0.0f, 0.0f, 10.0f));
  Item(coin).CallStart();
  EXPECT_FALSE(coin->activeSelf());
  EXPECT_FALSE(Item(coin).startNow);
}

TEST_F(ItemStartTest, FlightsKeepOnlyRaisedPickups) {
  struct Case {
    bool rocket, cable, jumper, raised, shown;
  };
  // Rocket and cable switch ground pickups off and keep raised ones, while the jumper leaves
  // ground pickups on.
  for (const Case& c : {Case{true, false, false, false, false}, Case{false, true, false, false, false},
                        Case{true, false, false, true, true}, Case{false, true, false, true, true},
                        Case{false, false, true, false, true}}) {
    Modules::useRocket = c.rocket;
    Modules::useCable = c.cable;
    Modules::useJumper = c.jumper;
    // A fresh pickup for each row, so that a refusal in one cannot affect the next.
    GameObject* key = MakePickup("Key", TypeItems::key, Vec3(0.0f));
    Item(key).heightItem = c.raised;
    Item(key).CallStart();
    EXPECT_EQ(key->activeSelf(), c.shown) << c.rocket << c.cable << c.jumper << c.raised;
  }
}

TEST_F(ItemStartTest, MissionItemsAndLettersNeedARunningMissionOrChallenge) {
  GameObject* mission = MakePickup("Mission", TypeItems::missions, Vec3(0.0f));
  GameObject* letter = MakePickup("Letter", TypeItems::challenge, Vec3(0.0f));
  // No mission or challenge is set up here; the model tests further down set dataMissionsUse or
  // dataChallengeUse before they expect a start.
  Item(mission).CallStart();
  Item(letter).CallStart();
  EXPECT_FALSE(mission->activeSelf());
  EXPECT_FALSE(letter->activeSelf());
}

TEST_F(ItemStartTest, AShownCoinHidesItsPartsUntilItsReveal) {
  GameObject* coin = MakeCoin(Vec3(0.0f, 0.0f, 80.0f));
  Item(coin).CallStart();
  EXPECT_TRUE(coin->activeSelf());
  EXPECT_TRUE(Item(coin).startNow);
  EXPECT_TRUE(Item(coin).checkShowItems);
  // Only the parts are off. The coin itself stays active and waits with checkShowItems set.
  for (const auto& child : coin->children()) EXPECT_FALSE(child->activeSelf());

  GameObject* key = MakePickup("Key", TypeItems::key, Vec3(0.0f, 0.0f, 80.0f));
  Item(key).CallStart();
  EXPECT_FALSE(Item(key).checkShowItems);  // not revealed later: shown whole at once
  for (const auto& child : key->children()) EXPECT_TRUE(child->activeSelf());
}

TEST_F(ItemStartTest, NeverShownAtZeroPercentAndAlwaysAtAHundred) {
  GameObject* other = MakePickup("Other", TypeItems::key, Vec3(0.0f));
  GameObject* never = MakePickup("Never", TypeItems::key, Vec3(0.0f));
  Item(never).percentShow = 0;
  Item(never).objectOther = other;
  GameObject* always = MakePickup("Always", TypeItems::key, Vec3(0.0f));
  // percentShow is left alone here, so this half also relies on its default meaning always shown.
  Item(always).objectOther = other;
  // The draw is random, so one round proves little: an error that let through 1 percent would show
  // up in 50 rounds with a chance of about 39 percent.
  for (int i = 0; i < 50; ++i) {
    // Both objects are put back to the opposite of the expected result, so that the checks see
    // this round's start and not the last one's.
    other->SetActive(false);
    never->SetActive(true);
    Item(never).CallStart();
    EXPECT_FALSE(never->activeSelf());
    EXPECT_TRUE(other->activeSelf());
    EXPECT_TRUE(Item(other).startNow);

    other->SetActive(false);
    Item(always).CallStart();
    EXPECT_TRUE(always->activeSelf());
    // When the pickup itself is shown, its alternative stays off: one of the two appears, not
    // both.
    EXPECT_FALSE(other->activeSelf());
  }
}

TEST_F(ItemStartTest, AContainerAlternativeStartsEachChildPickup) {
  GameObject* container = GameObject::Create("Container");
  GameObject* first = MakePickup("First", TypeItems::key, Vec3(0.0f), container);
  GameObject* second = MakeCoin(Vec3(0.0f), container);
  GameObject* plain = GameObject::Create("Plain", container);
  // Everything begins switched off, so each active flag checked later was set by the start.
  first->SetActive(false);
  second->SetActive(false);
  plain->SetActive(false);
  container->SetActive(false);
  GameObject* item = MakePickup("Item", TypeItems::key, Vec3(0.0f));
  // At 0 percent the pickup cannot be chosen, which forces the alternative.
  Item(item).percentShow = 0;
  Item(item).objectOther = container;

  // The capture has to exist before the start, or the warning would be missed.
  platform::LogCapture log;
  Item(item).CallStart();
  EXPECT_TRUE(container->activeSelf());
  EXPECT_TRUE(first->activeSelf());
  EXPECT_TRUE(Item(first).startNow);
  EXPECT_TRUE(Item(second).startNow);
  // The coin in the container goes through its own full start, including the wait for its reveal.
  EXPECT_TRUE(Item(second).checkShowItems);
  // A child without a pickup is still switched on, and the warning reports it.
  EXPECT_TRUE(plain->activeSelf());
  EXPECT_TRUE(log.Contains(spdlog::level::warn, "carries no pickup"));
}

TEST_F(ItemStartTest, ABarrierGroupAlternativeStartsAsABarrier) {
  GameObject* group = GameObject::Create("Barrier");
  auto* barrier = group->AddComponent<BarrierController>();
  barrier->lengthBarrier = 10.0f;
  // A pickup inside the group makes the two paths distinguishable: treating the group as a plain
  // container would start it.
  GameObject* inside = MakePickup("Inside", TypeItems::key, Vec3(0.0f), group);
  group->SetActive(false);
  GameObject* item = MakePickup("Item", TypeItems::key, Vec3(0.0f));
  Item(item).percentShow = 0;
  Item(item).objectOther = group;
  Item(item).CallStart();
  EXPECT_TRUE(group->activeSelf());
  EXPECT_TRUE(barrier->startNow);
  EXPECT_FALSE(Item(inside).startNow);  // a barrier group is not started as a container of pickups
}

TEST_F(ItemStartTest, AlternativesThatNameEachOtherStopInsteadOfRecursingForEver) {
  GameObject* a = MakePickup("A", TypeItems::key, Vec3(0.0f));
  GameObject* b = MakePickup("B", TypeItems::key, Vec3(0.0f));
  // At 0 percent each pickup hands over to the other, so a starts b, b starts a, and so on until
  // the depth limit ends the chain with a warning and both switched off.
  Item(a).percentShow = 0;
  Item(b).percentShow = 0;
  Item(a).objectOther = b;
  Item(b).objectOther = a;
  platform::LogCapture log;
  Item(a).CallStart();
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());
  EXPECT_TRUE(log.Contains(spdlog::level::warn, "nest deeper"));

  Item(b).objectOther.Reset();  // the limit is per chain: a later start works again
  Item(b).percentShow = 100;
  b->SetActive(true);
  // Now the chain is one link long: a loses its draw and b, at 100 percent, shows itself.
  Item(a).CallStart();
  EXPECT_TRUE(b->activeSelf());
  EXPECT_FALSE(a->activeSelf());
}

// Adds templates and a model check for pickups whose model is chosen at the start.
class ItemModelTest : public PickupScene {
 protected:
  GameObject* Template(const char* name) {
    GameObject* model = GameObject::CreateTemplate(name);
    // The offset is deliberately not zero, so that the position check in ExpectModel proves the
    // start moved the copy to the pickup's origin.
    model->transform().localPosition = Vec3(3.0f, 4.0f, 5.0f);
    return model;
  }
  // The pickup's current model: a direct child, at the pickup's origin.
  static void ExpectModel(GameObject* pickup, const char* name) {
    GameObject* model = Item(pickup).meshShow.Get();
    // A fatal failure here leaves only this helper; the calling test carries on after it.
    ASSERT_NE(model, nullptr);
    // Looks for the name inside the model's name, so that anything added to it on instantiation
    // does not matter.
    EXPECT_NE(model->name().find(name), std::string::npos) << model->name();
    EXPECT_EQ(model->parent(), pickup);
    EXPECT_EQ(model->transform().localPosition, Vec3(0.0f));
  }
};

TEST_F(ItemModelTest, ALetterShowsTheNextLetterThePlayerNeeds) {
  Modules::dataChallengeUse = "challenge";
  // With T, R, U required and T collected, the next letter is R at index 1. The models are listed
  // as U and then R, so they have to be found by letter and not by position.
  Modules::listTextRequire = {"T", "R", "U"};
  Modules::listTextColect = {"T"};
  Modules::listChallenge.push_back({"U", Template("LetterU")});
  Modules::listChallenge.push_back({"R", Template("LetterR")});
  GameObject* letter = MakePickup("Letter", TypeItems::challenge, Vec3(0.0f, 0.0f, 20.0f));
  GameObject* oldModel = Item(letter).meshShow.Get();
  Item(letter).CallStart();
  EXPECT_TRUE(letter->activeSelf());
  EXPECT_TRUE(Item(letter).startNow);
  EXPECT_EQ(Item(letter).valueText, "R");
  EXPECT_EQ(Item(letter).indexText, 1);
  ExpectModel(letter, "LetterR");
  EXPECT_NE(Item(letter).meshShow.Get(), oldModel);
  // Taken while the old model still exists: the reference reads null after the destruction,
  // whereas the bare pointer could no longer be used.
  platform::Ref<GameObject> old(oldModel);
  Step();
  EXPECT_EQ(old.Get(), nullptr);  // destroyed at the end of the frame
}

TEST_F(ItemModelTest, ALetterWithoutAModelOrAfterTheWholeWordIsNotShown) {
  Modules::dataChallengeUse = "challenge";
  Modules::listTextRequire = {"T", "R"};
  Modules::listChallenge.push_back({"T", Template("LetterT")});
  Modules::listTextColect = {"T"};  // "R" is needed but has no model
  GameObject* letter = MakePickup("Letter", TypeItems::challenge, Vec3(0.0f));
  Item(letter).CallStart();
  EXPECT_FALSE(letter->activeSelf());
  EXPECT_FALSE(Item(letter).startNow);

  Modules::listTextColect = {"T", "R"};  // the word is complete
  // Switched on again because the first refusal turned it off; otherwise the last check would pass
  // without the second start doing anything.
  letter->SetActive(true);
  Item(letter).CallStart();
  EXPECT_FALSE(letter->activeSelf());
}

TEST_F(ItemModelTest, AMissionItemShowsTheRunningMissionsModel) {
  Modules::dataMissionsUse = "mission";
  Modules::listMissions.resize(2);
  Modules::listMissions[0].model = Template("Bag");
  Modules::listMissions[1].model = Template("Cup");
  // Picks the second of two entries, so a start that took the first model would show Bag and fail.
  Modules::indexItemMissions = 1;
  GameObject* mission = MakePickup("Mission", TypeItems::missions, Vec3(0.0f));
  Item(mission).CallStart();
  EXPECT_TRUE(Item(mission).startNow);
  ExpectModel(mission, "Cup");
}

TEST_F(ItemModelTest, AMissionKindOutsideTheCatalogueIsNotShown) {
  Modules::dataMissionsUse = "mission";
  Modules::listMissions.resize(1);
  Modules::listMissions[0].model = Template("Bag");
  // The catalogue has one entry, so only index 0 is valid; -1 and 1 lie just outside it on either
  // side.
  for (int index : {-1, 1}) {
    Modules::indexItemMissions = index;
    GameObject* mission = MakePickup("Mission", TypeItems::missions, Vec3(0.0f));
    // A new capture for each index, so that the warning for -1 cannot satisfy the check for 1.
    platform::LogCapture log;
    Item(mission).CallStart();
    EXPECT_FALSE(mission->activeSelf()) << index;
    EXPECT_TRUE(log.Contains(spdlog::level::warn, "not in the catalogue")) << index;
  }
}

TEST_F(ItemModelTest, ARaisedLetterKeepsItsNewModelHiddenUntilItsReveal) {
  Modules::dataChallengeUse = "challenge";
  Modules::listTextRequire = {"T"};
  Modules::listChallenge.push_back({"T", Template("LetterT")});
  GameObject* letter = MakePickup("Letter", TypeItems::challenge, Vec3(0.0f));
  // A raised pickup waits for its reveal even when it is not a coin. The hiding has to reach the
  // model put in by this start, since hiding only the old one would leave the new letter visible.
  Item(letter).heightItem = true;
  Item(letter).CallStart();
  EXPECT_TRUE(Item(letter).checkShowItems);
  EXPECT_FALSE(Item(letter).meshShow->activeSelf());
}

}  // namespace
