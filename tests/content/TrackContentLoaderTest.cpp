// The track content loader: templates carry the segment, barrier and pickup components with
// their content fields, colliders sit on the right layers, and the pool builds every scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <utility>
#include <string>

#include "content/TrackContentLoader.h"
#include "content/TrackContentValidator.h"
#include "platform/MeshRenderer.h"
#include "core/ModulesFixture.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/PhysicsComponents.h"
#include "support/TempFolder.h"
#include "world/track/BarrierController.h"
#include "world/track/BarrierInformation.h"
#include "world/track/BonusRoadDown.h"
#include "world/track/ChangeLightFence.h"
#include "world/track/CreatePoolTerrains.h"
#include "world/track/HighItemsController.h"
#include "world/track/ItemInformation.h"
#include "world/track/TerrainController.h"
#include "world/track/TerrainInformation.h"

namespace {

using platform::GameObject;

// These tests read the game's own track content, so the segment codes, paths and numbers they
// expect have to change together with those files.
const std::filesystem::path kTrackDir = std::filesystem::path(TRUNDELO_CONTENT_DIR) / "track";
// Literal numbers, where the run test uses content::kLayerTerrain and content::kLayerBarrier: if
// the builder moved its pieces to other layers, the layer checks below would fail.
constexpr int kTerrainLayer = 8;
constexpr int kBarrierLayer = 9;

// Every test starts with the layers named and the real content parsed into `track`, which serves
// both as input for the builders and as the expected values. Layer names are global state, so the
// destructor puts the defaults back for the tests that follow.
class TrackContentLoader : public ModulesFixture {
 protected:
  TrackContentLoader() {
    platform::Layers::Define(kTerrainLayer, "VOD-Terrain");
    platform::Layers::Define(kBarrierLayer, "VOD-Barrier");
    auto result = content::ReadTrackContent(kTrackDir);
    // Fatal assertions cannot be used in a constructor, so a content problem is recorded here and
    // the test body still runs.
    EXPECT_TRUE(result.problems.empty());
    track = std::move(result.content);
  }
  ~TrackContentLoader() override { platform::Layers::ResetToDefaults(); }

  // Each call builds a new template, so two calls with one code give separate objects. The check
  // is EXPECT_ because ASSERT_ cannot be used in a function that returns a value.
  GameObject* Template(const std::string& code) {
    const content::TrackSegment* segment = track.FindSegment(code);
    EXPECT_NE(segment, nullptr) << code;
    return content::BuildSegmentTemplate(*segment);
  }

  // Visits the object itself, then its children depth first, so a parent comes before what hangs
  // under it. The child lists are being iterated meanwhile, so a visitor must not add, remove or
  // reparent children.
  static void Walk(GameObject* object, const std::function<void(GameObject*)>& visit) {
    visit(object);
    for (const auto& child : object->children()) Walk(child.get(), visit);
  }

  platform::Engine engine;
  content::TrackContent track;
};

TEST_F(TrackContentLoader, EveryTemplateFollowsTheContentConventions) {
  for (GameObject* root : content::BuildSegmentTemplates(track)) {
    ASSERT_TRUE(root->isTemplate());
    auto* info = root->GetComponent<TerrainInformation>();
    ASSERT_NE(info, nullptr) << root->name();
    // The code stored in the template leads back to the content it was built from, so the check
    // does not depend on the order of the templates.
    const content::TrackSegment* segment = track.FindSegment(info->codeTerrain);
    ASSERT_NE(segment, nullptr);
    EXPECT_EQ(info->lengthTerrain, segment->length);
    EXPECT_EQ(info->listTerrainRan, segment->variants);
    EXPECT_EQ(info->supportMenu, segment->supportMenu);
    GameObject* ground = root->FindChild("Ground");
    ASSERT_NE(ground, nullptr);
    ASSERT_FALSE(ground->children().empty());
    for (const auto& piece : ground->children()) {
      EXPECT_EQ(piece->layer(), kTerrainLayer);
      EXPECT_NE(piece->GetComponent<platform::BoxCollider>(), nullptr);
      // Ground is told apart from barriers by the missing component as well as by the layer.
      EXPECT_EQ(piece->GetComponent<BarrierInformation>(), nullptr);
    }
    // An ASSERT_ that fails inside this lambda ends only the visit of that one object; the walk
    // goes on with the next.
    Walk(root, [&](GameObject* object) {
      if (auto* barrierInfo = object->GetComponent<BarrierInformation>()) {
        EXPECT_EQ(object->layer(), kBarrierLayer) << info->codeTerrain << " " << object->name();
        auto* collider = object->GetComponent<platform::BoxCollider>();
        ASSERT_NE(collider, nullptr);
        // Barriers are solid and pickups are triggers: the same collider type serves both, and
        // this flag makes the difference.
        EXPECT_FALSE(collider->isTrigger);
        ASSERT_NE(barrierInfo->parentBarrier.Get(), nullptr);
        EXPECT_NE(barrierInfo->parentBarrier->GetComponent<BarrierController>(), nullptr);
        // The controller must sit on the direct parent. A collider placed one level deeper would
        // fail here even if its reference named the right barrier.
        EXPECT_EQ(barrierInfo->parentBarrier.Get(), object->parent());
      }
      if (auto* item = object->GetComponent<ItemInformation>()) {
        auto* trigger = object->GetComponent<platform::BoxCollider>();
        ASSERT_NE(trigger, nullptr);
        EXPECT_TRUE(trigger->isTrigger) << info->codeTerrain << " " << object->name();
        ASSERT_FALSE(object->children().empty());
        // The look has to be the first child of a pickup, since both this check and the renderer
        // lookup below take the front of the list.
        EXPECT_EQ(item->meshShow.Get(), object->children().front().get());
        auto* look = object->children().front()->GetComponent<platform::MeshRenderer>();
        ASSERT_NE(look, nullptr);
        EXPECT_NE(look->mesh, nullptr);
      }
    });
  }
}

TEST_F(TrackContentLoader, BarrierAndColliderFieldsComeFromTheContent) {
  GameObject* root = Template("B03");
  GameObject* train = root->FindChild("Displays/DrivingTrain");
  ASSERT_NE(train, nullptr);
  auto* barrier = train->GetComponent<BarrierController>();
  ASSERT_NE(barrier, nullptr);
  // The expected numbers are the ones written for this train in the content. The length of 20
  // returns below as the z scale of its collider, so both must change together.
  EXPECT_FLOAT_EQ(barrier->lengthBarrier, 20.0f);
  EXPECT_FLOAT_EQ(barrier->speedMove, -0.12f);
  EXPECT_FLOAT_EQ(barrier->farMoreHide, 30.0f);
  EXPECT_EQ(barrier->percentPlay, 80);
  EXPECT_FLOAT_EQ(barrier->distancePlay, 70.0f);
  ASSERT_NE(barrier->listLights.Get(), nullptr);
  EXPECT_EQ(barrier->listLights->children().size(), 2u);
  EXPECT_EQ(train->transform().localPosition, platform::Vec3(0.0f, 1.75f, 20.0f));
  // The collider is expected as the train's first child, ahead of the lights. Its size is carried
  // by the object's scale, not by the collider's own size field.
  GameObject* collider = train->children().front().get();
  EXPECT_EQ(collider->transform().localScale, platform::Vec3(4.0f, 5.5f, 20.0f));
  EXPECT_EQ(collider->GetComponent<BarrierInformation>()->typeFalling, TypeFalling::front);

  GameObject* walls = Template("C02")->FindChild("Displays/TunnelWalls");
  ASSERT_NE(walls, nullptr);
  // The two walls are told apart by flags, not by position, so the left one is also checked for
  // not carrying the right one's flag.
  auto* left = walls->FindChild("WallLeft")->GetComponent<BarrierInformation>();
  auto* right = walls->FindChild("WallRight")->GetComponent<BarrierInformation>();
  EXPECT_TRUE(left->isWallLeft);
  EXPECT_FALSE(left->isWallRight);
  EXPECT_TRUE(right->isWallRight);
  EXPECT_TRUE(left->neverDestroy);
  EXPECT_EQ(left->typeBarrier, TypeBarrier::alwaysFall);
}

TEST_F(TrackContentLoader, SpecialPiecesCarryTheirBehaviours) {
  GameObject* panel = Template("D01")->FindChild("Displays/Panel1");
  ASSERT_NE(panel, nullptr);
  // The behaviour sits on the panel's first child, while parentTran refers back to the panel as a
  // whole.
  auto* road = panel->children().front()->GetComponent<BonusRoadDown>();
  ASSERT_NE(road, nullptr);
  EXPECT_EQ(road->parentTran.Get(), panel);
  EXPECT_EQ(road->timeFall, platform::Vec2(0.2f, 0.6f));
  EXPECT_EQ(road->percentPlay, 100);

  GameObject* fence = Template("C04")->FindChild("Displays/LightFenceLeft/Light");
  ASSERT_NE(fence, nullptr);
  auto* light = fence->GetComponent<ChangeLightFence>();
  ASSERT_NE(light, nullptr);
  // The colour is kept as the text from the content and is compared as a string.
  EXPECT_EQ(light->lightYellow, "#ffd500");
  EXPECT_EQ(light->timeChange, platform::Vec2(5.0f, 10.0f));

  GameObject* gate = Template("C01")->FindChild("Displays/HarbourGate");
  auto* item = gate->GetComponent<ItemInformation>();
  EXPECT_EQ(item->typeItem, TypeItems::nextGate);
  // The gate refers to a separate point object, 3 units up and 14 along z from its parent, which
  // must exist in the template as well.
  ASSERT_NE(item->pointFllow.Get(), nullptr);
  EXPECT_EQ(item->pointFllow->transform().localPosition, platform::Vec3(0.0f, 3.0f, 14.0f));
  // Unlike the train's barrier, whose scale gives its extent, the gate has its extent in the size
  // field of the collider.
  EXPECT_EQ(gate->GetComponent<platform::BoxCollider>()->size, platform::Vec3(15.0f, 6.0f, 1.0f));
}

// A laid copy gathers its displays and insteads, and its substitutes point into the copy.
TEST_F(TrackContentLoader, AnInstanceGathersItsContentAndKeepsItsSubstitutesInside) {
  GameObject* original = Template("A10");
  GameObject* copy = GameObject::Instantiate(*original);
  auto* info = copy->GetComponent<TerrainInformation>();
  // The lists are filled by this call. The test runs no frames, so it makes the call itself before
  // looking at them.
  info->GetStart();
  // Two barriers, then the coins of two rows (7 and 5); one instead: the key.
  EXPECT_EQ(info->listDisplays.size(), 2u + 7u + 5u);
  EXPECT_EQ(info->listInsteads.size(), 1u);
  auto* block = copy->FindChild("Displays/LowBlockLeft")->GetComponent<BarrierController>();
  // The path is looked up in the copy, so a reference still pointing at the template's key would
  // be a different object and fail. Play would then act on the template instead of the laid
  // segment.
  EXPECT_EQ(block->objectOther.Get(), copy->FindChild("Insteads/Key"));
  EXPECT_EQ(block->percentShow, 70);

  GameObject* coinCopy = GameObject::Instantiate(*Template("A11"));
  auto* key = coinCopy->FindChild("Displays/Key")->GetComponent<ItemInformation>();
  // The reverse of A10: here the key is displayed and a group of coins replaces it. The reference
  // names the group, while the list below counts the coins inside it.
  EXPECT_EQ(key->objectOther.Get(), coinCopy->FindChild("CoinInsteads/CoinInstead"));
  auto* coinInfo = coinCopy->GetComponent<TerrainInformation>();
  coinInfo->GetStart();
  EXPECT_EQ(coinInfo->listInsteads.size(), 3u);  // the three coins standing in for the key
}

// A group among the displays is not a display itself: its pickups are.
TEST_F(TrackContentLoader, ADisplayGroupContributesItsPickups) {
  // A segment made by hand, so the result does not depend on the content files. One ground box and
  // one group of two keys are enough.
  content::TrackSegment segment;
  segment.code = "G0";
  segment.length = 10.0f;
  segment.ground.push_back({"Ground", platform::Vec3(0.0f, -1.5f, 0.0f), platform::Vec3(16.0f, 1.0f, 10.0f)});
  content::TrackGroup group;
  group.name = "Keys";
  group.pickups.resize(2);
  group.pickups[0].typeItem = TypeItems::key;
  group.pickups[1].typeItem = TypeItems::key;
  // Only the second key is moved, so its x of 5 shows below that the list keeps the order of the
  // content.
  group.pickups[1].position = platform::Vec3(5.0f, 0.0f, 0.0f);
  segment.displays.emplace_back(group);
  GameObject* copy = GameObject::Instantiate(*content::BuildSegmentTemplate(segment));
  auto* info = copy->GetComponent<TerrainInformation>();
  info->GetStart();
  // Two entries mean the group was opened up: one would be the group alone, three the group
  // together with its keys.
  ASSERT_EQ(info->listDisplays.size(), 2u);
  EXPECT_NE(info->listDisplays[0]->GetComponent<ItemInformation>(), nullptr);
  EXPECT_EQ(info->listDisplays[1]->transform().localPosition.x, 5.0f);
}

TEST_F(TrackContentLoader, CoinRowsFollowTheirArc) {
  // The path names the first row under CoinDisplays; the coins are its children in order of z.
  GameObject* row = Template("A03")->FindChild("CoinDisplays/CoinRow");
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(row->children().size(), 7u);
  // Seven coins from z -3 every 3 units, rising 4 units at the middle over the hurdle at z 6.
  EXPECT_EQ(row->children()[0]->transform().localPosition, platform::Vec3(0.0f, 0.0f, -3.0f));
  // Index 3 is the middle of seven: z is -3 + 3 * 3 = 6 and the height is at its full 4. The first
  // and last coin, at z -3 and 15, are back at height 0.
  EXPECT_EQ(row->children()[3]->transform().localPosition, platform::Vec3(0.0f, 4.0f, 6.0f));
  EXPECT_EQ(row->children()[6]->transform().localPosition, platform::Vec3(0.0f, 0.0f, 15.0f));
}

TEST_F(TrackContentLoader, LoadingFillsThePoolAndTheScheduler) {
  GameObject* poolObject = GameObject::Create("PoolTerrains");
  auto* pool = poolObject->AddComponent<CreatePoolTerrains>();
  GameObject* camera = GameObject::Create("MainCamera");
  auto* scheduler = camera->AddComponent<TerrainController>();
  // Fills the pool with templates and scene lists and hands the scene choice to the scheduler. No
  // scene is built yet; that happens over the frames below.
  auto problems = content::LoadTrackContent(kTrackDir, *pool, scheduler);
  ASSERT_TRUE(problems.empty());
  EXPECT_EQ(pool->listTypeTerrain.size(), track.segments.size());
  ASSERT_EQ(pool->listSceneTerrain.size(), track.scenes.size());
  // The scheduler must receive the same values that the fixture parsed on its own from the same
  // folder.
  EXPECT_EQ(scheduler->listIndexScenesNormal, track.scheduler.listIndexScenesNormal);
  EXPECT_EQ(scheduler->listIndexScenesBonus, track.scheduler.listIndexScenesBonus);
  EXPECT_EQ(scheduler->originMaxShowFront, track.scheduler.maxShowTerrainFront);

  pool->CallStart();
  // Building is spread over frames. The limit of 10000 frames, 200 s of game time, turns a build
  // that never ends into a failure instead of a hang.
  for (int frame = 0; frame < 10000 && !pool->IsBuilt(); ++frame) engine.Frame(0.02f);
  ASSERT_TRUE(pool->IsBuilt());
  ASSERT_EQ(pool->listUseTerrain.size(), track.scenes.size());
  for (std::size_t s = 0; s < track.scenes.size(); ++s) {
    // Scenes and the segments within them must keep the order of the content, since they are
    // compared index by index.
    ASSERT_EQ(pool->listUseTerrain[s].listTerrain.size(), track.scenes[s].codes.size());
    for (std::size_t c = 0; c < track.scenes[s].codes.size(); ++c) {
      EXPECT_EQ(pool->listUseTerrain[s].listTerrain[c]->codeTerrain, track.scenes[s].codes[c]);
      // The ride stream's pickups are reparented onto the last shown segment during play.
      const auto& children = pool->listUseTerrain[s].listTerrain[c]->gameObject()->children();
      EXPECT_GE(children.capacity(), children.size() + HighItemsController::kStreamPickups)
          << "room in the child list for the whole ride stream";
    }
  }
}

TEST_F(TrackContentLoader, BrokenContentBuildsNothing) {
  testing_support::TempFolder folder;
  // The file is valid JSON with a number where the scenes belong, and it is the only file in the
  // folder.
  testing_support::WriteFileBytes(folder / "scenes.json", "{\"scenes\": 3}");
  GameObject* poolObject = GameObject::Create("PoolTerrains");
  auto* pool = poolObject->AddComponent<CreatePoolTerrains>();
  // The scheduler is optional: null is passed here, and the load still has to report its problems.
  auto problems = content::LoadTrackContent(folder.Path(), *pool, nullptr);
  EXPECT_FALSE(problems.empty());
  // A failed load leaves the pool as empty as it was, so no half of the content can be built from
  // it.
  EXPECT_TRUE(pool->listTypeTerrain.empty());
  EXPECT_TRUE(pool->listSceneTerrain.empty());
}

}  // namespace

namespace {

TEST_F(TrackContentLoader, SceneryBoxesShowTheSharedUnitBoxInTheirColour) {
  const content::TrackSegment* segment = track.FindSegment("B03");
  ASSERT_NE(segment, nullptr);
  ASSERT_FALSE(segment->scenery.empty());
  GameObject* root = Template("B03");
  GameObject* scenery = root->FindChild("Scenery");
  ASSERT_NE(scenery, nullptr);
  ASSERT_EQ(scenery->children().size(), segment->scenery.size());
  // Holds the mesh of the first box found, with which the later boxes are compared. It stays null
  // if the segment has no box, which the check after the loop catches.
  platform::MeshRef shared;
  for (std::size_t i = 0; i < segment->scenery.size(); ++i) {
    auto* look = scenery->children()[i]->GetComponent<platform::MeshRenderer>();
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->tint, segment->scenery[i].colour) << i;
    // The tint is checked for each piece, but the shared mesh for boxes alone, as other shapes
    // have their own.
    if (segment->scenery[i].shape != content::TrackShape::box) continue;
    if (!shared) shared = look->mesh;
    EXPECT_EQ(look->mesh, shared) << "every box shares one mesh";
  }
  ASSERT_NE(shared, nullptr);
  EXPECT_EQ(shared->vertices.size(), platform::MeshPrimitives::Box(platform::Vec4(1.0f)).vertices.size());
}

}  // namespace

namespace {

using content::TrackBox;
using content::TrackShape;
using platform::Vec3;
using platform::Vec4;

// The smallest segment the tests below need: a code, a length and one ground box. They add their
// own scenery or pickup to it, so nothing else gets in the way.
content::TrackSegment SmallSegment() {
  content::TrackSegment segment;
  segment.code = "T0";
  segment.length = 10.0f;
  segment.ground.push_back({"Floor", Vec3(0, -1.5f, 0), Vec3(16, 1, 10), Vec3(0.0f), Vec4(0.5f, 0.5f, 0.5f, 1)});
  return segment;
}

// The bounds of a mesh's vertices.
std::pair<Vec3, Vec3> Bounds(const platform::Mesh& mesh) {
  // Starting with low above high lets the first vertex replace both. A mesh without vertices would
  // return these start values, with low still greater than high.
  Vec3 low(1e9f), high(-1e9f);
  for (const auto& v : mesh.vertices) {
    low = glm::min(low, v.position);
    high = glm::max(high, v.position);
  }
  return {low, high};
}

TEST_F(TrackContentLoader, ScenerySharesOneWhitePrimitivePerShapeAndSides) {
  struct Case {
    TrackShape shape;
    int sides;
    platform::Mesh primitive;
  };
  const Vec4 white(1.0f);
  using namespace platform::MeshPrimitives;
  // Cylinder stands twice, with 6 and with 12 sides, to show that the side count is part of what
  // makes a mesh distinct. Box, wedge and quad take no side count, so their 8 does not enter the
  // expected primitive.
  const Case cases[] = {{TrackShape::box, 8, Box(white)},           {TrackShape::wedge, 8, Wedge(white)},
                        {TrackShape::cylinder, 6, Cylinder(white, 6)}, {TrackShape::cylinder, 12, Cylinder(white, 12)},
                        {TrackShape::cone, 4, Cone(white, 4)},       {TrackShape::ball, 8, Ball(white, 0)},
                        {TrackShape::disc, 10, Disc(white, 10)},    {TrackShape::quad, 8, Quad(white)}};
  content::TrackSegment segment = SmallSegment();
  // Each case is added twice in a row, giving 16 pieces. The second copy differs in rotation and
  // colour only, neither of which may lead to a second mesh.
  for (const Case& c : cases)
    for (int copy = 0; copy < 2; ++copy)
      segment.scenery.push_back({"", Vec3(9, 0, 0), Vec3(1, 2, 3), Vec3(0, 30.0f * copy, 0),
                                 Vec4(0.2f, 0.4f, 0.6f + 0.1f * copy, 1), c.shape, c.sides});
  GameObject* root = content::BuildSegmentTemplate(segment);
  GameObject* scenery = root->FindChild("Scenery");
  ASSERT_EQ(scenery->children().size(), segment.scenery.size());
  std::set<const platform::Mesh*> distinct;
  for (std::size_t i = 0; i < segment.scenery.size(); ++i) {
    // Pieces come in pairs, so halving the index finds the case: pieces 4 and 5 both belong to
    // case 2, the cylinder with 6 sides.
    const Case& c = cases[i / 2];
    GameObject* piece = scenery->children()[i].get();
    auto* look = piece->GetComponent<platform::MeshRenderer>();
    ASSERT_NE(look, nullptr);
    ASSERT_NE(look->mesh, nullptr);
    EXPECT_EQ(look->mesh->vertices.size(), c.primitive.vertices.size()) << i;
    EXPECT_EQ(look->mesh->vertices.front().colour, white) << "the colour is the tint";
    EXPECT_EQ(look->tint, segment.scenery[i].colour);
    EXPECT_EQ(piece->transform().localScale, Vec3(1, 2, 3));
    // The turned x axis is compared instead of the quaternions, because q and -q are the same
    // rotation. The copies turn about y, which does move the x axis.
    EXPECT_NEAR(glm::length(piece->transform().localRotation * Vec3(1, 0, 0) -
                            platform::QuatFromEuler(segment.scenery[i].rotation) * Vec3(1, 0, 0)), 0.0f, 1e-5f);
    // Odd indices are the second copies, so each is compared with the piece just before it.
    if (i % 2 == 1) {
      EXPECT_EQ(look->mesh, scenery->children()[i - 1]->GetComponent<platform::MeshRenderer>()->mesh)
          << "pieces of one shape share its mesh";
    }
    distinct.insert(look->mesh.get());
  }
  // Together with the pair check this gives exactly 8 meshes for 16 pieces.
  EXPECT_EQ(distinct.size(), std::size(cases)) << "every shape and side count has its own mesh";
}

TEST_F(TrackContentLoader, AModelOfPartsIsOneUnturnedMeshColouredPerVertex) {
  content::TrackSegment segment = SmallSegment();
  content::TrackPickup pickup;
  pickup.typeItem = TypeItems::key;
  pickup.position = Vec3(5, 0, 0);
  // This entry places the model as a whole, half a unit up. The parts' own offsets, turns and
  // scales go into the vertices instead, so the model's object stays unrotated.
  pickup.mesh = {"Mesh", Vec3(0, 0.5f, 0), Vec3(1.0f), Vec3(0.0f), Vec4(1.0f)};
  const Vec4 red(1, 0, 0, 1), green(0, 1, 0, 1);
  pickup.parts.push_back({"Head", Vec3(0, 1, 0), Vec3(0.5f), Vec3(0.0f), red, TrackShape::cylinder, 8});
  pickup.parts.push_back({"Shaft", Vec3(0, 0, 0), Vec3(0.2f, 2, 0.4f), Vec3(0, 0, 90), green, TrackShape::box, 8});
  segment.displays.emplace_back(pickup);
  GameObject* root = content::BuildSegmentTemplate(segment);
  GameObject* object = root->FindChild("Displays")->children().front().get();
  auto* item = object->GetComponent<ItemInformation>();
  ASSERT_NE(item, nullptr);
  GameObject* model = item->meshShow.Get();
  ASSERT_EQ(model, object->children().front().get());
  EXPECT_EQ(model->transform().localPosition, Vec3(0, 0.5f, 0));
  // The quaternion is written with w first, so this is the identity. The shaft's 90 degrees must
  // not show up here.
  EXPECT_EQ(model->transform().localRotation, platform::Quat(1, 0, 0, 0));
  auto* look = model->GetComponent<platform::MeshRenderer>();
  ASSERT_NE(look, nullptr);
  // The tint stays white because the colours are already in the vertices.
  EXPECT_EQ(look->tint, Vec4(1.0f));
  std::vector<platform::MeshRenderer*> renderers;
  model->GetComponentsInChildren<platform::MeshRenderer>(renderers);
  EXPECT_EQ(renderers.size(), 1u) << "one mesh, one draw";
  // The parts are joined in the order they were added, so the head's vertices come first and this
  // count marks where red gives way to green.
  const std::size_t headVertices = platform::MeshPrimitives::Cylinder(Vec4(1), 8).vertices.size();
  ASSERT_EQ(look->mesh->vertices.size(), headVertices + platform::MeshPrimitives::Box(Vec4(1)).vertices.size());
  for (std::size_t i = 0; i < look->mesh->vertices.size(); ++i)
    EXPECT_EQ(look->mesh->vertices[i].colour, i < headVertices ? red : green) << i;
  // The shaft, turned a quarter about z, lies along x: the model spans 2 across and the head's top.
  auto [low, high] = Bounds(*look->mesh);
  // The shaft's height of 2 becomes its width, from -1 to 1. The head reaches y = 1 + 0.5 / 2 =
  // 1.25 and z = 0.5 / 2 = 0.25, beyond the shaft's 0.2. The half unit of the model's position is
  // not included, as these are mesh coordinates.
  EXPECT_NEAR(low.x, -1.0f, 1e-4f);
  EXPECT_NEAR(high.x, 1.0f, 1e-4f);
  EXPECT_NEAR(high.y, 1.25f, 1e-4f);
  EXPECT_NEAR(high.z, 0.25f, 1e-4f);
}

TEST_F(TrackContentLoader, CoinsAreUprightGoldDiscsFacingTheRunnerAndShareOneMesh) {
  GameObject* root = Template("A00");
  GameObject* rows = root->FindChild("CoinDisplays");
  ASSERT_NE(rows, nullptr);
  platform::MeshRef shared;
  int coins = 0;
  Walk(rows, [&](GameObject* object) {
    auto* item = object->GetComponent<ItemInformation>();
    // The walk also meets the row objects and the coins' looks, which carry no pickup component
    // and are passed over.
    if (!item) return;
    ++coins;
    // The trigger is wider than the visible coin, 1.5 against about 0.9, so a coin is collected
    // before the runner touches its rim.
    EXPECT_EQ(object->GetComponent<platform::BoxCollider>()->size, Vec3(1.5f)) << "the trigger is unchanged";
    auto* look = item->meshShow->GetComponent<platform::MeshRenderer>();
    ASSERT_NE(look, nullptr);
    if (!shared) shared = look->mesh;
    EXPECT_EQ(look->mesh, shared);
  });
  // Without this, a segment with no coins would pass the checks in the walk unnoticed and leave no
  // mesh to measure.
  ASSERT_GT(coins, 0);
  auto [low, high] = Bounds(*shared);
  // The tolerance allows 0.84 to 0.96, because a rim made of flat sides need not reach the full
  // diameter in both directions.
  EXPECT_NEAR(high.x - low.x, 0.9f, 0.06f);
  EXPECT_NEAR(high.y - low.y, 0.9f, 0.06f) << "standing upright (a faceted rim)";
  EXPECT_LT(high.z - low.z, 0.25f) << "thin along the run";
  for (const auto& v : shared->vertices) {
    EXPECT_GT(v.colour.r, 0.85f);
    EXPECT_GT(v.colour.g, 0.55f);
    EXPECT_LT(v.colour.b, 0.4f) << "gold";
  }
  // Both faces are seen: some triangles face the runner (-z), some face away.
  bool front = false, back = false;
  for (const auto& v : shared->vertices) {
    // A z below -0.9 means the normal leans less than about 26 degrees from -z, so the normals of
    // an upright rim do not count as a face.
    front = front || v.normal.z < -0.9f;
    back = back || v.normal.z > 0.9f;
  }
  EXPECT_TRUE(front && back);
}

}  // namespace
