// A coin's pull toward a magnet, its arrival (one coin counted) and its return to the track.
#include "world/track/MoveToMagnet.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include "state/Modules.h"
#include "state/Wallet.h"
#include "platform/Text.h"
#include "world/track/HighItemsController.h"
#include "world/track/ItemInformation.h"

using platform::GameObject;
using platform::Vec3;

MoveToMagnet::MoveToMagnet(const MoveToMagnet& original)
    : ComponentT(original), MoveToMagnetSettings(original) {}

bool MoveToMagnet::IsPulling(const GameObject& coin) {
  const auto* pull = coin.GetComponent<MoveToMagnet>();
  return pull && pull->pulling_;
}

MoveToMagnet& MoveToMagnet::Prepare(GameObject& coin) {
  if (auto* pull = coin.GetComponent<MoveToMagnet>()) return *pull;
  auto* pull = coin.AddComponent<MoveToMagnet>();
  pull->SetEnabled(false);
  return *pull;
}

void MoveToMagnet::BeginPull(GameObject& target, float speed, float radius) {
  if (pulling_) return;
  myMagnet = &target;
  speedMove = speed;
  radiusEnd = radius;
  GameObject& coin = *gameObject();
  platform::Transform& t = coin.transform();
  oldParent = coin.parent();
  hadParent_ = coin.parent() != nullptr;
  oldLocalPosition_ = t.localPosition;
  oldLocalRotation_ = t.localRotation;
  oldLocalScale_ = t.localScale;
  oldSiblingIndex_ = t.GetSiblingIndex();
  t.SetParent(nullptr, true);
  collider_ = coin.GetComponent<platform::Collider>();
  if (platform::Collider* collider = collider_.Get()) collider->SetEnabled(false);
  pulling_ = true;
  SetEnabled(true);
}

void MoveToMagnet::FixedUpdate() {
  if (!pulling_) return;
  GameObject* target = myMagnet.Get();
  if (!target || Modules::statusGame == StatusGame::over) return DestroyMe();
  const Vec3 toTarget = target->transform().position() - transform().position();
  const float distance = glm::length(toTarget);
  if (distance > radiusEnd) return Step(toTarget, distance);
  Arrive();
}

// Faces the target and moves by the fixed step, never past the target (a step longer than the
// arrival circle would otherwise swing the coin back and forth around it for ever).
void MoveToMagnet::Step(Vec3 toTarget, float distance) {
  const Vec3 direction = toTarget / distance;
  platform::Transform& t = transform();
  const Vec3 up = std::abs(direction.y) > 0.999f ? Vec3(0.0f, 0.0f, 1.0f) : Vec3(0.0f, 1.0f, 0.0f);
  t.SetRotation(glm::quatLookAtLH(direction, up));
  t.SetPosition(t.position() + direction * std::min(std::max(speedMove, 0.0f), distance));
}

// One coin, without the runner's pickup effects (the pull must end here, or the coin would be
// counted again next step).
void MoveToMagnet::Arrive() {
  if (HighItemsController* pool = HighItemsController::Find()) pool->PlayEffectEatCoins(transform().position());
  wallet::Add(Modules::coinPlayer, 1);
  DestroyMe();
}

void MoveToMagnet::DestroyMe() {
  if (!pulling_) return;
  pulling_ = false;
  GameObject& coin = *gameObject();
  ReturnToParent();
  myMagnet.Reset();
  oldParent.Reset();
  SetEnabled(false);
  if (platform::Collider* collider = collider_.Get()) collider->SetEnabled(true);
  collider_.Reset();
  if (auto* item = coin.GetComponent<ItemInformation>()) item->ResetItem();
  coin.SetActive(false);
}

// Back under the old parent with the old local pose and order, so that the segment finds its
// coin where it left it.
void MoveToMagnet::ReturnToParent() {
  GameObject& coin = *gameObject();
  GameObject* parent = oldParent.Get();
  if (!parent) {
    if (hadParent_) GameObject::Destroy(&coin);  // its segment is gone
    return;
  }
  platform::Transform& t = coin.transform();
  t.SetParent(&parent->transform(), false);
  t.localPosition = oldLocalPosition_;
  t.localRotation = oldLocalRotation_;
  t.localScale = oldLocalScale_;
  t.SetSiblingIndex(oldSiblingIndex_);
}

void MoveToMagnet::OnDisable() {
  if (pulling_ && !gameObject()->destroyPending()) DestroyMe();
}
