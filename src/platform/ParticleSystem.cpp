// Particle emission cycles and lifetimes.
#include "platform/ParticleSystem.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Time.h"

namespace platform {

// Emits particles into a pool sized once here, of which the first count_ entries are alive. Play
// arms a cycle; each Update first ages and moves the living, then adds those born during the
// frame, already advanced to its end.
void ParticleSystem::Awake() { pool_.resize(static_cast<std::size_t>(std::max(maxParticles, 0))); }

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play();
}

void ParticleSystem::Play() {
  if (playing_) return;
  playing_ = true;
  emitting_ = true;
  time_ = 0.0;
  emittedInCycle_ = 0;
  burstDue_ = true;
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  emitting_ = false;
  if (clear) Clear();
}

void ParticleSystem::Emit(float age) {
  if (count_ >= pool_.size() || age >= startLifetime) return;  // full, or dead already
  Transform& t = transform();
  Particle& p = pool_[count_++];
  p.velocity = t.up() * startSpeed;
  p.age = age;
  p.lifetime = startLifetime;
  // Moved on by its age, so particles born at different moments of one long frame are spread out,
  // not stacked.
  p.position = t.position() + p.velocity * age;
}

void ParticleSystem::Simulate(float deltaTime) {
  for (std::size_t i = 0; i < count_;) {
    Particle& p = pool_[i];
    p.age += deltaTime;
    if (p.age >= p.lifetime) {
      // The last living particle fills the gap, and i stays put so that it is tested too.
      p = pool_[--count_];  // order does not matter
      continue;
    }
    p.position += p.velocity * deltaTime;
    ++i;
  }
}

void ParticleSystem::Update() {
  const float dt = Time::DeltaTime();
  // Runs before emission, or new particles would be aged twice.
  Simulate(dt);
  if (!playing_) return;
  const double cycle = std::max(duration, kMinDuration);
  double to = time_ + dt;  // frame end, in the current cycle's time
  while (emitting_) {
    if (burstDue_) {
      burstDue_ = false;
      for (int i = 0; i < burstCount; ++i) Emit(static_cast<float>(to));
    }
    const double until = std::min(to, cycle);
    if (emissionRate > 0.0f) {
      for (;;) {
        // Derived from the count, so no rounding error builds up. At rate 10 the fourth particle
        // is due at 0.3 s; if the frame ends at 0.35 it starts aged 0.05.
        const double at = static_cast<double>(emittedInCycle_) / emissionRate;
        if (at >= until) break;
        ++emittedInCycle_;
        Emit(static_cast<float>(to - at));
      }
    }
    if (to < cycle) break;
    if (!loop) {
      emitting_ = false;
      break;
    }
    // Carries the excess over: 5.02 in a 5 s cycle becomes 0.02. A long frame may pass through
    // several cycles.
    to -= cycle;
    emittedInCycle_ = 0;
    burstDue_ = true;
  }
  time_ = loop ? to : std::min(to, cycle);
  if (!emitting_ && count_ == 0) playing_ = false;
}

}  // namespace platform
