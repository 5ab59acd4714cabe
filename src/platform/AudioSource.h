// AudioSource: plays a clip on a voice borrowed from the AudioSystem. Without an AudioSystem it
// does nothing (and never reads as playing). It stops when disabled, deactivated or destroyed.
#pragma once

#include <array>

#include "platform/AudioClip.h"
#include "platform/AudioSystem.h"
#include "platform/Component.h"

namespace platform {

class AudioSource final : public ComponentT<AudioSource> {
 public:
  static constexpr float kMinPitch = 0.01f;  // playing backwards is not supported
  static constexpr std::size_t kOneShots = 4;  // a fifth one-shot cuts the source's oldest

  AudioSource() = default;
  AudioSource(const AudioSource& original);  // settings only, nothing playing
  AudioSource& operator=(const AudioSource&) = delete;
  ~AudioSource() override;
  const char* TypeName() const override { return "AudioSource"; }

  // Settings; changes reach a playing sound at once. Setting another clip stops the sound.
  const AudioClipPtr& clip() const { return clip_; }
  void SetClip(AudioClipPtr clip);
  float pitch() const { return pitch_; }
  void SetPitch(float pitch);  // at least kMinPitch
  float volume() const { return volume_; }
  void SetVolume(float volume);  // 0..1
  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  bool mute() const { return mute_; }
  void SetMute(bool mute);
  bool playOnAwake = false;  // plays whenever the source becomes enabled and active

  // Plays the clip from its start (restarts a playing one). Logs and does nothing on a disabled
  // or inactive source.
  void Play();
  void Stop();  // also the one-shots
  void Pause();
  void UnPause();
  // Playing now: false once the clip's length over the pitch has passed (unless looping), while
  // paused, and when the pool had no voice for it.
  bool isPlaying() const;
  bool isPaused() const;
  // Plays `clip` once alongside the main sound, at volume times `volumeScale`; not part of
  // isPlaying.
  void PlayOneShot(AudioClipPtr clip, float volumeScale = 1.0f);

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnDestroy() override { Stop(); }

 private:
  static AudioSystem* System();
  float EffectiveVolume(float scale = 1.0f) const;
  VoiceId MainVoice() const;
  bool Start(VoiceLease& lease, const AudioClipPtr& clip, bool loop, float volumeScale);

  AudioClipPtr clip_;
  float pitch_ = 1.0f;
  float volume_ = 1.0f;
  bool loop_ = false;
  bool mute_ = false;
  VoiceLease main_;
  std::array<VoiceLease, kOneShots> oneShots_{};
  std::size_t nextOneShot_ = 0;
};

// AudioListener: the ears (usually on the camera). Volume and pause are global to the audio
// system; without one they read 1 and false and setting them does nothing.
class AudioListener final : public ComponentT<AudioListener> {
 public:
  const char* TypeName() const override { return "AudioListener"; }

  static void SetVolume(float volume);
  static float volume();
  static void SetPause(bool paused);
  static bool pause();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace platform
