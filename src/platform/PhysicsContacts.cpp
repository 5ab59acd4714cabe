// Contacts: which colliders touch after each step (from Bullet's manifolds), the difference to
// the step before as enter/exit/trigger events, and their delivery to the components.
#include <algorithm>

#include "platform/PhysicsBackend.h"

namespace platform {

namespace {

// Orders handles by index first, then generation, so a slot reused with a new generation counts as
// a different collider.
bool Less(Handle x, Handle y) {
  return x.index != y.index ? x.index < y.index : x.generation < y.generation;
}

// Compares by a, then b, across types, so a Found can be measured against a Pair directly; two
// keys are equal when neither is less.
template <class A, class B>
bool KeyLess(const A& x, const B& y) {
  return x.a != y.a ? Less(x.a, y.a) : Less(x.b, y.b);
}

// The cast is unchecked: T must be the type the handle was made from. Callers test the result for
// null.
template <class T>
T* Resolve(Handle handle) {
  return static_cast<T*>(ObjectTable::Instance().Resolve(handle));
}

// A collider that leaves the world keeps its backend with inWorld cleared, so testing the pointer
// alone is not enough.
bool Simulated(const ColliderBackend* be) { return be && be->inWorld; }

bool Dynamic(const ColliderBackend& be) { return be.bodyBackend && !be.bodyBackend->kinematic; }

}  // namespace

// By the time pairs are collected the solver has already changed a dynamic body's velocity, so the
// one saved before the step is given. A collider without a body gives the smoothed estimate from
// its own moves.
Vec3 PhysicsWorld::VelocityOf(const Collider& collider) const {
  const ColliderBackend* be = collider.backend_.get();
  if (!Simulated(be)) return Vec3(0.0f);
  if (const BodyBackend* bb = be->bodyBackend)
    return bb->kinematic ? ToVec3(bb->body->getLinearVelocity()) : bb->velocityBeforeStep;
  return be->velocity;
}

// Runs at the end of Step, after the poses are written back. Both lists are sorted by the same
// key, so one pass finds what began, went on or ended, and nextPairs_ comes out sorted for the
// next step.
void PhysicsWorld::CollectPairs() {
  found_.clear();
  btCollisionDispatcher& dispatcher = backend_->dispatcher;
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
    // Bullet keeps a manifold while the bounding boxes overlap, even with no contact points in it.
    if (manifold->getNumContacts() == 0) continue;
    const btManifoldPoint& point = manifold->getContactPoint(0);
    Collider* c0 = ColliderOf(manifold->getBody0(), point.m_index0);
    Collider* c1 = ColliderOf(manifold->getBody1(), point.m_index1);
    if (!c0 || !c1 || c0 == c1) continue;
    const ColliderBackend& be0 = *c0->backend_;
    const ColliderBackend& be1 = *c1->backend_;
    const bool trigger = be0.trigger || be1.trigger;
    // A trigger on either side rules out a collision, so a pair is one or the other. Two solids of
    // which neither is dynamic are skipped.
    const bool collision = !trigger && (Dynamic(be0) || Dynamic(be1));
    if (!trigger && !collision) continue;
    // The smaller handle becomes side a, whatever order Bullet uses. With index 9 on body 0 and 4
    // on body 1, a is 4, b is 9 and swapped is true.
    const bool swapped = Less(c1->handle(), c0->handle());
    found_.push_back({swapped ? c1->handle() : c0->handle(), swapped ? c0->handle() : c1->handle(),
                      manifold, trigger, collision, swapped});
  }
  // Sorting also puts manifolds of the same pair next to each other, which the duplicate test
  // below relies on.
  std::sort(found_.begin(), found_.end(), [](const Found& x, const Found& y) { return KeyLess(x, y); });

  // Merge the sorted lists: new pairs begin, pairs apart long enough end.
  nextPairs_.clear();
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < pairs_.size() || j < found_.size()) {
    if (j < found_.size() && j > 0 && !KeyLess(found_[j - 1], found_[j])) {
      ++j;  // a second manifold of the same pair
      continue;
    }
    // With old pairs (1,5), (2,3) and found (1,5), (1,7): (1,5) goes on, (1,7) is taken as new,
    // and (2,3) counts as missing.
    const bool takeFound = j < found_.size() && (i == pairs_.size() || KeyLess(found_[j], pairs_[i]));
    const bool same = j < found_.size() && i < pairs_.size() && !takeFound && !KeyLess(pairs_[i], found_[j]);
    if (takeFound) {
      const Found& f = found_[j++];
      Pair pair{f.a, f.b, f.trigger, f.collision, 0};
      nextPairs_.push_back(pair);
      EmitEvent(f.trigger ? EventKind::triggerEnter : EventKind::collisionEnter, pair, &f);
    } else if (same) {
      Pair pair = pairs_[i++];
      const Found& f = found_[j++];
      // Touching again before the delay runs out resets the count, so a short gap gives neither an
      // exit nor a second enter.
      pair.missingSteps = 0;
      if (!pair.trigger && !pair.collision && f.collision) EmitEvent(EventKind::collisionEnter, pair, &f);
      pair.trigger = f.trigger;
      pair.collision = f.collision;
      nextPairs_.push_back(pair);
    } else {
      Pair pair = pairs_[i++];
      // The pair survives until its kExitDelaySteps-th missing step in a row. Trigger pairs then
      // drop out silently, as only collisions have an exit event.
      if (++pair.missingSteps < kExitDelaySteps) {
        nextPairs_.push_back(pair);
      } else if (pair.collision) {
        EmitEvent(EventKind::collisionExit, pair, nullptr);
      }
    }
  }
  // Swapping keeps the capacity of both vectors, so steady contact needs no allocation.
  pairs_.swap(nextPairs_);
  nextPairs_.clear();
}

// Queues the event with the velocities of this step, since delivery comes later. found is null for
// exits, which have no manifold to read.
void PhysicsWorld::EmitEvent(EventKind kind, const Pair& pair, const Found* found) {
  Collider* a = Resolve<Collider>(pair.a);
  Collider* b = Resolve<Collider>(pair.b);
  if (!a || !b) return;
  Event event{kind, pair.a, pair.b};
  event.velocityA = VelocityOf(*a);
  event.velocityB = VelocityOf(*b);
  if (found && kind == EventKind::collisionEnter) AddContacts(*found, event);
  events_.push_back(event);
}

void PhysicsWorld::AddContacts(const Found& found, Event& event) {
  // Positions from the local points and the poses after the step (the stored world points are
  // those of before it); normals turned to point towards side a.
  const auto* manifold = static_cast<const btPersistentManifold*>(found.manifold);
  const btTransform& pose0 = manifold->getBody0()->getWorldTransform();
  const btTransform& pose1 = manifold->getBody1()->getWorldTransform();
  // The event stores a range instead of pointers, so the pool may grow. With 5 points in the pool
  // and 3 added, firstContact is 5 and contactCount 3.
  event.firstContact = static_cast<std::uint32_t>(contactPool_.size());
  for (int k = 0; k < manifold->getNumContacts(); ++k) {
    const btManifoldPoint& point = manifold->getContactPoint(k);
    const btVector3 onA = pose0 * point.m_localPointA;
    const btVector3 onB = pose1 * point.m_localPointB;
    const Vec3 normal = ToVec3(point.m_normalWorldOnB);  // from body 1 towards body 0
    contactPool_.push_back({ToVec3((onA + onB) * 0.5f), found.swapped ? -normal : normal, point.getDistance()});
  }
  event.contactCount = static_cast<std::uint32_t>(contactPool_.size()) - event.firstContact;
}

// Called when a collider leaves the world; its pairs go without an exit event. erase_if keeps the
// remaining order, which the merge in CollectPairs needs.
void PhysicsWorld::PurgePairs(Handle collider) {
  std::erase_if(pairs_, [&](const Pair& p) { return p.a == collider || p.b == collider; });
}

void PhysicsWorld::DeliverEvents() {
  // A callback that gets back here must not start a second pass, which would clear the list while
  // this one is still walking it.
  if (delivering_) return;
  delivering_ = true;
  for (std::size_t i = 0; i < events_.size(); ++i) {
    // Copied, because a callback that leads to new events could reallocate events_ under a
    // reference.
    const Event event = events_[i];
    DeliverTo(event, true);
    DeliverTo(event, false);
  }
  // Events index into contactPool_, so the two are emptied together.
  events_.clear();
  contactPool_.clear();
  delivering_ = false;
}

void PhysicsWorld::DeliverTo(const Event& event, bool sideA) {
  const Handle selfHandle = sideA ? event.a : event.b;
  const Handle otherHandle = sideA ? event.b : event.a;
  // Both sides must still be simulated: callbacks before this one may have removed either.
  auto bothLive = [&]() -> Collider* {
    Collider* self = Resolve<Collider>(selfHandle);
    Collider* other = Resolve<Collider>(otherHandle);
    return self && other && Simulated(self->backend_.get()) && Simulated(other->backend_.get()) ? other : nullptr;
  };
  Collider* other = bothLive();
  if (!other) return;
  Collider* self = Resolve<Collider>(selfHandle);

  // Receivers: the collider's object and, when it moves with a body elsewhere, the body's.
  Handle receivers[2] = {self->gameObject()->handle(), Handle{}};
  if (Rigidbody* body = self->backend_->body; body && body->gameObject() != self->gameObject())
    receivers[1] = body->gameObject()->handle();

  const bool trigger = event.kind == EventKind::triggerEnter;
  if (!trigger) {
    // One Collision object is refilled for each delivery, reusing the capacity of its contacts.
    // Its contents hold only until the next delivery.
    Collision& c = collision_;
    c.collider = other;
    c.gameObject = other->gameObject();
    c.rigidbody = other->backend_->body;
    c.thisCollider = self;
    c.contacts.clear();
    for (std::uint32_t k = 0; k < event.contactCount; ++k) {
      ContactPoint point = contactPool_[event.firstContact + k];
      // Pooled normals point towards side a; flipping them for side b makes each receiver see
      // normals pointing towards itself.
      if (!sideA) point.normal = -point.normal;
      c.contacts.push_back(point);
    }
    // Velocity of the other side as seen from this one: with a at (0,0,10) and b at (0,0,4), a
    // gets (0,0,-6) and b gets (0,0,6).
    c.relativeVelocity = sideA ? event.velocityB - event.velocityA : event.velocityA - event.velocityB;
  }
  const char* phase = trigger ? "OnTriggerEnter"
                      : event.kind == EventKind::collisionEnter ? "OnCollisionEnter" : "OnCollisionExit";
  Engine& engine = Engine::Get();
  for (Handle receiver : receivers) {
    if (receiver.index == 0) continue;
    GameObject* object = Resolve<GameObject>(receiver);
    // The count is fixed before the first callback, so components appended by callbacks do not get
    // this event.
    const std::size_t count = object ? object->components().size() : 0;
    for (std::size_t i = 0; i < count; ++i) {
      // Resolved again on every round, since the previous callback may have destroyed or
      // deactivated the object or removed components. That ends this receiver only, while a
      // collider gone from the world ends the whole delivery.
      object = Resolve<GameObject>(receiver);
      if (!object || !object->activeInHierarchy() || i >= object->components().size()) break;
      Collider* live = bothLive();
      if (!live) return;
      Component* component = object->components()[i].get();
      engine.Guarded(component, phase, [&] {
        switch (event.kind) {
          case EventKind::triggerEnter: component->OnTriggerEnter(*live); break;
          case EventKind::collisionEnter: component->OnCollisionEnter(collision_); break;
          case EventKind::collisionExit: component->OnCollisionExit(collision_); break;
        }
      });
    }
  }
}

}  // namespace platform
