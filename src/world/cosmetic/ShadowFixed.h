// A fake shadow under the runner: a flat shape placed where a ray straight down meets the floor.
#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/PhysicsComponents.h"
#include "platform/Ref.h"

class ShadowFixed : public platform::ComponentT<ShadowFixed> {
 public:
  const char* TypeName() const override { return "ShadowFixed"; }

  platform::Ref<platform::GameObject> fakeShadow{"fakeShadow"};      // template of the shadow
  platform::Ref<platform::GameObject> pointRaycast{"pointRaycast"};  // where the ray starts
  std::uint32_t colliderAllow = ~0u;                                  // layers the ray sees
  platform::Ref<platform::GameObject> shadowShow{"shadowShow"};      // the created shadow
  platform::RaycastHit hit;

  ShadowFixed() = default;
  ShadowFixed(const ShadowFixed&) = default;
  // A reset in place (the runner kept for the next run) keeps the shadow it made, which the next
  // frame places or hides as a new one would be made or not.
  ShadowFixed& operator=(const ShadowFixed& original) {
    ComponentT::operator=(original);
    fakeShadow = original.fakeShadow;
    pointRaycast = original.pointRaycast;
    colliderAllow = original.colliderAllow;
    hit = original.hit;
    return *this;
  }

  void RemoveShadow() {
    if (platform::GameObject* shadow = shadowShow.Get()) platform::GameObject::Destroy(shadow);
    shadowShow.Reset();
  }
  void SetActiveShadow(bool value) {
    if (platform::GameObject* shadow = shadowShow.Get()) shadow->SetActive(value);
  }

  // Every frame while the main page or the new-best page is shown: the shadow follows the floor
  // under pointRaycast, hidden over a gap and during the bonus-road effect.
  void Update() override;

 private:
  static constexpr float kRayLength = 50.0f;
  static constexpr float kLift = 0.1f;  // above the floor, so the floor does not cover it

  void PlaceShadow(platform::Vec3 point);
};
