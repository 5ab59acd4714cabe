// The delayed removal of an object.
#include "state/DestroyAfterTime.h"

#include "platform/GameObject.h"

void DestroyAfterTime::Arm(float seconds) {
  CancelInvoke("DestroyOwner");
  Invoke("DestroyOwner", seconds);
}

void DestroyAfterTime::DestroyOwner() { platform::GameObject::Destroy(gameObject()); }
