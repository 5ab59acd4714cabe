// Triggers: pickups the runner passes through, reported once to both sides.
#include "platform/PhysicsTestSupport.h"

namespace physics_test {
namespace {

using Kind = Received::Kind;

// The runner is held at 5 m/s along z, so a position ahead of it converts directly to a time: z =
// 5 is reached after about a second. It starts 1 cm above its resting height and falls almost no
// distance.
class TriggerTest : public PhysicsTest {
 protected:
  TriggerTest() {
    Ground("Floor", 0.0f, 0.0f, Vec3(6.0f, 1.0f, 40.0f));
    runner = Runner(Vec3(0.0f, -0.49f, 0.0f));
    runner->AddComponent<Pusher>()->horizontal = Vec3(0.0f, 0.0f, 5.0f);
    runnerLog = runner->AddComponent<Recorder>();
  }
  // A trigger without a Rigidbody; the body that a trigger report needs is the runner's.
  GameObject* Coin(const std::string& name, Vec3 position) {
    GameObject* coin = GameObject::Create(name);
    coin->transform().localPosition = position;
    coin->AddComponent<SphereCollider>()->isTrigger = true;
    return coin;
  }
  GameObject* runner;
  Recorder* runnerLog;
};

TEST_F(TriggerTest, PickupIsEnteredOnceByBothSidesAndDoesNotStopTheRunner) {
  GameObject* coin = Coin("Coin", Vec3(0.0f, -0.5f, 3.0f));
  auto* coinLog = coin->AddComponent<Recorder>();
  // Long enough to reach z = 10, far beyond the coin at z = 3, so a second report or a blocked
  // runner would show.
  Run(2.0f);

  EXPECT_EQ(coinLog->Count(Kind::trigger, "Runner"), 1);
  EXPECT_EQ(runnerLog->Count(Kind::trigger, "Coin"), 1);
  EXPECT_EQ(runnerLog->Count(Kind::enter, "Coin"), 0) << "no collision with a trigger";
  EXPECT_EQ(coinLog->Count(Kind::enter), 0);
  EXPECT_NEAR(runner->transform().position().z, 10.0f, 0.3f) << "passed straight through";
  EXPECT_NEAR(runner->GetComponent<Rigidbody>()->velocity().z, 5.0f, 0.1f) << "only the floor's friction";
  EXPECT_NEAR(coin->transform().position().z, 3.0f, 1e-5f);
}

// The magnet reaches 2 m and the coin 0.5 m, so they touch when the runner is at z = 2.5. The
// runner's own box touches the coin only at z = 4, some 0.3 s later.
TEST_F(TriggerTest, TriggerOnTheRunnersChildReportsToTheChildTheBodyAndThePickup) {
  GameObject* magnet = GameObject::Create("Magnet", runner);
  magnet->AddComponent<SphereCollider>()->radius = 2.0f;
  magnet->GetComponent<SphereCollider>()->isTrigger = true;
  auto* magnetLog = magnet->AddComponent<Recorder>();
  GameObject* coin = Coin("Coin", Vec3(0.0f, -0.5f, 5.0f));
  auto* coinLog = coin->AddComponent<Recorder>();
  Run(2.0f);

  EXPECT_EQ(magnetLog->Count(Kind::trigger, "Coin"), 1);
  // The body hears of both its parts: the magnet (first, 2.5 m out) and its own box.
  EXPECT_EQ(runnerLog->Count(Kind::trigger, "Coin"), 2);
  EXPECT_EQ(coinLog->Count(Kind::trigger, "Magnet"), 1);
  EXPECT_EQ(coinLog->Count(Kind::trigger, "Runner"), 1);
  // The two reports fall in different physics steps, the wider magnet's first.
  EXPECT_LT(coinLog->log[0].step, coinLog->log[1].step);
  EXPECT_EQ(coinLog->log[0].other, "Magnet");
  EXPECT_EQ(runnerLog->Count(Kind::enter, "Magnet"), 0) << "parts of one body never meet";
}

// In 2 s the coin slides from z = 20 to z = 0, straight through the barrier at z = 10. Both are
// off to the side at x = 3, out of the runner's reach.
TEST_F(TriggerTest, TrackPiecesWithoutABodyDoNotTriggerEachOther) {
  GameObject* coin = Coin("Coin", Vec3(3.0f, -0.5f, 20.0f));
  coin->AddComponent<Slider>()->velocity = Vec3(0.0f, 0.0f, -10.0f);
  auto* coinLog = coin->AddComponent<Recorder>();
  Piece("Barrier", Vec3(3.0f, -0.5f, 10.0f), Vec3(1.0f));  // in the coin's way
  Run(2.0f);
  EXPECT_EQ(coinLog->Count(Kind::trigger, "Barrier"), 0);
  EXPECT_EQ(coinLog->Count(Kind::enter), 0);
}

// A pickup that switches its own object off inside the trigger callback. The object is not
// destroyed, so the count carries over to its next use.
class Collect : public ComponentT<Collect> {
 public:
  const char* TypeName() const override { return "Collect"; }
  void OnTriggerEnter(Collider&) override {
    ++collected;
    gameObject()->SetActive(false);  // back to the pool
  }
  int collected = 0;
};

TEST_F(TriggerTest, PickupDeactivatedInItsCallbackCanBeReusedFurtherAhead) {
  GameObject* coin = Coin("Coin", Vec3(0.0f, -0.5f, 2.0f));
  auto* collect = coin->AddComponent<Collect>();
  Run(1.0f);
  EXPECT_EQ(collect->collected, 1);
  EXPECT_FALSE(coin->activeSelf());
  // Either side may be told first, so the runner may or may not hear of a coin that has switched
  // itself off.
  EXPECT_LE(runnerLog->Count(Kind::trigger, "Coin"), 1);

  // The runner is already past the old place. The coin is moved while inactive, so that it rejoins
  // the world 2 m ahead.
  coin->transform().localPosition = Vec3(0.0f, -0.5f, runner->transform().position().z + 2.0f);
  coin->SetActive(true);
  Run(1.0f);
  EXPECT_EQ(collect->collected, 2);
}

}  // namespace
}  // namespace physics_test
