// The runner's floor search on the centre line, used for the track's resume point.
#include "platform/Layers.h"
#include "platform/PhysicsWorld.h"
#include "world/runner/HeroController.h"
#include "world/track/BarrierInformation.h"

namespace {
constexpr int kMaxCasts = 6;
constexpr float kStepBelowHit = 0.1f;
}  // namespace

// Barriers and pickups on the way down are passed through; the track's ground (or a barrier
// that is never cleared) is the floor.
float HeroController::GetGroundNear() {
  platform::PhysicsWorld* physics = platform::PhysicsWorld::Find();
  const platform::GameObject* probe = pointCheckRay.Get();
  if (physics == nullptr || probe == nullptr) return 0.0f;
  const int terrainLayer = platform::Layers::NameToLayer("VOD-Terrain");
  platform::Vec3 origin(0.0f, probe->transform().position().y, 0.0f);
  for (int cast = 0; cast < kMaxCasts; ++cast) {
    platform::RaycastHit hit;
    if (!physics->Raycast(origin, platform::Vec3(0.0f, -1.0f, 0.0f), platform::PhysicsWorld::kMaxRayDistance,
                          platform::Layers::kDefaultRaycastLayers, &hit))
      return 0.0f;
    const platform::GameObject* object = hit.gameObject();
    const auto* barrier = object != nullptr ? object->GetComponent<BarrierInformation>() : nullptr;
    const bool ground = object != nullptr && ((terrainLayer >= 0 && object->layer() == terrainLayer && barrier == nullptr) ||
                                              (barrier != nullptr && barrier->neverDestroy));
    if (ground) return hit.point.y;
    origin = platform::Vec3(0.0f, hit.point.y - kStepBelowHit, 0.0f);
  }
  return 0.0f;
}
