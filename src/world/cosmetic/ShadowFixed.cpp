// The fake shadow's per-frame ray: created at the first floor found, then shown, moved and
// hidden, never created twice.
#include "world/cosmetic/ShadowFixed.h"

#include "state/Modules.h"
#include "platform/Engine.h"
#include "platform/PhysicsWorld.h"

namespace {

bool Shown(const Modules::ObjectRef& container) {
  const platform::GameObject* object = container.Get();
  return object && object->activeInHierarchy();
}

}  // namespace

void ShadowFixed::Update() {
  const bool highScore = Shown(Modules::containHighScore);
  // With neither page showing, the shadow is left exactly as it was, neither moved nor hidden.
  if (!highScore && !Shown(Modules::containMainGame)) return;
  if (Modules::statusGame == StatusGame::bonusEffect) {
    SetActiveShadow(false);
    return;
  }
  auto* physics = platform::Engine::Get().FindSystem<platform::PhysicsWorld>();
  if (!physics) return;
  const platform::Vec3 origin = pointRaycast->transform().position();
  // A floor more than kRayLength (50) below the start counts as a gap.
  if (!physics->Raycast(origin, {0.0f, -1.0f, 0.0f}, kRayLength, colliderAllow, &hit)) {
    SetActiveShadow(false);
    return;
  }
  // Empty before the first floor hit and again after RemoveShadow. The parent is chosen only here,
  // with the new-best page taking precedence; a shadow that exists is reused, not moved to the
  // other page.
  if (!shadowShow.Get()) {
    platform::GameObject& parent = highScore ? *Modules::containHighScore : *Modules::containMainGame;
    shadowShow = platform::GameObject::Instantiate(*fakeShadow, hit.point, platform::Quat(1.0f, 0.0f, 0.0f, 0.0f),
                                                   &parent);
  } else if (!shadowShow->activeSelf()) {
    shadowShow->SetActive(true);
  }
  // Runs for a new shadow too, since it was created at the bare hit point: a floor at y 0 puts it
  // at 0.1.
  PlaceShadow(hit.point);
}

// Needs an existing shadow, which Update ensures just before the call.
void ShadowFixed::PlaceShadow(platform::Vec3 point) {
  shadowShow->transform().SetPosition(point + platform::Vec3(0.0f, kLift, 0.0f));
}
