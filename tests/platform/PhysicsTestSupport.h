// Shared set-up of the physics tests: an engine with a physics world, builders for the track
// pieces and the runner, and a component that records the contact callbacks it receives.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/PhysicsWorld.h"

namespace physics_test {

using namespace platform;

struct Received {
  enum class Kind { enter, exit, trigger } kind;
  std::string other;         // the other collider's object
  std::string thisCollider;  // the receiving collider's object (collisions only)
  std::uint64_t step = 0;
  std::vector<ContactPoint> contacts;
  Vec3 relativeVelocity{0.0f};
};

class Recorder : public ComponentT<Recorder> {
 public:
  const char* TypeName() const override { return "Recorder"; }
  void OnCollisionEnter(const Collision& c) override { Add(Received::Kind::enter, c); }
  void OnCollisionExit(const Collision& c) override { Add(Received::Kind::exit, c); }
  void OnTriggerEnter(Collider& other) override {
    log.push_back({Received::Kind::trigger, other.gameObject()->name(), "", Step(), {}, Vec3(0.0f)});
  }

  int Count(Received::Kind kind, const std::string& other) const {
    int n = 0;
    for (const Received& r : log) n += r.kind == kind && r.other == other ? 1 : 0;
    return n;
  }
  int Count(Received::Kind kind) const {
    int n = 0;
    for (const Received& r : log) n += r.kind == kind ? 1 : 0;
    return n;
  }
  const Received* First(Received::Kind kind, const std::string& other) const {
    for (const Received& r : log)
      if (r.kind == kind && r.other == other) return &r;
    return nullptr;
  }

  std::vector<Received> log;

 private:
  static std::uint64_t Step() { return PhysicsWorld::Find() ? PhysicsWorld::Find()->stepCount() : 0; }
  void Add(Received::Kind kind, const Collision& c) {
    log.push_back({kind, c.gameObject ? c.gameObject->name() : "<gone>",
                   c.thisCollider ? c.thisCollider->gameObject()->name() : "<gone>", Step(), c.contacts,
                   c.relativeVelocity});
  }
};

// Moves its object by its transform every frame, the way the track slides toward the runner.
class Slider : public ComponentT<Slider> {
 public:
  const char* TypeName() const override { return "Slider"; }
  void Update() override { transform().localPosition += velocity * Time::DeltaTime(); }
  Vec3 velocity{0.0f, 0.0f, -10.0f};
};

// Holds the body's horizontal velocity every physics step (the runner's lane and run control).
class Pusher : public ComponentT<Pusher> {
 public:
  const char* TypeName() const override { return "Pusher"; }
  void FixedUpdate() override {
    auto* body = gameObject()->GetComponent<Rigidbody>();
    Vec3 v = body->velocity();
    body->SetVelocity(Vec3(horizontal.x, v.y, horizontal.z));
  }
  Vec3 horizontal{0.0f};
};

class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() : physics(&engine.AddSystem<PhysicsWorld>()) { Layers::ResetToDefaults(); }
  ~PhysicsTest() override { Layers::ResetToDefaults(); }

  // A unit box collider scaled by its transform, moved by its transform (a track piece).
  GameObject* Piece(const std::string& name, Vec3 position, Vec3 scale, GameObject* parent = nullptr) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform().localPosition = position;
    object->transform().localScale = scale;
    object->AddComponent<BoxCollider>();
    return object;
  }
  // Ground whose top is at y = -1, centred on (x, z).
  GameObject* Ground(const std::string& name, float x, float z, Vec3 size) {
    return Piece(name, Vec3(x, -1.0f - size.y * 0.5f, z), size);
  }
  // The runner: a dynamic unit box that does not rotate.
  GameObject* Runner(Vec3 position, const std::string& name = "Runner") {
    GameObject* object = GameObject::Create(name);
    object->transform().localPosition = position;
    auto* body = object->AddComponent<Rigidbody>();
    body->freezeRotation = true;
    object->AddComponent<BoxCollider>();
    return object;
  }
  void Run(float seconds, float frame = 1.0f / 60.0f) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += frame) engine.Frame(frame);
  }
  // Runs frames until `done` holds (or the time is up); returns whether it held.
  template <class F>
  bool RunUntil(float seconds, F&& done) {
    for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
      engine.Frame(1.0f / 60.0f);
      if (done()) return true;
    }
    return false;
  }

  Engine engine;
  PhysicsWorld* physics;
};

}  // namespace physics_test
