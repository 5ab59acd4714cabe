// Colliders and the rigid body: settings, bounds, and handing themselves to the physics world.
#include "platform/PhysicsComponents.h"

#include <algorithm>
#include <cmath>

#include "platform/PhysicsBackend.h"

namespace platform {

namespace {

float MaxAbs(float a, float b) { return std::max(std::fabs(a), std::fabs(b)); }

}  // namespace

bool Bounds::Contains(Vec3 point) const {
  // The faces belong to the box: a point exactly `extents` away from the center on an axis counts
  // as inside.
  Vec3 d = glm::abs(point - center);
  return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
}

// Two boxes overlap when, on each axis, their centers are no further apart than the sum of their
// half sizes. Touching counts: centers 3 apart in x with extents 1 and 2 still intersect.
bool Bounds::Intersects(const Bounds& other) const {
  Vec3 d = glm::abs(other.center - center);
  Vec3 reach = extents + other.extents;
  return d.x <= reach.x && d.y <= reach.y && d.z <= reach.z;
}

// --- Collider -------------------------------------------------------------------------------

Collider::Collider() = default;

// `backend_`, `world_` and `wantsWorld_` keep their defaults, so a copy starts outside the world
// and joins through its own OnEnable.
Collider::Collider(const Collider& original)
    : Component(original),
      isTrigger(original.isTrigger),
      center(original.center),
      friction(original.friction),
      bounciness(original.bounciness) {}

Collider& Collider::operator=(const Collider& original) {
  if (this == &original) return *this;
  Component::operator=(original);
  isTrigger = original.isTrigger;
  center = original.center;
  friction = original.friction;
  bounciness = original.bounciness;
  // Has to come before RenewBackend, which destroys and remakes the Bullet object in place and
  // resets the list index that LeaveCollider needs.
  Leave();
  wantsWorld_ = false;
  if (backend_) RenewBackend(*backend_);
  return *this;
}

Collider::~Collider() { Leave(); }

void Collider::OnEnable() {
  wantsWorld_ = true;
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->ColliderChanged(*this);
}

void Collider::OnDisable() {
  // Cleared before the call because RefreshCollider reads it to decide whether the collider stays
  // in.
  wantsWorld_ = false;
  if (world_) world_->ColliderChanged(*this);
}

void Collider::OnDestroy() {
  wantsWorld_ = false;
  Leave();
}

void Collider::Leave() {
  if (world_) world_->LeaveCollider(*this);
}

Bounds Collider::bounds() const {
  const Transform& t = transform();
  const Vec3 scale = t.lossyScale();
  const Vec3 half = LocalHalfExtents(scale);
  const glm::mat3 rotation = glm::mat3_cast(t.rotation());
  Bounds b;
  b.center = t.TransformPoint(center);
  // Each world axis sums the absolute share of the three rotated half extents; glm matrices are
  // indexed column first. Half extents (2, 1, 1) turned 90° about z give (1, 2, 1).
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) b.extents[row] += std::fabs(rotation[col][row]) * half[col];
  return b;
}

Rigidbody* Collider::attachedRigidbody() const {
  // In the world the answer is the body found on entry, nullptr for track; a new parent shows only
  // after the next sync.
  if (backend_ && backend_->inWorld) return backend_->body;
  // Not simulated: the body it would move with.
  for (const GameObject* o = gameObject(); o; o = o->parent())
    if (Rigidbody* body = o->GetComponent<Rigidbody>()) return body;
  return nullptr;
}

// The same formula as KeyOf uses for the simulated box, so change both together. The absolute
// value keeps mirrored (negative) scales valid.
Vec3 BoxCollider::LocalHalfExtents(Vec3 lossyScale) const { return glm::abs(size * lossyScale) * 0.5f; }

Vec3 SphereCollider::LocalHalfExtents(Vec3 lossyScale) const {
  float scale = std::max(MaxAbs(lossyScale.x, lossyScale.y), std::fabs(lossyScale.z));
  return Vec3(std::fabs(radius) * scale);
}

float CapsuleCollider::ScaledRadius(Vec3 lossyScale) const {
  const int a = axis();
  // The modulo picks the two axes across the capsule: for axis 1 they are 2 and 0.
  return std::fabs(radius) * MaxAbs(lossyScale[(a + 1) % 3], lossyScale[(a + 2) % 3]);
}

float CapsuleCollider::ScaledHeight(Vec3 lossyScale) const {
  // Never shorter than its two caps: radius 0.5 and height 2 along y at scale (3, 1, 1) give
  // radius 1.5 and height 3, a sphere.
  return std::max(std::fabs(height * lossyScale[axis()]), 2.0f * ScaledRadius(lossyScale));
}

Vec3 CapsuleCollider::LocalHalfExtents(Vec3 lossyScale) const {
  Vec3 half(ScaledRadius(lossyScale));
  half[axis()] = ScaledHeight(lossyScale) * 0.5f;
  return half;
}

// --- Rigidbody ------------------------------------------------------------------------------

Rigidbody::Rigidbody() = default;

Rigidbody::Rigidbody(const Rigidbody& original)
    : ComponentT<Rigidbody>(original),
      mass(original.mass),
      drag(original.drag),
      isKinematic(original.isKinematic),
      useGravity(original.useGravity),
      interpolate(original.interpolate),
      freezeRotation(original.freezeRotation),
      freezePositionZ(original.freezePositionZ) {}

Rigidbody& Rigidbody::operator=(const Rigidbody& original) {
  if (this == &original) return *this;
  ComponentT<Rigidbody>::operator=(original);
  mass = original.mass;
  drag = original.drag;
  isKinematic = original.isKinematic;
  useGravity = original.useGravity;
  interpolate = original.interpolate;
  freezeRotation = original.freezeRotation;
  freezePositionZ = original.freezePositionZ;
  // LeaveBody saves a dynamic body's Bullet velocities into `velocity_` and `angularVelocity_`, so
  // they are zeroed only after it.
  Leave();
  wantsWorld_ = false;
  velocity_ = Vec3(0.0f);
  angularVelocity_ = Vec3(0.0f);
  sleepRequested_ = false;
  if (backend_) RenewBackend(*backend_);
  return *this;
}

Rigidbody::~Rigidbody() { Leave(); }

void Rigidbody::OnEnable() {
  wantsWorld_ = true;
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->BodyChanged(*this);
}

void Rigidbody::OnDisable() {
  wantsWorld_ = false;
  if (world_) world_->BodyChanged(*this);
}

void Rigidbody::OnDestroy() {
  wantsWorld_ = false;
  Leave();
}

void Rigidbody::Leave() {
  if (world_) world_->LeaveBody(*this);
}

namespace {
// The Bullet body outlives its stay in the world, so having one is not enough: `inWorld` decides
// whether its state counts.
btRigidBody* Simulated(const std::unique_ptr<BodyBackend>& backend) {
  return backend && backend->inWorld ? backend->body.get() : nullptr;
}
}  // namespace

Vec3 Rigidbody::velocity() const {
  const btRigidBody* body = Simulated(backend_);
  return body ? ToVec3(body->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(Vec3 v) {
  velocity_ = v;
  if (btRigidBody* body = Simulated(backend_)) {
    // A kinematic body's velocity comes from its transform's moves; the value is only held in
    // `velocity_` and velocity() still reports Bullet's.
    if (isKinematic) return;
    body->setLinearVelocity(ToBt(v));
    WakeUp();
  }
}

Vec3 Rigidbody::angularVelocity() const {
  const btRigidBody* body = Simulated(backend_);
  return body ? ToVec3(body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vec3 v) {
  angularVelocity_ = v;
  if (btRigidBody* body = Simulated(backend_)) {
    if (isKinematic) return;
    body->setAngularVelocity(ToBt(v));
    WakeUp();
  }
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
  if (isKinematic) return;
  btRigidBody* body = Simulated(backend_);
  // The same fallback as ApplyBodySettings: a mass of zero or less counts as 1.
  const float safeMass = mass > 0.0f ? mass : 1.0f;
  if (!body) {
    // Nothing simulates forces over time here; instant changes still show in velocity().
    if (mode == ForceMode::impulse) velocity_ += force / safeMass;
    if (mode == ForceMode::velocityChange) velocity_ += force;
    return;
  }
  switch (mode) {
    case ForceMode::force: body->applyCentralForce(ToBt(force)); break;
    // Bullet divides forces by mass, so multiplying first cancels it: 2 m/s² on 5 kg is applied as
    // 10 N.
    case ForceMode::acceleration: body->applyCentralForce(ToBt(force * safeMass)); break;
    // Written straight into the velocity, so velocity() shows it before the next step: 10 N·s on 5
    // kg adds 2 m/s.
    case ForceMode::impulse: body->setLinearVelocity(body->getLinearVelocity() + ToBt(force / safeMass)); break;
    case ForceMode::velocityChange: body->setLinearVelocity(body->getLinearVelocity() + ToBt(force)); break;
  }
  WakeUp();
}

void Rigidbody::Sleep() {
  // The request outlasts this call: SyncBody puts the body back to sleep before each step and
  // WriteBack leaves its transform alone.
  sleepRequested_ = true;
  velocity_ = Vec3(0.0f);
  angularVelocity_ = Vec3(0.0f);
  if (btRigidBody* body = Simulated(backend_)) {
    body->setLinearVelocity(btVector3(0, 0, 0));
    body->setAngularVelocity(btVector3(0, 0, 0));
    body->forceActivationState(ISLAND_SLEEPING);
  }
}

void Rigidbody::WakeUp() {
  sleepRequested_ = false;
  if (btRigidBody* body = Simulated(backend_)) {
    // Forced, because Bullet's plain setter does not leave this state once set; it also stops
    // Bullet from putting a resting body to sleep.
    body->forceActivationState(DISABLE_DEACTIVATION);
    body->setDeactivationTime(0.0f);
  }
}

bool Rigidbody::IsSleeping() const { return sleepRequested_; }

// Only the transform changes here; SyncBody passes it to Bullet at the next step or synced query.
// A kinematic move of over 10 units in one step counts as a teleport and pushes nothing.
void Rigidbody::MovePosition(Vec3 position) { transform().SetPosition(position); }
void Rigidbody::MoveRotation(Quat rotation) { transform().SetRotation(rotation); }

}  // namespace platform
