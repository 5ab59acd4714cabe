// OpenAL Soft voices: sources from a pool made at open, buffers cached per clip, and the
// listener's pause held per source so that a paused listener resumes exactly what it stopped.
#include "platform/OpenAlAudioBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "platform/Log.h"
#include "platform/NullAudioBackend.h"

namespace platform {

namespace {

// Sample-less clips sound as silence of their length at this rate.
constexpr int kSilenceRate = 8000;

// One pooled source and its user. The shared clip reference matters: while a voice holds the clip,
// its upload cannot expire, so the buffer attached to the source is not deleted under it.
struct Voice {
  ALuint source = 0;
  bool inUse = false;
  AudioClipPtr clip;
  bool heldByListener = false;  // playing when the listener paused, or started while it was
};

// The weak reference lets the cache notice that a clip has died without keeping it alive. It also
// tells a dead clip from a new one allocated at the same address, since the map is keyed by raw
// pointer.
struct Upload {
  std::weak_ptr<const AudioClip> clip;
  ALuint buffer = 0;
};

// Clamps first so that loud samples saturate instead of wrapping: 1.0 gives 32767, -1.0 gives
// -32767, and 1.5 also gives 32767.
std::vector<std::int16_t> ToInt16(const std::vector<float>& samples) {
  std::vector<std::int16_t> out(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i)
    out[i] = static_cast<std::int16_t>(std::lrint(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
  return out;
}

}  // namespace

struct OpenAlAudioBackend::Impl {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  LPALCRENDERSAMPLESSOFT render = nullptr;  // set for loopback devices
  bool canTellConnected = false;
  bool reportedDisconnect = false;
  bool listenerPaused = false;
  std::vector<Voice> voices;
  std::unordered_map<const AudioClip*, Upload> uploads;

  // Also cleans up after a Start that failed halfway. The order matters: sources let go of their
  // buffers before the buffers are deleted, since OpenAL refuses to delete an attached buffer, and
  // the context goes before its device.
  ~Impl() {
    for (Voice& v : voices) {
      alSourceStop(v.source);
      alSourcei(v.source, AL_BUFFER, 0);
      alDeleteSources(1, &v.source);
    }
    for (auto& [clip, upload] : uploads) alDeleteBuffers(1, &upload.buffer);
    if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    if (device) alcCloseDevice(device);
  }

  Voice* Find(VoiceId id) {
    if (id == 0 || id > voices.size()) return nullptr;
    Voice& v = voices[id - 1];
    return v.inUse ? &v : nullptr;
  }

  // Makes the context current and the source pool; false when not even one source is made.
  bool Start(const ALCint* attributes, int maxVoices) {
    context = alcCreateContext(device, attributes);
    if (!context || !alcMakeContextCurrent(context)) {
      Log().warn("audio: OpenAL context failed (error {:#x})", alcGetError(device));
      return false;
    }
    canTellConnected = alcIsExtensionPresent(device, "ALC_EXT_disconnect") == ALC_TRUE;
    // Clears any older error, so the first check in the loop reports on alGenSources alone.
    alGetError();
    for (int i = 0; i < maxVoices; ++i) {
      ALuint source = 0;
      alGenSources(1, &source);
      // The implementation's source limit ends the pool early rather than failing: asking for 32
      // where 20 can be made leaves 20 voices.
      if (alGetError() != AL_NO_ERROR) break;
      // Every sound is heard as it is, wherever the listener is.
      alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
      alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
      alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
      voices.push_back(Voice{source});
    }
    if (voices.empty()) Log().warn("audio: OpenAL gave no sources");
    return !voices.empty();
  }

  // Deletes the buffers of clips nobody holds any more. Such a buffer is on no source, because
  // voices detach it before they drop their clip.
  void ForgetExpiredUploads() {
    for (auto it = uploads.begin(); it != uploads.end();) {
      if (it->second.clip.expired()) {
        alDeleteBuffers(1, &it->second.buffer);
        it = uploads.erase(it);
      } else {
        ++it;
      }
    }
  }

  // The clip's buffer, uploaded on first use; 0 for a clip with nothing to play.
  ALuint BufferFor(const AudioClipPtr& clip) {
    if (!clip) return 0;
    if (auto it = uploads.find(clip.get()); it != uploads.end()) {
      if (!it->second.clip.expired()) return it->second.buffer;
      alDeleteBuffers(1, &it->second.buffer);  // an earlier clip at the same address
      uploads.erase(it);
    }
    // Old buffers are freed before a new one is made, so the cache does not grow with clips that
    // are gone.
    ForgetExpiredUploads();
    ALuint buffer = 0;
    alGetError();
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) {
      Log().warn("audio: no buffer for clip '{}'", clip->name());
      // 0 is OpenAL's "no buffer", so the voice keeps its clip but plays nothing. The failure is
      // not cached, and setting the clip on another voice tries again.
      return 0;
    }
    if (!Fill(buffer, *clip)) {
      alDeleteBuffers(1, &buffer);
      return 0;
    }
    uploads.emplace(clip.get(), Upload{clip, buffer});
    return buffer;
  }

  // Loads 16-bit samples as they are, converts float ones and makes zeros for clips without
  // samples. The temporary vector may die on return because alBufferData copies the data.
  static bool Fill(ALuint buffer, const AudioClip& clip) {
    const ALenum format = clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    std::vector<std::int16_t> converted;
    const std::vector<std::int16_t>* samples = &clip.int16Samples();
    int rate = clip.sampleRate();
    if (clip.format() == SampleFormat::float32) {
      converted = ToInt16(clip.floatSamples());
      samples = &converted;
    } else if (clip.format() == SampleFormat::none) {
      // A 1.5 s clip becomes 12000 zeros. One shorter than half a sample rounds to none and is
      // refused below.
      converted.assign(static_cast<std::size_t>(std::lround(clip.length() * kSilenceRate)), 0);
      samples = &converted;
      rate = kSilenceRate;
    }
    if (samples->empty()) return false;
    // The silence is always mono, whatever the channel count; read as stereo, the same samples
    // would last half as long.
    alBufferData(buffer, clip.format() == SampleFormat::none ? AL_FORMAT_MONO16 : format, samples->data(),
                 static_cast<ALsizei>(samples->size() * sizeof(std::int16_t)), rate);
    if (const ALenum error = alGetError(); error != AL_NO_ERROR) {
      Log().warn("audio: clip '{}' could not be uploaded (error {:#x})", clip.name(), error);
      return false;
    }
    return true;
  }

  static ALint SourceState(const Voice& v) {
    // Stays stopped if the query fails, since OpenAL then leaves the variable untouched.
    ALint state = AL_STOPPED;
    alGetSourcei(v.source, AL_SOURCE_STATE, &state);
    return state;
  }
};

OpenAlAudioBackend::OpenAlAudioBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Defined here because unique_ptr needs the complete Impl to delete it, and the header only
// declares it.
OpenAlAudioBackend::~OpenAlAudioBackend() = default;

std::unique_ptr<OpenAlAudioBackend> OpenAlAudioBackend::OpenDevice(int maxVoices) {
  auto impl = std::make_unique<Impl>();
  impl->device = alcOpenDevice(nullptr);
  if (!impl->device) {
    Log().warn("audio: no OpenAL output device opens");
    return nullptr;
  }
  // On failure the local impl is destroyed, which closes the device and any context made so far.
  if (!impl->Start(nullptr, maxVoices)) return nullptr;
  const ALCchar* name = alcGetString(impl->device, ALC_DEVICE_SPECIFIER);
  Log().info("audio: OpenAL output '{}' with {} sources", name ? name : "?", impl->voices.size());
  return std::unique_ptr<OpenAlAudioBackend>(new OpenAlAudioBackend(std::move(impl)));
}

std::unique_ptr<OpenAlAudioBackend> OpenAlAudioBackend::OpenLoopback(int sampleRate, int maxVoices) {
  // The loopback functions belong to an extension, so they are looked up at run time and only once
  // the extension is reported.
  if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE) return nullptr;
  auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  auto supported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
      alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
  auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  if (!open || !supported || !render) return nullptr;
  auto impl = std::make_unique<Impl>();
  impl->device = open(nullptr);
  if (!impl->device) return nullptr;
  if (!supported(impl->device, sampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) return nullptr;
  impl->render = render;
  // Key and value pairs ended by a 0. The format must match what RenderStereo passes: interleaved
  // stereo floats.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                               ALC_FREQUENCY, sampleRate, 0};
  if (!impl->Start(attributes, maxVoices)) return nullptr;
  return std::unique_ptr<OpenAlAudioBackend>(new OpenAlAudioBackend(std::move(impl)));
}

VoiceId OpenAlAudioBackend::CreateVoice() {
  for (std::size_t i = 0; i < impl_->voices.size(); ++i) {
    Voice& v = impl_->voices[i];
    if (v.inUse) continue;
    // Must come before the setters below, which reach the voice through Find and would skip one
    // not in use. They are needed because a pooled source keeps the pitch, gain and looping of its
    // last user.
    v.inUse = true;
    SetPitch(static_cast<VoiceId>(i + 1), 1.0f);
    SetVolume(static_cast<VoiceId>(i + 1), 1.0f);
    SetLoop(static_cast<VoiceId>(i + 1), false);
    return static_cast<VoiceId>(i + 1);
  }
  return 0;
}

void OpenAlAudioBackend::DestroyVoice(VoiceId voice) {
  if (Voice* v = impl_->Find(voice)) {
    // Stops first, as OpenAL rejects a buffer change on a playing or paused source. The source
    // itself stays in the pool for the next CreateVoice.
    alSourceStop(v->source);
    alSourcei(v->source, AL_BUFFER, 0);
    v->clip.reset();
    v->heldByListener = false;
    v->inUse = false;
  }
}

void OpenAlAudioBackend::SetClip(VoiceId voice, const AudioClipPtr& clip) {
  Voice* v = impl_->Find(voice);
  if (!v) return;
  alSourceStop(v->source);
  v->heldByListener = false;
  // Setting the same clip again still stops the voice but keeps its buffer attached.
  if (v->clip == clip) return;
  // The buffer is detached before its clip may go, so no source holds a buffer being deleted.
  alSourcei(v->source, AL_BUFFER, 0);
  v->clip = clip;
  alSourcei(v->source, AL_BUFFER, static_cast<ALint>(impl_->BufferFor(clip)));
}

void OpenAlAudioBackend::SetPitch(VoiceId voice, float pitch) {
  // OpenAL accepts only positive pitches, so 0 becomes a crawl at a thousandth of normal speed.
  if (Voice* v = impl_->Find(voice)) alSourcef(v->source, AL_PITCH, std::max(pitch, 0.001f));
}

void OpenAlAudioBackend::SetVolume(VoiceId voice, float volume) {
  if (Voice* v = impl_->Find(voice)) alSourcef(v->source, AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
}

void OpenAlAudioBackend::SetLoop(VoiceId voice, bool loop) {
  if (Voice* v = impl_->Find(voice)) alSourcei(v->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenAlAudioBackend::Play(VoiceId voice) {
  Voice* v = impl_->Find(voice);
  if (!v) return;
  // True only for a pause asked for through Pause. A source the listener paused counts as playing,
  // so Play restarts it from the beginning.
  const bool paused = Impl::SourceState(*v) == AL_PAUSED && !v->heldByListener;
  if (impl_->listenerPaused) {
    // Held until the listener resumes: from where it was when paused, else from the start.
    if (!paused) alSourceRewind(v->source);
    v->heldByListener = true;
    return;
  }
  alSourcePlay(v->source);  // restarts a playing source, resumes a paused one
}

void OpenAlAudioBackend::Pause(VoiceId voice) {
  Voice* v = impl_->Find(voice);
  if (!v) return;
  if (v->heldByListener) {
    // Dropping the mark keeps the voice from starting when the listener resumes.
    v->heldByListener = false;
    // A sound started during the listener's pause has not begun: it waits paused at its start.
    if (Impl::SourceState(*v) != AL_PAUSED) {
      // OpenAL pauses only a playing source, so it is started for a moment to reach the paused
      // state.
      alSourcePlay(v->source);
      alSourcePause(v->source);
    }
    return;
  }
  if (Impl::SourceState(*v) == AL_PLAYING) alSourcePause(v->source);
}

void OpenAlAudioBackend::Stop(VoiceId voice) {
  if (Voice* v = impl_->Find(voice)) {
    alSourceStop(v->source);
    // Without this, the listener's resume would start the stopped sound again.
    v->heldByListener = false;
  }
}

VoiceState OpenAlAudioBackend::State(VoiceId voice) const {
  const Voice* v = impl_->Find(voice);
  if (!v) return VoiceState::stopped;
  // The listener's pause is hidden from callers: code waiting for a sound to end goes on waiting
  // through it.
  if (v->heldByListener) return VoiceState::playing;
  switch (Impl::SourceState(*v)) {
    case AL_PLAYING: return VoiceState::playing;
    case AL_PAUSED: return VoiceState::paused;
    // Covers sources never played or rewound, which OpenAL reports as initial.
    default: return VoiceState::stopped;
  }
}

void OpenAlAudioBackend::SetListenerVolume(float volume) { alListenerf(AL_GAIN, std::clamp(volume, 0.0f, 1.0f)); }

void OpenAlAudioBackend::SetListenerPosition(Vec3 position) {
  alListener3f(AL_POSITION, position.x, position.y, position.z);
}

void OpenAlAudioBackend::SetListenerPaused(bool paused) {
  // A repeated call changes nothing.
  if (paused == impl_->listenerPaused) return;
  impl_->listenerPaused = paused;
  for (Voice& v : impl_->voices) {
    if (!v.inUse) continue;
    // Voices paused through Pause are not playing here, so they get no mark and stay paused when
    // the listener resumes.
    if (paused && Impl::SourceState(v) == AL_PLAYING) {
      alSourcePause(v.source);
      v.heldByListener = true;
    } else if (!paused && v.heldByListener) {
      alSourcePlay(v.source);
      v.heldByListener = false;
    }
  }
}

// The frame time is unused because OpenAL advances the sources itself. A lost device is reported
// once, then the query is no longer made.
void OpenAlAudioBackend::Update(float) {
  if (!impl_->canTellConnected || impl_->reportedDisconnect) return;
  ALCint connected = ALC_TRUE;
  alcGetIntegerv(impl_->device, ALC_CONNECTED, 1, &connected);
  if (connected == ALC_FALSE) {
    impl_->reportedDisconnect = true;
    Log().warn("audio: the output device was disconnected; sounds are silent from now on");
  }
}

void OpenAlAudioBackend::RenderStereo(std::span<float> frames) {
  if (!impl_->render || frames.size() < 2) return;
  // Counts frames, not floats: 1024 floats are 512 frames. The last float of an odd-sized span is
  // left as it was.
  impl_->render(impl_->device, frames.data(), static_cast<ALCsizei>(frames.size() / 2));
}

bool OpenAlAudioBackend::loopback() const { return impl_->render != nullptr; }

int OpenAlAudioBackend::uploadedClipCount() const {
  // Allowed in a const method because constness does not pass through the impl_ pointer; without
  // it, dead clips would still be counted.
  impl_->ForgetExpiredUploads();
  return static_cast<int>(impl_->uploads.size());
}

std::unique_ptr<AudioBackend> MakeAudioBackend(AudioOutput output, int maxVoices) {
  if (output == AudioOutput::device) {
    if (auto device = OpenAlAudioBackend::OpenDevice(maxVoices)) return device;
    static std::atomic<bool> told{false};
    // exchange returns the old value, so of several threads arriving together just one logs.
    if (!told.exchange(true)) Log().warn("audio: no sound output; the game runs silent");
  }
  return std::make_unique<NullAudioBackend>();
}

}  // namespace platform
