// ParticleSystem: emission and particle lifetimes without drawing (a renderer reads the pool
// later). It advances in its own Update on scaled time: it has no order to keep with other
// systems and nothing to do while disabled.
//
// A cycle lasts `duration`: a burst at its start, then particles at `emissionRate` per second
// (at 0, 1/rate, 2/rate ... seconds into the cycle). Looping systems start the next cycle at
// once; others stop emitting and stop playing when their last particle has died, so at most
// duration + startLifetime after Play.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {

class ParticleSystem final : public ComponentT<ParticleSystem> {
 public:
  struct Particle {
    Vec3 position{0.0f};
    Vec3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 0.0f;
  };

  static constexpr float kMinDuration = 0.05f;

  const char* TypeName() const override { return "ParticleSystem"; }

  // Settings (read every frame, except maxParticles, which sizes the pool at Awake).
  float duration = 5.0f;       // seconds of one cycle, at least kMinDuration
  bool loop = true;
  float startLifetime = 5.0f;  // seconds each particle lives
  float startSpeed = 5.0f;     // along the object's up direction
  float emissionRate = 10.0f;  // particles per second while emitting
  int burstCount = 0;          // particles at the start of each cycle
  int maxParticles = 1000;
  bool playOnAwake = true;     // plays whenever it becomes enabled and active
  // How the renderer draws each particle: a round billboard of this world size and colour,
  // fading out over its life.
  float startSize = 0.4f;
  Vec4 startColor{1.0f};

  // Starts a new cycle (the particles alive stay); playing already: nothing changes.
  void Play();
  // Ends emission; the particles alive live on unless `clear`.
  void Stop(bool clear = false);
  void Clear() { count_ = 0; }

  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_ && emitting_; }
  // Playing or with particles alive.
  bool IsAlive() const { return playing_ || count_ > 0; }
  int particleCount() const { return static_cast<int>(count_); }
  const Particle* particles() const { return pool_.data(); }
  // Seconds into the current cycle.
  float time() const { return static_cast<float>(time_); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { Stop(true); }
  void Update() override;

 private:
  void Emit(float age);
  void Simulate(float deltaTime);

  std::vector<Particle> pool_;  // sized at Awake; the first count_ are alive
  std::size_t count_ = 0;
  double time_ = 0.0;
  std::size_t emittedInCycle_ = 0;
  bool burstDue_ = false;
  bool playing_ = false;
  bool emitting_ = false;
};

}  // namespace platform
