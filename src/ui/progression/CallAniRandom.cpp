/*
 * A timer that renews itself: Start books one by-name call of PlayAnimation, and each call fires
 * the trigger if allowed, then books the next after a fresh random delay.
 */
#include "ui/progression/CallAniRandom.h"

#include "platform/GameObject.h"
#include "platform/MethodRegistry.h"
#include "platform/Random.h"
#include "state/Modules.h"

void CallAniRandom::RegisterMethods(platform::MethodTable& table) {
  table.Add("PlayAnimation", &CallAniRandom::PlayAnimation);
}

void CallAniRandom::Start() { ScheduleNext(); }

void CallAniRandom::ScheduleNext() { Invoke("PlayAnimation", platform::Random::Range(timeRandom.x, timeRandom.y)); }

void CallAniRandom::PlayAnimation() {
  const platform::GameObject* parent = gameObject()->parent();
  const platform::GameObject* page = pageContainer ? pageContainer.Get() : Modules::containMainGame.Get();
  if (gameObject()->activeInHierarchy() && parent != nullptr && parent->activeInHierarchy() && page != nullptr &&
      page->activeInHierarchy())
    if (platform::Animator* animator = myAnimator.Get()) animator->SetTrigger(nameTrigger);
  // Booked even when the trigger was held back; otherwise one hidden moment would end the chain
  // for good.
  ScheduleNext();
}
