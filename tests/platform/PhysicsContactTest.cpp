// Contacts the way the game has them: the runner landing on track that slides under it, running
// into the side of a barrier, and riding over a track made of many pieces.
#include <cmath>

#include "platform/PhysicsTestSupport.h"

namespace physics_test {
namespace {

using Kind = Received::Kind;

TEST_F(PhysicsTest, LandingOnSlidingFloorBeginsOnceAndEndsOnceWhenTheFloorHasPassed) {
  GameObject* floor = Ground("Floor", 0.0f, 0.0f, Vec3(4.0f, 1.0f, 30.0f));  // z from -15 to 15
  floor->AddComponent<Slider>()->velocity = Vec3(0.0f, 0.0f, -10.0f);
  auto* floorLog = floor->AddComponent<Recorder>();
  GameObject* runner = Runner(Vec3(0.0f, 1.0f, 0.0f));
  auto* runnerLog = runner->AddComponent<Recorder>();

  float lowestWhileRiding = 1e9f, highestWhileRiding = -1e9f, largestDrift = 0.0f;
  for (int frame = 0; frame < 180; ++frame) {
    engine.Frame(1.0f / 60.0f);
    const std::uint64_t step = physics->stepCount();
    if (step > 40 && step < 70) {  // landed, and the floor is still under the runner
      const Vec3 p = runner->transform().position();
      lowestWhileRiding = std::min(lowestWhileRiding, p.y);
      highestWhileRiding = std::max(highestWhileRiding, p.y);
      largestDrift = std::max(largestDrift, std::fabs(p.z));
    }
  }

  ASSERT_EQ(runnerLog->Count(Kind::enter), 1);
  ASSERT_EQ(runnerLog->Count(Kind::exit), 1);
  EXPECT_EQ(runnerLog->Count(Kind::enter, "Floor"), 1);
  EXPECT_EQ(floorLog->Count(Kind::enter, "Runner"), 1);
  EXPECT_EQ(floorLog->Count(Kind::exit, "Runner"), 1);
  const Received& enter = *runnerLog->First(Kind::enter, "Floor");
  const Received& exit = *runnerLog->First(Kind::exit, "Floor");
  // Falls 1.5 m (about 0.55 s); the floor's far end passes the runner after 1.55 s.
  EXPECT_GE(enter.step, 24u);
  EXPECT_LE(enter.step, 32u);
  EXPECT_GE(exit.step, 76u);
  EXPECT_LE(exit.step, 86u);
  // Riding: resting on the top at y = -1, not dragged along by the sliding floor.
  EXPECT_NEAR(lowestWhileRiding, -0.5f, 0.05f);
  EXPECT_NEAR(highestWhileRiding, -0.5f, 0.05f);
  EXPECT_LT(largestDrift, 0.05f);
  // Landing: contact points on the floor's top, normals up towards the runner.
  ASSERT_FALSE(enter.contacts.empty());
  for (const ContactPoint& point : enter.contacts) {
    EXPECT_NEAR(point.point.y, -1.0f, 0.1f);
    EXPECT_GT(point.normal.y, 0.95f);
  }
  // The floor's velocity seen from the runner: rising towards it, sliding along -z.
  EXPECT_GT(enter.relativeVelocity.y, 4.0f);
  EXPECT_NEAR(enter.relativeVelocity.z, -10.0f, 2.0f) << "estimated from its moves";
  // Off the end of the floor, the runner falls.
  EXPECT_LT(runner->transform().position().y, -2.0f);
}

struct RideCase {
  const char* name;
  float speed;      // m/s of the track
  float frameRate;  // frames per second
  float size;       // the runner's box
};

class RideTest : public PhysicsTest, public ::testing::WithParamInterface<RideCase> {};

TEST_P(RideTest, RidingOverManyTrackPiecesGivesOneEnterAndOneExitPerPiece) {
  const RideCase& c = GetParam();
  // Pieces of 10 m laid end to end, sliding under the runner.
  constexpr int kPieces = 12;
  for (int i = 0; i < kPieces; ++i) {
    GameObject* piece = Ground("Piece" + std::to_string(i), 0.0f, 10.0f * static_cast<float>(i), Vec3(4.0f, 1.0f, 10.0f));
    piece->AddComponent<Slider>()->velocity = Vec3(0.0f, 0.0f, -c.speed);
  }
  GameObject* runner = Runner(Vec3(0.0f, -1.0f + c.size * 0.5f + 0.01f, 0.0f));
  runner->GetComponent<BoxCollider>()->size = Vec3(c.size);
  auto* log = runner->AddComponent<Recorder>();
  const float seconds = 80.0f / c.speed;  // 80 m of track
  const int frames = static_cast<int>(seconds * c.frameRate);
  float highest = -1e9f, lowest = 1e9f;
  for (int frame = 0; frame < frames; ++frame) {
    engine.Frame(1.0f / c.frameRate);
    if (frame > frames / 10) {
      highest = std::max(highest, runner->transform().position().y);
      lowest = std::min(lowest, runner->transform().position().y);
    }
  }
  // Pieces 0..6 have passed completely (piece i has gone by after 10 i + 5 + size/2 metres).
  for (int i = 0; i <= 6; ++i) {
    const std::string name = "Piece" + std::to_string(i);
    EXPECT_EQ(log->Count(Kind::enter, name), 1) << name;
    EXPECT_EQ(log->Count(Kind::exit, name), 1) << name;
  }
  EXPECT_EQ(log->Count(Kind::enter, "Piece8"), 1);
  EXPECT_EQ(log->Count(Kind::exit, "Piece8"), 0);
  const float resting = -1.0f + c.size * 0.5f;
  EXPECT_NEAR(highest, resting, 0.05f);
  EXPECT_NEAR(lowest, resting, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, RideTest,
                         ::testing::Values(RideCase{"Jog60Hz", 15.0f, 60.0f, 1.0f},
                                           RideCase{"Sprint30Hz", 30.0f, 30.0f, 1.0f},
                                           RideCase{"Sprint144Hz", 40.0f, 144.0f, 1.0f},
                                           RideCase{"SmallRunner", 20.0f, 60.0f, 0.4f},
                                           RideCase{"SlowFrames", 10.0f, 20.0f, 1.0f}),
                         [](const ::testing::TestParamInfo<RideCase>& variant) { return std::string(variant.param.name); });

TEST_F(PhysicsTest, MorePairsInContactThanBulletsPoolsHoldAllLandAndRest) {
  // Each runner on a floor of its own, 3 m from the next: more touching pairs than the world's
  // manifold and pair-algorithm pools hold, so the last of them come from the heap.
  constexpr int kRunners = 300;
  std::vector<Recorder*> logs;
  for (int i = 0; i < kRunners; ++i) {
    const float x = 3.0f * static_cast<float>(i % 20), z = 3.0f * static_cast<float>(i / 20);
    Ground("Floor" + std::to_string(i), x, z, Vec3(2.0f, 1.0f, 2.0f));
    logs.push_back(Runner(Vec3(x, 0.5f, z), "Runner" + std::to_string(i))->AddComponent<Recorder>());
  }
  Run(1.5f);
  for (int i = 0; i < kRunners; ++i) {
    const std::string floor = "Floor" + std::to_string(i);
    ASSERT_EQ(logs[static_cast<std::size_t>(i)]->Count(Kind::enter), 1) << i;
    EXPECT_EQ(logs[static_cast<std::size_t>(i)]->Count(Kind::enter, floor), 1) << i;
    EXPECT_EQ(logs[static_cast<std::size_t>(i)]->Count(Kind::exit), 0) << i;
    EXPECT_NEAR(logs[static_cast<std::size_t>(i)]->gameObject()->transform().position().y, -0.5f, 0.05f) << i;
  }
}

TEST_F(PhysicsTest, RunningIntoTheSideOfABarrierReportsPointsOnItsFace) {
  Ground("Floor", 0.0f, 0.0f, Vec3(20.0f, 1.0f, 20.0f));
  GameObject* wall = Piece("Wall", Vec3(3.5f, 0.5f, 0.0f), Vec3(1.0f, 3.0f, 4.0f));  // face at x = 3
  auto* wallLog = wall->AddComponent<Recorder>();
  GameObject* runner = Runner(Vec3(0.0f, -0.49f, 0.0f));
  runner->AddComponent<Pusher>()->horizontal = Vec3(4.0f, 0.0f, 0.0f);
  auto* log = runner->AddComponent<Recorder>();
  Run(2.0f);

  ASSERT_EQ(log->Count(Kind::enter, "Wall"), 1);
  EXPECT_EQ(log->Count(Kind::exit, "Wall"), 0);
  const Received& hit = *log->First(Kind::enter, "Wall");
  ASSERT_FALSE(hit.contacts.empty());
  for (const ContactPoint& point : hit.contacts) {
    EXPECT_NEAR(point.point.x, 3.0f, 0.1f) << "on the wall's face";
    EXPECT_GT(point.point.y, -1.1f);
    EXPECT_LT(point.point.y, 0.1f) << "at the runner's height, not on the wall's top";
    EXPECT_LT(point.normal.x, -0.95f) << "pointing from the wall back to the runner";
  }
  EXPECT_NEAR(hit.relativeVelocity.x, -4.0f, 0.5f);
  ASSERT_EQ(wallLog->Count(Kind::enter, "Runner"), 1);
  EXPECT_GT(wallLog->First(Kind::enter, "Runner")->contacts.front().normal.x, 0.95f);
  EXPECT_NEAR(runner->transform().position().x, 2.5f, 0.05f) << "stopped by the wall";
}

TEST_F(PhysicsTest, RebuildingTheFloorUnderARestingRunnerIsNotANewContact) {
  // The floor's shape is replaced (resized every frame) and its object re-added to Bullet (a layer
  // change): the contact goes on without an exit and a new enter.
  Layers::Define(8, "VOD-Terrain");
  GameObject* floor = Ground("Floor", 0.0f, 0.0f, Vec3(4.0f, 1.0f, 10.0f));
  GameObject* runner = Runner(Vec3(0.0f, -0.49f, 0.0f));
  auto* log = runner->AddComponent<Recorder>();
  Run(0.5f);
  ASSERT_EQ(log->Count(Kind::enter, "Floor"), 1);
  auto* box = floor->GetComponent<BoxCollider>();
  for (int frame = 0; frame < 120; ++frame) {
    box->size.x = 1.0f + 0.1f * static_cast<float>(frame % 5);
    if (frame % 20 == 0) floor->SetLayer(floor->layer() == 0 ? 8 : 0);
    engine.Frame(1.0f / 60.0f);
  }
  EXPECT_EQ(log->Count(Kind::enter, "Floor"), 1);
  EXPECT_EQ(log->Count(Kind::exit, "Floor"), 0);
  EXPECT_NEAR(runner->transform().position().y, -0.5f, 0.05f);
}

TEST_F(PhysicsTest, DisabledColliderIsNotThereAndComesBackWhenEnabled) {
  GameObject* floor = Ground("Floor", 0.0f, 0.0f, Vec3(10.0f, 1.0f, 10.0f));
  auto* collider = floor->GetComponent<BoxCollider>();
  collider->SetEnabled(false);
  GameObject* runner = Runner(Vec3(0.0f, 0.0f, 0.0f));
  auto* log = runner->AddComponent<Recorder>();
  Run(0.5f);
  EXPECT_LT(runner->transform().position().y, -0.6f) << "fell into the disabled floor";
  EXPECT_EQ(log->Count(Kind::enter), 0);

  runner->transform().SetPosition(Vec3(0.0f, 0.0f, 0.0f));
  runner->GetComponent<Rigidbody>()->SetVelocity(Vec3(0.0f));
  collider->SetEnabled(true);
  Run(1.0f);
  EXPECT_NEAR(runner->transform().position().y, -0.5f, 0.05f);
  EXPECT_EQ(log->Count(Kind::enter, "Floor"), 1);
}

TEST_F(PhysicsTest, KinematicBodyMovedByItsTransformPushesTheRunner) {
  Ground("Floor", 0.0f, 0.0f, Vec3(40.0f, 1.0f, 10.0f));
  GameObject* train = Piece("Train", Vec3(-3.0f, 0.0f, 0.0f), Vec3(2.0f, 2.0f, 2.0f));
  train->AddComponent<Rigidbody>()->isKinematic = true;
  train->AddComponent<Slider>()->velocity = Vec3(3.0f, 0.0f, 0.0f);
  auto* trainLog = train->AddComponent<Recorder>();
  GameObject* runner = Runner(Vec3(0.0f, -0.5f, 0.0f));
  runner->GetComponent<BoxCollider>()->friction = 0.0f;
  Run(2.0f);
  // The train's front reaches x = -0.5 after 2/3 s and goes on to x = 4: the runner is ahead of it.
  EXPECT_GT(runner->transform().position().x, 3.5f);
  EXPECT_EQ(trainLog->Count(Kind::enter, "Runner"), 1);
  EXPECT_NEAR(train->transform().position().y, 0.0f, 1e-4f) << "kinematic bodies are not moved by physics";
}

}  // namespace
}  // namespace physics_test
