// The pull of one coin toward a magnet. While it pulls, the coin lives outside the track (it no
// longer travels with its segment) with its collider off; when the pull ends it goes back to its
// place in the segment, reset and switched off, counted only when it arrived.
//
// The component stays on the coin between pulls, disabled, so that pulling allocates nothing
// after a coin's first pull (content may add it at load, see Prepare). "Carries a pull" therefore
// means IsPulling, not the component's presence.
#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/PhysicsComponents.h"
#include "platform/Ref.h"

// What a copy of MoveToMagnet takes over: its configuration. Everything the class declares
// beside these is run state, which a copy starts afresh.
struct MoveToMagnetSettings {
  float speedMove = 0.1f;  // step per physics step, not scaled by time
  float radiusEnd = 0.1f;  // distance at which the coin arrives
};

class MoveToMagnet : public platform::ComponentT<MoveToMagnet>, public MoveToMagnetSettings {
 public:
  MoveToMagnet() = default;
  MoveToMagnet(const MoveToMagnet& original);  // settings only: a copy is never pulling
  MoveToMagnet& operator=(const MoveToMagnet&) = delete;

  const char* TypeName() const override { return "MoveToMagnet"; }

  platform::Ref<platform::GameObject> myMagnet{"myMagnet"};   // pulled toward
  platform::Ref<platform::GameObject> oldParent{"oldParent"};  // the coin's parent before the pull

  // Whether `coin` is being pulled by a magnet.
  static bool IsPulling(const platform::GameObject& coin);
  // The coin's pull component, added (disabled) when it has none yet.
  static MoveToMagnet& Prepare(platform::GameObject& coin);

  bool pulling() const { return pulling_; }
  // Detaches the coin from its parent, switches its collider off and pulls it toward `target`.
  void BeginPull(platform::GameObject& target, float speed, float radius);
  // Ends the pull: the coin goes back to its parent at its old place, its collider on, reset and
  // switched off. A coin whose segment is gone meanwhile is destroyed with it.
  void DestroyMe();

  void FixedUpdate() override;
  // Switched off from outside while pulling (the ride stream's clearing): the pull ends too, so
  // the coin is never stranded outside its segment.
  void OnDisable() override;

 private:
  void Step(platform::Vec3 toTarget, float distance);
  void Arrive();
  void ReturnToParent();

  platform::Ref<platform::Collider> collider_{"MoveToMagnet.collider"};
  platform::Vec3 oldLocalPosition_{0.0f};
  platform::Quat oldLocalRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  platform::Vec3 oldLocalScale_{1.0f};
  int oldSiblingIndex_ = 0;
  bool hadParent_ = false;
  bool pulling_ = false;
};
