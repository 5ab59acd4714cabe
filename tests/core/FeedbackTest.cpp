// The in-run feedback helpers: time panel slots and reopening, the added-points effect, the pool
// of sound players with the rising coin pitch, the music loop, the bonus-road banner and models
// attached to a character's bones.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "state/ItemAddHero.h"
#include "state/Modules.h"
#include "session/ModulesFeedback.h"
#include "state/EffectPool.h"
#include "state/ModulesEffects.h"
#include "world/cosmetic/Gradient.h"
#include "frontend/PowerUpPanelFixture.h"
#include "ui/localisation/AllLanguages.h"
#include "ui/localisation/LanguageResources.h"
#include "platform/AnimationSystem.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/AudioSystem.h"
#include "platform/ContentError.h"
#include "platform/Engine.h"
#include "platform/NullAudioBackend.h"
#include "platform/Text.h"
#include "BonusRoadBanner.h"
#include "ModulesFixture.h"

namespace {

using namespace platform;
using paneltest::kStep;
using paneltest::PowerUpPanelFixture;

// --- Time panel slots --------------------------------------------------------------------------

using PanelSlotTest = PowerUpPanelFixture;

// One row of the slot table: what the player owns before the run, then the slot and place expected
// for each of the three panels, in the order they are shown.
struct SlotCase {
  // Used only to label failures.
  const char* owned;
  int headStarts;
  int scoreBoosters;
  std::vector<int> slots;
  // Local x and y of each panel under the container, matched by index with slots.
  std::vector<Vec2> places;
};

// A slot number holds both column and row: even slots stand at x -490, odd ones at x 250, and y is
// 60 times slot / 2 rounded down. Slot 5 is therefore the right column's third row, (250, 120).
// Owning a head start or a score booster reserves the left column, which leaves 1, 3, 5 for the
// three panels.
TEST_F(PanelSlotTest, ThreePowerUpsFillTheColumnsOrOnlyTheRightOne) {
  const std::vector<SlotCase> cases = {
      {"nothing", 0, 0, {0, 1, 2}, {{-490, 0}, {250, 0}, {-490, 60}}},
      {"a head start", 1, 0, {1, 3, 5}, {{250, 0}, {250, 60}, {250, 120}}},
      {"a score booster", 0, 2, {1, 3, 5}, {{250, 0}, {250, 60}, {250, 120}}},
  };
  const TypeItems kinds[] = {TypeItems::magnet, TypeItems::sneaker, TypeItems::xpoint};
  for (const SlotCase& c : cases) {
    SCOPED_TRACE(c.owned);
    while (!container->children().empty()) GameObject::DestroyImmediate(container->children().front().get());
    // The counts are set before any panel is shown, because each panel gets its slot at the moment
    // it is shown.
    Modules::totalHeadStart = c.headStarts;
    Modules::totalScoreBooster = c.scoreBoosters;
    // The order of the kinds matters: the first one shown must get c.slots[0], the second
    // c.slots[1], and so on.
    for (TypeItems kind : kinds) Modules::SetPanelShowItem(kind, icon);
    const auto panels = Panels();
    ASSERT_EQ(panels.size(), 3u);
    for (std::size_t i = 0; i < panels.size(); ++i) {
      EXPECT_EQ(panels[i]->codeItemNow, kinds[i]);
      EXPECT_EQ(panels[i]->numberSlot, c.slots[i]);
      EXPECT_EQ(LocalPlace(*panels[i]), c.places[i]) << "panel " << i;
      EXPECT_EQ(panels[i]->gameObject()->transform().localPosition, Vec3(c.places[i], 0.0f));
      // The side of the slot decides which template is copied, and a copy keeps its template's
      // name, so the name tells which one was used.
      const char* expectedTemplate = (c.slots[i] % 2 == 0) ? "PanelLeft" : "PanelRight";
      EXPECT_EQ(panels[i]->gameObject()->name(), expectedTemplate);
    }
  }
}

// Both ends of the time range are equal, so the drawn time is certain. One upgrade level turns (3,
// 3) into (6, 6), and 6 s at 0.02 s a step gives the 300 steps checked at the end.
TEST_F(PanelSlotTest, ANewPanelIsFilledAndOpens) {
  Modules::timeUseMagnet = Vec2(3.0f, 3.0f);
  Modules::levelUpgradeMagnet = 1;  // 3 s more per level
  Modules::SetPanelShowItem(TypeItems::magnet, icon);
  PanelShowUseItem* panel = PanelOfKind(TypeItems::magnet);
  ASSERT_NE(panel, nullptr);
  GameObject& object = *panel->gameObject();
  EXPECT_EQ(object.FindChild("Icon")->GetComponent<Image>()->sprite, icon);
  EXPECT_EQ(object.FindChild("RunTime")->GetComponent<Image>()->fillAmount(), 1.0f);
  // A magnet has no count to show, so its number stays empty; compare the hoverboard panel below.
  EXPECT_EQ(object.FindChild("Number")->GetComponent<Text>()->text(), "");
  EXPECT_EQ(panel->timeUseItem, Vec2(6.0f, 6.0f));
  // The trigger has to be checked before the frame runs, since the animator uses it up when it
  // moves to the Open state.
  EXPECT_TRUE(object.GetComponent<Animator>()->IsTriggerSet("TriOpen"));
  engine.Frame(kStep);
  EXPECT_EQ(StateOf(*panel), "Open");
  EXPECT_EQ(panel->totalTime, 300) << "6 s of 0.02 s steps";
}

// The number shown is one less than the count set before the call: 7 boards give "6".
TEST_F(PanelSlotTest, TheHoverboardPanelCountsTheBoardsLeft) {
  Modules::totalSkis = 7;
  Modules::SetPanelShowItem(TypeItems::hoverboard, icon);
  PanelShowUseItem* panel = PanelOfKind(TypeItems::hoverboard);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->gameObject()->FindChild("Number")->GetComponent<Text>()->text(), "6");
}

// The magnet's first time is 2 s, or 100 steps, so after 30 steps its panel is still running.
// Showing the kind again must reuse that panel in its slot, with the step count back at 0 and a
// new total: 5 s / 0.02 s = 250.
TEST_F(PanelSlotTest, TakingTheSameKindAgainRestartsItsPanel) {
  PanelShowUseItem* magnet = ShowFor(TypeItems::magnet, 2.0f);
  ShowFor(TypeItems::sneaker, 2.0f);
  Steps(30);
  ASSERT_EQ(magnet->runTimeCool, 30);
  SetDuration(TypeItems::magnet, 5.0f);
  // Leaves a close request pending, as on a panel about to go. Reopening has to clear it, or it
  // would compete with the new TriOpen.
  magnet->gameObject()->GetComponent<Animator>()->SetTrigger("TriClose");
  Modules::SetPanelShowItem(TypeItems::magnet, icon);
  EXPECT_EQ(Panels().size(), 2u) << "no second panel of the same kind";
  EXPECT_EQ(magnet->runTimeCool, 0);
  EXPECT_EQ(magnet->totalTime, 250) << "the time is drawn again from the current range";
  EXPECT_EQ(magnet->numberSlot, 0);
  const Animator& animator = *magnet->gameObject()->GetComponent<Animator>();
  EXPECT_FALSE(animator.IsTriggerSet("TriClose"));
  EXPECT_TRUE(animator.IsTriggerSet("TriOpen"));
}

// A new panel takes the lowest free slot, not the one after the highest in use. With 0 and 2 held,
// the jetpack gets 1; once the xpoint panel has gone, 0 and 1 are held and the hoverbike gets 2.
TEST_F(PanelSlotTest, AFreedSlotIsTakenByTheNextPanel) {
  ShowFor(TypeItems::magnet, 5.0f);                             // slot 0
  PanelShowUseItem* right = ShowFor(TypeItems::sneaker, 1.0f);  // slot 1
  ShowFor(TypeItems::xpoint, 5.0f);                             // slot 2
  ASSERT_EQ(right->numberSlot, 1);
  // Waits for the sneaker's 1 s, then its closing time, plus a small margin, so that the panel has
  // really gone and not just started to close.
  Seconds(1.0f + PanelShowUseItem::kCloseSeconds + 0.1f);
  ASSERT_EQ(PanelOfKind(TypeItems::sneaker), nullptr);
  PanelShowUseItem* next = ShowFor(TypeItems::jetpack, 5.0f);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->numberSlot, 1);
  EXPECT_EQ(LocalPlace(*next), Vec2(250, 0));
  // And the top of the left column, freed, goes to the next one after.
  PanelShowUseItem* top = PanelOfKind(TypeItems::xpoint);
  // The magnet and the jetpack still have time left here, so slot 2 is the only gap below their
  // successors.
  top->RemovePanel(false);
  Seconds(0.5f);
  EXPECT_EQ(ShowFor(TypeItems::hoverbike, 5.0f)->numberSlot, 2);
}

// Destroy only marks the object, which stays under the container until the frame ends. Both
// searches must therefore skip marked panels: the one for a free slot, or the sneaker would not
// get 0, and the one for a panel of the same kind, or the new magnet would reopen a panel that is
// about to vanish.
TEST_F(PanelSlotTest, APanelOnItsWayOutNoLongerHoldsItsSlot) {
  PanelShowUseItem* magnet = ShowFor(TypeItems::magnet, 5.0f);
  GameObject::Destroy(magnet->gameObject());  // goes at the end of the frame
  PanelShowUseItem* sneaker = ShowFor(TypeItems::sneaker, 5.0f);
  EXPECT_EQ(sneaker->numberSlot, 0);
  EXPECT_EQ(ShowFor(TypeItems::magnet, 5.0f)->numberSlot, 1) << "a new magnet panel, not the leaving one";
}

// Reserving the left column affects only panels shown afterwards; those already in slots 0 and 2
// stay. With 1 taken, the next two get 3 and 5, and the free slot 4 is skipped because it is on
// the left.
TEST_F(PanelSlotTest, AReservedLeftColumnSkipsEvenSlotsLeftFromBefore) {
  ShowFor(TypeItems::magnet, 5.0f);   // slot 0, before the booster was owned
  ShowFor(TypeItems::sneaker, 5.0f);  // slot 1
  ShowFor(TypeItems::xpoint, 5.0f);   // slot 2
  Modules::totalScoreBooster = 1;
  EXPECT_EQ(ShowFor(TypeItems::jetpack, 5.0f)->numberSlot, 3);
  EXPECT_EQ(ShowFor(TypeItems::hoverbike, 5.0f)->numberSlot, 5);
}

// Only the right template is missing. The magnet goes to slot 0 and uses the left one, so it still
// works; the sneaker needs slot 1 and throws, and the final count shows that the failed call
// leaves no half-made panel behind.
TEST_F(PanelSlotTest, MissingTemplateIsAContentError) {
  Modules::panelShowEatItemsRight = Modules::ObjectRef("panelShowEatItemsRight");
  ShowFor(TypeItems::magnet, 5.0f);
  EXPECT_THROW(Modules::SetPanelShowItem(TypeItems::sneaker, icon), ContentError);
  EXPECT_EQ(Panels().size(), 1u);
}

// --- Added-points effect -----------------------------------------------------------------------

class EffectAddPointTest : public ModulesFixture {
 protected:
  // The template is turned by 30 degrees so that a copy which fails to reset its rotation shows
  // up. The parent stands away from the origin so that a local place can be told from a world
  // place.
  EffectAddPointTest() {
    GameObject* effect = GameObject::CreateTemplate("EffectAddPoint");
    GameObject::Create("TextXPoint", effect)->AddComponent<Text>();
    effect->transform().localRotation = QuatFromEuler(Vec3(0, 0, 30));
    Modules::panelEffectAddPoint = effect;
    parent = GameObject::Create("Parent");
    parent->transform().localPosition = {10, 20, 0};
  }
  // As a member, the engine exists before the constructor's body starts to create objects.
  Engine engine;
  GameObject* parent = nullptr;
};

TEST_F(EffectAddPointTest, ShowsThePointsAtItsPlaceThenGoes) {
  Modules::ShowPanelEffectAddPoint(25, {3, 4, 0}, *parent, 0.5f);
  ASSERT_EQ(parent->children().size(), 1u);
  GameObject* copy = parent->children()[0].get();
  // The place is relative to the parent; in the world the copy stands at (13, 24, 0).
  EXPECT_EQ(copy->transform().localPosition, Vec3(3, 4, 0));
  EXPECT_EQ(copy->transform().localRotation, Quat(1, 0, 0, 0));
  EXPECT_EQ(copy->FindChild("TextXPoint")->GetComponent<Text>()->text(), "+25");
  // The Ref turns empty when the object is destroyed, so it can still be asked afterwards, unlike
  // the plain pointer.
  Ref<GameObject> ref(copy);
  for (int i = 0; i < 12; ++i) engine.Frame(0.04f);  // 0.48 s
  EXPECT_TRUE(ref) << "still shown before its time";
  // Two more frames bring the time to 0.56 s, past the 0.5 s asked for.
  for (int i = 0; i < 2; ++i) engine.Frame(0.04f);
  EXPECT_FALSE(ref) << "gone after its time";
}

// The pool starts with one copy, so the second effect shown at the same time has to be made new.
// The pool grows by it instead of destroying it later, and a third effect then finds two copies to
// choose from.
TEST_F(EffectAddPointTest, WithAPoolCopiesAreTakenFromItAndGoBackAfterTheirTime) {
  effects::FillPool(*Modules::panelEffectAddPoint, 1);
  Modules::ShowPanelEffectAddPoint(25, {3, 4, 0}, *parent, 0.2f);
  ASSERT_EQ(parent->children().size(), 1u);
  Ref<GameObject> first(parent->children()[0].get());
  Modules::ShowPanelEffectAddPoint(7, {0, 0, 0}, *parent, 0.2f);  // the pool is empty: one is made
  ASSERT_EQ(parent->children().size(), 2u);
  Ref<GameObject> second(parent->children()[1].get());
  // Six frames are 0.24 s, just over the 0.2 s each copy is shown.
  for (int i = 0; i < 6; ++i) engine.Frame(0.04f);
  EXPECT_TRUE(parent->children().empty()) << "both gone from the parent after their time";
  ASSERT_TRUE(first) << "kept, switched off, in the pool";
  ASSERT_TRUE(second) << "the one made joins the pool";
  EXPECT_FALSE(first->activeSelf());
  // Both copies now wait under the same parent, whether they came from the first filling or were
  // made later.
  EXPECT_EQ(first->transform().parent(), second->transform().parent());

  Modules::ShowPanelEffectAddPoint(40, {1, 2, 0}, *parent, 0.2f);
  ASSERT_EQ(parent->children().size(), 1u);
  GameObject* again = parent->children()[0].get();
  // Either copy will do; the order in which the pool hands them out is not fixed here.
  EXPECT_TRUE(again == first.Get() || again == second.Get()) << "a pooled copy, not a new one";
  EXPECT_TRUE(again->activeSelf());
  // A reused copy still carries what its last use left, so place, rotation and text must all be
  // set again; otherwise it could read "+25" or "+7".
  EXPECT_EQ(again->transform().localPosition, Vec3(1, 2, 0));
  EXPECT_EQ(again->transform().localRotation, Quat(1, 0, 0, 0));
  EXPECT_EQ(again->FindChild("TextXPoint")->GetComponent<Text>()->text(), "+40");
}

// Filled for a parent, the pool makes room in that parent's child list for every copy, so that
// showing them all at once never grows it.
TEST_F(EffectAddPointTest, APoolFilledForItsParentLeavesRoomThereForEveryCopy) {
  effects::FillPool(*Modules::panelEffectAddPoint, 3, parent);
  // Taken after filling and before the first effect, so that any later growth of the list shows as
  // a changed capacity.
  const std::size_t room = parent->children().capacity();
  EXPECT_GE(room, parent->children().size() + 3);
  for (int points : {1, 2, 3}) Modules::ShowPanelEffectAddPoint(points, {0, 0, 0}, *parent, 0.2f);
  EXPECT_EQ(parent->children().size(), 3u);
  EXPECT_EQ(parent->children().capacity(), room) << "the child list did not grow";
}

// The plus sign is put in front of the number whatever its sign.
TEST_F(EffectAddPointTest, NegativeAmountsReadAsTheyAre) {
  Modules::ShowPanelEffectAddPoint(-3, {0, 0, 0}, *parent, 1.0f);
  EXPECT_EQ(parent->children()[0]->FindChild("TextXPoint")->GetComponent<Text>()->text(), "+-3");
}

// The call throws when it looks for the text, but by then the copy is under the parent. Its
// removal must already be arranged at that point, or every failed call would leave a copy there
// for good.
TEST_F(EffectAddPointTest, AnEffectWithoutItsTextStillGoes) {
  GameObject* bare = GameObject::CreateTemplate("Bare");
  Modules::panelEffectAddPoint = bare;
  EXPECT_THROW(Modules::ShowPanelEffectAddPoint(5, {0, 0, 0}, *parent, 0.1f), ContentError);
  ASSERT_EQ(parent->children().size(), 1u);
  // Ten frames are 0.4 s, well past the 0.1 s asked for.
  for (int i = 0; i < 10; ++i) engine.Frame(0.04f);
  EXPECT_TRUE(parent->children().empty());
}

// --- Sounds ------------------------------------------------------------------------------------

class SoundTest : public ModulesFixture {
 protected:
  // The null backend lets players run on game time without a sound device. The coin clip is
  // shorter than the 0.1 s gap between coins, so a single player is free again for each coin
  // heard; the jump lasts long enough to keep a player busy.
  SoundTest() {
    engine.AddSystem<AudioSystem>(std::make_unique<NullAudioBackend>(), 16);
    pool = GameObject::Create("SoundPool");
    coin = AudioClip::WithLength("EatCoin", 0.05f);
    jump = AudioClip::WithLength("Jump", 1.0f);
  }
  // Returns plain pointers in pool order. After a test destroys a player its pointer here dangles,
  // while the matching entry in Modules::audioSource turns empty, so only that entry may be asked.
  std::vector<AudioSource*> FillPool(int count) {
    Modules::FillAudioSourcePool(*pool, count);
    std::vector<AudioSource*> players;
    for (const auto& ref : Modules::audioSource) players.push_back(ref.Get());
    return players;
  }
  // Advances game time to `t` seconds since start, in frames of at most 0.05 s.
  void TimeTo(float t) {
    while (Time::TimeSinceStart() + 1e-4f < t) engine.Frame(std::min(0.05f, t - Time::TimeSinceStart()));
  }
  // Counts the components on the pool object instead of the entries in Modules::audioSource, so a
  // player added without being listed is noticed too.
  std::size_t PlayerComponents() const {
    std::size_t n = 0;
    for (const auto& c : pool->components()) n += dynamic_cast<const AudioSource*>(c.get()) != nullptr;
    return n;
  }

  Engine engine;
  GameObject* pool = nullptr;
  AudioClipPtr coin;
  AudioClipPtr jump;
};

// Each coin in a chain raises the pitch by 0.04, from 0.75 up to a ceiling of 0.95, reached with
// the sixth coin and held by the seventh. Gaps of 0.3 s keep the chain; the 0.6 s between 2.8 and
// 3.4 breaks it and the pitch starts over.
TEST_F(SoundTest, CoinPitchClimbsInAChainAndDropsAfterAPause) {
  AudioSource* player = FillPool(1)[0];
  // (time of the coin, pitch heard)
  const std::vector<std::pair<float, float>> coins = {
      {1.0f, 0.75f}, {1.3f, 0.79f}, {1.6f, 0.83f}, {1.9f, 0.87f}, {2.2f, 0.91f},
      {2.5f, 0.95f}, {2.8f, 0.95f}, {3.4f, 0.75f}, {3.7f, 0.79f},
  };
  for (const auto& [t, pitch] : coins) {
    TimeTo(t);
    Modules::PlayAudioClipFree(coin, true);
    EXPECT_NEAR(player->pitch(), pitch, 1e-4f) << "coin at " << t;
    EXPECT_NEAR(Modules::pitchCoin, pitch, 1e-4f);
    EXPECT_TRUE(player->isPlaying());
    // A coin that is heard moves both time marks. They part only when no player could sound it, as
    // with an empty pool.
    EXPECT_NEAR(Modules::oldTime, t, 1e-3f);
    EXPECT_NEAR(Modules::oldTimePlayCoin, t, 1e-3f);
  }
}

// A coin that comes too soon is dropped whole: it moves neither the time mark nor the pitch. The
// coin at 1.2 is therefore measured from the one at 1.0, and goes one step up from 0.75.
TEST_F(SoundTest, AtMostOneCoinSoundPerTenthOfASecond) {
  auto players = FillPool(2);
  TimeTo(1.0f);
  Modules::PlayAudioClipFree(coin, true);
  TimeTo(1.05f);
  Modules::PlayAudioClipFree(coin, true);
  EXPECT_FALSE(players[1]->isPlaying()) << "the second coin is not heard";
  EXPECT_EQ(players[1]->clip(), nullptr);
  EXPECT_NEAR(Modules::oldTime, 1.0f, 1e-3f) << "nothing changes";
  EXPECT_NEAR(Modules::pitchCoin, 0.75f, 1e-4f);
  TimeTo(1.2f);
  Modules::PlayAudioClipFree(coin, true);
  EXPECT_NEAR(Modules::pitchCoin, 0.79f, 1e-4f) << "0.2 s after the last heard coin the chain goes on";
}

// The coin at 1.6 comes only 0.2 s after the last one and would sound at 0.87 if the chain went
// on. The reset puts the time mark back to 0, which makes the gap 1.6 s, so the chain starts at
// 0.75.
TEST_F(SoundTest, TheRunResetStartsTheChainAgain) {
  AudioSource* player = FillPool(1)[0];
  for (float t : {1.0f, 1.2f, 1.4f}) {
    TimeTo(t);
    Modules::PlayAudioClipFree(coin, true);
  }
  ASSERT_NEAR(Modules::pitchCoin, 0.83f, 1e-4f);
  Modules::RestoreRunResetFields();
  // The reset value is the ceiling, not the first pitch; it is the time mark that makes the next
  // coin start low.
  EXPECT_EQ(Modules::pitchCoin, 0.95f);
  EXPECT_EQ(Modules::oldTime, 0.0f);
  TimeTo(1.6f);
  Modules::PlayAudioClipFree(coin, true);
  EXPECT_NEAR(player->pitch(), 0.75f, 1e-4f) << "the first coin since the reset";
}

// The only player is still busy with the coin at 1.02, so the jump cuts it off. The pitch must be
// set back to 1 for it, because the player still has the coin's 0.75.
TEST_F(SoundTest, OtherSoundsPlayAtPitchOneAndLeaveTheCoinChainAlone) {
  AudioSource* player = FillPool(1)[0];
  TimeTo(1.0f);
  Modules::PlayAudioClipFree(coin, true);
  TimeTo(1.02f);
  Modules::PlayAudioClipFree(jump, false);
  EXPECT_EQ(player->clip(), jump) << "no 0.1 s gap for other sounds";
  EXPECT_EQ(player->pitch(), 1.0f);
  EXPECT_TRUE(player->isPlaying());
  EXPECT_NEAR(Modules::pitchCoin, 0.75f, 1e-4f);
  EXPECT_NEAR(Modules::oldTime, 1.0f, 1e-3f);
  EXPECT_NEAR(Modules::oldTimePlayCoin, 1.0f, 1e-3f);
}

// Both refusals come before any state changes: a missing clip or muted effects must not advance
// the coin chain, even when the coin flag is set.
TEST_F(SoundTest, NothingPlaysWithoutAClipOrWithEffectsOff) {
  AudioSource* player = FillPool(1)[0];
  TimeTo(1.0f);
  Modules::PlayAudioClipFree(nullptr, true);
  EXPECT_EQ(Modules::oldTime, 0.0f);
  Modules::volumeAction = 0;
  Modules::PlayAudioClipFree(coin, true);
  Modules::PlayAudioClipFree(jump, false);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(player->clip(), nullptr);
  EXPECT_EQ(Modules::oldTime, 0.0f);
  EXPECT_EQ(Modules::pitchCoin, 0.95f);
  Modules::volumeAction = 2;  // any level from 1 up plays
  Modules::PlayAudioClipFree(jump, false);
  EXPECT_TRUE(player->isPlaying());
}

// Clips a to c run from 1.0 to 2.0 s, and d, which cuts off a, runs from 1.5 to 2.5 s. At 2.1 s, e
// and f therefore go to the second and third players, and g finds all three busy and cuts off d on
// the first.
TEST_F(SoundTest, ThePoolIsUsedInOrderAndABusyPoolCutsOffItsFirstPlayer) {
  auto players = FillPool(3);
  const std::size_t playersAtLoad = PlayerComponents();
  std::vector<AudioClipPtr> clips;
  for (const char* name : {"a", "b", "c", "d", "e", "f", "g"}) clips.push_back(AudioClip::WithLength(name, 1.0f));
  TimeTo(1.0f);
  for (std::size_t i = 0; i < 3; ++i) {
    Modules::PlayAudioClipFree(clips[i], false);
    EXPECT_EQ(players[i]->clip(), clips[i]) << "idle players in pool order";
    EXPECT_TRUE(players[i]->isPlaying());
  }
  TimeTo(1.5f);
  Modules::PlayAudioClipFree(clips[3], false);
  EXPECT_EQ(players[0]->clip(), clips[3]) << "all busy: the first is cut off";
  EXPECT_TRUE(players[0]->isPlaying());
  EXPECT_EQ(players[1]->clip(), clips[1]);
  EXPECT_EQ(players[2]->clip(), clips[2]);
  // At 2.1 s the second and third are done; the first still plays "d" (until 2.5 s).
  TimeTo(2.1f);
  Modules::PlayAudioClipFree(clips[4], false);
  Modules::PlayAudioClipFree(clips[5], false);
  EXPECT_EQ(players[0]->clip(), clips[3]);
  EXPECT_EQ(players[1]->clip(), clips[4]);
  EXPECT_EQ(players[2]->clip(), clips[5]);
  Modules::PlayAudioClipFree(clips[6], false);
  EXPECT_EQ(players[0]->clip(), clips[6]);
  EXPECT_EQ(Modules::audioSource.size(), 3u);
  EXPECT_EQ(PlayerComponents(), playersAtLoad) << "no player is ever added";
}

// Only the third player can be used: the first leaves an empty entry in the list and the second is
// disabled. The search must pass over both, when it looks for an idle player and again when it
// picks one to cut off.
TEST_F(SoundTest, PlayersThatCannotSoundArePassedOver) {
  auto players = FillPool(3);
  // The frames run by TimeTo below carry this out, so players[0] must not be used after that.
  GameObject::Destroy(players[0]);  // gone at the end of the next frame
  players[1]->SetEnabled(false);
  TimeTo(1.0f);
  ASSERT_FALSE(Modules::audioSource[0]);
  Modules::PlayAudioClipFree(jump, false);
  EXPECT_EQ(players[2]->clip(), jump);
  EXPECT_TRUE(players[2]->isPlaying());
  EXPECT_EQ(players[1]->clip(), nullptr);
  // All busy and the first usable one is cut off.
  AudioClipPtr other = AudioClip::WithLength("other", 1.0f);
  Modules::PlayAudioClipFree(other, false);
  EXPECT_EQ(players[2]->clip(), other);
}

// The coin's pitch is worked out before a player is looked for, and oldTimePlayCoin is set only
// once one is found.
TEST_F(SoundTest, AnEmptyPoolPlaysNothing) {
  TimeTo(1.0f);
  Modules::PlayAudioClipFree(jump, false);
  Modules::PlayAudioClipFree(coin, true);
  EXPECT_EQ(PlayerComponents(), 0u);
  EXPECT_NEAR(Modules::pitchCoin, 0.75f, 1e-4f) << "the chain still advances";
  EXPECT_EQ(Modules::oldTimePlayCoin, 0.0f) << "but no coin was heard";
}

// The first call finds no player on the object and adds one; the second must reuse it, or two
// songs would run at once.
TEST_F(SoundTest, TheMusicLoopsOnTheObjectsOwnPlayer) {
  GameObject* music = GameObject::Create("Music");
  AudioClipPtr song = AudioClip::WithLength("Song", 1.0f);
  Modules::PlayAudioClipLoop(song, *music);
  auto* player = music->GetComponent<AudioSource>();
  ASSERT_NE(player, nullptr) << "a player is added when there is none";
  EXPECT_EQ(player->clip(), song);
  EXPECT_TRUE(player->loop());
  EXPECT_EQ(player->volume(), 1.0f);
  // 2.5 s in all, so the 1 s song would have ended long before if it did not loop.
  for (int i = 0; i < 10; ++i) engine.Frame(0.25f);
  EXPECT_TRUE(player->isPlaying()) << "it loops";

  Modules::volumeBackground = 0;
  AudioClipPtr other = AudioClip::WithLength("Other", 1.0f);
  Modules::PlayAudioClipLoop(other, *music);
  std::size_t players = 0;
  for (const auto& c : music->components()) players += dynamic_cast<const AudioSource*>(c.get()) != nullptr;
  EXPECT_EQ(players, 1u) << "the same player again";
  EXPECT_EQ(player->clip(), other);
  EXPECT_EQ(player->volume(), 0.0f) << "music off is volume 0";
  EXPECT_TRUE(player->isPlaying()) << "and still playing";
}

// --- The bonus-road banner ---------------------------------------------------------------------

class BonusRoadBannerTest : public ModulesFixture {
 protected:
  // Build also publishes the banner to Modules, where ShowMessageBonusRoad finds it, and leaves it
  // switched off with empty lines, so the tests can tell a shown banner from an untouched one.
  BonusRoadBannerTest() {
    engine.AddSystem<AnimationSystem>();
    const BonusRoadBanner built = BonusRoadBanner::Build();
    banner = built.banner;
    top = built.top;
    bottom = built.bottom;
    topGradient = built.topGradient;
    bottomGradient = built.bottomGradient;
    animator = built.animator;
  }
  Engine engine;
  GameObject* banner = nullptr;
  Text* top = nullptr;
  Text* bottom = nullptr;
  Gradient* topGradient = nullptr;
  Gradient* bottomGradient = nullptr;
  Animator* animator = nullptr;
};

TEST_F(BonusRoadBannerTest, ShowsBothLinesInTheCurrentLanguageAndRuns) {
  // A language other than the one at index 0, so that a banner that ignores the setting is caught.
  Modules::indexLanguage = static_cast<int>(localisation::Language::French);
  Modules::ShowMessageBonusRoad(2);
  EXPECT_TRUE(banner->activeSelf());
  const auto& texts = localisation::AllLanguages::Get();
  EXPECT_EQ(top->text(), localisation::Text(texts.playBonus, Modules::indexLanguage));
  EXPECT_EQ(bottom->text(), localisation::Text(texts.playRoad, Modules::indexLanguage));
  EXPECT_NE(top->text(), localisation::Text(texts.playBonus, 0)) << "not the English text";
  EXPECT_EQ(top->fontSlot, localisation::FontSlotA(Modules::indexLanguage));
  EXPECT_EQ(bottom->fontSlot, localisation::FontSlotA(Modules::indexLanguage));
  EXPECT_EQ(animator->currentStateName(), "TextEffectBonusRoadRun");
  EXPECT_EQ(topGradient->EndColor, platform::Vec4(1.0f, 0.59f, 0.0f, 1.0f));  // orange
  EXPECT_EQ(bottomGradient->EndColor, platform::Vec4(1.0f, 0.59f, 0.0f, 1.0f));
}

// Kind 2 is the one that shows the banner; for the others both the object and its text must stay
// as built.
TEST_F(BonusRoadBannerTest, OtherKindsShowNothing) {
  for (int kind : {0, 1, 3}) {
    Modules::ShowMessageBonusRoad(kind);
    EXPECT_FALSE(banner->activeSelf()) << kind;
    EXPECT_EQ(top->text(), "");
  }
}

TEST_F(BonusRoadBannerTest, ABannerWithoutItsLinesIsAContentError) {
  // Takes the two text lines along at once. A plain Destroy would leave them to be found until the
  // end of the frame, and nothing would throw. The fixture's top and bottom pointers dangle from
  // here on.
  GameObject::DestroyImmediate(banner->FindChild("Lines"));
  EXPECT_THROW(Modules::ShowMessageBonusRoad(2), ContentError);
}

// --- Models on the character's bones -----------------------------------------------------------

class ModelAttachTest : public ModulesFixture {
 protected:
  // The hero stands off the origin and the spine is turned, so a model placed in world space would
  // not match the rule's numbers. The bones lie below the hips, so the search for one has to go
  // deeper than the hero's own children.
  ModelAttachTest() {
    hero = GameObject::Create("Hero");
    hero->transform().localPosition = {5, 0, 0};
    GameObject* hips = GameObject::Create("Hips", hero);
    hips->transform().localPosition = {0, 1, 0};
    spine = GameObject::Create("Spine", hips);
    spine->transform().localPosition = {0, 0.5f, 0};
    spine->transform().localRotation = QuatFromEuler(Vec3(0, 90, 0));
    GameObject::Create("FootL", hips);

    magnet = GameObject::CreateTemplate("MagnetTemplate");
    // A scale other than 1 shows whether a rule's scale multiplies the template's or replaces it.
    magnet->transform().localScale = {2, 2, 2};
    GameObject::Create("Coil", magnet);
    auto* rules = magnet->AddComponent<ItemAddHero>();
    // A rule gives the body's code, the bone's name, then place, rotation in degrees and scale on
    // that bone.
    rules->setupItem.emplace_back("001", "Spine", Vec3(0, 0.2f, -0.3f), Vec3(10, 0, 0), Vec3(0.5f, 1, 2));
    rules->setupItem.emplace_back("002", "FootL", Vec3(0.1f, 0, 0), Vec3(0, 0, 45), Vec3(1, 1, 1));
    rules->setupItem.emplace_back("001", "FootL", Vec3(9, 9, 9), Vec3(0, 0, 0), Vec3(1, 1, 1));  // never reached
  }
  Engine engine;
  GameObject* hero = nullptr;
  GameObject* spine = nullptr;
  GameObject* magnet = nullptr;
};

// Two rules name body "001"; the first in the list wins, so the model sits on the spine and not on
// the foot.
TEST_F(ModelAttachTest, TheFirstRuleForTheBodyPlacesTheModelOnItsBone) {
  GameObject* model = Modules::SetModelUseItem(*hero, "001", *magnet, "Magnet", false);
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->name(), "Magnet");
  EXPECT_EQ(model->parent(), spine);
  EXPECT_EQ(model->transform().localPosition, Vec3(0, 0.2f, -0.3f));
  const Vec3 euler = model->transform().localEulerAngles();
  EXPECT_NEAR(euler.x, 10.0f, 1e-3f);
  EXPECT_NEAR(euler.y, 0.0f, 1e-3f);
  EXPECT_EQ(model->transform().localScale, Vec3(2, 2, 2)) << "the template's own scale without auto scaling";
  EXPECT_NE(model->FindChild("Coil"), nullptr);
  EXPECT_TRUE(model->activeInHierarchy());
  EXPECT_EQ(Modules::GetChildGameObject(*hero, "Magnet"), model);
}

// The template's 2 times the rule's (0.5, 1, 2) gives (1, 2, 4). On a bone scaled by 2 the local
// scale is halved to (0.5, 1, 2), which leaves the size in the world the same.
TEST_F(ModelAttachTest, AutoScaleMultipliesEachAxisAndTheBonesScaleIsAllowedFor) {
  GameObject* model = Modules::SetModelUseItem(*hero, "001", *magnet, "Magnet", true);
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->transform().localScale, Vec3(1, 2, 4));
  // On a scaled bone the model keeps its world size when it joins the bone.
  spine->transform().localScale = {2, 2, 2};
  GameObject* second = Modules::SetModelUseItem(*hero, "001", *magnet, "Magnet2", true);
  ASSERT_NE(second, nullptr);
  EXPECT_NEAR(second->transform().localScale.x, 0.5f, 1e-5f);
  EXPECT_NEAR(second->transform().localScale.y, 1.0f, 1e-5f);
  EXPECT_NEAR(second->transform().localScale.z, 2.0f, 1e-5f);
}

// In each of the three cases the call returns null without throwing. The last two checks make sure
// that no unplaced model is left on either character.
TEST_F(ModelAttachTest, NoRuleNoBoneOrNoRulesMeansNoModel) {
  EXPECT_EQ(Modules::SetModelUseItem(*hero, "003", *magnet, "Magnet", true), nullptr) << "no rule for the body";
  GameObject* other = GameObject::Create("OtherHero");
  GameObject::Create("Hips", other);
  EXPECT_EQ(Modules::SetModelUseItem(*other, "001", *magnet, "Magnet", true), nullptr) << "no such bone";
  GameObject* plain = GameObject::CreateTemplate("Plain");
  EXPECT_EQ(Modules::SetModelUseItem(*hero, "001", *plain, "Plain", true), nullptr) << "no rules at all";
  EXPECT_EQ(Modules::GetChildGameObject(*hero, "Magnet"), nullptr);
  EXPECT_EQ(Modules::GetChildGameObject(*other, "Magnet"), nullptr);
}

// Removing destroys the model without waiting for a frame, and removing an absent one does
// nothing. Hiding keeps the object, so the returned pointer stays usable, and the search by name
// must include models that are switched off.
TEST_F(ModelAttachTest, RemoveDestroysAtOnceAndHideSwitchesOff) {
  GameObject* first = Modules::SetModelUseItem(*hero, "002", *magnet, "Magnet", false);
  ASSERT_NE(first, nullptr);
  Ref<GameObject> firstRef(first);
  Modules::RemoveModelUseItem(*hero, "Magnet");
  EXPECT_FALSE(firstRef) << "destroyed at once";
  Modules::RemoveModelUseItem(*hero, "Magnet");  // absent: nothing

  GameObject* shown = Modules::SetModelUseItem(*hero, "002", *magnet, "Skis", false);
  EXPECT_EQ(Modules::HideModelUseItem(*hero, "Skis"), shown);
  EXPECT_FALSE(shown->activeSelf());
  EXPECT_EQ(Modules::HideModelUseItem(*hero, "Rocket"), nullptr);
  EXPECT_EQ(Modules::HideModelUseItem(*hero, "Skis"), shown) << "a hidden model is still found";
}

}  // namespace
