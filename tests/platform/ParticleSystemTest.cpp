// ParticleSystem without drawing: emission cycles, lifetimes, when it stops playing, scaled time.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/ParticleSystem.h"

namespace platform {
namespace {

class ParticleSystemTest : public ::testing::Test {
 protected:
  // The object is active, so the system is already playing when its fields are written. The tests
  // count on the values taking effect from the next frame.
  ParticleSystem* Make(float duration, bool loop, float lifetime, float rate, int burst = 0) {
    GameObject* object = GameObject::Create("Sparks");
    auto* particles = object->AddComponent<ParticleSystem>();
    particles->duration = duration;
    particles->loop = loop;
    particles->startLifetime = lifetime;
    particles->emissionRate = rate;
    particles->burstCount = burst;
    return particles;
  }
  void Frames(int count, float dt) {
    for (int i = 0; i < count; ++i) engine.Frame(dt);
  }
  Engine engine;
};

TEST_F(ParticleSystemTest, NonLoopingSystemStopsWhenItsLastParticleDies) {
  // Steps of 0.125 s are exact in binary, so eight of them make exactly 1.0 and the checks at the
  // edges of a cycle are not blurred by rounding.
  ParticleSystem* ps = Make(1.0f, false, 0.5f, 10.0f);
  EXPECT_TRUE(ps->isPlaying()) << "plays on awake";
  Frames(7, 0.125f);  // 0.875 s
  EXPECT_TRUE(ps->isEmitting());
  engine.Frame(0.125f);  // 1.0 s: the cycle is over
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying()) << "particles emitted late in the cycle still live";
  EXPECT_GT(ps->particleCount(), 0);
  Frames(3, 0.125f);  // 1.375 s: the particle born at 0.9 s is 0.475 s old
  EXPECT_TRUE(ps->isPlaying());
  engine.Frame(0.125f);  // 1.5 s = duration + lifetime
  // Playing lasts until both the cycle is over and the last particle is gone, so the bound is 1.0
  // + 0.5 s.
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, LoopingSystemKeepsASteadyCount) {
  ParticleSystem* ps = Make(1.0f, true, 0.5f, 10.0f);
  Frames(40, 0.25f);
  EXPECT_TRUE(ps->isPlaying());
  // Ten particles a second, each living 0.5 s, make 5 at a time.
  EXPECT_GE(ps->particleCount(), 4);  // rate times lifetime, give or take the one being born
  EXPECT_LE(ps->particleCount(), 6);
  EXPECT_NEAR(ps->time(), 0.0f, 1e-4f) << "ten whole cycles";
}

TEST_F(ParticleSystemTest, BurstsComeAtEachCycleStart) {
  ParticleSystem* ps = Make(1.0f, true, 0.25f, 0.0f, 5);
  engine.Frame(0.125f);
  EXPECT_EQ(ps->particleCount(), 5);
  // 0.375 s in all, beyond the lifetime of 0.25 s, and with a rate of 0 nothing follows the burst.
  engine.Frame(0.25f);
  EXPECT_EQ(ps->particleCount(), 0);
  Frames(5, 0.125f);  // 1.0 s: the next cycle's burst
  EXPECT_EQ(ps->particleCount(), 5);
}

TEST_F(ParticleSystemTest, NonLoopingBurstEndsAtTheEndOfTheCycle) {
  ParticleSystem* ps = Make(1.0f, false, 0.25f, 0.0f, 3);
  // At 0.875 s the burst has long died, yet an empty system counts as playing until its cycle of 1
  // s is over.
  Frames(7, 0.125f);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isPlaying()) << "the cycle is still running";
  engine.Frame(0.125f);
  EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndTheParticlesFadeOut) {
  ParticleSystem* ps = Make(5.0f, true, 0.5f, 10.0f);
  Frames(4, 0.125f);
  const int alive = ps->particleCount();
  ASSERT_GT(alive, 0);
  ps->Stop();
  // The two queries part here: playing ends with Stop, while being alive lasts as long as there
  // are particles.
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(ps->IsAlive());
  engine.Frame(0.125f);
  EXPECT_LE(ps->particleCount(), alive);
  // With the frame above this makes 0.625 s since Stop, more than any particle's 0.5 s.
  Frames(4, 0.125f);
  EXPECT_EQ(ps->particleCount(), 0);
  ps->Play();
  engine.Frame(0.125f);
  EXPECT_GT(ps->particleCount(), 0);
  // With true the particles are removed at once, without a frame in between.
  ps->Stop(true);
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, AdvancesOnScaledTime) {
  ParticleSystem* ps = Make(1.0f, false, 0.5f, 10.0f);
  engine.Frame(0.25f);
  const int count = ps->particleCount();
  engine.SetTimeScale(0.0f);
  // 5 s of unscaled time, more than enough to end this 1 s cycle if the system did not follow the
  // scaled clock.
  Frames(20, 0.25f);
  EXPECT_NEAR(ps->time(), 0.25f, 1e-6f);
  EXPECT_EQ(ps->particleCount(), count);
  EXPECT_TRUE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, PoolCapsTheCountAndParticlesMoveUp) {
  GameObject* object = GameObject::Create("Fountain");
  // Kept inactive while it is set up, so that the burst comes with these settings and from the
  // position given below.
  object->SetActive(false);
  auto* ps = object->AddComponent<ParticleSystem>();
  ps->maxParticles = 3;
  ps->burstCount = 10;
  ps->emissionRate = 0.0f;
  ps->startSpeed = 2.0f;
  object->transform().localPosition = Vec3(0, 1, 0);
  object->SetActive(true);
  engine.Frame(0.25f);
  // Of the burst of 10 the pool admits 3.
  ASSERT_EQ(ps->particleCount(), 3);
  // Starts at y 1 and rises at 2 units a second for 0.25 s: 1.5.
  EXPECT_NEAR(ps->particles()[0].position.y, 1.5f, 1e-5f);
  EXPECT_NEAR(ps->particles()[0].age, 0.25f, 1e-6f);
}

TEST_F(ParticleSystemTest, DeactivationClearsAndActivationReplaysOnlyWithPlayOnAwake) {
  ParticleSystem* ps = Make(1.0f, true, 1.0f, 10.0f);
  engine.Frame(0.25f);
  ps->gameObject()->SetActive(false);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 0);
  ps->gameObject()->SetActive(true);
  EXPECT_TRUE(ps->isPlaying());
  // Replaying begins a new cycle instead of going on at 0.25 s.
  EXPECT_FLOAT_EQ(ps->time(), 0.0f);
  // Changed on a system that is already playing, it matters at the next activation.
  ps->playOnAwake = false;
  ps->gameObject()->SetActive(false);
  ps->gameObject()->SetActive(true);
  EXPECT_FALSE(ps->isPlaying());
}

}  // namespace
}  // namespace platform
