// The voice pool, its lending and stealing, and the per-frame backend update.
#include "platform/AudioSystem.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/NullAudioBackend.h"

namespace platform {

// Lends a fixed set of backend voices to sounds and takes them back. A lease is a slot index plus
// that slot's generation; the generation moves on whenever a voice is lent or released, so a stale
// lease no longer matches in Held and cannot disturb the voice's next holder. One counter stamps
// leases and renewals, and Lease compares the stamps to find the oldest sound to cut. Listener
// volume and pause go straight to the backend, while the position is sent once per frame just
// before the backend update.
AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend, int voiceCount)
    : backend_(backend ? std::move(backend) : std::make_unique<NullAudioBackend>()) {
  slots_.reserve(static_cast<std::size_t>(std::max(voiceCount, 0)));
  for (int i = 0; i < voiceCount; ++i) {
    VoiceId voice = backend_->CreateVoice();
    if (voice == 0) {
      Log().warn("audio: the output gave {} voices of the {} asked for", i, voiceCount);
      break;
    }
    slots_.push_back(Slot{voice});
  }
  backend_->SetListenerVolume(listenerVolume_);
}

AudioSystem::~AudioSystem() {
  for (Slot& slot : slots_) backend_->DestroyVoice(slot.voice);
}

// A paused voice is still busy; a leased one whose sound ran out is not, so it can be lent again
// without a Release.
bool AudioSystem::Busy(const Slot& slot) const {
  return slot.leased && backend_->State(slot.voice) != VoiceState::stopped;
}

VoiceLease AudioSystem::Take(std::size_t index, bool looping) {
  Slot& slot = slots_[index];
  backend_->Stop(slot.voice);
  // Makes the previous holder's lease stale. Zero is skipped on wrap-around because it marks an
  // empty lease.
  if (++slot.generation == 0) slot.generation = 1;
  slot.leased = true;
  slot.looping = looping;
  slot.leasedAt = ++leaseCounter_;
  return VoiceLease{static_cast<std::uint32_t>(index), slot.generation};
}

VoiceLease AudioSystem::Lease(bool looping) {
  // A voice lent out whose sound has ended is as good as a free one.
  for (std::size_t i = 0; i < slots_.size(); ++i)
    if (!Busy(slots_[i])) return Take(i, looping);
  std::size_t oldest = slots_.size();
  // With stamps 5, 3 and 8, where 3 loops, the slot stamped 5 is taken. The index stays at
  // slots_.size() when all sounds loop or the pool is empty.
  for (std::size_t i = 0; i < slots_.size(); ++i)
    if (!slots_[i].looping && (oldest == slots_.size() || slots_[i].leasedAt < slots_[oldest].leasedAt)) oldest = i;
  if (oldest == slots_.size()) {
    Log().debug("audio: all {} voices play looping sounds; a new sound is dropped", slots_.size());
    return {};
  }
  return Take(oldest, looping);
}

const AudioSystem::Slot* AudioSystem::Held(const VoiceLease& lease) const {
  if (lease.generation == 0 || lease.slot >= slots_.size()) return nullptr;
  const Slot& slot = slots_[lease.slot];
  return slot.leased && slot.generation == lease.generation ? &slot : nullptr;
}

void AudioSystem::Release(VoiceLease& lease) {
  if (const Slot* held = Held(lease)) {
    Slot& slot = slots_[lease.slot];
    backend_->Stop(held->voice);
    slot.leased = false;
    slot.looping = false;
    // Copies of the lease go stale at once, not only when the voice is lent again.
    if (++slot.generation == 0) slot.generation = 1;
  }
  lease = {};
}

VoiceId AudioSystem::VoiceOf(const VoiceLease& lease) const {
  const Slot* slot = Held(lease);
  return slot ? slot->voice : 0;
}

void AudioSystem::SetLooping(const VoiceLease& lease, bool looping) {
  if (Held(lease)) slots_[lease.slot].looping = looping;
}

// The generation stays as it is, so the holder's lease remains valid.
void AudioSystem::Renew(const VoiceLease& lease, bool looping) {
  if (!Held(lease)) return;
  Slot& slot = slots_[lease.slot];
  slot.looping = looping;
  slot.leasedAt = ++leaseCounter_;
}

int AudioSystem::busyVoiceCount() const {
  return static_cast<int>(std::count_if(slots_.begin(), slots_.end(), [&](const Slot& s) { return Busy(s); }));
}

void AudioSystem::SetListenerVolume(float volume) {
  listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
  backend_->SetListenerVolume(listenerVolume_);
}

void AudioSystem::SetListenerPaused(bool paused) {
  listenerPaused_ = paused;
  backend_->SetListenerPaused(paused);
}

void AudioSystem::SetListener(const Component* listener) { listener_ = listener ? listener->handle() : Handle{}; }

void AudioSystem::ClearListener(const Component* listener) {
  // If another listener has taken over in the meantime, it stays in place.
  if (listener && listener_ == listener->handle()) listener_ = {};
}

void AudioSystem::OnPhase(EnginePhase phase, float) {
  if (phase != EnginePhase::afterLateUpdate) return;
  // The handle resolves to null once the listener is gone; no new position is sent then.
  if (auto* listener = static_cast<Component*>(ObjectTable::Instance().Resolve(listener_)))
    backend_->SetListenerPosition(listener->transform().position());
  backend_->Update(Engine::Get().clock().unscaledDeltaTime);
}

}  // namespace platform
