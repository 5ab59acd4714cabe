// A headless audio backend: nothing sounds, but voices keep time deterministically from the
// frames they are told about, so that game logic waiting for sounds behaves as with a device.
// A voice plays until its clip's length divided by its pitch has passed (of the unscaled frame
// time given to Update, counting the frame it started in), unless it loops.
#pragma once

#include <vector>

#include "platform/AudioBackend.h"

namespace platform {

class NullAudioBackend final : public AudioBackend {
 public:
  // `maxVoices` stands for the limit of an output device.
  explicit NullAudioBackend(int maxVoices = 256);

  VoiceId CreateVoice() override;
  void DestroyVoice(VoiceId voice) override;
  void SetClip(VoiceId voice, const AudioClipPtr& clip) override;
  void SetPitch(VoiceId voice, float pitch) override;
  void SetVolume(VoiceId voice, float volume) override;
  void SetLoop(VoiceId voice, bool loop) override;
  void Play(VoiceId voice) override;
  void Pause(VoiceId voice) override;
  void Stop(VoiceId voice) override;
  VoiceState State(VoiceId voice) const override;
  void SetListenerVolume(float volume) override { listenerVolume_ = volume; }
  void SetListenerPosition(Vec3 position) override { listenerPosition_ = position; }
  void SetListenerPaused(bool paused) override { listenerPaused_ = paused; }
  void Update(float unscaledDeltaTime) override;

  // What a device would be playing (tests read it).
  float Position(VoiceId voice) const;  // seconds into the clip
  float Volume(VoiceId voice) const;
  float Pitch(VoiceId voice) const;
  const AudioClip* Clip(VoiceId voice) const;
  float listenerVolume() const { return listenerVolume_; }
  Vec3 listenerPosition() const { return listenerPosition_; }
  bool listenerPaused() const { return listenerPaused_; }
  int liveVoices() const;

 private:
  struct Voice {
    bool alive = false;
    AudioClipPtr clip;
    float pitch = 1.0f;
    float volume = 1.0f;
    bool loop = false;
    VoiceState state = VoiceState::stopped;
    double position = 0.0;
  };
  Voice* Find(VoiceId voice);
  const Voice* Find(VoiceId voice) const;

  std::vector<Voice> voices_;
  float listenerVolume_ = 1.0f;
  Vec3 listenerPosition_{0.0f};
  bool listenerPaused_ = false;
};

}  // namespace platform
