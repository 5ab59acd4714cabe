// 2-D rigid bodies on Box2D, for UI elements that stack and fall (the HUD's column of power-up
// panels) and other flat simulations.
//
// Units are the game's: positions in canvas pixels (world units for objects without a
// RectTransform), velocities in pixels per second, forces in kg * pixels / s^2; the world
// converts at pixelsPerMeter (100 px = 1 m by default). A body's position is its object's pivot:
// for an object with a RectTransform the pivot's canvas position, written back through
// anchoredPosition; otherwise transform().position() x and y, written back through SetPosition.
// Moving the object by code teleports its body before the next step.
//
// A Rigidbody2D makes its object a body; the BoxCollider2Ds on the same object are its shapes. A
// BoxCollider2D without a Rigidbody2D is a static body of its own (a floor). Bodies exist while
// their components are enabled in an active object (made in OnEnable, released in OnDisable);
// copies made by Instantiate copy settings only. Without a Physics2DWorld nothing is simulated.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Math.h"

class b2World;
class b2Body;
class b2Fixture;

namespace platform {

class Rigidbody2D;
class BoxCollider2D;

class Physics2DWorld : public EngineSystem {
 public:
  static constexpr Vec2 kDefaultGravity{0.0f, -981.0f};  // pixels / s^2 (9.81 m/s^2 at 100 px/m)

  explicit Physics2DWorld(float pixelsPerMeter = 100.0f);
  ~Physics2DWorld() override;
  Physics2DWorld(const Physics2DWorld&) = delete;
  Physics2DWorld& operator=(const Physics2DWorld&) = delete;

  float pixelsPerMeter() const { return pixelsPerMeter_; }
  Vec2 gravity() const;
  void SetGravity(Vec2 pixelsPerSecondSquared);
  // Bodies in the simulation (rigid bodies and standalone static colliders).
  int bodyCount() const;

  // Steps on the engine's physics step: bodies take their objects' positions and forces, the
  // world advances by the fixed step, and objects take their bodies' positions.
  void OnPhase(EnginePhase phase, float deltaTime) override;

 private:
  friend class Rigidbody2D;
  friend class BoxCollider2D;

  void Step(float deltaTime);
  float ToMeters(float pixels) const { return pixels / pixelsPerMeter_; }
  float ToPixels(float meters) const { return meters * pixelsPerMeter_; }

  std::unique_ptr<b2World> world_;
  float pixelsPerMeter_;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<BoxCollider2D*> colliders_;
};

enum class BodyType2D : std::uint8_t { dynamicBody, kinematicBody, staticBody };

class Rigidbody2D : public ComponentT<Rigidbody2D> {
 public:
  BodyType2D bodyType = BodyType2D::dynamicBody;
  float mass = 1.0f;  // kg, whatever the colliders' sizes
  float gravityScale = 1.0f;
  float linearDamping = 0.0f;
  bool fixedRotation = false;
  // A steady push applied on every step (kg * px / s^2), like a constant-force component.
  Vec2 constantForce{0.0f};

  Rigidbody2D() = default;
  Rigidbody2D(const Rigidbody2D& original);
  Rigidbody2D& operator=(const Rigidbody2D&) = delete;  // not reset in place
  ~Rigidbody2D() override;

  // A force for the next physics step (kg * px / s^2). Wakes the body.
  void AddForce(Vec2 force) { pendingForce_ += force; }
  // px / s. Without a body the velocity is kept for the body made next; a released body's
  // velocity is dropped.
  Vec2 velocity() const;
  void SetVelocity(Vec2 pixelsPerSecond);
  // The body's position (px), or the object's pivot without a body.
  Vec2 position() const;
  bool isSimulated() const { return body_ != nullptr; }
  bool isAwake() const;

  void OnEnable() override { CreateBody(); }
  void OnDisable() override { ReleaseBody(); }
  const char* TypeName() const override { return "Rigidbody2D"; }

 private:
  friend class Physics2DWorld;
  friend class BoxCollider2D;

  void CreateBody();
  void ReleaseBody();
  void ApplyMass();
  void BeforeStep();
  void AfterStep();

  Physics2DWorld* world_ = nullptr;
  b2Body* body_ = nullptr;
  Vec2 pendingForce_{0.0f};
  Vec2 velocity_{0.0f};
  Vec2 synced_{0.0f};  // the position last exchanged with the object
  float appliedMass_ = -1.0f;
  bool massDirty_ = true;
};

class BoxCollider2D : public ComponentT<BoxCollider2D> {
 public:
  Vec2 size{100.0f};  // px
  Vec2 offset{0.0f};  // of the box's centre from the pivot, px
  float friction = 0.4f;
  float restitution = 0.0f;
  float density = 1.0f;

  BoxCollider2D() = default;
  BoxCollider2D(const BoxCollider2D& original);
  BoxCollider2D& operator=(const BoxCollider2D&) = delete;  // not reset in place
  ~BoxCollider2D() override;

  // Sizes and centres the box on the object's RectTransform rectangle.
  void FitToRect();
  bool isSimulated() const { return fixture_ != nullptr; }

  void OnEnable() override { Attach(); }
  void OnDisable() override { Detach(); }
  const char* TypeName() const override { return "BoxCollider2D"; }

 private:
  friend class Physics2DWorld;
  friend class Rigidbody2D;

  // To the body of the Rigidbody2D on this object, else to a static body of its own.
  void Attach();
  void Detach();
  void BeforeStep();
  bool ShapeChanged() const;

  Physics2DWorld* world_ = nullptr;
  b2Body* ownBody_ = nullptr;
  b2Fixture* fixture_ = nullptr;
  Vec2 synced_{0.0f};
  Vec2 appliedSize_{0.0f};
  Vec2 appliedOffset_{0.0f};
  Vec4 appliedMaterial_{0.0f};  // friction, restitution, density
};

}  // namespace platform
