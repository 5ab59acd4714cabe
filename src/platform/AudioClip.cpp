// Audio clip construction and validation.
#include "platform/AudioClip.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/ContentError.h"

namespace platform {

// Builds clips that are handed out as pointers to const, so they do not change after construction.
// FromInt16 and FromFloat fill in the description, have Check validate it, then take over the
// samples and derive the length from the frame count. WithLength has no samples to check and sets
// only a name and a length.
void AudioClip::Check(const AudioClip& clip, std::size_t sampleCount) {
  if (clip.sampleRate_ <= 0 || clip.sampleRate_ > 384000)
    throw ContentError(fmt::format("audio clip '{}': sample rate {} is not usable", clip.name_, clip.sampleRate_));
  if (clip.channels_ != 1 && clip.channels_ != 2)
    throw ContentError(fmt::format("audio clip '{}': {} channels (1 or 2 are supported)", clip.name_, clip.channels_));
  // Comes after the channel check, which rules out a division by 0. With 2 channels, 7 samples are
  // refused; 0 samples pass and give a length of 0.
  if (sampleCount % static_cast<std::size_t>(clip.channels_) != 0)
    throw ContentError(fmt::format("audio clip '{}': {} samples are not whole frames of {} channels", clip.name_,
                                   sampleCount, clip.channels_));
}

std::shared_ptr<const AudioClip> AudioClip::FromInt16(std::string name, int sampleRate, int channels,
                                                      std::vector<std::int16_t> samples) {
  auto clip = std::shared_ptr<AudioClip>(new AudioClip());
  clip->name_ = std::move(name);
  clip->sampleRate_ = sampleRate;
  clip->channels_ = channels;
  // Must precede the length, which divides by both the rate and the channel count.
  Check(*clip, samples.size());
  // frameCount() picks the sample list by format, so the format must be set before the length is
  // computed.
  clip->format_ = SampleFormat::int16;
  clip->int16_ = std::move(samples);
  // 88200 stereo samples are 44100 frames, which at 44100 Hz last 1 second.
  clip->length_ = static_cast<float>(static_cast<double>(clip->frameCount()) / sampleRate);
  return clip;
}

std::shared_ptr<const AudioClip> AudioClip::FromFloat(std::string name, int sampleRate, int channels,
                                                      std::vector<float> samples) {
  auto clip = std::shared_ptr<AudioClip>(new AudioClip());
  clip->name_ = std::move(name);
  clip->sampleRate_ = sampleRate;
  clip->channels_ = channels;
  Check(*clip, samples.size());
  clip->format_ = SampleFormat::float32;
  clip->float_ = std::move(samples);
  clip->length_ = static_cast<float>(static_cast<double>(clip->frameCount()) / sampleRate);
  return clip;
}

std::shared_ptr<const AudioClip> AudioClip::WithLength(std::string name, float lengthSeconds) {
  auto clip = std::shared_ptr<AudioClip>(new AudioClip());
  clip->name_ = std::move(name);
  // The finite test also catches NaN, which the comparison with 0 would let through.
  if (!std::isfinite(lengthSeconds) || lengthSeconds < 0.0f)
    throw ContentError(fmt::format("audio clip '{}': length {} must be a finite number >= 0", clip->name_, lengthSeconds));
  clip->length_ = lengthSeconds;
  return clip;
}

// A clip without samples falls to the empty float list and has 0 frames; its channel count of 1
// keeps the division valid.
std::size_t AudioClip::frameCount() const {
  const std::size_t samples = format_ == SampleFormat::int16 ? int16_.size() : float_.size();
  return samples / static_cast<std::size_t>(channels_);
}

}  // namespace platform
