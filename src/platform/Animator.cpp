// The animator's states, triggers and transitions, and its per-frame step.
#include "platform/Animator.h"

#include <fmt/format.h>

#include "platform/ContentError.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace platform {

// Keeps the states, triggers and transitions as lists that refer to each other by index, and moves
// one play head through the clip of the current state. AdvanceAnimation drives it: it enters the
// default state when none is current, binds the clips if needed, moves the head, applies the pose,
// sends the passed events and last looks for a transition. Enter is the one place that starts a
// state, and it raises serial_, by which a running event dispatch notices that its state was
// replaced. Events run game code, so the step checks after them whether the animator still exists
// and is enabled.
Animator::Animator(const Animator& original)
    : ComponentT<Animator>(original),
      AnimationPlayer(original),
      transitions_(original.transitions_),
      defaultState_(original.defaultState_) {
  states_.reserve(original.states_.size());
  // The channels stay empty because they index the original's pose. The copy's bound_ starts
  // false, so its first step resolves them under its own object.
  for (const StateEntry& state : original.states_)
    states_.push_back(StateEntry{state.name, state.clip, state.speed, state.unscaledTime, {}});
  triggers_.reserve(original.triggers_.size());
  // The order must match the original's, since the copied transitions hold trigger indexes.
  for (const Trigger& trigger : original.triggers_) triggers_.push_back(Trigger{trigger.name, false});
}

int Animator::StateIndex(std::string_view name) const {
  for (std::size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

int Animator::TriggerIndex(std::string_view name) const {
  for (std::size_t i = 0; i < triggers_.size(); ++i)
    if (triggers_[i].name == name) return static_cast<int>(i);
  return -1;
}

void Animator::AddState(std::string name, ClipPtr clip, float speed, bool unscaledTime) {
  if (name.empty() || name == kAnyState)
    throw ContentError(fmt::format("Animator on '{}': a state needs a name other than '{}'", this->name(), kAnyState));
  if (!clip) throw ContentError(fmt::format("Animator on '{}': state '{}' has no clip", this->name(), name));
  if (StateIndex(name) >= 0)
    throw ContentError(fmt::format("Animator on '{}': state '{}' exists already", this->name(), name));
  states_.push_back(StateEntry{std::move(name), std::move(clip), speed, unscaledTime, {}});
  // Only the first state gets here with a negative default, so a later AddState never changes it.
  if (defaultState_ < 0) defaultState_ = static_cast<int>(states_.size() - 1);
  // The new state has no channels yet; the next step binds all states again.
  bound_ = false;
}

void Animator::SetDefaultState(std::string_view name) {
  int index = StateIndex(name);
  if (index < 0) throw ContentError(fmt::format("Animator on '{}' has no state '{}'", this->name(), name));
  defaultState_ = index;
}

void Animator::AddTransition(AnimatorTransition transition) {
  Transition t;
  // For kAnyState, t.from keeps its -1.
  if (transition.from != kAnyState) {
    t.from = StateIndex(transition.from);
    if (t.from < 0)
      throw ContentError(fmt::format("Animator on '{}': a transition leaves unknown state '{}'", name(), transition.from));
  }
  t.to = StateIndex(transition.to);
  if (t.to < 0)
    throw ContentError(fmt::format("Animator on '{}': a transition enters unknown state '{}'", name(), transition.to));
  if (transition.trigger.empty() && !transition.hasExitTime)
    throw ContentError(fmt::format("Animator on '{}': the transition from '{}' to '{}' needs a trigger or an exit time",
                                   name(), transition.from, transition.to));
  if (!transition.trigger.empty()) {
    t.trigger = TriggerIndex(transition.trigger);
    // A trigger comes into being when a transition first names it. Until then SetTrigger only
    // warns about that name.
    if (t.trigger < 0) {
      triggers_.push_back(Trigger{std::move(transition.trigger), false});
      t.trigger = static_cast<int>(triggers_.size() - 1);
    }
  }
  t.hasExitTime = transition.hasExitTime;
  t.exitTime = transition.exitTime;
  t.toSelf = transition.canTransitionToSelf;
  transitions_.push_back(t);
}

void Animator::SetTrigger(std::string_view name) {
  int index = TriggerIndex(name);
  if (index < 0) {
    Log().warn("Animator on '{}' has no trigger '{}'", this->name(), name);
    return;
  }
  triggers_[static_cast<std::size_t>(index)].set = true;
}

void Animator::ResetTrigger(std::string_view name) {
  int index = TriggerIndex(name);
  if (index >= 0) triggers_[static_cast<std::size_t>(index)].set = false;
}

bool Animator::IsTriggerSet(std::string_view name) const {
  int index = TriggerIndex(name);
  return index >= 0 && triggers_[static_cast<std::size_t>(index)].set;
}

// The pose follows at the next step. OnEnable resets the current state, so a Play made before
// enabling is lost.
void Animator::Play(std::string_view state) {
  int index = StateIndex(state);
  if (index < 0) {
    Log().error("Animator on '{}' has no state '{}' to play", name(), state);
    return;
  }
  Enter(index);
}

void Animator::Enter(int state) {
  current_ = state;
  const StateEntry& entry = states_[static_cast<std::size_t>(state)];
  // A state that runs backwards starts at its end: at speed -1 a clip of 2 seconds starts at 2.0
  // and moves toward 0.
  head_.Restart(entry.speed < 0.0f ? entry.clip->length() : 0.0);
  ++serial_;
}

const std::string& Animator::currentStateName() const {
  static const std::string none;
  // Between enabling and the first step no state is current yet, so the default state that is
  // about to be entered is reported.
  int index = current_ >= 0 ? current_ : (isActiveAndEnabled() ? defaultState_ : -1);
  return index >= 0 ? states_[static_cast<std::size_t>(index)].name : none;
}

bool Animator::IsInState(std::string_view name) const {
  const std::string& current = currentStateName();
  return !current.empty() && current == name;
}

float Animator::stateTime() const { return current_ >= 0 ? static_cast<float>(head_.time) : 0.0f; }

float Animator::normalizedTime() const {
  return current_ >= 0 ? head_.NormalizedTime(states_[static_cast<std::size_t>(current_)].clip->length()) : 0.0f;
}

void Animator::SetStateSpeed(std::string_view state, float speed) {
  int index = StateIndex(state);
  if (index < 0) {
    Log().error("Animator on '{}' has no state '{}'", name(), state);
    return;
  }
  states_[static_cast<std::size_t>(index)].speed = speed;
}

void Animator::OnEnable() {
  JoinPlayers();
  current_ = -1;  // the default state is entered at the next step
  // An event that disables and enables the animator again thereby ends the dispatch it came from.
  ++serial_;
}

// All states share one pose, so they are bound together: clearing it makes the channel indexes of
// each state stale, not just those of a new one.
void Animator::EnsureBound() {
  if (bound_) return;
  pose_.Clear();
  for (StateEntry& state : states_) pose_.Bind(*state.clip, *gameObject(), state.channels);
  bound_ = true;
}

void Animator::AdvanceAnimation(float deltaTime, float unscaledDeltaTime) {
  if (current_ < 0) {
    if (defaultState_ < 0) return;
    Enter(defaultState_);
  }
  EnsureBound();
  const Handle self = handle();
  const StateEntry& state = states_[static_cast<std::size_t>(current_)];
  const ClipPtr clip = state.clip;  // an event may replace the state list
  // At time scale 0 an unscaled state still moves: a real frame of 0.016 s at speed 2 gives 0.032,
  // while a scaled state gets 0.
  const float delta = (state.unscaledTime ? unscaledDeltaTime : deltaTime) * state.speed;
  bool finished = false;  // a once clip holds its end pose in an animator
  const PlayheadSpan span = head_.Advance(delta, clip->length(), clip->wrapMode(), finished);
  pose_.Begin();
  pose_.Add(*clip, state.channels, head_.SampleTime(clip->length(), clip->wrapMode()), 1.0f);
  // The order matters: when Apply returns false this animator is destroyed, and isActiveAndEnabled
  // must not be called on it.
  if (!pose_.Apply(self) || !isActiveAndEnabled()) return;
  if (!DispatchStateEvents(*clip, span)) return;
  TakeTransition();
}

// Stops at the first event after which the animator is gone, disabled or in a newly entered state,
// so that no further events of the old state fire. The handle is resolved first, because serial_
// can only be read while the animator exists.
bool Animator::DispatchStateEvents(const AnimationClip& clip, const PlayheadSpan& span) {
  const Handle self = handle();
  const std::uint32_t serial = serial_;
  GameObject* object = gameObject();
  return DispatchEvents(clip, clip.wrapMode(), span, [&](const AnimationEvent& event) {
    SendClipEvent(*object, clip, event);
    if (!ObjectTable::Instance().Resolve(self)) return false;
    return serial_ == serial && isActiveAndEnabled();
  });
}

// Trigger and exit time must both hold when both are given. With exitTime 0.5 and a clip of 2
// seconds, a set trigger waits until the head reaches 1 second. Needs a current state, which
// AdvanceAnimation ensures.
bool Animator::Allows(const Transition& t) const {
  if (t.from < 0 && t.to == current_ && !t.toSelf) return false;
  if (t.trigger >= 0 && !triggers_[static_cast<std::size_t>(t.trigger)].set) return false;
  if (t.hasExitTime) {
    const float length = states_[static_cast<std::size_t>(current_)].clip->length();
    if (head_.NormalizedTime(length) < t.exitTime) return false;
  }
  return true;
}

bool Animator::TakeTransition() {
  for (int pass = 0; pass < 2; ++pass) {
    const bool anyState = pass == 0;
    for (const Transition& t : transitions_) {
      // Pass 0 takes the transitions with from -1, pass 1 those that leave the current state.
      if (anyState ? t.from >= 0 : t.from != current_) continue;
      if (!Allows(t)) continue;
      // Only the trigger of the transition taken is cleared; others that are set wait for a later
      // frame.
      if (t.trigger >= 0) triggers_[static_cast<std::size_t>(t.trigger)].set = false;
      Enter(t.to);
      const StateEntry& entry = states_[static_cast<std::size_t>(t.to)];
      pose_.Begin();
      pose_.Add(*entry.clip, entry.channels, head_.SampleTime(entry.clip->length(), entry.clip->wrapMode()), 1.0f);
      // The result can be ignored because no member is touched after this call, even if it
      // destroyed the animator.
      pose_.Apply(handle());
      return true;
    }
  }
  return false;
}

}  // namespace platform
