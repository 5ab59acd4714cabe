// 2-D bodies on Box2D: the world system, rigid bodies and box colliders.
#include "platform/Physics2D.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "platform/GameObject.h"
#include "platform/RectTransform.h"

namespace platform {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kTeleportTolerance = 0.01f;  // px: smaller differences are rounding of our own writes

// A body's position: the pivot in canvas pixels for UI elements, else the world position.
Vec2 ReadPosition(const GameObject& object) {
  if (const auto* rt = object.GetComponent<RectTransform>()) return rt->WorldFrame().origin;
  const Vec3 p = object.transform().position();
  return {p.x, p.y};
}

void WritePosition(GameObject& object, Vec2 position) {
  if (auto* rt = object.GetComponent<RectTransform>()) {
    const Vec2 delta = position - rt->WorldFrame().origin;
    const Vec2 scale = rt->ParentFrame().scale;
    rt->anchoredPosition += Vec2(scale.x != 0.0f ? delta.x / scale.x : 0.0f,
                                 scale.y != 0.0f ? delta.y / scale.y : 0.0f);
    return;
  }
  const Vec3 p = object.transform().position();
  object.transform().SetPosition({position.x, position.y, p.z});
}

b2BodyType ToBox2D(BodyType2D type) {
  switch (type) {
    case BodyType2D::kinematicBody: return b2_kinematicBody;
    case BodyType2D::staticBody: return b2_staticBody;
    case BodyType2D::dynamicBody: break;
  }
  return b2_dynamicBody;
}

template <class T>
void EraseValue(std::vector<T*>& list, T* value) {
  auto found = std::find(list.begin(), list.end(), value);
  if (found != list.end()) list.erase(found);
}

float PlaneAngle(const Transform& transform) { return glm::radians(EulerFromQuat(transform.rotation()).z); }

}  // namespace

// ---- world ----

Physics2DWorld::Physics2DWorld(float pixelsPerMeter)
    : pixelsPerMeter_(pixelsPerMeter > 0.0f ? pixelsPerMeter : 100.0f) {
  world_ = std::make_unique<b2World>(b2Vec2(ToMeters(kDefaultGravity.x), ToMeters(kDefaultGravity.y)));
  bodies_.reserve(64);
  colliders_.reserve(64);
}

Physics2DWorld::~Physics2DWorld() {
  // Components that outlive the world forget their bodies (the world frees them all).
  for (Rigidbody2D* body : bodies_) {
    body->body_ = nullptr;
    body->world_ = nullptr;
  }
  for (BoxCollider2D* collider : colliders_) {
    collider->fixture_ = nullptr;
    collider->ownBody_ = nullptr;
    collider->world_ = nullptr;
  }
}

Vec2 Physics2DWorld::gravity() const {
  const b2Vec2 g = world_->GetGravity();
  return {ToPixels(g.x), ToPixels(g.y)};
}

void Physics2DWorld::SetGravity(Vec2 pixelsPerSecondSquared) {
  world_->SetGravity(b2Vec2(ToMeters(pixelsPerSecondSquared.x), ToMeters(pixelsPerSecondSquared.y)));
}

int Physics2DWorld::bodyCount() const { return world_->GetBodyCount(); }

void Physics2DWorld::OnPhase(EnginePhase phase, float deltaTime) {
  if (phase == EnginePhase::physicsStep) Step(deltaTime);
}

void Physics2DWorld::Step(float deltaTime) {
  // Colliders first: a rebuilt shape changes its body's mass, which the body then restores.
  for (BoxCollider2D* collider : colliders_) collider->BeforeStep();
  for (Rigidbody2D* body : bodies_) body->BeforeStep();
  world_->Step(deltaTime, kVelocityIterations, kPositionIterations);
  for (Rigidbody2D* body : bodies_) body->AfterStep();
}

// ---- rigid body ----

Rigidbody2D::Rigidbody2D(const Rigidbody2D& original)
    : ComponentT<Rigidbody2D>(original),
      bodyType(original.bodyType),
      mass(original.mass),
      gravityScale(original.gravityScale),
      linearDamping(original.linearDamping),
      fixedRotation(original.fixedRotation),
      constantForce(original.constantForce) {}

Rigidbody2D::~Rigidbody2D() {
  if (!world_ || !body_) return;
  // Normally released in OnDisable already; here the object may be half torn down, so only the
  // world's own lists are touched.
  for (BoxCollider2D* collider : world_->colliders_) {
    if (collider->fixture_ && collider->fixture_->GetBody() == body_) collider->fixture_ = nullptr;
  }
  std::erase_if(world_->colliders_, [](BoxCollider2D* c) { return !c->fixture_; });
  EraseValue(world_->bodies_, this);
  world_->world_->DestroyBody(body_);
}

void Rigidbody2D::CreateBody() {
  if (body_) return;
  world_ = Engine::Get().FindSystem<Physics2DWorld>();
  if (!world_) return;
  const Vec2 position = ReadPosition(*gameObject());
  b2BodyDef def;
  def.type = ToBox2D(bodyType);
  def.position.Set(world_->ToMeters(position.x), world_->ToMeters(position.y));
  def.angle = PlaneAngle(transform());
  def.linearVelocity.Set(world_->ToMeters(velocity_.x), world_->ToMeters(velocity_.y));
  def.fixedRotation = fixedRotation;
  def.gravityScale = gravityScale;
  def.linearDamping = linearDamping;
  body_ = world_->world_->CreateBody(&def);
  synced_ = position;
  world_->bodies_.push_back(this);
  // Colliders of this object that stood alone as static bodies become this body's shapes.
  for (const auto& component : gameObject()->components()) {
    auto* collider = dynamic_cast<BoxCollider2D*>(component.get());
    if (!collider || !collider->isActiveAndEnabled()) continue;
    collider->Detach();
    collider->Attach();
  }
  ApplyMass();
}

void Rigidbody2D::ReleaseBody() {
  if (!body_ || !world_) return;
  velocity_ = Vec2(0.0f);  // a body made again starts at rest
  std::vector<BoxCollider2D*> reattach;
  for (const auto& component : gameObject()->components()) {
    auto* collider = dynamic_cast<BoxCollider2D*>(component.get());
    if (!collider || !collider->fixture_ || collider->fixture_->GetBody() != body_) continue;
    collider->Detach();
    if (collider->isActiveAndEnabled()) reattach.push_back(collider);
  }
  EraseValue(world_->bodies_, this);
  world_->world_->DestroyBody(body_);
  body_ = nullptr;
  // Colliders that stay enabled without the body stand alone as static bodies.
  for (BoxCollider2D* collider : reattach) collider->Attach();
}

void Rigidbody2D::ApplyMass() {
  massDirty_ = false;
  appliedMass_ = mass;
  if (!body_ || body_->GetType() != b2_dynamicBody) return;
  // Keeps the shapes' distribution of mass (and so the rotational inertia) but sets its total.
  body_->ResetMassData();
  b2MassData data;
  body_->GetMassData(&data);
  const float total = mass > 0.0f ? mass : 1.0f;
  if (data.mass > 0.0f) data.I *= total / data.mass;
  data.mass = total;
  body_->SetMassData(&data);
}

void Rigidbody2D::BeforeStep() {
  b2Body& body = *body_;
  const b2BodyType type = ToBox2D(bodyType);
  if (body.GetType() != type) {
    body.SetType(type);
    massDirty_ = true;
  }
  if (body.IsFixedRotation() != fixedRotation) {
    body.SetFixedRotation(fixedRotation);
    massDirty_ = true;
  }
  if (body.GetGravityScale() != gravityScale) {
    body.SetGravityScale(gravityScale);
    body.SetAwake(true);
  }
  if (body.GetLinearDamping() != linearDamping) body.SetLinearDamping(linearDamping);
  if (massDirty_ || appliedMass_ != mass) ApplyMass();

  const Vec2 position = ReadPosition(*gameObject());
  if (glm::length(position - synced_) > kTeleportTolerance) {
    body.SetTransform(b2Vec2(world_->ToMeters(position.x), world_->ToMeters(position.y)), body.GetAngle());
    body.SetAwake(true);
    synced_ = position;
  }
  if (pendingForce_ != Vec2(0.0f)) {
    body.ApplyForceToCenter(b2Vec2(world_->ToMeters(pendingForce_.x), world_->ToMeters(pendingForce_.y)), true);
    pendingForce_ = Vec2(0.0f);
  }
  // The steady push leaves a resting body asleep; bodies wake when their support goes away.
  if (constantForce != Vec2(0.0f))
    body.ApplyForceToCenter(b2Vec2(world_->ToMeters(constantForce.x), world_->ToMeters(constantForce.y)), false);
}

void Rigidbody2D::AfterStep() {
  if (body_->GetType() == b2_staticBody || !body_->IsAwake()) return;
  const b2Vec2 p = body_->GetPosition();
  const Vec2 position(world_->ToPixels(p.x), world_->ToPixels(p.y));
  if (position != synced_) {
    WritePosition(*gameObject(), position);
    synced_ = position;
  }
  if (!fixedRotation) transform().SetRotation(QuatFromEuler(Vec3(0.0f, 0.0f, glm::degrees(body_->GetAngle()))));
}

Vec2 Rigidbody2D::velocity() const {
  if (!body_) return velocity_;
  const b2Vec2 v = body_->GetLinearVelocity();
  return {world_->ToPixels(v.x), world_->ToPixels(v.y)};
}

void Rigidbody2D::SetVelocity(Vec2 pixelsPerSecond) {
  velocity_ = pixelsPerSecond;
  if (body_) body_->SetLinearVelocity(b2Vec2(world_->ToMeters(pixelsPerSecond.x), world_->ToMeters(pixelsPerSecond.y)));
}

Vec2 Rigidbody2D::position() const {
  if (!body_) return ReadPosition(*gameObject());
  const b2Vec2 p = body_->GetPosition();
  return {world_->ToPixels(p.x), world_->ToPixels(p.y)};
}

bool Rigidbody2D::isAwake() const { return body_ && body_->IsAwake(); }

// ---- box collider ----

BoxCollider2D::BoxCollider2D(const BoxCollider2D& original)
    : ComponentT<BoxCollider2D>(original),
      size(original.size),
      offset(original.offset),
      friction(original.friction),
      restitution(original.restitution),
      density(original.density) {}

BoxCollider2D::~BoxCollider2D() { Detach(); }

void BoxCollider2D::FitToRect() {
  const auto* rt = gameObject()->GetComponent<RectTransform>();
  if (!rt) return;
  const UiRect r = rt->rect();
  size = r.size();
  offset = r.center();
}

bool BoxCollider2D::ShapeChanged() const {
  return size != appliedSize_ || offset != appliedOffset_ ||
         Vec4(friction, restitution, density, 0.0f) != appliedMaterial_;
}

namespace {

b2Fixture* MakeBox(b2Body& body, const Physics2DWorld& world, Vec2 size, Vec2 offset, float friction,
                   float restitution, float density) {
  // Box2D keeps a thin skin around polygons and lets resting shapes overlap by the linear slop.
  // The box is inset by the skin less half the slop, so that bodies at rest show their edges
  // touching rather than apart or sunk into each other.
  constexpr float kInset = b2_polygonRadius - 0.5f * b2_linearSlop;
  const float ppm = world.pixelsPerMeter();
  const float hx = std::max(std::abs(size.x) * 0.5f / ppm - kInset, b2_linearSlop);
  const float hy = std::max(std::abs(size.y) * 0.5f / ppm - kInset, b2_linearSlop);
  b2PolygonShape box;
  box.SetAsBox(hx, hy, b2Vec2(offset.x / ppm, offset.y / ppm), 0.0f);
  b2FixtureDef def;
  def.shape = &box;
  def.friction = friction;
  def.restitution = restitution;
  def.density = density;
  return body.CreateFixture(&def);
}

}  // namespace

void BoxCollider2D::Attach() {
  if (fixture_) return;
  world_ = Engine::Get().FindSystem<Physics2DWorld>();
  if (!world_) return;
  Rigidbody2D* rigidbody = gameObject()->GetComponent<Rigidbody2D>();
  b2Body* body = rigidbody ? rigidbody->body_ : nullptr;
  if (!body) {
    const Vec2 position = ReadPosition(*gameObject());
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position.Set(world_->ToMeters(position.x), world_->ToMeters(position.y));
    def.angle = PlaneAngle(transform());
    ownBody_ = world_->world_->CreateBody(&def);
    synced_ = position;
    body = ownBody_;
  } else {
    rigidbody->massDirty_ = true;
  }
  fixture_ = MakeBox(*body, *world_, size, offset, friction, restitution, density);
  appliedSize_ = size;
  appliedOffset_ = offset;
  appliedMaterial_ = Vec4(friction, restitution, density, 0.0f);
  world_->colliders_.push_back(this);
}

void BoxCollider2D::Detach() {
  if (!world_) return;
  if (ownBody_) {
    world_->world_->DestroyBody(ownBody_);  // with its fixture
  } else if (fixture_) {
    fixture_->GetBody()->DestroyFixture(fixture_);
  }
  ownBody_ = nullptr;
  fixture_ = nullptr;
  EraseValue(world_->colliders_, this);
  world_ = nullptr;
}

void BoxCollider2D::BeforeStep() {
  if (!fixture_) return;
  if (ShapeChanged()) {
    b2Body* body = fixture_->GetBody();
    body->DestroyFixture(fixture_);
    fixture_ = MakeBox(*body, *world_, size, offset, friction, restitution, density);
    appliedSize_ = size;
    appliedOffset_ = offset;
    appliedMaterial_ = Vec4(friction, restitution, density, 0.0f);
    body->SetAwake(true);
    if (!ownBody_)
      if (auto* rigidbody = gameObject()->GetComponent<Rigidbody2D>()) rigidbody->massDirty_ = true;
  }
  if (!ownBody_) return;
  // A standalone collider is a static body that follows its object when code moves it.
  const Vec2 position = ReadPosition(*gameObject());
  if (glm::length(position - synced_) > kTeleportTolerance) {
    ownBody_->SetTransform(b2Vec2(world_->ToMeters(position.x), world_->ToMeters(position.y)), ownBody_->GetAngle());
    synced_ = position;
    // Bodies resting on it would sleep on in mid-air.
    for (b2ContactEdge* edge = ownBody_->GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
  }
}

}  // namespace platform
