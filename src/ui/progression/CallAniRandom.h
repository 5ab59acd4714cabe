// Fires an animator trigger at random intervals while the main page and its object are shown:
// a menu character's occasional idle move, or the character page's preview turning round.
#pragma once

#include <string>

#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class CallAniRandom : public platform::ComponentT<CallAniRandom> {
 public:
  const char* TypeName() const override { return "CallAniRandom"; }
  static void RegisterMethods(platform::MethodTable& table);

  platform::Ref<platform::Animator> myAnimator{"myAnimator"};
  std::string nameTrigger = "TriPlay";
  platform::Vec2 timeRandom{1.0f, 5.0f};  // seconds, drawn uniformly between x and y
  // The page whose showing allows the trigger; empty: the main page's container.
  platform::Ref<platform::GameObject> pageContainer{"pageContainer"};

  void Start() override;
  void PlayAnimation();

 private:
  void ScheduleNext();
};
