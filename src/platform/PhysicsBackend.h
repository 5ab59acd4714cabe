// Bullet's side of the physics components: included only by the physics sources of the engine
// layer, never by game code.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/PhysicsWorld.h"

namespace platform {

inline btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 ToVec3(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Quat ToQuat(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
inline btTransform ToBt(Vec3 position, Quat rotation) { return btTransform(ToBt(rotation), ToBt(position)); }

// What a Bullet collision object stands for: its user index says which of these its user
// pointer is.
enum class ObjectKind : int { none = 0, collider = 1, body = 2 };

// The dimensions a shape was built from (after scale); a change rebuilds the shape.
struct ShapeKey {
  ColliderShape kind = ColliderShape::box;
  Vec3 dims{0.0f};  // box: half extents; sphere: radius in x; capsule: radius, height, axis
  friend bool operator==(const ShapeKey&, const ShapeKey&) = default;
};

struct BodyBackend;

struct ColliderBackend {
  Collider* collider = nullptr;
  Rigidbody* body = nullptr;                     // the body it moves with, or nullptr
  BodyBackend* bodyBackend = nullptr;            // that body's side here
  std::unique_ptr<btCollisionShape> shape;
  ShapeKey shapeKey;
  std::unique_ptr<btCollisionObject> object;     // its own object: track pieces, triggers of bodies
  int childIndex = -1;                           // solid colliders of a body: index in its compound
  btTransform localPose = btTransform::getIdentity();  // compound children: pose in the body
  int layer = 0;                                 // the layer the broadphase filtered with
  bool trigger = false;
  float friction = 0.5f;
  float bounciness = 0.0f;
  Vec3 stepPosition{0.0f};                       // position at the last step (its velocity)
  Vec3 velocity{0.0f};
  bool hasStepPosition = false;
  std::size_t listIndex = 0;                     // in the world's collider list
  std::uintptr_t chainKey = 0;                   // its parents when it entered
  bool inWorld = false;
};

struct BodyBackend {
  Rigidbody* rigidbody = nullptr;
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCompoundShape> compound;     // the shape with two or more solid colliders
  std::unique_ptr<btEmptyShape> empty;           // the shape while the body has no solid collider
  btTransform shapeOffset = btTransform::getIdentity();  // the shape's pose in the object
  bool placeAgain = false;                       // the offset changed: place the body anew
  std::vector<Collider*> solids;                 // in compound child order
  std::vector<Collider*> triggers;               // trigger colliders that follow the body
  int layer = 0;
  bool kinematic = false;
  bool useGravity = true;
  bool freezeRotation = false;
  bool freezePositionZ = false;
  float mass = 1.0f;
  float drag = 0.0f;
  float friction = 0.5f;
  float bounciness = 0.0f;
  Vec3 writtenPosition{0.0f};                    // the transform as physics last left it
  Quat writtenRotation{1.0f, 0.0f, 0.0f, 0.0f};
  Vec3 velocityBeforeStep{0.0f};
  std::size_t listIndex = 0;
  bool inWorld = false;
};

// Lets only the pairs through that can matter to the game: layers that collide, not two parts
// of one body, and at least one body involved (a dynamic one unless a trigger is involved).
struct PairFilter final : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

// Bullet's pools of contact manifolds (880 bytes each) and pair algorithms (192 bytes) hold 4,096
// of each by default: 4.4 MB, every page written when the world is made. The game never has more
// than a handful of pairs in contact (8 at most in ten minutes of the bot at top speed), so these
// pools are sized for that with room to spare; past them Bullet takes its memory from the heap.
inline constexpr int kManifoldPoolSize = 128;
inline constexpr int kPairAlgorithmPoolSize = 256;

inline btDefaultCollisionConstructionInfo CollisionPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = kManifoldPoolSize;
  info.m_defaultMaxCollisionAlgorithmPoolSize = kPairAlgorithmPoolSize;
  return info;
}

struct PhysicsWorld::Backend {
  btDefaultCollisionConfiguration configuration{CollisionPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  PairFilter filter;
  // Reused by the overlap queries.
  btSphereShape querySphere{1.0f};
  btCollisionObject queryObject;
};

// A collider's or body's Bullet side made as new in the memory it has (for a component reset in
// place while out of the world): the same state as a first entry would find, nothing allocated.
void RenewBackend(ColliderBackend& backend);
void RenewBackend(BodyBackend& backend);

// Which collider a part of a collision object is (`index`: compound child or -1).
Collider* ColliderOf(const btCollisionObject* object, int index);

}  // namespace platform
