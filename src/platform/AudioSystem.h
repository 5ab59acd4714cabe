// The audio system: owns the backend and a fixed pool of voices, created at start, that audio
// sources borrow while they play. It runs the backend once per frame after LateUpdate, on
// unscaled time (sounds go on at time scale 0), and keeps the listener's volume, pause flag and
// position.
//
// When every voice is busy, a new sound takes the voice of the oldest sound that does not loop
// (that sound stops); when all busy voices loop, the new sound is dropped.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/AudioBackend.h"
#include "platform/Engine.h"

namespace platform {

// A borrowed voice. Only the system's bookkeeping: it goes stale once the voice is taken back.
struct VoiceLease {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;  // 0: no lease
};

class AudioSystem : public EngineSystem {
 public:
  static constexpr int kDefaultVoices = 32;

  // Null `backend`: a NullAudioBackend. Fewer voices are made when the backend runs out.
  explicit AudioSystem(std::unique_ptr<AudioBackend> backend = nullptr, int voiceCount = kDefaultVoices);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // A voice for a new sound (see the rule above); an empty lease when none can be had.
  VoiceLease Lease(bool looping);
  // Stops the voice and gives it back; `lease` becomes empty.
  void Release(VoiceLease& lease);
  // The backend voice of a lease still held, else 0.
  VoiceId VoiceOf(const VoiceLease& lease) const;
  void SetLooping(const VoiceLease& lease, bool looping);
  // A held voice starts a new sound: it counts as the newest for stealing.
  void Renew(const VoiceLease& lease, bool looping);

  AudioBackend& backend() { return *backend_; }
  int voiceCount() const { return static_cast<int>(slots_.size()); }
  // Voices lent out and still playing or paused.
  int busyVoiceCount() const;

  void SetListenerVolume(float volume);
  float listenerVolume() const { return listenerVolume_; }
  void SetListenerPaused(bool paused);
  bool listenerPaused() const { return listenerPaused_; }
  // The component whose object's position is the listener's (nullptr: none).
  void SetListener(const Component* listener);
  void ClearListener(const Component* listener);

  void OnPhase(EnginePhase phase, float deltaTime) override;

 private:
  struct Slot {
    VoiceId voice = 0;
    std::uint32_t generation = 1;
    bool leased = false;
    bool looping = false;
    std::uint64_t leasedAt = 0;
  };
  bool Busy(const Slot& slot) const;
  VoiceLease Take(std::size_t index, bool looping);
  const Slot* Held(const VoiceLease& lease) const;

  std::unique_ptr<AudioBackend> backend_;
  std::vector<Slot> slots_;
  std::uint64_t leaseCounter_ = 0;
  float listenerVolume_ = 1.0f;
  bool listenerPaused_ = false;
  Handle listener_;
};

}  // namespace platform
