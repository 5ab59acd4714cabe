// The physics components (colliders and the rigid body) and what contacts and ray casts report.
// Without a PhysicsWorld the components only hold their settings.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace platform {

class PhysicsWorld;
class Rigidbody;
struct ColliderBackend;
struct BodyBackend;

// An axis-aligned box in world space.
struct Bounds {
  Vec3 center{0.0f};
  Vec3 extents{0.0f};  // half the size
  Vec3 min() const { return center - extents; }
  Vec3 max() const { return center + extents; }
  Vec3 size() const { return extents * 2.0f; }
  bool Contains(Vec3 point) const;
  bool Intersects(const Bounds& other) const;
};

enum class ColliderShape : std::uint8_t { box, sphere, capsule };

// A collision shape on a game object. Colliders on an object with a Rigidbody, or below it on
// objects without their own Rigidbody, move with that body; all others are moved by their
// object's transform (the track) and push without being pushed.
// Settings (the public fields and the shape's size) may change at any time; the change takes
// effect at the next physics step or query.
class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger = false;   // reports OnTriggerEnter instead of colliding
  Vec3 center{0.0f};        // in the object's local space
  float friction = 0.5f;    // Bullet's product rule; a body uses its first solid collider's value
  float bounciness = 0.0f;  // 0..1, combined by product

  virtual ColliderShape shape() const = 0;
  // The world-space box around the shape, from the object's current transform.
  Bounds bounds() const;
  // The body this collider moves with, or nullptr when it is moved by its transform.
  Rigidbody* attachedRigidbody() const;

  void OnEnable() final;
  void OnDisable() final;
  void OnDestroy() final;

 protected:
  Collider();
  Collider(const Collider& original);  // settings only
  // The same, into a collider out of the world (a reset in place): its Bullet objects are made
  // as new where they are, so that it joins the world again as a new collider would.
  Collider& operator=(const Collider& original);

 private:
  friend class PhysicsWorld;
  // The shape's local box before the object's scale: half extents around `center`.
  virtual Vec3 LocalHalfExtents(Vec3 lossyScale) const = 0;
  void Leave();

  std::unique_ptr<ColliderBackend> backend_;
  PhysicsWorld* world_ = nullptr;
  bool wantsWorld_ = false;  // enabled on an active object (between OnEnable and OnDisable)
};

class BoxCollider final : public ComponentT<BoxCollider, Collider> {
 public:
  Vec3 size{1.0f};  // full size in local space; the object's scale multiplies it
  const char* TypeName() const override { return "BoxCollider"; }
  ColliderShape shape() const override { return ColliderShape::box; }

 private:
  Vec3 LocalHalfExtents(Vec3 lossyScale) const override;
};

class SphereCollider final : public ComponentT<SphereCollider, Collider> {
 public:
  float radius = 0.5f;  // scaled by the largest axis of the object's scale
  const char* TypeName() const override { return "SphereCollider"; }
  ColliderShape shape() const override { return ColliderShape::sphere; }

 private:
  Vec3 LocalHalfExtents(Vec3 lossyScale) const override;
};

class CapsuleCollider final : public ComponentT<CapsuleCollider, Collider> {
 public:
  float radius = 0.5f;
  float height = 2.0f;  // end to end, caps included
  int direction = 1;    // the capsule's axis: 0 = x, 1 = y, 2 = z
  const char* TypeName() const override { return "CapsuleCollider"; }
  ColliderShape shape() const override { return ColliderShape::capsule; }

  int axis() const { return direction >= 0 && direction <= 2 ? direction : 1; }
  // Radius and end-to-end height after the object's scale.
  float ScaledRadius(Vec3 lossyScale) const;
  float ScaledHeight(Vec3 lossyScale) const;

 private:
  Vec3 LocalHalfExtents(Vec3 lossyScale) const override;
};

enum class ForceMode : std::uint8_t {
  force,           // newtons, over the next step (scaled by mass)
  acceleration,    // m/s², over the next step (mass ignored)
  impulse,         // N·s, at once (scaled by mass)
  velocityChange,  // m/s, at once (mass ignored)
};

// A simulated body. Dynamic bodies fall, collide and are written back to their transform after
// each step; setting the transform moves (teleports) them. Kinematic bodies follow their
// transform and push dynamic ones. Bodies do not fall asleep by themselves: only Sleep() sends
// one to sleep, until WakeUp(), a velocity, a force or a teleport.
class Rigidbody final : public ComponentT<Rigidbody> {
 public:
  Rigidbody();
  Rigidbody(const Rigidbody& original);  // settings only
  // The same, into a body out of the world (a reset in place), its Bullet body made as new.
  Rigidbody& operator=(const Rigidbody& original);
  ~Rigidbody() override;
  const char* TypeName() const override { return "Rigidbody"; }

  float mass = 1.0f;
  float drag = 0.0f;             // linear damping, 0..1 of the velocity per second
  bool isKinematic = false;
  bool useGravity = true;
  bool interpolate = false;      // stored for the renderer; the simulation ignores it
  bool freezeRotation = false;   // no rotation from contacts (the runner)
  bool freezePositionZ = false;  // contacts never move it along z (the runner stays at z = 0)

  Vec3 velocity() const;
  void SetVelocity(Vec3 velocity);
  Vec3 angularVelocity() const;  // radians per second
  void SetAngularVelocity(Vec3 velocity);
  void AddForce(Vec3 force, ForceMode mode = ForceMode::force);
  void Sleep();
  void WakeUp();
  bool IsSleeping() const;
  // Moves the body's object to `position` (kinematic bodies push what is in the way on the way
  // there; dynamic bodies are teleported).
  void MovePosition(Vec3 position);
  void MoveRotation(Quat rotation);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  void Leave();

  std::unique_ptr<BodyBackend> backend_;
  PhysicsWorld* world_ = nullptr;
  bool wantsWorld_ = false;
  Vec3 velocity_{0.0f};          // held while there is no simulated body
  Vec3 angularVelocity_{0.0f};
  bool sleepRequested_ = false;
};

struct ContactPoint {
  Vec3 point{0.0f};       // world position, between the two surfaces
  Vec3 normal{0.0f};      // from the other collider towards this side
  float separation = 0;   // negative while penetrating
};

// What OnCollisionEnter/OnCollisionExit receive. The world reuses one instance: copy what you
// want to keep.
struct Collision {
  Ref<Collider> collider{"collision.collider"};         // the other collider
  Ref<GameObject> gameObject{"collision.gameObject"};   // the other collider's object
  Ref<Rigidbody> rigidbody{"collision.rigidbody"};      // the other's body (empty for the track)
  Ref<Collider> thisCollider{"collision.thisCollider"}; // the receiving side's collider
  std::vector<ContactPoint> contacts;                   // empty on exit
  Vec3 relativeVelocity{0.0f};                          // other's velocity minus this side's
};

struct RaycastHit {
  Vec3 point{0.0f};
  Vec3 normal{0.0f};
  float distance = 0.0f;
  Collider* collider = nullptr;  // valid until the collider is destroyed
  Rigidbody* rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
  GameObject* gameObject() const { return collider ? collider->gameObject() : nullptr; }
  Transform* transform() const { return collider ? &collider->transform() : nullptr; }
};

}  // namespace platform
