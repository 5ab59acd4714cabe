// Sound output on OpenAL Soft: a fixed pool of sources made when the device opens, one buffer
// per clip uploaded the first time the clip is set, and the listener's gain and pause. Sources
// play without distance attenuation or panning (the game's sounds are not placed in space).
// One backend at a time per process: opening makes its context the current one.
#pragma once

#include <memory>
#include <span>

#include "platform/AudioBackend.h"

namespace platform {

enum class AudioOutput : std::uint8_t { none, device };

class OpenAlAudioBackend final : public AudioBackend {
 public:
  // The system's default output device with up to `maxVoices` sources; nullptr when no device
  // or context opens (the reason is logged).
  static std::unique_ptr<OpenAlAudioBackend> OpenDevice(int maxVoices = 32);
  // A device that mixes only when asked (RenderStereo), at `sampleRate`, to interleaved stereo
  // floats; nullptr when the OpenAL implementation has no loopback devices.
  static std::unique_ptr<OpenAlAudioBackend> OpenLoopback(int sampleRate, int maxVoices = 32);

  ~OpenAlAudioBackend() override;
  OpenAlAudioBackend(const OpenAlAudioBackend&) = delete;
  OpenAlAudioBackend& operator=(const OpenAlAudioBackend&) = delete;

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
  void SetListenerVolume(float volume) override;
  void SetListenerPosition(Vec3 position) override;
  void SetListenerPaused(bool paused) override;
  void Update(float unscaledDeltaTime) override;

  // Loopback devices only: mixes `frames.size() / 2` stereo frames into `frames`.
  void RenderStereo(std::span<float> frames);
  bool loopback() const;
  // Buffers uploaded so far (one per distinct clip still alive).
  int uploadedClipCount() const;

 private:
  struct Impl;
  explicit OpenAlAudioBackend(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

// The backend for `output`: OpenAL on the default device, or a NullAudioBackend when `output`
// is none or no device opens (that is logged once per process).
std::unique_ptr<AudioBackend> MakeAudioBackend(AudioOutput output, int maxVoices = 32);

}  // namespace platform
