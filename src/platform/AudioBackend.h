// The narrow interface between the audio system and a sound output: voices that play one clip
// each, and the listener. A headless backend (NullAudioBackend) keeps time; a device backend
// plays the samples.
#pragma once

#include <cstdint>

#include "platform/AudioClip.h"
#include "platform/Math.h"

namespace platform {

using VoiceId = std::uint32_t;  // 0 is no voice

enum class VoiceState : std::uint8_t { stopped, playing, paused };

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // A new voice, or 0 when the output has no more.
  virtual VoiceId CreateVoice() = 0;
  virtual void DestroyVoice(VoiceId voice) = 0;

  // Setting a clip stops the voice. Pitch is a playback rate above 0; volume is 0..1.
  virtual void SetClip(VoiceId voice, const AudioClipPtr& clip) = 0;
  virtual void SetPitch(VoiceId voice, float pitch) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual void SetLoop(VoiceId voice, bool loop) = 0;
  // Plays from the start, or resumes a paused voice.
  virtual void Play(VoiceId voice) = 0;
  virtual void Pause(VoiceId voice) = 0;
  virtual void Stop(VoiceId voice) = 0;
  // A voice that reached the end of a clip it does not loop reads as stopped.
  virtual VoiceState State(VoiceId voice) const = 0;

  virtual void SetListenerVolume(float volume) = 0;
  virtual void SetListenerPosition(Vec3 position) = 0;
  // While paused every voice holds where it is.
  virtual void SetListenerPaused(bool paused) = 0;

  // Once per frame, with the real (unscaled) time the frame took.
  virtual void Update(float unscaledDeltaTime) = 0;
};

}  // namespace platform
