// Headless voices: state and play position advanced by frame time.
#include "platform/NullAudioBackend.h"

#include <algorithm>
#include <cmath>

namespace platform {

// Keeps voices in a table sized once here; an id is the slot index plus one, so ids run from 1 to
// the table size and 0 means no voice. Calls that take an id go through Find, so a dead or unknown
// id is ignored by setters and reads as stopped, zero or null. Play, Pause and Stop only change
// state, and Update alone moves the position forward.
NullAudioBackend::NullAudioBackend(int maxVoices) { voices_.resize(static_cast<std::size_t>(std::max(maxVoices, 0))); }

NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId voice) {
  if (voice == 0 || voice > voices_.size()) return nullptr;
  Voice& v = voices_[voice - 1];
  return v.alive ? &v : nullptr;
}

const NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId voice) const {
  return const_cast<NullAudioBackend*>(this)->Find(voice);
}

VoiceId NullAudioBackend::CreateVoice() {
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    if (voices_[i].alive) continue;
    // Takes the lowest free slot, so ids are reused; the fresh Voice drops whatever an earlier
    // user of the slot had set.
    voices_[i] = Voice{};
    voices_[i].alive = true;
    return static_cast<VoiceId>(i + 1);
  }
  return 0;
}

void NullAudioBackend::DestroyVoice(VoiceId voice) {
  if (Voice* v = Find(voice)) *v = Voice{};
}

void NullAudioBackend::SetClip(VoiceId voice, const AudioClipPtr& clip) {
  if (Voice* v = Find(voice)) {
    v->clip = clip;
    v->state = VoiceState::stopped;
    v->position = 0.0;
  }
}

void NullAudioBackend::SetPitch(VoiceId voice, float pitch) {
  // At pitch 0 a voice stays in the playing state but its position no longer moves.
  if (Voice* v = Find(voice)) v->pitch = std::max(pitch, 0.0f);
}

void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
  if (Voice* v = Find(voice)) v->volume = volume;
}

void NullAudioBackend::SetLoop(VoiceId voice, bool loop) {
  if (Voice* v = Find(voice)) v->loop = loop;
}

void NullAudioBackend::Play(VoiceId voice) {
  Voice* v = Find(voice);
  if (!v) return;
  if (v->state == VoiceState::paused) {
    v->state = VoiceState::playing;
    return;
  }
  v->position = 0.0;
  // Nothing to play ends at once, as a device does with an empty buffer.
  v->state = v->clip && v->clip->length() > 0.0f ? VoiceState::playing : VoiceState::stopped;
}

void NullAudioBackend::Pause(VoiceId voice) {
  if (Voice* v = Find(voice); v && v->state == VoiceState::playing) v->state = VoiceState::paused;
}

void NullAudioBackend::Stop(VoiceId voice) {
  if (Voice* v = Find(voice)) {
    v->state = VoiceState::stopped;
    v->position = 0.0;
  }
}

VoiceState NullAudioBackend::State(VoiceId voice) const {
  const Voice* v = Find(voice);
  return v ? v->state : VoiceState::stopped;
}

void NullAudioBackend::Update(float unscaledDeltaTime) {
  // Written as a negated comparison so that a NaN delta is turned away along with zero and
  // negative ones.
  if (listenerPaused_ || !(unscaledDeltaTime > 0.0f)) return;
  for (Voice& v : voices_) {
    if (!v.alive || v.state != VoiceState::playing) continue;
    // The clip is non-null and longer than zero here: Play checks both before setting playing, and
    // SetClip stops the voice.
    const double length = v.clip->length();
    v.position += static_cast<double>(unscaledDeltaTime) * v.pitch;
    if (v.position < length) continue;
    if (v.loop) {
      // Keeps the overshoot, so loops do not drift: with a 2 s clip, 1.9 s plus a 0.3 s frame at
      // pitch 1 gives 2.2, which wraps to 0.2.
      v.position = std::fmod(v.position, length);
    } else {
      v.state = VoiceState::stopped;
      v.position = 0.0;
    }
  }
}

float NullAudioBackend::Position(VoiceId voice) const {
  const Voice* v = Find(voice);
  return v ? static_cast<float>(v->position) : 0.0f;
}

float NullAudioBackend::Volume(VoiceId voice) const {
  const Voice* v = Find(voice);
  return v ? v->volume : 0.0f;
}

float NullAudioBackend::Pitch(VoiceId voice) const {
  const Voice* v = Find(voice);
  return v ? v->pitch : 0.0f;
}

const AudioClip* NullAudioBackend::Clip(VoiceId voice) const {
  const Voice* v = Find(voice);
  return v ? v->clip.get() : nullptr;
}

int NullAudioBackend::liveVoices() const {
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.alive; }));
}

}  // namespace platform
