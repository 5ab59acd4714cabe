// The effect pools: one switched-off holder (a scene root) per template.
#include "state/EffectPool.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Animator.h"
#include "platform/Ref.h"
#include "state/DestroyAfterTime.h"

namespace effects {

namespace {

using platform::GameObject;

struct Pool {
  platform::Ref<GameObject> original;
  platform::Ref<GameObject> holder;
};

// Created on first use and kept until the program ends, so entries can outlive the scene that held
// their objects.
std::vector<Pool>& Pools() {
  static std::vector<Pool> pools;
  return pools;
}

// The holder of the template's pool; nullptr when none was filled (or it went with its scene).
GameObject* HolderOf(const GameObject& original) {
  for (Pool& pool : Pools())
    if (pool.original.Get() == &original) return pool.holder.Get();
  return nullptr;
}

// Does not start the timer; whoever shows the copy has to arm it. A null holder makes the timer
// destroy the copy instead of returning it.
DestroyAfterTime& TimerOf(GameObject& copy, GameObject* holder) {
  auto* timer = copy.GetComponent<DestroyAfterTime>();
  if (timer == nullptr) timer = copy.AddComponent<DestroyAfterTime>();
  timer->pool = holder;
  return *timer;
}

}  // namespace

void FillPool(const GameObject& original, int count, GameObject* shownUnder) {
  if (shownUnder != nullptr) shownUnder->ReserveChildren(static_cast<std::size_t>(std::max(count, 0)));
  GameObject* holder = HolderOf(original);
  if (holder == nullptr) {
    holder = GameObject::Create(original.name() + "Pool");
    holder->SetActive(false);
    auto& pools = Pools();
    // A stale entry for the same template must go before the new one is added, or HolderOf would
    // find it first and return its null holder.
    std::erase_if(pools, [](const Pool& pool) { return pool.original.Get() == nullptr || pool.holder.Get() == nullptr; });
    pools.push_back({const_cast<GameObject*>(&original), holder});
  }
  std::vector<platform::Animator*> animators;
  // Tops up to count rather than adding count: with 3 copies waiting and a count of 5, two are
  // made. Copies in use are not counted.
  for (int i = holder->transform().childCount(); i < count; ++i) {
    GameObject* copy = GameObject::Instantiate(original, holder);
    TimerOf(*copy, holder);
    // Bound now, so that a copy's first use allocates nothing.
    animators.clear();
    copy->GetComponentsInChildren(animators, true);
    for (platform::Animator* animator : animators) animator->BindNow();
    copy->SetActive(false);
  }
}

GameObject& Take(const GameObject& original, GameObject& parent) {
  GameObject* holder = HolderOf(original);
  const int pooled = holder != nullptr ? holder->transform().childCount() : 0;
  if (pooled == 0) {
    // An empty pool is no failure: the new copy's timer gets the holder too, so the pool grows
    // when it comes back.
    GameObject* copy = GameObject::Instantiate(original, &parent);
    TimerOf(*copy, holder);
    return *copy;
  }
  GameObject& copy = holder->transform().GetChild(pooled - 1).gameObject();
  copy.transform().SetParent(&parent.transform(), false);
  // Switched on after the move, since under the switched-off holder it would not yet be active in
  // the scene.
  copy.SetActive(true);
  return copy;
}

}  // namespace effects
