/*
 * Opens a panel through its animator at creation and schedules its removal timeRun seconds later.
 * With startOpen false neither happens, and CallClose only fires the closing trigger without
 * destroying anything itself.
 */
#include "world/cosmetic/RunEffectPanel.h"

#include "platform/Animator.h"
#include "platform/ContentError.h"
#include "platform/GameObject.h"
#include "platform/MethodRegistry.h"

namespace {
platform::Animator& AnimatorOf(platform::GameObject& object) {
  auto* animator = object.GetComponent<platform::Animator>();
  // A panel without an Animator could never open or close, so it is reported by name as a content
  // error.
  if (animator == nullptr) throw platform::ContentError("effect panel '" + object.name() + "' has no Animator");
  return *animator;
}
}  // namespace

void RunEffectPanel::Awake() {
  if (!startOpen) return;
  AnimatorOf(*gameObject()).SetTrigger("TriOpen");
  Invoke("DestroyPanel", timeRun);
}

void RunEffectPanel::DestroyPanel() { platform::GameObject::Destroy(gameObject()); }

void RunEffectPanel::CallClose() { AnimatorOf(*gameObject()).SetTrigger("TriClose"); }
