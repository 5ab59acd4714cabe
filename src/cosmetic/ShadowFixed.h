// A fake shadow under the runner: a flat shape placed where a ray straight down meets the floor.
#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/GameObject.h"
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

  void RemoveShadow() {
    if (platform::GameObject* shadow = shadowShow.Get()) platform::GameObject::Destroy(shadow);
    shadowShow.Reset();
  }
  void SetActiveShadow(bool value) {
    if (platform::GameObject* shadow = shadowShow.Get()) shadow->SetActive(value);
  }
};
