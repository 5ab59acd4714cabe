// Animator: a small state machine of clips for UI and objects (dialogs opening and closing,
// buttons, start animations). One state plays at a time; triggers and clip ends move it on, and
// clip events call methods by name on the object's components.
//
// Clips animate the object and its descendants: position, rotation, scale, the active flag and
// the colour or alpha of a ColorTarget component. The AnimationSystem advances animators in the
// animate phase (without it nothing advances), on scaled time or, for states marked so, on
// unscaled time (they run on at time scale 0, like a pause dialog's countdown).
//
// Each frame: the state steps and its pose is applied, then the events it passed fire, then the
// transitions are checked (those from any state first, then the state's own, in the order
// added). At most one transition is taken per frame; the new state shows its start pose at once
// and steps from the next frame. Enabling the animator (or activating its object) enters the
// default state; triggers stay set until a transition uses them or ResetTrigger clears them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AnimationClip.h"
#include "platform/AnimationPlayhead.h"
#include "platform/AnimationPose.h"
#include "platform/AnimationSystem.h"
#include "platform/Component.h"

namespace platform {

struct AnimatorTransition {
  std::string from;         // a state's name, or Animator::kAnyState
  std::string to;
  std::string trigger;      // empty: none needed
  bool hasExitTime = false; // then it waits until the source state's normalized time reaches exitTime
  float exitTime = 1.0f;    // 1: the end of the clip; loops count passes from entering (2: two passes)
  bool canTransitionToSelf = false;  // for transitions from any state into the current state
};

class Animator final : public ComponentT<Animator>, public AnimationPlayer {
 public:
  static constexpr const char* kAnyState = "Any State";

  Animator() = default;
  Animator(const Animator& original);  // states, transitions and trigger names; nothing set or playing
  Animator& operator=(const Animator&) = delete;
  const char* TypeName() const override { return "Animator"; }

  // Building. The first state added is the default unless SetDefaultState names another.
  // Unknown states, a missing clip or a transition with neither a trigger nor an exit time
  // throw ContentError.
  void AddState(std::string name, ClipPtr clip, float speed = 1.0f, bool unscaledTime = false);
  void SetDefaultState(std::string_view name);
  void AddTransition(AnimatorTransition transition);

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;

  // Enters the state at once (from its start), without a transition. Logs when absent.
  void Play(std::string_view state);

  // The current state's name (empty before the animator was first enabled).
  const std::string& currentStateName() const;
  bool IsInState(std::string_view name) const;
  // The current state's play head: seconds and over its length (1 at the end of a once clip).
  float stateTime() const;
  float normalizedTime() const;

  void SetStateSpeed(std::string_view state, float speed);

  // Resolves the curve paths again at the next frame (after the hierarchy changed).
  void Rebind() { bound_ = false; }
  // Resolves them now rather than in the first frame it plays: a pooled copy made at load then
  // allocates nothing when it is first taken.
  void BindNow() { EnsureBound(); }

  void OnEnable() override;
  void OnDisable() override { LeavePlayers(); }
  void AdvanceAnimation(float deltaTime, float unscaledDeltaTime) override;
  const Component& PlayerComponent() const override { return *this; }

 private:
  struct StateEntry {
    std::string name;
    ClipPtr clip;
    float speed = 1.0f;
    bool unscaledTime = false;
    std::vector<int> channels;
  };
  struct Transition {
    int from = -1;  // -1: any state
    int to = 0;
    int trigger = -1;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    bool toSelf = false;
  };
  struct Trigger {
    std::string name;
    bool set = false;
  };

  int StateIndex(std::string_view name) const;
  int TriggerIndex(std::string_view name) const;
  void Enter(int state);
  void EnsureBound();
  bool DispatchStateEvents(const AnimationClip& clip, const PlayheadSpan& span);
  bool TakeTransition();
  bool Allows(const Transition& transition) const;

  std::vector<StateEntry> states_;
  std::vector<Transition> transitions_;
  std::vector<Trigger> triggers_;
  int defaultState_ = -1;
  int current_ = -1;
  AnimationPlayhead head_;
  AnimationPose pose_;
  bool bound_ = false;
  std::uint32_t serial_ = 0;  // changes whenever the current state is entered
};

}  // namespace platform
