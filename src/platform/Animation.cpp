// The clip player for bone transforms: states, cross-fades, the per-frame step and its events.
#include "platform/Animation.h"

#include <fmt/format.h>

#include "platform/ContentError.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace platform {

// wrapMode has to be initialised before clip_, which moves the pointer away. The clip must not be
// null; AddClip checks this before constructing a state.
AnimationState::AnimationState(std::string name, ClipPtr clip)
    : wrapMode(clip->wrapMode()), name_(std::move(name)), clip_(std::move(clip)) {}

void AnimationState::SetTime(float seconds) { head_.time = seconds; }

// The copy shares the clips but gets states of its own, with only speed and wrap mode carried
// over. Playheads, weights and playing flags start fresh, so the copy isn't playing even if the
// original is.
Animation::Animation(const Animation& original)
    : ComponentT<Animation>(original),
      AnimationPlayer(original),
      defaultClip(original.defaultClip),
      playAutomatically(original.playAutomatically) {
  states_.reserve(original.states_.size());
  for (const auto& state : original.states_) {
    AnimationState& copy = AddClip(state->clip_, state->name_);
    copy.speed = state->speed;
    copy.wrapMode = state->wrapMode;
  }
}

namespace {

// Clips are compared by address and states by position, so the same clips in another order count
// as different. Speed and wrap mode are left out because the assignment copies them anyway.
bool SameStates(const std::vector<std::unique_ptr<AnimationState>>& a, const std::vector<std::unique_ptr<AnimationState>>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i]->name() != b[i]->name() || &a[i]->clip() != &b[i]->clip()) return false;
  return true;
}

}  // namespace

Animation& Animation::operator=(const Animation& original) {
  if (this == &original) return *this;
  ComponentT<Animation>::operator=(original);
  AnimationPlayer::operator=(original);
  defaultClip = original.defaultClip;
  playAutomatically = original.playAutomatically;
  // Different states are rebuilt through AddClip, which invalidates references to the old ones.
  // Matching states are reset in place below, which keeps the state objects and their bound
  // channels.
  if (!SameStates(states_, original.states_)) {
    states_.clear();
    pose_.Clear();
    serial_ = 0;
    for (const auto& state : original.states_) {
      AnimationState& copy = AddClip(state->clip_, state->name_);
      copy.speed = state->speed;
      copy.wrapMode = state->wrapMode;
    }
    return *this;
  }
  for (std::size_t i = 0; i < states_.size(); ++i) {
    AnimationState& state = *states_[i];
    const AnimationState& from = *original.states_[i];
    state.speed = from.speed;
    state.wrapMode = from.wrapMode;
    state.head_ = AnimationPlayhead{};
    state.span_ = PlayheadSpan{};
    state.weight_ = 0.0f;
    state.targetWeight_ = 0.0f;
    state.fadeRate_ = 0.0f;
    state.playing_ = false;
    state.stepped_ = false;
  }
  serial_ = static_cast<std::uint32_t>(states_.size());  // as many as a copy's AddClip calls
  return *this;
}

// An empty name falls back to the clip's own. A name already in use replaces that state at its
// position in the list, and references to the replaced state become invalid.
AnimationState& Animation::AddClip(ClipPtr clip, std::string name) {
  if (!clip) throw ContentError(fmt::format("Animation on '{}': a clip to add is missing", gameObject() ? this->name() : ""));
  if (name.empty()) name = clip->name();
  ++serial_;
  // Makes EnsureBound bind the channels of every state again before the next pose.
  bound_ = false;
  auto state = std::unique_ptr<AnimationState>(new AnimationState(name, std::move(clip)));
  for (auto& existing : states_) {
    if (existing->name_ == name) {
      existing = std::move(state);
      return *existing;
    }
  }
  states_.push_back(std::move(state));
  return *states_.back();
}

AnimationState* Animation::State(std::string_view name) {
  for (auto& state : states_)
    if (state->name_ == name) return state.get();
  return nullptr;
}

const AnimationState* Animation::State(std::string_view name) const {
  return const_cast<Animation*>(this)->State(name);
}

// For callers that require the clip: an unknown name throws here, whereas State returns null.
AnimationState& Animation::operator[](std::string_view name) {
  if (AnimationState* state = State(name)) return *state;
  throw ContentError(fmt::format("Animation on '{}' has no clip '{}'", this->name(), name));
}

void Animation::Begin(AnimationState& state) {
  // Backward play starts at the end: a 2 second clip with a negative speed begins at 2.
  state.head_.Restart(state.speed < 0.0f ? state.length() : 0.0);
  state.playing_ = true;
  state.stepped_ = false;
}

void Animation::Halt(AnimationState& state) {
  state.playing_ = false;
  state.weight_ = 0.0f;
  state.targetWeight_ = 0.0f;
  state.fadeRate_ = 0.0f;
  state.head_.Restart(0.0);
}

// Switches at once, halting every other state and restarting the target even if it is already
// playing. An unknown name is logged and leaves the current playback as it was.
bool Animation::Play(std::string_view name) {
  AnimationState* target = State(name);
  if (!target) {
    Log().error("Animation on '{}' has no clip '{}' to play", this->name(), name);
    return false;
  }
  ++serial_;
  for (auto& state : states_)
    if (state.get() != target) Halt(*state);
  Begin(*target);
  target->weight_ = 1.0f;
  target->targetWeight_ = 1.0f;
  target->fadeRate_ = 0.0f;
  return true;
}

bool Animation::CrossFade(std::string_view name, float fadeSeconds) {
  // Written as a negation so that NaN, like zero and negative durations, switches at once.
  if (!(fadeSeconds > 0.0f)) return Play(name);
  AnimationState* target = State(name);
  if (!target) {
    Log().error("Animation on '{}' has no clip '{}' to fade to", this->name(), name);
    return false;
  }
  ++serial_;
  // A target that is already playing keeps its playhead and weight, and the fade continues from
  // there.
  if (!target->playing_) {
    Begin(*target);
    target->weight_ = 0.0f;
  }
  // Rates that bring every weight to its target at the same moment.
  for (auto& state : states_) {
    if (!state->playing_) continue;
    state->targetWeight_ = state.get() == target ? 1.0f : 0.0f;
    // With a 0.5 second fade, a state at weight 1 falls at 2 per second while a target at 0.25
    // rises at 1.5 per second, and both arrive together.
    state->fadeRate_ = std::abs(state->targetWeight_ - state->weight_) / fadeSeconds;
  }
  return true;
}

void Animation::Stop() {
  ++serial_;
  for (auto& state : states_) Halt(*state);
}

// An unknown name changes nothing, not even serial_.
void Animation::Stop(std::string_view name) {
  if (AnimationState* state = State(name)) {
    ++serial_;
    Halt(*state);
  }
}

bool Animation::IsPlaying() const {
  for (const auto& state : states_)
    if (state->playing_) return true;
  return false;
}

bool Animation::IsPlaying(std::string_view name) const {
  const AnimationState* state = State(name);
  return state && state->playing_;
}

// A clip started before this call is kept instead of being replaced by the default one.
void Animation::Start() {
  if (playAutomatically && !defaultClip.empty() && !IsPlaying()) Play(defaultClip);
}

void Animation::EnsureBound() {
  if (bound_) return;
  pose_.Clear();
  for (auto& state : states_) pose_.Bind(*state->clip_, *gameObject(), state->channels_);
  bound_ = true;
}

// Works in a fixed order: move playheads and weights, blend and apply the pose, halt the ended
// states, then send events. With nothing playing it returns early and leaves the bones untouched.
void Animation::AdvanceAnimation(float deltaTime, float) {
  if (!IsPlaying()) return;
  EnsureBound();
  for (auto& s : states_) {
    AnimationState& state = *s;
    state.stepped_ = false;
    if (!state.playing_) continue;
    bool finished = false;
    // The span covered in this step is kept because the events are sent only after the pose is
    // applied.
    state.span_ = state.head_.Advance(static_cast<double>(deltaTime) * state.speed, state.length(),
                                      state.wrapMode, finished);
    state.stepped_ = true;
    if (state.fadeRate_ > 0.0f) {
      state.weight_ = MoveTowards(state.weight_, state.targetWeight_, state.fadeRate_ * deltaTime);
      if (state.weight_ == state.targetWeight_) state.fadeRate_ = 0.0f;
    }
    // Both values are needed: a state just fading in also has weight 0, but its target is 1. Ended
    // states get the target -1, which no fade uses, as the mark for the halting loop below.
    const bool fadedOut = state.targetWeight_ <= 0.0f && state.weight_ <= 0.0f;
    // Ended states stop after this frame's pose: a once clip leaves its end pose behind.
    state.targetWeight_ = finished || fadedOut ? -1.0f : state.targetWeight_;
  }

  pose_.Begin();
  for (auto& state : states_)
    if (state->stepped_)
      pose_.Add(*state->clip_, state->channels_, state->head_.SampleTime(state->length(), state->wrapMode),
                state->weight_);
  if (!pose_.Apply(handle())) return;

  for (auto& state : states_)
    if (state->stepped_ && state->targetWeight_ < 0.0f) Halt(*state);
  // Events last, so that their methods see this frame's pose and which states still play.
  for (std::size_t i = 0; i < states_.size(); ++i) {
    AnimationState& state = *states_[i];
    if (!state.stepped_) continue;
    // Cleared before dispatch because the state may no longer exist afterwards.
    state.stepped_ = false;
    if (!DispatchStateEvents(state)) return;
  }
}

// Sends the events that the last step passed over. Returns false when the caller must stop, since
// the remaining states may have changed or the component may be gone.
bool Animation::DispatchStateEvents(AnimationState& state) {
  if (state.clip_->events().empty()) return true;
  // Copies: an event may replace or stop the state, or destroy this component.
  const ClipPtr clip = state.clip_;
  const PlayheadSpan span = state.span_;
  const WrapMode wrap = state.wrapMode;
  const Handle self = handle();
  const std::uint32_t serial = serial_;
  GameObject* object = gameObject();
  return DispatchEvents(*clip, wrap, span, [&](const AnimationEvent& event) {
    SendClipEvent(*object, *clip, event);
    // Has to come before serial_ is read: the event's method may have destroyed this component,
    // and then no member may be touched.
    if (!ObjectTable::Instance().Resolve(self)) return false;
    // Play, CrossFade, Stop and AddClip raise serial_, so a method that calls one of them ends the
    // dispatch of the old playback's events. Disabling the component ends it too.
    return serial_ == serial && isActiveAndEnabled();
  });
}

}  // namespace platform
