// Animation: plays named clips on an object's hierarchy (a character model's bones), one at a
// time or cross-faded, with events calling methods by name on the object's components.
//
// Clips advance on scaled time in the animate phase, run by the AnimationSystem (add it to the
// engine; without it nothing advances). A state entered with Play or CrossFade starts at its
// beginning (at its end with a negative speed) and the next animate phase moves it by that
// frame's time. Curve paths are resolved when the clips are first played; call Rebind after
// changing the hierarchy below the object.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AnimationClip.h"
#include "platform/AnimationPlayhead.h"
#include "platform/AnimationPose.h"
#include "platform/AnimationSystem.h"
#include "platform/Component.h"

namespace platform {

class AnimationState {
 public:
  const std::string& name() const { return name_; }
  const AnimationClip& clip() const { return *clip_; }
  float length() const { return clip_->length(); }

  // Settings, read every frame: seconds of clip per second (negative plays backwards, 0 holds)
  // and what happens at the end (from the clip unless changed).
  float speed = 1.0f;
  WrapMode wrapMode = WrapMode::once;

  // Seconds since the start of the clip; loops count on past the length (see AnimationPlayhead).
  float time() const { return static_cast<float>(head_.time); }
  // Moves the play head without firing the events in between.
  void SetTime(float seconds);
  float normalizedTime() const { return head_.NormalizedTime(length()); }
  float weight() const { return weight_; }
  bool isPlaying() const { return playing_; }

 private:
  friend class Animation;
  AnimationState(std::string name, ClipPtr clip);

  std::string name_;
  ClipPtr clip_;
  AnimationPlayhead head_;
  std::vector<int> channels_;  // per curve, into the player's pose
  PlayheadSpan span_;          // covered by this frame's step
  float weight_ = 0.0f;
  float targetWeight_ = 0.0f;
  float fadeRate_ = 0.0f;      // weight per second while fading
  bool playing_ = false;
  bool stepped_ = false;       // stepped this frame: its events are due
};

class Animation final : public ComponentT<Animation>, public AnimationPlayer {
 public:
  Animation() = default;
  Animation(const Animation& original);  // the clips and state settings, not what plays
  // The same, into this player (a reset in place): states of the same names and clips are reset
  // where they are and keep their bound curves, so that nothing is allocated or bound again.
  Animation& operator=(const Animation& original);
  const char* TypeName() const override { return "Animation"; }

  // Adds a state playing `clip` under `name` (the clip's name when empty); a state of that name
  // is replaced. Throws ContentError when `clip` is null.
  AnimationState& AddClip(ClipPtr clip, std::string name = {});
  // The state of that name, or nullptr.
  AnimationState* State(std::string_view name);
  const AnimationState* State(std::string_view name) const;
  // The state of that name; throws ContentError naming it when absent.
  AnimationState& operator[](std::string_view name);
  std::size_t stateCount() const { return states_.size(); }

  // Plays the state from its start, stopping all others. Returns false (and logs) when absent.
  bool Play(std::string_view name);
  // Fades the state in and all others out over `fadeSeconds` (linear weights); a state already
  // playing keeps its time. Fades of 0 or less are Play.
  bool CrossFade(std::string_view name, float fadeSeconds = 0.3f);
  void Stop();
  void Stop(std::string_view name);
  bool IsPlaying() const;
  bool IsPlaying(std::string_view name) const;

  // Resolves the curve paths again at the next frame (after the hierarchy changed).
  void Rebind() { bound_ = false; }

  // Played at Start when nothing plays yet (empty: none).
  std::string defaultClip;
  bool playAutomatically = true;

  void Start() override;
  void OnEnable() override { JoinPlayers(); }
  void OnDisable() override { LeavePlayers(); }
  void AdvanceAnimation(float deltaTime, float unscaledDeltaTime) override;
  const Component& PlayerComponent() const override { return *this; }

 private:
  void Begin(AnimationState& state);
  static void Halt(AnimationState& state);
  void EnsureBound();
  bool DispatchStateEvents(AnimationState& state);

  std::vector<std::unique_ptr<AnimationState>> states_;
  AnimationPose pose_;
  bool bound_ = false;
  std::uint32_t serial_ = 0;  // changes with every Play, CrossFade and Stop
};

}  // namespace platform
