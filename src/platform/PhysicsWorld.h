// The 3-D physics system (Bullet): one fixed step per engine physics step, contact and trigger
// callbacks, ray casts and overlap queries. Add it with `engine.AddSystem<PhysicsWorld>()`.
//
// Contacts are pairs of colliders, compared step to step:
//  - OnCollisionEnter when two solid colliders start touching, one of them on a dynamic body;
//    OnCollisionExit when they are apart again. A pair that ends because one side was disabled,
//    deactivated or destroyed ends without an exit.
//  - OnTriggerEnter once when a trigger starts touching anything, one side having a Rigidbody.
//  - Colliders without a body (the track) never meet each other, nor parts of one body.
//  - Each side hears of it on the collider's object and, when the collider belongs to a body on
//    another object, on the body's object too; every component of an active object is called,
//    disabled ones included (so that a contact can enable them).
// A collider moved to another parent is re-sorted at the next step or query.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Engine.h"
#include "platform/Layers.h"
#include "platform/PhysicsComponents.h"

namespace platform {

class PhysicsWorld final : public EngineSystem {
 public:
  // Rays longer than this are cut to it.
  static constexpr float kMaxRayDistance = 10000.0f;
  // Steps a touching pair must be apart before its exit is reported. 1: at once; resting and
  // riding contacts keep their points every step (no flicker was found to smooth over).
  static constexpr int kExitDelaySteps = 1;

  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The running engine's physics world, or nullptr.
  static PhysicsWorld* Find();

  void OnPhase(EnginePhase phase, float deltaTime) override;

  Vec3 gravity() const { return gravity_; }
  void SetGravity(Vec3 gravity);

  // Queries first bring colliders up to date with their transforms (moved since the last step).
  // Switch off to query the poses of the last step instead (cheaper with many queries).
  bool autoSyncTransforms = true;
  void SyncTransforms();

  // The closest collider along the ray (triggers included) whose layer is in `layerMask`.
  bool Raycast(Vec3 origin, Vec3 direction, float maxDistance = kMaxRayDistance,
               std::uint32_t layerMask = Layers::kDefaultRaycastLayers, RaycastHit* hit = nullptr);
  // Every collider along the ray, nearest first, into `hits` (cleared first). Returns the count.
  std::size_t RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, std::uint32_t layerMask,
                         std::vector<RaycastHit>& hits);
  // Colliders touching or inside the sphere, into `found` (cleared first). Returns the count.
  std::size_t OverlapSphere(Vec3 center, float radius, std::uint32_t layerMask,
                            std::vector<Collider*>& found);
  bool CheckSphere(Vec3 center, float radius, std::uint32_t layerMask = Layers::kDefaultRaycastLayers);

  // Diagnostics for tests and benchmarks.
  std::size_t colliderCount() const { return colliders_.size(); }
  std::size_t bodyCount() const { return bodies_.size(); }
  std::size_t touchingPairCount() const { return pairs_.size(); }
  std::uint64_t stepCount() const { return steps_; }
  // Heap allocations made by Bullet in this process so far.
  static std::uint64_t backendAllocationCount();

  struct Backend;  // Bullet's objects (defined where Bullet is included)

 private:
  friend class Collider;
  friend class Rigidbody;

  // A touching pair of colliders, keyed by their handles (smaller first).
  struct Pair {
    Handle a, b;
    bool trigger = false;     // either side is a trigger
    bool collision = false;   // neither is a trigger and one side is a dynamic body
    int missingSteps = 0;     // steps since the pair was last seen touching
  };
  struct Found {
    Handle a, b;
    const void* manifold;
    bool trigger, collision, swapped;  // swapped: `a` is the manifold's second object
  };
  enum class EventKind : std::uint8_t { collisionEnter, collisionExit, triggerEnter };
  struct Event {
    EventKind kind;
    Handle a, b;
    std::uint32_t firstContact = 0, contactCount = 0;  // normals point towards `a`
    Vec3 velocityA{0.0f}, velocityB{0.0f};
  };

  // Membership: which colliders and bodies are in the simulation, and how.
  void ColliderChanged(Collider& collider);
  void BodyChanged(Rigidbody& body);
  void RefreshCollider(Collider& collider);
  void RefreshSubtree(GameObject& root);
  void EnterCollider(Collider& collider, Rigidbody* body);
  void LeaveCollider(Collider& collider);
  void EnterBody(Rigidbody& body);
  void LeaveBody(Rigidbody& body);
  Rigidbody* FindBody(const Collider& collider) const;
  void AdoptExisting();
  void ReleaseAll();

  // Bullet objects.
  void BuildShape(Collider& collider);
  void RebuildBodyShape(Rigidbody& body);
  void PlaceBody(Rigidbody& body);
  void AddStandalone(Collider& collider);
  void ReaddStandalone(Collider& collider);
  void AddBodyObject(Rigidbody& body);
  void ReaddBody(Rigidbody& body);
  void ApplyBodySettings(Rigidbody& body);

  // Each step: settings and transforms in, one step, poses out, touching pairs.
  void Sync(bool forStep);
  bool SyncCollider(Collider& collider, bool forStep);
  void SyncBody(Rigidbody& body, bool forStep);
  void Step(float deltaTime);
  void WriteBack();
  void QuerySync();

  // Contacts.
  void CollectPairs();
  void AddContacts(const Found& found, Event& event);
  void EmitEvent(EventKind kind, const Pair& pair, const Found* found);
  void DeliverEvents();
  void DeliverTo(const Event& event, bool sideA);
  void PurgePairs(Handle collider);
  Vec3 VelocityOf(const Collider& collider) const;

  std::unique_ptr<Backend> backend_;
  Vec3 gravity_{0.0f, -9.81f, 0.0f};
  std::uint64_t matrixVersion_ = 0;
  std::uint64_t steps_ = 0;
  float stepDelta_ = 0.02f;

  std::vector<Collider*> colliders_;  // every collider in the simulation
  std::vector<Rigidbody*> bodies_;
  std::vector<Collider*> refreshQueue_;
  std::vector<Collider*> subtreeScratch_;
  std::vector<Rigidbody*> bodyScratch_;
  std::vector<Collider*> detachScratch_;

  std::vector<Pair> pairs_;  // sorted by key
  std::vector<Pair> nextPairs_;
  std::vector<Found> found_;
  std::vector<Event> events_;
  std::vector<ContactPoint> contactPool_;
  Collision collision_;
  bool delivering_ = false;
};

}  // namespace platform
