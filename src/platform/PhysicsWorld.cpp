// The physics world: Bullet's setup, which colliders and bodies are simulated and how, and the
// fixed step (transforms in, one step, dynamic poses out).
#include "platform/PhysicsWorld.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <mutex>

#include <malloc.h>

#include "platform/Log.h"
#include "platform/PhysicsBackend.h"

namespace platform {

namespace {

std::atomic<std::uint64_t> backendAllocations{0};

// Bullet's memory. Pooled track pieces leave the world and come back all the time, and each
// return makes Bullet allocate a broadphase proxy and tree nodes (and each contact an algorithm).
// Small blocks Bullet frees are kept on free lists by size and handed out again, so steady play
// reaches malloc no more. A block's size class comes from malloc_usable_size, which also sorts
// blocks malloc gave Bullet before this allocator was installed: a block of class k holds at
// least k granules. Larger blocks (arrays) go straight back to malloc.
class BulletMemory {
 public:
  void* Allocate(std::size_t size) {
    const std::size_t granules = std::max<std::size_t>(1, (size + kGranule - 1) / kGranule);
    if (granules <= kClasses) {
      std::lock_guard lock(mutex_);
      if (FreeBlock* block = free_[granules - 1]) {
        free_[granules - 1] = block->next;
        return block;
      }
    }
    backendAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(granules <= kClasses ? granules * kGranule : size);
  }
  void Free(void* memory) {
    if (memory == nullptr) return;
    const std::size_t granules = malloc_usable_size(memory) / kGranule;
    if (granules == 0 || granules > kClasses) {
      std::free(memory);
      return;
    }
    std::lock_guard lock(mutex_);
    auto* block = static_cast<FreeBlock*>(memory);
    block->next = free_[granules - 1];
    free_[granules - 1] = block;
  }

 private:
  struct FreeBlock {
    FreeBlock* next;
  };
  static constexpr std::size_t kGranule = 16;
  static constexpr std::size_t kClasses = 32;  // blocks up to 512 bytes
  std::mutex mutex_;
  FreeBlock* free_[kClasses] = {};
};

BulletMemory& Memory() {
  static BulletMemory* memory = new BulletMemory;  // never destroyed: Bullet may free at exit
  return *memory;
}

void* PooledAlloc(std::size_t size) { return Memory().Allocate(size); }
void PooledFree(void* memory) { Memory().Free(memory); }

void InstallAllocationCounter() {
  // Bullet's default allocator is malloc/free too, so memory from before the switch frees fine.
  static const bool installed = [] {
    btAlignedAllocSetCustom(&PooledAlloc, &PooledFree);
    return true;
  }();
  (void)installed;
}

// Every object up the chain active: an object being deactivated is flagged before its
// components hear of it, its children only after.
bool ChainActive(const GameObject* object) {
  for (; object; object = object->parent())
    if (!object->activeInHierarchy()) return false;
  return true;
}

// Identifies the chain of parents above an object, to notice re-parenting.
std::uintptr_t ChainKey(const GameObject* object) {
  std::uintptr_t key = 0;
  for (const GameObject* o = object->parent(); o; o = o->parent())
    key = key * 1000003u ^ reinterpret_cast<std::uintptr_t>(o);
  return key;
}

int FilterGroup(int layer) { return static_cast<int>(Layers::MaskOf(layer)); }

// Moves of a track piece longer than this in one step are teleports (recycled pieces), not speed.
constexpr float kTeleportDistance = 10.0f;
constexpr float kVelocitySmoothing = 0.3f;
constexpr int kNoFilterMask = -1;

ShapeKey KeyOf(const Collider& collider, Vec3 scale) {
  ShapeKey key;
  key.kind = collider.shape();
  switch (key.kind) {
    case ColliderShape::box:
      key.dims = glm::abs(static_cast<const BoxCollider&>(collider).size * scale) * 0.5f;
      break;
    case ColliderShape::sphere: {
      const Vec3 s = glm::abs(scale);
      key.dims = Vec3(std::fabs(static_cast<const SphereCollider&>(collider).radius) * std::max({s.x, s.y, s.z}), 0.0f, 0.0f);
      break;
    }
    case ColliderShape::capsule: {
      const auto& capsule = static_cast<const CapsuleCollider&>(collider);
      key.dims = Vec3(capsule.ScaledRadius(scale), capsule.ScaledHeight(scale),
                      static_cast<float>(capsule.axis()));
      break;
    }
  }
  return key;
}

std::unique_ptr<btCollisionShape> MakeShape(const ShapeKey& key) {
  // Bullet cannot handle shapes of no size; a flattened collider keeps a sliver.
  constexpr float kMinimum = 0.001f;
  switch (key.kind) {
    case ColliderShape::box:
      return std::make_unique<btBoxShape>(ToBt(glm::max(key.dims, Vec3(kMinimum))));
    case ColliderShape::sphere:
      return std::make_unique<btSphereShape>(std::max(key.dims.x, kMinimum));
    case ColliderShape::capsule: {
      const float radius = std::max(key.dims.x, kMinimum);
      const float cylinder = std::max(key.dims.y - 2.0f * radius, 0.0f);
      switch (static_cast<int>(key.dims.z)) {
        case 0: return std::make_unique<btCapsuleShapeX>(radius, cylinder);
        case 2: return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
        default: return std::make_unique<btCapsuleShape>(radius, cylinder);
      }
    }
  }
  return nullptr;
}

// An object's world position, rotation and scale in one walk up its parents (what
// Transform::position(), rotation() and lossyScale() give, without their matrices: every
// collider is brought up to date every step).
struct WorldTRS {
  Vec3 position;
  Quat rotation;
  Vec3 scale;
};

WorldTRS WorldOf(const GameObject& object) {
  const Transform& t = object.transform();
  WorldTRS w{t.localPosition, t.localRotation, t.localScale};
  for (const GameObject* parent = object.parent(); parent; parent = parent->parent()) {
    const Transform& p = parent->transform();
    w.position = p.localPosition + p.localRotation * (p.localScale * w.position);
    w.rotation = p.localRotation * w.rotation;
    w.scale = p.localScale * w.scale;
  }
  return w;
}

// The collider's pose in the world: its object's position and rotation, moved by the scaled
// center (the scale itself is in the shape).
btTransform WorldPose(const Collider& collider, const WorldTRS& object) {
  return ToBt(object.position + object.rotation * (collider.center * object.scale), object.rotation);
}

btTransform PoseInBody(const WorldTRS& body, const Collider& collider, const WorldTRS& object) {
  const Quat inverse = glm::inverse(body.rotation);
  const btTransform world = WorldPose(collider, object);
  return ToBt(inverse * (ToVec3(world.getOrigin()) - body.position), inverse * object.rotation);
}

// Whether a part moved within its body (beyond the rounding of deriving it every step).
bool Moved(const btTransform& a, const btTransform& b) {
  constexpr float kPosition = 1e-5f;
  constexpr float kRotation = 1e-6f;
  return (a.getOrigin() - b.getOrigin()).length2() > kPosition * kPosition ||
         std::fabs(a.getRotation().dot(b.getRotation())) < 1.0f - kRotation;
}

struct Side {
  const BodyBackend* body = nullptr;
  int layer = 0;
  bool trigger = false;
  bool known = false;
};

Side Describe(const btBroadphaseProxy* proxy) {
  Side side;
  const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  if (!object) return side;
  switch (static_cast<ObjectKind>(object->getUserIndex())) {
    case ObjectKind::collider: {
      const auto* collider = static_cast<const ColliderBackend*>(object->getUserPointer());
      side = {collider->bodyBackend, collider->layer, collider->trigger, true};
      break;
    }
    case ObjectKind::body: {
      const auto* body = static_cast<const BodyBackend*>(object->getUserPointer());
      side = {body, body->layer, false, true};
      break;
    }
    case ObjectKind::none: break;
  }
  return side;
}

}  // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
  const Side a = Describe(proxy0);
  const Side b = Describe(proxy1);
  if (!a.known || !b.known) return true;
  if (a.body && a.body == b.body) return false;          // parts of one body
  if (!a.body && !b.body) return false;                  // two pieces of track
  if (!Layers::LayersCollide(a.layer, b.layer)) return false;
  if (a.trigger || b.trigger) return true;
  return (a.body && !a.body->kinematic) || (b.body && !b.body->kinematic);
}

Collider* ColliderOf(const btCollisionObject* object, int index) {
  if (!object) return nullptr;
  switch (static_cast<ObjectKind>(object->getUserIndex())) {
    case ObjectKind::collider:
      return static_cast<const ColliderBackend*>(object->getUserPointer())->collider;
    case ObjectKind::body: {
      const auto* body = static_cast<const BodyBackend*>(object->getUserPointer());
      if (index >= 0 && static_cast<std::size_t>(index) < body->solids.size())
        return body->solids[static_cast<std::size_t>(index)];
      return body->solids.size() == 1 ? body->solids[0] : nullptr;
    }
    case ObjectKind::none: break;
  }
  return nullptr;
}

// A Bullet object destroyed and made again where it is: every field as its constructor sets it.
template <class T, class... Args>
void Remake(T& object, Args&&... args) {
  object.~T();
  ::new (static_cast<void*>(&object)) T(std::forward<Args>(args)...);
}

void RenewBackend(ColliderBackend& backend) {
  std::unique_ptr<btCollisionShape> shape = std::move(backend.shape);
  std::unique_ptr<btCollisionObject> object = std::move(backend.object);
  Collider* collider = backend.collider;
  const ShapeKey key = backend.shapeKey;
  backend = ColliderBackend{};
  backend.collider = collider;
  backend.shape = std::move(shape);  // shapes hold only their dimensions: kept for the same key
  backend.shapeKey = key;
  if (object) {
    Remake(*object);
    object->setUserPointer(&backend);
    object->setUserIndex(static_cast<int>(ObjectKind::collider));
    backend.object = std::move(object);
  }
}

void RenewBackend(BodyBackend& backend) {
  BodyBackend renewed;
  renewed.rigidbody = backend.rigidbody;
  renewed.body = std::move(backend.body);
  renewed.compound = std::move(backend.compound);
  renewed.empty = std::move(backend.empty);
  renewed.solids = std::move(backend.solids);
  renewed.triggers = std::move(backend.triggers);
  renewed.solids.clear();
  renewed.triggers.clear();
  backend = std::move(renewed);
  Remake(*backend.compound, false, 2);
  btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, backend.empty.get());
  Remake(*backend.body, info);
  backend.body->setUserPointer(&backend);
  backend.body->setUserIndex(static_cast<int>(ObjectKind::body));
}

// --- Setup ----------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld() {
  InstallAllocationCounter();
  backend_ = std::make_unique<Backend>();
  btDiscreteDynamicsWorld& world = backend_->world;
  world.setGravity(ToBt(gravity_));
  world.getPairCache()->setOverlapFilterCallback(&backend_->filter);
  world.setForceUpdateAllAabbs(true);
  // Every track piece moves every step. Stretching its broadphase box ahead along its motion
  // (by twice its size) lets most steps keep the box, instead of re-inserting and re-testing
  // 200 boxes: about a third less time per frame. Contacts are decided by the narrowphase.
  backend_->broadphase.setVelocityPrediction(2.0f);
  backend_->queryObject.setCollisionShape(&backend_->querySphere);
  matrixVersion_ = Layers::matrixVersion();

  colliders_.reserve(1024);
  bodies_.reserve(16);
  refreshQueue_.reserve(64);
  subtreeScratch_.reserve(64);
  bodyScratch_.reserve(16);
  detachScratch_.reserve(64);
  pairs_.reserve(256);
  nextPairs_.reserve(256);
  found_.reserve(256);
  events_.reserve(128);
  contactPool_.reserve(512);
  collision_.contacts.reserve(8);
  AdoptExisting();
}

PhysicsWorld::~PhysicsWorld() { ReleaseAll(); }

PhysicsWorld* PhysicsWorld::Find() {
  Engine* engine = Engine::TryGet();
  return engine ? engine->FindSystem<PhysicsWorld>() : nullptr;
}

std::uint64_t PhysicsWorld::backendAllocationCount() {
  return backendAllocations.load(std::memory_order_relaxed);
}

void PhysicsWorld::SetGravity(Vec3 gravity) {
  gravity_ = gravity;
  backend_->world.setGravity(ToBt(gravity));
  for (Rigidbody* body : bodies_) ApplyBodySettings(*body);
}

// Colliders and bodies enabled before the world was added join it now.
void PhysicsWorld::AdoptExisting() {
  Engine* engine = Engine::TryGet();
  if (!engine) return;
  bodyScratch_.clear();
  subtreeScratch_.clear();
  for (RootList list : {RootList::scene, RootList::persistent}) {
    for (const auto& root : engine->roots(list)) {
      root->GetComponentsInChildren<Rigidbody>(bodyScratch_, true);
      root->GetComponentsInChildren<Collider>(subtreeScratch_, true);
    }
  }
  std::vector<Collider*> colliders;
  colliders.swap(subtreeScratch_);
  for (Rigidbody* body : bodyScratch_) BodyChanged(*body);
  for (Collider* collider : colliders) RefreshCollider(*collider);
  colliders.clear();
  colliders.swap(subtreeScratch_);
  bodyScratch_.clear();
}

void PhysicsWorld::ReleaseAll() {
  // Everything out of Bullet's world first, then the objects and shapes.
  btDiscreteDynamicsWorld& world = backend_->world;
  for (Rigidbody* body : bodies_) world.removeRigidBody(body->backend_->body.get());
  for (Collider* collider : colliders_) {
    ColliderBackend& be = *collider->backend_;
    if (be.object && be.object->getBroadphaseHandle()) world.removeCollisionObject(be.object.get());
  }
  for (Rigidbody* body : bodies_) {
    body->backend_.reset();
    body->world_ = nullptr;
  }
  bodies_.clear();
  for (Collider* collider : colliders_) {
    collider->backend_.reset();
    collider->world_ = nullptr;
  }
  colliders_.clear();
  pairs_.clear();
  events_.clear();
}

// --- Membership -----------------------------------------------------------------------------

void PhysicsWorld::ColliderChanged(Collider& collider) { RefreshCollider(collider); }

void PhysicsWorld::BodyChanged(Rigidbody& body) {
  const bool live = body.wantsWorld_ && ChainActive(body.gameObject());
  const bool in = body.backend_ && body.backend_->inWorld;
  if (live && !in) EnterBody(body);
  if (!live && in) LeaveBody(body);
}

Rigidbody* PhysicsWorld::FindBody(const Collider& collider) const {
  for (const GameObject* o = collider.gameObject(); o; o = o->parent()) {
    for (const auto& component : o->components()) {
      auto* body = ComponentAs<Rigidbody>(component.get());
      if (body && body->world_ == this && body->backend_ && body->backend_->inWorld) return body;
    }
  }
  return nullptr;
}

void PhysicsWorld::RefreshCollider(Collider& collider) {
  const bool live = collider.wantsWorld_ && ChainActive(collider.gameObject());
  Rigidbody* body = live ? FindBody(collider) : nullptr;
  if (ColliderBackend* be = collider.backend_.get(); be && be->inWorld) {
    be->chainKey = ChainKey(collider.gameObject());
    if (live && be->body == body && be->trigger == collider.isTrigger) return;
    LeaveCollider(collider);
  }
  if (live) EnterCollider(collider, body);
}

void PhysicsWorld::RefreshSubtree(GameObject& root) {
  subtreeScratch_.clear();
  root.GetComponentsInChildren<Collider>(subtreeScratch_, true);
  for (std::size_t i = 0; i < subtreeScratch_.size(); ++i) RefreshCollider(*subtreeScratch_[i]);
  subtreeScratch_.clear();
}

void PhysicsWorld::EnterCollider(Collider& collider, Rigidbody* body) {
  if (!collider.backend_) {
    collider.backend_ = std::make_unique<ColliderBackend>();
    collider.backend_->collider = &collider;
  }
  ColliderBackend& be = *collider.backend_;
  be.inWorld = true;
  be.body = body;
  be.bodyBackend = body ? body->backend_.get() : nullptr;
  be.trigger = collider.isTrigger;
  be.layer = collider.gameObject()->layer();
  be.friction = collider.friction;
  be.bounciness = collider.bounciness;
  be.hasStepPosition = false;
  be.velocity = Vec3(0.0f);
  be.childIndex = -1;
  be.chainKey = ChainKey(collider.gameObject());
  collider.world_ = this;
  BuildShape(collider);
  be.listIndex = colliders_.size();
  colliders_.push_back(&collider);
  if (body && !be.trigger) {
    body->backend_->solids.push_back(&collider);
    RebuildBodyShape(*body);
  } else {
    AddStandalone(collider);
    if (body) body->backend_->triggers.push_back(&collider);
  }
}

void PhysicsWorld::LeaveCollider(Collider& collider) {
  ColliderBackend* be = collider.backend_.get();
  collider.world_ = nullptr;
  if (!be || !be->inWorld) return;
  // Out of the list by swapping the last one in.
  Collider* last = colliders_.back();
  colliders_[be->listIndex] = last;
  last->backend_->listIndex = be->listIndex;
  colliders_.pop_back();

  if (be->object && be->object->getBroadphaseHandle()) backend_->world.removeCollisionObject(be->object.get());
  be->inWorld = false;
  if (Rigidbody* body = be->body) {
    BodyBackend& bb = *body->backend_;
    auto& list = be->childIndex >= 0 ? bb.solids : bb.triggers;
    std::erase(list, &collider);
    be->body = nullptr;
    be->bodyBackend = nullptr;
    if (be->childIndex >= 0) RebuildBodyShape(*body);
  }
  be->childIndex = -1;
  PurgePairs(collider.handle());
}

void PhysicsWorld::EnterBody(Rigidbody& rigidbody) {
  if (!rigidbody.backend_) {
    auto bb = std::make_unique<BodyBackend>();
    bb->rigidbody = &rigidbody;
    bb->compound = std::make_unique<btCompoundShape>(false, 2);
    bb->empty = std::make_unique<btEmptyShape>();
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, bb->empty.get());
    bb->body = std::make_unique<btRigidBody>(info);
    bb->body->setUserPointer(bb.get());
    bb->body->setUserIndex(static_cast<int>(ObjectKind::body));
    rigidbody.backend_ = std::move(bb);
  }
  BodyBackend& bb = *rigidbody.backend_;
  btRigidBody& body = *bb.body;
  bb.inWorld = true;
  rigidbody.world_ = this;
  bb.listIndex = bodies_.size();
  bodies_.push_back(&rigidbody);

  PlaceBody(rigidbody);
  bb.layer = rigidbody.gameObject()->layer();
  ApplyBodySettings(rigidbody);
  if (!bb.kinematic) {
    body.setLinearVelocity(ToBt(rigidbody.velocity_));
    body.setAngularVelocity(ToBt(bb.freezeRotation ? Vec3(0.0f) : rigidbody.angularVelocity_));
  }
  body.setInterpolationLinearVelocity(body.getLinearVelocity());
  AddBodyObject(rigidbody);
  RefreshSubtree(*rigidbody.gameObject());
}

void PhysicsWorld::LeaveBody(Rigidbody& rigidbody) {
  BodyBackend* bb = rigidbody.backend_.get();
  rigidbody.world_ = nullptr;
  if (!bb || !bb->inWorld) return;
  if (!bb->kinematic) {
    rigidbody.velocity_ = ToVec3(bb->body->getLinearVelocity());
    rigidbody.angularVelocity_ = ToVec3(bb->body->getAngularVelocity());
  }
  Rigidbody* last = bodies_.back();
  bodies_[bb->listIndex] = last;
  last->backend_->listIndex = bb->listIndex;
  bodies_.pop_back();
  bb->inWorld = false;
  backend_->world.removeRigidBody(bb->body.get());

  // Its colliders leave with it, and those still enabled come back as track or on another body.
  detachScratch_.clear();
  detachScratch_.insert(detachScratch_.end(), bb->solids.begin(), bb->solids.end());
  detachScratch_.insert(detachScratch_.end(), bb->triggers.begin(), bb->triggers.end());
  for (Collider* collider : detachScratch_) LeaveCollider(*collider);
  for (Collider* collider : detachScratch_) RefreshCollider(*collider);
  detachScratch_.clear();
}

// --- Bullet objects -------------------------------------------------------------------------

void PhysicsWorld::BuildShape(Collider& collider) {
  ColliderBackend& be = *collider.backend_;
  const ShapeKey key = KeyOf(collider, WorldOf(*collider.gameObject()).scale);
  if (be.shape && key == be.shapeKey) return;
  be.shapeKey = key;
  be.shape = MakeShape(key);
}

void PhysicsWorld::AddStandalone(Collider& collider) {
  ColliderBackend& be = *collider.backend_;
  if (!be.object) {
    be.object = std::make_unique<btCollisionObject>();
    be.object->setUserPointer(&be);
    be.object->setUserIndex(static_cast<int>(ObjectKind::collider));
  }
  btCollisionObject& object = *be.object;
  object.setCollisionShape(be.shape.get());
  int flags = btCollisionObject::CF_KINEMATIC_OBJECT;
  if (be.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  object.setCollisionFlags(flags);
  object.forceActivationState(DISABLE_DEACTIVATION);
  object.setFriction(be.friction);
  object.setRestitution(be.bounciness);
  const btTransform pose = WorldPose(collider, WorldOf(*collider.gameObject()));
  object.setWorldTransform(pose);
  object.setInterpolationWorldTransform(pose);
  backend_->world.addCollisionObject(&object, FilterGroup(be.layer), kNoFilterMask);
}

void PhysicsWorld::ReaddStandalone(Collider& collider) {
  btCollisionObject& object = *collider.backend_->object;
  backend_->world.removeCollisionObject(&object);
  backend_->world.addCollisionObject(&object, FilterGroup(collider.backend_->layer), kNoFilterMask);
}

void PhysicsWorld::AddBodyObject(Rigidbody& rigidbody) {
  BodyBackend& bb = *rigidbody.backend_;
  backend_->world.addRigidBody(bb.body.get(), FilterGroup(bb.layer), kNoFilterMask);
  ApplyBodySettings(rigidbody);  // adding resets gravity
}

void PhysicsWorld::ReaddBody(Rigidbody& rigidbody) {
  backend_->world.removeRigidBody(rigidbody.backend_->body.get());
  AddBodyObject(rigidbody);
}

// The body's shape: its one solid collider placed at an offset (no compound: Bullet's compound
// pairs allocate as they begin), several in a compound, or none.
void PhysicsWorld::RebuildBodyShape(Rigidbody& rigidbody) {
  BodyBackend& bb = *rigidbody.backend_;
  btCompoundShape& compound = *bb.compound;
  while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
  const WorldTRS bodyPose = WorldOf(*rigidbody.gameObject());
  for (std::size_t i = 0; i < bb.solids.size(); ++i) {
    Collider& collider = *bb.solids[i];
    ColliderBackend& be = *collider.backend_;
    be.childIndex = static_cast<int>(i);
    be.localPose = PoseInBody(bodyPose, collider, WorldOf(*collider.gameObject()));
  }
  btCollisionShape* wanted = bb.empty.get();
  bb.shapeOffset.setIdentity();
  if (bb.solids.size() == 1) {
    wanted = bb.solids[0]->backend_->shape.get();
    bb.shapeOffset = bb.solids[0]->backend_->localPose;
  } else if (!bb.solids.empty()) {
    for (Collider* collider : bb.solids) compound.addChildShape(collider->backend_->localPose, collider->backend_->shape.get());
    wanted = &compound;
  }
  btRigidBody& body = *bb.body;
  if (body.getCollisionShape() != wanted) {
    body.setCollisionShape(wanted);
    // The pairs' algorithms were made for the old shape; new ones come at the next dispatch.
    if (bb.inWorld && body.getBroadphaseHandle())
      backend_->world.getPairCache()->cleanProxyFromPairs(body.getBroadphaseHandle(), &backend_->dispatcher);
  }
  PlaceBody(rigidbody);
  if (bb.inWorld && body.getBroadphaseHandle()) backend_->world.updateSingleAabb(&body);
  ApplyBodySettings(rigidbody);
}

// Puts the Bullet body where its object is (the shape at its offset from the object).
void PhysicsWorld::PlaceBody(Rigidbody& rigidbody) {
  BodyBackend& bb = *rigidbody.backend_;
  const WorldTRS world = WorldOf(*rigidbody.gameObject());
  bb.writtenPosition = world.position;
  bb.writtenRotation = world.rotation;
  const btTransform pose = ToBt(bb.writtenPosition, bb.writtenRotation) * bb.shapeOffset;
  bb.body->setWorldTransform(pose);
  bb.body->setInterpolationWorldTransform(pose);
}

void PhysicsWorld::ApplyBodySettings(Rigidbody& rigidbody) {
  BodyBackend& bb = *rigidbody.backend_;
  btRigidBody& body = *bb.body;
  bb.useGravity = rigidbody.useGravity;
  bb.freezeRotation = rigidbody.freezeRotation;
  bb.freezePositionZ = rigidbody.freezePositionZ;
  bb.mass = rigidbody.mass > 0.0f ? rigidbody.mass : 1.0f;
  bb.drag = std::clamp(rigidbody.drag, 0.0f, 1.0f);
  if (!bb.solids.empty()) {
    bb.friction = bb.solids.front()->friction;
    bb.bounciness = bb.solids.front()->bounciness;
  }
  body.setFriction(bb.friction);
  body.setRestitution(bb.bounciness);

  int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (bb.kinematic != rigidbody.isKinematic) {
    // Switching between kinematic and dynamic starts from rest: a kinematic body's velocity
    // is only what its moves imply.
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.setInterpolationWorldTransform(body.getWorldTransform());
  }
  bb.kinematic = rigidbody.isKinematic;
  if (bb.kinematic) {
    body.setMassProps(0.0f, btVector3(0, 0, 0));
    body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    body.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    body.setCollisionFlags(flags);
    btVector3 inertia(0, 0, 0);
    if (!bb.solids.empty()) body.getCollisionShape()->calculateLocalInertia(bb.mass, inertia);
    body.setMassProps(bb.mass, inertia);
    body.forceActivationState(rigidbody.sleepRequested_ ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
  }
  const bool gravity = bb.useGravity && !bb.kinematic;
  body.setFlags(gravity ? body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY : body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  body.setGravity(gravity ? ToBt(gravity_) : btVector3(0, 0, 0));
  body.setAngularFactor(bb.freezeRotation ? 0.0f : 1.0f);
  if (bb.freezeRotation) body.setAngularVelocity(btVector3(0, 0, 0));
  body.setLinearFactor(btVector3(1, 1, bb.freezePositionZ ? 0.0f : 1.0f));
  body.setDamping(bb.drag, 0.05f);
  body.updateInertiaTensor();
}

// --- The step -------------------------------------------------------------------------------

void PhysicsWorld::OnPhase(EnginePhase phase, float deltaTime) {
  if (phase == EnginePhase::physicsStep) Step(deltaTime);
  if (phase == EnginePhase::physicsEvents) DeliverEvents();
}

void PhysicsWorld::Step(float deltaTime) {
  if (!(deltaTime > 0.0f)) return;
  stepDelta_ = deltaTime;
  Sync(true);
  // One step of exactly deltaTime: the engine does the fixed stepping.
  backend_->world.stepSimulation(deltaTime, 0, deltaTime);
  ++steps_;
  WriteBack();
  CollectPairs();
}

void PhysicsWorld::SyncTransforms() { Sync(false); }

void PhysicsWorld::QuerySync() {
  if (autoSyncTransforms) Sync(false);
}

void PhysicsWorld::Sync(bool forStep) {
  if (Layers::matrixVersion() != matrixVersion_) {
    // New filtering for every pair: re-adding finds the overlaps again through the filter.
    matrixVersion_ = Layers::matrixVersion();
    for (Collider* collider : colliders_)
      if (collider->backend_->object && collider->backend_->object->getBroadphaseHandle()) ReaddStandalone(*collider);
    for (Rigidbody* body : bodies_) ReaddBody(*body);
  }
  for (std::size_t i = 0; i < bodies_.size(); ++i) SyncBody(*bodies_[i], forStep);
  refreshQueue_.clear();
  for (std::size_t i = 0; i < colliders_.size(); ++i)
    if (SyncCollider(*colliders_[i], forStep)) refreshQueue_.push_back(colliders_[i]);
  for (Collider* collider : refreshQueue_) RefreshCollider(*collider);
  refreshQueue_.clear();
  for (Rigidbody* rigidbody : bodies_) {
    BodyBackend& bb = *rigidbody->backend_;
    if (bb.solids.size() > 1) bb.compound->recalculateLocalAabb();
    if (bb.placeAgain) {
      bb.placeAgain = false;
      PlaceBody(*rigidbody);
    }
    if (!forStep) backend_->world.updateSingleAabb(bb.body.get());
    if (forStep) bb.velocityBeforeStep = ToVec3(bb.body->getLinearVelocity());
  }
}

// Settings and pose of one body. Returns nothing: membership does not change here.
void PhysicsWorld::SyncBody(Rigidbody& rigidbody, bool forStep) {
  (void)forStep;
  BodyBackend& bb = *rigidbody.backend_;
  btRigidBody& body = *bb.body;
  const int layer = rigidbody.gameObject()->layer();
  if (rigidbody.isKinematic != bb.kinematic || layer != bb.layer) {
    bb.layer = layer;
    ApplyBodySettings(rigidbody);
    ReaddBody(rigidbody);
    for (Collider* trigger : bb.triggers) ReaddStandalone(*trigger);  // their pairs depend on it
    bb.writtenPosition = Vec3(std::nanf(""));  // take the transform's pose below
  } else if (rigidbody.mass != bb.mass || rigidbody.useGravity != bb.useGravity ||
             rigidbody.freezeRotation != bb.freezeRotation || rigidbody.freezePositionZ != bb.freezePositionZ ||
             rigidbody.drag != bb.drag ||
             (!bb.solids.empty() && (bb.solids.front()->friction != bb.friction ||
                                     bb.solids.front()->bounciness != bb.bounciness))) {
    ApplyBodySettings(rigidbody);
  }

  const WorldTRS world = WorldOf(*rigidbody.gameObject());
  const Vec3 position = world.position;
  const Quat rotation = world.rotation;
  if (bb.kinematic) {
    // The last step's pose stays as the interpolation pose: Bullet derives the push velocity
    // from the move. A jump (a recycled piece) is a teleport and pushes nothing.
    const btTransform pose = ToBt(position, rotation) * bb.shapeOffset;
    body.setWorldTransform(pose);
    const btVector3 moved = pose.getOrigin() - body.getInterpolationWorldTransform().getOrigin();
    if (moved.length2() > kTeleportDistance * kTeleportDistance) body.setInterpolationWorldTransform(pose);
    return;
  }
  if (position != bb.writtenPosition || rotation != bb.writtenRotation) {
    // Game code moved the body: teleport it there, keeping its velocity.
    const btTransform pose = ToBt(position, rotation) * bb.shapeOffset;
    body.setWorldTransform(pose);
    body.setInterpolationWorldTransform(pose);
    bb.writtenPosition = position;
    bb.writtenRotation = rotation;
    if (rigidbody.sleepRequested_) rigidbody.WakeUp();
  }
  if (rigidbody.sleepRequested_) body.forceActivationState(ISLAND_SLEEPING);
}

// Settings and pose of one collider. Returns true when it has to leave and enter again.
bool PhysicsWorld::SyncCollider(Collider& collider, bool forStep) {
  ColliderBackend& be = *collider.backend_;
  // A trigger switch or a new parent can change which body it belongs to, or whether any.
  if (collider.isTrigger != be.trigger || ChainKey(collider.gameObject()) != be.chainKey) return true;
  const WorldTRS world = WorldOf(*collider.gameObject());
  const Vec3 scale = world.scale;
  const bool standalone = be.childIndex < 0;

  const ShapeKey key = KeyOf(collider, scale);
  if (!(key == be.shapeKey)) {
    if (standalone) {
      // Keep the old shape until the object no longer refers to it.
      std::unique_ptr<btCollisionShape> old = std::move(be.shape);
      be.shapeKey = key;
      be.shape = MakeShape(key);
      be.object->setCollisionShape(be.shape.get());
      backend_->world.getPairCache()->cleanProxyFromPairs(be.object->getBroadphaseHandle(), &backend_->dispatcher);
    } else {
      std::unique_ptr<btCollisionShape> old = std::move(be.shape);
      be.shapeKey = key;
      be.shape = MakeShape(key);
      RebuildBodyShape(*be.body);
    }
  }

  if (standalone) {
    btCollisionObject& object = *be.object;
    const int layer = collider.gameObject()->layer();
    if (layer != be.layer) {
      be.layer = layer;
      ReaddStandalone(collider);
    }
    if (collider.friction != be.friction || collider.bounciness != be.bounciness) {
      be.friction = collider.friction;
      be.bounciness = collider.bounciness;
      object.setFriction(be.friction);
      object.setRestitution(be.bounciness);
    }
    const btTransform pose = WorldPose(collider, world);
    if (!forStep && pose == object.getWorldTransform()) return false;  // queries: nothing moved
    object.setWorldTransform(pose);
    object.setInterpolationWorldTransform(pose);
    if (forStep) {
      // Frames and steps do not line up (60 Hz against 50 Hz): one step sees one frame's move,
      // the next two. Smoothing brings the estimate close to the real speed.
      const Vec3 position = ToVec3(pose.getOrigin());
      const Vec3 moved = position - be.stepPosition;
      if (!be.hasStepPosition || glm::dot(moved, moved) > kTeleportDistance * kTeleportDistance) {
        be.velocity = Vec3(0.0f);
      } else {
        const Vec3 measured = moved / stepDelta_;
        be.velocity = glm::dot(be.velocity, be.velocity) == 0.0f ? measured : Lerp(be.velocity, measured, kVelocitySmoothing);
      }
      be.stepPosition = position;
      be.hasStepPosition = true;
    } else {
      backend_->world.updateSingleAabb(&object);
    }
    return false;
  }

  be.layer = collider.gameObject()->layer();  // rays read layers of body parts as they are
  be.friction = collider.friction;
  be.bounciness = collider.bounciness;
  const btTransform local = PoseInBody(WorldOf(*be.body->gameObject()), collider, world);
  if (Moved(local, be.localPose)) {
    be.localPose = local;
    BodyBackend& bb = *be.bodyBackend;
    if (bb.solids.size() == 1) {
      bb.shapeOffset = local;
      bb.placeAgain = true;
    } else {
      bb.compound->updateChildTransform(be.childIndex, local, false);
    }
  }
  return false;
}

void PhysicsWorld::WriteBack() {
  for (Rigidbody* rigidbody : bodies_) {
    BodyBackend& bb = *rigidbody->backend_;
    if (bb.kinematic || rigidbody->sleepRequested_) continue;
    const btTransform pose = bb.body->getWorldTransform() * bb.shapeOffset.inverse();
    Transform& t = rigidbody->transform();
    t.SetPosition(ToVec3(pose.getOrigin()));
    if (!bb.freezeRotation) t.SetRotation(ToQuat(pose.getRotation()));
    const WorldTRS written = WorldOf(*rigidbody->gameObject());  // as the next step will read it
    bb.writtenPosition = written.position;
    bb.writtenRotation = written.rotation;
  }
}

}  // namespace platform
