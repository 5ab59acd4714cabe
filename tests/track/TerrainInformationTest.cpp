// The segment's gathering of displays and insteads and its immediate and spread resets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ModulesFixture.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "world/track/BarrierController.h"
#include "world/track/ItemInformation.h"
#include "world/track/MagnetController.h"
#include "world/track/TerrainController.h"
#include "world/track/TerrainInformation.h"

namespace {

using platform::GameObject;
using platform::Vec3;

// Builds a segment from plain holder objects, lets GetStart() gather their contents, disturbs them
// and checks what Restart() puts back. GetStart() has to come first, because the resets work from
// the lists and original positions it records. Restart(false) finishes within the call, while
// Restart(true) only sets startReset and leaves the work to later engine frames, whose progress
// shows in typeReset (0 for insteads, 1 for displays) and runReset (the next index in that list).
// The last tests check that copied components take over settings but not run state.
class TerrainInformationTest : public ModulesFixture {
 protected:
  TerrainInformationTest() {
    segment = GameObject::Create("Segment");
    info = segment->AddComponent<TerrainInformation>();
  }

  GameObject* Holder(const char* name) { return GameObject::Create(name, segment); }

  // Sets the position in the parent's space, the same space in which the segment's origin points
  // are compared.
  GameObject* Put(const char* name, GameObject* parent, Vec3 at) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform().localPosition = at;
    return object;
  }

  // Dereferences each entry, so the list must not hold a destroyed object.
  static std::vector<std::string> Names(const std::vector<TerrainInformation::ObjectRef>& list) {
    std::vector<std::string> names;
    for (const auto& ref : list) names.push_back(ref->name());
    return names;
  }

  // n insteads under one holder, each at (i, 0, 0).
  void AddInsteads(int count) {
    GameObject* holder = Holder("Insteads");
    info->containInsteads = holder;
    for (int i = 0; i < count; ++i) Put("I", holder, Vec3(static_cast<float>(i), 0.0f, 0.0f));
  }

  // Counts objects that are themselves switched off, whatever their parents' state. It
  // dereferences each entry, so a test that destroys an instead checks the others one by one.
  int InsteadsOff() const {
    int off = 0;
    for (const auto& ref : info->listInsteads) off += ref->activeSelf() ? 0 : 1;
    return off;
  }

  platform::Engine engine;
  GameObject* segment = nullptr;
  TerrainInformation* info = nullptr;
};

TEST_F(TerrainInformationTest, GathersDisplaysAndInsteadsInTheirOrder) {
  GameObject* displays = Holder("Displays");
  Put("D1", displays, Vec3(1, 0, 0));
  Put("D2", displays, Vec3(2, 0, 0));
  GameObject* insteads = Holder("Insteads");
  Put("I1", insteads, Vec3(0, 1, 0));
  GameObject* coins = Holder("Coins");
  GameObject* row = Put("Row", coins, Vec3(0));
  Put("C1", row, Vec3(0, 0, 1));
  Put("C2", row, Vec3(0, 0, 2));
  GameObject* coinsOther = Holder("CoinsOther");
  // Coins hang one level deeper than displays, under rows; the rows themselves are not gathered.
  Put("K1", Put("RowK", coinsOther, Vec3(0)), Vec3(0, 0, 3));
  GameObject* barrier = Put("Barrier", segment, Vec3(0, 0, 4));
  barrier->AddComponent<BarrierController>();
  GameObject* item = Put("Item", segment, Vec3(0, 0, 5));
  item->AddComponent<ItemInformation>();
  GameObject* group = Put("Group", segment, Vec3(0));
  Put("G1", group, Vec3(0, 0, 6));
  info->containDisplays = displays;
  info->containInsteads = insteads;
  info->coinDisplays = coins;
  info->coinInsteads = coinsOther;
  // Barrier and pickup are listed as themselves because of their components, while the plain group
  // stands for its children. The group comes second so that the expected order follows this list,
  // not the order of creation.
  info->listObjectChilds = {barrier, group, item};

  info->GetStart();
  // Displays come first, then the coins of each row, then the listed objects. The origin points
  // below run parallel to this list, so an index means the same object in both.
  EXPECT_EQ(Names(info->listDisplays), (std::vector<std::string>{"D1", "D2", "C1", "C2", "Barrier", "G1", "Item"}));
  EXPECT_EQ(Names(info->listInsteads), (std::vector<std::string>{"I1", "K1"}));
  EXPECT_EQ(info->listOriginPointDisplays,
            (std::vector<Vec3>{{1, 0, 0}, {2, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 4}, {0, 0, 6}, {0, 0, 5}}));
  EXPECT_EQ(info->listOriginPointInsteads, (std::vector<Vec3>{{0, 1, 0}, {0, 0, 3}}));
}

TEST_F(TerrainInformationTest, ImmediateRestartPutsEverythingBackAtOnce) {
  Modules::gameGuide = "NO";  // past the tutorial, in a run: the content shows
  Modules::statusGame = StatusGame::play;
  GameObject* displays = Holder("Displays");
  GameObject* coin = Put("Coin", displays, Vec3(0, 1, 2));
  coin->AddComponent<ItemInformation>();
  GameObject* barrier = Put("Train", displays, Vec3(5, 0, 8));
  barrier->AddComponent<BarrierController>();
  info->containDisplays = displays;
  AddInsteads(2);
  info->GetStart();
  // A pass: the coin collected, the train driven, an instead switched on and moved.
  coin->SetActive(false);
  // Only z is changed, yet the whole position is compared after the reset.
  barrier->transform().localPosition.z = -30.0f;
  info->listInsteads[1]->SetActive(true);
  info->listInsteads[1]->transform().localPosition = Vec3(9.0f);

  info->Restart(false);
  // No frame has run, so the checks below see the work of the call alone.
  EXPECT_FALSE(info->startReset);
  EXPECT_TRUE(coin->activeSelf());
  EXPECT_EQ(barrier->transform().localPosition, Vec3(5, 0, 8));
  EXPECT_EQ(InsteadsOff(), 2);
  EXPECT_EQ(info->listInsteads[1]->transform().localPosition, Vec3(1, 0, 0));
}

TEST_F(TerrainInformationTest, ExtraSceneryFollowsTheEffectLevel) {
  GameObject* scenery = Holder("TwoSide");
  info->objectTwoSide = scenery;
  info->GetStart();
  struct Case {
    int reducedEffect;
    bool spread;
    bool shown;
  };
  // Levels 0 and 1 show the scenery and level 2 hides it, in either kind of reset. The results
  // alternate, starting from a scenery that is on, so each case needs an actual switch.
  for (const Case c : {Case{2, false, false}, Case{0, false, true}, Case{2, true, false}, Case{1, true, true}}) {
    Modules::reducedEffect = c.reducedEffect;
    info->Restart(c.spread);
    // No frame runs in between: even a spread reset sets the scenery within the call.
    EXPECT_EQ(scenery->activeSelf(), c.shown) << c.reducedEffect << " " << c.spread;
  }
}

TEST_F(TerrainInformationTest, SegmentWithNothingFinishesItsSpreadResetOnTheFirstFrame) {
  info->GetStart();
  info->Restart(true);
  EXPECT_TRUE(info->startReset);
  // With both lists empty, a single frame passes through both phases and returns the counters to
  // zero.
  engine.Frame(0.02f);
  EXPECT_FALSE(info->startReset);
  EXPECT_EQ(info->typeReset, 0);
  EXPECT_EQ(info->runReset, 0);
}

TEST_F(TerrainInformationTest, SpreadResetHandlesTenStepsPerFrame) {
  // Not a multiple of ten, so the last frame has a partial batch.
  AddInsteads(25);
  info->GetStart();
  // Switched on first, so that each one the reset reaches shows up in the count of those off.
  for (const auto& ref : info->listInsteads) ref->SetActive(true);
  info->Restart(true);
  EXPECT_EQ(InsteadsOff(), 0);  // nothing yet: the frames do the work
  struct Expect {
    int off;
    int runReset;
    int typeReset;
    bool running;
  };
  // Ten insteads go off in each of the first two frames. The third handles the last five, finds no
  // displays to do and ends the reset, which is why runReset falls back to 0 instead of showing
  // 25.
  const Expect frames[] = {{10, 10, 0, true}, {20, 20, 0, true}, {25, 0, 0, false}};
  for (const Expect& e : frames) {
    engine.Frame(0.02f);
    EXPECT_EQ(InsteadsOff(), e.off);
    EXPECT_EQ(info->runReset, e.runReset);
    EXPECT_EQ(info->typeReset, e.typeReset);
    EXPECT_EQ(info->startReset, e.running);
  }
}

TEST_F(TerrainInformationTest, SpreadResetOfDisplaysRestoresPositionsAndWaitsWhileSwitchedOff) {
  GameObject* displays = Holder("Displays");
  for (int i = 0; i < 12; ++i) Put("D", displays, Vec3(0, 0, static_cast<float>(i)));
  info->containDisplays = displays;
  info->GetStart();
  for (const auto& ref : info->listDisplays) {
    ref->SetActive(false);
    ref->transform().localPosition.x = 7.0f;
  }
  info->Restart(true);
  engine.Frame(0.02f);  // phase switch and nine displays
  // There are no insteads, so the first of the ten steps goes to the change of phase and nine are
  // left for the displays.
  EXPECT_EQ(info->typeReset, 1);
  EXPECT_EQ(info->runReset, 9);
  segment->SetActive(false);  // retired mid-reset: the work waits
  engine.Frame(0.02f);
  // An inactive segment gets no updates, so the index stays at 9 and no display is lost.
  EXPECT_EQ(info->runReset, 9);
  segment->SetActive(true);
  // The three remaining displays (9, 10 and 11) fit into one frame.
  engine.Frame(0.02f);
  EXPECT_FALSE(info->startReset);
  for (std::size_t i = 0; i < info->listDisplays.size(); ++i) {
    EXPECT_TRUE(info->listDisplays[i]->activeSelf());
    EXPECT_EQ(info->listDisplays[i]->transform().localPosition, Vec3(0, 0, static_cast<float>(i)));
  }
}

TEST_F(TerrainInformationTest, DestroyedContentIsSkippedByBothResets) {
  AddInsteads(3);
  info->GetStart();
  // The list keeps its entry for the destroyed middle object, so both resets must test each
  // reference and still go on to the one after it.
  GameObject::DestroyImmediate(info->listInsteads[1].Get());
  EXPECT_NO_THROW(info->Restart(false));
  info->Restart(true);
  // Three entries and the change of phase stay under ten steps, so one frame is enough.
  engine.Frame(0.02f);
  EXPECT_FALSE(info->startReset);
  EXPECT_FALSE(info->listInsteads[0]->activeSelf());
  EXPECT_FALSE(info->listInsteads[2]->activeSelf());
}

TEST_F(TerrainInformationTest, CopyKeepsSettingsAndGathersItsOwnContents) {
  GameObject* original = GameObject::CreateTemplate("Template");
  auto* settings = original->AddComponent<TerrainInformation>();
  settings->codeTerrain = "B07";
  settings->lengthTerrain = 42.0f;
  settings->listTerrainRan = {"B08"};
  settings->percentRan = 30;
  settings->supportMenu = false;
  GameObject* holder = GameObject::Create("Displays", original);
  GameObject::Create("Coin", holder);
  settings->containDisplays = holder;
  // The reference in containDisplays has to be redirected to the copy's own holder, or the copy
  // would gather the template's coin.
  GameObject* copy = GameObject::Instantiate(*original);
  auto* copied = copy->GetComponent<TerrainInformation>();
  EXPECT_EQ(copied->codeTerrain, "B07");
  EXPECT_EQ(copied->lengthTerrain, 42.0f);
  EXPECT_EQ(copied->listTerrainRan, std::vector<std::string>{"B08"});
  EXPECT_EQ(copied->percentRan, 30);
  EXPECT_FALSE(copied->supportMenu);
  // The gathered lists are not settings: the copy fills its own.
  copied->GetStart();
  ASSERT_EQ(copied->listDisplays.size(), 1u);
  // Compared by parent, because the coin's name would be the same in the template and the copy.
  EXPECT_EQ(copied->listDisplays[0]->parent(), copy->FindChild("Displays"));
}

}  // namespace

TEST_F(TerrainInformationTest, RestartLetsEachBarrierAndPickupDecideAnew) {
  Modules::gameGuide = "YES";  // the tutorial track shows no barriers
  GameObject* displays = Holder("Displays");
  GameObject* barrier = Put("Train", displays, Vec3(5, 0, 8));
  barrier->AddComponent<BarrierController>();
  info->containDisplays = displays;
  info->GetStart();
  info->Restart(false);
  // A reset does not force a barrier on: the train ends inactive here, while the plain displays of
  // the spread reset come back active.
  EXPECT_FALSE(barrier->activeSelf());
}

namespace {

// Each component that a template copy must configure keeps its configuration in one settings
// base: a copy takes all of it and none of the run state.
TEST(TrackComponentCopyTest, ACopyTakesTheWholeSettingsBaseAndStartsItsRunStateAfresh) {
  // A plain TEST has no fixture, so it makes its own engine before the first object.
  platform::Engine engine;
  platform::GameObject* original = platform::GameObject::Create("Scheduler");
  auto* terrain = original->AddComponent<TerrainController>();
  terrain->numEditSpeed = 2.5f;
  terrain->listIndexScenesNormal = {3, 1};
  terrain->speedEffect = 0.5f;
  // Run state, as are listCodeTerrain and oldTime below. Each gets a value other than its starting
  // one, so that a copy taking it over would be noticed.
  terrain->runFront = -1;
  terrain->listCodeTerrain = "A01;B02";
  auto* magnet = original->AddComponent<MagnetController>();
  magnet->radiusMagnet = 4.0f;
  magnet->typeMagnet = TypeMagnet::hoverboard;
  magnet->oldTime = 9.0f;

  platform::GameObject* copy = platform::GameObject::Instantiate(*original);
  const auto* terrainCopy = copy->GetComponent<TerrainController>();
  EXPECT_EQ(terrainCopy->numEditSpeed, 2.5f);
  EXPECT_EQ(terrainCopy->listIndexScenesNormal, (std::vector<int>{3, 1}));
  EXPECT_EQ(terrainCopy->speedEffect, 0.5f);
  // The copy starts from the initial 1, not from the original's -1.
  EXPECT_EQ(terrainCopy->runFront, 1);
  EXPECT_TRUE(terrainCopy->listCodeTerrain.empty());
  const auto* magnetCopy = copy->GetComponent<MagnetController>();
  EXPECT_EQ(magnetCopy->radiusMagnet, 4.0f);
  EXPECT_EQ(magnetCopy->typeMagnet, TypeMagnet::hoverboard);
  EXPECT_EQ(magnetCopy->oldTime, 0.0f);
}

}  // namespace
