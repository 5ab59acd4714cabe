// Audio clips: decoded PCM samples (16-bit or float), or only a length for headless content.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

enum class SampleFormat : std::uint8_t { none, int16, float32 };

class AudioClip {
 public:
  // Interleaved samples; `channels` is 1 or 2. Throw ContentError on a bad rate, channel count or
  // a sample count that is not a whole number of frames.
  static std::shared_ptr<const AudioClip> FromInt16(std::string name, int sampleRate, int channels,
                                                    std::vector<std::int16_t> samples);
  static std::shared_ptr<const AudioClip> FromFloat(std::string name, int sampleRate, int channels,
                                                    std::vector<float> samples);
  // A clip without samples that lasts `lengthSeconds` (headless runs and tests).
  static std::shared_ptr<const AudioClip> WithLength(std::string name, float lengthSeconds);

  const std::string& name() const { return name_; }
  int sampleRate() const { return sampleRate_; }
  int channels() const { return channels_; }
  SampleFormat format() const { return format_; }
  const std::vector<std::int16_t>& int16Samples() const { return int16_; }
  const std::vector<float>& floatSamples() const { return float_; }
  std::size_t frameCount() const;
  float length() const { return length_; }  // seconds at pitch 1

 private:
  AudioClip() = default;
  static void Check(const AudioClip& clip, std::size_t sampleCount);

  std::string name_;
  int sampleRate_ = 0;
  int channels_ = 1;
  SampleFormat format_ = SampleFormat::none;
  std::vector<std::int16_t> int16_;
  std::vector<float> float_;
  float length_ = 0.0f;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace platform
