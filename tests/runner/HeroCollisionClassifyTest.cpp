// Classification of the runner's solid contacts: where the last contact point lies on the body
// (in the collider child's local space), with the exceptions for tall barriers, the lane the
// runner came from, objects behind it and trains it may run onto, then the barrier rules and the
// wall check. Each case hands one contact to the runner's contact callback; a ride is active so
// that only the class is looked at, not the reaction.
#include <optional>

#include "runner/HeroCollisionFixture.h"

namespace runner_test {
namespace {

struct Description {
  TypeBarrier typeBarrier = TypeBarrier::normal;
  bool wallLeft = false;
  bool wallRight = false;
};

struct Case {
  const char* name;
  Vec3 objectPosition;
  Vec3 objectScale;
  std::optional<Description> barrier;  // none: an object without a barrier description
  std::optional<Vec3> point;           // the last contact point; none: a contact without points
  TypeCollider expected;
  bool rolling = false;
  float cameFromX = 0.0f;  // x of the lane the runner stands in or came from
};

// The runner stands at the origin: feet at y = -1, body 1 wide and 2 high (centre y = 0).
const Vec3 kTrainScale{3.0f, 4.0f, 40.0f};
const Vec3 kWallScale{3.0f, 4.0f, 1.0f};
const Description kNormal{};
const Description kNeverFall{TypeBarrier::neverFall};

const Case kCases[] = {
    {"floor under the feet", {0, -2, 0}, {40, 2, 400}, std::nullopt, Vec3(0, -1, 0), TypeCollider::bottom},
    {"feet on a low barrier", {0, -1.5f, 0}, {3, 1, 3}, kNormal, Vec3(0, -1, 0), TypeCollider::bottom},
    {"feet on a barrier whose top is 1.5 above them", {0, -0.75f, 0}, {3, 2.5f, 3}, kNormal, Vec3(0, -1, 0),
     TypeCollider::bottom},
    {"feet against a tall barrier", {0, 1, 1}, kWallScale, kNormal, Vec3(0, -0.95f, 0.5f), TypeCollider::front},
    {"feet against a tall train", {0, 1, 20.5f}, kTrainScale, kNeverFall, Vec3(0, -0.95f, 0.5f),
     TypeCollider::bottom},
    {"left side, train in the next lane", {-5, 1, 0}, kTrainScale, kNormal, Vec3(-0.5f, 0, 0), TypeCollider::left},
    {"right side, train in the next lane", {5, 1, 0}, kTrainScale, kNormal, Vec3(0.5f, 0.3f, 0),
     TypeCollider::right},
    {"side, obstacle in the runner's own lane", {-1.2f, 1, 0}, kWallScale, kNormal, Vec3(-0.5f, 0, 0),
     TypeCollider::front},
    {"side, obstacle in the lane the runner came from", {4, 1, 0}, kTrainScale, kNormal, Vec3(0.5f, 0, 0),
     TypeCollider::front, false, 5.0f},
    {"side, obstacle 1.5 from the lane the runner came from", {1.5f, 1, 0}, kWallScale, kNormal, Vec3(0.5f, 0, 0),
     TypeCollider::right},
    {"just off the centre line", {5, 1, 0}, kTrainScale, kNormal, Vec3(0.05f, 0, 0), TypeCollider::front},
    {"head-on", {0, 1, 1}, kWallScale, kNormal, Vec3(0, 0.2f, 0.5f), TypeCollider::front},
    {"head-on, object behind the runner", {0, 1, -1}, kWallScale, kNormal, Vec3(0, 0.2f, -0.5f),
     TypeCollider::bottom},
    {"head-on, train in the runner's lane", {0.5f, 1, 20.5f}, kTrainScale, kNeverFall, Vec3(0, 0.2f, 0.5f),
     TypeCollider::bottom},
    {"head-on, train of another lane", {3, 1, 20.5f}, kTrainScale, kNeverFall, Vec3(0, 0.2f, 0.5f),
     TypeCollider::front},
    {"head-on, no barrier description", {0, 1, 1}, kWallScale, std::nullopt, Vec3(0, 0.2f, 0.5f),
     TypeCollider::front},
    {"slowing obstacle at the side", {-5, 1, 0}, kTrainScale, Description{TypeBarrier::slowSpeed}, Vec3(-0.5f, 0, 0),
     TypeCollider::slower},
    {"slowing obstacle under the feet", {0, -1.5f, 0}, {3, 1, 3}, Description{TypeBarrier::slowSpeed},
     Vec3(0, -1, 0), TypeCollider::slower},
    {"always-fall barrier at the side", {-5, 1, 0}, kTrainScale, Description{TypeBarrier::alwaysFall},
     Vec3(-0.5f, 0, 0), TypeCollider::front},
    {"always-fall barrier under the feet", {0, -1.5f, 0}, {3, 1, 3}, Description{TypeBarrier::alwaysFall},
     Vec3(0, -1, 0), TypeCollider::front},
    {"always-fall barrier that is a left wall", {0, 1, 1}, kWallScale,
     Description{TypeBarrier::alwaysFall, true, false}, Vec3(0, 0.2f, 0.5f), TypeCollider::left},
    {"feet on a barrier that is a right wall", {0, -1.5f, 0}, {3, 1, 3}, Description{TypeBarrier::normal, false, true},
     Vec3(0, -1, 0), TypeCollider::right},
    {"head-on, barrier that is both walls", {0, 1, 1}, kWallScale, Description{TypeBarrier::normal, true, true},
     Vec3(0, 0.2f, 0.5f), TypeCollider::left},
    {"head-on, train that is a right wall", {0.5f, 1, 20.5f}, kTrainScale, Description{TypeBarrier::neverFall, false, true},
     Vec3(0, 0.2f, 0.5f), TypeCollider::right},
    {"left side of a barrier that is a right wall", {-5, 1, 0}, kTrainScale,
     Description{TypeBarrier::normal, false, true}, Vec3(-0.5f, 0, 0), TypeCollider::left},
    {"no contact points", {0, 1, 1}, kWallScale, kNormal, std::nullopt, TypeCollider::front},
    {"no contact points, left wall", {0, 1, 1}, kWallScale, Description{TypeBarrier::normal, true, false},
     std::nullopt, TypeCollider::left},
    {"no contact points, slowing obstacle", {0, 1, 1}, kWallScale, Description{TypeBarrier::slowSpeed},
     std::nullopt, TypeCollider::slower},
    {"low on the body, standing", {0, -2, 0}, {40, 2, 400}, std::nullopt, Vec3(0, -0.7f, 0), TypeCollider::front},
    {"low on the body, rolling", {0, -2, 0}, {40, 2, 400}, std::nullopt, Vec3(0, -0.7f, 0), TypeCollider::bottom,
     true},
    {"halfway up the rolled body", {0, -2, 0}, {40, 2, 400}, std::nullopt, Vec3(0, -0.45f, 0), TypeCollider::front,
     true},
};

class HeroCollisionClassify : public HeroCollisionFixture {
 protected:
  // The touched object as track content has it: a unit box scaled by its transform.
  GameObject* MakeTouched(const Case& c) {
    GameObject* object = MakeBox(c.name, c.objectPosition, c.objectScale,
                                 c.barrier ? content::kLayerBarrier : content::kLayerTerrain);
    if (c.barrier) {
      auto* info = object->AddComponent<BarrierInformation>();
      info->typeBarrier = c.barrier->typeBarrier;
      info->isWallLeft = c.barrier->wallLeft;
      info->isWallRight = c.barrier->wallRight;
    }
    return object;
  }
  // The roll's collider: half as high, its centre half as high.
  void SetRolling(bool rolling) {
    hero->isDown = rolling;
    bodyCollider->transform().localScale.y = hero->originScaleY * (rolling ? 0.5f : 1.0f);
    bodyCollider->transform().localPosition.y = hero->originPointY * (rolling ? 0.5f : 1.0f);
  }
  void Touch(GameObject& object, std::optional<Vec3> point) {
    platform::Collision collision;
    collision.gameObject = &object;
    collision.collider = object.GetComponent<platform::Collider>();
    collision.thisCollider = bodyCollider->GetComponent<platform::Collider>();
    if (point) collision.contacts.push_back({*point, Vec3(0.0f, 1.0f, 0.0f), 0.0f});
    hero->OnCollisionEnter(collision);
  }
};

TEST_F(HeroCollisionClassify, TheClassFollowsTheContactPointAndTheBarrierRules) {
  ASSERT_FLOAT_EQ(HeroX(), 0.0f);
  ASSERT_NEAR(HeroY(), kGroundTop, 1e-3f);
  Modules::useJumper = true;  // classify only
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    GameObject* object = MakeTouched(c);
    SetRolling(c.rolling);
    hero->oldPointBefore = Vec3(c.cameFromX, kGroundTop, 0.0f);
    hero->checkEnterExitCol = 0;
    hero->typeCollider = TypeCollider::top;
    Touch(*object, c.point);
    EXPECT_EQ(hero->typeCollider, c.expected);
    // Only a floor contact makes the object the one stood on.
    EXPECT_EQ(hero->checkEnterExitCol == HeroController::IdentityOf(*object), c.expected == TypeCollider::bottom);
    SetRolling(false);
    GameObject::DestroyImmediate(object);
  }
  Modules::useJumper = false;
}

TEST_F(HeroCollisionClassify, AnyContactInPlaySettlesAJumpAndFreesTheRunClip) {
  struct StateCase {
    StatusGame state;
    int wallRide;
    bool settles;
    bool freesClip;
  };
  Modules::useJumper = true;
  GameObject* wall = MakeBox("Wall", Vec3(0, 1, 1), kWallScale);
  for (const StateCase& c : {StateCase{StatusGame::play, 0, true, true}, StateCase{StatusGame::play, 1, true, false},
                             StateCase{StatusGame::flyScene, 0, true, false},
                             StateCase{StatusGame::over, 0, false, false},
                             StateCase{StatusGame::bonusEffect, 0, false, false}}) {
    SCOPED_TRACE(static_cast<int>(c.state));
    Modules::statusGame = c.state;
    hero->handleJumpSkisWall = c.wallRide;
    hero->doneJumpHero = false;
    hero->mesAniRunNow = TypeAniRun::jumpNormal;
    hero->typeCollider = TypeCollider::top;
    hero->checkEnterExitCol = 0;
    Touch(*wall, Vec3(0, 0.2f, 0.5f));
    EXPECT_EQ(hero->doneJumpHero, c.settles);
    EXPECT_EQ(hero->mesAniRunNow == TypeAniRun::none, c.freesClip);
    if (!c.settles) {
      // Outside play and the balloon flight a contact only records the object touched.
      EXPECT_EQ(hero->typeCollider, TypeCollider::top);
      EXPECT_EQ(hero->checkEnterExitCol, HeroController::IdentityOf(*wall));
    }
  }
  Modules::useJumper = false;
}

}  // namespace
}  // namespace runner_test
