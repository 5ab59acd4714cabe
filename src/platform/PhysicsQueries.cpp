// Queries of the physics world: ray casts and sphere overlaps, filtered by layer mask. Triggers
// are seen by every query; disabled colliders and inactive objects are not in the world.
#include <algorithm>
#include <cmath>

#include "platform/PhysicsBackend.h"

namespace platform {

namespace {

// A null collider never matches, so callers can pass on a failed ColliderOf lookup unchecked.
bool InMask(const Collider* collider, std::uint32_t mask) {
  return collider && (mask & Layers::MaskOf(collider->gameObject()->layer())) != 0;
}

// Whether any part of the object can be in the mask (the exact part is checked per hit).
bool MayMatch(const btBroadphaseProxy* proxy, std::uint32_t mask) {
  const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  switch (static_cast<ObjectKind>(object->getUserIndex())) {
    case ObjectKind::collider:
      return InMask(static_cast<const ColliderBackend*>(object->getUserPointer())->collider, mask);
    case ObjectKind::body: {
      const auto* body = static_cast<const BodyBackend*>(object->getUserPointer());
      // Only solids are looked at: a body's triggers are collision objects of their own and take
      // the collider case. A body without solids never matches.
      return std::any_of(body->solids.begin(), body->solids.end(),
                         [&](const Collider* c) { return InMask(c, mask); });
    }
    case ObjectKind::none: break;
  }
  return false;
}

Collider* HitCollider(const btCollisionWorld::LocalRayResult& result) {
  // For a compound shape Bullet puts the child index in m_triangleIndex. Without shape info, -1
  // makes ColliderOf fall back on the body's only solid.
  const int part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
  return ColliderOf(result.m_collisionObject, part);
}

// Lets the base class track the nearest hit, but shows it only hits whose exact collider is in the
// mask.
struct ClosestRay final : btCollisionWorld::ClosestRayResultCallback {
  ClosestRay(const btVector3& from, const btVector3& to, std::uint32_t layerMask)
      : ClosestRayResultCallback(from, to), mask(layerMask) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return MayMatch(proxy, mask); }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    Collider* collider = HitCollider(result);
    // Returning the fraction unchanged leaves the ray at its current length, so a rejected part
    // does not hide what lies behind it.
    if (!InMask(collider, mask)) return m_closestHitFraction;
    // Bullet reports only hits nearer than the current closest one, so the last accepted collider
    // is the nearest and matches the base's point and normal.
    hit = collider;
    return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
  }
  std::uint32_t mask;
  Collider* hit = nullptr;
};

// Collects hits in the order Bullet meets them; RaycastAll sorts them afterwards.
struct AllRay final : btCollisionWorld::RayResultCallback {
  AllRay(const btVector3& rayFrom, const btVector3& rayTo, float rayLength, std::uint32_t layerMask,
         std::vector<RaycastHit>& found)
      : from(rayFrom), to(rayTo), length(rayLength), mask(layerMask), hits(&found) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return MayMatch(proxy, mask); }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    Collider* collider = HitCollider(result);
    if (!InMask(collider, mask)) return m_closestHitFraction;
    m_collisionObject = result.m_collisionObject;
    // A normal in the object's space only needs its rotation applied, as the scale is already in
    // the shape.
    btVector3 normal = normalInWorldSpace
                           ? result.m_hitNormalLocal
                           : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    RaycastHit hit;
    hit.collider = collider;
    // The fraction runs from 0 to 1 along the ray: 0.25 of a ray of length 40 is a distance of 10.
    hit.distance = result.m_hitFraction * length;
    hit.point = ToVec3(from.lerp(to, result.m_hitFraction));
    hit.normal = ToVec3(normal.normalized());
    hits->push_back(hit);
    return m_closestHitFraction;  // keep looking behind it
  }
  btVector3 from, to;
  float length;
  std::uint32_t mask;
  std::vector<RaycastHit>* hits;
};

// Receives the contact points between the query sphere and each candidate, and reduces them to
// distinct colliders, or to a plain yes in any when out is null.
struct SphereOverlap final : btCollisionWorld::ContactResultCallback {
  SphereOverlap(const btCollisionObject& queryObject, std::uint32_t layerMask, std::vector<Collider*>* found)
      : query(&queryObject), mask(layerMask), out(found) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    // Once one hit is enough, turning down the remaining candidates here spares their narrowphase
    // tests.
    return !(stopAtFirst && any) && MayMatch(proxy, mask);
  }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                           const btCollisionObjectWrapper* wrap1, int, int index1) override {
    // Bullet also reports points that are close but still apart; a distance of exactly 0 counts as
    // touching.
    if (point.getDistance() > 0.0f) return 0;
    // Bullet may pass the two objects in either order, so the query sphere is picked out by
    // address and the part index taken from the other side.
    const bool firstIsQuery = wrap0->getCollisionObject() == query;
    Collider* collider = ColliderOf(firstIsQuery ? wrap1->getCollisionObject() : wrap0->getCollisionObject(),
                                    firstIsQuery ? index1 : index0);
    if (!InMask(collider, mask)) return 0;
    any = true;
    // One collider can give several points, so it is added only if not yet in the list.
    if (out && std::find(out->begin(), out->end(), collider) == out->end()) out->push_back(collider);
    return 0;
  }
  const btCollisionObject* query;
  std::uint32_t mask;
  std::vector<Collider*>* out;
  bool stopAtFirst = false;
  bool any = false;
};

// A ray's end points, or false when it has no direction or length.
bool RayEnds(Vec3 origin, Vec3 direction, float maxDistance, btVector3& from, btVector3& to, float& length) {
  const float norm = glm::length(direction);
  // The negated comparisons also reject NaN, which fails every comparison. An infinite maxDistance
  // passes and is clamped below.
  if (!(norm > 0.0f) || !(maxDistance > 0.0f) || !std::isfinite(norm)) return false;
  length = std::min(maxDistance, PhysicsWorld::kMaxRayDistance);
  from = ToBt(origin);
  // The direction need not be of unit length: (0,0,5) from the origin with length 20 ends at
  // (0,0,20).
  to = ToBt(origin + direction / norm * length);
  return true;
}

}  // namespace

// hit may be null when only the answer matters, and is left untouched on a miss.
bool PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, std::uint32_t layerMask,
                           RaycastHit* hit) {
  btVector3 from, to;
  float length = 0.0f;
  if (!RayEnds(origin, direction, maxDistance, from, to, length)) return false;
  // With autoSyncTransforms on, this brings moves made since the last step into Bullet. It comes
  // after the argument check, so an unusable ray costs no sync.
  QuerySync();
  ClosestRay ray(from, to, layerMask);
  backend_->world.rayTest(from, to, ray);
  if (!ray.hit) return false;
  if (hit) {
    hit->collider = ray.hit;
    hit->point = ToVec3(ray.m_hitPointWorld);
    hit->normal = ToVec3(ray.m_hitNormalWorld.normalized());
    // Scaled by the clamped length that the ray was really cast with, not by maxDistance.
    hit->distance = ray.m_closestHitFraction * length;
  }
  return true;
}

std::size_t PhysicsWorld::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, std::uint32_t layerMask,
                                     std::vector<RaycastHit>& hits) {
  // Cleared before the checks, so an unusable ray leaves no hits of an earlier call behind.
  hits.clear();
  btVector3 from, to;
  float length = 0.0f;
  if (!RayEnds(origin, direction, maxDistance, from, to, length)) return 0;
  QuerySync();
  AllRay ray(from, to, length, layerMask, hits);
  backend_->world.rayTest(from, to, ray);
  // Nearest first; hits at equal distance come in no fixed order.
  std::sort(hits.begin(), hits.end(), [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
  return hits.size();
}

std::size_t PhysicsWorld::OverlapSphere(Vec3 center, float radius, std::uint32_t layerMask,
                                        std::vector<Collider*>& found) {
  found.clear();
  // Rejects negative and NaN radii. Zero is allowed and becomes a tiny sphere below, in effect a
  // point test.
  if (!(radius >= 0.0f)) return 0;
  QuerySync();
  // The sphere and its object are shared by all overlap queries, so radius and position are set
  // anew before each test.
  backend_->querySphere.setUnscaledRadius(std::max(radius, 0.0001f));
  backend_->queryObject.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
  SphereOverlap overlap(backend_->queryObject, layerMask, &found);
  backend_->world.contactTest(&backend_->queryObject, overlap);
  return found.size();
}

// The same test as OverlapSphere without a list to fill, so it can stop looking at the first
// collider in the mask.
bool PhysicsWorld::CheckSphere(Vec3 center, float radius, std::uint32_t layerMask) {
  if (!(radius >= 0.0f)) return false;
  QuerySync();
  backend_->querySphere.setUnscaledRadius(std::max(radius, 0.0001f));
  backend_->queryObject.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
  SphereOverlap overlap(backend_->queryObject, layerMask, nullptr);
  overlap.stopAtFirst = true;
  backend_->world.contactTest(&backend_->queryObject, overlap);
  return overlap.any;
}

}  // namespace platform
