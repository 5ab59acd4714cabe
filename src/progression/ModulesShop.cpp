// The in-run head-start permission and its lock on the head-start buttons.
#include "progression/ModulesShop.h"

#include "core/Modules.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "progression/ButtonItemBuy.h"

using platform::GameObject;

namespace Modules {

void SetAllowHoverbike(bool valueSet) {
  if (allowUseHoverbike == valueSet) return;
  // Stored before the container is looked up, so ClickHeadStart obeys the new value even when no
  // buttons exist yet.
  allowUseHoverbike = valueSet;
  GameObject* container = containButtonBuy.Get();
  if (container == nullptr) return;
  for (const auto& child : container->children()) {
    const auto* button = child->GetComponent<ButtonItemBuy>();
    if (button == nullptr || button->codeItem != "headStart") continue;
    GameObject* lock = child->FindChild("IconLock");
    if (lock == nullptr) continue;
    // The lock shows when use is forbidden, hence the negation. Its own image is switched as a
    // component and its children as objects, so the lock object itself stays active.
    if (auto* image = lock->GetComponent<platform::Image>()) image->SetEnabled(!valueSet);
    for (const auto& part : lock->children()) part->SetActive(!valueSet);
  }
}

}  // namespace Modules
