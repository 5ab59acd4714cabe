// A ride flown on the small real track: the jetpack or cable pickup touched in the right lane,
// the rise to the ride's height, the stay at the top while its panel lasts, the fall that ends
// the ride, and the landing back on the run clip.
#include <gtest/gtest.h>

#include "runner/BalloonBonusScene.h"

namespace {

using platform::GameObject;
using platform::Vec3;
using runner_test::BalloonBonusScene;

class PowerUpRideFlightTest : public BalloonBonusScene {};

TEST_F(PowerUpRideFlightTest, AJetpackOrCableRideFromThePickupToTheLanding) {
  const struct {
    TypeItems kind;
    bool* flag;
    const char* run;
    const char* fall;
  } cases[] = {
      {TypeItems::jetpack, &Modules::useRocket, "RunRocket", "FallRocket"},
      {TypeItems::hoverbike, &Modules::useCable, "RunCable", "FallCable"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.run);
    Settle();
    Modules::timeUseRocket = Modules::timeUseCable = platform::Vec2(4.0f, 4.0f);
    const float bodyWidth = bodyCollider->transform().localScale.x;
    GameObject* pickup = AddPickup("Ride", c.kind, Vec3(0.0f, 0.0f, 0.0f));
    pickup->transform().localScale = Vec3(2.0f, 2.0f, 2.0f);
    ASSERT_TRUE(StepUntil(0.5f, [&] { return *c.flag; }));
    GameObject::Destroy(pickup);
    EXPECT_EQ(PlayingClip(), c.run);
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 2.0f);
    EXPECT_FLOAT_EQ(bodyCollider->transform().localScale.x, 2.0f * bodyWidth);
    ASSERT_NE(PanelOfKind(c.kind), nullptr);

    // Up to the ride's height, held there while the panel lasts.
    ASSERT_TRUE(StepUntil(3.0f, [&] { return HeroY() >= 20.0f; }));
    Step(0.5f);
    EXPECT_FLOAT_EQ(HeroY(), 20.0f);
    EXPECT_TRUE(*c.flag);

    // The panel goes; the fall ends the ride with its fall clip.
    ASSERT_TRUE(StepUntil(4.0f, [&] { return !*c.flag; }));
    EXPECT_EQ(PanelOfKind(c.kind), nullptr);
    EXPECT_EQ(PlayingClip(), c.fall);
    EXPECT_EQ(hero->typeAniRun, TypeAniRun::runNormal);
    EXPECT_EQ(Modules::speedAddMoreUse, 1.0f);
    EXPECT_FLOAT_EQ(bodyCollider->transform().localScale.x, bodyWidth);
    EXPECT_TRUE(hero->checkFalling);

    ASSERT_TRUE(StepUntil(4.0f, [&] { return hero->statusHero == StatusHero::run && HeroY() < -0.9f; }));
    ASSERT_TRUE(StepUntil(1.0f, [&] { return PlayingClip() == "RunNormal"; }));
    EXPECT_EQ(engine.callbackErrorCount(), 0u);
  }
}

}  // namespace
