// The delayed removal of an object.
#include "state/DestroyAfterTime.h"

void DestroyAfterTime::Arm(float seconds) {
  // Arming again first drops the call still waiting, so the latest delay counts and the old one
  // cannot remove the object early.
  CancelInvoke("DestroyOwner");
  Invoke("DestroyOwner", seconds);
}

void DestroyAfterTime::DestroyOwner() {
  platform::GameObject* holder = pool.Get();
  if (holder == nullptr) {
    platform::GameObject::Destroy(gameObject());
    return;
  }
  gameObject()->SetActive(false);
  transform().SetParent(&holder->transform(), false);
}
