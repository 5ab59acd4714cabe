// Audio sources and the listener: borrowing voices and keeping them in step with the settings.
#include "platform/AudioSource.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace platform {

// Lets sources play through voices leased from the AudioSystem: one lease for the main clip and a
// ring of leases for one-shots. Settings live in the source and are passed on to the main voice
// while it has one; Start applies them all to whichever voice it gets. The system is looked up on
// each call, and without an engine or audio system the calls do nothing or report silence. The
// listener's functions forward to the same system.
AudioSystem* AudioSource::System() {
  Engine* engine = Engine::TryGet();
  return engine ? engine->FindSystem<AudioSystem>() : nullptr;
}

// Leases are left out, so the copy holds no voice and the original keeps its own.
AudioSource::AudioSource(const AudioSource& original)
    : ComponentT<AudioSource>(original),
      playOnAwake(original.playOnAwake),
      clip_(original.clip_),
      pitch_(original.pitch_),
      volume_(original.volume_),
      loop_(original.loop_),
      mute_(original.mute_) {}

AudioSource::~AudioSource() { Stop(); }

// The product is clamped, so a scale can lift a quiet source only up to full volume: 0.5 with
// scale 3 gives 1.
float AudioSource::EffectiveVolume(float scale) const { return mute_ ? 0.0f : std::clamp(volume_ * scale, 0.0f, 1.0f); }

VoiceId AudioSource::MainVoice() const {
  AudioSystem* system = System();
  return system ? system->VoiceOf(main_) : 0;
}

void AudioSource::SetClip(AudioClipPtr clip) {
  // Setting the same clip again lets it play on; another clip gives up the main voice and waits
  // for Play.
  if (clip == clip_) return;
  if (AudioSystem* system = System()) system->Release(main_);
  clip_ = std::move(clip);
}

void AudioSource::SetPitch(float pitch) {
  // The backend needs a rate above 0, so zero and negative values are raised to kMinPitch.
  pitch_ = std::max(pitch, kMinPitch);
  if (VoiceId voice = MainVoice()) System()->backend().SetPitch(voice, pitch_);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (VoiceId voice = MainVoice()) System()->backend().SetVolume(voice, EffectiveVolume());
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  if (VoiceId voice = MainVoice()) {
    System()->backend().SetLoop(voice, loop);
    // The lease was taken with the earlier loop setting, so the system has to learn of the change
    // as well as the backend.
    System()->SetLooping(main_, loop);
  }
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  AudioSystem* system = System();
  if (!system) return;
  if (VoiceId voice = system->VoiceOf(main_)) system->backend().SetVolume(voice, EffectiveVolume());
  // One-shots keep their own scale; muting silences them too.
  if (mute)
    for (VoiceLease& shot : oneShots_)
      if (VoiceId voice = system->VoiceOf(shot)) system->backend().SetVolume(voice, 0.0f);
}

// Keeps the voice of a lease that still has one and asks for a new one otherwise.
bool AudioSource::Start(VoiceLease& lease, const AudioClipPtr& clip, bool loop, float volumeScale) {
  AudioSystem* system = System();
  if (!system) return false;
  if (system->VoiceOf(lease)) system->Renew(lease, loop);
  else lease = system->Lease(loop);
  VoiceId voice = system->VoiceOf(lease);
  if (!voice) return false;  // every voice plays a looping sound
  AudioBackend& backend = system->backend();
  // The clip goes first because setting it stops the voice, and Play last so that the sound starts
  // with all settings in place. Starting a playing or paused source therefore begins again from
  // the start.
  backend.SetClip(voice, clip);
  backend.SetPitch(voice, pitch_);
  backend.SetVolume(voice, EffectiveVolume(volumeScale));
  backend.SetLoop(voice, loop);
  backend.Play(voice);
  return true;
}

void AudioSource::Play() {
  if (!isActiveAndEnabled()) {
    Log().warn("AudioSource on '{}' cannot play while disabled or inactive", gameObject() ? name() : "");
    return;
  }
  if (!clip_) return;
  Start(main_, clip_, loop_, 1.0f);
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
  if (!clip || !isActiveAndEnabled()) return;
  AudioSystem* system = System();
  if (!system) return;
  // The slots are used in turn, so once all have been used, the next one-shot cuts off the oldest.
  // The scale is not stored: a later SetVolume reaches only the main voice.
  VoiceLease& slot = oneShots_[nextOneShot_];
  nextOneShot_ = (nextOneShot_ + 1) % kOneShots;
  system->Release(slot);
  Start(slot, clip, false, volumeScale);
}

void AudioSource::Stop() {
  AudioSystem* system = System();
  if (!system) return;
  system->Release(main_);
  for (VoiceLease& shot : oneShots_) system->Release(shot);
}

// Holds the main voice only; one-shots play on.
void AudioSource::Pause() {
  if (VoiceId voice = MainVoice()) System()->backend().Pause(voice);
}

void AudioSource::UnPause() {
  VoiceId voice = MainVoice();
  // Without the test for paused, Play would start a stopped voice from the beginning.
  if (voice && System()->backend().State(voice) == VoiceState::paused) System()->backend().Play(voice);
}

bool AudioSource::isPlaying() const {
  VoiceId voice = MainVoice();
  return voice && System()->backend().State(voice) == VoiceState::playing;
}

bool AudioSource::isPaused() const {
  VoiceId voice = MainVoice();
  return voice && System()->backend().State(voice) == VoiceState::paused;
}

void AudioSource::OnEnable() {
  // Play refuses a source that is not active and enabled, so this relies on both holding by the
  // time OnEnable runs.
  if (playOnAwake) Play();
}

namespace {
AudioSystem* Audio() {
  Engine* engine = Engine::TryGet();
  return engine ? engine->FindSystem<AudioSystem>() : nullptr;
}
}  // namespace

void AudioListener::SetVolume(float volume) {
  if (AudioSystem* system = Audio()) system->SetListenerVolume(volume);
}

// Without a system there is no stored volume: SetVolume has no effect and this reads as full
// volume.
float AudioListener::volume() {
  AudioSystem* system = Audio();
  return system ? system->listenerVolume() : 1.0f;
}

void AudioListener::SetPause(bool paused) {
  if (AudioSystem* system = Audio()) system->SetListenerPaused(paused);
}

bool AudioListener::pause() {
  AudioSystem* system = Audio();
  return system && system->listenerPaused();
}

void AudioListener::OnEnable() {
  if (AudioSystem* system = Audio()) system->SetListener(this);
}

void AudioListener::OnDisable() {
  // Passes itself so that the system can tell which listener is leaving.
  if (AudioSystem* system = Audio()) system->ClearListener(this);
}

}  // namespace platform
