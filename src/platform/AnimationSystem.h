// Advances every enabled clip player (Animation and Animator components) in the engine's animate
// phase: after Update, timed calls and routines, so that clips win over game code each frame.
#pragma once

#include <cstddef>
#include <limits>

#include "platform/Engine.h"

namespace platform {

// A component that plays clips. It joins the list of players while enabled.
class AnimationPlayer {
 public:
  // One frame: `deltaTime` is scaled, `unscaledDeltaTime` real time (for states that run during
  // a pause).
  virtual void AdvanceAnimation(float deltaTime, float unscaledDeltaTime) = 0;
  // The component itself (errors are reported with it).
  virtual const Component& PlayerComponent() const = 0;

  static std::size_t PlayerCount();

 protected:
  AnimationPlayer() = default;
  AnimationPlayer(const AnimationPlayer&) {}  // a copy has not joined
  AnimationPlayer& operator=(const AnimationPlayer&) { return *this; }
  ~AnimationPlayer();

  void JoinPlayers();
  void LeavePlayers();

 private:
  friend class AnimationSystem;
  static constexpr std::size_t kNotListed = std::numeric_limits<std::size_t>::max();
  std::size_t playerIndex_ = kNotListed;
};

struct AnimationEvent;
class AnimationClip;

// Calls the event's method on every component of `object` that has it (none while the object is
// inactive; logged when no component has it). Safe when a method deactivates or destroys the
// object: delivery then ends.
void SendClipEvent(GameObject& object, const AnimationClip& clip, const AnimationEvent& event);

class AnimationSystem : public EngineSystem {
 public:
  AnimationSystem();
  void OnPhase(EnginePhase phase, float deltaTime) override;
};

}  // namespace platform
